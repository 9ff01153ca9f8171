#pragma once
// The name tables and small rules of the system dialogs, free of widgets.

#include <QString>

inline constexpr int kAutoPowerCount = 6;
inline constexpr int kAutoPowerOff = 5;
// [Sys] AutoPower by index: "10 min" .. "50 min", "Off".
extern const char* const autoPowerNames[kAutoPowerCount];

inline constexpr int kBacklightCount = 6;
// [Sys] Backlight by index: "1 min" .. "5 min", "Off".
extern const char* const backlightTimeNames[kBacklightCount];

inline constexpr int kBrightnessMax = 100;

constexpr bool isAutoPowerIndex(int index) {
    return index >= 0 && index < kAutoPowerCount;
}
constexpr bool isBacklightIndex(int index) {
    return index >= 0 && index < kBacklightCount;
}
constexpr bool isBrightness(int value) {
    return value >= 0 && value <= kBrightnessMax;
}
constexpr bool isPercent(int value) {
    return value >= 0 && value <= 100;
}

// The level the brightness notice carries: 0..15 (a brightness stepped down from above 100
// still says 15).
constexpr int brightnessLevel(int brightness) {
    return brightness * 15 / 100 < 15 ? brightness * 15 / 100 : 15;
}

// How the battery bar shows one BatteryState (0 low, 1 charging, 2 no battery, 3 on battery,
// 4 external power with battery).
struct BatteryBarLook {
    bool known = false;      // another state changes nothing at all
    bool setFormat = false;  // false: the format stays as it was
    const char* format = ""; // "%p%" or "Battery Charging"
    bool textVisible = false;
    bool whiteText = false; // else blue
};
BatteryBarLook batteryBarLook(int state);

// The status report's text block: the package version, then the DSP versions F1..F10,
// 10 bytes each, each ending at its first NUL.
inline constexpr int kStatusFieldSize = 10;
inline constexpr int kStatusDspCount = 10;
inline constexpr int kStatusTextsSize = kStatusFieldSize * (1 + kStatusDspCount); // 110
// Field 0 is the package version, 1..10 the DSP programs; Latin-1, at most 10 characters.
QString statusField(const char* texts, int field);
