#pragma once
// The RTA screen's share of the instrument link: mode 1, its command codes and its packet
// codes. A command is the 16-byte header {99, 1, code, 16 + n} and n data bytes.

#include <cstdint>

inline constexpr int kRtaMode = 1;

// Commands the RTA screen sends, with their data.
enum RtaCommand : int {
    RtaCmdOp = 3,           // Op key, every press
    RtaCmdRunStart = 4,     // right after 3 when the Op key switched to Run
    RtaCmdRunRestart = 5,   // right after 4
    RtaCmdSetup = 6,        // 32 bytes: the eight setup values as int32
    RtaCmdCh1YMax = 9,      // channel-1 Y max (and its label key)
    RtaCmdCh1YMin = 10,     // channel-1 Y min (and its unit key)
    RtaCmdCh2YMax = 11,     // channel-2 Y max (and its label key)
    RtaCmdCh2YMin = 12,     // channel-2 Y min (and its unit key)
    RtaCmdMute = 13,        // Mute key; the instrument toggles its own state
    RtaCmdEq = 16,          // EQ key
    RtaCmdSubSum = 17,      // SubSum key
    RtaCmdSgSettings = 24,  // 32 bytes: SgSettings as eight int32
    RtaCmdStorage = 26,     // 1 byte: storage index of the memory dialog
    RtaCmdStorageType = 27, // 1 byte: 0 SAVE, 1 LOAD, 2 DELETE
    RtaCmdStorageName = 28, // 12 bytes: the name, zero-filled
    RtaCmdFile = 32,        // File key
    RtaCmdFileOk = 33,      // the memory dialog closed with Ok
    RtaCmdFileCancel = 34,  // the memory dialog closed without Ok
    RtaCmdSgLevelStep = 36, // 1 byte: 1 up, 2 down
    RtaCmdSgFreqStep = 37,  // 1 byte: 1 up, 2 down
    RtaCmdMemUp = 38,       // MemUp key, when the memory number moved
    RtaCmdMemDown = 39,     // MemDown key, when the memory number moved
    RtaCmdSgKey = 96,       // SG key, every press
    RtaCmdCursor = 99,      // 8 bytes: int32 cursor band, int32 channel (the band graph's press)
};

// The data byte of the generator step commands.
enum RtaStep : uint8_t { RtaStepUp = 1, RtaStepDown = 2 };

// Packets of mode 1 that the instrument sends.
enum RtaPacket : int {
    RtaPktEnter = 2,       // the instrument entered RTA
    RtaPktCh1Bars = 4,     // 62 bar heights, caption, peak-hold-lines flag
    RtaPktCh2Bars = 5,     // as 4, channel 2
    RtaPktSettings = 6,    // ten values: the eight settings and two cursor bands
    RtaPktReadouts = 7,    // four readout texts and two readout bands
    RtaPktStatus = 8,      // ranges, shown channels, quick-memory flags and number
    RtaPktSgFreqText = 14, // generator frequency text
    RtaPktSgState = 15,    // waveform, status, filter mode, frequency index, level index
    RtaPktSubSumBars = 23, // 62 subtract/sum bar heights, two captions
    RtaPktSgOn = 25,       // generator on or off
    RtaPktRunning = 35,    // running or held
    RtaPktFileList = 40,   // storage listing
    RtaPktSgDevice = 97,   // the generator's 28-field record
};
