#pragma once
// "FFT SETUP": the dialog in which the user picks the eight FFT settings. It sends nothing and
// writes no file: the FFT window loads its values before each showing and, once the dialog
// is hidden with Ok, reads the lists at its next poll. The range list runs from the narrowest
// span to the widest. The lists behave as every spectrum screen's do
// (screens/common/spectrumsetupdialog.h).

#include "screens/common/spectrumsetupdialog.h"
#include "screens/fft/fftsetupoptions.h"

#include "ui_formfftsetup.h"

class IniFile;

class ovkFormFftSetup : public SpectrumSetupDialog, public Ui_FormFftSetup {
    Q_OBJECT
  public:
    // parent: the FFT window. The flags are not used (the dialog is always a frameless
    // top-level window); the settings store is the window's and is not read: the Unit list
    // shows the unit it is loaded with.
    explicit ovkFormFftSetup(QWidget* parent, Qt::WindowFlags flags = {}, IniFile* settings = nullptr);

    FftSetup chosenValues() const { return chosenAs<FftSetup>(); }
};
