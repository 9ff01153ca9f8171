#pragma once
// The THD+N screen's own tables: its command codes, its settings file and the readout's plain
// rules (the percentage text, the comparison that decides whether a label is written again).

#include "screens/measure/measurelogic.h"

#include <QString>

// Commands of mode 4.
enum ThdCommand : int {
    ThdCmdOp = 3,
    ThdCmdSetup = 8, // two int32: input source, unit
    ThdCmdMute = 16,
    ThdCmdSgSettings = 32,
    ThdCmdSgLevelUp = 36,
    ThdCmdSgLevelDown = 37,
    ThdCmdSgFreqUp = 38,
    ThdCmdSgFreqDown = 39,
    ThdCmdSgKey = 96,
};
inline constexpr int kThdMode = 4;
inline constexpr char kThdSettingsPath[] = "Param/Thd_Setup.ini";

// The THD+N value's decimals in the readout.
inline constexpr int kThdDecimals = 3;
// What a readout's label was last written with before any value: no reading equals it, so the
// first refresh always writes the label (over the form's placeholder).
inline constexpr double kThdNeverShown = -257.0;

// The level meter's places, but with neither channel shown the readouts keep their frame
// geometry. A channel's host stays where its region's layout puts it, also with channel 1 alone:
// placed by hand at (2, 0) it would cover the region's "CH1" tag column.
inline constexpr MeasureLayoutGeometry kThdLayoutGeometry{
    {2, 0, 320, 112},   {2, 50, 320, 228}, {0, 0, 350, 116},
    {0, 126, 350, 116}, {0, 0, 350, 230},  {0, 116, 324, 10},
    {0, 234, 324, 10},  QRect(),           true,
    "001.bmp",          "1002.bmp"};

// "- - -" for the absent -256 (and anything that is no number), else the value with `decimals`
// decimals followed directly by "%": 0.0038 gives "0.004%", 12.5 gives "12.500%".
QString thdPercentText(double value, int decimals);
// True when a label showing `shown` needs no rewrite for `value`: equal numbers, or both NaN
// (which no comparison calls equal, and which would otherwise rewrite the label on every tick).
bool thdSameValue(double value, double shown);
