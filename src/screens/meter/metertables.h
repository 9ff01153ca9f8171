#pragma once
// The level meter's own tables: its command codes, the choices of its setup dialog beyond the
// input source and unit (screens/measure/measureoptions.h), and the readout's plain rules.

#include <QString>

// Commands of mode 5.
enum MeterCommand : int {
    MeterCmdOp = 3,
    MeterCmdSetup = 6, // five int32: input source, unit, response time, weighting, peak hold time
    MeterCmdMute = 8,
    MeterCmdSgLevelUp = 36,
    MeterCmdSgLevelDown = 37,
    MeterCmdSgFreqUp = 38,
    MeterCmdSgFreqDown = 39,
    MeterCmdSgSettings = 41,
    MeterCmdRangeUp = 67, // the readout keys carry the channel under a header length of 16
    MeterCmdRangeDown = 68,
    MeterCmdRmsMax = 69,
    MeterCmdUnit = 70,
    MeterCmdSgKey = 96,
};
inline constexpr int kMeterMode = 5;
inline constexpr char kMeterSettingsPath[] = "Param/Meter_Setup.ini";
inline constexpr int kMeterReadoutLength = 16; // the header length of commands 67 to 70

inline constexpr const char* meterSetupResTimeNames[4] = {"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"};
inline constexpr const char* meterSetupWeightingNames[4] = {"Flat", "A Weighting", "B Weighting",
                                                            "C Weighting"};
inline constexpr const char* meterSetupPeakHoldTimeNames[4] = {"0.5 sec", "1 sec", "2 sec", "4 sec"};

// The readout texts the instrument sends are at most this long.
inline constexpr int kMeterTextSize = 10;
// The decimals of an RMS reading the readout takes.
inline constexpr int kMeterMaxDecimals = 15;

// "- - -" for the absent -256 (and anything that is no number), else the frequency with one
// decimal followed by "Hz": 1000 gives "1000.0Hz".
QString meterFrequencyText(double hz);
// The decimals count of an RMS packet, truncated toward zero; a count that is not finite or lies
// outside 0..15 gives `previous` (traced).
int meterDecimals(double decimals, int previous);
// A text field of the instrument: up to its NUL, at most kMeterTextSize bytes.
QString meterFieldText(const char* text);
// The range index after a range key: up (67) lowers it while above 0, down (68) raises it while
// below the input's last range; nothing moves while the range is locked.
int meterRangeStep(int range, int inputSource, bool down, bool locked);
