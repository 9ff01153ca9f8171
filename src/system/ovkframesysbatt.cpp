/*
 * Implements the battery dialog. The constructor builds the form, the keypad table and the button
 * pictures, starts a timer on CheckBatt, and shows the default index before loading [Sys]
 * AutoPower. autoPowerIndex is shared by loadSettings, applyReport, the arrow slots and
 * saveSettings, and each change is followed by showIndex. Ok saves the index and hides the dialog
 * accepted; Close hides it rejected. setBattery restyles the charge bar from the battery state.
 */
#include "system/ovkframesysbatt.h"

#include "widgets/sharedstyles.h"
#include "settings/inifile.h"
#include "system/syssettings.h"
#include "system/systemtables.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>

namespace {

// Period in milliseconds of the timer that calls CheckBatt.
constexpr int kCheckMs = 5000;
// Must match the form's sheet byte for byte, or the replace in setBattery changes nothing.
const char* const kBlueText = "color:blue;";

} // namespace

ovkFrameSysBatt::ovkFrameSysBatt(QWidget* parent, Qt::WindowFlags, const char* path)
    : SystemDialog(parent, {buttonRaisedStyle, buttonRaisedStyle, true}), settingsPath(path ? path : "") {
    setupUi(this);
    settings = std::make_unique<IniFile>(settingsPath.constData());
    // The form's sheet is kept once, so each setBattery starts from the blue original; otherwise,
    // after one switch to white, the blue text could not be found again.
    barStyle = progressBarBatt->styleSheet();
    setHighlightStart(pushButtonClose);
    keypad().setTable({
        {pushButtonClose, pushButtonPowerUp, nullptr, pushButtonOk, nullptr},
        {pushButtonPowerDown, nullptr, pushButtonOk, nullptr, pushButtonPowerUp},
        {pushButtonPowerUp, nullptr, pushButtonClose, pushButtonPowerDown, nullptr},
        {pushButtonOk, pushButtonPowerDown, nullptr, nullptr, pushButtonClose},
    });
    checkTimer = new QTimer(this);
    connect(checkTimer, &QTimer::timeout, this, &ovkFrameSysBatt::CheckBatt);
    checkTimer->start(kCheckMs);
    clearFocusOnRelease({pushButtonClose, pushButtonOk, pushButtonPowerUp, pushButtonPowerDown});
    setButtonPicture(pushButtonOk, "278.bmp");
    setButtonPicture(pushButtonClose, "279.bmp");
    setButtonPicture(pushButtonPowerDown, "605.bmp");
    setButtonPicture(pushButtonPowerUp, "606.bmp");
    // Shown before loading, so the label shows index 5 even when the file holds no valid key.
    showIndex();
    loadSettings();
}

ovkFrameSysBatt::~ovkFrameSysBatt() = default;

void ovkFrameSysBatt::loadSettings() {
    char value[kIniTextSize];
    // Any result other than 1 counts as the key not being read, and the index stays.
    if (settings->getValue(kSysSection, "AutoPower", value) != 1) return;
    // toInt yields 0 for text that is not a whole number.
    const int index = QByteArray(value).toInt();
    if (!isAutoPowerIndex(index)) {
        qDebug("[Sys] AutoPower %s is no auto power-off index; ignored", value);
        return;
    }
    autoPowerIndex = index;
    showIndex();
}

void ovkFrameSysBatt::applyReport(int index) {
    // Taken as reported, so that Ok never sends an older index in its place; the arrows bring
    // it back into range.
    if (!isAutoPowerIndex(index)) qDebug("auto power-off index %d from the instrument has no text", index);
    autoPowerIndex = index;
    showIndex();
}

void ovkFrameSysBatt::setBattery(int state, int percent) {
    const BatteryBarLook look = batteryBarLook(state);
    // An unknown state returns before the palette, sheet or value is touched.
    if (!look.known) return;
    const QColor colour = look.whiteText ? QColor(Qt::white) : QColor(Qt::blue);
    // The palette starts from the application's, so the bar's other colour roles go back to their
    // defaults.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::All, QPalette::Text, colour);
    progressBarBatt->setPalette(palette);
    // The form's sheet names the text colour, and a sheet wins over the palette.
    QString sheet = barStyle;
    // When the text is not white, blue is put back for blue, which restores the form's sheet.
    sheet.replace(QLatin1String(kBlueText),
                  look.whiteText ? QStringLiteral("color:white;") : QLatin1String(kBlueText));
    progressBarBatt->setStyleSheet(sheet);
    if (look.setFormat) progressBarBatt->setFormat(QString::fromLatin1(look.format));
    progressBarBatt->setTextVisible(look.textVisible);
    progressBarBatt->setValue(percent); // a value outside 0..100 is ignored by the bar
}

int ovkFrameSysBatt::reloadSettings() {
    return refreshSysStore(settings, settingsPath) ? 1 : -1;
}

int ovkFrameSysBatt::saveSettings() {
    return saveSysKeys(settings, settingsPath, {{"AutoPower", autoPowerIndex}});
}

void ovkFrameSysBatt::on_pushButtonPowerUp_pressed() {
    // Up stops at the last index; a reported index of -1 goes to 0 on one press.
    if (autoPowerIndex >= kAutoPowerCount - 1) return;
    ++autoPowerIndex;
    showIndex();
}

void ovkFrameSysBatt::on_pushButtonPowerDown_pressed() {
    // A reported index above the range steps down one per press, for example 9 to 8, with no text
    // until it reaches 5.
    if (autoPowerIndex <= 0) return;
    --autoPowerIndex;
    showIndex();
}

void ovkFrameSysBatt::on_pushButtonOk_released() {
    // The result of saveSettings is not checked, so the dialog is accepted even when it returns
    // -1.
    saveSettings();
    acceptAndHide();
}

void ovkFrameSysBatt::showIndex() {
    // An index outside the table shows an empty label instead of reading past autoPowerNames.
    labelAutoPower->setText(
        isAutoPowerIndex(autoPowerIndex) ? QString::fromLatin1(autoPowerNames[autoPowerIndex]) : QString());
}
