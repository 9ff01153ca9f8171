/*
 * Builds the save question as a frameless splash window at a fixed screen spot, showing the page
 * of the asked kind. It passes every event to the parent through the input relay and swallows key
 * presses.
 */
#include "calibration/ovkframecalsave.h"

#include "widgets/widgetpictures.h"

#include <QEventLoop>
#include <QKeyEvent>

ovkFrameCalSave::ovkFrameCalSave(QWidget* parent, Qt::WindowFlags, int page)
    : QDialog(parent, Qt::SplashScreen) {
    ui.setupUi(this);
    if (page >= 0 && page < ui.stackedWidget->count()) ui.stackedWidget->setCurrentIndex(page);
    move(kScreenX, kScreenY);
    setBackgroundPicture(ui.pushButtonOk, QStringLiteral("278.bmp"));
    setBackgroundPicture(ui.pushButtonClose, QStringLiteral("279.bmp"));
}

bool ovkFrameCalSave::event(QEvent* e) {
    inputRelay.relay(parentWidget(), e);
    return QDialog::event(e);
}

void ovkFrameCalSave::keyPressEvent(QKeyEvent* e) {
    // Only the two keys answer; Escape and Enter must not close the question.
    e->accept();
}

int ovkFrameCalSave::ask() {
    setResult(0);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    setModal(true);
    show();
    // If show() left it hidden, no loop runs and the answer is 0.
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    return result() == QDialog::Accepted ? 1 : 0;
}
