#pragma once
// The band maths of the RTA graphs, kept free of widgets so tests read them as tables:
// the four band layouts, how a received height becomes a bar (normal and EQ view), the
// loudest band, the mouse hit, the cursor limit, the peak-hold state and the subtract/sum
// strokes. The graphs only draw what these compute.

#include "screens/common/peakholdmarks.h"

#include <QColor>
#include <QRect>

#include <array>
#include <vector>

// Entries of an RTA bar packet: 61 sixth-octave bands from 20 Hz to 20 kHz, then ALL.
inline constexpr int kRtaBandCount = 62;
inline constexpr int kRtaAllEntry = kRtaBandCount - 1;

// The received bar heights (pixels, 0..255), written by the RTA packet handler: channel 1 and
// the subtract/sum spectrum go to rtaCh1Bars, channel 2 to rtaCh2Bars.
extern int rtaCh1Bars[kRtaBandCount];
extern int rtaCh2Bars[kRtaBandCount];

// ---- layouts ------------------------------------------------------------------------------

// Octave setting: 0 1/6, 1 1/3, 2 2/3, 3 1/1. The last bar of every layout is ALL.
inline constexpr int kRtaOctaveCount = 4;
inline constexpr int rtaBandCounts[kRtaOctaveCount] = {62, 32, 16, 11};
inline constexpr int rtaBarWidths[kRtaOctaveCount] = {3, 8, 18, 26};

constexpr bool rtaValidOctave(int octave) {
    return octave >= 0 && octave < kRtaOctaveCount;
}

// One row per octave: bar i stands at barStart + barStep * i, its mouse hit range starts at
// hitStart + barStep * i, and its stored values are entry sourceStart + sourceStep * i of the
// 62 sixth-octave values (the ALL bar: entry 61).
struct RtaLayout {
    int count;
    int width;
    int barStart;
    int barStep;
    int hitStart;
    int sourceStart;
    int sourceStep;
    int arrowOffset; // the loudest-band arrow's left edge, right of the bar's left edge
};
inline constexpr RtaLayout rtaLayouts[kRtaOctaveCount] = {
    {62, 3, 5, 5, 5, 0, 1, 0},
    {32, 8, 3, 10, 3, 0, 2, 2},
    {16, 18, 5, 20, 3, 2, 4, 7},
    {11, 26, 5, 29, 5, 4, 6, 11},
};

// Left x of bar i. The octave must be valid.
constexpr int rtaBarLeft(int octave, int bar) {
    return rtaLayouts[octave].barStart + rtaLayouts[octave].barStep * bar;
}
constexpr int rtaHitLeft(int octave, int bar) {
    return rtaLayouts[octave].hitStart + rtaLayouts[octave].barStep * bar;
}
// Index among the 62 stored values of bar i (the ALL bar maps to entry 61).
constexpr int rtaBandSource(int octave, int bar) {
    return bar == rtaLayouts[octave].count - 1
               ? kRtaAllEntry
               : rtaLayouts[octave].sourceStart + rtaLayouts[octave].sourceStep * bar;
}

// Bars that a view draws and the mouse may pick: the EQ view leaves out the ALL bar.
// eqMode 2 (graph hidden behind the subtract/sum view) counts as the normal view here.
constexpr int rtaShownBars(int octave, int eqMode) {
    return rtaLayouts[octave].count - (eqMode == 1 ? 1 : 0);
}

// The pixels that a bar rectangle in corner form (left, y0)-(left + w - 1, y1) covers when it
// is filled and outlined with a 1-pixel pen of the same colour: one column and one row more
// than the rectangle. Corners in either order (an EQ bar hanging below the middle has y0 > y1).
QRect rtaBarPixels(int octave, int bar, int y0, int y1);

// ---- bars ---------------------------------------------------------------------------------

// Bar record: top and bottom y; top == bottom draws nothing.
struct RtaBar {
    int top = 0;
    int bottom = 0;
    bool operator==(const RtaBar& o) const { return top == o.top && bottom == o.bottom; }
};

// EQ view: the received byte is signed around the middle line; 255 means 0, 128 means -127.
constexpr int rtaEqValue(int h) {
    return h > 127 ? h - 255 : h;
}
// A positive value rises from the middle line (mid = plotHeight / 2), a negative one hangs
// below it: top = mid + 2 - v, bottom = mid (v > 0) or mid + 2 (v <= 0).
constexpr RtaBar rtaEqBar(int h, int plotHeight) {
    const int v = rtaEqValue(h);
    const int mid = plotHeight / 2;
    return RtaBar{mid + 2 - v, v > 0 ? mid : mid + 2};
}
// Normal view: the bar stands on the baseline.
constexpr RtaBar rtaNormalBar(int h, int plotHeight) {
    return RtaBar{plotHeight - h, plotHeight};
}

