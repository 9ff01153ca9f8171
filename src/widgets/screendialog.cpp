#include "widgets/screendialog.h"

ScreenDialog::ScreenDialog(QWidget* parent) : QDialog(parent, Qt::SplashScreen) {}

void ScreenDialog::reject() {
    acceptedFlag = false;
    QDialog::reject();
}

void ScreenDialog::acceptAndHide() {
    acceptedFlag = true;
    QDialog::accept();
}

void ScreenDialog::activityNotice() {
    sendActivityPress(this);
}

bool ScreenDialog::event(QEvent* e) {
    QWidget* owner = parentWidget();
    inputRelay.relay(owner != nullptr ? owner->parentWidget() : nullptr, e);
    return QDialog::event(e);
}

void ScreenDialog::showEvent(QShowEvent* e) {
    acceptedFlag = false;
    QDialog::showEvent(e);
    grabKeyboard();
}

void ScreenDialog::hideEvent(QHideEvent* e) {
    // Every way of hiding (Ok, Close, Escape, the owner) ends here; the grab must not outlive it.
    releaseKeyboard();
    QDialog::hideEvent(e);
}
