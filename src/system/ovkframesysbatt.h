#pragma once
// The battery dialog: the instrument's charge as a bar and the auto power-off choice, which Ok
// stores as [Sys] AutoPower; the main window then sends it to the instrument.

#include "system/systemdialog.h"

#include "ui_framesysbatt.h"

#include <QByteArray>

#include <memory>

class IniFile;
class QTimer;

class ovkFrameSysBatt : public SystemDialog, public Ui_FrameSysBatt {
    Q_OBJECT
  public:
    // The flags are replaced by the frameless dialog's; settingsPath: "Param/Sys.ini".
    ovkFrameSysBatt(QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                    const char* settingsPath = "Param/Sys.ini");
    ~ovkFrameSysBatt() override;

    // The instrument's auto power-off index 0..5, taken as reported: another index shows no
    // text (Up then does nothing, Down steps) and Ok sends it back as it came.
    void applyReport(int index);
    // A BatteryState (0 low, 1 charging, 2 no battery, 3 on battery, 4 external power) and the
    // charge percent; another state changes nothing.
    void setBattery(int state, int percent);
    // Re-reads the settings file; the shown index stays. 1, or -1 when it cannot be read.
    int reloadSettings();
    // Shows [Sys] AutoPower of the file when it holds a valid index.
    void loadSettings();
    // Stores the index as [Sys] AutoPower (the file is re-read first). 1, or -1.
    int saveSettings();

    int autoPowerIndex = 5; // 0..5: "10 min" .. "50 min", "Off"

  public slots:
    void CheckBatt() {}
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonPowerUp_pressed();
    void on_pushButtonPowerDown_pressed();
    void on_pushButtonOk_released();
    void on_pushButtonClose_released() { rejectAndHide(); }

  private:
    void showIndex();

    QByteArray settingsPath;
    std::unique_ptr<IniFile> settings;
    QTimer* checkTimer;
    QString barStyle; // the form's sheet; its text colour follows the battery state
};
