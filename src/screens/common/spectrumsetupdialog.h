#pragma once
// The setup dialog of a spectrum screen (RTA, FFT): eight lists for the eight settings of the
// screen's table, Ok and Close. The window loads its values before each showing and reads the
// choices once the dialog is hidden with Ok; a list without a selection keeps the value it was
// loaded with, so every value that leaves the dialog is one of its setting's choices. Each
// screen's dialog builds its own form and hands its lists and labels over in setting order.

#include "screens/common/setupoptions.h"
#include "widgets/screendialog.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class SpectrumSetupDialog : public ScreenDialog {
    Q_OBJECT
  public:
    SpectrumSetupDialog(QWidget* parent, const SetupTable& table);

    // Shows the values. A value without a row (outside its list, or dB SPL with Line in)
    // leaves its list without a selection; with Mic in the Unit list shows dB SPL, its one row.
    void loadValues(const SetupValues& values);
    void loadValues(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7);
    // The lists' choices; a list without a selection gives the value it was loaded with.
    SetupValues chosenValues() const;
    // The same as a screen's own record of its settings.
    template <class Values> Values chosenAs() const {
        Values values;
        static_cast<SetupValues&>(values) = chosenValues();
        return values;
    }
    void setCombosEnabled(bool on);
    bool combosEnabled() const { return enabled; }

    QComboBox* comboFor(int setting) const;

  public slots:
    virtual void ClearFocus();

  protected:
    // Called by the screen's dialog once its form is built: lists and labels in setting order.
    void attachForm(const std::array<QComboBox*, kSetupSettingCount>& lists,
                    const std::array<QLabel*, kSetupSettingCount>& labels, QPushButton* ok,
                    QPushButton* close);
    // Ok was released, before the dialog hides as accepted.
    virtual void okChosen() {}

    void showEvent(QShowEvent* e) override;

  private slots:
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonOk_released();
    void on_pushButtonClose_released();

  private:
    // The Unit list for the input source shown, first row selected.
    void fillUnits(int inputSource);
    void inputSourceChanged();
    void selectValue(int setting, int value);

    const SetupTable& table;
    std::array<QComboBox*, kSetupSettingCount> combos{};
    QPushButton* okKey = nullptr;
    QPushButton* closeKey = nullptr;
    SetupValues loaded; // the values of the last loadValues
    bool enabled = true;
};
