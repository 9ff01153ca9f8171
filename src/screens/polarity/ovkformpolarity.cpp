#include "screens/polarity/ovkformpolarity.h"

#include <QLabel>

ovkFormPolarity::ovkFormPolarity(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar)
    : ModeWindowStub(parent, flags, topBar, {"Polarity", "Param/Polarity_Setup.ini", 30, false, false}) {}
