/*
 * Builds a 16 × 200 colour table for the level bar on first use, from a bright gradient, a dim
 * edge and fixed end columns. The bar is drawn one pixel at a time through fillPixels, which
 * converts each colour to RGB565 and clips every row to the buffer. levelBarLength turns a reading
 * into a count of lit columns, and levelText turns it into the readout.
 */
#include "calibration/levelbar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr uint32_t rgb(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The bright gradient of rows 2 to 13: green to yellow at column 94, yellow to red at 197.
constexpr uint32_t brightColour(int column, int peak) {
    int r = 0, g = 0;
    if (column <= 1) {
        r = 6, g = 221;
    } else if (column <= 94) {
        r = 11 + (column - 2) * 244 / 92, g = 255;
    } else if (column <= 197) {
        r = 255, g = 252 - (column - 95) * 250 / 102;
    } else {
        r = 221, g = 0;
    }
    return rgb(r * peak / 255, g * peak / 255, 0);
}

// The dim edge of rows 0 and 15.
constexpr uint32_t edgeColour(int column) {
    // Blue is always 60. For columns 1 to 92, red rises from 61 to 85. Beyond 92, green falls from
    // 85 to 60 at column 198. Columns 0 and 199 never reach this function.
    if (column <= 92) return rgb(61 + (column - 1) * 24 / 91, 85, 60);
    return rgb(85, 85 - (column - 92) * 25 / 106, 60);
}

// Rows 1 and 14 use the bright gradient at peak 225 instead of 255. The first and last columns
// have fixed colours.
constexpr uint32_t tableColour(int row, int column) {
    const bool edge = row == 0 || row == kLevelBarRows - 1;
    const bool soft = row == 1 || row == kLevelBarRows - 2;
    if (column == 0) return edge ? rgb(123, 133, 122) : soft ? rgb(64, 88, 63) : rgb(65, 89, 64);
    if (column == kLevelBarColumns - 1)
        return row == 0                   ? rgb(134, 123, 123)
               : row == kLevelBarRows - 1 ? rgb(135, 124, 124)
                                          : rgb(89, 65, 65);
    if (edge) return edgeColour(column);
    return brightColour(column, soft ? 225 : 255);
}

// The function-local static is built once, on first call, and reused afterwards.
const std::array<uint32_t, kLevelBarRows * kLevelBarColumns>& colourTable() {
    static const auto table = [] {
        std::array<uint32_t, kLevelBarRows * kLevelBarColumns> t{};
        for (int r = 0; r < kLevelBarRows; ++r)
            for (int c = 0; c < kLevelBarColumns; ++c)
                t[size_t(r * kLevelBarColumns + c)] = tableColour(r, c);
        return t;
    }();
    return table;
}

} // namespace

// Anything outside the table gives 0 (black).
uint32_t levelBarColour(int row, int column) {
    if (row < 0 || row >= kLevelBarRows || column < 0 || column >= kLevelBarColumns) return 0;
    return colourTable()[size_t(row * kLevelBarColumns + column)];
}

// count is in pixels, two bytes each. Example: size 8 gives 4 pixels; x = 3, y = 0, width 3 writes
// from 3 to min(6, 4), so one pixel. A height of 0, a non-positive width or a first pixel before
// the buffer writes nothing.
void fillPixels(const FrameBufferDesc& buffer, int x, int y, int width, int height, uint32_t colour) {
    if (!buffer.pixels || buffer.size <= 0 || width <= 0 || height == 0) return;
    const long long count = buffer.size / 2;
    const long long stride = buffer.stride;
    const long long first = (long long)x + (long long)y * stride;
    if (first < 0) return;
    const long long step = height > 0 ? stride : -stride;
    // Row starts move monotonically: once count + 1 rows are past, every further one is outside.
    // With no stride every row is the first one again.
    long long rows = std::llabs((long long)height);
    rows = stride == 0 ? 1 : std::min(rows, count + 1);
    // The 16-bit value is stored as a signed short, matching the buffer's element type.
    const auto value = short(rgb565(colour));
    for (long long r = 0; r < rows; ++r) {
        const long long start = first + r * step;
        const long long from = std::max(start, 0LL);
        const long long to = std::min(start + width, count);
        for (long long i = from; i < to; ++i)
            buffer.pixels[i] = value;
    }
}

// Example: level -10 with min -60, max 0 and 200 columns gives 50/60·200 = 166.67, truncated to
// 166. A NaN fails both comparisons and gives 0.
int levelBarLength(double level, double min, double max, int columns) {
    if (level >= max) return columns;
    if (!(level > min) || level == kNoLevel || !(max > min)) return 0;
    return int((level - min) / (max - min) * columns);
}

// Lit columns past 200 fall outside the table and so get colour 0.
void drawLevelBar(const FrameBufferDesc& buffer, int x, int y, int length, int columns) {
    if (!buffer.pixels || buffer.size <= 0) return;
    for (int r = 0; r < kLevelBarRows; ++r)
        for (int c = 0; c < columns; ++c)
            fillPixels(buffer, x + c, y + r, 1, 1, c < length ? levelBarColour(r, c) : unlitBarColour);
}

// The absent reading is matched exactly against -256.0.
QString levelText(double value, int decimals) {
    if (value == kNoLevel) return QStringLiteral("- - -");
    return QString::asprintf("%.*f", decimals, value);
}
