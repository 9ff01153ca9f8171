#pragma once
// The measuring time of the Leq setup dialog as plain logic: the six Up and Down keys step
// one field each and wrap on their own (no carry into the next field), and no step makes the
// time longer than 48:00:00. Tests read the rules as tables.

#include <QString>

inline constexpr int kLeqMaxHours = 48;
inline constexpr int kLeqMaxSeconds = kLeqMaxHours * 3600; // 48:00:00

struct LeqDuration {
    int hour = 0;
    int minute = 0;
    int second = 0;

    constexpr int total() const { return hour * 3600 + minute * 60 + second; }
    constexpr bool operator==(const LeqDuration& o) const {
        return hour == o.hour && minute == o.minute && second == o.second;
    }
};

enum class LeqDurationKey { HourUp, HourDown, MinuteUp, MinuteDown, SecondUp, SecondDown };

// The time after one press. A time given from outside above 48:00:00 stays as it is until a
// key changes a field; the Up keys then compare the new total with 48:00:00.
LeqDuration leqStepDuration(const LeqDuration& d, LeqDurationKey key);

// "%02d" of one field and "%02d:%02d:%02d" of the whole time.
QString leqTwoDigits(int value);
QString leqDurationText(const LeqDuration& d);
