/*
 * Centres dialogs over their owner and shows them modal without waiting; the caller then raises a
 * PendingDialog, whose takeClosed reports the first poll that finds the dialog hidden.
 */
#include "screens/common/dialogpoll.h"

#include <QWidget>

void centreOver(QWidget* dialog, const QWidget* owner) {
    if (dialog == nullptr || owner == nullptr) return;
    // A top-level dialog moves in screen coordinates; so does a top-level owner's pos().
    const QPoint origin = owner->isWindow() ? owner->pos() : owner->mapToGlobal(QPoint(0, 0));
    // Example: owner at (100,50) sized 800x600 and dialog 200x100 give (400,300).
    dialog->move(centredPosition(origin.x(), origin.y(), owner->size(), dialog->size()));
}

void showCentred(QWidget* dialog, const QWidget* owner) {
    if (dialog == nullptr) return;
    dialog->setWindowModality(Qt::ApplicationModal);
    centreOver(dialog, owner);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

bool PendingDialog::takeClosed(const QWidget* dialog) {
    // A null dialog counts as closed, so a raised flag still falls once.
    if (!pending || (dialog != nullptr && dialog->isVisible())) return false;
    pending = false;
    return true;
}
