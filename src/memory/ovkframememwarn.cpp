/*
 * Runs the overwrite prompt. Ok and Close answer on release: each sets the accepted flag before
 * the dialog closes, and Escape goes through reject with the same answer as Close. Each showing
 * clears the answer and grabs the keyboard, and the grab lasts until the prompt hides or closes.
 * closingWithOk marks the one path on which closeEvent must keep a true answer. Every event is
 * first handed to the input relay together with the parent widget, then handled as usual.
 */
#include "memory/ovkframememwarn.h"

#include "widgets/sharedstyles.h"
#include "widgets/inputrelay.h"
#include "widgets/widgetpictures.h"

#include <QCloseEvent>

namespace {

enum KeypadKey { KeyUp = 0, KeyDown = 1, KeyLeft = 2, KeyRight = 3, KeyEnter = 8 };

} // namespace

ovkFrameMemWarn::ovkFrameMemWarn(QWidget* parent, Qt::WindowFlags flags, const char* text)
    : QDialog(parent, Qt::SplashScreen) {
    Q_UNUSED(flags);
    setupUi(this);
    // Plain text, so that the question is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    setMessage(text);
    move(89, 77);
    setBackgroundPicture(pushButtonOk, QStringLiteral("278.bmp"));
    setBackgroundPicture(pushButtonClose, QStringLiteral("279.bmp"));
}

void ovkFrameMemWarn::setMessage(const char* text) {
    setMessage(QString::fromLatin1(text ? text : ""));
}

void ovkFrameMemWarn::setMessage(const QString& text) {
    label->setText(text);
}

QString ovkFrameMemWarn::message() const {
    return label->text();
}

void ovkFrameMemWarn::on_pushButtonOk_pressed() {}

void ovkFrameMemWarn::on_pushButtonClose_pressed() {}

// closingWithOk is set only around close(), so closeEvent, which clears the flag on any other
// close, keeps this true answer; accept() then sets the Accepted result for a modal exec.
void ovkFrameMemWarn::on_pushButtonOk_released() {
    acceptedFlag = true;
    closingWithOk = true;
    close();
    closingWithOk = false;
    accept();
}

void ovkFrameMemWarn::on_pushButtonClose_released() {
    acceptedFlag = false;
    close();
    QDialog::reject();
}

void ovkFrameMemWarn::reject() {
    // Escape lands here: it answers the question as Close does.
    acceptedFlag = false;
    QDialog::reject();
}

bool ovkFrameMemWarn::event(QEvent* e) {
    inputRelay.relay(parentWidget(), e);
    return QDialog::event(e);
}

void ovkFrameMemWarn::showEvent(QShowEvent* e) {
    // Each showing asks anew: an answer left from the last question does not count.
    acceptedFlag = false;
    pushButtonClose->clearFocus();
    pushButtonOk->clearFocus();
    QDialog::showEvent(e);
    grabKeyboard();
}

void ovkFrameMemWarn::hideEvent(QHideEvent* e) {
    // Escape hides without a close event; the grab must not outlive the prompt.
    releaseKeyboard();
    QDialog::hideEvent(e);
}

void ovkFrameMemWarn::closeEvent(QCloseEvent* e) {
    if (!closingWithOk) acceptedFlag = false;
    // The keypad highlight goes back to the raised style and is dropped, so a handleKey whose
    // Enter click closed the prompt sees null and stops.
    if (keyHighlighted) {
        keyHighlighted->setStyleSheet(buttonRaisedStyle);
        keyHighlighted = nullptr;
        keyFocusState = 1;
    }
    releaseKeyboard();
    e->accept();
}

void ovkFrameMemWarn::setInitialFocus() {
    keyHighlighted = pushButtonOk;
    keyHighlighted->setStyleSheet(buttonFocusStyle);
    keyFocusState = 2;
}

// Left and Right move only between the two buttons; Up, Down and any other key just redraw the
// current highlight.
void ovkFrameMemWarn::handleKey(int key) {
    if (!keyHighlighted) return;
    keyHighlighted->setStyleSheet(buttonRaisedStyle);
    if (key == KeyLeft && keyHighlighted == pushButtonClose)
        keyHighlighted = pushButtonOk;
    else if (key == KeyRight && keyHighlighted == pushButtonOk)
        keyHighlighted = pushButtonClose;
    else if (key == KeyEnter) {
        QPushButton* pressed = keyHighlighted;
        pressed->click();
        if (!keyHighlighted) return; // the click closed the prompt and dropped the highlight
    }
    keyHighlighted->setStyleSheet(buttonFocusStyle);
}
