/*
 * Holds one paint's pixels. begin keeps a scaled picture cached per size and path, copies it into
 * the working image and takes that copy's row pointer and stride. point and column then write
 * straight into the copy, and drawOn lays it on the painter, so each paint calls begin, then the
 * writes, then drawOn.
 */
#include "screens/fft/fftlayer.h"

#include <QPainter>

#include <algorithm>
#include <utility>

void FftLayer::begin(const QSize& size, const QString& path) {
    if (picture.size() != size || picturePath != path) {
        picturePath = path;
        const QImage source(path);
        picture = source.isNull() ? QImage(size, QImage::Format_RGB32)
                                  : source.convertToFormat(QImage::Format_RGB32)
                                        .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (source.isNull()) picture.fill(Qt::black);
    }
    image = picture;
    bits = image.bits(); // the copy of the picture is made here, once per paint
    stride = image.bytesPerLine();
    w = image.width();
    h = image.height();
}

void FftLayer::column(int x, int y0, int y1, QRgb colour) {
    if (x < 0 || x >= w) return;
    if (y0 > y1) std::swap(y0, y1);
    y0 = std::max(y0, 0);
    y1 = std::min(y1, h - 1);
    // Stride counts bytes; dividing by the four-byte QRgb gives the pointer step from one row to
    // the next.
    const qsizetype step = stride / qsizetype(sizeof(QRgb));
    QRgb* p = line(y0) + x;
    for (int y = y0; y <= y1; ++y, p += step)
        *p = colour;
}

void FftLayer::drawOn(QPainter* painter) const {
    painter->drawImage(0, 0, image);
}
