#pragma once
// The clock dialog: shows the date and time the instrument reported, steps them with ten arrow
// buttons and hands the shown values back to the main window, which sends them on Ok. It
// sends nothing and stores nothing itself.

#include "system/clockmath.h"
#include "system/systemdialog.h"

#include "ui_framesystime.h"

class ovkFrameSysTime : public SystemDialog, public Ui_FrameSysTime {
    Q_OBJECT
  public:
    // The flags are replaced by the frameless dialog's; the clock keeps no settings file, so
    // the path is not used. Reads "date.tmp" of the working folder when it is a regular file.
    ovkFrameSysTime(QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                    const char* settingsPath = nullptr);

    // Nothing to prepare; the main window calls it before applyReport.
    void prepareTime() {}
    // Bytes 0..5 of a DeviceTime, shown as they came (none is checked or clamped).
    void applyReport(const char* deviceTime);
    // Writes the six DeviceTime bytes of the values shown to out[0..5]; touches nothing else.
    void getTime(unsigned char* out) const;

    const ClockValues& values() const { return clock; }

  public slots:
    void on_pushButtonYUp_pressed() { step(ClockStep::YearUp); }
    void on_pushButtonYDown_pressed() { step(ClockStep::YearDown); }
    void on_pushButtonMUp_pressed() { step(ClockStep::MonthUp); }
    void on_pushButtonMDown_pressed() { step(ClockStep::MonthDown); }
    void on_pushButtonDUp_pressed() { step(ClockStep::DayUp); }
    void on_pushButtonDDown_pressed() { step(ClockStep::DayDown); }
    void on_pushButtonHUp_pressed() { step(ClockStep::HourUp); }
    void on_pushButtonHDown_pressed() { step(ClockStep::HourDown); }
    void on_pushButtonMinUp_pressed() { step(ClockStep::MinuteUp); }
    void on_pushButtonMinDown_pressed() { step(ClockStep::MinuteDown); }
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonOk_released() { acceptAndHide(); }
    void on_pushButtonClose_released() { rejectAndHide(); }

  private:
    void step(ClockStep s);
    void readDateFile();
    void showValues();

    ClockValues clock;
};
