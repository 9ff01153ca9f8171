/*
 * Runs the system menu page, the top bar's Time, Battery and calculator buttons, and the dialogs
 * behind them. Reset and calculator open their dialogs directly; the time, battery, display and
 * status buttons send a request whose mode-17 report creates, fills and shows the dialog. Each
 * dialog is created once and reused, and each showing raises its pending flag. On every service
 * tick pollDialogs settles each dialog that is hidden with its flag up. Accepted battery, time,
 * display and reset choices are sent to the instrument, and the battery, time and calculator polls
 * restart the shown measurement window.
 */
#include "app/systemmenu.h"

#include "app/modewindowtable.h"
#include "app/ovkformmain.h"
#include "calculator/ovkformcalculator.h"
#include "calibration/ovkformcalfactory.h"
#include "link/streamdata.h"
#include "system/ovkframesysbatt.h"
#include "system/ovkframesysdisplay.h"
#include "system/ovkframesysreset.h"
#include "system/ovkframesysstatus.h"
#include "system/ovkframesystime.h"

#include <QDebug>

#include <cstring>

namespace {

// Requests and commands of the system group (mode 18) and the menu (mode 16).
enum SystemCommand : int {
    // Only this command goes with ModeSysMenu; every other command below is sent with
    // ModeSysSetting.
    CmdSystemMenu = 153, // mode 16
    CmdTimeRequest = 1,
    CmdSetTime = 2,
    CmdBatteryRequest = 82,
    CmdSetAutoPower = 83,
    CmdDisplayRequest = 84,
    CmdSetDisplay = 86,
    CmdFactoryReset = 87,
    CmdStatusRequest = 88,
};

// Data bytes each report must carry before it is read.
constexpr int kTimeReportBytes = kDeviceTimeUsedBytes;
constexpr int kBatteryReportBytes = 1;
// The display report reads bytes 0 and 4, so five bytes must be there.
constexpr int kDisplayReportBytes = 5;
// The status texts start at data byte 4; bytes 1 to 3 are not read.
constexpr int kStatusTextsOffset = 4;
constexpr int kStatusReportBytes = 1; // the memory use; the texts that did not arrive are empty

// Traces the shortfall with the report code and returns false, so the caller drops the report
// before touching its dialog.
bool enough(int bytes, int needed, int code) {
    if (bytes >= needed) return true;
    qDebug("system report %d with %d data bytes, %d needed: ignored", code, bytes, needed);
    return false;
}

} // namespace

// Each table row pairs a button with a member slot, and one loop connects them all; both
// calibration Return keys share one slot.
SystemMenu::SystemMenu(ovkFormMain& window) : QObject(&window), main(window) {
    const struct {
        QPushButton* button;
        void (SystemMenu::*slot)();
    } buttons[] = {
        {main.pushButtonSystem, &SystemMenu::on_pushButtonSystem_clicked},
        {main.pushButtonSystemReturn, &SystemMenu::on_pushButtonSystemReturn_clicked},
        {main.pushButtonSysTime, &SystemMenu::on_pushButtonSysTime_clicked},
        {main.pushButtonSysBattery, &SystemMenu::on_pushButtonSysBattery_clicked},
        {main.pushButtonSysDisplay, &SystemMenu::on_pushButtonSysDisplay_clicked},
        {main.pushButtonSysStatus, &SystemMenu::on_pushButtonSysStatus_clicked},
        {main.pushButtonSysReset, &SystemMenu::on_pushButtonSysReset_clicked},
        {main.pushButtonTime, &SystemMenu::on_pushButtonTime_clicked},
        {main.pushButtonBattery, &SystemMenu::on_pushButtonBattery_clicked},
        {main.pushButtonCal, &SystemMenu::on_pushButtonCal_clicked},
        {main.pushButtonCalReturn, &SystemMenu::returnFromCalibrationPage},
        {main.pushButtonCalFactoryReturn, &SystemMenu::returnFromCalibrationPage},
    };
    for (const auto& b : buttons)
        connect(b.button, &QPushButton::clicked, this, b.slot);
}

// ---- buttons ------------------------------------------------------------------------------

void SystemMenu::on_pushButtonSystem_clicked() {
    main.stackedWidget->setCurrentIndex(PageSystem);
    main.sendCommand(ModeSysMenu, CmdSystemMenu);
}

void SystemMenu::on_pushButtonSystemReturn_clicked() {
    main.sendCommand(ModeMain, 1);
    main.stackedWidget->setCurrentIndex(PageMenu);
}

void SystemMenu::returnFromCalibrationPage() {
    // The pages a calibration window returns to hold only its openers: back to the system menu.
    main.stackedWidget->setCurrentIndex(PageSystem);
    main.resetKeyFocus();
}

void SystemMenu::on_pushButtonSysTime_clicked() {
    // Only asks; the dialog opens when the time report comes back through onTimeReport.
    main.sendCommand(ModeSysSetting, CmdTimeRequest);
}

void SystemMenu::on_pushButtonSysBattery_clicked() {
    main.sendCommand(ModeSysSetting, CmdBatteryRequest);
}

