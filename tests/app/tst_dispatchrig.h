/*
 * Builds instrument packets from small byte helpers, pushes each through DispatchRig::send into
 * the main window's receiver, and flattens both the state the window keeps and what it shows into
 * string maps that changes() diffs. A test first constructs a DispatchRig, which clears the
 * program-wide buffers, moves into a fresh temporary working directory with a Param folder and
 * opens the main window against a FakeInstrument. It then takes keptState and effects, sends one
 * or more packets, takes them again and compares the two change lists. Both snapshots read the
 * same main window and the program-wide globals it writes. effects only reports windows that
 * windowAt returns, so whole groups of keys appear or vanish as windows open and close. sentInts
 * covers the opposite direction: what the windows sent back to the instrument.
 */
#pragma once
// The main window on loopback, fed whole frames through its real UdpSocket::parseFrames, and
// what the packet tests compare: the kept state (device state, program-wide buffers, system
// reports) and the visible effects (the windows' and the main window's observable state), each
// as "name=value" lines.

#include "app/devicestate.h"
#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "link/packetbuffers.h"
#include "widgets/sharedstyles.h"
#include "app/systemmenu.h"
#include "fakeinstrument.h"
#include "generator/ovkformsg.h"
#include "link/linkframe.h"
#include "screens/common/generatorstrip.h"
#include "screens/fft/ovkformfft.h"
#include "screens/fft/ovkframefft.h"
#include "screens/fft/ovkframefftsubsum.h"
#include "screens/leq/ovkformleq.h"
#include "screens/leq/ovkframeleq.h"
#include "screens/meter/ovkformmeter.h"
#include "screens/meter/ovkframemeter.h"
#include "screens/phase/ovkformphase.h"
#include "screens/phase/ovkframephase.h"
#include "screens/polarity/ovkformpolarity.h"
#include "screens/polarity/ovkframepolarity.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rt60/ovkformrt60setup.h"
#include "screens/rt60/ovkframert60.h"
#include "screens/rta/ovkformrta.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/rtabands.h"
#include "screens/rta/rtareadouts.h"
#include "screens/thd/ovkformthd.h"
#include "screens/thd/ovkframethd.h"
#include "screens/scope/ovkformscope.h"
#include "screens/scope/ovkframescope.h"
#include "system/ovkframesysbatt.h"
#include "system/ovkframesysdisplay.h"
#include "system/ovkframesysstatus.h"
#include "system/ovkframesystime.h"

#include <QDir>
#include <QtEndian>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <limits>
#include <memory>

// One packet as the instrument sends it, with the header's length field 16 + the data bytes
// unless `length` gives another.
inline constexpr int kLengthOfData = std::numeric_limits<int>::min();
// mode and code go into the header after the stream head. length stays kLengthOfData unless a test
// wants a header that disagrees with the data it carries, for example Packet{m, c, zeros(8), 4},
// which claims 4 while 8 data bytes follow.
struct Packet {
    int mode = 0;
    int code = 0;
    QByteArray data;
    // The INT_MIN marker cannot collide with any length a test picks on purpose, negative lengths
    // included.
    int length = kLengthOfData;
};
// Registering the struct lets Packet travel in a QVariant, so it can serve as a data column in
// data-driven QTest cases.
Q_DECLARE_METATYPE(Packet)

using State = QMap<QString, QString>;

namespace dispatchtest {

// ---- data builders ------------------------------------------------------------------------

inline QByteArray le32(std::initializer_list<int32_t> values) {
    // Uses the same encoder as FakeInstrument, so the packets built here and the frames the
    // instrument decodes agree on byte order.
    return FakeInstrument::le32(values);
}
inline QByteArray bytes(std::initializer_list<int> values) {
    // Each value is narrowed to char, so only its low 8 bits survive: 0x1FF becomes 0xFF and -1
    // becomes 0xFF.
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}
// A text field of `size` bytes, NUL-padded (a text of `size` characters has no NUL).
inline QByteArray field(const char* text, int size) {
    QByteArray out(text);
    // Cuts the text first and then pads it. field("ABCDE", 4) gives "ABCD" with no terminator, and
    // field("AB", 4) gives "AB" followed by two NULs.
    out.truncate(size);
    return out.leftJustified(size, '\0');
}
inline QByteArray f64(std::initializer_list<double> values) {
    QByteArray out;
    for (double v : values)
        out += QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
    return out;
}
inline QByteArray zeros(int n) {
    return QByteArray(n, '\0');
}
// `count` int32 heights starting at `first`, one more each.
inline QByteArray heights(int count, int first) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += le32({first + i});
    return out;
}
// The 28 four-byte ASCII fields of a generator record, the first one `first`.
inline QByteArray sgRecord(const char* first) {
    // The first field is cut to 4 bytes like any field. Each of the other 27 is "1" plus three
    // NULs, so the record is always 112 bytes.
    QByteArray out = field(first, 4);
    for (int i = 1; i < 28; ++i)
        out += field("1", 4);
    return out;
}

// ---- snapshots ----------------------------------------------------------------------------

