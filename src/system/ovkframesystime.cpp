/*
 * Keeps the shown date and time in one ClockValues, clock, and mirrors it in five labels. The
 * constructor seeds clock from date.tmp, applyReport replaces it from the report bytes, and each
 * arrow press steps it. Every change is followed by showValues, so getTime, which encodes clock
 * rather than reading the labels, always hands back what is shown. setupUi must run first, because
 * the keypad table, the pictures and the labels all use the form's buttons.
 */
#include "system/ovkframesystime.h"

#include "settings/regularfile.h"
#include "widgets/sharedstyles.h"

#include <QFile>

namespace {

// The name has no folder part, so it is looked up in the working folder.
constexpr char kDateFile[] = "date.tmp";
constexpr qint64 kDateLineMax = 256; // far more than five numbers need

} // namespace

ovkFrameSysTime::ovkFrameSysTime(QWidget* parent, Qt::WindowFlags, const char*)
    : SystemDialog(parent, {buttonRaisedStyle, buttonRaisedStyle, true}) {
    setupUi(this);
    setHighlightStart(pushButtonClose);
    // Each row names a button, then its four keypad neighbours; nullptr marks a direction with no
    // neighbour.
    keypad().setTable({
        {pushButtonClose, pushButtonYUp, nullptr, pushButtonOk, nullptr},
        {pushButtonHDown, nullptr, pushButtonMDown, nullptr, pushButtonHUp},
        {pushButtonHUp, nullptr, pushButtonMUp, pushButtonHDown, pushButtonMinDown},
        {pushButtonMinDown, nullptr, pushButtonDDown, pushButtonHUp, pushButtonMinUp},
        {pushButtonMinUp, nullptr, pushButtonDUp, pushButtonMinDown, nullptr},
        {pushButtonMDown, pushButtonHDown, pushButtonOk, nullptr, pushButtonMUp},
        {pushButtonMUp, pushButtonHUp, pushButtonOk, pushButtonMDown, pushButtonDDown},
        {pushButtonDDown, pushButtonMinDown, pushButtonOk, pushButtonMUp, pushButtonDUp},
        {pushButtonDUp, pushButtonMinUp, pushButtonOk, pushButtonDDown, pushButtonYDown},
        {pushButtonYDown, pushButtonMinUp, pushButtonOk, pushButtonDUp, pushButtonYUp},
        {pushButtonYUp, pushButtonMinUp, pushButtonClose, pushButtonYDown, nullptr},
        {pushButtonOk, pushButtonMDown, nullptr, nullptr, pushButtonClose},
    });
    // All twelve buttons, the arrows included, lose focus on release, so none stays focused after
    // a press.
    clearFocusOnRelease({pushButtonOk, pushButtonClose, pushButtonYUp, pushButtonYDown, pushButtonMUp,
                         pushButtonMDown, pushButtonDUp, pushButtonDDown, pushButtonHUp, pushButtonHDown,
                         pushButtonMinUp, pushButtonMinDown});
    setButtonPicture(pushButtonOk, "278.bmp");
    setButtonPicture(pushButtonClose, "279.bmp");
    for (QPushButton* b :
         {pushButtonYDown, pushButtonMDown, pushButtonDDown, pushButtonHDown, pushButtonMinDown})
        setButtonPicture(b, "605.bmp");
    for (QPushButton* b : {pushButtonYUp, pushButtonMUp, pushButtonDUp, pushButtonHUp, pushButtonMinUp})
        setButtonPicture(b, "606.bmp");
    // Reading comes before showValues, so the labels start from the file's values. When the file
    // is absent or cannot be opened, they start from clock's initial ones.
    readDateFile();
    showValues();
}

void ovkFrameSysTime::readDateFile() {
    // A starting guess only: the instrument's report replaces it before the dialog is shown.
    QFile file(QString::fromLatin1(kDateFile));
    if (!isRegularFile(file.fileName()) || !file.open(QIODevice::ReadOnly)) return;
    QByteArray line = file.readLine(kDateLineMax);
    // Both endings are stripped, so a line ending in \r\n reaches the parser as just its numbers.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    clock = parseDateLine(line, clock);
}

void ovkFrameSysTime::applyReport(const char* deviceTime) {
    if (!deviceTime) return;
    // The cast lets the decoder read each byte as 0..255 rather than as a possibly negative char.
    clock = decodeDeviceTime(reinterpret_cast<const unsigned char*>(deviceTime));
    showValues();
}

void ovkFrameSysTime::getTime(unsigned char* out) const {
    encodeDeviceTime(clock, out);
}

void ovkFrameSysTime::step(ClockStep s) {
    clock = stepClock(clock, s);
    showValues();
    // The arrows keep their presses to themselves; this tells the main window of the activity.
    activityNotice();
}

// Plain decimal with no padding: minute 5 shows as "5", not "05".
void ovkFrameSysTime::showValues() {
    labelY->setText(QString::number(clock.year));
    labelM->setText(QString::number(clock.month));
    labelD->setText(QString::number(clock.day));
    labelH->setText(QString::number(clock.hour));
    labelMin->setText(QString::number(clock.minute));
}
