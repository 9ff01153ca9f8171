#pragma once
// The five RT60 settings and their choices: one table each, read by the setup dialog, the
// window's setup labels, the result files and the setup command.

#include <cstdint>

// The settings in the order of the setup command (and of packets 6 and 41).
enum Rt60SettingIndex : int {
    Rt60InputSource = 0, // 0 Mic in, 1 Line in
    Rt60Unit,            // 0 dB SPL, 1 dBu, 2 dBV, 3 Volt
    Rt60FilterMode,      // 0 Flat, 1..3 A, B, C weighting, 4 one octave
    Rt60FilterFreq,      // the octave band 0..9; -1 (none) in every other filter mode
    Rt60Trigger,         // 0 Internal, 1 External
};
inline constexpr int kRt60SettingCount = 5;
inline constexpr int rt60OptionCounts[kRt60SettingCount] = {2, 4, 5, 10, 2};
inline constexpr int kRt60OctaveMode = 4;
inline constexpr int kRt60NoBand = -1;

constexpr bool rt60OptionValid(int setting, int value) {
    return setting >= 0 && setting < kRt60SettingCount && value >= 0 && value < rt60OptionCounts[setting];
}
// A band as the screen keeps it: one of the ten, or none (-1) for anything else.
constexpr int rt60Band(int value) {
    return rt60OptionValid(Rt60FilterFreq, value) ? value : kRt60NoBand;
}

// The settings-file keys ("[Setup]" of "Param/Rt60_Setup.ini" and of the result files).
inline constexpr const char* rt60SettingKeys[kRt60SettingCount] = {"InputSource", "Unit", "FilterMode",
                                                                   "FilterFreq", "Trigger"};

// The dialog's lists.
inline constexpr const char* rt60InputSourceNames[2] = {"Mic in", "Line in"};
inline constexpr const char* rt60FilterModeItems[5] = {"Flat", "A Weighting", "B Weighting", "C Weighting",
                                                       "1 Octave"};
inline constexpr const char* rt60OctaveBands[10] = {"31.5 Hz", "63 Hz",   "125 Hz",  "250 Hz",  "500 Hz",
                                                    "1.0 KHz", "2.0 KHz", "4.0 KHz", "8.0 KHz", "16.0 KHz"};
inline constexpr const char* rt60TriggerNames[2] = {"Internal", "External"};
// The dialog's labels, top to bottom, left column first.
inline constexpr const char* rt60SettingLabels[kRt60SettingCount] = {"Input Source", "Unit", "Filter Mode",
                                                                     "Filter Frequency", "Trigger"};

// The units an input source offers: Mic in dB SPL alone, any other input dBu, dBV and Volt;
// the item at position p of the list carries unit first + p.
struct Rt60UnitList {
    int first;
    int count;
};
constexpr Rt60UnitList rt60UnitsFor(int inputSource) {
    return inputSource == 0 ? Rt60UnitList{0, 1} : Rt60UnitList{1, 3};
}

// The five settings as the window keeps them and the setup command sends them.
struct Rt60Setup {
    int32_t value[kRt60SettingCount] = {};

    int32_t& operator[](int setting) { return value[setting]; }
    int32_t operator[](int setting) const { return value[setting]; }
    bool operator==(const Rt60Setup& o) const {
        for (int s = 0; s < kRt60SettingCount; ++s)
            if (value[s] != o.value[s]) return false;
        return true;
    }
};
