#pragma once
// The screen regions of the RTA window for each view and channel layout.

#include "screens/common/screenregions.h"

// The seven regions for view 0 (normal), 1 (EQ) or 2 (subtract/sum) with the given channels
// shown; "neither" is laid out as "both". nullptr for a view outside 0..2.
const ScreenLayout* rtaRegionLayout(int view, bool ch1, bool ch2);
