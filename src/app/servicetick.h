#pragma once
// The counters behind the 100 ms service timer: the clock text refresh, the idle auto-save
// and the battery picture. Plain state, so a test can run a day of ticks in a moment.

inline constexpr int kServiceTickMs = 100;
inline constexpr int kClockRefreshTicks = 120; // 12 s
inline constexpr int kBatteryTicks = 5;        // 500 ms

// [Sys] AutoPower index 0..5 -> minutes; -1 is off.
inline constexpr int autoPowerMinutes[6] = {10, 20, 30, 40, 50, -1};

// Idle ticks after which the shown window saves, for an AutoPower value; 0 means off.
// A value outside 0..5 counts as off.
int autoSaveIntervalTicks(int autoPowerIndex);

class ServiceTicker {
  public:
    struct Steps {
        bool refreshClock = false;
        bool autoSave = false;
        bool updateBattery = false;
    };

    // One tick of the service timer, in the timer's order: clock, auto-save, then the idle
    // flag is set again, then the battery.
    Steps tick();
    // An event the main window counts as activity.
    void activity() { idle = false; }

    // 0 turns the auto-save off.
    void setAutoSaveInterval(int ticks) { interval = ticks > 0 ? ticks : 0; }
    bool autoSaveOn() const { return interval > 0; }
    int autoSaveInterval() const { return interval; }
    int idleTickCount() const { return idleTicks; }

  private:
    int clockTicks = 0;
    int batteryTicks = 0;
    int idleTicks = 0;
    int interval = 0;
    bool idle = false;
};
