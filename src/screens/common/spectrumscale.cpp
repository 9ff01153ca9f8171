#include "screens/common/spectrumscale.h"

#include <QColor>
#include <QDebug>
#include <QPainter>
#include <QPoint>

#include <algorithm>

int rangeTop(int unit, int inputSource, int rangeIndex) {
    const double* table = unit == 0 ? splRangeTops : dbuRangeTops;
    const int tableLast = (unit == 0 ? kSplRangeCount : kDbuRangeCount) - 1;
    const int last = std::min(rangeIndexLimit(inputSource), tableLast);
    const int index = std::clamp(rangeIndex, 0, last);
    if (index != rangeIndex)
        qDebug() << "rangeTop: range index" << rangeIndex << "outside 0.." << last << "for unit" << unit
                 << "input" << inputSource << "- using" << index;
    return int(table[index]); // the tables hold whole numbers; int() truncates toward zero
}

std::array<QString, kChannelYKeyCount> channelYKeyTexts(int unit, int inputSource, int rangeIndex) {
    const int first = rangeTop(unit, inputSource, rangeIndex) - (unit == 0 ? 10 : 0);
    std::array<QString, kChannelYKeyCount> texts;
    for (int k = 0; k < kChannelYKeyCount; ++k)
        texts[k] = QString::number(first - 10 * k);
    return texts;
}

std::array<QString, kSubSumYKeyCount> subSumYKeyTexts(int unit, int inputSource, int rangeIndex) {
    const int first = rangeTop(unit, inputSource, rangeIndex) + (unit == 0 ? 0 : 10);
    std::array<QString, kSubSumYKeyCount> texts;
    for (int k = 0; k < kSubSumYKeyCount; ++k)
        texts[k] = QString::number(first - 10 * k);
    return texts;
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
    return QString::number(value, 'f', std::clamp(decimals, 0, 6));
}

void drawPeakMarker(QPainter* painter, int x, int y, const QColor& colour) {
    QPoint dots[kPeakMarkerRows * kPeakMarkerColumns];
    int n = 0;
    for (int r = 0; r < kPeakMarkerRows; ++r)
        for (int c = 0; c < kPeakMarkerColumns; ++c)
            if (fftPeakMarkerBitmap[r * kPeakMarkerColumns + c]) dots[n++] = QPoint(x + c, y + r);
    painter->setPen(QPen(colour, 1));
    painter->drawPoints(dots, n);
}