inline QString text(const char* f, int size) {
    return fieldText(f, size);
}
inline QString ints(const int32_t* v, int n) {
    QStringList out;
    // Joining with commas lets a whole array compare as a single key. n of 0 gives an empty
    // string.
    for (int i = 0; i < n; ++i)
        out << QString::number(v[i]);
    return out.join(QLatin1Char(','));
}
inline QString heightsSummary(const int* v, int n) {
    // The sum is a long so that adding many heights cannot wrap as soon as an int would.
    long sum = 0;
    for (int i = 0; i < n; ++i)
        sum += v[i];
    // Reads v[0] and v[n - 1], so n must be at least 1. {1, 2, 3} gives "1..3 sum 6", which
    // catches most changes to a long array in a single short line.
    return QStringLiteral("%1..%2 sum %3").arg(v[0]).arg(v[n - 1]).arg(sum);
}

// Everything the handlers keep, whether or not a window exists.
inline State keptState(const ovkFormMain& m) {
    // Reads only the main window's device state, the program-wide buffers and a few main-window
    // fields, so the result is the same whether or not any mode window is open.
    const DeviceState& s = m.deviceState;
    State out;
    // Each mode's own record, named after the mode: "scope.setupValues[0]".
    const char* modeNames[kModeCount] = {"rta",   "fft",   "rt60",     "thd", "meter",
                                         "phase", "scope", "polarity", "leq"};
    // The names are indexed by mode number, so they must stay in the same order as the mode
    // indices that DeviceState::mode takes.
    for (int mode = 0; mode < kModeCount; ++mode) {
        const ModeReport& r = s.mode(mode);
        const QString n = QLatin1String(modeNames[mode]) + QLatin1Char('.');
        // Each element of an array on its own key: "setupValues[3]".
        const auto each = [&](const char* name, const int32_t* v, int count) {
            for (int i = 0; i < count; ++i)
                out[n + QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i)] = QString::number(v[i]);
        };
        // Each array element gets its own key, so changes() reports exactly which setup slot a
        // packet moved.
        each("setupValues", r.setupValues, kSetupValueCount);
        out[n + "micRange"] = QString::number(r.micRange);
        out[n + "lineRange"] = QString::number(r.lineRange);
        out[n + "rangeIndex"] = QString::number(r.rangeIndex);
        out[n + "timeScale"] = QString::number(r.timeScale);
        each("extraValues", r.extraValues, kExtraValueCount);
        out[n + "rangeText"] = text(r.rangeText, kKeptTextSize);
        out[n + "triggerText"] = text(r.triggerText, kKeptTextSize);
        out[n + "horizonText"] = text(r.horizonText, kKeptTextSize);
        out[n + "extraText"] = text(r.extraText, kExtraTextSize);
        each("scaleValues", r.scaleValues, kScaleValueCount);
        out[n + "ch1Enabled"] = QString::number(r.ch1Enabled);
        out[n + "ch2Enabled"] = QString::number(r.ch2Enabled);
        // The received flags are kept beside the values, so a packet that arrives with the same
        // values still shows up as a change when it flips a flag.
        out[n + "settingsReceived"] = QString::number(r.settingsReceived);
        out[n + "statusReceived"] = QString::number(r.statusReceived);
    }
    // The whole generator state is one comma-joined key, so any change in it appears as a single
    // line.
    out["sgState"] = ints(s.sgState, kSgStateCount);
    out["memoryIndex"] = QString::number(s.memoryIndex);
    out["fft.freqRange"] = QString::number(s.fft.freqRange);
    out["fft.freqPage"] = QString::number(s.fft.freqPage);
    out["fft.cursors"] = QStringLiteral("%1,%2").arg(s.fft.ch1Freq).arg(s.fft.ch2Freq);
    // Five RT60 fields are packed into one readable key, so a test compares them together.
    out["rt60.state"] = QStringLiteral("state %1 view %2 running %3 decimals %4 byte10 %5")
                            .arg(s.rt60.measurementState)
                            .arg(s.rt60.storedView)
                            .arg(s.rt60.running)
                            .arg(s.rt60.decimals)
                            .arg(s.rt60.statusByte10);
    QString used;
    // Each entry is appended as its digits with no separator, so a row of 0/1 flags reads like
    // "0100".
    for (uint8_t u : s.rtaMemoryUsed)
        used += QString::number(u);
    out["rtaMemoryUsed"] = used;
    const LeqDeviceState& leq = s.leq;
    out["leq.setup"] = QStringLiteral("%1,%2,%3,%4,%5")
                           .arg(leq.durationHour)
                           .arg(leq.durationMinute)
                           .arg(leq.durationSecond)
                           .arg(leq.weighting)
                           .arg(leq.settingsReceived);
    out["leq.status"] = QStringLiteral("%1,%2,%3,%4")
                            .arg(leq.rangeIndex)
                            .arg(leq.ch1Enabled)
                            .arg(leq.ch2Enabled)
                            .arg(leq.statusReceived);

    // From here on the values come from program-wide buffers rather than from the device state,
    // which is why the rig's constructor clears them before each case.
    for (int i = 0; i < kReadoutTextCount; ++i)
        out[QStringLiteral("readoutTexts[%1]").arg(i)] = text(readoutTexts[i], kReadoutTextSize);
    out["rtaReadoutBands"] = QStringLiteral("%1,%2").arg(rtaReadoutBands[0]).arg(rtaReadoutBands[1]);
    QStringList names;
    for (const auto& name : fileNameList)
        if (name[0] != '\0') names << text(name, kFileNameSize);
    out["fileNameList"] = names.join(QLatin1Char('|'));
    // The bar and column buffers are summarised rather than listed element by element, which keeps
    // the diff to one line per buffer.
    out["rtaCh1Bars"] = heightsSummary(rtaCh1Bars, kRtaBandCount);
    out["rtaCh2Bars"] = heightsSummary(rtaCh2Bars, kRtaBandCount);
    out["fftCh1Columns"] = heightsSummary(fftCh1Columns, kFftColumnCount);
    out["fftCh2Columns"] = heightsSummary(fftCh2Columns, kFftColumnCount);

    // The last three entries come from fields of the main window itself, which a system report
    // fills.
    out["sdCardState"] = QString::number(m.sdCardState);
    // sizeof on the array gives the whole buffer length, so the text is read up to the field's
    // full size.
    out["clockText"] = text(m.clockText, int(sizeof m.clockText));
    out["battery"] = QStringLiteral("%1,%2,%3")
                         .arg(m.batteryReport.voltage)
                         .arg(m.batteryReport.charging)
                         .arg(m.batteryReport.external);
    return out;
}

