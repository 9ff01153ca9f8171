#pragma once
// The RT60 screen's share of the instrument link: mode 3, its command codes and the layout of
// its decay-curve packets. A command is the 16-byte header {99, 3, code, 16 + n} and n data
// bytes.

inline constexpr int kRt60Mode = 3;

// Commands the RT60 screen sends, with their data.
enum Rt60Command : int {
    Rt60CmdOp = 4,           // Op key, every press
    Rt60CmdSetup = 6,        // 20 bytes: input source, unit, filter mode, band, trigger as int32
    Rt60CmdCh1YUp = 9,       // channel-1 Y range up (and its label key)
    Rt60CmdMute = 10,        // Mute key; the instrument toggles its own state
    Rt60CmdCh1YDown = 16,    // channel-1 Y range down (and its unit key)
    Rt60CmdCh2YUp = 17,      // channel-2 Y range up (and its label key)
    Rt60CmdCh2YDown = 18,    // channel-2 Y range down (and its unit key)
    Rt60CmdTimeDown = 20,    // time scale down
    Rt60CmdTimeUp = 21,      // time scale up
    Rt60CmdSgLevelDown = 28, // generator level down
    Rt60CmdSgLevelUp = 29,   // generator level up
    Rt60CmdSgFreqUp = 30,    // generator frequency up
    Rt60CmdSgFreqDown = 31,  // generator frequency down
    Rt60CmdSgSettings = 64,  // 32 bytes: SgSettings as eight int32
    Rt60CmdSgKey = 97,       // SG key: asks for the generator's settings
};

// A decay-curve packet (codes 69 and 70): 320 float64 levels, 320 int16 pixel values, 640 bytes
// not read, then the unit and the range index as int32.
inline constexpr int kRt60CurveColumns = 320;
inline constexpr int kRt60CurvePixelsOffset = 8 * kRt60CurveColumns;
inline constexpr int kRt60CurveUnitOffset = 3840;
inline constexpr int kRt60CurveRangeOffset = 3844;
inline constexpr int kRt60CurveBytes = 3848;
