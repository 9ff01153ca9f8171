#include "screens/thd/ovkformthd.h"

#include <QLabel>

ovkFormThd::ovkFormThd(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ModeWindowStub(parent, flags, topBar, {"THD+N", "Param/Thd_Setup.ini", 30, false, false}) {}

void ovkFormThd::paintFrames() {
    record(QStringLiteral("paintFrames"));
}
