/*
 * Implements the clock dialog's arithmetic on plain values, with no state kept between calls.
 * stepClock changes one field per arrow press, wrapping it. For month and year steps it calls
 * clampDayToMonth, which uses monthLength to pull the day back inside the new month.
 * decodeDeviceTime and encodeDeviceTime move the five fields in and out of the six used DeviceTime
 * bytes. parseDateLine splits a "date.tmp" line on dashes and reads each field with leadingInt.
 */
#include "system/clockmath.h"

#include <QByteArray>
#include <QList>

#include <climits>

namespace {

// At or past `last` the value goes back to `first`, so a day already beyond the month's end also
// wraps: day 30 of a 30-day month becomes 1, and so does day 35.
int wrapUp(int value, int last, int first) {
    return value < last ? value + 1 : first;
}

// At or below `first` the value jumps to `last`, so a day of 0 or less becomes the month's last
// day on one press.
int wrapDown(int value, int first, int last) {
    return value > first ? value - 1 : last;
}

// Bytes from 128 up read as negatives, so 255 gives -1.
signed char signedByte(unsigned char b) {
    return static_cast<signed char>(b);
}

} // namespace

// Example: 31 March stepped down to February gives 28 in 2023 and 29 in 2024.
ClockValues clampDayToMonth(ClockValues clock) {
    if (clock.month < 1 || clock.month > 12) return clock;
    const int length = monthLength(clock.year, clock.month);
    if (clock.day > length) clock.day = length;
    return clock;
}

ClockValues stepClock(ClockValues c, ClockStep step) {
    switch (step) {
    // A year arrow that changes nothing (at 1 going down, at the int limit going up) leaves the
    // day alone too.
    case ClockStep::YearUp:
        // The guard keeps ++year from overflowing a signed int.
        if (c.year == INT_MAX) return c;
        ++c.year;
        return clampDayToMonth(c);
    case ClockStep::YearDown:
        // A year already below 1 is left as it is, not raised.
        if (c.year <= 1) return c;
        --c.year;
        return clampDayToMonth(c);
    case ClockStep::MonthUp:
        // Wraps like the hour: anything at or past 12 goes to 1.
        c.month = c.month <= 11 ? c.month + 1 : 1;
        return clampDayToMonth(c);
    case ClockStep::MonthDown:
        // A month of 1 or below, or one such as 0 that the instrument reported, goes to 12; a
        // month of 13 also goes to 12.
        c.month = c.month >= 2 ? c.month - 1 : 12;
        return clampDayToMonth(c);
    case ClockStep::DayUp:
        // A month outside 1..12 uses January's 31 days as its length.
        c.day = wrapUp(c.day, monthLength(c.year, c.month), 1);
        return c;
    case ClockStep::DayDown:
        c.day = wrapDown(c.day, 1, monthLength(c.year, c.month));
        return c;
    case ClockStep::HourUp:
        // An hour above 23 wraps to 0, while a negative hour climbs by one per press.
        c.hour = c.hour <= 22 ? c.hour + 1 : 0;
        return c;
    case ClockStep::HourDown:
        c.hour = c.hour >= 1 ? c.hour - 1 : 23;
        return c;
    case ClockStep::MinuteUp:
        c.minute = c.minute <= 58 ? c.minute + 1 : 0;
        return c;
    case ClockStep::MinuteDown:
        c.minute = c.minute >= 1 ? c.minute - 1 : 59;
        return c;
    }
    // Reached only for a step value outside the enum; the clock comes back unchanged.
    return c;
}

ClockValues decodeDeviceTime(const unsigned char* b) {
    ClockValues c;
    if (!b) return c;
    // Example: bytes 24 and 20 give 24 + 100 x 20 = 2024.
    c.year = signedByte(b[0]) + 100 * signedByte(b[1]);
    c.month = signedByte(b[2]);
    c.day = signedByte(b[3]);
    c.hour = signedByte(b[4]);
    c.minute = signedByte(b[5]);
    return c;
}

void encodeDeviceTime(const ClockValues& c, unsigned char* out) {
    if (!out) return;
    const int century = c.year / 100; // truncates toward zero, as the instrument expects
    // Example: year 2024 gives century 20 and byte 0 = 24; year -150 gives century -1 and -50,
    // whose low 8 bits are 206.
    out[0] = static_cast<unsigned char>(static_cast<unsigned>(c.year - 100 * century) & 0xffu);
    out[1] = static_cast<unsigned char>(static_cast<unsigned>(century) & 0xffu);
    out[2] = static_cast<unsigned char>(static_cast<unsigned>(c.month) & 0xffu);
    out[3] = static_cast<unsigned char>(static_cast<unsigned>(c.day) & 0xffu);
    out[4] = static_cast<unsigned char>(static_cast<unsigned>(c.hour) & 0xffu);
    out[5] = static_cast<unsigned char>(static_cast<unsigned>(c.minute) & 0xffu);
}

// Examples: " -12ab" gives -12, "abc" gives 0, and "99999999999" gives INT_MAX.
int leadingInt(const QByteArray& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                     text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps the long long from overflowing on long digit runs, and
        // still lets "-2147483648" come out as INT_MIN after negation.
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1; // saturate, keep reading
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Example: "2024-3-15" sets year 2024, month 3 and day 15, and hour and minute keep their
// defaults; fields past the fifth are ignored.
ClockValues parseDateLine(const QByteArray& line, const ClockValues& defaults) {
    ClockValues c = defaults;
    int* fields[5] = {&c.year, &c.month, &c.day, &c.hour, &c.minute};
    // Because the line is split on every dash, a sign cannot reach a field: "2024--5" gives month
    // 0 (an empty field) and day 5.
    const QList<QByteArray> parts = line.split('-');
    // An empty line holds no field at all, not one empty field.
    const int count = line.isEmpty() ? 0 : int(parts.size());
    for (int i = 0; i < 5 && i < count; ++i)
        *fields[i] = leadingInt(parts[i]);
    return c;
}
