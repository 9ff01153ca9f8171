// The packet handlers of the THD+N, Meter, Phase, Scope, Polarity and Leq modes: finished
// readouts, bars and traces go to the window; settings and status wait in the device state
// for the mode's next opening.

#include "app/devicestate.h"
#include "app/dispatchsteps.h"
#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "link/packetbuffers.h"
#include "app/packetdispatch.h"
#include "app/packetreader.h"
#include "generator/sgstate.h"
#include "screens/leq/ovkformleq.h"
#include "screens/meter/ovkformmeter.h"
#include "screens/phase/ovkformphase.h"
#include "screens/phase/phaseplot.h"
#include "screens/polarity/ovkformpolarity.h"
#include "screens/scope/ovkformscope.h"
#include "screens/thd/ovkformthd.h"

#include <QDebug>

#include <algorithm>

namespace {

using namespace reportlimits;

constexpr int kReadoutSize = kReadoutTextSize;
constexpr int kShortTextSize = 10;

// The four readout texts at 0, 10, 20, 30 into readoutTexts slots 0 to 3; false when the
// last of them did not arrive.
bool keepReadouts(const PacketReader& p) {
    if (!p.needText(30, kReadoutSize)) return false;
    for (int slot = 0; slot < 4; ++slot)
        p.copyField(kReadoutSize * slot, kReadoutSize, readoutTexts[slot]);
    return true;
}

QString readout(int slot) {
    return fieldText(readoutTexts[slot], kReadoutSize);
}

// The windows that show level, frequency and readout texts the same way.
template <typename Window> void showReadouts(Window* w) {
    w->setCh1dBText(readout(0));
    w->setCh2dBText(readout(1));
    w->setCh1FreqText(readout(2));
    w->setCh2FreqText(readout(3));
}

// A 20-byte text kept in the device state and handed to the window from there.
bool keepText(const PacketReader& p, char* field, int size) {
    if (!p.needText(0, size)) return false;
    p.copyField(0, size, field);
    return true;
}

// A status byte of the measurement screens (THD+N, Meter, Phase, Scope, Polarity) that their window clamps
// is kept as it came: the range (5 under Mic in shows 2), Phase's zoom, Scope's time base and
// vertical steps.
void keepMeasureByte(int32_t& slot, int value) {
    slot = value;
}

// Eleven float64 band values, copied out (they need not be aligned in the record).
struct BandValues {
    explicit BandValues(const PacketReader& p) {
        for (int i = 0; i < ovkFormLeq::kBands; ++i)
            v[i] = p.float64At(8 * i);
    }
    double v[ovkFormLeq::kBands];
};

} // namespace

// ---- THD+N --------------------------------------------------------------------------------

void PacketDispatch::handleThdPacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormThd*>(main.windowAt(WindowThd));
    ModeReport& m = state.mode(WindowThd);
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonThd1_released();
        break;
    case ThdReportCh1Thd:
    case ThdReportCh2Thd:
        if (!p.need(8) || !w) return;
        if (p.code() == ThdReportCh1Thd)
            w->setCh1Thd(p.float64At(0));
        else
            w->setCh2Thd(p.float64At(0));
        break;
    case ThdReportReadouts:
        if (keepReadouts(p) && w) showReadouts(w);
        break;
    case ThdReportSettings:
        if (!p.need(9)) return;
        keepChoice(p, m.setupValues[0], p.byteAt(0), kInputSources, "THD+N InputSource");
        keepChoice(p, m.setupValues[1], p.byteAt(4), kUnits, "THD+N Unit");
        keepChoice(p, m.setupValues[2], p.byteAt(8), kResponseTimes, "THD+N ResTime");
        break;
    case ThdReportStatus:
        if (!p.need(6)) return;
        keepMeasureByte(m.micRange, p.byteAt(0));
        m.ch1Enabled = p.flagAt(4);
        m.ch2Enabled = p.flagAt(5);
        break;
    case ThdReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case ThdReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case ThdReportSgOff:
        if (w) w->setSGOff();
        break;
    case ThdReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    default:
        break;
    }
}

// ---- Meter --------------------------------------------------------------------------------

