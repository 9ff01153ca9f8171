/*
 * Turns received band heights into paint items for the RTA band graph and the subtract/sum graph,
 * using the constant layout tables in the header. rtaShapeBars makes bar records from the heights.
 * rtaLoudestBar and the cursor band pick the arrow and the colours, and the two scene functions
 * list the rectangles in drawing order. Hit testing and cursor clamping use the same layout rows,
 * so a press picks the bar that is drawn.
 */
#include "screens/rta/rtabands.h"

#include "screens/common/spectrumscale.h"

#include <QDebug>

#include <algorithm>

// These start at zero, so a normal-view shape before any packet gives top == bottom == plotHeight
// for every bar, and nothing is drawn.
int rtaCh1Bars[kRtaBandCount] = {};
int rtaCh2Bars[kRtaBandCount] = {};

const QColor& rtaColour(RtaColour colour) {
    static const QColor green(0, 255, 0), yellow(255, 255, 0), red(255, 0, 0), grey(160, 160, 164);
    switch (colour) {
    case RtaColour::Yellow:
        return yellow;
    case RtaColour::Red:
        return red;
    case RtaColour::Grey:
        return grey;
    case RtaColour::Green:
        break;
    }
    // Green is the fall-through, so an enum value outside the four also returns green.
    return green;
}

QRect rtaBarPixels(int octave, int bar, int y0, int y1) {
    const int left = rtaBarLeft(octave, bar);
    const int w = rtaLayouts[octave].width;
    const int lo = std::min(y0, y1), hi = std::max(y0, y1);
    // Example: octave 1, bar 2, y0 100, y1 50 gives left 3 + 10*2 = 23 and QRect(23, 50, 9, 52).
    return QRect(left, lo, w + 1, hi - lo + 2);
}

void rtaShapeBars(const int* heights, int eqMode, int plotHeight, RtaBar* out) {
    for (int i = 0; i < kRtaBandCount; ++i)
        out[i] = eqMode == 0 ? rtaNormalBar(heights[i], plotHeight) : rtaEqBar(heights[i], plotHeight);
}

int rtaLoudestBar(const RtaBar* bars, int count, int plotHeight) {
    int best = plotHeight;
    int loud = -1;
    // The loop stops at count - 2, so the ALL bar is never picked. A top of 0 or less is skipped,
    // and so is an empty bar with top equal to plotHeight.
    for (int i = 0; i <= count - 2; ++i) {
        const int top = bars[i].top;
        if (top > 0 && top < best) {
            best = top;
            loud = i;
        }
    }
    return loud;
}

int rtaHitBand(int octave, int eqMode, int x) {
    if (!rtaValidOctave(octave)) return -1;
    const int w = rtaLayouts[octave].width;
    const int n = rtaShownBars(octave, eqMode);
    for (int i = 0; i < n; ++i) {
        const int left = rtaHitLeft(octave, i);
        // The press is tested at x - 1. For example, octave 3 bar 0 covers 5..31, so x from 6 to
        // 32 hits it.
        if (left <= x - 1 && x - 1 <= left + w) return i;
    }
    return -1;
}

int rtaClampCursorBand(int octave, int eqMode, int band) {
    if (band < 0) return -1;
    if (!rtaValidOctave(octave)) return -1;
    const int n = rtaShownBars(octave, eqMode);
    // Example: octave 2 in the EQ view shows 15 bars, so band 20 becomes 14.
    return band < n ? band : n - 1;
}

// ---- band graph scene ----

std::vector<RtaPaintItem> rtaBandScene(int octave, int eqMode, int plotHeight, int cursorBand,
                                       const RtaBar* bars) {
    std::vector<RtaPaintItem> items;
    if (!rtaValidOctave(octave)) return items;
    const RtaLayout& layout = rtaLayouts[octave];
    const bool normal = eqMode == 0;
    const int n = rtaShownBars(octave, eqMode);
    // The search uses layout.count rather than n, but only the normal view draws the arrow.
    const int loud = rtaLoudestBar(bars, layout.count, plotHeight);
    items.reserve(n + 3);
    for (int i = 0; i < n; ++i) {
        if (i == loud && normal) {
            const QPoint at(rtaBarLeft(octave, i) + layout.arrowOffset, bars[i].top - 10);
            items.push_back({RtaPaintItem::Marker, QRect(at, QSize(kPeakMarkerColumns, kPeakMarkerRows)),
                             RtaColour::Yellow});
        }
        RtaColour colour = RtaColour::Green;
        if (i == cursorBand) {
            // The grey cursor column is pushed before the bar so the bar paints over it. In the EQ
            // view a second fill covers the whole plot height, reaching below the middle line
            // where a negative bar hangs.
            items.push_back(
                {RtaPaintItem::Fill, rtaBarPixels(octave, i, 0, bars[i].bottom - 1), RtaColour::Grey});
            if (!normal)
                items.push_back(
                    {RtaPaintItem::Fill, rtaBarPixels(octave, i, 0, plotHeight - 1), RtaColour::Grey});
            colour = RtaColour::Red;
        } else if (i == layout.count - 1) {
            colour = RtaColour::Yellow;
        }
        // An empty bar adds no fill, but its cursor column is still drawn.
        if (bars[i].top != bars[i].bottom)
            items.push_back(
                {RtaPaintItem::Fill, rtaBarPixels(octave, i, bars[i].top, bars[i].bottom - 1), colour});
    }
    return items;
}

// ---- subtract/sum graph ----

QRect rtaSubSumStroke(int octave, int band, int top, int bottom) {
    const int w = rtaSubSumLayouts[octave].penWidth;
    const int lo = std::min(top, bottom), hi = std::max(top, bottom);
    // Example: octave 1 band 0, top 100, bottom 229: centre 8 and pen 8 give QRect(4, 96, 8, 137).
    return QRect(rtaSubSumCentre(octave, band) - w / 2, lo - w / 2, w, hi - lo + w);
}

std::vector<RtaPaintItem> rtaSubSumScene(int octave, const RtaBar* bars) {
    std::vector<RtaPaintItem> items;
    if (!rtaValidOctave(octave)) return items;
    const RtaSubSumLayout& layout = rtaSubSumLayouts[octave];
    items.reserve(layout.count);
    for (int i = 0; i < layout.count; ++i) {
        // This graph has no cursor or arrow; only the last stroke takes the layout's ALL colour.
        if (bars[i].top == bars[i].bottom) continue;
        const RtaColour colour = i == layout.count - 1 ? layout.allColour : RtaColour::Green;
        items.push_back(
            {RtaPaintItem::Fill, rtaSubSumStroke(octave, i, bars[i].top, bars[i].bottom), colour});
    }
    return items;
}
