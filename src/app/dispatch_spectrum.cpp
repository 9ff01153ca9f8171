// The packet handlers of the RTA, FFT and RT60 modes: bar and column heights in pixels,
// readouts, settings and status kept for the openers, generator reports and file lists.

#include "app/devicestate.h"
#include "app/dispatchsteps.h"
#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "link/packetbuffers.h"
#include "app/packetdispatch.h"
#include "app/packetreader.h"
#include "screens/fft/ovkformfft.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rta/ovkformrta.h"
#include "screens/rta/rtabands.h"
#include "screens/rta/rtareadouts.h"

#include <QDebug>

namespace {

using namespace reportlimits;

constexpr int kReadoutSize = kReadoutTextSize;

// RTA bar packets: 62 int32 heights, then a 20-byte caption and the peak-hold byte.
constexpr int kRtaBarBytes = 4 * kRtaBandCount;
constexpr int kRtaCaptionAt = kRtaBarBytes;
constexpr int kRtaPeakHoldAt = kRtaCaptionAt + kCaptionSize;
// The subtract/sum packet's two captions, each up to its NUL or 20 characters: the first may
// run on over the second.
constexpr int kRtaSubSumCaption2At = kRtaCaptionAt + 4;

// FFT column packets: 320 int32 heights, then a 20-byte caption.
constexpr int kFftColumnBytes = 4 * kFftColumnCount;
constexpr int kFftCaptionAt = kFftColumnBytes;

constexpr int kRt60ResultTextSize = 8;

// Heights travel as 32-bit fields of which the low byte is the height.
void takeHeights(const PacketReader& p, int* heights, int count) {
    for (int i = 0; i < count; ++i)
        heights[i] = p.byteAt(4 * i);
}

// A text field copied out of the record and ended: the windows read up to 20 bytes of it.
struct EndedText {
    EndedText(const PacketReader& p, int offset, int size) { p.copyField(offset, size, text); }
    char text[kCaptionSize + 1] = {};
};

// A readout band byte: a band of the sixth-octave layout, or 255 for ALL.
void keepReadoutBand(const PacketReader& p, int slot, int value) {
    if (value == kNoBand || inCount(value, kRtaBands))
        rtaReadoutBands[slot] = value;
    else
        p.refuse("RTA readout band", value);
}

// A quick-memory number: 0..9, or 255 for none (kept as -1).
void keepMemoryIndex(const PacketReader& p, int32_t& slot, int value) {
    if (value == kNoMemory)
        slot = -1;
    else
        keepChoice(p, slot, value, kRtaMemoryCount, "memory index");
}

// An octave band byte of the RT60 settings: one of the ten, else none (-1). 255 is the low byte
// of the -1 the program itself sends; anything else is traced. Never an older band.
int rt60ReportedBand(const PacketReader& p, int value) {
    if (inCount(value, kRt60FilterFreqs)) return value;
    if (value != 255) p.refuse("RT60 band (taken as none)", value);
    return -1;
}

} // namespace

// ---- RTA ----------------------------------------------------------------------------------

