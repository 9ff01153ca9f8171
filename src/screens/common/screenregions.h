#pragma once
// The seven screen regions of a window that places its own (title strip, Y-axis strip, first
// and second graph, key column, Op/Mute row, generator keys), written into the program-wide
// regionRects and regionNavTable that the main window hit-tests.

#include <cstdint>

// One region: its rectangle in the main window's coordinates and its arrow-key neighbours
// (0: none). A region of all zeros is absent.
struct ScreenRegion {
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t up = 0, down = 0, left = 0, right = 0;
};

inline constexpr int kScreenRegions = 7; // ids 1 to 7

// Regions 1..7 of one layout; region[0] is id 1.
struct ScreenLayout {
    ScreenRegion region[kScreenRegions];
};

// Writes regions 1..7; entry 0 of both tables is left as it is.
void writeScreenRegions(const ScreenLayout& layout);
