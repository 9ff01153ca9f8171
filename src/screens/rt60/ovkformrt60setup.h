#pragma once
// "RT60 SETUP": the dialog in which the user picks the input source, unit, filter mode, octave
// band and trigger. The RT60 window loads its values into it before each showing (and the
// instrument may load others with packet 41); Ok writes them into "[Setup]" of the settings
// file and the window's poll reads the lists, sends and shows them.

#include "screens/rt60/rt60setupoptions.h"
#include "widgets/screendialog.h"

#include "ui_formrt60setup.h"

class IniFile;
class QComboBox;

class ovkFormRt60Setup : public ScreenDialog, public Ui_FormRt60Setup {
    Q_OBJECT
  public:
    // parent: the RT60 window; settings: its store, which Ok writes and saves. The flags are not
    // used (the dialog is always a frameless top-level window).
    ovkFormRt60Setup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings);

    // Loads the five lists. The unit list follows the input source ("dB SPL" alone for Mic in;
    // for Line in the unit's item, when the settings file holds a "Unit" key, else "dBu"). The
    // band list holds the ten bands, one of them selected, only in the one-octave mode; it is
    // empty (no band, -1) in every other mode.
    void setValues(int inputSource, int unit, int filterMode, int filterFreq, int trigger);
    // What the window reads after Ok: each list's row; the unit as its code (row + 1 for a line
    // input, so no row gives 0), the band -1 when the list is empty.
    Rt60Setup chosenValues() const;
    void setCombosEnabled(bool on);
    bool combosEnabled() const { return combosOn; }

    QComboBox* comboFor(int setting) const;

  public slots:
    virtual void ClearFocus();

  private slots:
    void on_comboBoxInputSource_highlighted(int) { inputSourceChanged(); }
    void on_comboBoxUnit_highlighted(int) { activityNotice(); }
    void on_comboBoxFilterMode_highlighted(int index);
    void on_comboBoxFilterFreq_highlighted(int) { activityNotice(); }
    void on_comboBoxTrigger_highlighted(int) { activityNotice(); }
    void on_comboBoxInputSource_activated(int) { inputSourceChanged(); }
    void on_comboBoxUnit_activated(int) { activityNotice(); }
    void on_comboBoxFilterMode_activated(int) { activityNotice(); }
    void on_comboBoxFilterFreq_activated(int) { activityNotice(); }
    void on_comboBoxTrigger_activated(int) { activityNotice(); }
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonOk_released();
    void on_pushButtonClose_released();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    // The unit list for the input source row shown, first item selected.
    void fillUnits(int inputSource);
    // The ten bands (the first selected) and a black label, or an empty list and a grey label.
    void fillBands(bool octave);
    void inputSourceChanged();

    IniFile* iniFile;
    bool combosOn = true;
};
