/*
 * Paints the optional background picture, scaled to the widget and cached, then hands the same
 * painter to the graph through paintEven within each paint event.
 */
#include "widgets/canvasview.h"

#include <QPainter>

CanvasView::CanvasView(QWidget* parent, const char* name) : QWidget(parent) {
    if (name) setObjectName(QString::fromLatin1(name));
    canvas = QPixmap(width(), height());
}

void CanvasView::setBackground(const QString& path) {
    background = path;
}

bool CanvasView::event(QEvent* e) {
    return QWidget::event(e);
}

const QPixmap& CanvasView::scaledBackground() {
    // Rescales only when the path or the size changed. A path that fails to load caches a null
    // pixmap, so nothing is drawn until the path or size changes.
    if (cachedPath != background || cachedSize != size()) {
        cachedPath = background;
        cachedSize = size();
        const QPixmap picture(background);
        cachedPixmap = picture.isNull()
                           ? QPixmap()
                           : picture.scaled(cachedSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return cachedPixmap;
}

void CanvasView::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter painter(this);
    painter.save();
    if (!background.isEmpty()) {
        const QPixmap& picture = scaledBackground();
        if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
    }
    emit paintEven(&painter);
    painter.restore();
    painter.end();
}
