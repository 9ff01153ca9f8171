#pragma once
// The eight FFT settings and their choices: one table, read by the setup dialog, the window's
// appliers and the setup command.

#include "screens/common/setupoptions.h"

// The settings in the order of the setup command, the settings packet and the dialog.
enum FftSettingIndex : int {
    FftInputSource = 0, // 0 Mic in, 1 Line in
    FftUnit,            // 0 dB SPL, 1 dBu, 2 dBV, 3 Volt
    FftFreqRange,       // 0 (widest) .. 12 (narrowest)
    FftWeighting,
    FftResTime,
    FftPeakHold,
    FftFreqDetect,
    FftSubSum, // 0 CH1-CH2, 1 CH2-CH1, 2 CH1+CH2
};
inline constexpr int kFftSettingCount = kSetupSettingCount;

inline constexpr const char* kFftRangeTexts[] = {
    "46.9~20.0KHz", "23.4~10.0KHz", "15.6~6.6KHz", "11.7~5.0KHz", "9.4~4.0KHz",  "7.8~3.3KHz", "4.7~2.0KHz",
    "3.9~1.6KHz",   "2.0~834.0Hz",  "1.5~625.5Hz", "0.7~312.7Hz", "0.4~156.4Hz", "0.2~78.2Hz"};

// Key in "[Setup]" of "Param/Fft_Setup.ini", the dialog's label and the choices of each setting.
inline constexpr SetupSetting fftSettings[kFftSettingCount] = {
    setupSetting("InputSource", "Input Source", kInputSourceTexts),
    setupSetting("Unit", "Unit (Peak)", kUnitTexts),
    setupSetting("FreqRange", "Frequency Range", kFftRangeTexts),
    setupSetting("Weighting", "Weighting", kWeightingTexts),
    setupSetting("ResTime", "Response Time", kResponseTimeTexts),
    setupSetting("PeakHold", "Peak Hold", kPeakHoldTexts),
    setupSetting("FreqDetect", "Frequency Detect", kOffOnTexts),
    setupSetting("SubSum", "Subtract /Sum", kSubSumTexts),
};
// The range list runs from the narrowest span to the widest.
inline constexpr SetupTable kFftSetupTable{fftSettings, FftInputSource, FftUnit, FftFreqRange};

constexpr bool fftOptionValid(int setting, int value) {
    return setupOptionValid(kFftSetupTable, setting, value);
}

// The eight settings, from the window's start values on.
struct FftSetup : SetupValues {
    FftSetup() : SetupValues{{0, 0, 0, 1, 0, 0, 0, 0}} {}
};
