/*
 * Turns the last battery report into a state, a percent and a picture index. Charging wins, then
 * external power; otherwise the reading picks Low or a picture through batteryThresholds.
 */
#include "app/batterylevel.h"

#include <QtGlobal>

namespace {

constexpr int kEmptyReading = 697;
constexpr int kFullReading = 797;
constexpr int kNoBatteryReading = 29; // on external power, a reading this low means no battery

// Percent along the battery's span; readings outside it would leave 0..100, so clamp.
int percentOf(int reading) {
    // Integer division truncates: 747 gives (74700 - 69600) / 102 = 50, 797 gives 99 and 697 gives
    // 0.
    const long long p = (static_cast<long long>(reading) * 100 - 69600) / 102;
    return int(qBound(0LL, p, 100LL));
}

} // namespace

BatteryLevel batteryLevelFor(const BatteryReport& report) {
    BatteryLevel level;
    if (report.charging != 0) {
        level.state = BatteryCharging;
        level.percent = 0;
        level.picture = kBatteryPictureCharge;
        return level;
    }
    const int v = report.voltage;
    if (report.external != 0) {
        if (v > kNoBatteryReading) {
            level.state = BatteryExternal;
            level.percent = v > kFullReading ? 100 : percentOf(v);
            level.picture = kBatteryPictureCharge;
        } else {
            level.state = BatteryAbsent;
            level.percent = 0;
            level.picture = kBatteryPictureNone;
        }
        return level;
    }
    if (v > kFullReading) {
        level.state = BatteryOnBattery;
        level.percent = 100;
        level.picture = kBatteryPictureFull;
        return level;
    }
    // Below the empty reading the percent is floored at batteryThresholds[0], so the next test
    // marks it Low; 707 gives 10 and is Low too.
    level.percent = v < kEmptyReading ? batteryThresholds[0] : qMax(percentOf(v), batteryThresholds[0]);
    if (level.percent <= batteryThresholds[0]) {
        level.state = BatteryLow;
        level.picture = kBatteryPictureLow;
        return level;
    }
    level.state = BatteryOnBattery;
    // The first threshold at or above the percent picks the picture: 23 gives picture 1 (26).
    // batteryThresholds[6] is 100, so a picture is always found.
    for (int i = 1; i <= kBatteryPictureFull; ++i) {
        if (batteryThresholds[i] >= level.percent) {
            level.picture = i;
            break;
        }
    }
    return level;
}
