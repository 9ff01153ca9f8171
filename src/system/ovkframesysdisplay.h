#pragma once
// The display dialog: backlight time and brightness. Ok stores both in [Sys] Backlight and
// Brightness; the main window then sends them. Each brightness step is also told to the main
// window at once, through its window callback (kind 2).

#include "widgets/windowcallback.h"
#include "system/systemdialog.h"

#include "ui_framesysdisplay.h"

#include <QByteArray>

#include <memory>

class IniFile;

class ovkFrameSysDisplay : public SystemDialog, public Ui_FrameSysDisplay {
    Q_OBJECT
  public:
    // The flags are replaced by the frameless dialog's; settingsPath: "Param/Sys.ini".
    ovkFrameSysDisplay(QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                       const char* settingsPath = "Param/Sys.ini");
    ~ovkFrameSysDisplay() override;

    void setWindowCallback(WindowCallback function) { callback = function; }
    // Backlight index 0..5 ("1 min" .. "5 min", "Off") and brightness 0..100 from the
    // instrument, both taken as reported: an index without a text shows none, a brightness
    // above 100 is shown (Up then does nothing, Down steps) and sends no notice.
    void applyReport(int backlight, int brightnessValue);
    // Re-reads the settings file; the shown values stay. 1, or -1 when it cannot be read.
    int reloadSettings();
    // Stores both values in [Sys] (the file is re-read first). 1, or -1.
    int saveSettings();

    int backlightIndex = 0;
    int brightness = 100;

  public slots:
    void CheckDisplay() {}
    void on_pushButtonOk_pressed() {}
    void on_pushButtonClose_pressed() {}
    void on_pushButtonBacklightUp_pressed();
    void on_pushButtonBacklightDown_pressed();
    void on_pushButtonBrightnessUp_pressed();
    void on_pushButtonBrightnessDown_pressed();
    void on_pushButtonClose_released() { rejectAndHide(); }
    void on_pushButtonOk_released();

  private:
    void showBacklight();
    void showBrightness();
    void brightnessNotice();

    WindowCallbackData callbackData;
    QByteArray settingsPath;
    std::unique_ptr<IniFile> settings;
    WindowCallback callback = nullptr;
};
