#pragma once
// "SCOPE SETUP": input source, unit, response time, trigger and mode, kept in "[Setup]" of the
// Scope's settings file. The shared behaviour is MeasureSetupDialog's.

#include "screens/measure/measuresetupdialog.h"

#include "ui_formscopesetup.h"

class ovkFormScopeSetup : public MeasureSetupDialog, public Ui_FormScopeSetup {
    Q_OBJECT
  public:
    // The rows after the unit, in the order of the dialog's option table.
    enum Row : int { RowResTime = 0, RowTrigger = 1, RowMode = 2 };

    // parent: the Scope window; settings: its store on "Param/Scope_Setup.ini". The flags are
    // those of every dialog over the main window.
    ovkFormScopeSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings);
};
