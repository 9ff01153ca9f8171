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
    move(78, 81);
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
    if (isBacklightIndex(backlight)) {
        backlightIndex = backlight;
        showBacklight();
    } else {
        qDebug("backlight index %d from the instrument ignored", backlight);
    }
    if (isBrightness(brightnessValue)) {
        brightness = brightnessValue;
        showBrightness();
        brightnessNotice();
    } else {
        qDebug("brightness %d from the instrument ignored", brightnessValue);
    }
}

int ovkFrameSysDisplay::reloadSettings() {
    return refreshSysStore(settings, settingsPath) ? 1 : -1;
}

int ovkFrameSysDisplay::saveSettings() {
    return saveSysKeys(settings, settingsPath, {{"Backlight", backlightIndex}, {"Brightness", brightness}});
}

void ovkFrameSysDisplay::on_pushButtonBacklightUp_pressed() {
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
    if (brightness >= kBrightnessMax) return;
    ++brightness;
    showBrightness();
    brightnessNotice();
}

void ovkFrameSysDisplay::on_pushButtonBrightnessDown_pressed() {
    if (brightness <= 0) return;
    --brightness;
    showBrightness();
    brightnessNotice();
}

void ovkFrameSysDisplay::on_pushButtonOk_released() {
    saveSettings();
    acceptAndHide();
}

void ovkFrameSysDisplay::showBacklight() {
    if (isBacklightIndex(backlightIndex))
        labelBacklight->setText(QString::fromLatin1(backlightTimeNames[backlightIndex]));
}

void ovkFrameSysDisplay::showBrightness() {
    labelBrightness->setText(QString::number(brightness));
    progressBarBrightness->setValue(brightness);
}

void ovkFrameSysDisplay::brightnessNotice() {
    callbackData.kind = NoticeBrightness;
    callbackData.level = brightnessLevel(brightness);
    if (callback) callback(callbackData);
}
