#pragma once
// What the Battery button shows for the instrument's last battery report.

#include <cstdint>

// The last battery report (17, 1): all 0 until the first report.
struct BatteryReport {
    int32_t voltage = 0;  // the instrument's reading, 697..797 spans empty to full
    int32_t charging = 0; // nonzero: charging
    int32_t external = 0; // nonzero: on external power
};

enum BatteryState : int32_t {
    BatteryLow = 0,
    BatteryCharging = 1,
    BatteryAbsent = 2,
    BatteryOnBattery = 3,
    BatteryExternal = 4,
};

inline constexpr int batteryThresholds[7] = {10, 26, 42, 57, 73, 89, 100};

inline constexpr int kBatteryPictureLow = 0;
inline constexpr int kBatteryPictureFull = 6;
inline constexpr int kBatteryPictureNone = 7;
inline constexpr int kBatteryPictureCharge = 8;

struct BatteryLevel {
    int32_t state = BatteryLow;
    int32_t percent = 0;              // 0..100
    int picture = kBatteryPictureLow; // index into batteryIcons; low blinks
};

// The state, percent and picture of one report.
BatteryLevel batteryLevelFor(const BatteryReport& report);
