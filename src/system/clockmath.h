#pragma once
// The clock dialog's arithmetic, free of widgets: the arrow steps with their wraps, the month
// lengths, the 6 meaningful bytes of the instrument's DeviceTime and the "date.tmp" line.

#include <QByteArray>

// The date and time the clock dialog shows.
struct ClockValues {
    int year = 2000;
    int month = 1; // 1..12, unless the instrument reported another
    int day = 1;
    int hour = 0;
    int minute = 0;

    bool operator==(const ClockValues& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute;
    }
    bool operator!=(const ClockValues& o) const { return !(*this == o); }
};

// The whole DeviceTime record; only bytes 0 to 5 carry anything.
inline constexpr int kDeviceTimeSize = 32;
inline constexpr int kDeviceTimeUsedBytes = 6;

// Month lengths by month number 1..12; entry 0 is unused and February comes from isLeapYear.
inline constexpr int daysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool isLeapYear(int year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Length of a month; a month outside 1..12 counts as January, so no caller reads past the table.
constexpr int monthLength(int year, int month) {
    if (month < 1 || month > 12) return daysInMonth[1];
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    return daysInMonth[month];
}

// The ten arrow buttons of the clock dialog.
enum class ClockStep {
    YearUp,
    YearDown,
    MonthUp,
    MonthDown,
    DayUp,
    DayDown,
    HourUp,
    HourDown,
    MinuteUp,
    MinuteDown
};

// One press of an arrow. Hour, minute, month and day wrap; the year only stops at 1 going down.
// A change made with the month or year arrows pulls the day back into the month's length, so
// the user never steps into 31 February.
ClockValues stepClock(ClockValues clock, ClockStep step);

// The day pulled down to the month's length; a month outside 1..12 leaves it alone (the day
// arrows bring a day below 1 into range on their first press).
ClockValues clampDayToMonth(ClockValues clock);

// Reads bytes 0..5 of a DeviceTime: year = byte 0 + 100 x byte 1, all bytes signed. The values
// stand as the instrument reported them, so that Ok sends back what it sent unless stepped.
ClockValues decodeDeviceTime(const unsigned char* bytes);
// Writes bytes 0..5: year mod 100 and year div 100 (both truncated toward zero), month, day,
// hour and minute, each cut to its low 8 bits. Nothing past byte 5 is touched.
void encodeDeviceTime(const ClockValues& clock, unsigned char* out);

// The first line of "date.tmp": year-month-day-hour-minute, each field read as atoi reads
// (leading blanks, a sign, the leading digits; 0 without digits). Missing fields keep their
// value from `defaults`.
ClockValues parseDateLine(const QByteArray& line, const ClockValues& defaults = ClockValues());

// atoi without its undefined overflow: the leading number of `text`, clamped to int.
int leadingInt(const QByteArray& text);