inline QString shown(const QWidget* w) {
    // A null widget counts as hidden, so a dialog that was never created and one that is closed
    // give the same value.
    return w && w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
}

// What the FFT window shows.
inline void fftEffects(ovkFormFft& w, State& out) {
    // Each key is prefixed "FFT." so that the entries from different windows never collide in the
    // shared map.
    const GeneratorStrip* g = w.generatorStrip();
    const Ui_FormFft& ui = w.form();
    out["FFT.caption1"] = w.channelGraph(1)->captionText();
    out["FFT.caption2"] = w.channelGraph(2)->captionText();
    // Only the first column's top is recorded, so a change that affects only later columns does
    // not show up here.
    out["FFT.col1"] = QString::number(w.channelGraph(1)->column(0).top);
    out["FFT.col2"] = QString::number(w.channelGraph(2)->column(0).top);
    out["FFT.subSumCol"] = QString::number(w.subSumGraphView()->column(0).top);
    out["FFT.setup"] = ints(w.setupValues().value, kFftSettingCount);
    out["FFT.cursors"] = QStringLiteral("%1,%2").arg(w.cursorColumn(1)).arg(w.cursorColumn(2));
    out["FFT.page"] = QString::number(w.page());
    out["FFT.ranges"] = QStringLiteral("%1,%2").arg(w.micRange()).arg(w.lineRange());
    out["FFT.yRange"] = QString::number(w.yRangeIndex());
    out["FFT.channels"] = QStringLiteral("%1,%2").arg(w.isChannelEnabled(1)).arg(w.isChannelEnabled(2));
    // The index of the graph stack's current page reveals which graph view a packet switched to.
    out["FFT.graphPage"] = QString::number(ui.stackedWidget_2->currentIndex());
    QString used;
    // One digit per memory slot, kMemoryCount digits in all. The digits follow the index and the
    // reported mode in "FFT.memory".
    for (int i = 0; i < ovkFormFft::kMemoryCount; ++i)
        used += w.isMemoryUsed(i) ? QLatin1Char('1') : QLatin1Char('0');
    out["FFT.memory"] = QStringLiteral("%1,%2,%3").arg(w.memoryIndex()).arg(w.reportedMemoryMode()).arg(used);
    // The generator strip is recorded in the same five-value order in every window, so the keys
    // can be compared across windows.
    out["FFT.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                        .arg(g->waveform())
                        .arg(g->status())
                        .arg(g->filterMode())
                        .arg(g->frequency())
                        .arg(g->level());
    out["FFT.sgFreqText"] = ui.lineEditSGFreq->text();
    out["FFT.running"] = QString::number(w.isRunning());
    out["FFT.sd"] = QString::number(w.sdStatus());
    out["FFT.ch1dB"] = ui.labelCh1dB->text();
    out["FFT.ch2dB"] = ui.labelCh2dB->text();
    out["FFT.ch1Freq"] = ui.labelCh1Freq->text();
    out["FFT.ch2Freq"] = ui.labelCh2Freq->text();
    out["FFT.subSumdB"] = ui.labelSubSumdB->text();
    out["FFT.subSumFreq"] = ui.labelSubSumFreq->text();
    // This is the waveform shown in the generator panel, kept apart from the strip's waveform so
    // that the two can disagree in a test.
    out["FFT.panelWaveform"] = QString::number(w.generatorPanel()->shownWaveform());
}

// What the RT60 window shows.
inline void rt60Effects(const ovkFormRt60& w, State& out) {
    // Both channel graphs and the generator strip are read through the window's accessors, so
    // these keys only exist while the RT60 window does.
    const Ui_FormRt60& ui = w.form();
    const ovkFrameRt60* g1 = w.channelGraph(1);
    const ovkFrameRt60* g2 = w.channelGraph(2);
    const GeneratorStrip* g = w.generatorStrip();
    out["RT60.state"] =
        QStringLiteral("%1 view %2 running %3").arg(w.measurement()).arg(w.shownView()).arg(w.isRunning());
    out["RT60.graphStates"] = QStringLiteral("%1,%2").arg(g1->measurementState()).arg(g2->measurementState());
    out["RT60.triggers"] = QStringLiteral("%1,%2").arg(g1->trigger()).arg(g2->trigger());
    // section(-1) keeps only the text after the last '/': "/tmp/x/bg.png" gives "bg.png", so the
    // key does not depend on where the pictures live.
    out["RT60.pictures"] = g1->backgroundPath().section(QLatin1Char('/'), -1) + QLatin1Char(',') +
                           g2->backgroundPath().section(QLatin1Char('/'), -1);
    // The six labels are joined with '|' in the order channel 1 left, right and time, then the
    // same three for channel 2.
    out["RT60.levels"] = QStringList{ui.labelCh1dBL->text(), ui.labelCh1dBR->text(), ui.labelCh1Time->text(),
                                     ui.labelCh2dBL->text(), ui.labelCh2dBR->text(), ui.labelCh2Time->text()}
                             .join(QLatin1Char('|'));
    out["RT60.decimals"] = QString::number(w.decimals());
    // The setup dialog's chosen values and the window's own setup values are recorded separately,
    // so a packet that updates one but not the other is visible.
    out["RT60.dialog"] = ints(w.setupDialogView()->chosenValues().value, kRt60SettingCount);
    out["RT60.setup"] = ints(w.setupValues().value, kRt60SettingCount);
    out["RT60.status"] = QStringLiteral("%1,%2 time %3 channels %4,%5")
                             .arg(w.micRangeIndex())
                             .arg(w.lineRangeIndex())
                             .arg(w.timeScaleIndex())
                             .arg(const_cast<ovkFormRt60&>(w).isChannelEnabled(1))
                             .arg(const_cast<ovkFormRt60&>(w).isChannelEnabled(2));
    for (int c = 1; c <= 2; ++c) {
        const ovkFrameRt60* graph = w.channelGraph(c);
        // For each curve this records the scale's top and bottom, how many lines are drawn and the
        // first line's starting row, for example "scale 0..200 drawn 40 first 12".
        out[QStringLiteral("RT60.curve%1").arg(c)] = QStringLiteral("scale %1..%2 drawn %3 first %4")
                                                         .arg(graph->scale().top)
                                                         .arg(graph->scale().bottom)
                                                         .arg(graph->drawnLines())
                                                         .arg(graph->line(0).y1);
    }
    out["RT60.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                         .arg(g->waveform())
                         .arg(g->status())
                         .arg(g->filterMode())
                         .arg(g->frequency())
                         .arg(g->level());
    out["RT60.sgFreqText"] = ui.lineEditSGFreq->text();
    out["RT60.panelWaveform"] = QString::number(w.generatorPanel()->shownWaveform());
    // This is the SD status as the RT60 window holds it, separate from the main window's
    // sdCardState in keptState.
    out["RT60.sd"] = QString::number(w.sdStatus());
}

// What the Phase window shows.
inline void phaseEffects(const ovkFormPhase& w, State& out) {
    const Ui_FormPhase& u = w.form();
    const GeneratorStrip* g = w.generatorStrip();
    // Level readouts first, then frequencies, each joined with '|'.
    out["Phase.readouts"] = QStringList{u.labelCh1dB->text(), u.labelCh2dB->text(), u.labelCh1Freq->text(),
                                        u.labelCh2Freq->text()}
                                .join(QLatin1Char('|'));
    out["Phase.phase"] = u.lineEditPhase->text();
    out["Phase.range"] = u.lineEditRange->text();
    out["Phase.setup"] =
        QStringLiteral("%1,%2 %3").arg(w.inputSourceValue()).arg(w.unitValue()).arg(u.labelCh1Unit->text());
    // The two zoom steps and the two stacked-widget pages are packed beside the range, so a zoom
    // packet changes just this key.
    out["Phase.status"] = QStringLiteral("%1,%2,%3 pages %4,%5")
                              .arg(w.rangeValue())
                              .arg(w.zoomStep(1))
                              .arg(w.zoomStep(2))
                              .arg(u.stackedWidgetCh1->currentIndex())
                              .arg(u.stackedWidgetCh2->currentIndex());
    const ovkFramePhase* plot = w.phasePlot();
    // Only the point count and the first point are kept; the rest of the plot is left out.
    out["Phase.points"] = QStringLiteral("%1 first (%2,%3)")
                              .arg(plot->pointCount())
                              .arg(plot->point(0).x())
                              .arg(plot->point(0).y());
    out["Phase.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                          .arg(g->waveform())
                          .arg(g->status())
                          .arg(g->filterMode())
                          .arg(g->frequency())
                          .arg(g->level());
    out["Phase.sgFreqText"] = u.lineEditSGFreq->text();
    out["Phase.panelWaveform"] = QString::number(w.generatorPanel()->shownWaveform());
    out["Phase.running"] = QString::number(w.isRunning());
}

// What the windows show: the windows' and the main window's observable state.
inline State effects(const ovkFormMain& m) {
    State out;
    if (auto* fft = qobject_cast<ovkFormFft*>(m.windowAt(WindowFft))) fftEffects(*fft, out);
    if (auto* rt60 = qobject_cast<ovkFormRt60*>(m.windowAt(WindowRt60))) rt60Effects(*rt60, out);
    if (auto* rta = qobject_cast<ovkFormRta*>(m.windowAt(WindowRta))) {
        const GeneratorStrip* g = rta->generatorStrip();
        out["RTA.caption1"] = rta->channelGraph(1)->caption();
        out["RTA.caption2"] = rta->channelGraph(2)->caption();
        // 1 or 0 per graph, depending on whether its peak-hold line is shown.
        out["RTA.peakHold"] = QStringLiteral("%1,%2")
                                  .arg(rta->channelGraph(1)->peakHoldShown())
                                  .arg(rta->channelGraph(2)->peakHoldShown());
        // As with FFT, only the first bar's top is recorded for each graph.
        out["RTA.bar1"] = QString::number(rta->channelGraph(1)->bar(0).top);
        out["RTA.bar2"] = QString::number(rta->channelGraph(2)->bar(0).top);
        out["RTA.setup"] = ints(rta->setupValues().value, kRtaSettingCount);
        out["RTA.cursors"] = QStringLiteral("%1,%2").arg(rta->cursorBand(1)).arg(rta->cursorBand(2));
        out["RTA.ranges"] = QStringLiteral("%1,%2").arg(rta->micRange()).arg(rta->lineRange());
        out["RTA.memory"] = QString::number(rta->memoryNumber());
        out["RTA.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                            .arg(g->waveform())
                            .arg(g->status())
                            .arg(g->filterMode())
                            .arg(g->frequency())
                            .arg(g->level());
        out["RTA.sgFreqText"] = rta->form().lineEditSGFreq->text();
        // RTA is the only window whose generator level text is recorded alongside its frequency
        // text.
        out["RTA.sgLevelText"] = rta->form().lineEditSGdB->text();
        out["RTA.running"] = QString::number(rta->isRunning());
        out["RTA.sd"] = QString::number(rta->sdStatus());
        out["RTA.ch1dB"] = rta->form().labelCh1dB->text();
        out["RTA.ch2dB"] = rta->form().labelCh2dB->text();
        out["RTA.ch1Freq"] = rta->form().labelCh1Freq->text();
        out["RTA.panelWaveform"] = QString::number(rta->generatorPanel()->shownWaveform());
    }
    if (auto* leq = qobject_cast<ovkFormLeq*>(m.windowAt(WindowLeq))) {
        const GeneratorStrip* g = leq->generatorStrip();
        const Ui_FormLeq& f = leq->form();
        for (int ch : {1, 2}) {
            const ovkFrameLeq* graph = leq->channelGraph(ch);
            const QString n = QString::number(ch);
            // Bars 0 and 10 are sampled for both the current value and the maximum, so a test must
            // touch one of those indices to see a change here.
            out["Leq.bars" + n] = QStringLiteral("%1,%2").arg(graph->barValue(0)).arg(graph->barValue(10));
            out["Leq.max" + n] = QStringLiteral("%1,%2").arg(graph->maxValue(0)).arg(graph->maxValue(10));
            out["Leq.maxText" + n] = graph->maxLabel()->text();
            // The clip indicator is stored as a number per channel.
            out["Leq.clip" + n] = QString::number(graph->clipState());
        }
        out["Leq.readouts"] = QStringList{f.labelCh1dB->text(), f.labelCh1Freq->text(), f.labelCh2dB->text(),
                                          f.labelCh2Freq->text()}
                                  .join(QLatin1Char('|'));
        out["Leq.elapsed"] = f.labelElapsedT->text();
        out["Leq.setup"] = f.labelCh1Weighting->text() + QLatin1Char(',') + f.labelDurationT->text();
        out["Leq.range"] = QString::number(leq->rangeIndex());
        out["Leq.channels"] =
            QStringLiteral("%1,%2").arg(leq->isChannelEnabled(1)).arg(leq->isChannelEnabled(2));
        out["Leq.running"] = QString::number(leq->isRunning());
        // Leq's strip is recorded with waveform, status and level only, so changes to its filter
        // mode or frequency do not show up here.
        out["Leq.sg"] = QStringLiteral("%1,%2,%3").arg(g->waveform()).arg(g->status()).arg(g->level());
        out["Leq.sgFreqText"] = f.lineEditSGFreq->text();
        out["Leq.panelWaveform"] = QString::number(leq->generatorPanel()->shownWaveform());
    }
    if (auto* meter = qobject_cast<ovkFormMeter*>(m.windowAt(WindowMeter))) {
        const Ui_FormMeter& u = meter->form();
        const GeneratorStrip* g = meter->generatorStrip();
        out["Meter.peaks"] = QStringList{u.labelCh1PdB->text(), u.labelCh2PdB->text(),
                                         u.labelCh1P2PdB->text(), u.labelCh2P2PdB->text()}
                                 .join(QLatin1Char('|'));
        out["Meter.phase"] = u.labelPhase->text();
        out["Meter.setup"] = QStringLiteral("%1,%2,%3,%4,%5")
                                 .arg(meter->inputSourceValue())
                                 .arg(meter->unitValue())
                                 .arg(meter->responseTimeValue())
                                 .arg(meter->weightingValue())
                                 .arg(meter->peakHoldTimeValue());
        out["Meter.status"] = QStringLiteral("%1,%2,%3")
                                  .arg(meter->rangeValue())
                                  .arg(meter->isChannelEnabled(1))
                                  .arg(meter->isChannelEnabled(2));
        for (int ch = 1; ch <= 2; ++ch) {
            const ovkFrameMeter* r = meter->readout(ch);
            // Each readout has its own form, separate from the Meter window's form u.
            const Ui_FrameMeter& f = r->form();
            // RMS text / decimals, unit, frequency, maximum, bar, range keys
            out[QStringLiteral("Meter.ch%1").arg(ch)] =
                QStringLiteral("%1/%2 %3 %4 max %5 bar %6 keys %7|%8")
                    .arg(f.labelRms->text())
                    .arg(r->decimalsCount())
                    .arg(f.labelUnit->text(), f.labelFreq->text(), f.labelMaxRms->text())
                    .arg(f.progressBar->value())
                    .arg(f.pushButtondBRangeDown->text(), f.pushButtondBRangeUp->text());
        }
        out["Meter.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(g->waveform())
                              .arg(g->status())
                              .arg(g->filterMode())
                              .arg(g->frequency())
                              .arg(g->level());
        out["Meter.sgFreqText"] = u.lineEditSGFreq->text();
        out["Meter.panelWaveform"] = QString::number(meter->generatorPanel()->shownWaveform());
        out["Meter.running"] = QString::number(meter->isRunning());
    }
    if (auto* thd = qobject_cast<ovkFormThd*>(m.windowAt(WindowThd))) {
        const Ui_FormThd& u = thd->form();
        const GeneratorStrip* g = thd->generatorStrip();
        // The THD+N figure comes from each channel's readout form rather than from the window's
        // own labels.
        out["THD+N.thd"] = thd->readout(1)->form().labeldB->text() + QLatin1Char('|') +
                           thd->readout(2)->form().labeldB->text();
        out["THD+N.readouts"] = QStringList{u.labelCh1dB->text(), u.labelCh1Freq->text(),
                                            u.labelCh2dB->text(), u.labelCh2Freq->text()}
                                    .join(QLatin1Char('|'));
        out["THD+N.setup"] = QStringLiteral("%1,%2,%3 %4")
                                 .arg(thd->inputSourceValue())
                                 .arg(thd->unitValue())
                                 .arg(thd->responseTimeValue())
                                 .arg(u.labelCh1Unit->text());
        out["THD+N.status"] = QStringLiteral("%1,%2,%3")
                                  .arg(thd->rangeValue())
                                  .arg(thd->isChannelEnabled(1))
                                  .arg(thd->isChannelEnabled(2));
        out["THD+N.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(g->waveform())
                              .arg(g->status())
                              .arg(g->filterMode())
                              .arg(g->frequency())
                              .arg(g->level());
        out["THD+N.sgFreqText"] = u.lineEditSGFreq->text();
        out["THD+N.panelWaveform"] = QString::number(thd->generatorPanel()->shownWaveform());
        out["THD+N.running"] = QString::number(thd->isRunning());
        // Whether the THD window's timer is running, recorded beside isRunning so that the two can
        // be told apart.
        out["THD+N.active"] = QString::number(thd->isTimerActive());
    }
    if (auto* phase = qobject_cast<ovkFormPhase*>(m.windowAt(WindowPhase))) phaseEffects(*phase, out);
    if (auto* scope = qobject_cast<ovkFormScope*>(m.windowAt(WindowScope))) {
        const Ui_FormScope& u = scope->form();
        const GeneratorStrip* g = scope->generatorStrip();
        out["Scope.setup"] = QStringLiteral("%1,%2,%3,%4,%5")
                                 .arg(scope->inputSourceValue())
                                 .arg(scope->unitValue())
                                 .arg(scope->responseTimeValue())
                                 .arg(scope->triggerValue())
                                 .arg(scope->modeValue());
        // Range, horizon, both channel switches and both vertical settings form one key, in that
        // order.
        out["Scope.status"] = QStringLiteral("%1,%2,%3,%4,%5,%6")
                                  .arg(scope->rangeValue())
                                  .arg(scope->horizonValue())
                                  .arg(scope->isChannelEnabled(1))
                                  .arg(scope->isChannelEnabled(2))
                                  .arg(scope->verticalValue(1))
                                  .arg(scope->verticalValue(2));
        out["Scope.texts"] =
            QStringList{u.lineEditRange->text(), u.lineEditTrigger->text(), u.lineEditH->text()}.join(
                QLatin1Char('|'));
        out["Scope.readouts"] = QStringList{u.labelCh1dB->text(), u.labelCh2dB->text(),
                                            u.labelCh1Freq->text(), u.labelCh2Freq->text()}
                                    .join(QLatin1Char('|'));
        out["Scope.unit"] = u.labelCh1Unit->text();
        // Each graph's trace: segments, the first point's row and the last point's row.
        for (int ch = 1; ch <= 2; ++ch) {
            const ovkFrameScope* graph = scope->channelGraph(ch);
            const int n = graph->segmentCount();
            // "none" stands for an empty trace, so segment(0) is never read when there are no
            // segments. A trace of 3 segments from row 40 down to row 12 gives "3:40..12".
            out[QStringLiteral("Scope.trace%1").arg(ch)] = n == 0 ? QStringLiteral("none")
                                                                  : QStringLiteral("%1:%2..%3")
                                                                        .arg(n)
                                                                        .arg(graph->segment(0).y1)
                                                                        .arg(graph->segment(n - 1).y2);
        }
        out["Scope.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(g->waveform())
                              .arg(g->status())
                              .arg(g->filterMode())
                              .arg(g->frequency())
                              .arg(g->level());
        out["Scope.sgFreqText"] = u.lineEditSGFreq->text();
        out["Scope.panelWaveform"] = QString::number(scope->generatorPanel()->shownWaveform());
        out["Scope.running"] = QString::number(scope->isRunning());
    }
    if (auto* polarity = qobject_cast<ovkFormPolarity*>(m.windowAt(WindowPolarity))) {
        const Ui_FormPolarity& u = polarity->form();
        const GeneratorStrip* g = polarity->generatorStrip();
        out["Polarity.readouts"] = QStringList{u.labelCh1dB->text(), u.labelCh2dB->text(),
                                               u.labelCh1Freq->text(), u.labelCh2Freq->text()}
                                       .join(QLatin1Char('|'));
        out["Polarity.setup"] = QStringLiteral("%1,%2,%3 %4")
                                    .arg(polarity->inputSourceValue())
                                    .arg(polarity->unitValue())
                                    .arg(polarity->responseTimeValue())
                                    .arg(u.labelCh1Unit->text());
        out["Polarity.status"] = QStringLiteral("%1,%2,%3 %4")
                                     .arg(polarity->rangeValue())
                                     .arg(polarity->isChannelEnabled(1))
                                     .arg(polarity->isChannelEnabled(2))
                                     .arg(u.lineEditRange->text());
        // Each panel's verdict pictures, "-" for none.
        QStringList verdicts;
        for (int ch = 1; ch <= 2; ++ch) {
            const ovkFramePolarity* p = polarity->panel(ch);
            // A panel with an empty figure gives "-"; otherwise the entry is the figure followed
            // by a space and the sign.
            verdicts << (p->figureShown().isEmpty() ? QStringLiteral("-")
                                                    : p->figureShown() + QLatin1Char(' ') + p->signShown());
        }
        out["Polarity.verdicts"] = verdicts.join(QLatin1Char('|'));
        out["Polarity.sg"] = QStringLiteral("%1,%2,%3,%4,%5")
                                 .arg(g->waveform())
                                 .arg(g->status())
                                 .arg(g->filterMode())
                                 .arg(g->frequency())
                                 .arg(g->level());
        out["Polarity.sgFreqText"] = u.lineEditSGFreq->text();
        // For Polarity the panel records whether the generator status is off, instead of a
        // waveform as in the other windows.
        out["Polarity.panelRecord"] = QString::number(polarity->generatorPanel()->isStatusOff());
        out["Polarity.running"] = QString::number(polarity->isRunning());
    }
    // Main-window keys are always written, whichever windows are open.
    out["Main.time"] = m.pushButtonTime->text();
    // activeWindowIndex is program-wide, not a member of m.
    out["Main.active"] = QString::number(activeWindowIndex);
    const SystemMenu& menu = m.systemMenu();
    out["Main.timeDialog"] = shown(menu.timeDialog());
    out["Main.batteryDialog"] = shown(menu.batteryDialog());
    out["Main.displayDialog"] = shown(menu.displayDialog());
    out["Main.statusDialog"] = shown(menu.statusDialog());
    // Values specific to a dialog are read only when that dialog object exists, so these keys are
    // absent until the system menu has created it.
    if (const ovkFrameSysBatt* batt = menu.batteryDialog())
        out["Main.autoPower"] = QString::number(batt->autoPowerIndex);
    if (const ovkFrameSysDisplay* display = menu.displayDialog())
        out["Main.display"] = QStringLiteral("%1,%2").arg(display->backlightIndex).arg(display->brightness);
    if (const ovkFrameSysStatus* status = menu.statusDialog()) {
        // The status line is the memory bar value, then the version label, then DSP versions 1 to
        // kStatusDspCount, all joined with '|'.
        QStringList versions{QString::number(status->progressBarMem->value()), status->labelVersion->text()};
        for (int n = 1; n <= kStatusDspCount; ++n)
            versions << status->dspVersionLabel(n)->text();
        out["Main.status"] = versions.join(QLatin1Char('|'));
    }
    return out;
}

// The lines of `after` that are new or differ from `before`, as "name=value".
inline QStringList changes(const State& before, const State& after) {
    // Keys that exist only in before are not reported. A QMap iterates in key order, so the list
    // comes out sorted by name.
    QStringList out;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A key is skipped only when it is present in before with an equal value. For before {a=1}
        // and after {a=1, b=2} the result is ["b=2"].
        if (before.contains(it.key()) && before.value(it.key()) == it.value()) continue;
        out << it.key() + QLatin1Char('=') + it.value();
    }
    return out;
}

// ---- the rig ------------------------------------------------------------------------------

struct DispatchRig {
    // The setup order matters: buffers first, then the working directory, then the window, whose
    // construction may already read files under Param.
    DispatchRig() {
        // The program-wide buffers outlive a main window: every case starts them afresh.
        std::memset(readoutTexts, 0, sizeof readoutTexts);
        std::memset(fileNameList, 0, sizeof fileNameList);
        std::memset(rtaCh1Bars, 0, sizeof rtaCh1Bars);
        std::memset(rtaCh2Bars, 0, sizeof rtaCh2Bars);
        std::memset(fftCh1Columns, 0, sizeof fftCh1Columns);
        std::memset(fftCh2Columns, 0, sizeof fftCh2Columns);
        // Both readout-band entries are put back to 255 rather than 0, so every case sees the same
        // starting value.
        rtaReadoutBands[0] = rtaReadoutBands[1] = 255;
        // The previous directory is saved so the destructor can return to it. Files the window
        // writes relative to the working directory then land in the temporary directory.
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Param"));
        // The main window gets a free local port and talks over loopback to the fake instrument's
        // port, so replies the windows send reach inst.
        const quint16 local = FakeInstrument::freeUdpPort();
        w = std::make_unique<ovkFormMain>(LinkConfig::loopback(local, inst.port()));
        // Stopping the timers right after construction keeps timer-driven work from firing between
        // a test's snapshots.
        w->stopTimers();
        // Shown, so that the Meter window counts as visible and the RTA graphs rebuild
        // their bars; nothing here needs the window drawn.
        w->show();
    }
    ~DispatchRig() {
        // The window is destroyed while the temporary directory is still current. Restoring the
        // old directory before the member QTemporaryDir is destroyed means the directory being
        // deleted is not the current one.
        w.reset();
        QDir::setCurrent(oldDir);
    }

    // One frame through the real receiver; the dispatch runs before this returns.
    void send(const Packet& p) {
        // With the default marker the length is kStreamHeaderSize plus the data size: 16 + 8 = 24
        // for eight data bytes. Otherwise the packet's own length goes into the header unchanged.
        const int length = p.length == kLengthOfData ? kStreamHeaderSize + int(p.data.size()) : p.length;
        // The header is four little-endian int32 values: stream head, mode, code and length.
        const QByteArray payload = le32({kStreamHead, p.mode, p.code, length}) + p.data;
        // LinkFrame::build wraps the payload in the link framing, the same form parseFrames
        // expects from the wire.
        const QByteArray frame = LinkFrame::build(reinterpret_cast<const unsigned char*>(payload.constData()),
                                                  int(payload.size()));
        // This calls the program-wide udpSocket's parser directly, bypassing the network, so the
        // handlers have run by the time send returns and a snapshot taken right after sees their
        // effects.
        udpSocket->parseFrames(reinterpret_cast<const unsigned char*>(frame.constData()), int(frame.size()));
    }
    // A shorthand that always sends the default length.
    void send(int mode, int code, const QByteArray& data = QByteArray()) { send(Packet{mode, code, data}); }

    // Returns null when that slot has no window or holds a window of another type.
    template <typename W> W* window(int index) const { return qobject_cast<W*>(w->windowAt(index)); }

    // The data of the first (mode, code) command the windows sent, as int32 values; empty when
    // none arrived within two seconds.
    QList<int> sentInts(int mode, int code) {
        // qWaitFor keeps the event loop running, so the window's outgoing datagram and the
        // instrument's receipt can both happen. It gives up after 2000 ms.
        if (!QTest::qWaitFor([&] { return !inst.framesOf(mode, code).isEmpty(); }, 2000)) return {};
        // Only the first matching frame is decoded; any later ones with the same mode and code are
        // ignored.
        const QByteArray data = inst.framesOf(mode, code).first().data;
        QList<int> out;
        // A trailing 1 to 3 bytes that do not make a full int32 are dropped: 10 data bytes give 2
        // values.
        for (int at = 0; at + 4 <= data.size(); at += 4)
            out << qFromLittleEndian<qint32>(data.constData() + at);
        return out;
    }

    // Declared before inst and w, so it is destroyed after them and still exists while the window
    // is torn down.
    QTemporaryDir dir;
    QString oldDir;
    // The instrument's end of the link: it records what the windows send.
    FakeInstrument inst;
    // Owned by the rig and reset explicitly in the destructor, before the working directory is
    // restored.
    std::unique_ptr<ovkFormMain> w;
};

} // namespace dispatchtest
