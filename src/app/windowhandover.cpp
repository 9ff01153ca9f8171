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

// Before the instrument's first generator report the strip keeps and shows its start state:
// sgState's zeros would show Sweep at its loudest level, which nobody reported.
template <typename Window> void handOverSgState(Window* w, const DeviceState& s) {
    if (!s.sgStateReceived) {
        w->generatorStrip()->showKeptState();
        return;
    }
    const int32_t* g = s.sgState;
    w->setSGState(g[0], g[1], g[2], g[3], g[4]);
}

// Each opener hands its window only its own mode's record (devicestate.h), never a value another
// mode reported. Where the window has start values of its own that the record's zeros would
// replace, only once the mode's packet came. The generator state is the one generator's,
// whichever mode reported it.

void handOverRta(ovkFormRta* w, DeviceState& s) {
    const ModeReport& m = s.mode(WindowRta);
    // Until then the window keeps its start values and the "[Rta]" cursor keys of its file.
    if (m.settingsReceived) {
        const int32_t* v = m.setupValues;
        w->setDeviceSettings(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    }
    w->setDeviceStatus(m.micRange, m.lineRange, m.ch1Enabled != 0, m.ch2Enabled != 0);
    handOverSgState(w, s);
    if (s.memoryIndex == 255) s.memoryIndex = -1;
    bool used[kRtaMemoryCount];
    for (int i = 0; i < kRtaMemoryCount; ++i)
        used[i] = s.rtaMemoryUsed[i] != 0;
    w->setMemoryState(used, s.memoryIndex);
    w->applySettings();
}

void handOverFft(ovkFormFft* w, const DeviceState& s) {
    const ModeReport& m = s.mode(WindowFft);
    if (m.settingsReceived) {
        const int32_t* v = m.setupValues;
        w->setDeviceSettings(v[0], v[1], s.fft.freqRange, v[3], v[4], v[5], v[6], v[7]);
    }
    if (m.statusReceived)
        w->setDeviceStatus(m.micRange, m.lineRange, m.ch1Enabled != 0, m.ch2Enabled != 0, s.fft.freqPage,
                           s.fft.ch1Freq, s.fft.ch2Freq);
    handOverSgState(w, s);
    w->applySettings();
}

void handOverRt60(ovkFormRt60* w, const DeviceState& s) {
    const ModeReport& m = s.mode(WindowRt60);
    const int32_t* x = m.extraValues;
    // Until then the window keeps its own setup, never zeros it was not told.
    if (m.settingsReceived) w->setDeviceSettings(m.setupValues[0], m.setupValues[1], x[0], x[1], x[2]);
    handOverSgState(w, s);
    w->setDeviceStatus(m.micRange, m.lineRange, m.ch1Enabled, m.ch2Enabled, m.timeScale);
    w->setDeviceRunState(s.rt60.measurementState, s.rt60.storedView, s.rt60.running);
    w->applySettings();
    w->resetMeasurementState();
}

void handOverThd(ovkFormThd* w, const DeviceState& s) {
    const ModeReport& m = s.mode(WindowThd);
    w->setDeviceSettings(m.setupValues[0], m.setupValues[1], m.setupValues[2]);
    w->setDeviceStatus(m.micRange, m.ch1Enabled, m.ch2Enabled);
    handOverSgState(w, s);
}

void handOverMeter(ovkFormMeter* w, const DeviceState& s) {
    const ModeReport& m = s.mode(WindowMeter);
    w->setCh1MaxRmsText(QLatin1String(kNoReading));
    w->setCh2MaxRmsText(QLatin1String(kNoReading));
    const int32_t* v = m.setupValues;
    w->setDeviceSettings(v[0], v[1], v[2], v[3], m.extraValues[3]);
    w->setDeviceStatus(m.rangeIndex, m.ch1Enabled, m.ch2Enabled);
    handOverSgState(w, s);
    w->setPhaseText(kept(m.extraText, kReadoutTextSize));
    // The key texts are 10 bytes; the window reads at most that much of each slot.
    w->setRangeButtonTexts(m.rangeText, m.triggerText);
}

void handOverPhase(ovkFormPhase* w, const DeviceState& s) {
    const ModeReport& m = s.mode(WindowPhase);
    w->setDeviceSettings(m.setupValues[0], m.setupValues[1], m.extraValues[0]);
    w->setRangeText(kept(m.rangeText, kKeptTextSize));
    w->setDeviceStatus(m.rangeIndex, m.extraValues[4], m.extraValues[5]);
    handOverSgState(w, s);
}

void handOverScope(ovkFormScope* w, const DeviceState& s) {
    const ModeReport& m = s.mode(WindowScope);
    const int32_t* v = m.setupValues;
    const int32_t* c = m.scaleValues;
    w->setDeviceSettings(v[0], v[1], v[2], m.extraValues[2], m.extraValues[3]);
    w->setDeviceStatus(m.rangeIndex, c[0], m.ch1Enabled, m.ch2Enabled, c[1], c[2]);
    w->setRangeText(kept(m.rangeText, kKeptTextSize));
    handOverSgState(w, s);
    w->setTriggerText(kept(m.triggerText, kKeptTextSize));
    // Until the instrument sent its own time-base text, the name of the kept index stays.
    if (m.horizonText[0] != '\0') w->setHorizonText(kept(m.horizonText, kKeptTextSize));
    w->applySettings();
}

void handOverPolarity(ovkFormPolarity* w, const DeviceState& s) {
    const ModeReport& m = s.mode(WindowPolarity);
    w->setDeviceSettings(m.setupValues[0], m.setupValues[1], m.setupValues[2]);
    w->setDeviceStatus(m.rangeIndex, m.ch1Enabled, m.ch2Enabled);
    w->setRangeText(kept(m.rangeText, kKeptTextSize));
    handOverSgState(w, s);
    w->applySettings();
}

void handOverLeq(ovkFormLeq* w, const DeviceState& s) {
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
