#pragma once
// "PHASE SETUP": input source, unit and response time, kept in "[Setup]" of the phase screen's
// settings file. The shared behaviour is MeasureSetupDialog's.

#include "screens/measure/measuresetupdialog.h"

#include "ui_formphasesetup.h"

class ovkFormPhaseSetup : public MeasureSetupDialog, public Ui_FormPhaseSetup {
    Q_OBJECT
  public:
    // The row after the unit, in the order of the setup command.
    enum Row : int { RowResTime = 0 };

    // parent: the phase window; settings: its store on "Param/Phase_Setup.ini". The flags are
    // not used: the dialog is always a frameless top-level window.
    ovkFormPhaseSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings);
};
