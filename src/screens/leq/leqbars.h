#pragma once
// The maths of the Leq screen's bar graphs, kept free of widgets so tests read them as tables:
// the 60 dB scale of a range, how a level in dB becomes a bar height on the graph's six grid
// segments and the line that draws it, which bar a press hits, and the readout texts. The
// graph and the window only draw and show what these compute.

#include <QString>

#include <array>

// Eleven bars: the octave bands 31.5 Hz to 16 kHz (0..9) and the overall value (10).
inline constexpr int kLeqBars = 11;
inline constexpr int kLeqOverallBar = 10;
// The bar the readouts name until the user picks one: 1 kHz.
inline constexpr int kLeqDefaultBar = 5;
// A level that is missing.
inline constexpr double kLeqNoValue = -256.0;

// Range index 0..8 of the dB SPL scale, the window's only unit; weighting 0..3.
inline constexpr int kLeqRangeCount = 9;
inline constexpr int kLeqWeightingCount = 4;
inline constexpr int kLeqStartRange = 7;

// Where each bar answers to presses, [p, p + width] in plot coordinates; its line is drawn 3
// pixels left of p with a square-capped pen of that width.
inline constexpr int kLeqBarWidth = 26;
inline constexpr int leqBarPositions[kLeqBars] = {5, 34, 63, 92, 121, 150, 179, 208, 237, 266, 295};
constexpr int leqBarLineX(int bar) {
    return leqBarPositions[bar] - 3;
}

// The two graph heights and the five grid rows of each, counted from the top edge.
inline constexpr int kLeqGraphWidth = 320;
inline constexpr int kLeqGraphShared = 116; // each of two graphs (also with neither shown)
inline constexpr int kLeqGraphAlone = 228;  // one channel over the whole plot area
using LeqGridRows = std::array<int, 5>;
inline constexpr LeqGridRows kLeqRowsShared = {19, 38, 57, 76, 95};
inline constexpr LeqGridRows kLeqRowsAlone = {37, 75, 113, 151, 189};

// ---- scale --------------------------------------------------------------------------------

struct LeqScale {
    double top = 130;
    double bottom = 70;
};

// The scale of a range: type 0 (dB SPL) 130/70 dB down to 90/30 for ranges 0..8; types 1..3
// (the line units) 25/-35 down to -25/-85 for ranges 0..10. Always 60 dB. False, and the
// scale untouched, for a type or range outside these.
bool leqScaleFor(int scaleType, int rangeIndex, LeqScale* scale);

// The texts of a channel's five grid-level keys (top - 10 .. top - 50) for a range 0..8.
std::array<QString, 5> leqScaleKeyTexts(int rangeIndex);

// ---- bars ---------------------------------------------------------------------------------

// A level as the graph keeps it: anything not finite counts as missing.
double leqTakeLevel(double value);

// Height in pixels above the bottom edge of a `plotHeight` graph whose scale ends at `bottom`:
// 0 at or below the bottom (and for a missing level), the full height above the top, and in
// between along the six 10 dB segments, each spread over the band between two grid levels
// (the lowest from the bottom edge to r5, the highest from r1 to the top edge). A level on a
// segment's upper end belongs to that segment; the sum is truncated once.
int leqBarHeight(double value, double bottom, int plotHeight, const LeqGridRows& rows);

// The y of the bars' base for a graph of `graphHeight` pixels: 130 on the shared graph, else
// 240. The drawn line runs from base - height to base; its square caps make the bar's top edge
// base - height - 13 and carry it past the bottom edge.
constexpr int leqBarBase(int graphHeight) {
    return graphHeight == kLeqGraphShared ? 130 : 240;
}

// The bar a press at graph x hits (x + originX inside [p, p + 26]), or -1.
int leqHitBar(int x, int originX);

// ---- readouts -----------------------------------------------------------------------------

// "- - -" for a missing level, else one decimal.
QString leqLevelText(double value);
// The graph's "Max:" box: the level in yellow.
QString leqMaxText(double value);

// By bar 0..10: "31.5Hz" .. "16KHz", "ALLHz"; an empty text, traced, outside.
QString leqBandName(int bar);
// The X-axis labels under the bars and their x; the overall bar's label stands 2 further left.
extern const char* const leqBandLabels[kLeqBars];
inline constexpr int leqBandLabelX[kLeqBars] = {33, 62, 91, 120, 149, 178, 207, 236, 265, 294, 323};
