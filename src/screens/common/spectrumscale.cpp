/*
 * Derives Y key texts and positions, range indices, clip indicator places and reading texts from
 * the scale tables, and draws the peak arrow. rangeTop is the one place a range index is bounded,
 * and both key-text functions go through it, so every key text comes from an in-table entry.
 */
#include "screens/common/spectrumscale.h"

#include <QColor>
#include <QDebug>
#include <QPainter>
#include <QPoint>

#include <algorithm>

int rangeTop(int unit, int inputSource, int rangeIndex) {
    const double* table = unit == 0 ? splRangeTops : dbuRangeTops;
    const int tableLast = (unit == 0 ? kSplRangeCount : kDbuRangeCount) - 1;
    // The bound is the smaller of the input's limit and the table's end: dB SPL with Line in gives
    // min(10, 8) = 8.
    const int last = std::min(rangeIndexLimit(inputSource), tableLast);
    const int index = std::clamp(rangeIndex, 0, last);
    // A clamped index is logged, not rejected, so a bad value still yields keys.
    if (index != rangeIndex)
        qDebug() << "rangeTop: range index" << rangeIndex << "outside 0.." << last << "for unit" << unit
                 << "input" << inputSource << "- using" << index;
    return int(table[index]); // the tables hold whole numbers; int() truncates toward zero
}

std::array<QString, kChannelYKeyCount> channelYKeyTexts(int unit, int inputSource, int rangeIndex) {
    // Example: Unit 0, Mic in, index 2 reads 120, so the keys run 110, 100, 90, 80, 70; Unit 1 at
    // index 2 reads 5, giving 5 down to -35.
    const int first = rangeTop(unit, inputSource, rangeIndex) - (unit == 0 ? 10 : 0);
    std::array<QString, kChannelYKeyCount> texts;
    for (int k = 0; k < kChannelYKeyCount; ++k)
        texts[k] = QString::number(first - 10 * k);
    return texts;
}

std::array<QString, kSubSumYKeyCount> subSumYKeyTexts(int unit, int inputSource, int rangeIndex) {
    // The subtract/sum keys start 10 above a channel's: Unit 0 at index 0 gives 130 down to 70.
    const int first = rangeTop(unit, inputSource, rangeIndex) + (unit == 0 ? 0 : 10);
    std::array<QString, kSubSumYKeyCount> texts;
    for (int k = 0; k < kSubSumYKeyCount; ++k)
        texts[k] = QString::number(first - 10 * k);
    return texts;
}

bool pickRangeIndex(int micRange, int lineRange, int inputSource, int* rangeIndex) {
    // Both reported ranges are checked against their own input's limit, whichever input is active,
    // so one bad value rejects the pair.
    if (micRange < 0 || micRange > rangeIndexLimit(0) || lineRange < 0 || lineRange > rangeIndexLimit(1)) {
        qDebug("Y ranges %d/%d out of range: keeping %d", micRange, lineRange, *rangeIndex);
        return false;
    }
    *rangeIndex = inputSource == 0 ? micRange : lineRange;
    return true;
}

std::array<int, 6> channelAxisKeyRows(const std::array<int, 5>& r, const AxisKeyOffsets& at) {
    return {r[0] + at.yMax, r[1] + at.grid, r[2] + at.grid, r[3] + at.grid, r[4] + at.yMin, r[4] + at.unit};
}

std::array<int, 8> subSumAxisKeyRows(const std::array<int, 7>& y) {
    return {y[0] - 4, y[1] - 3, y[2] - 3, y[3] - 3, y[4] - 3, y[5] - 3, y[6] - 3, y[6] + 8};
}

SubSumClipPlacement subSumClipPlacement(int state, int W, int H, int w, int h) {
    SubSumClipPlacement placement;
    // Integer halving: W 320, H 228, w 20, h 10 gives the centre (150, 109).
    const QPoint centre(W / 2 - w / 2, H / 2 - h / 2);
    switch (state) {
    case 1:
        placement.ch1 = centre;
        placement.showCh1 = true;
        break;
    case 2:
        placement.ch2 = centre;
        placement.showCh2 = true;
        break;
    case 3:
        // With both indicators shown they share one column and sit 95 pixels apart, starting from
        // H / 6 - h / 2 + 30.
        placement.ch1 = QPoint(W / 2 - w / 2, H / 6 - h / 2 + 30);
        placement.ch2 = QPoint(W / 2 - w / 2, H / 6 - h / 2 + 125);
        placement.showCh1 = placement.showCh2 = true;
        break;
    default:
        break;
    }
    return placement;
}

std::array<QString, kEqYKeyCount> eqYKeyTexts() {
    return {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("-10"),
            QStringLiteral("-20")};
}

QString unitKeyText(int unit) {
    return unit == 0 ? QStringLiteral("dBS") : QStringLiteral("dBu");
}

const QString unitNames[kUnitCount] = {QStringLiteral("dB SPL"), QStringLiteral("dBu"), QStringLiteral("dBV"),
                                       QStringLiteral("Volt")};

const QString weightingShortNames[kWeightingCount] = {QStringLiteral("Flat"), QStringLiteral("A-Wtd"),
                                                      QStringLiteral("B-Wtd"), QStringLiteral("C-Wtd")};

QString formatReading(double value, int decimals) {
    if (value == kAbsentValue) return QStringLiteral("- - -");
    // Decimals are clamped to 0..6, so -1 shows none and 9 shows six.
    return QString::number(value, 'f', std::clamp(decimals, 0, 6));
}

void drawPeakMarker(QPainter* painter, int x, int y, const QColor& colour) {
    QPoint dots[kPeakMarkerRows * kPeakMarkerColumns];
    int n = 0;
    // Dots are collected row by row and drawn in one call; n counts the nonzero cells.
    for (int r = 0; r < kPeakMarkerRows; ++r)
        for (int c = 0; c < kPeakMarkerColumns; ++c)
            if (fftPeakMarkerBitmap[r * kPeakMarkerColumns + c]) dots[n++] = QPoint(x + c, y + r);
    painter->setPen(QPen(colour, 1));
    painter->drawPoints(dots, n);
}
