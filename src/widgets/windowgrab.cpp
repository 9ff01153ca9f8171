/*
 * Produces the picture of a window as it appears on screen, the program's own windows over it
 * included. grabAsSeen first asks the window's screen for a grab of its native window, except on
 * the offscreen and minimal platforms. When no screen is found or the grab is null, it falls back
 * to composeWithWindowsOnTop: the window's own grab, with every visible top-level widget that
 * overlaps it painted at its offset. Those widgets are ordered by stackingRank, so plain windows
 * come first, then modal ones, the active window and the active modal widget last.
 */
#include "widgets/windowgrab.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Platforms whose window grab is the window's own buffer, not the screen: other windows over
// it would be missing.
bool grabsTheScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Drawn later means on top.
int stackingRank(const QWidget* w) {
    if (w == QApplication::activeModalWidget()) return 3;
    if (w == QApplication::activeWindow()) return 2;
    return w->windowModality() != Qt::NonModal || w->isModal() ? 1 : 0;
}

} // namespace

QPixmap composeWithWindowsOnTop(QWidget* window) {
    QPixmap picture = window->grab();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    QList<QWidget*> above;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && w->windowType() != Qt::Desktop &&
            QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(area))
            above << w;
    // stable_sort keeps the order that topLevelWidgets gives among windows of equal rank, so ties
    // are painted in that order.
    std::stable_sort(above.begin(), above.end(),
                     [](const QWidget* a, const QWidget* b) { return stackingRank(a) < stackingRank(b); });
    QPainter painter(&picture);
    for (QWidget* w : above)
        painter.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - area.topLeft(), w->grab());
    return picture;
}

QPixmap grabAsSeen(QWidget* window) {
    if (window == nullptr) return QPixmap();
    if (grabsTheScreen()) {
        QScreen* screen =
            window->windowHandle() != nullptr ? window->windowHandle()->screen() : window->screen();
        if (screen != nullptr) {
            const QPixmap shot = screen->grabWindow(window->winId());
            if (!shot.isNull()) return shot;
        }
    }
    return composeWithWindowsOnTop(window);
}
