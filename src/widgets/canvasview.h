#pragma once
// Base of every graph: paints the optional background picture, then lends its painter to
// the graph through paintEven, so a graph draws in its slot and never overrides paintEvent.

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QWidget>

class CanvasView : public QWidget {
    Q_OBJECT
  public:
    explicit CanvasView(QWidget* parent = nullptr, const char* name = nullptr);

    // Resource path of the background picture, "" for none; shown from the next paint on.
    void setBackground(const QString& path);
    const QString& backgroundPath() const { return background; }

  signals:
    // Emitted inside every paint event with that event's painter (use a direct connection).
    void paintEven(QPainter* paint);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    QPen pen;       // for the graphs; the base does not use it
    QPixmap canvas; // widget-sized at construction; the base never draws it
    QString background;

  private:
    const QPixmap& scaledBackground();

    // The background scaled to the widget, kept while path and size stay the same: the graphs
    // repaint every 20 to 100 ms and the picture rarely changes.
    QString cachedPath;
    QSize cachedSize;
    QPixmap cachedPixmap;
};
