/*
 * Converts the AutoPower setting into an idle tick count and advances the clock, auto-save and
 * battery counters once per 100 ms tick.
 */
#include "app/servicetick.h"

#include <iterator>

int autoSaveIntervalTicks(int autoPowerIndex) {
    if (autoPowerIndex < 0 || autoPowerIndex >= int(std::size(autoPowerMinutes))) return 0;
    const int minutes = autoPowerMinutes[autoPowerIndex];
    // Index 2: 30 minutes is 1,800,000 ms, or 18,000 ticks; the -1 entry gives 0, which is off.
    return minutes > 0 ? minutes * 60000 / kServiceTickMs : 0;
}

ServiceTicker::Steps ServiceTicker::tick() {
    Steps steps;
    if (++clockTicks >= kClockRefreshTicks) {
        clockTicks = 0;
        steps.refreshClock = true;
    }
    if (interval > 0) {
        // The flag still says whether anything happened since the previous tick.
        idleTicks = idle ? idleTicks + 1 : 0;
        if (idleTicks >= interval) {
            idleTicks = 0;
            steps.autoSave = true;
        }
    }
    idle = true;
    if (++batteryTicks >= kBatteryTicks) {
        batteryTicks = 0;
        steps.updateBattery = true;
    }
    return steps;
}
