#pragma once
// The Scope screen's own tables and plain rules, free of widgets so that they are tested as
// tables: its command codes, the setup choices, the time-base names, the vertical steps and
// their gauge pictures, and the mapping of a trace's 320 bytes onto the graph's pixels.

#include <QString>

#include <array>

// Commands of mode 7.
enum ScopeCommand : int {
    ScopeCmdOp = 3,
    ScopeCmdSetup = 6, // five int32: input source, unit, mode, response time, trigger
    ScopeCmdMute = 16,
    ScopeCmdRangeUp = 17,
    ScopeCmdRangeDown = 18,
    ScopeCmdTriggerUp = 19,
    ScopeCmdTriggerDown = 20,
    ScopeCmdXZoomUp = 21,
    ScopeCmdXZoomDown = 22,
    ScopeCmdCh1Up = 25,
    ScopeCmdCh1Down = 26,
    ScopeCmdCh2Up = 27,
    ScopeCmdCh2Down = 28,
    ScopeCmdSgLevelUp = 36,
    ScopeCmdSgLevelDown = 37,
    ScopeCmdSgFreqUp = 38,
    ScopeCmdSgFreqDown = 39,
    ScopeCmdSgSettings = 41,
    ScopeCmdSgKey = 96,
};
inline constexpr int kScopeMode = 7;
inline constexpr char kScopeSettingsPath[] = "Param/Scope_Setup.ini";

inline constexpr const char* scopeSetupResTimeNames[4] = {"35 ms", "125 ms(F)", "250 ms(M)", "1 sec(S)"};
inline constexpr const char* scopeSetupTriggerNames[3] = {"CH1", "CH2", "CH1&CH2"};
inline constexpr const char* scopeSetupModeNames[2] = {"Auto", "Normal"};

// The time per division by horizontal index.
inline constexpr int kScopeTimeBaseCount = 14;
inline constexpr const char* scopeTimeBaseNames[kScopeTimeBaseCount] = {
    "0.33mS", "0.67mS", "1.0mS",  "2.0mS",  "4.0mS", "5.0mS", "8.0mS",
    "10.0mS", "20.0mS", "50.0mS", "80.0mS", "100mS", "200mS", "500mS"};

// The name of a horizontal index; empty for an index outside the table.
QString scopeTimeBaseText(int horizon);
// The time-base label's rich text around a name.
QString scopeHorizonRichText(const QString& timeText);

// Vertical steps 0..9: a gauge picture each.
inline constexpr int kScopeVerticalSteps = 10;
int scopeClampVertical(int step);
// The step after a vertical key: only while running, one up (below 9) or one down (above 0).
int scopeStepVertical(int step, bool up, bool running);
// The gauge picture of a step: the tall set while exactly one channel is shown, else the short.
QString scopeGaugePicture(int step, bool ch1Shown, bool ch2Shown);

// ---- traces -------------------------------------------------------------------------------

inline constexpr int kScopeTraceBytes = 320;
inline constexpr int kScopeShortPlotHeight = 112; // the two-channel view

struct ScopeSegment {
    int x1, y1, x2, y2;
    bool operator==(const ScopeSegment& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};
using ScopeSegments = std::array<ScopeSegment, kScopeTraceBytes - 1>;

// The line segments of one trace of exactly kScopeTraceBytes bytes, by the plot height: at the
// short height a byte is the height above row 110 (319 segments from x = 0); at any other height
// it is the row from the top (318 segments from x = 1, byte 0 unused). Returns the count.
int scopeTraceSegments(const unsigned char* bytes, int plotHeight, ScopeSegments& out);
