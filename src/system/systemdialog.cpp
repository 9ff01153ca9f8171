#include "system/systemdialog.h"

#include "widgets/sharedstyles.h"
#include "widgets/widgetpictures.h"

#include <QAbstractButton>
#include <QPushButton>

SystemDialog::SystemDialog(QWidget* parent, const Look& look)
    : QDialog(parent, kDialogWindowFlags), highlight(buttonFocusStyle, look.keyNormalStyle),
      closeStyle(look.closeNormalStyle), holdsKeyboard(look.holdsKeyboard) {
    initSharedResources();
}

void SystemDialog::reject() {
    acceptedFlag = false;
    QDialog::reject();
}

void SystemDialog::acceptAndHide() {
    acceptedFlag = true;
    QDialog::accept(); // hides without a close event, which would count as a rejection
}

void SystemDialog::rejectAndHide() {
    reject();
}

void SystemDialog::ClearFocus() {
    for (QPushButton* b : findChildren<QPushButton*>())
        b->clearFocus();
}

void SystemDialog::clearFocusOnRelease(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* b : buttons)
        connect(b, &QPushButton::released, this, &SystemDialog::ClearFocus);
}

void SystemDialog::setButtonPicture(QAbstractButton* button, const char* file) {
    if (!button) return;
    setBackgroundPicture(button, QString::fromLatin1(file));
    button->setAutoFillBackground(true);
}

void SystemDialog::activityNotice() {
    sendActivityPress(this);
}

void SystemDialog::setInitialFocus() {
    highlight.start(highlightStart);
}

void SystemDialog::handleKey(int code) {
    highlight.handleKey(code);
}

bool SystemDialog::event(QEvent* e) {
    inputRelay.relay(parentWidget(), e);
    return QDialog::event(e);
}

void SystemDialog::showEvent(QShowEvent* e) {
    // Each showing asks anew: an answer left from the last one does not count.
    acceptedFlag = false;
    ClearFocus();
    QDialog::showEvent(e);
    if (holdsKeyboard) grabKeyboard();
}

void SystemDialog::hideEvent(QHideEvent* e) {
    // Every way of hiding ends here (Ok, Close, Escape, the owner); neither the keyboard grab
    // nor a keypad highlight may outlive it.
    highlight.drop(closeStyle);
    if (holdsKeyboard) releaseKeyboard();
    QDialog::hideEvent(e);
}
