/*
 * Builds the LEQ SETUP dialog and keeps the measuring time in two forms: the duration member,
 * which the arrow keys step through leqStepDuration, and the hour, minute and second fields, which
 * setValues and step rewrite alongside it and which chosenDuration and Ok read back. setValues
 * loads a setup before a showing. Each arrow press changes one part, refreshes that part's field
 * and the summary line, and reports activity. Ok writes the chosen row and the field texts to the
 * borrowed settings, if any, then accepts and hides; Close rejects.
 */
#include "screens/leq/ovkformleqsetup.h"

#include "screens/leq/leqbars.h"
#include "settings/inifile.h"
#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QIcon>
#include <QScrollBar>

namespace {

// One entry per weighting index, in index order, so a combo row number is the weighting index that
// Ok stores and chosenWeighting returns.
const char* const kWeightingItems[kLeqWeightingCount] = {"Flat", "A Weighting", "B Weighting", "C Weighting"};

} // namespace

ovkFormLeqSetup::ovkFormLeqSetup(QWidget* parent, Qt::WindowFlags flags, IniFile* settings)
    : ScreenDialog(parent), settings(settings) {
    Q_UNUSED(flags);
    initSharedResources();
    setupUi(this);

    lineEditInputSource->setText(QStringLiteral("Mic in"));
    lineEditUnit->setText(QStringLiteral("dB SPL"));
    comboBoxWeighting->setStyleSheet(comboNormalStyle);
    comboBoxWeighting->view()->verticalScrollBar()->setStyleSheet(scrollBarStyle);
    for (const char* item : kWeightingItems)
        comboBoxWeighting->addItem(QString::fromLatin1(item));
    labelSetup->setText(QStringLiteral("LEQ SETUP"));
    labelInputSource->setText(QStringLiteral("Input Source"));
    labelUnit->setText(QStringLiteral("Unit"));
    labelWeighting->setText(QStringLiteral("Weighting"));
    labelDurationTime->setText(QStringLiteral("Duration Time"));

    // Releasing any of the eight buttons drops focus from all of them, so none keeps focus after a
    // press.
    for (QPushButton* b :
         {pushButtonClose, pushButtonOk, pushButtonHourDown, pushButtonHourUp, pushButtonMinuteDown,
          pushButtonMinuteUp, pushButtonSecondDown, pushButtonSecondUp})
        connect(b, &QPushButton::released, this, &ovkFormLeqSetup::ClearFocus);
    pushButtonOk->setIcon(QIcon(imagePath(QStringLiteral("278.bmp"))));
    pushButtonClose->setIcon(QIcon(imagePath(QStringLiteral("279.bmp"))));
    for (QPushButton* b : {pushButtonHourUp, pushButtonMinuteUp, pushButtonSecondUp})
        setBackgroundPicture(b, QStringLiteral("606.bmp"));
    for (QPushButton* b : {pushButtonHourDown, pushButtonMinuteDown, pushButtonSecondDown})
        setBackgroundPicture(b, QStringLiteral("605.bmp"));
    move(40, 64);
}

void ovkFormLeqSetup::setValues(int weighting, int hour, int minute, int second) {
    // A weighting outside 0..kLeqWeightingCount-1 sets the row to -1, which selects no row; Ok
    // then leaves the stored Weighting untouched.
    comboBoxWeighting->setCurrentIndex(weighting >= 0 && weighting < kLeqWeightingCount ? weighting : -1);
    duration = {hour, minute, second};
    lineEditHour->setText(leqTwoDigits(hour));
    lineEditMinute->setText(leqTwoDigits(minute));
    lineEditSecond->setText(leqTwoDigits(second));
    showDuration();
}

LeqDuration ovkFormLeqSetup::chosenDuration() const {
    // The fields hold the dialog's own two-digit numbers; anything else reads as 0.
    return {lineEditHour->text().toInt(), lineEditMinute->text().toInt(), lineEditSecond->text().toInt()};
}

// Steps the duration member, then rewrites only the field of the part the key names; the summary
// line is rebuilt from the whole duration.
void ovkFormLeqSetup::step(LeqDurationKey key) {
    duration = leqStepDuration(duration, key);
    switch (key) {
    case LeqDurationKey::HourUp:
    case LeqDurationKey::HourDown:
        lineEditHour->setText(leqTwoDigits(duration.hour));
        break;
    case LeqDurationKey::MinuteUp:
    case LeqDurationKey::MinuteDown:
        lineEditMinute->setText(leqTwoDigits(duration.minute));
        break;
    case LeqDurationKey::SecondUp:
    case LeqDurationKey::SecondDown:
        lineEditSecond->setText(leqTwoDigits(duration.second));
        break;
    }
    showDuration();
    activityNotice();
}

void ovkFormLeqSetup::showDuration() {
    lineEditDurationTime->setText(leqDurationText(duration));
}

void ovkFormLeqSetup::on_pushButtonOk_released() {
    if (settings != nullptr) {
        // Keys the file lacks are not added; a failed save still closes the dialog as accepted.
        if (comboBoxWeighting->currentIndex() >= 0)
            settings->setInt("Setup", "Weighting", comboBoxWeighting->currentIndex());
        // The three parts are stored as the fields' text, not taken from the duration member.
        settings->setValue("Setup", "Duration_Hour", lineEditHour->text().toLatin1().constData());
        settings->setValue("Setup", "Duration_Minute", lineEditMinute->text().toLatin1().constData());
        settings->setValue("Setup", "Duration_Second", lineEditSecond->text().toLatin1().constData());
        if (settings->save() != 1) qDebug("Leq setup: the settings file was not saved");
    }
    acceptAndHide();
}

void ovkFormLeqSetup::on_pushButtonClose_released() {
    reject();
}

void ovkFormLeqSetup::ClearFocus() {
    for (QPushButton* b :
         {pushButtonClose, pushButtonOk, pushButtonHourDown, pushButtonHourUp, pushButtonMinuteDown,
          pushButtonMinuteUp, pushButtonSecondDown, pushButtonSecondUp})
        b->clearFocus();
}

// Focus is cleared after the base class has shown the dialog, so a button focused at the last
// showing does not come back focused.
void ovkFormLeqSetup::showEvent(QShowEvent* e) {
    ScreenDialog::showEvent(e);
    ClearFocus();
}
