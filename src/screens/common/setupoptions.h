#pragma once
// The settings of a spectrum screen's setup dialog (RTA, FFT): for each setting its
// settings-file key, the dialog's row label and its choices. The choices that both screens
// offer are one list each here; a screen's table names the lists in its own order.

#include <cstdint>

// One setting and its choices; value v is texts[v].
struct SetupSetting {
    const char* key;   // in "[Setup]" of the screen's settings file
    const char* label; // the dialog's row label
    int count;
    const char* const* texts;
};

inline constexpr int kSetupSettingCount = 8;

inline constexpr const char* kInputSourceTexts[] = {"Mic in", "Line in"};
inline constexpr const char* kUnitTexts[] = {"dB SPL", "dBu", "dBV", "Volt"};
inline constexpr const char* kResponseTimeTexts[] = {"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"};
inline constexpr const char* kWeightingTexts[] = {"Flat", "A Weighting", "B Weighting", "C Weighting"};
inline constexpr const char* kPeakHoldTexts[] = {"Off", "0.5 sec", "1 sec", "2 sec", "4 sec", "continue"};
inline constexpr const char* kOffOnTexts[] = {"Off", "On"};
inline constexpr const char* kSubSumTexts[] = {"CH1-CH2", "CH2-CH1", "CH1+CH2"};

template <int N>
constexpr SetupSetting setupSetting(const char* key, const char* label, const char* const (&texts)[N]) {
    return SetupSetting{key, label, N, texts};
}

// A screen's eight settings, with the two whose lists depend on each other: the Unit list
// offers dB SPL for Mic in and dBu, dBV, Volt for Line in. A `reversedSetting` is listed last
// value first (-1: none).
struct SetupTable {
    const SetupSetting* settings;
    int inputSource;
    int unit;
    int reversedSetting = -1;

    constexpr const SetupSetting& operator[](int setting) const { return settings[setting]; }
};

constexpr bool setupIsSetting(int setting) {
    return setting >= 0 && setting < kSetupSettingCount;
}
constexpr bool setupOptionValid(const SetupTable& table, int setting, int value) {
    return setupIsSetting(setting) && value >= 0 && value < table[setting].count;
}
// The text of a choice; "" for a value outside the setting's choices.
constexpr const char* setupOptionText(const SetupTable& table, int setting, int value) {
    return setupOptionValid(table, setting, value) ? table[setting].texts[value] : "";
}

// The units an input source offers: Mic in dB SPL alone, Line in dBu, dBV and Volt. As the
// windows do, any source but Mic in counts as Line in, a row the list does not show (-1) too.
struct UnitRange {
    int first;
    int count;
    constexpr bool contains(int unit) const { return unit >= first && unit < first + count; }
};
constexpr UnitRange unitsFor(int inputSource) {
    return inputSource == 0 ? UnitRange{0, 1} : UnitRange{1, 3};
}

// The eight settings as a window keeps them and its setup command sends them.
struct SetupValues {
    int32_t value[kSetupSettingCount] = {};

    int32_t& operator[](int setting) { return value[setting]; }
    int32_t operator[](int setting) const { return value[setting]; }
    bool operator==(const SetupValues& o) const {
        for (int s = 0; s < kSetupSettingCount; ++s)
            if (value[s] != o.value[s]) return false;
        return true;
    }
};
