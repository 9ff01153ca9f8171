#include "calibration/ovkframecalsave.h"

#include "widgets/widgetpictures.h"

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
