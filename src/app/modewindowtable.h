#pragma once
// The windows of the measurement page, numbered as activeWindowIndex counts them, and what
// the main window does differently for each. One row per window index.

#include <cstddef>

enum WindowIndex : int {
    WindowNone = -1,
    WindowRta = 0,
    WindowFft = 1,
    WindowRt60 = 2,
    WindowThd = 3,
    WindowMeter = 4,
    WindowPhase = 5,
    WindowScope = 6,
    WindowPolarity = 7,
    WindowLeq = 8,
    WindowCal = 9,
    WindowCalFactory = 10, // the instance named by calFactoryKind
};

inline constexpr int kWindowIndexCount = 11;
inline constexpr int kModeCount = 9;           // indexes 0..8 are the measurement modes
inline constexpr int kCalFactoryKindCount = 3; // Mic, Line, SG

// Pages of the main window's stackedWidget.
enum MainPage : int {
    PageMenu = 0,
    PageMeasure = 1,
    PageSystem = 2,
    PageCalFactory = 3,
    PageCal = 4,
    PageMessage = 5,
    PageUpdate = 6,
};

struct WindowInfo {
    int commandMode;        // the mode of (m, 1) that enters it; 0: none
    int titlePage;          // page of stackedWidgetPage (factory calibration: + kind)
    const char* splash;     // background of the message page while the mode is entered
    int returnPage;         // the page Return shows once the window has nothing to unwind
    bool ownsRegions;       // writes regionRects itself; else the main window fills them
    bool hasChannelToggles; // Ch1 and Ch2 reach the window (the Phase window only hears commands)
    bool clearClipOnReturn; // Return clears its clip indicator (not the Meter window)
    const char* name;       // for traces
};

inline constexpr WindowInfo kWindowInfo[kWindowIndexCount] = {
    {1, 0, "2001.bmp", PageMenu, true, true, true, "RTA"},
    {2, 1, "2002.bmp", PageMenu, true, true, true, "FFT"},
    {3, 2, "2003.bmp", PageMenu, true, true, true, "RT60"},
    {4, 3, "2004.bmp", PageMenu, false, true, true, "THD+N"},
    {5, 4, "2005.bmp", PageMenu, false, true, false, "Meter"},
    {6, 5, "2006.bmp", PageMenu, false, false, true, "Phase"},
    {7, 6, "2007.bmp", PageMenu, true, true, true, "Scope"},
    {8, 7, "2008.bmp", PageMenu, false, true, true, "Polarity"},
    {9, 8, "2009.bmp", PageMenu, true, true, true, "Leq"},
    {0, 9, nullptr, PageCal, false, true, true, "Calibration"},
    {0, 10, nullptr, PageCalFactory, false, true, true, "Factory calibration"},
};

constexpr bool isWindowIndex(int index) {
    return index >= 0 && index < kWindowIndexCount;
}
constexpr bool isModeIndex(int index) {
    return index >= 0 && index < kModeCount;
}

// The window index of a measurement mode (1..9), or WindowNone.
constexpr int windowForMode(int mode) {
    for (int i = 0; i < kModeCount; ++i)
        if (kWindowInfo[i].commandMode == mode) return i;
    return WindowNone;
}
