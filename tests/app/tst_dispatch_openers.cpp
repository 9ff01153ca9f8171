// Entering a mode: what each opener hands its window, in which order, on the first and on a
// repeated code 2; each mode handed only its own reports; the SD-card and clip reports that
// follow the windows; and a sweep of malformed frames of every mode and code.

#include "tst_dispatchrig.h"
#include "savecounter.h"

#include "calibration/ovkformcalfactory.h"
#include "generator/sgstate.h"
#include "generator/sgtables.h"
#include "screens/common/screenregions.h"
#include "screens/fft/ovkformfftsetup.h"
#include "screens/polarity/ovkformpolaritysetup.h"
#include "screens/rt60/ovkframert60.h"
#include "screens/rta/ovkformrtasetup.h"
#include "settings/inifile.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace dispatchtest;

namespace {

// Values that the state packets of each mode leave in the device state, all different from
// the zeros the state starts with.
QList<Packet> statePackets(int mode) {
    switch (mode) {
    case 2:
        return {{2, 6, le32({1, 2, 7, 3, 2, 5, 1, 2})},
                {2, 8, le32({6, 9}) + bytes({1, 0}) + le32({1, 310, 12})},
                {2, 15, le32({1, 1, 0, 40, 5})}};
    case 5:
        return {{5, 6, le32({1, 3, 2, 1, 3})},
                {5, 9, le32({2}) + bytes({0, 1})},
                {5, 40, le32({1, 0, 0, 34, 2})},
                {5, 32, dispatchtest::field("45.0", 10)},
                {5, 101, dispatchtest::field("-10", 10) + dispatchtest::field("+10", 10)}};
    case 7:
        return {{7, 6, le32({1, 1, 2, 2, 1})},           {7, 8, le32({3, 12}) + bytes({1, 0}) + le32({8, 2})},
                {7, 9, dispatchtest::field("2 V", 20)},  {7, 40, le32({3, 0, 0, 40, 1})},
                {7, 23, dispatchtest::field("CH2", 20)}, {7, 24, dispatchtest::field("5ms", 20)}};
    default:
        return {};
    }
}

// The settings, status and text packets of each mode, in two sets of values (each inside the
// mode's lists): the mode's own, and another set sent as "another mode's" reports.
QList<Packet> reportPackets(int mode, bool second) {
    using dispatchtest::field;
    const bool b = second;
    switch (mode) {
    case 1:
        return {{1, 6, b ? le32({0, 1, 1, 1, 1, 1, 0, 1, 5, 6}) : le32({1, 2, 3, 2, 3, 5, 1, 2, 17, 255})},
                {1, 8,
                 b ? le32({5, 2}) + bytes({0, 1}) + zeros(10) + le32({255})
                   : le32({3, 7}) + bytes({1, 0}) + bytes({1, 0, 1, 0, 0, 0, 0, 0, 0, 1}) + le32({4})}};
    case 2:
        return {{2, 6, b ? le32({0, 1, 5, 1, 1, 1, 0, 1}) : le32({1, 3, 12, 2, 3, 4, 1, 2})},
                {2, 8,
                 b ? le32({2, 3}) + bytes({1, 0}) + le32({0, 10, 20})
                   : le32({4, 9}) + bytes({0, 1}) + le32({1, 300, -1})}};
    case 3:
        return {
            {3, 6, b ? le32({0, 2, 2, 255, 0}) : le32({1, 3, 4, 6, 1})},
            {3, 8,
             b ? le32({1, 2}) + bytes({1, 1}) + le32({0, 3}) : le32({5, 8}) + bytes({0, 1}) + le32({2, 11})}};
    case 4:
        return {{4, 8, b ? le32({0, 1, 1}) : le32({1, 2, 3})},
                {4, 9, b ? le32({1}) + bytes({1, 1}) : le32({2}) + bytes({0, 1})}};
    case 5:
        return {{5, 6, b ? le32({0, 1, 1, 2, 1}) : le32({1, 3, 2, 1, 3})},
                {5, 9, b ? le32({3}) + bytes({1, 0}) : le32({2}) + bytes({0, 1})},
                {5, 32, field(b ? "12.0" : "45.0", 10)},
                {5, 101, b ? field("-20", 10) + field("+20", 10) : field("-10", 10) + field("+10", 10)}};
    case 6:
        return {{6, 6, b ? le32({0, 2, 1}) : le32({1, 3, 2})},
                {6, 9, field(b ? "5 V" : "2 V", 20)},
                {6, 23, b ? le32({1, 6, 7}) : le32({2, 3, 4})}};
    case 7:
        return {
            {7, 6, b ? le32({0, 2, 1, 1, 0}) : le32({1, 1, 2, 2, 1})},
            {7, 8,
             b ? le32({1, 5}) + bytes({0, 1}) + le32({3, 4}) : le32({3, 12}) + bytes({1, 0}) + le32({8, 2})},
            {7, 9, field(b ? "9 V" : "2 V", 20)},
            {7, 23, field(b ? "CH1" : "CH2", 20)},
            {7, 24, field(b ? "9ms" : "5ms", 20)}};
    case 8:
        return {{8, 6, b ? le32({0, 2, 2}) : le32({1, 3, 1})},
                {8, 8, b ? le32({3}) + bytes({1, 1}) : le32({1}) + bytes({0, 1})},
                {8, 9, field(b ? "-20 dBu" : "+10 dBu", 20)}};
    case 9:
        return {{9, 6, b ? le32({4, 5, 6, 1}) : le32({1, 2, 3, 2})},
                {9, 14, b ? le32({5}) + bytes({0, 1}) : le32({3}) + bytes({1, 0})},
                {9, 7, zeros(40) + field(b ? "00:09:09" : "00:01:02", 10)}};
    default:
        return {};
    }
}

// The name of each mode, by mode - 1: its rows' names, and before a "." its window's effects.
const char* const kModeNames[] = {"RTA",   "FFT",   "RT60",     "THD+N", "Meter",
                                  "Phase", "Scope", "Polarity", "Leq"};

QString effectPrefix(int mode) {
    return QString::fromLatin1(kModeNames[mode - 1]) + QLatin1Char('.');
}

// What the rig's main window shows of one mode's window.
State windowEffects(DispatchRig& r, int mode) {
    const QString prefix = effectPrefix(mode);
    State out;
    for (auto [key, value] : dispatchtest::effects(*r.w).asKeyValueRange())
        if (key.startsWith(prefix)) out[key] = value;
    return out;
}

// The generator-state code of each mode, by mode - 1.
constexpr int kSgStateCode[] = {15, 15, 15, 33, 40, 40, 40, 40, 40};

QByteArray le32List(const QList<int>& values) {
    QByteArray out;
    for (int v : values)
        out += le32({v});
    return out;
}

// Set on the shown screen of `mode` (RTA, FFT, RT60 or Polarity), Ok on its setup dialog as it
// opened, and the screen's next tick, which sends the setup command.
void untouchedSetupOk(DispatchRig& r, int mode) {
    QPushButton* set = nullptr;
    QPushButton* ok = nullptr;
    std::function<void()> tick;
    auto take = [&](auto* w, QPushButton* dialogOk, auto step) {
        set = w->form().pushButtonSet;
        ok = dialogOk;
        tick = [w, step] { (w->*step)(); };
    };
    if (auto* w = r.window<ovkFormRta>(WindowRta); mode == 1 && w)
        take(w, w->setupDialogView()->pushButtonOk, &ovkFormRta::paint);
    if (auto* w = r.window<ovkFormFft>(WindowFft); mode == 2 && w)
        take(w, w->setupDialogView()->pushButtonOk, &ovkFormFft::paint);
    if (auto* w = r.window<ovkFormRt60>(WindowRt60); mode == 3 && w)
        take(w, w->setupDialogView()->pushButtonOk, &ovkFormRt60::TimerEvent);
    if (auto* w = r.window<ovkFormPolarity>(WindowPolarity); mode == 8 && w)
        take(w, static_cast<ovkFormPolaritySetup*>(w->setupDialogView())->pushButtonOk,
             &ovkFormPolarity::paint);
    QVERIFY2(set && ok, "no open screen with a setup dialog");
    set->click();
    QVERIFY(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!ok->isVisible());
    tick();
}

// The screen's next tick after packets that act on it (RT60: its graphs choose their pictures).
void tickScreen(DispatchRig& r, int mode) {
    if (auto* w = r.window<ovkFormRt60>(WindowRt60); w && mode == 3) w->TimerEvent();
}

} // namespace

