#include "screens/scope/ovkformscope.h"

#include <QLabel>

ovkFormScope::ovkFormScope(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ModeWindowStub(parent, flags, topBar, {"Scope", "Param/Scope_Setup.ini", 30, false, true}) {}

void ovkFormScope::setTrace(int channel, const unsigned char* trace) {
    if (!trace) return;
    recordCall("setTrace", channel, int(trace[0]), int(trace[kTraceColumns - 1]));
    traces[channel == 0 ? 0 : 1] = QByteArray(reinterpret_cast<const char*>(trace), kTraceColumns);
}
