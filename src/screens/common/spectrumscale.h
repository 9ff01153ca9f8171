#pragma once
// What the two spectrum screens (RTA and FFT) share about their graphs: the Y-scale tables
// and the key texts made from them, the unit and weighting names, the stored-reading format,
// the pixel convention of received heights and the arrow over the loudest band or column.
// Plain data and functions; only drawPeakMarker touches a painter.

#include <QPoint>
#include <QString>

#include <array>

class QPainter;
class QColor;

// ---- graph coordinates --------------------------------------------------------------------

// y 0 is the top of a graph and its height the baseline; a received height h (pixels) stands
// on the baseline, so its top is height - h. A height above the plot gives a negative top.
constexpr int pixelHeightToTop(int plotHeight, int h) {
    return plotHeight - h;
}

// A stored reading that is missing.
inline constexpr double kAbsentValue = -256.0;
inline constexpr int kAbsentIndex = -256;

// ---- Y scale ------------------------------------------------------------------------------

// Unit setting: 0 dB SPL, 1 dBu, 2 dBV, 3 Volt. InputSource: 0 Mic in, 1 Line in.
inline constexpr int kUnitCount = 4;
inline constexpr int kInputSourceCount = 2;

// Top edge of the dB SPL scale by range index (5 dB per index).
inline constexpr int kSplRangeCount = 9;
inline constexpr double splRangeTops[kSplRangeCount] = {130, 125, 120, 115, 110, 105, 100, 95, 90};
// First key of the line-unit scale by range index (5 dB per index).
inline constexpr int kDbuRangeCount = 11;
inline constexpr double dbuRangeTops[kDbuRangeCount] = {15, 10, 5, 0, -5, -10, -15, -20, -25, -30, -35};

// Highest range index the input allows: 8 for Mic in, 10 for Line in (any value but 0).
constexpr int rangeIndexLimit(int inputSource) {
    return inputSource == 0 ? kSplRangeCount - 1 : kDbuRangeCount - 1;
}

// The table entry for a range index, truncated toward zero: splRangeTops for Unit 0,
// dbuRangeTops otherwise. The index is bounded by the input's limit and by the table, so dB SPL
// with Line in at index 9 or 10 reads the table's last entry and never past it; a negative
// index reads entry 0.
int rangeTop(int unit, int inputSource, int rangeIndex);

inline constexpr int kChannelYKeyCount = 5;
inline constexpr int kSubSumYKeyCount = 7;
inline constexpr int kEqYKeyCount = 5;

// Texts of the five Y keys of a channel graph, top to bottom (YMax, Grid2, Grid3, Grid4,
// YMin): Unit 0 top - 10 .. top - 50, other units top .. top - 40, 10 dB apart.
std::array<QString, kChannelYKeyCount> channelYKeyTexts(int unit, int inputSource, int rangeIndex);

// Texts of the seven Y keys of a subtract/sum graph, top to bottom (YMax, Grid2 .. Grid6,
// YMin) at the rows subSumGridRows: Unit 0 top .. top - 60, other units top + 10 .. top - 50.
std::array<QString, kSubSumYKeyCount> subSumYKeyTexts(int unit, int inputSource, int rangeIndex);
// The grid rows of the 320x228 subtract/sum graph that those keys stand at.
inline constexpr std::array<int, kSubSumYKeyCount> kSubSumGridRows = {27, 56, 85, 114, 143, 172, 201};

// A Y-range key: a YMax key (down false) moves to a higher scale (index - 1) down to 0, a YMin
// key to a lower one (index + 1) up to the input's limit; at either end the index stays.
constexpr int steppedRangeIndex(int rangeIndex, bool down, int inputSource) {
    if (!down) return rangeIndex > 0 ? rangeIndex - 1 : rangeIndex;
    return rangeIndex < rangeIndexLimit(inputSource) ? rangeIndex + 1 : rangeIndex;
}

// The range index for the input from the two reported ones (Mic in: micRange, Line in:
// lineRange); false, and the index left alone, unless both lie in 0..8 and 0..10.
bool pickRangeIndex(int micRange, int lineRange, int inputSource, int* rangeIndex);

// ---- Y-axis key places --------------------------------------------------------------------

// Where a screen puts its Y-axis keys relative to the grid rows they label (every key is
// 26 x 15 at x 0).
struct AxisKeyOffsets {
    int yMax; // the top key, on grid row 1
    int grid; // the keys on the rows between
    int yMin; // the bottom range key, on the last row
    int unit; // the unit key, below the last row
};

// Y of a channel column's keys for its grid rows r1..r5: YMax, Grid2, Grid3, Grid4, YMin and
// (index 5) the unit key.
std::array<int, 6> channelAxisKeyRows(const std::array<int, 5>& gridRows, const AxisKeyOffsets& at);
// The same for the subtract/sum column's seven keys (YMax, Grid2 .. Grid6, YMin) and (index 7)
// its unit key; the subtract/sum column puts YMax at y1 - 4, the others at y - 3 and the unit
// key at y7 + 8 on both screens.
std::array<int, 8> subSumAxisKeyRows(const std::array<int, 7>& gridRows);

// The grid rows of a channel graph: two graphs one above the other, or one graph alone.
inline constexpr std::array<int, 5> kGridRowsBoth = {19, 38, 57, 76, 95};
inline constexpr std::array<int, 5> kGridRowsAlone = {37, 75, 113, 151, 189};

// The EQ view's keys, whatever the unit and range.
std::array<QString, kEqYKeyCount> eqYKeyTexts();

// Unit key text under each Y axis: "dBS" for Unit 0, "dBu" for any other unit.
QString unitKeyText(int unit);

// ---- name tables --------------------------------------------------------------------------

// By Unit 0..3: "dB SPL", "dBu", "dBV", "Volt".
extern const QString unitNames[kUnitCount];
// By Weighting 0..3: "Flat", "A-Wtd", "B-Wtd", "C-Wtd".
inline constexpr int kWeightingCount = 4;
extern const QString weightingShortNames[kWeightingCount];

// ---- stored readings ----------------------------------------------------------------------

// "- - -" for an absent reading (-256), else the value with `decimals` decimals, C locale.
QString formatReading(double value, int decimals);

// ---- subtract/sum clip indicators --------------------------------------------------------

// Where a subtract/sum graph shows its clip indicators for a clip state: 1 channel 1 and 2
// channel 2 centred, 3 both (channel 1 above); other states none. W, H: the graph; w, h: an
// indicator.
struct SubSumClipPlacement {
    QPoint ch1{-1, -1};
    QPoint ch2{-1, -1};
    bool showCh1 = false;
    bool showCh2 = false;
};
SubSumClipPlacement subSumClipPlacement(int state, int W, int H, int w, int h);

// ---- loudest-band arrow -------------------------------------------------------------------

// 8 rows of 5 dots, row by row, nonzero = dot: a down-pointing arrow.
inline constexpr int kPeakMarkerColumns = 5;
inline constexpr int kPeakMarkerRows = 8;
// clang-format off
inline constexpr int fftPeakMarkerBitmap[kPeakMarkerRows * kPeakMarkerColumns] = {
    0, 0, 1, 0, 0,
    0, 0, 1, 0, 0,
    0, 0, 1, 0, 0,
    0, 0, 1, 0, 0,
    1, 0, 1, 0, 1,
    0, 1, 1, 1, 0,
    0, 1, 1, 1, 0,
    0, 0, 1, 0, 0,
};
// clang-format on

// Draws the arrow with its top-left dot cell at (x, y), one point per dot.
void drawPeakMarker(QPainter* painter, int x, int y, const QColor& colour);
