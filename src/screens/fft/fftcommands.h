#pragma once
// The FFT screen's share of the instrument link: mode 2 and its command codes. A command is
// the 16-byte header {99, 2, code, 16 + n} and n data bytes.

inline constexpr int kFftMode = 2;
// The Op key's two follow-up commands go to group 1 when the display turns live.
inline constexpr int kFftRunGroup = 1;

enum FftCommand : int {
    FftCmdOp = 3,            // Op key, every press
    FftCmdRunStart = 4,      // group 1, right after 3 when the display turned live
    FftCmdRunRestart = 5,    // group 1, right after 4
    FftCmdSetup = 6,         // 32 bytes: the eight setup values as int32
    FftCmdCh1YMax = 9,       // channel-1 Y max (and its label key)
    FftCmdMute = 10,         // Mute key; the instrument toggles its own state
    FftCmdCh1YMin = 16,      // channel-1 Y min (and its unit key)
    FftCmdCh2YMax = 17,      // channel-2 Y max (and its label key)
    FftCmdCh2YMin = 18,      // channel-2 Y min (and its unit key)
    FftCmdXPage1 = 19,       // the left page key under the channel graphs
    FftCmdXPage2 = 20,       // the right page key under the channel graphs
    FftCmdRangeDown = 21,    // range down: a narrower span
    FftCmdRangeUp = 22,      // range up: a wider span
    FftCmdSubSum = 23,       // SubSum key
    FftCmdMemDown = 24,      // MemDown key, first, every press
    FftCmdMemUp = 25,        // MemUp key, first, every press
    FftCmdMem = 26,          // Mem key, first, every press
    FftCmdSgLevelUp = 28,    // generator level up
    FftCmdSgLevelDown = 29,  // generator level down
    FftCmdSgFreqUp = 30,     // generator frequency up
    FftCmdSgFreqDown = 31,   // generator frequency down
    FftCmdFileList = 33,     // File key: asks for the storage lists
    FftCmdSubSumXPage1 = 34, // the left page key under the subtract/sum graph
    FftCmdSubSumXPage2 = 35, // the right page key under the subtract/sum graph
    FftCmdOverwriteOk = 36,  // the quick-memory overwrite question answered Ok
    FftCmdOverwriteNo = 37,  // ... closed any other way
    FftCmdSgSettings = 64,   // 32 bytes: SgSettings as eight int32
    FftCmdSgKey = 96,        // SG key, every press
    FftCmdCursor = 100,      // 8 bytes: int32 cursor column, int32 channel (a press on a graph)
};
