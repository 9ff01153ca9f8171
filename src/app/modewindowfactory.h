#pragma once
// Builds the window of one window index the first time its opener runs.

#include "screens/common/modewindow.h"

class IniFile;
class QLabel;

struct ModeWindowParts {
    QWidget* parent = nullptr;
    TopBarWidgets topBar;
    QLabel* rtaTitle = nullptr;  // labelMode
    QLabel* fftTitle = nullptr;  // labelMode_Fft
    QLabel* rt60Title = nullptr; // labelMode_Rt60
    int calFactoryKind = 0;      // which factory calibration instance (index 10)
    IniFile* calFactorySettings = nullptr;
};

// A new window for `index` (0..10), or nullptr for any other index.
ModeWindow* createModeWindow(int index, const ModeWindowParts& parts);
