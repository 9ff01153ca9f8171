#pragma once
// The phase screen's command codes (mode 6), its settings file and the choices of its setup
// dialog beyond the input source and unit (screens/measure/measureoptions.h).

inline constexpr int kPhaseMode = 6;
inline constexpr char kPhaseSettingsPath[] = "Param/Phase_Setup.ini";

enum PhaseCommand : int {
    PhaseCmdOp = 3,
    PhaseCmdSetup = 6, // three int32: input source, unit, response time
    PhaseCmdRangeUp = 16,
    PhaseCmdRangeDown = 17,
    PhaseCmdMute = 18,
    PhaseCmdCh1ZoomDown = 19,
    PhaseCmdCh1ZoomUp = 20,
    PhaseCmdCh2ZoomDown = 21,
    PhaseCmdCh2ZoomUp = 22,
    PhaseCmdSgLevelUp = 36,
    PhaseCmdSgLevelDown = 37,
    PhaseCmdSgFreqUp = 38,
    PhaseCmdSgFreqDown = 39,
    PhaseCmdSgSettings = 41,
    PhaseCmdSgKey = 96,
};

inline constexpr const char* phaseSetupResTimeNames[4] = {"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"};
