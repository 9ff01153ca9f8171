#pragma once
// "THD SETUP": the input source and the unit, kept in "[Setup]" of the THD+N settings file. The
// shared behaviour is MeasureSetupDialog's; this dialog has no further rows.

#include "screens/measure/measuresetupdialog.h"

#include "ui_formthdsetup.h"

class ovkFormThdSetup : public MeasureSetupDialog, public Ui_FormThdSetup {
    Q_OBJECT
  public:
    // parent: the THD+N window; settings: its store on "Param/Thd_Setup.ini". The flags are not
    // used: the dialog is always a frameless top-level window.
    ovkFormThdSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings);
};
