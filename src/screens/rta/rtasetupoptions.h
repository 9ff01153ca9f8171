#pragma once
// The eight RTA settings and their choices: one table each, read by the setup dialog, the
// window's appliers and the setup command.

#include <cstdint>

// The settings in the order of the setup command and of the dialog's signal.
enum RtaSettingIndex : int {
    RtaInputSource = 0, // 0 Mic in, 1 Line in
    RtaUnit,            // 0 dB SPL, 1 dBu, 2 dBV, 3 Volt
    RtaResTime,
    RtaWeighting,
    RtaOctave, // 0 1/6, 1 1/3, 2 2/3, 3 1/1
    RtaPeakHold,
    RtaFreqDetect,
    RtaSubSum, // 0 CH1-CH2, 1 CH2-CH1, 2 CH1+CH2
};
inline constexpr int kRtaSettingCount = 8;

// Number of choices of each setting.
inline constexpr int rtaOptionCounts[kRtaSettingCount] = {2, 4, 4, 4, 4, 6, 2, 3};

// The choices of all settings, setting after setting, each in value order.
inline constexpr const char* rtaOptionTexts[] = {
    "Mic in",     "Line in",                                                        // InputSource
    "dB SPL",     "dBu",         "dBV",         "Volt",                             // Unit
    "35 ms",      "125 ms(F)",   "250 ms(M)",   "1 sec(S)",                         // ResTime
    "Flat",       "A Weighting", "B Weighting", "C Weighting",                      // Weighting
    "1/6 Octave", "1/3 Octave",  "2/3 Octave",  "1 Octave",                         // Octave
    "Off",        "0.5 sec",     "1 sec",       "2 sec",       "4 sec", "continue", // PeakHold
    "Off",        "On",                                                             // FreqDetect
    "CH1-CH2",    "CH2-CH1",     "CH1+CH2",                                         // SubSum
};

// The dialog's label of each setting.
inline constexpr const char* rtaSettingLabels[kRtaSettingCount] = {
    "Input Source", "Unit",      "Response Time",    "Weighting",
    "Octave",       "Peak Hold", "Frequency Detect", "Subtract /Sum"};

// The settings-file key of each setting ("[Setup]" of "Param/Rta_Setup.ini").
inline constexpr const char* rtaSettingKeys[kRtaSettingCount] = {
    "InputSource", "Unit", "ResTime", "Weighting", "Octave", "PeakHold", "FreqDetect", "SubSum"};

constexpr bool rtaIsSetting(int setting) {
    return setting >= 0 && setting < kRtaSettingCount;
}

constexpr bool rtaOptionValid(int setting, int value) {
    return rtaIsSetting(setting) && value >= 0 && value < rtaOptionCounts[setting];
}

// Index in rtaOptionTexts of the first choice of a setting.
constexpr int rtaOptionFirst(int setting) {
    int first = 0;
    for (int s = 0; s < setting && s < kRtaSettingCount; ++s)
        first += rtaOptionCounts[s];
    return first;
}

// The text of a choice; "" for a value outside the setting's choices.
constexpr const char* rtaOptionText(int setting, int value) {
    return rtaOptionValid(setting, value) ? rtaOptionTexts[rtaOptionFirst(setting) + value] : "";
}

// The units an input source offers: Mic in dB SPL alone, Line in dBu, dBV and Volt.
struct RtaUnitRange {
    int first;
    int count;
    constexpr bool contains(int unit) const { return unit >= first && unit < first + count; }
};
constexpr RtaUnitRange rtaUnitsFor(int inputSource) {
    return inputSource == 1 ? RtaUnitRange{1, 3} : RtaUnitRange{0, 1};
}

// The eight settings as the window keeps them and the setup command sends them.
struct RtaSetup {
    int32_t value[kRtaSettingCount] = {0, 0, 0, 1, 1, 0, 0, 0}; // the window's start values

    int32_t& operator[](int setting) { return value[setting]; }
    int32_t operator[](int setting) const { return value[setting]; }
    bool operator==(const RtaSetup& o) const {
        for (int s = 0; s < kRtaSettingCount; ++s)
            if (value[s] != o.value[s]) return false;
        return true;
    }
};

static_assert(sizeof(rtaOptionTexts) / sizeof(rtaOptionTexts[0]) == rtaOptionFirst(kRtaSettingCount),
              "one text per choice");
