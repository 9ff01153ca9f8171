#pragma once
// What an FFT graph draws in one paint, written pixel by pixel into an opaque image of the
// graph's size that starts as the graph's picture, then laid on the painter in one copy. A
// graph repaints its 320 columns with every spectrum packet; one painter call per column
// and per hold point would cost several times the packet's handling.

#include <QImage>
#include <QRgb>
#include <QString>

class QPainter;

class FftLayer {
  public:
    // Starts a paint of `size`: the layer holds the picture at `path` scaled to that size
    // (black where there is none).
    void begin(const QSize& size, const QString& path);
    // What a 1-pixel pen draws, clipped to the layer.
    void point(int x, int y, QRgb colour) {
        if (x >= 0 && x < w && y >= 0 && y < h) line(y)[x] = colour;
    }
    // From y0 to y1, both ends included.
    void column(int x, int y0, int y1, QRgb colour);
    void drawOn(QPainter* painter) const;

  private:
    QRgb* line(int y) { return reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride); }

    QImage image;
    QImage picture;
    QString picturePath;
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int w = 0, h = 0;
};
