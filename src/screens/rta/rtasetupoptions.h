#pragma once
// The eight RTA settings and their choices: one table, read by the setup dialog, the window's
// appliers, the setup command and the result files.

#include "screens/common/setupoptions.h"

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
inline constexpr int kRtaSettingCount = kSetupSettingCount;

inline constexpr const char* kOctaveTexts[] = {"1/6 Octave", "1/3 Octave", "2/3 Octave", "1 Octave"};

// Key in "[Setup]" of "Param/Rta_Setup.ini", the dialog's label and the choices of each setting.
inline constexpr SetupSetting rtaSettings[kRtaSettingCount] = {
    setupSetting("InputSource", "Input Source", kInputSourceTexts),
    setupSetting("Unit", "Unit", kUnitTexts),
    setupSetting("ResTime", "Response Time", kResponseTimeTexts),
    setupSetting("Weighting", "Weighting", kWeightingTexts),
    setupSetting("Octave", "Octave", kOctaveTexts),
    setupSetting("PeakHold", "Peak Hold", kPeakHoldTexts),
    setupSetting("FreqDetect", "Frequency Detect", kOffOnTexts),
    setupSetting("SubSum", "Subtract /Sum", kSubSumTexts),
};
inline constexpr SetupTable kRtaSetupTable{rtaSettings, RtaInputSource, RtaUnit};

constexpr bool rtaOptionValid(int setting, int value) {
    return setupOptionValid(kRtaSetupTable, setting, value);
}

// The eight settings, from the window's start values on.
struct RtaSetup : SetupValues {
    RtaSetup() : SetupValues{{0, 0, 0, 1, 1, 0, 0, 0}} {}
};
