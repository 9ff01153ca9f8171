#include "screens/rt60/ovkformrt60.h"

#include "link/packetbuffers.h"
#include "link/streamdata.h"

#include <QLabel>

#include <cstring>

ovkFormRt60::ovkFormRt60(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar,
                         QLabel* titleLabel)
    : ModeWindowStub(parent, flags, topBar, {"RT60", "Param/Rt60_Setup.ini", 20, false, true}),
      titleLabel(titleLabel) {}

void ovkFormRt60::setSDStatus(int state) {
    record(QStringLiteral("setSDStatus(%1)").arg(state));
    sdState = state;
}

void ovkFormRt60::resetMeasurementState() {
    record(QStringLiteral("resetMeasurementState"));
}

void ovkFormRt60::setDeviceSettings(int InputSource, int Unit, int FilterMode, int FilterFreq, int Trigger) {
    recordCall("setDeviceSettings", InputSource, Unit, FilterMode, FilterFreq, Trigger);
}

void ovkFormRt60::setDeviceStatus(int MicRange, int LineRange, int ch1, int ch2, int TimeScale) {
    recordCall("setDeviceStatus", MicRange, LineRange, ch1, ch2, TimeScale);
}

void ovkFormRt60::setDeviceRunState(int measurementState, int displayMode, bool running) {
    recordCall("setDeviceRunState", measurementState, displayMode, running);
}

void ovkFormRt60::setResultTexts(int decimals, const char* t1, const char* t2, const char* t3, const char* t4,
                                 const char* t5, const char* t6) {
    recordCall("setResultTexts", decimals, fieldText(t1, kResultTextSize), fieldText(t2, kResultTextSize),
               fieldText(t3, kResultTextSize), fieldText(t4, kResultTextSize), fieldText(t5, kResultTextSize),
               fieldText(t6, kResultTextSize));
}

void ovkFormRt60::setSetupDialogValues(int InputSource, int Unit, int FilterMode, int FilterFreq,
                                       int Trigger) {
    recordCall("setSetupDialogValues", InputSource, Unit, FilterMode, FilterFreq, Trigger);
}

void ovkFormRt60::setCurve(int channel, const void* data) {
    if (!data) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    double first = 0;
    std::memcpy(&first, bytes, sizeof(first));
    recordCall("setCurve", channel, first, int(readLe32(bytes + kRt60CurveUnitOffset)),
               int(readLe32(bytes + kRt60CurveRangeOffset)));
    curves[channel == 0 ? 0 : 1] = QByteArray(static_cast<const char*>(data), kRt60CurveBytes);
}
