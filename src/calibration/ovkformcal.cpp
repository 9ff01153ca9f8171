#include "calibration/ovkformcal.h"

#include <QLabel>

ovkFormCal::ovkFormCal(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ModeWindowStub(parent, flags, topBar, {"Calibration", "Param/Cal_Setup.ini", 30, false, false}) {}

void ovkFormCal::paintFrames() {
    record(QStringLiteral("paintFrames"));
}
