#include "app/windowhandover.h"

#include "app/devicestate.h"
#include "app/modewindowtable.h"
#include "link/packetbuffers.h"
#include "screens/fft/ovkformfft.h"
#include "screens/leq/ovkformleq.h"
#include "screens/meter/ovkformmeter.h"
#include "screens/phase/ovkformphase.h"
#include "screens/polarity/ovkformpolarity.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rta/ovkformrta.h"
#include "screens/scope/ovkformscope.h"
#include "screens/thd/ovkformthd.h"

namespace {

constexpr char kNoReading[] = "- - -";

QString kept(const char* field, int size) {
    return fieldText(field, size);
}

template <typename Window> void handOverSgState(Window* w, const DeviceState& s) {
    const int32_t* g = s.sgState;
    w->setSGState(g[0], g[1], g[2], g[3], g[4]);
}

void handOverRta(ovkFormRta* w, DeviceState& s) {
    // Before the instrument reported its RTA settings the slots hold zeros (or another mode's
    // values): handing them over would replace the "[Rta]" cursor keys of the settings file.
    if (s.rtaSettingsReceived) {
        const int32_t* v = s.setupValues;
        w->setDeviceSettings(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    }
    w->setDeviceStatus(s.micRange, s.lineRange, s.ch1Enabled != 0, s.ch2Enabled != 0);
    handOverSgState(w, s);
    if (s.memoryIndex == 255) s.memoryIndex = -1;
    bool used[kRtaMemoryCount];
    for (int i = 0; i < kRtaMemoryCount; ++i)
        used[i] = s.rtaMemoryUsed[i] != 0;
    w->setMemoryState(used, s.memoryIndex);
    w->applySettings();
}

void handOverFft(ovkFormFft* w, const DeviceState& s) {
    // Until the instrument reported its FFT settings and status the window keeps its own.
    if (s.fft.settingsReceived) {
        const int32_t* v = s.setupValues;
        w->setDeviceSettings(v[0], v[1], s.fft.freqRange, v[3], v[4], v[5], v[6], v[7]);
    }
    if (s.fft.statusReceived)
        w->setDeviceStatus(s.micRange, s.lineRange, s.ch1Enabled != 0, s.ch2Enabled != 0, s.fft.freqPage,
                           s.fft.ch1Freq, s.fft.ch2Freq);
    handOverSgState(w, s);
    w->applySettings();
}

void handOverRt60(ovkFormRt60* w, const DeviceState& s) {
    const int32_t* x = s.extraValues;
    w->setDeviceSettings(s.setupValues[0], s.setupValues[1], x[0], x[1], x[2]);
    handOverSgState(w, s);
    w->setDeviceStatus(s.micRange, s.lineRange, s.ch1Enabled, s.ch2Enabled, s.timeScale);
    w->setDeviceRunState(s.rt60.measurementState, s.rt60.storedView, s.rt60.running);
    w->applySettings();
    w->resetMeasurementState();
}

void handOverThd(ovkFormThd* w, const DeviceState& s) {
    w->setDeviceSettings(s.setupValues[0], s.setupValues[1], s.setupValues[2]);
    w->setDeviceStatus(s.micRange, s.ch1Enabled, s.ch2Enabled);
    handOverSgState(w, s);
}

void handOverMeter(ovkFormMeter* w, const DeviceState& s) {
    w->setCh1MaxRmsText(QLatin1String(kNoReading));
    w->setCh2MaxRmsText(QLatin1String(kNoReading));
    const int32_t* v = s.setupValues;
    w->setDeviceSettings(v[0], v[1], v[2], v[3], s.extraValues[3]);
    w->setDeviceStatus(s.rangeIndex, s.ch1Enabled, s.ch2Enabled);
    handOverSgState(w, s);
    w->setPhaseText(kept(s.extraText, kReadoutTextSize));
    // The key texts are 10 bytes; the window reads at most that much of each slot.
    w->setRangeButtonTexts(s.rangeText, s.triggerText);
}

void handOverPhase(ovkFormPhase* w, const DeviceState& s) {
    w->setDeviceSettings(s.setupValues[0], s.setupValues[1], s.extraValues[0]);
    w->setRangeText(kept(s.rangeText, kKeptTextSize));
    w->setDeviceStatus(s.rangeIndex, s.extraValues[4], s.extraValues[5]);
    handOverSgState(w, s);
}

void handOverScope(ovkFormScope* w, const DeviceState& s) {
    const int32_t* v = s.setupValues;
    const int32_t* c = s.scaleValues;
    w->setDeviceSettings(v[0], v[1], v[2], s.extraValues[2], s.extraValues[3]);
    w->setDeviceStatus(s.rangeIndex, c[0], s.ch1Enabled, s.ch2Enabled, c[1], c[2]);
    w->setRangeText(kept(s.rangeText, kKeptTextSize));
    handOverSgState(w, s);
    w->setTriggerText(kept(s.triggerText, kKeptTextSize));
    // Until the instrument sent its own time-base text, the name of the kept index stays.
    if (s.horizonText[0] != '\0') w->setHorizonText(kept(s.horizonText, kKeptTextSize));
    w->applySettings();
}

void handOverPolarity(ovkFormPolarity* w, const DeviceState& s) {
    w->setDeviceSettings(s.setupValues[0], s.setupValues[1], s.setupValues[2]);
    w->setDeviceStatus(s.rangeIndex, s.ch1Enabled, s.ch2Enabled);
    w->setRangeText(kept(s.rangeText, kKeptTextSize));
    // Before any generator report the strip keeps its start state.
    if (s.sgStateReceived) handOverSgState(w, s);
    w->applySettings();
}

void handOverLeq(ovkFormLeq* w, const DeviceState& s) {
    // Only what Leq packets reported: until then the window keeps its own setup, range and
    // channels rather than another mode's values in the shared slots.
    const LeqDeviceState& leq = s.leq;
    if (leq.settingsReceived)
        w->setDeviceSettings(leq.durationHour, leq.durationMinute, leq.durationSecond, leq.weighting);
    if (leq.statusReceived) w->setDeviceStatus(leq.rangeIndex, leq.ch1Enabled, leq.ch2Enabled);
    handOverSgState(w, s);
    w->clearFrames();
}

} // namespace

void handOverDeviceState(int index, ModeWindow* window, DeviceState& s) {
    // A window of another class in the slot (a test's fake) takes nothing.
    switch (index) {
    case WindowRta:
        if (auto* w = qobject_cast<ovkFormRta*>(window)) handOverRta(w, s);
        break;
    case WindowFft:
        if (auto* w = qobject_cast<ovkFormFft*>(window)) handOverFft(w, s);
        break;
    case WindowRt60:
        if (auto* w = qobject_cast<ovkFormRt60*>(window)) handOverRt60(w, s);
        break;
    case WindowThd:
        if (auto* w = qobject_cast<ovkFormThd*>(window)) handOverThd(w, s);
        break;
    case WindowMeter:
        if (auto* w = qobject_cast<ovkFormMeter*>(window)) handOverMeter(w, s);
        break;
    case WindowPhase:
        if (auto* w = qobject_cast<ovkFormPhase*>(window)) handOverPhase(w, s);
        break;
    case WindowScope:
        if (auto* w = qobject_cast<ovkFormScope*>(window)) handOverScope(w, s);
        break;
    case WindowPolarity:
        if (auto* w = qobject_cast<ovkFormPolarity*>(window)) handOverPolarity(w, s);
        break;
    case WindowLeq:
        if (auto* w = qobject_cast<ovkFormLeq*>(window)) handOverLeq(w, s);
        break;
    default:
        break;
    }
}