void SystemMenu::on_pushButtonSysDisplay_clicked() {
    main.sendCommand(ModeSysSetting, CmdDisplayRequest);
}

void SystemMenu::on_pushButtonSysStatus_clicked() {
    main.sendCommand(ModeSysSetting, CmdStatusRequest);
}

void SystemMenu::on_pushButtonSysReset_clicked() {
    pollResetDialog(); // a finished earlier showing is applied before this one starts
    // Created on the first press only; later presses show the same dialog again.
    if (!sysResetDialog) sysResetDialog = new ovkFrameSysReset(&main, {}, kSysSettingsPath);
    showDialog(sysResetDialog);
    // Raised after the show, so pollResetDialog waits until this showing is hidden.
    resetPending = true;
}

void SystemMenu::on_pushButtonTime_clicked() {
    main.sendCommand(ModeSysSetting, CmdTimeRequest);
    if (ModeWindow* w = main.windowAt(activeWindowIndex)) w->focusTimeButton();
    // returnToWindow compares this only for its trace and restarts whichever window is shown.
    dialogReturnMode = activeWindowIndex;
}

void SystemMenu::on_pushButtonBattery_clicked() {
    if (ModeWindow* w = main.windowAt(activeWindowIndex)) w->focusBatteryButton();
    dialogReturnMode = activeWindowIndex;
    main.sendCommand(ModeSysSetting, CmdBatteryRequest);
}

void SystemMenu::on_pushButtonCal_clicked() {
    // Only the factory calibration window moves its focus to the calculator button; qobject_cast
    // gives null for any other class in that slot.
    if (activeWindowIndex == WindowCalFactory) {
        if (auto* cal = qobject_cast<ovkFormCalFactory*>(main.windowAt(WindowCalFactory)))
            cal->focusCalculatorButton();
    }
    // A calculator hidden since its last showing is settled first, so its pending flag is not
    // carried into the new showing.
    pollCalculator();
    dialogReturnMode = activeWindowIndex;
    if (!calculatorDialog) calculatorDialog = new ovkFormCalculator(&main);
    showDialog(calculatorDialog);
    calculatorPending = true;
}

// ---- reports ------------------------------------------------------------------------------

void SystemMenu::onTimeReport(const unsigned char* data, int bytes) {
    // A null or short report opens nothing; the code passed to enough is only for the trace.
    if (!data || !enough(bytes, kTimeReportBytes, 4)) return;
    pollTimeDialog();
    char deviceTime[kDeviceTimeSize] = {};
    // At most kDeviceTimeSize bytes are copied into the zeroed buffer, so a longer packet is cut
    // and a shorter one leaves trailing zeros.
    std::memcpy(deviceTime, data, size_t(qMin(bytes, kDeviceTimeSize)));
    if (!sysTimeDialog) sysTimeDialog = new ovkFrameSysTime(&main, {}, nullptr);
    sysTimeDialog->prepareTime();
    sysTimeDialog->applyReport(deviceTime);
    showDialog(sysTimeDialog);
    timePending = true;
}

void SystemMenu::onBatteryReport(const unsigned char* data, int bytes) {
    if (!data || !enough(bytes, kBatteryReportBytes, 81)) return;
    pollBatteryDialog();
    if (!sysBattDialog) sysBattDialog = new ovkFrameSysBatt(&main, {}, kSysSettingsPath);
    sysBattDialog->applyReport(data[0]);
    showDialog(sysBattDialog);
    // Set after the dialog is shown, and refreshed by every battery poll while it stays open.
    sysBattDialog->setBattery(main.batteryState, main.batteryPercent);
    battPending = true;
}

void SystemMenu::onDisplayReport(const unsigned char* data, int bytes) {
    if (!data || !enough(bytes, kDisplayReportBytes, 85)) return;
    pollDisplayDialog();
    if (!sysDisplayDialog) {
        sysDisplayDialog = new ovkFrameSysDisplay(&main, {}, kSysSettingsPath);
        // The callback is attached once, when the dialog is first created.
        sysDisplayDialog->setWindowCallback(&ovkFormMain::windowCallback);
    }
    sysDisplayDialog->applyReport(data[0], data[4]);
    showDialog(sysDisplayDialog);
    displayPending = true;
}

void SystemMenu::onStatusReport(const unsigned char* data, int bytes) {
    if (!data || !enough(bytes, kStatusReportBytes, 89)) return;
    pollStatusDialog();
    char texts[kStatusTextsSize] = {};
    // Counts the data bytes past the four-byte offset, clamped to the text buffer: a 1-byte report
    // gives -3, which is clamped to 0, and the texts stay empty.
    const int arrived = qBound(0, bytes - kStatusTextsOffset, kStatusTextsSize);
    if (arrived > 0) std::memcpy(texts, data + kStatusTextsOffset, size_t(arrived));
    if (!sysStatusDialog) sysStatusDialog = new ovkFrameSysStatus(&main, {}, kSysSettingsPath);
    sysStatusDialog->applyReport(data[0], texts);
    showDialog(sysStatusDialog);
    statusPending = true;
}

