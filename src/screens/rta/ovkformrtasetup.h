#pragma once
// "RTA SETUP": the dialog in which the user picks the eight RTA settings. The RTA window loads
// its values into it before each showing and takes them from its setSettting signal; the
// window's poll then sends and applies them. The lists behave as every spectrum screen's do
// (screens/common/spectrumsetupdialog.h).

#include "screens/common/spectrumsetupdialog.h"
#include "screens/rta/rtasetupoptions.h"

#include "ui_formrtasetup.h"

class IniFile;

class ovkFormRtaSetup : public SpectrumSetupDialog, public Ui_FormRtaSetup {
    Q_OBJECT
  public:
    // parent: the RTA window. The flags are not used (the dialog is always a frameless
    // top-level window); the settings store is kept for the owner's sake only.
    explicit ovkFormRtaSetup(QWidget* parent, Qt::WindowFlags flags = {}, IniFile* settings = nullptr);

    // What Ok emits now.
    RtaSetup chosenValues() const { return chosenAs<RtaSetup>(); }

  signals:
    void setSettting(int InputSource, int Unit, int ResTime, int Weighting, int Octave, int PeakHold,
                     int FreqDetect, int SubSum);

  protected:
    void okChosen() override;
};
