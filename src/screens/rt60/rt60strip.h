#pragma once
// The RT60 screen's generator strip: its command codes and its rules, in one place for the
// window and the strip's key table.

#include "screens/common/generatorstrip.h"
#include "screens/rt60/rt60commands.h"
#include "widgets/sharedstyles.h"

inline constexpr GeneratorStripConfig kRt60StripConfig{
    kRt60Mode,
    Rt60CmdSgKey,
    Rt60CmdSgSettings,
    Rt60CmdMute,
    {Rt60CmdSgLevelUp, -1},
    {Rt60CmdSgLevelDown, -1},
    {Rt60CmdSgFreqUp, -1},
    {Rt60CmdSgFreqDown, -1},
    true,  // a level key sends also at the end of its list
    true,  // the level keys write [SG] Setup1
    true,  // Sine's frequency is written to [SG] Setup2
    true,  // Mute writes [SG] Status
    true,  // a reported state takes the frequency from the panel's rows
    false, // the panel keeps its own level row
    false, // the instrument's frequency text leaves the field's width
    sgMuteIcons,
};
