#include "screens/common/screendialog.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace {

// Only input goes on to the main window: a close, hide, move or resize meant for the dialog
// must never act on the main window.
bool isForwardedInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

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
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
}

bool ScreenDialog::event(QEvent* e) {
    QWidget* owner = parentWidget();
    QWidget* target = owner != nullptr ? owner->parentWidget() : nullptr;
    if (target != nullptr && !forwarding && isForwardedInput(e->type())) {
        // A copy, so that the receiver's accept or ignore does not decide for the dialog.
        const std::unique_ptr<QEvent> copy(e->clone());
        forwarding = true;
        QCoreApplication::sendEvent(target, copy.get());
        forwarding = false;
    }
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
