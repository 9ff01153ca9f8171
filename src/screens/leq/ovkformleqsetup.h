#pragma once
// "LEQ SETUP": the dialog in which the user picks the weighting and the measuring time of the
// Leq screen (up to 48:00:00). The Leq window loads the instrument's setup into it before each
// showing; after Ok the window reads the choice from the dialog's widgets and sends it. Ok also
// stores the choice under "[Setup]" of the window's settings file.

#include "screens/leq/leqduration.h"
#include "widgets/screendialog.h"

#include "ui_formleqsetup.h"

class IniFile;

class ovkFormLeqSetup : public ScreenDialog, public Ui_FormLeqSetup {
    Q_OBJECT
  public:
    // parent: the Leq window. The flags are not used (the dialog is always a frameless
    // top-level window); `settings` is the window's store, borrowed.
    ovkFormLeqSetup(QWidget* parent, Qt::WindowFlags flags = {}, IniFile* settings = nullptr);

    // Shows the values as they are (weighting 0..3 selects its row, anything else none).
    void setValues(int weighting, int hour, int minute, int second);

    // What the owner reads after Ok: the Weighting row (-1: none) and the three fields.
    int chosenWeighting() const { return comboBoxWeighting->currentIndex(); }
    LeqDuration chosenDuration() const;
    const LeqDuration& shownDuration() const { return duration; }

  public slots:
    virtual void ClearFocus();

  private slots:
    void on_comboBoxWeighting_highlighted(int) { activityNotice(); }
    void on_comboBoxWeighting_activated(int) { activityNotice(); }
    void on_pushButtonHourDown_pressed() { step(LeqDurationKey::HourDown); }
    void on_pushButtonHourUp_pressed() { step(LeqDurationKey::HourUp); }
    void on_pushButtonMinuteDown_pressed() { step(LeqDurationKey::MinuteDown); }
    void on_pushButtonMinuteUp_pressed() { step(LeqDurationKey::MinuteUp); }
    void on_pushButtonSecondDown_pressed() { step(LeqDurationKey::SecondDown); }
    void on_pushButtonSecondUp_pressed() { step(LeqDurationKey::SecondUp); }
    void on_pushButtonClose_pressed() {}
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_released();
    void on_pushButtonOk_released();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void step(LeqDurationKey key);
    void showDuration();

    IniFile* settings;
    LeqDuration duration;
};