void PacketDispatch::handleRtaPacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormRta*>(main.windowAt(WindowRta));
    ModeReport& m = state.mode(WindowRta);
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonRta1_released();
        if (auto* opened = qobject_cast<ovkFormRta*>(main.windowAt(WindowRta))) {
            opened->setCh1Caption(kNoCaption);
            opened->setCh2Caption(kNoCaption);
        }
        break;
    case RtaReportCh1Bars:
    case RtaReportCh2Bars: {
        if (!p.need(kRtaPeakHoldAt + 1)) return;
        const bool ch1 = p.code() == RtaReportCh1Bars;
        // The flag first: the caption that the graph shows next ends before it.
        if (w) w->setPeakHoldVisible(p.byteAt(kRtaPeakHoldAt));
        takeHeights(p, ch1 ? rtaCh1Bars : rtaCh2Bars, kRtaBandCount);
        if (!w) return;
        const EndedText caption(p, kRtaCaptionAt, kCaptionSize);
        if (ch1)
            w->setCh1Caption(caption.text);
        else
            w->setCh2Caption(caption.text);
        w->paintChannels(ch1 ? 0 : 1);
        break;
    }
    case RtaReportSettings: {
        if (!p.need(40)) return;
        // The eight settings as they came: the window decides on one it has no choice for, and
        // its setup dialog's Ok sends it back unchanged, never an older report's value.
        for (int i = 0; i < 8; ++i)
            m.setupValues[i] = p.byteAt(4 * i);
        // The cursor bands stay checked: no setup Ok sends them back, and 255 is none (-1), never
        // the graphs' ALL bar.
        for (int i = 0; i < 2; ++i) {
            const int band = p.byteAt(32 + 4 * i);
            if (!takeCursorBand(band, &m.setupValues[8 + i])) p.refuse("RTA cursor band", band);
        }
        m.settingsReceived = true;
        break;
    }
    case RtaReportReadouts:
        // Texts at 0, 10, 28 and 38, band bytes at 20 and 24; the last text ends the packet.
        if (!p.needText(38, kReadoutSize)) return;
        p.copyField(0, kReadoutSize, readoutTexts[0]);
        p.copyField(10, kReadoutSize, readoutTexts[1]);
        p.copyField(28, kReadoutSize, readoutTexts[2]);
        p.copyField(38, kReadoutSize, readoutTexts[3]);
        keepReadoutBand(p, 0, p.byteAt(20));
        keepReadoutBand(p, 1, p.byteAt(24));
        if (w) w->paint();
        break;
    case RtaReportStatus:
        if (!p.need(21)) return;
        keepChoice(p, m.micRange, p.byteAt(0), kMicRanges, "microphone range");
        keepChoice(p, m.lineRange, p.byteAt(4), kLineRanges, "line range");
        m.ch1Enabled = p.flagAt(8);
        m.ch2Enabled = p.flagAt(9);
        for (int i = 0; i < kRtaMemoryCount; ++i)
            state.rtaMemoryUsed[i] = p.flagAt(10 + i);
        keepMemoryIndex(p, state.memoryIndex, p.byteAt(20));
        break;
    case RtaReportSgFreqText: {
        if (!p.needText(0, kSgFreqTextSize)) return;
        const EndedText text(p, 0, kSgFreqTextSize);
        if (w) w->setSGFreqText(text.text);
        break;
    }
    case RtaReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case RtaReportSubSumBars: {
        if (!p.need(kRtaBarBytes)) return;
        takeHeights(p, rtaCh1Bars, kRtaBandCount);
        if (!w) return;
        w->setCh1Caption(EndedText(p, kRtaCaptionAt, kCaptionSize).text);
        w->setCh2Caption(EndedText(p, kRtaSubSumCaption2At, kCaptionSize).text);
        w->paintChannels(3);
        w->update();
        break;
    }
    case RtaReportSgOn:
        if (p.need(1) && w) w->setSGOn(p.flagAt(0));
        break;
    case RtaReportRunning:
        if (p.need(1) && w) w->setRunning(p.flagAt(0));
        break;
    case RtaReportFileList: {
        int count = 0, kind = 0;
        if (fillFileList(p, &count, &kind) && w) showFileList(w, count, kind);
        break;
    }
    case RtaReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    default:
        break;
    }
}

// ---- FFT ----------------------------------------------------------------------------------

