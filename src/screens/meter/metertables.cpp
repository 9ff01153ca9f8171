/*
 * Turns the level meter's packet values into what its readout shows: the frequency text, the RMS
 * decimals count, bounded text fields and the range index after a range key. Bad input falls back
 * to a fixed text or to the previous value.
 */
#include "screens/meter/metertables.h"

#include "screens/common/spectrumscale.h"
#include "screens/measure/measurelogic.h"

#include <QDebug>

#include <cmath>
#include <cstring>

QString meterFrequencyText(double hz) {
    if (hz == kAbsentValue || !std::isfinite(hz)) return QStringLiteral("- - -");
    return QString::number(hz, 'f', 1) + QStringLiteral("Hz");
}

int meterDecimals(double decimals, int previous) {
    if (!std::isfinite(decimals) || decimals < 0 || decimals > kMeterMaxDecimals) {
        qDebug("RMS decimals %g out of range: keeping %d", decimals, previous);
        return previous;
    }
    return int(decimals);
}

QString meterFieldText(const char* text) {
    if (text == nullptr) return QString();
    // The field need not end in a NUL: memchr looks at no more than kMeterTextSize bytes, so a
    // 10-byte field without one gives all 10 bytes.
    const void* nul = std::memchr(text, 0, kMeterTextSize);
    const int n = nul != nullptr ? int(static_cast<const char*>(nul) - text) : kMeterTextSize;
    return QString::fromLatin1(text, n);
}

int meterRangeStep(int range, int inputSource, bool down, bool locked) {
    if (locked) return range;
    if (down) return range < measureRangeLimit(inputSource) ? range + 1 : range;
    return range > 0 ? range - 1 : range;
}
