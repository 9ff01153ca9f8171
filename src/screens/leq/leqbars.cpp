/*
 * Computes the numbers and texts of the Leq bar graphs: a range's 60 dB scale, the height of a
 * level on six grid segments, the bar under a press, and the readout and band-name strings.
 */
#include "screens/leq/leqbars.h"

#include "screens/common/spectrumscale.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// Indexed by bar number and read only by leqBandName. The array size ties it to kLeqBars.
const char* const kBandNames[kLeqBars] = {"31.5Hz", "63Hz", "125Hz", "250Hz", "500Hz", "1KHz",
                                          "2KHz",   "4KHz", "8KHz",  "16KHz", "ALLHz"};

constexpr double kSpan = 60;    // dB from the bottom to the top of every scale
constexpr double kSegment = 10; // dB between two grid levels

} // namespace

const char* const leqBandLabels[kLeqBars] = {"31.5", " 63 ", "125 ", "250 ",  "500 ", " 1K ",
                                             " 2K ", " 4K ", " 8K ", " 16K ", "  A "};

// For example, type 0 with range 7 takes splRangeTops[7] as the top, while types 1..3 take
// dbuRangeTops plus 10. The bottom is always 60 below the top.
bool leqScaleFor(int scaleType, int rangeIndex, LeqScale* scale) {
    double top = 0;
    if (scaleType == 0 && rangeIndex >= 0 && rangeIndex < kSplRangeCount)
        top = splRangeTops[rangeIndex];
    else if (scaleType >= 1 && scaleType <= 3 && rangeIndex >= 0 && rangeIndex < kDbuRangeCount)
        top = dbuRangeTops[rangeIndex] + kSegment;
    else
        return false;
    // A null scale turns the call into a plain validity check.
    if (scale != nullptr) *scale = {top, top - kSpan};
    return true;
}

std::array<QString, 5> leqScaleKeyTexts(int rangeIndex) {
    return channelYKeyTexts(0, 0, rangeIndex);
}

double leqTakeLevel(double value) {
    // NaN and infinities become -256, the missing marker.
    return std::isfinite(value) ? value : kLeqNoValue;
}

int leqBarHeight(double value, double bottom, int plotHeight, const LeqGridRows& rows) {
    if (std::isnan(value) || value == kLeqNoValue || value <= bottom) return 0;
    if (value > bottom + kSpan) return plotHeight;
    const int h = plotHeight;
    const auto [r1, r2, r3, r4, r5] = rows;
    // Each segment: its height at its lower end and its pixels per 10 dB, lowest first.
    const int lowerEnd[6] = {0, h - r5, h - r4, h - r3, h - r2, h - r1};
    const int pixels[6] = {h - r5, r5 - r4, r4 - r3, r3 - r2, r2 - r1, r1};
    const double above = value - bottom; // in (0, 60]
    const int segment = std::min(5, std::max(0, int(std::ceil(above / kSegment)) - 1));
    const double into = above - kSegment * segment;
    return int(lowerEnd[segment] + into * pixels[segment] / kSegment);
}

int leqHitBar(int x, int originX) {
    // Both ends are inclusive. The bars start 29 apart and are 26 wide, so for example an at of 32
    // or 33 falls between bars 0 and 1 and returns -1.
    const int at = x + originX;
    for (int i = 0; i < kLeqBars; ++i)
        if (leqBarPositions[i] <= at && at <= leqBarPositions[i] + kLeqBarWidth) return i;
    return -1;
}

QString leqLevelText(double value) {
    return formatReading(value, 1);
}

QString leqMaxText(double value) {
    // The prefix is markup, so the label showing it must render rich text.
    return QStringLiteral("<font color=yellow>") + formatReading(value, 1);
}

QString leqBandName(int bar) {
    if (bar < 0 || bar >= kLeqBars) {
        qDebug("Leq bar %d has no band name", bar);
        return QString();
    }
    return QString::fromLatin1(kBandNames[bar]);
}
