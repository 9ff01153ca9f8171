#pragma once
// The maths of the RT60 decay graphs, kept free of widgets so that tests read them as tables:
// the 60 dB scale of each unit and range, how a level becomes a line height, the curve packet
// as the graph takes it, the pictures of the measurement states and the grab of a time
// cursor. The graph only stores and draws what these compute; it computes no decay time.

#include "screens/rt60/rt60commands.h"

#include <array>
#include <cstdint>

inline constexpr int kRt60Columns = kRt60CurveColumns;
// A level, pixel or time value that is not there.
inline constexpr double kRt60AbsentLevel = -256.0;
inline constexpr int kRt60AbsentValue = -256;

// The five rows of the grid lines (and Y keys) of a plot, top to bottom.
inline constexpr int kRt60GridRowCount = 5;
using Rt60GridRows = std::array<int, kRt60GridRowCount>;

// ---- scale --------------------------------------------------------------------------------

// Range indexes of a unit: dB SPL (0) 0..8, dBu, dBV and Volt (1..3) 0..10; no other unit.
constexpr int rt60RangeCount(int unit) {
    return unit == 0 ? 9 : (unit >= 1 && unit <= 3 ? 11 : 0);
}
constexpr bool rt60RangeValid(int unit, int range) {
    return range >= 0 && range < rt60RangeCount(unit);
}

// The levels at the top and the bottom edge of a plot, always 60 dB apart.
struct Rt60Scale {
    double top = 130;
    double bottom = 70;
    bool operator==(const Rt60Scale& o) const { return top == o.top && bottom == o.bottom; }
};

// The scale of a unit and range: dB SPL 130 - 5r over 70 - 5r, the line units 25 - 5r over
// -35 - 5r (their axis values 15 - 5r and -25 - 5r widened by 10 dB at each end). False, and
// *scale untouched, for a unit or range the tables do not hold.
bool rt60ScaleFor(int unit, int range, Rt60Scale* scale);

// A level as the graphs keep it: anything that is not a finite number is absent (-256).
double rt60Level(double value);

// Rows above the base of a level on a plot `height` rows high: 0 at or below the bottom or
// absent, the full height at or above the top, else (v - b) x height / (top - b) truncated
// toward zero, b being the bottom truncated toward zero.
int rt60LevelToPixel(double level, const Rt60Scale& scale, int height);

// One column's green line: from y1 (upper end) down to y2 (the base row). y1 == y2 draws a dot
// on the base row, or nothing when both are 0 (a collapsed line).
struct Rt60Line {
    int y1 = 0;
    int y2 = 0;
    bool operator==(const Rt60Line& o) const { return y1 == o.y1 && y2 == o.y2; }
};

// The 320 lines of a curve on a plot `height` rows high.
void rt60MapCurve(const double* levels, const Rt60Scale& scale, int height, Rt60Line* lines);

// ---- the curve packet ---------------------------------------------------------------------

struct Rt60Curve {
    double levels[kRt60Columns] = {};
    int16_t pixels[kRt60Columns] = {};
    int32_t unit = 0;
    int32_t range = 0;
};
// Reads the kRt60CurveBytes bytes of a packet 69 or 70 (little-endian); levels that are not
// finite numbers are taken as absent.
void rt60ReadCurve(const unsigned char* payload, Rt60Curve* curve);

// ---- pictures -----------------------------------------------------------------------------

// A plot taller than 223 rows (the one-channel layout's 224) takes the tall pictures.
constexpr bool rt60TallPlot(int plotHeight) {
    return plotHeight > 223;
}
// The picture of a measurement state (0 idle .. 4 finished) for a trigger (0 Internal, any
// other value External); null for a state above 4 or below 0, which sets no picture.
const char* rt60StatePicture(int state, int trigger, bool tall);
// The message shown when the instrument reports the impulse of one channel.
const char* rt60ImpulseDonePicture(int trigger, bool tall);

// ---- time cursors -------------------------------------------------------------------------

// Within this many pixels of a cursor a press grabs it.
inline constexpr int kRt60CursorReach = 3;
enum class Rt60Grab { None, CursorA, CursorB };
// Cursor A wins when both are in reach.
Rt60Grab rt60GrabCursor(int x, int cursorA, int cursorB);
