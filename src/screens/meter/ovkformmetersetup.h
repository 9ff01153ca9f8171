#pragma once
// "METER SETUP": input source, unit, response time, weighting and peak hold time, kept in
// "[Setup]" of the level meter's settings file. The shared behaviour is MeasureSetupDialog's.

#include "screens/measure/measuresetupdialog.h"

#include "ui_formmetersetup.h"

class ovkFormMeterSetup : public MeasureSetupDialog, public Ui_FormMeterSetup {
    Q_OBJECT
  public:
    // The rows after the unit, in the order of the setup command.
    enum Row : int { RowResTime = 0, RowWeighting = 1, RowPeakHoldTime = 2 };

    // parent: the level meter window; settings: its store on "Param/Meter_Setup.ini". The flags
    // are not used: the dialog is always a frameless top-level window.
    ovkFormMeterSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings);
};
