#pragma once
// The screen regions of the windows that do not place their own (THD+N, Meter, Phase,
// Polarity and the calibration windows), chosen by window index.

#include "screens/common/screenregions.h"

// Writes both tables for window `index` with the given channels shown. Any index without a
// layout of its own gets the two-channel layout (the start-up default).
void fillRegionTables(int index, bool ch1Shown, bool ch2Shown);