void PacketDispatch::handleFftPacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormFft*>(main.windowAt(WindowFft));
    ModeReport& m = state.mode(WindowFft);
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonFft1_released();
        if (auto* opened = qobject_cast<ovkFormFft*>(main.windowAt(WindowFft))) {
            opened->setCh1Caption(kNoCaption);
            opened->setCh2Caption(kNoCaption);
        }
        break;
    case FftReportCh1Columns:
    case FftReportCh2Columns: {
        if (!p.needText(kFftCaptionAt, kCaptionSize)) return;
        const bool ch1 = p.code() == FftReportCh1Columns;
        takeHeights(p, ch1 ? fftCh1Columns : fftCh2Columns, kFftColumnCount);
        if (!w) return;
        const EndedText caption(p, kFftCaptionAt, kCaptionSize);
        if (ch1)
            w->setCh1Caption(caption.text);
        else
            w->setCh2Caption(caption.text);
        w->paintChannels(ch1 ? 0 : 1);
        break;
    }
    case FftReportSettings:
        if (!p.need(32)) return;
        // As they came, as RTA's: the window's rule decides (its page and range texts look the
        // FreqRange up only after their own check) and an untouched Ok sends them back.
        m.setupValues[0] = p.byteAt(0);
        m.setupValues[1] = p.byteAt(4);
        state.fft.freqRange = p.byteAt(8);
        for (int i = 3; i < 8; ++i)
            m.setupValues[i] = p.byteAt(4 * i);
        m.settingsReceived = true;
        break;
    case FftReportReadouts:
        if (!p.needText(50, kReadoutSize)) return;
        for (int slot = 0; slot < kReadoutTextCount; ++slot)
            p.copyField(kReadoutSize * slot, kReadoutSize, readoutTexts[slot]);
        if (!w) return;
        w->setCh1dBText(fieldText(readoutTexts[0], kReadoutSize));
        w->setCh2dBText(fieldText(readoutTexts[1], kReadoutSize));
        w->setCh1FreqText(fieldText(readoutTexts[2], kReadoutSize));
        w->setCh2FreqText(fieldText(readoutTexts[3], kReadoutSize));
        w->setSubSumdBText(fieldText(readoutTexts[4], kReadoutSize));
        w->setSubSumFreqText(fieldText(readoutTexts[5], kReadoutSize));
        break;
    case FftReportStatus: {
        if (!p.need(22)) return;
        keepChoice(p, m.micRange, p.byteAt(0), kMicRanges, "microphone range");
        keepChoice(p, m.lineRange, p.byteAt(4), kLineRanges, "line range");
        m.ch1Enabled = p.flagAt(8);
        m.ch2Enabled = p.flagAt(9);
        keepChoice(p, state.fft.freqPage, p.byteAt(10), kFftPages, "FFT page");
        // The cursor columns come whole: a page has 320 columns; -1 is none.
        int32_t* kept[2] = {&state.fft.ch1Freq, &state.fft.ch2Freq};
        for (int i = 0; i < 2; ++i) {
            const int column = p.int32At(14 + 4 * i);
            if (column == -1)
                *kept[i] = -1;
            else
                keepChoice(p, *kept[i], column, kFftColumns, "FFT cursor column");
        }
        m.statusReceived = true;
        break;
    }
    case FftReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case FftReportGraphPage: {
        if (!p.need(1) || !w) return;
        const int page = p.byteAt(0);
        if (!inCount(page, kFftViews)) return p.refuse("FFT view page", page);
        w->setGraphPage(page);
        break;
    }
    case FftReportMemory: {
        if (!p.need(18) || !w) return;
        const int index = p.int32At(0);
        const int recall = p.int32At(4);
        if (index != -1 && !inCount(index, ovkFormFft::kMemoryCount))
            return p.refuse("FFT memory index", index);
        if (!inCount(recall, kRecallModes)) return p.refuse("FFT recall mode", recall);
        bool used[ovkFormFft::kMemoryCount];
        for (int i = 0; i < ovkFormFft::kMemoryCount; ++i)
            used[i] = p.flagAt(8 + i);
        w->setMemoryState(index, recall);
        w->setMemoryUsed(used);
        break;
    }
    case FftReportFileList: {
        int count = 0, kind = 0;
        if (fillFileList(p, &count, &kind) && w) showFileList(w, count, kind);
        break;
    }
    case FftReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    case FftReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case FftReportSgOff:
        if (w) w->setSGOff();
        break;
    case FftReportSubSumColumns:
        if (!p.need(kFftColumnBytes)) return;
        takeHeights(p, fftCh1Columns, kFftColumnCount);
        if (w) w->paintChannels(3);
        break;
    default:
        break;
    }
}

// ---- RT60 ---------------------------------------------------------------------------------

