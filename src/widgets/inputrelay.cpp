/*
 * Passes input events on to another widget as copies, and makes a synthetic left press that
 * travels the same way.
 */
#include "widgets/inputrelay.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

bool isRelayedInput(QEvent::Type type) {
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

void InputRelay::relay(QWidget* target, QEvent* e) {
    if (target == nullptr || busy || !isRelayedInput(e->type())) return;
    const std::unique_ptr<QEvent> copy(e->clone());
    // busy stays set while the copy is delivered. If the target sends the event back to this
    // dialog, relay returns at once instead of looping.
    busy = true;
    QCoreApplication::sendEvent(target, copy.get());
    busy = false;
}

void sendActivityPress(QWidget* widget) {
    if (widget == nullptr) return;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), widget->mapToGlobal(QPointF(0, 0)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}
