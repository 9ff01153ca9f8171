#pragma once
// "POLARITY SETUP": input source, unit and response time. The window opens it with what the
// screen shows; Ok writes "[Setup]" of the polarity settings file and saves it. The shared
// behaviour is MeasureSetupDialog's; here the unit list is rebuilt only when the input source
// really changes, so moving over the source list keeps the unit chosen.

#include "screens/measure/measuresetupdialog.h"

#include "ui_formpolaritysetup.h"

class ovkFormPolaritySetup : public MeasureSetupDialog, public Ui_FormPolaritySetup {
    Q_OBJECT
  public:
    // The row after the unit, in the order of the setup command.
    enum Row : int { RowResTime = 0 };

    // parent: the polarity window; settings: its store on "Param/Polarity_Setup.ini". The flags
    // are not used: the dialog is always a frameless top-level window.
    ovkFormPolaritySetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings);
};
