#pragma once
// What a window over the main window's measurement page tells the main window: run state,
// generator status, the region that took the focus, the brightness. The main window gives
// each window its notice function.

#include <cstdint>

// What a window tells the main window (passed by value to the notice function).
struct WindowCallbackData {
    int32_t kind = 0;     // 0 run state and generator status, 1 a region took the focus, 2 brightness
    int32_t runState = 0; // kind 0: 0 stopped, nonzero running
    int32_t sgStatus = 1; // kind 0: 0 On, 1 Off
    int32_t region = 0;   // kind 1: region id 1 to 7
    int32_t level = 0;    // kind 2: brightness 0 to 15
};

enum WindowNoticeKind : int32_t { NoticeRunState = 0, NoticeRegion = 1, NoticeBrightness = 2 };

using WindowCallback = void (*)(WindowCallbackData);