class TstDispatchOpeners : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }

    // Mode 16 is the FFT entered from elsewhere: the same window, handed over the same way,
    // but its captions do not start over. A second entry constructs nothing.
    void fftOpenerHandsOverTheKeptState_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("(2, 2)") << 2 << "- - -  / - - -";
        QTest::newRow("(16, 2)") << 16 << "- - - / - - -";
    }
    void fftOpenerHandsOverTheKeptState() {
        QFETCH(int, entry);
        QFETCH(QString, caption);
        DispatchRig r;
        for (const Packet& p : statePackets(2))
            r.send(p);
        r.send(entry, kCodeModeEntered);
        auto* fft = r.window<ovkFormFft>(WindowFft);
        QVERIFY(fft);
        QCOMPARE(activeWindowIndex, int(WindowFft));
        QCOMPARE(r.w->stackedWidget->currentIndex(), int(PageMeasure));
        QCOMPARE(r.w->stackedWidget_2->currentWidget(), fft);
        QCOMPARE(r.w->stackedWidgetPage->currentIndex(), kWindowInfo[WindowFft].titlePage);
        QCOMPARE(ints(fft->setupValues().value, kFftSettingCount), QStringLiteral("1,2,7,3,2,5,1,2"));
        QCOMPARE(fft->micRange(), 6);
        QCOMPARE(fft->lineRange(), 9);
        QCOMPARE(fft->yRangeIndex(), 9); // Line in
        QCOMPARE(fft->isChannelEnabled(1), 1);
        QCOMPARE(fft->isChannelEnabled(2), 0);
        QCOMPARE(r.w->ch2Shown, 0);
        QCOMPARE(fft->page(), 1);
        QCOMPARE(fft->cursorColumn(1), 310);
        QCOMPARE(fft->channelGraph(2)->cursorColumn(), 12);
        QCOMPARE(fft->generatorStrip()->waveform(), 1);
        QCOMPARE(fft->generatorStrip()->level(), 5);
        QCOMPARE(fft->generatorStrip()->status(), 1); // enterScreen: generator Off
        QVERIFY(!fft->isRunning());
        QCOMPARE(fft->sdStatus(), 3);
        QCOMPARE(fft->channelGraph(1)->captionText(), caption);

        const int pages = r.w->stackedWidget_2->count();
        fft->channelGraph(1)->setCaption("kept");
        r.send(2, 6, le32({0, 1, 4, 0, 0, 0, 0, 0}));
        r.send(entry, kCodeModeEntered);
        QCOMPARE(r.window<ovkFormFft>(WindowFft), fft);
        QCOMPARE(r.w->stackedWidget_2->count(), pages);
        QCOMPARE(fft->setupValues()[FftFreqRange], 4);
        QCOMPARE(fft->channelGraph(1)->captionText(),
                 entry == 2 ? QStringLiteral("- - -  / - - -") : QStringLiteral("kept"));
    }

    void rtaOpenerHandsOverTheKeptState() {
        DispatchRig r;
        r.send(1, 6, le32({1, 2, 1, 2, 0, 3, 1, 2, 7, 255}));
        r.send(1, 8, le32({4, 6}) + bytes({1, 0}) + bytes({0, 0, 1, 0, 0, 0, 0, 0, 0, 0}) + le32({2}));
        r.send(1, 15, le32({3, 0, 0, 12, 6}));
        r.send(1, 2);
        auto* rta = r.window<ovkFormRta>(WindowRta);
        QVERIFY(rta);
        QCOMPARE(activeWindowIndex, int(WindowRta));
        QCOMPARE(ints(rta->setupValues().value, kRtaSettingCount), QStringLiteral("1,2,1,2,0,3,1,2"));
        // 255: no cursor (the graph's 255 would be its ALL bar).
        QCOMPARE(rta->cursorBand(1), 7);
        QCOMPARE(rta->cursorBand(2), -1);
        QCOMPARE(rta->channelGraph(2)->cursorBand(), -1);
        QCOMPARE(rta->micRange(), 4);
        QCOMPARE(rta->lineRange(), 6);
        QCOMPARE(rta->isChannelEnabled(1), 1);
        QCOMPARE(rta->isChannelEnabled(2), 0);
        QCOMPARE(r.w->ch2Shown, 0);
        QCOMPARE(rta->memoryNumber(), 2);
        QCOMPARE(rta->generatorStrip()->waveform(), 3);
        QCOMPARE(rta->generatorStrip()->level(), 6);
        QCOMPARE(rta->generatorStrip()->status(), 1); // enterScreen: generator Off
        QCOMPARE(rta->channelGraph(1)->caption(), QStringLiteral("- - -  / - - -"));

        // A status packet with memory 255 shows no memory at the next opening, and the kept
        // state says -1 from then on.
        r.send(1, 8, le32({4, 6}) + bytes({1, 1}) + zeros(10) + le32({255}));
        QCOMPARE(rta->memoryNumber(), 2);
        r.send(1, 2);
        QCOMPARE(rta->memoryNumber(), -1);
        QCOMPARE(r.w->deviceState.memoryIndex, -1);
        QCOMPARE(rta->isChannelEnabled(2), 1);
    }

    // Until the instrument reported its RTA settings, an opening leaves the window its start
    // values and the cursor bands stored in "[Rta]"; the first RTA code 6 replaces them. An
    // FFT settings packet is no RTA report.
    void rtaKeepsStoredCursorKeysUntilItsSettingsArrive() {
        DispatchRig r;
        {
            IniFile ini("Param/Rta_Setup.ini");
            QCOMPARE(ini.setInt("Rta", "Ch1Freq", 12), 1);
            QCOMPARE(ini.setInt("Rta", "Ch2Freq", 20), 1);
            QCOMPARE(ini.save(), 1);
        }
        r.send(2, 6, le32({1, 2, 7, 3, 2, 5, 1, 2}));
        r.send(1, 2);
        auto* rta = r.window<ovkFormRta>(WindowRta);
        QVERIFY(rta);
        QVERIFY(!r.w->deviceState.mode(WindowRta).settingsReceived);
        QCOMPARE(ints(rta->setupValues().value, kRtaSettingCount), ints(RtaSetup().value, kRtaSettingCount));
        const int octave = RtaSetup()[RtaOctave];
        QCOMPARE(rta->cursorBand(1), rtaClampCursorBand(octave, 0, 12));
        QCOMPARE(rta->cursorBand(2), rtaClampCursorBand(octave, 0, 20));
        QCOMPARE(rta->channelGraph(1)->cursorBand(), rta->cursorBand(1));
        // A second opening without a report still keeps them.
        r.send(1, 2);
        QCOMPARE(rta->cursorBand(1), rtaClampCursorBand(octave, 0, 12));

        r.send(1, 6, le32({1, 2, 1, 2, 0, 3, 1, 2, 7, 255}));
        QVERIFY(r.w->deviceState.mode(WindowRta).settingsReceived);
        r.send(1, 2);
        QCOMPARE(ints(rta->setupValues().value, kRtaSettingCount), QStringLiteral("1,2,1,2,0,3,1,2"));
        QCOMPARE(rta->cursorBand(1), 7);
        QCOMPARE(rta->cursorBand(2), -1);
        // The file is left as it was.
        IniFile ini("Param/Rta_Setup.ini");
        QCOMPARE(ini.getInt("Rta", "Ch1Freq", 0), 12);
    }

    // The Leq window takes only what Leq packets reported: an FFT FreqRange of 12 or a Scope
    // status leaves it its own range, channels and setup; Leq packets 6 and 14 are handed over
    // at every later opening.
    void leqOpenerHandsOverOnlyLeqReports() {
        DispatchRig r;
        r.send(2, 6, le32({1, 2, 12, 3, 2, 5, 1, 2}));
        r.send(7, 6, le32({1, 1, 2, 2, 1}));
        r.send(7, 8, le32({3, 13}) + bytes({0, 1}) + le32({9, 5}));
        r.send(9, 2);
        auto* leq = r.window<ovkFormLeq>(WindowLeq);
        QVERIFY(leq);
        QCOMPARE(activeWindowIndex, int(WindowLeq));
        QCOMPARE(leq->rangeIndex(), kLeqStartRange);
        QCOMPARE(leq->channelGraph(1)->scale().top, 95.0);
        QCOMPARE(leq->form().pushButtonCh1YMax->text(), QStringLiteral("85"));
        QCOMPARE(leq->weighting(), 0);
        QCOMPARE(leq->form().labelDurationT->text(), QStringLiteral("00:00:00"));
        QVERIFY(leq->isChannelEnabled(1) && leq->isChannelEnabled(2));
        QCOMPARE(r.w->ch1Shown, 1);
        QCOMPARE(r.w->ch2Shown, 1);

        r.send(9, 6, le32({47, 59, 58, 3}));
        r.send(9, 14, le32({2}) + bytes({0, 1}));
        QCOMPARE(leq->rangeIndex(), kLeqStartRange); // applied at the next opening
        r.send(2, 6, le32({1, 2, 11, 1, 2, 5, 1, 2}));
        r.send(9, 2);
        QCOMPARE(leq->rangeIndex(), 2);
        QCOMPARE(leq->form().pushButtonCh2YMax->text(), QStringLiteral("110"));
        QCOMPARE(leq->weighting(), 3);
        QCOMPARE(leq->form().labelCh2Weighting->text(), QStringLiteral("C-Wtd"));
        QCOMPARE(leq->form().labelDurationT->text(), QStringLiteral("47:59:58"));
        QCOMPARE(leq->isChannelEnabled(1), 0);
        QCOMPARE(r.w->ch1Shown, 0);
        QCOMPARE(r.w->ch2Shown, 1);
    }

    // Hiding channel 2 and leaving the screen, then the instrument reporting channel 2 alone:
    // the next opening shows channel 2's area with its tall graph, and the regions follow.
    void leqLayoutOnEntryFollowsTheReportedChannels() {
        DispatchRig r;
        r.send(9, 2);
        auto* leq = r.window<ovkFormLeq>(WindowLeq);
        QVERIFY(leq);
        r.w->on_pushButtonCh2_clicked();
        QVERIFY(!leq->form().widgetCh2->isVisible());
        QCOMPARE(leq->channelGraph(1)->height(), 228);
        r.w->on_pushButtonReturn_clicked();
        QCOMPARE(r.w->stackedWidget->currentIndex(), int(PageMenu));

        r.send(9, 14, le32({7}) + bytes({0, 1}));
        r.send(9, 2);
        const ovkFrameLeq* ch2 = leq->channelGraph(2);
        QVERIFY(leq->form().frameRegion2->isVisible());
        QVERIFY(leq->form().frameCh2Y->isVisible());
        QVERIFY(ch2->isVisible());
        QCOMPARE(ch2->height(), 228);
        QCOMPARE(ch2->plotHeight(), 228);
        QVERIFY(ch2->isActive());
        QVERIFY(!leq->form().frameRegion1->isVisible());
        QVERIFY(!leq->channelGraph(1)->isActive());
        const int32_t graph2[4] = {25, 20, 326, 251};
        const int32_t none[4] = {0, 0, 0, 0};
        QVERIFY(std::equal(graph2, graph2 + 4, regionRects[4]));
        QVERIFY(std::equal(none, none + 4, regionRects[3]));
        QCOMPARE(r.w->ch1Shown, 0);
        QCOMPARE(r.w->ch2Shown, 1);
    }

    // The user picks bar 3 on channel 1; bars, maxima and readout packets naming another band
    // arrive over several ticks: the level, the band and "Max:" all name bar 3, and only the
    // elapsed time comes from the readout packet.
    void leqReadoutsNameTheSelectedBar() {
        DispatchRig r;
        r.send(9, 2);
        auto* leq = r.window<ovkFormLeq>(WindowLeq);
        QVERIFY(leq);
        leq->paint();
        QTest::mouseClick(leq->channelGraph(1), Qt::LeftButton, {}, QPoint(100, 60));
        for (int t = 0; t < 3; ++t) {
            QByteArray bars, maxima;
            for (int i = 0; i < 11; ++i) {
                bars += dispatchtest::f64({60.0 + i + t});
                maxima += dispatchtest::f64({80.0 + i + t});
            }
            r.send(9, 99, bars);
            r.send(9, 101, maxima);
            r.send(9, 7,
                   dispatchtest::field("99.9", 10) + dispatchtest::field("88.8", 10) +
                       dispatchtest::field("ALLHz", 10) + dispatchtest::field("63Hz", 10) +
                       dispatchtest::field(qPrintable(QStringLiteral("00:00:1%1").arg(t)), 10));
            leq->paint();
            const Ui_FormLeq& f = leq->form();
            QCOMPARE(f.labelCh1dB->text(), QStringLiteral("%1.0").arg(63 + t));
            QCOMPARE(f.labelCh1Freq->text(), QStringLiteral("250Hz"));
            QCOMPARE(leq->channelGraph(1)->maxLabel()->text(),
                     QStringLiteral("<font color=yellow>%1.0").arg(83 + t));
            QCOMPARE(f.labelCh2Freq->text(), QStringLiteral("1KHz"));
            QCOMPARE(f.labelElapsedT->text(), QStringLiteral("00:00:1%1").arg(t));
        }
        // The main window still keeps the four texts.
        QCOMPARE(dispatchtest::text(readoutTexts[2], kReadoutTextSize), QStringLiteral("ALLHz"));
    }

    // The RT60 opener hands over what the RT60 packets reported: the settings and status lay
    // the screen out again (the shown channel alone over the whole area), and its own
    // measurement state and stored view.
    void rt60OpenerHandsOverTheKeptState() {
        DispatchRig r;
        r.send(3, 6, le32({1, 3, 4, 6, 1}));
        r.send(3, 8, le32({5, 8}) + bytes({0, 1}) + le32({2, 11}));
        r.send(3, 15, le32({2, 0, 0, 30, 7}));
        r.send(3, 68, le32({3, 0, 1}));
        r.send(3, 2);
        auto* w = r.window<ovkFormRt60>(WindowRt60);
        QVERIFY(w);
        QCOMPARE(activeWindowIndex, int(WindowRt60));
        QCOMPARE(r.w->stackedWidgetPage->currentIndex(), kWindowInfo[WindowRt60].titlePage);
        QCOMPARE(ints(w->setupValues().value, kRt60SettingCount), QStringLiteral("1,3,4,6,1"));
        QCOMPARE(w->timeScaleIndex(), 11);
        QCOMPARE(w->yRange(), 8); // the line range: Line in
        QCOMPARE(w->form().labelFilterMode->text(), QStringLiteral("1 Ocatve"));
        QCOMPARE(w->form().labelFreq->text(), QStringLiteral("2.0 KHz"));
        QCOMPARE(w->form().labelCh1Unit->text(), QStringLiteral("Volt"));
        QCOMPARE(w->form().labelSec->text(), QStringLiteral("Sec"));
        QCOMPARE(w->form().pushButtonTimeSUp->text(), QStringLiteral("2.25"));
        QCOMPARE(w->form().pushButtonCh2YMax->text(), QStringLiteral("-25"));
        QCOMPARE(w->form().pushButtonCh2YMin->text(), QStringLiteral("-65"));
        QCOMPARE(w->generatorStrip()->waveform(), 2);
        // State 3 running as reported, then the opening's return to state 4.
        QCOMPARE(w->measurement(), 4);
        QCOMPARE(w->shownView(), 0);
        QVERIFY(w->isRunning());
        QCOMPARE(w->isChannelEnabled(1), 0);
        QCOMPARE(w->isChannelEnabled(2), 1);
        QVERIFY(!w->form().frameRegion1->isVisible());
        QVERIFY(w->form().frameRegion2->isVisible());
        QCOMPARE(w->form().frameRegion2->geometry(), QRect(0, 0, 350, 233));
        QCOMPARE(w->channelGraph(2)->plotHeight(), 224);
        QCOMPARE(regionRects[4][0], 25);
        QCOMPARE(regionRects[4][3], 251);
        QCOMPARE(regionRects[3][2], 0);
        // The first tick shows the idle Op key again.
        w->TimerEvent();
        QVERIFY(!w->isRunning());
    }

    // Another mode's status packet leaves the RT60 screen's state and stored view as the RT60
    // packets left them.
    void rt60KeepsItsOwnStateAfterOtherModes() {
        DispatchRig r;
        r.send(2, 8, le32({0, 0}) + bytes({1, 1}) + le32({1, 4, 1}));
        r.send(3, 2);
        auto* w = r.window<ovkFormRt60>(WindowRt60);
        QVERIFY(w);
        QCOMPARE(w->shownView(), 0);
        QVERIFY(w->form().pushButtonOp->isEnabled());
        QCOMPARE(r.w->labelMode_Rt60->text(), QString());
        QCOMPARE(r.w->deviceState.rt60.measurementState, 4);
        QCOMPARE(r.w->deviceState.rt60.storedView, 0);
        // And the RT60 status byte 10 no longer moves the RTA quick memory.
        r.send(1, 8, le32({0, 0}) + bytes({1, 1}) + zeros(10) + le32({3}));
        r.send(3, 8, le32({0, 0}) + bytes({1, 1}) + le32({7, 0}));
        QCOMPARE(r.w->deviceState.memoryIndex, 3);
        QCOMPARE(int(r.w->deviceState.rt60.statusByte10), 7);
    }

    // The link comes back before the packet is handled: a mode entered by the very first
    // packet stays on screen instead of the page the returning link would restore.
    void aModeEnteredByTheFirstPacketStaysShown() {
        DispatchRig r;
        QVERIFY(!r.w->linkIsUp());
        QCOMPARE(r.w->stackedWidget->currentIndex(), int(PageMessage));
        r.send(4, 2);
        QVERIFY(r.w->linkIsUp());
        QCOMPARE(r.w->stackedWidget->currentIndex(), int(PageMeasure));
        QCOMPARE(activeWindowIndex, int(WindowThd));
    }

    // Each screen is handed only what its own packets reported. Against a rig that saw only the
    // mode's own settings, status and text packets (or none), the same rig that also saw those
    // of every other mode, with other values, must open the screen showing exactly the same.
    void eachModeIsHandedOnlyItsOwnReports_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ownReports");
        for (int mode = 1; mode <= 9; ++mode) {
            QTest::addRow("%s after its own reports", kModeNames[mode - 1]) << mode << true;
            QTest::addRow("%s before any report of its own", kModeNames[mode - 1]) << mode << false;
        }
    }
    void eachModeIsHandedOnlyItsOwnReports() {
        QFETCH(int, mode);
        QFETCH(bool, ownReports);
        auto opened = [&](bool others) {
            DispatchRig r;
            if (ownReports)
                for (const Packet& p : reportPackets(mode, false))
                    r.send(p);
            if (others)
                for (int other = 1; other <= 9; ++other)
                    if (other != mode)
                        for (const Packet& p : reportPackets(other, true))
                            r.send(p);
            r.send(mode, kCodeModeEntered);
            return windowEffects(r, mode);
        };
        const State alone = opened(false);
        QVERIFY(!alone.isEmpty());
        const QString nl = QStringLiteral("\n");
        QCOMPARE(changes(alone, opened(true)).join(nl), QString());
    }

    // A settings report with values the setup dialog has no row for, after one it could show:
    // the next opening hands the later report on, and an untouched Ok sends its values (or, on
    // the Polarity dialog, the first item of a list that has no row for the value), never the
    // earlier report's. `then`: packets after the opening, before the screen's tick and `shown`.
    void untouchedSetupOkSendsNoEarlierReport_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("earlier");
        QTest::addColumn<QList<int>>("later");
        QTest::addColumn<QList<Packet>>("then");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("sent");
        const QList<Packet> none;
        // Any trigger but 0 is External: the graphs wait for an External impulse.
        QTest::newRow("RT60: filter mode 7 and trigger 2 after 4 and 0")
            << 3 << QList<int>{0, 0, 4, 5, 0} << QList<int>{0, 0, 7, 5, 2}
            << QList<Packet>{{3, 67, le32({2})}}
            << QStringList{"RT60.setup=0,0,7,5,2", "RT60.triggers=2,2", "RT60.pictures=599.bmp,599.bmp"}
            << QList<int>{0, 0, -1, -1, -1};
        QTest::newRow("RT60: input source 2 and unit 4 after Line in and Volt")
            << 3 << QList<int>{1, 3, 0, 255, 1} << QList<int>{2, 4, 0, 255, 1} << none
            << QStringList{"RT60.setup=2,4,0,-1,1"} << QList<int>{-1, 0, 0, -1, 1};
        QTest::newRow("RT60: every setting 255")
            << 3 << QList<int>{1, 3, 4, 5, 1} << QList<int>{255, 255, 255, 255, 255} << none
            << QStringList{"RT60.setup=255,255,255,-1,255"} << QList<int>{-1, 0, -1, -1, -1};
        QTest::newRow("RTA: seven settings without a row")
            << 1 << QList<int>{1, 2, 1, 2, 0, 3, 1, 2, 7, 255} << QList<int>{1, 9, 7, 9, 8, 6, 2, 3, 7, 255}
            << none << QStringList{"RTA.setup=1,9,7,9,8,6,2,3"} << QList<int>{1, 9, 7, 9, 8, 6, 2, 3};
        // Only the Mic in row gives the microphone's unit list; an input source without a row
        // is Line in, whose list holds dBu, dBV and Volt, but no 255.
        QTest::newRow("RTA: every setting 255")
            << 1 << QList<int>{1, 2, 1, 2, 0, 3, 1, 2, 7, 255}
            << QList<int>{255, 255, 255, 255, 255, 255, 255, 255, 7, 255} << none
            << QStringList{"RTA.setup=255,255,255,255,255,255,255,255"}
            << QList<int>{255, 255, 255, 255, 255, 255, 255, 255};
        QTest::newRow("RTA: input source 255 with dBV")
            << 1 << QList<int>{0, 0, 1, 2, 0, 3, 1, 2, 7, 255} << QList<int>{255, 2, 1, 2, 0, 3, 1, 2, 7, 255}
            << none << QStringList{"RTA.setup=255,2,1,2,0,3,1,2"} << QList<int>{255, 2, 1, 2, 0, 3, 1, 2};
        QTest::newRow("FFT: every setting 255")
            << 2 << QList<int>{1, 2, 7, 3, 2, 5, 1, 2} << QList<int>{255, 255, 255, 255, 255, 255, 255, 255}
            << none << QStringList{"FFT.setup=255,255,255,255,255,255,255,255"}
            << QList<int>{255, 255, 255, 255, 255, 255, 255, 255};
        QTest::newRow("FFT: input source 255 with dBV")
            << 2 << QList<int>{0, 0, 7, 3, 2, 5, 1, 2} << QList<int>{255, 2, 7, 3, 2, 5, 1, 2} << none
            << QStringList{"FFT.setup=255,2,7,3,2,5,1,2"} << QList<int>{255, 2, 7, 3, 2, 5, 1, 2};
        QTest::newRow("FFT: FreqRange 13 and four more without a row")
            << 2 << QList<int>{1, 2, 7, 3, 2, 5, 1, 2} << QList<int>{1, 3, 13, 4, 4, 6, 2, 3} << none
            << QStringList{"FFT.setup=1,3,13,4,4,6,2,3"} << QList<int>{1, 3, 13, 4, 4, 6, 2, 3};
        QTest::newRow("Polarity: no row for any of the three")
            << 8 << QList<int>{1, 3, 2} << QList<int>{7, 9, 9} << none
            << QStringList{"Polarity.setup=7,9,9 Volt"} << QList<int>{0, 0, 0};
        QTest::newRow("Polarity: every setting 255")
            << 8 << QList<int>{1, 3, 2} << QList<int>{255, 255, 255} << none
            << QStringList{"Polarity.setup=255,255,255 Volt"} << QList<int>{0, 0, 0};
        QTest::newRow("Polarity: unit 4 with Line in after Volt")
            << 8 << QList<int>{1, 3, 3} << QList<int>{1, 4, 3} << none
            << QStringList{"Polarity.setup=1,4,3 Volt"} << QList<int>{1, 1, 3};
    }
    void untouchedSetupOkSendsNoEarlierReport() {
        QFETCH(int, mode);
        QFETCH(QList<int>, earlier);
        QFETCH(QList<int>, later);
        QFETCH(QList<Packet>, then);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, sent);
        DispatchRig r;
        r.send(mode, 6, le32List(earlier));
        r.send(mode, kCodeModeEntered);
        r.send(mode, 6, le32List(later));
        r.send(mode, kCodeModeEntered);
        for (const Packet& p : then)
            r.send(p);
        tickScreen(r, mode);
        const State now = dispatchtest::effects(*r.w);
        for (const QString& line : shown) {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            QCOMPARE(key + QLatin1Char('=') + now.value(key), line);
        }

        untouchedSetupOk(r, mode);
        const QList<int> command = r.sentInts(mode, 6);
        QCOMPARE(command, sent);
        for (int i = 0; i < command.size(); ++i)
            if (later[i] != earlier[i])
                QVERIFY2(command[i] != earlier[i],
                         qPrintable(QStringLiteral("value %1 of the earlier report").arg(i)));
    }

    // The first generator report of any mode names no waveform (7): with nothing received before
    // there is no waveform to keep in its place, and each strip keeps its start state, whether
    // the screen is open when the report comes or opens after it.
    void aFirstGeneratorReportWithoutAWaveformLeavesTheStartState_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("openFirst");
        for (int mode = 1; mode <= 9; ++mode) {
            QTest::addRow("%s, reported before its first opening", kModeNames[mode - 1]) << mode << false;
            QTest::addRow("%s, reported while open", kModeNames[mode - 1]) << mode << true;
        }
    }
    void aFirstGeneratorReportWithoutAWaveformLeavesTheStartState() {
        QFETCH(int, mode);
        QFETCH(bool, openFirst);
        auto opened = [&](bool report) {
            DispatchRig r;
            if (openFirst) r.send(mode, kCodeModeEntered);
            if (report) r.send(mode, kSgStateCode[mode - 1], le32({7, 0, 0, 20, 10}));
            r.send(mode, kCodeModeEntered);
            State out = windowEffects(r, mode);
            out["sgStateReceived"] = QString::number(r.w->deviceState.sgStateReceived);
            return out;
        };
        const State start = opened(false);
        QVERIFY(start.contains(effectPrefix(mode) + QStringLiteral("sg")));
        const QString nl = QStringLiteral("\n");
        QCOMPARE(changes(start, opened(true)).join(nl), QString());
    }

    void sdCardStateIsForwardedOncePerChange() {
        DispatchRig r;
        r.send(2, 2);
        r.send(3, 2);
        auto* fft = r.window<ovkFormFft>(WindowFft);
        auto* rt60 = r.window<ovkFormRt60>(WindowRt60);
        // The first report is forwarded even when it says what the windows were handed.
        fft->setSDStatus(2);
        r.send(17, 3, bytes({r.w->sdCardState}));
        QCOMPARE(fft->sdStatus(), r.w->sdCardState);
        for (int state : {2, 3, 9, 1})
            r.send(17, 3, bytes({state}));
        QCOMPARE(fft->sdStatus(), 1);
        QCOMPARE(rt60->sdStatus(), 1);
        QCOMPARE(r.w->sdCardState, 1);
        // The same state again reaches no window: what a window holds stays.
        fft->setSDStatus(2);
        rt60->setSDStatus(2);
        r.send(17, 3, bytes({1}));
        QCOMPARE(fft->sdStatus(), 2);
        QCOMPARE(rt60->sdStatus(), 2);
        r.send(17, 3, bytes({3}));
        QCOMPARE(fft->sdStatus(), 3);
        QCOMPARE(rt60->sdStatus(), 3);
        r.send(17, 3, bytes({1}));
        // A window made later takes the state from its opener.
        r.send(1, 2);
        QCOMPARE(r.window<ovkFormRta>(WindowRta)->sdStatus(), 1);
    }

    void clipStateFollowsTheShownWindow() {
        DispatchRig r;
        r.send(4, 2);
        r.send(6, 2);
        auto* thd = r.window<ovkFormThd>(WindowThd);
        auto* phase = r.window<ovkFormPhase>(WindowPhase);
        thd->setRunning(true); // a measurement window takes clip states only while running
        phase->setRunning(true);
        r.send(17, 112, bytes({2}));
        QCOMPARE(phase->clipState(), 2);
        QCOMPARE(thd->clipState(), -1);

        r.send(4, 2);
        thd->setRunning(true);
        r.send(17, 112, bytes({1}));
        QCOMPARE(thd->clipState(), 1);
        QCOMPARE(thd->readout(1)->clipStateValue(), 1);
        QCOMPARE(phase->clipState(), 2);

        // The factory calibration window of the kind last opened.
        r.w->on_pushButtonCalLine_released();
        auto* line = qobject_cast<ovkFormCalFactory*>(r.w->windowAt(WindowCalFactory));
        QVERIFY(line);
        QCOMPARE(line->kind(), 1);
        line->setRunning(true);
        r.send(17, 112, bytes({3}));
        QCOMPARE(line->frame(1)->clipStateValue(), 1);
        QCOMPARE(line->frame(2)->clipStateValue(), 2);
    }

    // The Meter opener: what packets 6, 9, 40, 32 and 101 left, the maximum texts started over;
    // a settings packet while the screen is shown waits for the next opening.
    void meterOpenerHandsOverTheKeptState() {
        DispatchRig r;
        for (const Packet& p : statePackets(5))
            r.send(p);
        r.send(5, 2);
        auto* meter = r.window<ovkFormMeter>(WindowMeter);
        QVERIFY(meter);
        QCOMPARE(activeWindowIndex, int(WindowMeter));
        QCOMPARE(r.w->stackedWidget_2->currentWidget(), meter);
        QCOMPARE(r.w->stackedWidgetPage->currentIndex(), kWindowInfo[WindowMeter].titlePage);
        QCOMPARE(meter->inputSourceValue(), 1);
        QCOMPARE(meter->unitValue(), 3);
        QCOMPARE(meter->responseTimeValue(), 2);
        QCOMPARE(meter->weightingValue(), 1);
        QCOMPARE(meter->peakHoldTimeValue(), 3);
        QCOMPARE(meter->rangeValue(), 2);
        QCOMPARE(meter->readout(2)->range(), 2);
        QCOMPARE(meter->isChannelEnabled(1), 0);
        QCOMPARE(meter->isChannelEnabled(2), 1);
        QCOMPARE(r.w->ch1Shown, 0);
        QCOMPARE(meter->form().labelPhase->text(), QStringLiteral("45.0"));
        QCOMPARE(meter->form().labelCh1Weighting->text(), QStringLiteral("A-Wtd"));
        QCOMPARE(meter->readout(1)->form().pushButtondBRangeUp->text(), QStringLiteral("+10"));
        QCOMPARE(meter->readout(2)->form().labelUnit->text(), QStringLiteral("Volt"));
        QCOMPARE(meter->generatorStrip()->waveform(), 1);
        QCOMPARE(meter->generatorStrip()->status(), 1); // entering shows the generator Off
        QVERIFY(!meter->isRunning());
        QVERIFY(meter->isTimerActive());

        r.send(5, 99, dispatchtest::field("94.0", 10));
        r.send(5, 6, le32({0, 0, 1, 2, 0}));
        QCOMPARE(meter->unitValue(), 3);
        r.send(5, 2);
        QCOMPARE(meter->readout(1)->form().labelMaxRms->text(), QStringLiteral("- - -"));
        QCOMPARE(meter->inputSourceValue(), 0);
        QCOMPARE(meter->unitValue(), 0);
        QCOMPARE(meter->form().labelCh2Weighting->text(), QStringLiteral("B-Wtd"));
        QCOMPARE(meter->rangeValue(), 2);
    }

    // The Scope opener: what packets 6, 8, 9, 23, 24 and 40 left, laid out for the channels
    // kept; its own regions written; status reported while it is shown waits for the next opening.
    void scopeOpenerHandsOverTheKeptState() {
        DispatchRig r;
        for (const Packet& p : statePackets(7))
            r.send(p);
        r.send(7, 2);
        auto* scope = r.window<ovkFormScope>(WindowScope);
        QVERIFY(scope);
        QCOMPARE(activeWindowIndex, int(WindowScope));
        QCOMPARE(r.w->stackedWidget_2->currentWidget(), scope);
        QCOMPARE(r.w->stackedWidgetPage->currentIndex(), kWindowInfo[WindowScope].titlePage);
        QCOMPARE(scope->inputSourceValue(), 1);
        QCOMPARE(scope->unitValue(), 1);
        QCOMPARE(scope->triggerValue(), 2);
        QCOMPARE(scope->modeValue(), 1);
        QCOMPARE(scope->rangeValue(), 3);
        QCOMPARE(scope->horizonValue(), 12);
        QCOMPARE(scope->verticalValue(1), 8);
        QCOMPARE(scope->verticalValue(2), 2);
        QCOMPARE(scope->isChannelEnabled(1), 1);
        QCOMPARE(scope->isChannelEnabled(2), 0);
        QCOMPARE(r.w->ch2Shown, 0);
        const Ui_FormScope& u = scope->form();
        QCOMPARE(u.lineEditRange->text(), QStringLiteral("2 V"));
        QCOMPARE(u.lineEditTrigger->text(), QStringLiteral("CH2"));
        QCOMPARE(u.lineEditH->text(), QStringLiteral("5ms"));
        QCOMPARE(u.labelCh1Unit->text(), QStringLiteral("dBu"));
        QCOMPARE(u.label->minimumSize(), QSize(20, 130)); // channel 1 alone: the tall gauge
        QCOMPARE(scope->generatorStrip()->waveform(), 3);
        QCOMPARE(scope->generatorStrip()->status(), 1); // entering shows the generator Off
        QVERIFY(!scope->isRunning());
        QVERIFY(scope->isTimerActive());
        // Channel 1 fills the height, channel 2's region is gone.
        QCOMPARE(regionRects[3][3], 232);
        QCOMPARE(regionRects[4][2], 0);

        r.send(7, 8, le32({0, 3}) + bytes({1, 1}) + le32({1, 1}));
        QCOMPARE(scope->horizonValue(), 12);
        QCOMPARE(scope->isChannelEnabled(2), 0);
        r.send(7, 2);
        QCOMPARE(scope->horizonValue(), 3);
        QCOMPARE(scope->verticalValue(1), 1);
        QCOMPARE(scope->isChannelEnabled(2), 1);
        QCOMPARE(regionRects[4][3], 116);
        QCOMPARE(u.lineEditH->text(), QStringLiteral("5ms")); // the instrument's own text
    }

    // Channel keys on the Scope: the command, the toggle, the window's own regions.
    void scopeChannelKeysToggleAndRewriteTheRegions() {
        DispatchRig r;
        r.send(7, 8, le32({0, 0}) + bytes({1, 1}) + le32({0, 0}));
        r.send(7, 2);
        auto* scope = r.window<ovkFormScope>(WindowScope);
        QVERIFY(scope);
        QCOMPARE(regionRects[3][3], 116);
        r.w->pushButtonCh1->click();
        QCOMPARE(scope->isChannelEnabled(1), 0);
        QCOMPARE(r.w->ch1Shown, 0);
        QCOMPARE(regionRects[3][2], 0);
        QCOMPARE(regionRects[4][1], 23);
        QCOMPARE(regionRects[4][3], 232);
    }

    void meterReadingsOnlyWhileTheMeterIsShown() {
        DispatchRig r;
        r.send(5, 2);
        r.send(9, 2);
        auto* meter = r.window<ovkFormMeter>(WindowMeter);
        const Ui_FrameMeter& ch1 = meter->readout(1)->form();
        const Ui_FrameMeter& ch2 = meter->readout(2)->form();
        r.send(5, 251, le32({80}));
        r.send(5, 100, dispatchtest::field("90.0", 10));
        QCOMPARE(ch1.progressBar->value(), 0);
        QCOMPARE(ch2.labelMaxRms->text(), QStringLiteral("- - -"));
        r.send(5, 2);
        r.send(5, 251, le32({80}));
        r.send(5, 100, dispatchtest::field("90.0", 10));
        QCOMPARE(ch1.progressBar->value(), 80);
        QCOMPARE(ch2.labelMaxRms->text(), QStringLiteral("90.0"));
    }

    // Return on the level meter with Line in: one save of its file with its range under
    // LineRange, the channel flags, the generator Off and the strip's rows; MicRange untouched.
    void meterReturnSavesItsKeysOnce() {
        DispatchRig r;
        r.send(5, 6, le32({1, 2, 0, 0, 0}));
        r.send(5, 9, le32({3}) + bytes({1, 0}));
        r.send(5, 40, le32({1, 0, 0, 34, 2}));
        r.send(5, 2);
        auto* meter = r.window<ovkFormMeter>(WindowMeter);
        meter->form().pushButtonSGdBDown->click();
        auto fileLines = [] {
            QFile f(QStringLiteral("Param/Meter_Setup.ini"));
            return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
        };
        const QList<QByteArray> before = fileLines();
        SaveCounter saves(QStringLiteral("Param"), QStringLiteral("Meter_Setup.ini"));
        QVERIFY(saves.ready());
        r.w->on_pushButtonReturn_clicked();
        QCOMPARE(r.w->stackedWidget->currentIndex(), int(PageMenu));
        QVERIFY(!meter->isTimerActive());
        QCOMPARE(saves.saves(), 1);
        IniFile ini("Param/Meter_Setup.ini");
        QCOMPARE(ini.getInt("Meter", "LineRange", -1), 3);
        QCOMPARE(ini.getInt("Meter", "MicRange", -1), 0);
        QCOMPARE(ini.getInt("Meter", "Ch1Enable", -1), 1);
        QCOMPARE(ini.getInt("Meter", "Ch2Enable", -1), 0);
        QCOMPARE(ini.getInt("SG", "Status", -1), 1);
        QCOMPARE(ini.getInt("SG", "Setup1", -1), 3);
        // Every other line as it was, in its place; of the panel's rows only those of the
        // waveform it shows, which it keeps in step with the strip.
        const QList<QByteArray> after = fileLines();
        QCOMPARE(after.size(), before.size());
        const SgWaveformSlots& panelRows = sgWaveformSlots[meter->generatorPanel()->shownWaveform()];
        for (int i = 0; i < after.size(); ++i) {
            const QByteArray key = after[i].left(after[i].indexOf('='));
            QCOMPARE(key, before[i].left(before[i].indexOf('=')));
            bool mayChange = key == "LineRange" || key == "Ch2Enable" || key == "Setup1";
            for (int k = 0; k < panelRows.count; ++k)
                mayChange = mayChange || key == panelRows.keys[k];
            if (!mayChange) QCOMPARE(after[i], before[i]);
        }
        // The Meter's clip state is left as it was: Return clears no clip indicator here.
        QCOMPARE(meter->clipState(), -1);
    }

    // What the instrument sends is shown as it stands, never read as markup.
    void textsStayPlainText() {
        DispatchRig r;
        r.send(1, 2);
        r.send(1, 7, dispatchtest::field("<b>9</b>", 10) + zeros(10) + le32({255, 255}) + zeros(20));
        const QLabel* label = r.window<ovkFormRta>(WindowRta)->form().labelCh1dB;
        QCOMPARE(label->text(), QStringLiteral("<b>9</b>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        r.send(17, 2, "<i>1");
        QCOMPARE(r.w->pushButtonTime->text(), QStringLiteral("<i>1"));
    }

    // Frames of every mode and code with lengths that fall short of, match and pass what the
    // code reads, filled with noise: nothing crashes, every screen opens on what was left, and
    // the window still answers afterwards.
    void malformedFramesOfEveryCodeAreSurvived() {
        DispatchRig r;
        QRandomGenerator noise(4711);
        const int sizes[] = {0, 1, 5, 19, 47, 113, 269, 1301, 3848};
        QSignalSpy delivered(udpSocket, &UdpSocket::SocketEven);
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18}) {
            for (int code = 0; code < 256; ++code) {
                if (code == kCodeModeEntered) continue; // the openers are tested above
                for (int size : sizes) {
                    QByteArray data(size, Qt::Uninitialized);
                    for (char& c : data)
                        c = char(noise.bounded(256));
                    r.send(Packet{mode, code, data, int(noise.bounded(-64, 5000))});
                }
            }
        }
        QCOMPARE(delivered.count(), 13 * 255 * int(std::size(sizes)));
        // Every screen opens on what the noise left, Meter last.
        for (int mode : {1, 2, 3, 4, 6, 7, 8, 9, 5})
            r.send(mode, kCodeModeEntered);
        QCOMPARE(activeWindowIndex, int(WindowMeter));

        // Whatever the noise said, every kept index still names an entry of its table.
        const DeviceState& s = r.w->deviceState;
        // The RTA cursor bands (-1 for none). The settings of RTA, FFT, RT60 and Polarity are
        // kept as they came: their screens decide on a value without a choice.
        const ModeReport& rta = s.mode(WindowRta);
        for (int i : {8, 9})
            QVERIFY2(rta.setupValues[i] >= -1 && rta.setupValues[i] < 62, qPrintable(QString::number(i)));
        // The settings the other modes check against their lists.
        for (int mode : {WindowThd, WindowMeter, WindowPhase, WindowScope}) {
            QVERIFY(inCount(s.mode(mode).setupValues[0], 2));
            QVERIFY(inCount(s.mode(mode).setupValues[1], 4));
        }
        QVERIFY(inCount(rta.micRange, 9));
        QVERIFY(inCount(rta.lineRange, 11));
        const ModeReport& rt60 = s.mode(WindowRt60);
        QVERIFY(inCount(rt60.lineRange, 11));
        QVERIFY(inCount(rt60.timeScale, 13));
        QVERIFY(rt60.extraValues[1] >= -1 && rt60.extraValues[1] < 10); // -1: no band
        QVERIFY(inCount(s.mode(WindowScope).extraValues[2], 3));
        QVERIFY(inCount(s.mode(WindowMeter).extraValues[3], 4));
        QVERIFY(inCount(s.fft.freqPage, 2));
        QVERIFY(s.fft.ch1Freq >= -1 && s.fft.ch1Freq < 320);
        QVERIFY(s.fft.ch2Freq >= -1 && s.fft.ch2Freq < 320);
        // The measurement screens' range bytes, Scope's time base and vertical steps, Phase's
        // zooms and Leq's setup and range come as bytes: their windows clamp, show or keep.
        // The generator state: a waveform and a status of their lists, a frequency and a level
        // of their waveform's lists or unknown (-1).
        const int32_t* g = s.sgState;
        QVERIFY(inCount(g[SgStateWaveform], 7));
        QVERIFY(inCount(g[SgStateStatus], 2));
        QVERIFY(g[SgStateLevel] == -1 ||
                sgCheckedLevel(g[SgStateWaveform], g[SgStateLevel]) == g[SgStateLevel]);
        QVERIFY(g[SgStateFrequency] == -1 || sgCheckedFrequency(g[SgStateWaveform], g[SgStateSubType],
                                                                g[SgStateFrequency]) == g[SgStateFrequency]);
        QVERIFY(s.memoryIndex >= -1 && s.memoryIndex < 10);
        QVERIFY(r.w->sdCardState >= 1 && r.w->sdCardState <= 3);
        QVERIFY(rtaReadoutBands[0] == 255 || inCount(rtaReadoutBands[0], kRtaBandCount));
        QVERIFY(rtaReadoutBands[1] == 255 || inCount(rtaReadoutBands[1], kRtaBandCount));
    }
};

QTEST_MAIN(TstDispatchOpeners)
#include "tst_dispatch_openers.moc"
