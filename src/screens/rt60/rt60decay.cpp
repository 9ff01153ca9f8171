/*
 * Turns the instrument's decay-curve packets and levels into what the RT60 graphs draw.
 * rt60ScaleFor gives a 60 dB scale per unit and range. rt60MapCurve applies rt60LevelToPixel to
 * each of the 320 columns on that scale. rt60ReadCurve decodes a packet from little-endian bytes,
 * and the rest picks state pictures and the grabbed time cursor. Every function keeps no state of
 * its own.
 */
#include "screens/rt60/rt60decay.h"

#include "link/streamdata.h"

#include <cmath>
#include <cstring>
#include <cstdlib>

bool rt60ScaleFor(int unit, int range, Rt60Scale* scale) {
    if (!rt60RangeValid(unit, range) || scale == nullptr) return false;
    // Each range step lowers both edges by 5 dB: dB SPL at range 2 gives 120 over 60, a line unit
    // at range 3 gives 10 over -50.
    const double shift = 5.0 * range;
    if (unit == 0)
        *scale = {130 - shift, 70 - shift};
    else
        *scale = {25 - shift, -35 - shift};
    return true;
}

double rt60Level(double value) {
    return std::isfinite(value) ? value : kRt60AbsentLevel;
}

int rt60LevelToPixel(double level, const Rt60Scale& scale, int height) {
    // NaN, infinities and the absent marker all give no line height, the same as a level at or
    // below the bottom.
    if (!std::isfinite(level) || level == kRt60AbsentLevel || level <= scale.bottom) return 0;
    if (level >= scale.top) return height;
    // Example: bottom 70, top 130, height 112 and level 100 give trunc(30 x 112 / 60) = 56 rows.
    const double b = std::trunc(scale.bottom);
    // Strictly between bottom and top here, so the quotient lies within 0 .. height.
    return int(std::trunc((level - b) * height / (scale.top - b)));
}

void rt60MapCurve(const double* levels, const Rt60Scale& scale, int height, Rt60Line* lines) {
    // y1 counts down from the top, so a level at the top gives y1 = 0 and one at or below the
    // bottom gives y1 == height, a dot on the base row; levels and lines must each hold
    // kRt60Columns entries.
    for (int i = 0; i < kRt60Columns; ++i)
        lines[i] = {height - rt60LevelToPixel(levels[i], scale, height), height};
}

void rt60ReadCurve(const unsigned char* payload, Rt60Curve* curve) {
    for (int i = 0; i < kRt60Columns; ++i) {
        uint64_t bits = 0;
        // Bytes go in from index 7 down to 0, so the little-endian float64 becomes host-order bits
        // on any host; memcpy then reinterprets them as a double.
        for (int b = 7; b >= 0; --b)
            bits = (bits << 8) | payload[8 * i + b];
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        curve->levels[i] = rt60Level(v);
        const unsigned char* p = payload + kRt60CurvePixelsOffset + 2 * i;
        // The two bytes are joined unsigned and then cast, so 0xFFFF reads as -1.
        curve->pixels[i] = int16_t(uint16_t(p[0] | (p[1] << 8)));
    }
    curve->unit = int32_t(readLe32(payload + kRt60CurveUnitOffset));
    curve->range = int32_t(readLe32(payload + kRt60CurveRangeOffset));
}

const char* rt60StatePicture(int state, int trigger, bool tall) {
    const bool external = trigger != 0;
    switch (state) {
    // States 0 and 4 share one picture; only state 2 depends on the trigger.
    case 0:
    case 4:
        return "rt60.png";
    case 1:
        return tall ? "600.bmp" : "595.bmp";
    case 2:
        if (external) return tall ? "602.bmp" : "599.bmp";
        return tall ? "601.bmp" : "598.bmp";
    case 3:
        return tall ? "604.bmp" : "596.bmp";
    default:
        return nullptr;
    }
}

const char* rt60ImpulseDonePicture(int trigger, bool tall) {
    if (trigger != 0) return tall ? "624.bmp" : "615.bmp";
    return tall ? "603.bmp" : "597.bmp";
}

Rt60Grab rt60GrabCursor(int x, int cursorA, int cursorB) {
    // Cursors may come from a result file with any value: measured without overflow.
    if (std::llabs(static_cast<long long>(x) - cursorA) <= kRt60CursorReach) return Rt60Grab::CursorA;
    // Only tested after A, so a press within reach of both grabs A.
    if (std::llabs(static_cast<long long>(x) - cursorB) <= kRt60CursorReach) return Rt60Grab::CursorB;
    return Rt60Grab::None;
}