// ---- polls --------------------------------------------------------------------------------

bool SystemMenu::finished(const QDialog* dialog, bool pending) {
    // A dialog never created, or one whose flag is already down, counts as not finished.
    return dialog && pending && !dialog->isVisible();
}

void SystemMenu::pollDialogs() {
    pollBatteryDialog();
    pollTimeDialog();
    pollCalculator();
    pollStatusDialog();
    pollDisplayDialog();
    pollResetDialog();
}

void SystemMenu::pollBatteryDialog() {
    // This poll does not use finished, because the bar must be updated while the dialog is still
    // visible.
    if (!sysBattDialog || !battPending) return;
    // The bar follows the battery reports while the dialog is open.
    sysBattDialog->setBattery(main.batteryState, main.batteryPercent);
    if (sysBattDialog->isVisible()) return;
    battPending = false;
    if (sysBattDialog->isAccepted()) {
        unsigned char data[4];
        // The index goes out as one 4-byte word.
        writeLe32(data, sysBattDialog->autoPowerIndex);
        main.sendCommandData(ModeSysSetting, CmdSetAutoPower, data, int(sizeof data));
        main.reloadSysSettings(); // the idle save follows the AutoPower just stored
    }
    // Runs on Ok and cancel alike, so the measurement window restarts either way.
    returnToWindow();
}

void SystemMenu::pollTimeDialog() {
    if (!finished(sysTimeDialog, timePending)) return;
    timePending = false;
    if (sysTimeDialog->isAccepted()) {
        unsigned char data[kDeviceTimeSize] = {};
        // Any byte getTime does not fill is sent as zero.
        sysTimeDialog->getTime(data);
        main.sendCommandData(ModeSysSetting, CmdSetTime, data, int(sizeof data));
    }
    returnToWindow();
}

void SystemMenu::pollCalculator() {
    if (!finished(calculatorDialog, calculatorPending)) return;
    calculatorPending = false; // nothing to apply: the calculator has no result
    returnToWindow();
}

void SystemMenu::pollStatusDialog() {
    if (!finished(sysStatusDialog, statusPending)) return;
    statusPending = false; // Ok and Close alike: nothing is sent
}

void SystemMenu::pollDisplayDialog() {
    if (!finished(sysDisplayDialog, displayPending)) return;
    displayPending = false;
    if (sysDisplayDialog->isAccepted()) {
        unsigned char data[8];
        writeLe32(data, sysDisplayDialog->backlightIndex);
        // Backlight index, then brightness: 8 bytes in all, in the order the display report
        // carried them.
        writeLe32(data + 4, sysDisplayDialog->brightness);
        main.sendCommandData(ModeSysSetting, CmdSetDisplay, data, int(sizeof data));
    }
    // Reloaded after cancel as well as after Ok, unlike in the battery poll.
    main.reloadSysSettings();
}

void SystemMenu::pollResetDialog() {
    if (!finished(sysResetDialog, resetPending)) return;
    resetPending = false;
    // A cancelled reset sends nothing and reloads nothing.
    if (!sysResetDialog->isAccepted()) return;
    main.sendCommand(ModeSysSetting, CmdFactoryReset);
    main.reloadSysSettings();
    // Only dialogs already created are told to reload.
    if (sysBattDialog) sysBattDialog->reloadSettings();
    if (sysDisplayDialog) sysDisplayDialog->reloadSettings();
    // The mode windows and the user calibration window; the factory calibration windows keep
    // their tables.
    for (int index = WindowRta; index <= WindowCal; ++index)
        if (ModeWindow* w = main.windowAt(index)) w->reloadSettings();
}

bool SystemMenu::isDialogOpen() const {
    // Only the battery and clock dialogs count; the display, status, reset and calculator dialogs
    // do not.
    return (sysBattDialog && sysBattDialog->isVisible()) || (sysTimeDialog && sysTimeDialog->isVisible());
}

// ---- helpers ------------------------------------------------------------------------------

void SystemMenu::showDialog(QDialog* dialog) {
    dialog->setModal(true);
    // Centres on the main window: with the window at x 100 and 800 wide, and a dialog 300 wide, x
    // is 100 + 250 = 350.
    dialog->move(main.x() + (main.width() - dialog->width()) / 2,
                 main.y() + (main.height() - dialog->height()) / 2);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void SystemMenu::returnToWindow() {
    // Nothing restarts unless the measurement page is the current page.
    if (main.stackedWidget->currentIndex() != PageMeasure) return;
    // Only the window actually shown is stopped and started: the recorded one may be unset or
    // may have been replaced while the dialog was open.
    ModeWindow* shown = main.windowAt(activeWindowIndex);
    // The window at activeWindowIndex must also be the page currently shown in stackedWidget_2.
    if (!shown || main.stackedWidget_2->currentWidget() != shown) return;
    if (dialogReturnMode != activeWindowIndex)
        qDebug("dialog return: window %d recorded, %d shown; the shown one restarts", dialogReturnMode,
               activeWindowIndex);
    main.switchMode(&activeWindowIndex, activeWindowIndex);
}
