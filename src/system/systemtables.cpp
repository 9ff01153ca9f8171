/*
 * Name tables plus two lookups: how the battery bar looks for each state, and one text field of
 * the status report.
 */
#include "system/systemtables.h"

const char* const autoPowerNames[kAutoPowerCount] = {"10 min", "20 min", "30 min", "40 min", "50 min", "Off"};
const char* const backlightTimeNames[kBacklightCount] = {"1 min", "2 min", "3 min", "4 min", "5 min", "Off"};

BatteryBarLook batteryBarLook(int state) {
    switch (state) {
    case 0:
    case 3:
    case 4:
        return {true, true, "%p%", true, false};
    case 1:
        return {true, true, "Battery Charging", true, true};
    case 2:
        return {true, false, "", false, false};
    default:
        return {};
    }
}

QString statusField(const char* texts, int field) {
    if (!texts || field < 0 || field > kStatusDspCount) return QString();
    // Field 3 starts at texts + 30. qstrnlen stops at the first NUL or after 10 bytes, so a field
    // with no NUL gives 10 characters.
    const char* start = texts + kStatusFieldSize * field;
    return QString::fromLatin1(start, int(qstrnlen(start, kStatusFieldSize)));
}