void PacketDispatch::handleMeterPacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormMeter*>(main.windowAt(WindowMeter));
    ModeReport& m = state.mode(WindowMeter);
    // The live readings go only to a window on screen.
    auto* shown = w && w->isVisible() ? w : nullptr;
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonMeter1_released();
        break;
    case MeterReportSettings:
        if (!p.need(17)) return;
        keepChoice(p, m.setupValues[0], p.byteAt(0), kInputSources, "Meter InputSource");
        keepChoice(p, m.setupValues[1], p.byteAt(4), kUnits, "Meter Unit");
        keepChoice(p, m.setupValues[2], p.byteAt(8), kResponseTimes, "Meter ResTime");
        keepChoice(p, m.setupValues[3], p.byteAt(12), kWeightings, "Meter Weighting");
        keepChoice(p, m.extraValues[3], p.byteAt(16), kMeterPeakHoldTimes, "Meter PeakHoldTime");
        break;
    case MeterReportReadouts:
        if (!keepReadouts(p) || !w) return;
        w->setCh1PdBText(readout(0));
        w->setCh2PdBText(readout(1));
        w->setCh1P2PdBText(readout(2));
        w->setCh2P2PdBText(readout(3));
        break;
    case MeterReportStatus:
        if (!p.need(6)) return;
        keepMeasureByte(m.rangeIndex, p.byteAt(0));
        m.ch1Enabled = p.flagAt(4);
        m.ch2Enabled = p.flagAt(5);
        break;
    case MeterReportPhaseText:
        if (!keepText(p, m.extraText, kShortTextSize)) return;
        if (w) w->setPhaseText(fieldText(m.extraText, kShortTextSize));
        break;
    case MeterReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case MeterReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case MeterReportSgOff:
        if (w) w->setSGOff();
        break;
    case MeterReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    case MeterReportCh1MaxRms:
    case MeterReportCh2MaxRms:
        if (!p.needText(0, kShortTextSize) || !shown) return;
        if (p.code() == MeterReportCh1MaxRms)
            shown->setCh1MaxRmsText(p.text(0, kShortTextSize));
        else
            shown->setCh2MaxRmsText(p.text(0, kShortTextSize));
        break;
    case MeterReportRangeKeys:
        // Each key text is 10 bytes; the rest of the 20-byte slots stays empty.
        if (!p.needText(kShortTextSize, kShortTextSize)) return;
        p.copyField(0, kShortTextSize, m.rangeText);
        std::fill(m.rangeText + kShortTextSize, m.rangeText + kKeptTextSize, '\0');
        p.copyField(kShortTextSize, kShortTextSize, m.triggerText);
        std::fill(m.triggerText + kShortTextSize, m.triggerText + kKeptTextSize, '\0');
        if (w) w->setRangeButtonTexts(m.rangeText, m.triggerText);
        break;
    case MeterReportUnit: {
        if (!p.need(1) || !w) return;
        const int unit = p.byteAt(0);
        if (!inCount(unit, kUnits)) return p.refuse("Meter unit", unit);
        w->setUnit(unit);
        break;
    }
    case MeterReportCh1Bar:
    case MeterReportCh2Bar: {
        if (!p.need(4) || !shown) return;
        const int bar = p.int32At(0);
        if (bar < 0 || bar > kMeterBarMax) return p.refuse("Meter bar", bar);
        if (p.code() == MeterReportCh1Bar)
            shown->setCh1Bar(bar);
        else
            shown->setCh2Bar(bar);
        break;
    }
    case MeterReportCh1Freq:
    case MeterReportCh2Freq:
        if (!p.need(8) || !shown) return;
        if (p.code() == MeterReportCh1Freq)
            shown->setCh1Freq(p.float64At(0));
        else
            shown->setCh2Freq(p.float64At(0));
        break;
    case MeterReportCh1Rms:
    case MeterReportCh2Rms: {
        if (!p.need(kShortTextSize + 8) || !shown) return;
        char text[kShortTextSize + 1] = {};
        p.copyField(0, kShortTextSize, text);
        const double decimals = p.float64At(kShortTextSize);
        if (p.code() == MeterReportCh1Rms)
            shown->setCh1Rms(text, decimals);
        else
            shown->setCh2Rms(text, decimals);
        break;
    }
    default:
        break;
    }
}

// ---- Phase --------------------------------------------------------------------------------

