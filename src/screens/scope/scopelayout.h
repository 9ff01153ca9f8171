#pragma once
// Where the Scope window puts its two channel areas for the channels shown, and the seven
// screen regions of each layout in the main window's coordinates (the window writes its own).

#include "screens/common/screenregions.h"
#include "screens/measure/measurelogic.h"

#include <QRect>

// The frame's places: the plot rectangle of each graph (its frame geometry), the regions, the
// bar between them and the host pictures. With neither channel both areas stand as with both.
inline constexpr MeasureLayoutGeometry kScopeLayoutGeometry{
    {2, 0, 320, 112},   {2, 2, 320, 224}, {0, 0, 350, 116},
    {0, 126, 350, 116}, {0, 0, 350, 232}, {0, 116, 324, 10},
    {0, 232, 324, 10},  QRect(),          true,
    "001.bmp",          "1002.bmp"};

// The graph widget in its host: short while both channels (or neither) show, tall alone.
inline constexpr QRect kScopeGraphShort{0, 0, 320, 112};
inline constexpr QRect kScopeGraphTall{0, 0, 320, 228};
// The gauge label's size: short beside two areas, tall beside one.
inline constexpr QSize kScopeGaugeShort{20, 60};
inline constexpr QSize kScopeGaugeTall{20, 130};

// The regions for the channels shown; "neither" is laid out as "both".
ScreenLayout scopeRegionLayout(bool ch1, bool ch2);
