#include "system/systemdialog.h"

#include "app/sharedstyles.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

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
    QPalette palette = button->palette();
    palette.setBrush(QPalette::All, button->backgroundRole(),
                     QBrush(QPixmap(imagePath(QString::fromLatin1(file)))));
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

void SystemDialog::activityNotice() {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), mapToGlobal(QPointF(0, 0)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
}

void SystemDialog::setInitialFocus() {
    highlight.start(highlightStart);
}

void SystemDialog::handleKey(int code) {
    highlight.handleKey(code);
}

bool SystemDialog::event(QEvent* e) {
    QWidget* owner = parentWidget();
    if (owner && !forwarding && isForwardedInput(e->type())) {
        // A copy, so that the owner's accept or ignore does not decide for the dialog.
        const std::unique_ptr<QEvent> copy(e->clone());
        forwarding = true;
        QCoreApplication::sendEvent(owner, copy.get());
        forwarding = false;
    }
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
