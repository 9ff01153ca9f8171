#pragma once
// The Calibration window as far as the main window drives it so far.

#include "screens/modewindowstub.h"

class QLabel;

class ovkFormCal : public ModeWindowStub {
    Q_OBJECT
  public:
    ovkFormCal(QWidget* parent, Qt::WindowFlags flags, const TopBarWidgets& topBar);
    // Redraws the readout frames; the main window's repaint timer calls it.
    void paintFrames();
};
