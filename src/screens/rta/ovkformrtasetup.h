#pragma once
// "RTA SETUP": the dialog in which the user picks the eight RTA settings. The RTA window loads
// its values into it before each showing and takes them from its setSettting signal; the
// window's poll then sends and applies them.

#include "widgets/screendialog.h"
#include "screens/rta/rtasetupoptions.h"

#include "ui_formrtasetup.h"

class IniFile;
class QComboBox;

class ovkFormRtaSetup : public ScreenDialog, public Ui_FormRtaSetup {
    Q_OBJECT
  public:
    // parent: the RTA window. The flags are not used (the dialog is always a frameless
    // top-level window); the settings store is kept for the owner's sake only.
    explicit ovkFormRtaSetup(QWidget* parent, Qt::WindowFlags flags = {}, IniFile* settings = nullptr);

    // Shows the eight values. A value without a row (outside its list, or dB SPL with Line in)
    // leaves its list without a selection.
    void loadValues(int InputSource, int Unit, int ResTime, int Weighting, int Octave, int PeakHold,
                    int FreqDetect, int SubSum);
    void loadValues(const RtaSetup& setup);
    // What Ok emits now: each list's choice; a list without a selection keeps the value it
    // was loaded with.
    RtaSetup chosenValues() const;
    void setCombosEnabled(bool on);

    QComboBox* comboFor(int setting) const;

  signals:
    void setSettting(int InputSource, int Unit, int ResTime, int Weighting, int Octave, int PeakHold,
                     int FreqDetect, int SubSum);

  public slots:
    virtual void ClearFocus();

  private slots:
    void on_comboBoxInputSource_highlighted(int) { inputSourceChanged(); }
    void on_comboBoxUnit_highlighted(int) { activityNotice(); }
    void on_comboBoxResTime_highlighted(int) { activityNotice(); }
    void on_comboBoxWeighting_highlighted(int) { activityNotice(); }
    void on_comboBoxOctave_highlighted(int) { activityNotice(); }
    void on_comboBoxPeakHold_highlighted(int) { activityNotice(); }
    void on_comboBoxFreqDetect_highlighted(int) { activityNotice(); }
    void on_comboBoxSubSum_highlighted(int) { activityNotice(); }
    void on_comboBoxInputSource_activated(int) { inputSourceChanged(); }
    void on_comboBoxUnit_activated(int) { activityNotice(); }
    void on_comboBoxResTime_activated(int) { activityNotice(); }
    void on_comboBoxWeighting_activated(int) { activityNotice(); }
    void on_comboBoxOctave_activated(int) { activityNotice(); }
    void on_comboBoxPeakHold_activated(int) { activityNotice(); }
    void on_comboBoxFreqDetect_activated(int) { activityNotice(); }
    void on_comboBoxSubSum_activated(int) { activityNotice(); }
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonOk_released();
    void on_pushButtonClose_released();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void populate();
    // The Unit list for the input source shown, first row selected.
    void fillUnits(int inputSource);
    void inputSourceChanged();

    RtaSetup loaded; // the values of the last loadValues
};
