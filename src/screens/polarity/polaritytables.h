#pragma once
// The polarity screen's own tables: its command codes, its settings file and the response
// times of its setup dialog (the input sources and units are the measurement screens' shared
// lists, screens/measure/measureoptions.h).

// Commands of mode 8.
enum PolarityCommand : int {
    PolarityCmdOp = 3,
    PolarityCmdSetup = 6, // three int32: input source, unit, response time
    PolarityCmdRangeUp = 16,
    PolarityCmdRangeDown = 17,
    PolarityCmdMute = 19,
    PolarityCmdSgLevelUp = 36,
    PolarityCmdSgLevelDown = 37,
    PolarityCmdSgFreqUp = 38,
    PolarityCmdSgFreqDown = 39,
    PolarityCmdSgSettings = 41,
    PolarityCmdSgKey = 96,
};
inline constexpr int kPolarityMode = 8;
inline constexpr char kPolaritySettingsPath[] = "Param/Polarity_Setup.ini";

inline constexpr const char* polarityResTimeNames[4] = {"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"};
