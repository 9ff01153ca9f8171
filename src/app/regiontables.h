#pragma once
// The screen regions of the windows that do not place their own (THD+N, Meter, Phase,
// Polarity and the calibration windows), written into regionRects and regionNavTable.

#include "app/sharedstyles.h"

// Writes both tables for window `index` with the given channels shown. Any index without a
// layout of its own gets the two-channel layout (the start-up default).
void fillRegionTables(int index, bool ch1Shown, bool ch2Shown);

// The neighbour of `region` in one direction (0 up, 1 down, 2 left, 3 right) in the table
// written last; 0 for none or a region id out of range.
int regionNeighbour(int region, int direction);