void PacketDispatch::handleRt60Packet(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormRt60*>(main.windowAt(WindowRt60));
    ModeReport& m = state.mode(WindowRt60);
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonRt601_released();
        break;
    case Rt60ReportSettings:
        if (!p.need(20)) return;
        // As they came: the window's labels skip a value they have no entry for, its graphs take
        // any trigger but 0 as External, and its setup dialog leaves such a box empty.
        m.setupValues[0] = p.byteAt(0);
        m.setupValues[1] = p.byteAt(4);
        m.extraValues[0] = p.byteAt(8);
        m.extraValues[1] = rt60ReportedBand(p, p.byteAt(12));
        m.extraValues[2] = p.byteAt(16);
        m.settingsReceived = true;
        break;
    case Rt60ReportLevels:
        if (!p.needText(10, kReadoutSize)) return;
        p.copyField(0, kReadoutSize, readoutTexts[0]);
        p.copyField(10, kReadoutSize, readoutTexts[1]);
        if (!w) return;
        w->setCh1dBLText(fieldText(readoutTexts[0], kReadoutSize));
        w->setCh2dBLText(fieldText(readoutTexts[1], kReadoutSize));
        break;
    case Rt60ReportStatus:
        if (!p.need(15)) return;
        keepChoice(p, m.micRange, p.byteAt(0), kMicRanges, "microphone range");
        keepChoice(p, m.lineRange, p.byteAt(4), kLineRanges, "line range");
        m.ch1Enabled = p.flagAt(8);
        m.ch2Enabled = p.flagAt(9);
        state.rt60.statusByte10 = uint8_t(p.byteAt(10));
        keepChoice(p, m.timeScale, p.byteAt(14), kRt60TimeScales, "RT60 TimeScale");
        break;
    case Rt60ReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case Rt60ReportResults: {
        if (!p.needText(44, kRt60ResultTextSize)) return;
        state.rt60.decimals = p.byteAt(0);
        if (!w) return;
        // Each text in a zeroed 10-byte buffer: 8 characters at most, always ended.
        char t[6][ovkFormRt60::kResultTextSize] = {};
        for (int i = 0; i < 6; ++i)
            p.copyField(4 + kRt60ResultTextSize * i, kRt60ResultTextSize, t[i]);
        // The window takes each channel's right level before its left one.
        w->setResultTexts(state.rt60.decimals, t[1], t[0], t[3], t[2], t[4], t[5]);
        break;
    }
    case Rt60ReportSetupDialog: {
        if (!p.need(20) || !w) return;
        // Each value on its own: one without a row selects nothing in its box (-1), traced, and
        // costs none of the others.
        const int counts[5] = {kInputSources, kUnits, kRt60FilterModes, kRt60FilterFreqs, kRt60Triggers};
        int v[5];
        for (int i = 0; i < 5; ++i) {
            v[i] = p.byteAt(4 * i);
            if (i == 3) {
                v[i] = rt60ReportedBand(p, v[i]);
            } else if (!inCount(v[i], counts[i])) {
                p.refuse("RT60 setup value (taken as none)", v[i]);
                v[i] = -1;
            }
        }
        w->setSetupDialogValues(v[0], v[1], v[2], v[3], v[4]);
        break;
    }
    case Rt60ReportFileList: {
        int count = 0, kind = 0;
        if (fillFileList(p, &count, &kind) && w) showFileList(w, count, kind);
        break;
    }
    case Rt60ReportBothTriggers:
        // Any source but 0 is External: the graphs choose their pictures so.
        if (p.need(4) && w) w->setBothTriggers(p.int32At(0));
        break;
    case Rt60ReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case Rt60ReportSgOff:
        if (w) w->setSGOff();
        break;
    case Rt60ReportMeasurementState: {
        if (!p.need(4) || !w) return;
        const int measurement = p.int32At(0);
        if (!inCount(measurement, kRt60States)) return p.refuse("RT60 measurement state", measurement);
        w->setMeasurementState(measurement);
        break;
    }
    case Rt60ReportRunState: {
        if (!p.need(9)) return;
        const int measurement = p.byteAt(0);
        const int view = p.byteAt(4);
        // One record: a state that cannot be shown is not half taken.
        if (!inCount(measurement, kRt60States)) return p.refuse("RT60 measurement state", measurement);
        if (!inCount(view, kRt60DisplayModes)) return p.refuse("RT60 stored view", view);
        state.rt60.measurementState = measurement;
        state.rt60.storedView = view;
        state.rt60.running = p.flagAt(8);
        if (w) w->setDeviceRunState(measurement, view, state.rt60.running);
        break;
    }
    case Rt60ReportCh1Curve:
    case Rt60ReportCh2Curve:
        // The graph keeps its scale for a unit or range it has no table for, and draws.
        if (!p.need(kRt60CurveBytes) || !w) return;
        w->setCurve(p.code() == Rt60ReportCh1Curve ? 0 : 1, p.at(0));
        break;
    case Rt60ReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    case Rt60ReportTrigger:
        // The window's own rule decides on a source other than 0 or 1.
        if (p.need(5) && w) w->setTrigger(p.byteAt(0), p.byteAt(4));
        break;
    case Rt60ReportCh1Trigger:
    case Rt60ReportCh2Trigger: {
        if (!p.need(1) || !w) return;
        const int source = p.byteAt(0); // any source but 0 is External
        const bool ch1 = p.code() == Rt60ReportCh1Trigger;
        w->setChannelTrigger(ch1 ? 1 : 2, source);
        if (!ch1) qDebug("channel 2 %d", source);
        break;
    }
    default:
        break;
    }
}
