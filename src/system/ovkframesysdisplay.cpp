/*
 * Implements the display dialog, whose state is backlightIndex and brightness. The constructor
 * builds the form, the keypad table and the button pictures, places the dialog, and then takes the
 * stored [Sys] Backlight and Brightness where they pass their checks. applyReport, the four arrow
 * slots and saveSettings all work on these two fields, and each change is redrawn by showBacklight
 * or showBrightness. Every brightness change that reaches brightnessNotice is passed at once to
 * the window callback; Ok saves both values and hides the dialog accepted.
 */
#include "system/ovkframesysdisplay.h"

#include "widgets/sharedstyles.h"
#include "settings/inifile.h"
#include "system/syssettings.h"
#include "system/systemtables.h"

#include <QDebug>

ovkFrameSysDisplay::ovkFrameSysDisplay(QWidget* parent, Qt::WindowFlags, const char* path)
    : SystemDialog(parent, {buttonOutsetStyle, buttonRaisedStyle, true}), settingsPath(path ? path : "") {
    setupUi(this);
    settings = std::make_unique<IniFile>(settingsPath.constData());
    setHighlightStart(pushButtonClose);
    keypad().setTable({
        {pushButtonClose, pushButtonBacklightUp, nullptr, pushButtonOk, nullptr},
        {pushButtonBacklightDown, pushButtonBrightnessDown, pushButtonOk, nullptr, pushButtonBacklightUp},
        {pushButtonBacklightUp, pushButtonBrightnessUp, pushButtonClose, pushButtonBacklightDown, nullptr},
        {pushButtonBrightnessDown, nullptr, pushButtonBacklightDown, nullptr, pushButtonBrightnessUp},
        {pushButtonBrightnessUp, nullptr, pushButtonBacklightUp, pushButtonBrightnessDown, nullptr},
        {pushButtonOk, pushButtonBacklightDown, nullptr, nullptr, pushButtonClose},
    });
    clearFocusOnRelease({pushButtonClose, pushButtonOk, pushButtonBacklightUp, pushButtonBacklightDown,
                         pushButtonBrightnessUp, pushButtonBrightnessDown});
    setButtonPicture(pushButtonOk, "278.bmp");
    setButtonPicture(pushButtonClose, "279.bmp");
    setButtonPicture(pushButtonBacklightDown, "605.bmp");
    setButtonPicture(pushButtonBrightnessDown, "605.bmp");
    setButtonPicture(pushButtonBacklightUp, "606.bmp");
    setButtonPicture(pushButtonBrightnessUp, "606.bmp");
    // Fixed position within the parent.
    move(78, 81);
    // The kind is set before any notice can be sent; brightnessNotice sets it again each time.
    callbackData.kind = NoticeBrightness;
    // Until the first report: the stored values, where they are valid.
    const int stored = settings->getInt(kSysSection, "Backlight", backlightIndex);
    if (isBacklightIndex(stored)) backlightIndex = stored;
    const int storedBrightness = settings->getInt(kSysSection, "Brightness", brightness);
    if (isBrightness(storedBrightness)) brightness = storedBrightness;
    showBacklight();
    showBrightness();
}

ovkFrameSysDisplay::~ovkFrameSysDisplay() = default;

void ovkFrameSysDisplay::applyReport(int backlight, int brightnessValue) {
    // Both stand as reported, so that Ok never sends an older value in their place; the arrows
    // bring them back into range.
    backlightIndex = backlight;
    if (!isBacklightIndex(backlight)) qDebug("backlight index %d from the instrument has no text", backlight);
    showBacklight();
    brightness = brightnessValue;
    showBrightness();
    // Only a brightness in range is passed on; an out-of-range one is only logged.
    if (isBrightness(brightness))
        brightnessNotice();
    else
        qDebug("brightness %d from the instrument is above %d", brightness, kBrightnessMax);
}

int ovkFrameSysDisplay::reloadSettings() {
    return refreshSysStore(settings, settingsPath) ? 1 : -1;
}

int ovkFrameSysDisplay::saveSettings() {
    return saveSysKeys(settings, settingsPath, {{"Backlight", backlightIndex}, {"Brightness", brightness}});
}

void ovkFrameSysDisplay::on_pushButtonBacklightUp_pressed() {
    // A reported index of -1 reaches 0 on one press; one at or past the count cannot go up.
    if (backlightIndex >= kBacklightCount - 1) return;
    ++backlightIndex;
    showBacklight();
}

void ovkFrameSysDisplay::on_pushButtonBacklightDown_pressed() {
    if (backlightIndex <= 0) return;
    --backlightIndex;
    showBacklight();
}

void ovkFrameSysDisplay::on_pushButtonBrightnessUp_pressed() {
    // Above the maximum, Up does nothing while Down steps: 150 becomes 149 and sends a notice with
    // that value.
    if (brightness >= kBrightnessMax) return;
    ++brightness;
    showBrightness();
    brightnessNotice();
}

void ovkFrameSysDisplay::on_pushButtonBrightnessDown_pressed() {
    // At 0 or below, Down does nothing and sends no notice.
    if (brightness <= 0) return;
    --brightness;
    showBrightness();
    brightnessNotice();
}

void ovkFrameSysDisplay::on_pushButtonOk_released() {
    // The result of saveSettings is not checked, so the dialog is accepted even on -1.
    saveSettings();
    acceptAndHide();
}

void ovkFrameSysDisplay::showBacklight() {
    // An index outside the table shows an empty label instead of reading past backlightTimeNames.
    labelBacklight->setText(isBacklightIndex(backlightIndex)
                                ? QString::fromLatin1(backlightTimeNames[backlightIndex])
                                : QString());
}

void ovkFrameSysDisplay::showBrightness() {
    // The label shows the raw value while the bar is bounded: 150 shows "150" with the bar at 100,
    // and -5 shows the bar at 0.
    labelBrightness->setText(QString::number(brightness));
    // The bar ends at 100 (it would ignore a value past its end and keep the old one).
    progressBarBrightness->setValue(qBound(0, brightness, kBrightnessMax));
}

void ovkFrameSysDisplay::brightnessNotice() {
    callbackData.kind = NoticeBrightness;
    // The level comes from brightnessLevel of the current brightness, not from the raw value.
    callbackData.level = brightnessLevel(brightness);
    // Before setWindowCallback is called the callback is null, and notices are dropped;
    // callbackData is reused for every notice.
    if (callback) callback(callbackData);
}