void PacketDispatch::handlePhasePacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormPhase*>(main.windowAt(WindowPhase));
    ModeReport& m = state.mode(WindowPhase);
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonPhase1_released();
        break;
    case PhaseReportSettings:
        if (!p.need(9)) return;
        keepChoice(p, m.setupValues[0], p.byteAt(0), kInputSources, "Phase InputSource");
        keepChoice(p, m.setupValues[1], p.byteAt(4), kUnits, "Phase Unit");
        keepChoice(p, m.extraValues[0], p.byteAt(8), kResponseTimes, "Phase ResTime");
        break;
    case PhaseReportReadouts:
        if (keepReadouts(p) && w) showReadouts(w);
        break;
    case PhaseReportPhaseText:
        if (p.needText(0, kShortTextSize) && w) w->setPhaseText(p.text(0, kShortTextSize));
        break;
    case PhaseReportRangeText:
        if (keepText(p, m.rangeText, kKeptTextSize) && w)
            w->setRangeText(fieldText(m.rangeText, kKeptTextSize));
        break;
    case PhaseReportStatus:
        if (!p.need(9)) return;
        keepMeasureByte(m.rangeIndex, p.byteAt(0));
        // The zoom steps too: the window clamps them to 0..9.
        keepMeasureByte(m.extraValues[4], p.byteAt(4));
        keepMeasureByte(m.extraValues[5], p.byteAt(8));
        break;
    case PhaseReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case PhaseReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case PhaseReportSgOff:
        if (w) w->setSGOff();
        break;
    case PhaseReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    case PhaseReportPoints: {
        if (!w) return;
        const int n = phasePacketBytes(p.lengthField(), p.size());
        if (n <= 0) {
            w->setPlotData(nullptr, 0);
            return;
        }
        w->setPlotData(reinterpret_cast<const char*>(p.at(0)), n);
        break;
    }
    default:
        break;
    }
}

// ---- Scope --------------------------------------------------------------------------------

void PacketDispatch::handleScopePacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormScope*>(main.windowAt(WindowScope));
    ModeReport& m = state.mode(WindowScope);
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonScope1_released();
        break;
    case ScopeReportSettings:
        if (!p.need(17)) return;
        keepChoice(p, m.setupValues[0], p.byteAt(0), kInputSources, "Scope InputSource");
        keepChoice(p, m.setupValues[1], p.byteAt(4), kUnits, "Scope Unit");
        keepChoice(p, m.setupValues[2], p.byteAt(8), kResponseTimes, "Scope ResTime");
        keepChoice(p, m.extraValues[2], p.byteAt(12), kScopeTriggers, "Scope Trigger");
        keepChoice(p, m.extraValues[3], p.byteAt(16), kScopeModes, "Scope Mode");
        break;
    case ScopeReportStatus:
        // The two channel flags are bytes 8 and 9, the vertical steps bytes 10 and 14.
        if (!p.need(15)) return;
        keepMeasureByte(m.rangeIndex, p.byteAt(0));
        // The time base too: the window shows an index without a name as "/Div" alone.
        keepMeasureByte(m.scaleValues[0], p.byteAt(4));
        m.ch1Enabled = p.flagAt(8);
        m.ch2Enabled = p.flagAt(9);
        // The vertical steps too: the window clamps them to 0..9.
        keepMeasureByte(m.scaleValues[1], p.byteAt(10));
        keepMeasureByte(m.scaleValues[2], p.byteAt(14));
        break;
    case ScopeReportRangeText:
        if (keepText(p, m.rangeText, kKeptTextSize) && w)
            w->setRangeText(fieldText(m.rangeText, kKeptTextSize));
        break;
    case ScopeReportReadouts:
        if (keepReadouts(p) && w) showReadouts(w);
        break;
    case ScopeReportTriggerText:
        if (keepText(p, m.triggerText, kKeptTextSize) && w)
            w->setTriggerText(fieldText(m.triggerText, kKeptTextSize));
        break;
    case ScopeReportHorizonText:
        if (keepText(p, m.horizonText, kKeptTextSize) && w)
            w->setHorizonText(fieldText(m.horizonText, kKeptTextSize));
        break;
    case ScopeReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case ScopeReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case ScopeReportSgStatus:
        if (!p.need(1)) return;
        state.sgState[SgStateStatus] = sgStatusOf(p.byteAt(0)); // any status but 0 is Off
        if (w) w->setSGOn(state.sgState[SgStateStatus] == 0);
        break;
    case ScopeReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    case ScopeReportCh1Trace:
    case ScopeReportCh2Trace:
        if (!p.need(ovkFormScope::kTraceColumns) || !w) return;
        w->setTrace(p.code() == ScopeReportCh1Trace ? 0 : 1, p.at(0));
        break;
    default:
        break;
    }
}

// ---- Polarity -----------------------------------------------------------------------------

