#pragma once
// The main window's system functions: the system menu page, the top bar's Time, Battery and
// calculator buttons, the reports that open the clock, battery, display and status dialogs,
// and the six polls that apply each dialog's result once it is hidden. Dialogs are shown,
// never awaited; a poll acts only on a dialog that exists, was shown and is hidden again.

#include <QObject>

class ovkFormMain;
class ovkFormCalculator;
class ovkFrameSysBatt;
class ovkFrameSysDisplay;
class ovkFrameSysReset;
class ovkFrameSysStatus;
class ovkFrameSysTime;
class QDialog;

class SystemMenu : public QObject {
    Q_OBJECT
  public:
    // Connects itself to the main window's system and top-bar buttons.
    explicit SystemMenu(ovkFormMain& window);

    // ---- reports (mode 17) that open a dialog; the packet dispatch calls these ----
    // `data`: the packet's data area; `bytes`: how many data bytes arrived. A time, battery or
    // display report shorter than its fields is traced and ignored; a status report opens with
    // what arrived (at least its memory use), the texts that did not arrive empty.
    void onTimeReport(const unsigned char* data, int bytes);    // (17, 4): DeviceTime
    void onBatteryReport(const unsigned char* data, int bytes); // (17, 81): auto power-off index
    void onDisplayReport(const unsigned char* data, int bytes); // (17, 85): backlight, brightness
    void onStatusReport(const unsigned char* data, int bytes);  // (17, 89): memory use, versions

    // ---- the polls, in this order on every service tick ----
    void pollDialogs();
    void pollBatteryDialog();
    void pollTimeDialog();
    void pollCalculator();
    void pollStatusDialog();
    void pollDisplayDialog();
    void pollResetDialog();

    // True while the battery or the clock dialog is shown (the clip reset waits for them).
    bool isDialogOpen() const;

    // The dialogs, once created (null before).
    ovkFrameSysTime* timeDialog() const { return sysTimeDialog; }
    ovkFrameSysBatt* batteryDialog() const { return sysBattDialog; }
    ovkFrameSysDisplay* displayDialog() const { return sysDisplayDialog; }
    ovkFrameSysStatus* statusDialog() const { return sysStatusDialog; }
    ovkFrameSysReset* resetDialog() const { return sysResetDialog; }
    ovkFormCalculator* calculator() const { return calculatorDialog; }

    // The window shown when the top bar's Time, Battery or calculator button was last pressed
    // (-1: none yet).
    int dialogReturnMode = -1;

  public slots:
    void on_pushButtonSystem_clicked();
    void on_pushButtonSystemReturn_clicked();
    void on_pushButtonSysTime_clicked();
    void on_pushButtonSysBattery_clicked();
    void on_pushButtonSysDisplay_clicked();
    void on_pushButtonSysStatus_clicked();
    void on_pushButtonSysReset_clicked();
    void on_pushButtonTime_clicked();
    void on_pushButtonBattery_clicked();
    void on_pushButtonCal_clicked();
    // The Return keys of the two calibration pages.
    void returnFromCalibrationPage();

  private:
    // Modal, centred over the main window, shown, raised and activated.
    void showDialog(QDialog* dialog);
    // Back on the measurement page, the shown window is stopped and started again.
    void returnToWindow();
    // A dialog is hidden with its pending flag up: the result must not be lost to a re-show.
    static bool finished(const QDialog* dialog, bool pending);

    ovkFormMain& main;

    ovkFormCalculator* calculatorDialog = nullptr;
    ovkFrameSysTime* sysTimeDialog = nullptr;
    ovkFrameSysBatt* sysBattDialog = nullptr;
    ovkFrameSysStatus* sysStatusDialog = nullptr;
    ovkFrameSysDisplay* sysDisplayDialog = nullptr;
    ovkFrameSysReset* sysResetDialog = nullptr;

    bool calculatorPending = false;
    bool battPending = false;
    bool timePending = false;
    bool statusPending = false;
    bool displayPending = false;
    bool resetPending = false;
};
