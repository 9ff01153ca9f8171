#pragma once
// The choices the setup dialogs of the measurement screens share: the input source and the
// unit that follows it. A unit's number is its index in meterSetupUnitNames; the readouts
// name the unit from the same table.

inline constexpr int kMeasureInputSources = 2;
inline constexpr const char* meterSetupInputSourceNames[kMeasureInputSources] = {"Mic in", "Line in"};

inline constexpr int kMeasureUnits = 4;
inline constexpr const char* meterSetupUnitNames[kMeasureUnits] = {"dB SPL", "dBu", "dBV", "Volt"};

constexpr bool measureUnitValid(int unit) {
    return unit >= 0 && unit < kMeasureUnits;
}

// The units an input offers: the microphone dB SPL (0) alone, line input dBu, dBV and Volt (1..3).
struct MeasureUnitRange {
    int first;
    int count;
    constexpr bool contains(int unit) const { return unit >= first && unit < first + count; }
};
constexpr MeasureUnitRange measureUnitsFor(int inputSource) {
    return inputSource == 0 ? MeasureUnitRange{0, 1} : MeasureUnitRange{1, 3};
}

// One list of choices: its names and their number.
struct MeasureChoiceList {
    const char* const* names;
    int count;
    constexpr bool contains(int index) const { return index >= 0 && index < count; }
};
template <int N> constexpr MeasureChoiceList measureChoices(const char* const (&names)[N]) {
    return {names, N};
}
