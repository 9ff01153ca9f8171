#pragma once
// The level bar of the calibration frames and their readout text. The instrument draws the bar
// straight into its RGB565 frame buffer; on the PC that buffer is empty, so nothing is seen, but
// the drawing is kept whole and bounded so that no buffer size can make it write outside.

#include <QString>

#include <cstdint>

// The instrument's frame buffer: `size` bytes of RGB565 pixels, `stride` pixels per row.
// On the PC `pixels` is null and the other fields 0.
struct FrameBufferDesc {
    short* pixels = nullptr;
    int32_t device = 0;
    int32_t stride = 0;
    int32_t size = 0;
};

inline constexpr int kLevelBarRows = 16;
inline constexpr int kLevelBarColumns = 200;
inline constexpr double kNoLevel = -256.0;

// 0x00RRGGBB of the lit bar at (row, column); 0 outside 16 x 200.
uint32_t levelBarColour(int row, int column);
inline constexpr uint32_t unlitBarColour = 0x004a4d5a; // (74, 77, 90)

constexpr uint16_t rgb565(uint32_t colour) {
    return uint16_t((((colour >> 16) & 0xff) >> 3) << 11 | (((colour >> 8) & 0xff) >> 2) << 5 |
                    ((colour & 0xff) >> 3));
}

// Fills a rectangle: `width` pixels from element x + y * stride, then one row down (height > 0)
// or up (height < 0), |height| rows. Nothing when the first pixel lies before the buffer; every
// pixel outside the buffer is skipped.
void fillPixels(const FrameBufferDesc& buffer, int x, int y, int width, int height, uint32_t colour);

// Lit columns of a bar `columns` wide: full at or above `max`, none at or below `min` (and for
// the absent reading, or a value that is no number), else the share truncated.
int levelBarLength(double level, double min, double max, int columns);

// Draws the bar's 16 rows from (x, y): the first `length` columns lit, the rest unlit.
void drawLevelBar(const FrameBufferDesc& buffer, int x, int y, int length, int columns);

// "- - -" for the absent reading, else fixed-point with `decimals` digits ("68.25", "-20.00").
QString levelText(double value, int decimals);
