#include "screens/leq/ovkformleq.h"

#include <QLabel>

ovkFormLeq::ovkFormLeq(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ModeWindowStub(parent, flags, topBar, {"Leq", "Param/Leq_Setup.ini", 30, false, true}) {}

void ovkFormLeq::setBarValues(int channel, const double* values) {
    if (values) recordCall("setBarValues", channel, values[0], values[kBands - 1]);
}

void ovkFormLeq::setMaxValues(int channel, const double* values) {
    if (values) recordCall("setMaxValues", channel, values[0], values[kBands - 1]);
}
