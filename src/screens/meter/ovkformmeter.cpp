#include "screens/meter/ovkformmeter.h"

#include "link/packetbuffers.h"

#include <QLabel>

ovkFormMeter::ovkFormMeter(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ModeWindowStub(parent, flags, topBar, {"Level meter", "Param/Meter_Setup.ini", 30, false, false}) {}

void ovkFormMeter::setRangeButtonTexts(const char* downText, const char* upText) {
    recordCall("setRangeButtonTexts", fieldText(downText, kButtonTextSize),
               fieldText(upText, kButtonTextSize));
}

void ovkFormMeter::setCh1Rms(const char* text, double decimals) {
    recordCall("setCh1Rms", fieldText(text, kRmsTextSize), decimals);
}

void ovkFormMeter::setCh2Rms(const char* text, double decimals) {
    recordCall("setCh2Rms", fieldText(text, kRmsTextSize), decimals);
}
