/*
 * Holds the phase plot's rules that are not inline: filling points from byte pairs, sizing a
 * packet's point bytes and placing the clip indicators.
 */
#include "screens/phase/phaseplot.h"

#include <algorithm>

int phaseFillPoints(const char* bytes, int length, QPoint* out) {
    // Null bytes give zero points whatever the length.
    const int count = bytes != nullptr ? phasePointCount(length) : 0;
    const auto* b = reinterpret_cast<const uint8_t*>(bytes);
    for (int k = 0; k < count; ++k)
        out[k] = phasePoint(b[2 * k], b[2 * k + 1]);
    return count;
}

int phasePacketBytes(int64_t lengthField, int arrived) {
    // For example, a length field of 216 with 150 bytes arrived gives min(200, 150) = 150. A field
    // of 10 gives -6, which becomes 0.
    const int64_t n = std::min<int64_t>(lengthField - 16, arrived);
    return n > 0 ? int(n) : 0;
}

PhaseClipPlaces phaseClipPlaces(const QRect& region, int w, int h) {
    // Integer divisions truncate toward zero, as the places were laid out.
    const int x = (region.width() - 148) / 2 + region.left() - w / 2;
    PhaseClipPlaces p;
    p.alone = QPoint(x, (region.height() - 60) / 2 + region.top() - h / 2);
    p.ch1Both = QPoint(x, region.top() + (region.height() - 120) / 3 - 10 - h / 2);
    p.ch2Both = QPoint(x, region.top() + (2 * region.height() - 240) / 3 + 60 - h / 2);
    return p;
}
