/*
 * Forwards a graph's mouse release to the widget two levels above it as a new left-button release,
 * delivered synchronously.
 */
#include "screens/common/spectrumgraph.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

void passReleaseUp(QWidget* graph, const QPoint& at) {
    QWidget* parent = graph != nullptr ? graph->parentWidget() : nullptr;
    QWidget* holder = parent != nullptr ? parent->parentWidget() : nullptr;
    // Without a parent or a grandparent nothing is sent.
    if (holder == nullptr) return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), holder->mapToGlobal(QPointF(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(holder, &release);
}