void PacketDispatch::handlePolarityPacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormPolarity*>(main.windowAt(WindowPolarity));
    ModeReport& m = state.mode(WindowPolarity);
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonPolarity1_released();
        break;
    case PolarityReportSettings:
        if (!p.need(9)) return;
        // As they came: the window and its setup dialog decide on a value without a choice, so
        // that an untouched Ok never sends an older report's value in its place.
        for (int i = 0; i < 3; ++i)
            m.setupValues[i] = p.byteAt(4 * i);
        break;
    case PolarityReportReadouts:
        if (keepReadouts(p) && w) showReadouts(w);
        break;
    case PolarityReportStatus:
        if (!p.need(6)) return;
        // The range byte as it came: the window clamps it, as Meter, Phase and Scope do.
        keepMeasureByte(m.rangeIndex, p.byteAt(0));
        m.ch1Enabled = p.flagAt(4);
        m.ch2Enabled = p.flagAt(5);
        break;
    case PolarityReportRangeText:
        if (keepText(p, m.rangeText, kKeptTextSize) && w)
            w->setRangeText(fieldText(m.rangeText, kKeptTextSize));
        break;
    case PolarityReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case PolarityReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case PolarityReportSgOff:
        if (w) w->setSGOff();
        break;
    case PolarityReportCh1State:
    case PolarityReportCh2State: {
        if (!p.need(1) || !w) return;
        const int result = p.byteAt(0);
        if (!inCount(result, kPolarityStates)) return p.refuse("polarity result", result);
        if (p.code() == PolarityReportCh1State)
            w->setCh1PolarityState(result);
        else
            w->setCh2PolarityState(result);
        break;
    }
    case PolarityReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    default:
        break;
    }
}

// ---- Leq ----------------------------------------------------------------------------------

void PacketDispatch::handleLeqPacket(const PacketReader& p) {
    auto* w = qobject_cast<ovkFormLeq*>(main.windowAt(WindowLeq));
    ModeReport& m = state.mode(WindowLeq);
    LeqDeviceState& leq = state.leq;
    switch (p.code()) {
    case kCodeModeEntered:
        main.on_pushButtonLeq1_released();
        break;
    case LeqReportSettings:
        if (!p.need(13)) return;
        // As reported: the window shows each duration field as it came and keeps its weighting
        // for one it has no name for.
        leq.durationHour = p.byteAt(0);
        leq.durationMinute = p.byteAt(4);
        leq.durationSecond = p.byteAt(8);
        leq.weighting = p.byteAt(12);
        leq.settingsReceived = true;
        break;
    case LeqReportReadouts:
        // The main window keeps the four texts; the screen shows only the elapsed time from
        // them, its level and band readouts follow the bar the user selected on the graph.
        if (!p.needText(40, kShortTextSize)) return;
        keepReadouts(p);
        p.copyField(40, kShortTextSize, m.extraText);
        std::fill(m.extraText + kShortTextSize, m.extraText + kExtraTextSize, '\0');
        if (w) w->setElapsedTText(fieldText(m.extraText, kShortTextSize));
        break;
    case LeqReportStatus:
        if (!p.need(6)) return;
        leq.rangeIndex = p.byteAt(0); // the window keeps its range for one it has no scale for
        leq.ch1Enabled = p.flagAt(4);
        leq.ch2Enabled = p.flagAt(5);
        leq.statusReceived = true;
        break;
    case LeqReportRunning:
        if (p.need(1) && w) w->setRunning(p.flagAt(0));
        break;
    case LeqReportSgState:
        if (keepSgState(p)) applySgState(w, state.sgState);
        break;
    case LeqReportSgFreqText:
        if (p.needText(0, kSgFreqTextSize) && w) w->setSGFreqText(p.text(0, kSgFreqTextSize));
        break;
    case LeqReportSgStatus:
        // Only 0 is On: any other status is the generator Off, kept as such.
        if (!p.need(1)) return;
        state.sgState[SgStateStatus] = sgStatusOf(p.byteAt(0));
        if (w) w->setSGOn(state.sgState[SgStateStatus] == 0);
        break;
    case LeqReportSgDeviceSettings:
        passSgDeviceSettings(p, w);
        break;
    case LeqReportCh1Bars:
    case LeqReportCh2Bars:
        if (!p.need(8 * ovkFormLeq::kBands) || !w) return;
        w->setBarValues(p.code() == LeqReportCh1Bars ? 0 : 1, BandValues(p).v);
        break;
    case LeqReportCh1Max:
    case LeqReportCh2Max:
        if (!p.need(8 * ovkFormLeq::kBands) || !w) return;
        w->setMaxValues(p.code() == LeqReportCh1Max ? 0 : 1, BandValues(p).v);
        break;
    default:
        break;
    }
}
