#pragma once
// A factory calibration window (kinds Mic, Line, SG) as far as the main window drives it so far.

#include "screens/modewindowstub.h"

class IniFile;

enum CalFactoryKind : int { CalFactoryMic = 0, CalFactoryLine = 1, CalFactorySG = 2 };

class ovkFormCalFactory : public ModeWindowStub {
    Q_OBJECT
  public:
    // The three instances share one store on "Param/CalFactory_Setup.ini", owned by the main window.
    ovkFormCalFactory(QWidget* parent, Qt::WindowFlags flags, int kind, const TopBarWidgets& topBar,
                      IniFile* sharedSettings);

    int kind() const { return calKind; }
    // Redraws the two level frames; the main window's repaint timer calls it.
    void paintFrames();

    // Nothing to re-read after a factory reset: the factory tables are kept.
    int reloadSettings() override { return -1; }

  private:
    int calKind;
    IniFile* sharedSettings;
};
