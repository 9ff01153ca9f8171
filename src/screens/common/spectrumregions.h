#pragma once
// The screen regions that the two spectrum screens (RTA, FFT) share: the view of the two
// channel graphs for each channel layout, and the view of one tall graph (subtract/sum) beside
// the key column.

#include "screens/common/screenregions.h"

// The two-channel view with the given channels shown; "neither" is laid out as "both".
const ScreenLayout& spectrumChannelRegions(bool ch1, bool ch2);
// The tall graph's view, whatever channels are shown.
const ScreenLayout& spectrumTallRegions();
