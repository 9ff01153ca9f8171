#include "screens/phase/ovkformphase.h"

#include <QLabel>

#include <algorithm>

ovkFormPhase::ovkFormPhase(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ModeWindowStub(parent, flags, topBar, {"Phase", "Param/Phase_Setup.ini", 30, false, false}) {}

void ovkFormPhase::setPlotData(const char* bytes, int n) {
    recordCall("setPlotData", n);
    const int count = bytes ? std::clamp(n, 0, 2 * kMaxPoints) : 0;
    points = QByteArray(bytes, count);
}
