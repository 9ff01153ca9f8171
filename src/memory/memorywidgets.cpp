/*
 * Small widget helpers for the file dialog and its prompt: painting a compiled-in picture on a
 * widget's background, choosing which event types count as input to forward, re-sending a copy of
 * such an event to another widget, and sending a synthetic left-button press so the forwarding
 * chain sees user activity.
 */
#include "memory/memorywidgets.h"

#include "app/sharedstyles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace memoryui {

void setBackgroundPicture(QWidget* widget, const QString& file) {
    if (!widget) return;
    initSharedResources();
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, widget->backgroundRole(), QBrush(QPixmap(imagePath(file))));
    widget->setPalette(palette);
}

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

void forwardInput(QWidget* target, QEvent* e) {
    if (!target || !e) return;
    // The clone is owned here and deleted on return; sendEvent delivers it synchronously, so the
    // copy lives through its whole handling.
    const std::unique_ptr<QEvent> copy(e->clone());
    QCoreApplication::sendEvent(target, copy.get());
}

void sendActivityPress(QWidget* widget) {
    if (!widget) return;
    // Local point (0, 0) is also mapped to screen coordinates, so the press carries a matching
    // global position.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), widget->mapToGlobal(QPointF(0, 0)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

} // namespace memoryui
