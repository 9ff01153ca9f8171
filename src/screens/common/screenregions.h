#pragma once
// The seven screen regions of the shown window (title strip, Y-axis strip, first and second
// graph, key column, Op/Mute row, generator keys) and their arrow-key neighbours, in the
// program-wide regionRects and regionNavTable that the main window hit-tests. A window that
// places its own regions writes a ScreenLayout; the others get one of the standard layouts.

#include <QVector>

#include <cstdint>

// Arrow-key neighbours of one screen region (0: none).
struct RegionNav {
    int32_t region;
    int32_t up;
    int32_t down;
    int32_t left;
    int32_t right;
};

inline constexpr int kRegionCount = 8; // ids 1 to 7; entry 0 is not used
// {x, y, w, h} of each region of the shown window, in the main window's coordinates.
extern int32_t regionRects[kRegionCount][4];
// Indexed by region id; sized by the main window, rewritten by the windows.
extern QVector<RegionNav> regionNavTable;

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

// The standard layouts of the windows that do not place their own regions: graphs on the
// left (one above the other, or one over the whole height), or the phase plot beside its
// readouts; the key column, the Op/Mute row and the generator keys around them. Writes both
// tables; a hidden channel's region is absent and passed over by the arrow keys.
void writeStandardRegions(bool phasePlot, bool ch1Shown, bool ch2Shown);

// The neighbour of `region` in one direction (0 up, 1 down, 2 left, 3 right) in the table
// written last; 0 for none or a region id out of range.
int regionNeighbour(int region, int direction);