// Shapes the 62 received heights into bar records: on the baseline in the normal view
// (eqMode 0), around the middle line in the EQ view (eqMode 1, and 2 behind the subtract/sum
// view).
void rtaShapeBars(const int* heights, int eqMode, int plotHeight, RtaBar* out);

// The loudest band among bars 0 .. count - 2 (never ALL): the smallest top with 0 < top <
// plotHeight, the first of equals; -1 when none.
int rtaLoudestBar(const RtaBar* bars, int count, int plotHeight);

// The bar whose hit range holds the press at x: the first i < shown with hitLeft(i) <= x - 1
// <= hitLeft(i) + w; -1 when the press falls between ranges or the octave is invalid.
int rtaHitBand(int octave, int eqMode, int x);

// The cursor limit of a graph: a negative band is -1 (none); a band past the bars shown
// becomes the last shown (the ALL bar in the normal view).
int rtaClampCursorBand(int octave, int eqMode, int band);

// ---- peak hold ----------------------------------------------------------------------------

inline constexpr int kRtaPeakHoldCount = kPeakHoldOptionCount;

// The red hold marks of one band graph (screens/common/peakholdmarks.h). A bar above the plot
// starts a hold too.
class RtaPeakMarks : public PeakHoldMarks<kRtaBandCount> {
  public:
    // The paint step: carries out a pending reset (only while marks are shown) and moves the
    // marks. Fills markY with the y of bar i's mark (count entries) and returns false when no
    // mark is drawn at all.
    bool step(bool visible, int option, bool eqView, int count, int plotHeight,
              std::array<int, kRtaBandCount>* markY) {
        if (!visible) return false; // a pending reset waits until marks are allowed again
        takeReset(plotHeight);
        if (option == 0 || eqView) return false;
        return move(count, plotHeight, true, markY);
    }
};

// ---- what the band graph draws ------------------------------------------------------------

enum class RtaColour { Green, Yellow, Red, Grey };
// Green 0,255,0; yellow 255,255,0; red 255,0,0; grey 160,160,164.
const QColor& rtaColour(RtaColour colour);

// One step of a paint, in drawing order: a filled area or the loudest-band arrow.
struct RtaPaintItem {
    enum Kind { Fill, Marker } kind = Fill;
    QRect rect; // Fill: the pixels; Marker: top-left at the arrow's first cell
    RtaColour colour = RtaColour::Green;
    bool operator==(const RtaPaintItem& o) const {
        return kind == o.kind && rect == o.rect && colour == o.colour;
    }
};

// The bars, cursor column and arrow of one paint of a band graph, in the order they are drawn
// (per band: arrow, cursor column, bar). bars holds kRtaBandCount records. Empty for an invalid
// octave.
std::vector<RtaPaintItem> rtaBandScene(int octave, int eqMode, int plotHeight, int cursorBand,
                                       const RtaBar* bars);

// ---- subtract/sum strokes -----------------------------------------------------------------

// Centre x and pen width of band i's stroke, and the ALL band's colour (yellow at 1/6, else red).
struct RtaSubSumLayout {
    int count;
    int centreStart;
    int centreStep;
    int penWidth;
    RtaColour allColour;
};
inline constexpr RtaSubSumLayout rtaSubSumLayouts[kRtaOctaveCount] = {
    {62, 7, 5, 3, RtaColour::Yellow},
    {32, 8, 10, 8, RtaColour::Red},
    {16, 13, 20, 18, RtaColour::Red},
    {11, 16, 29, 26, RtaColour::Red},
};
inline constexpr int kRtaSubSumBaseline = 229;

constexpr int rtaSubSumCentre(int octave, int band) {
    return rtaSubSumLayouts[octave].centreStart + rtaSubSumLayouts[octave].centreStep * band;
}
// The pixels of a vertical stroke of the layout's pen width with square caps from top to
// bottom: half the pen width on each side of the centre and beyond each end.
QRect rtaSubSumStroke(int octave, int band, int top, int bottom);

// The strokes of one paint of the subtract/sum graph (none for an invalid octave).
std::vector<RtaPaintItem> rtaSubSumScene(int octave, const RtaBar* bars);
