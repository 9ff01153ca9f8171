/*
 * Steps one field of the Leq measuring time per key, without carrying into other fields, and keeps
 * an Up step from pushing the total past 48:00:00; also formats the fields.
 */
#include "screens/leq/leqduration.h"

namespace {

bool fits(int hour, int minute, int second) {
    // The limit is 48 × 3600 = 172800 seconds.
    return LeqDuration{hour, minute, second}.total() <= kLeqMaxSeconds;
}

} // namespace

LeqDuration leqStepDuration(const LeqDuration& d, LeqDurationKey key) {
    LeqDuration n = d;
    const int h = d.hour, m = d.minute, s = d.second;
    switch (key) {
    case LeqDurationKey::HourUp:
        // For example, HourUp from 47:30:00 would give 48:30:00, which does not fit, so the hour
        // wraps to 0.
        n.hour = fits(h + 1, m, s) ? h + 1 : 0;
        break;
    case LeqDurationKey::HourDown:
        // Wrapping below 0 lands on the longest hour the other fields allow.
        n.hour = h > 0 ? h - 1 : (m == 0 && s == 0 ? kLeqMaxHours : kLeqMaxHours - 1);
        break;
    case LeqDurationKey::MinuteUp:
        n.minute = m >= 59 ? 0 : (fits(h, m + 1, s) ? m + 1 : m);
        break;
    case LeqDurationKey::MinuteDown:
        // At hour 48, minute 0 stays 0; the hour field is not touched.
        n.minute = m > 0 ? m - 1 : (h == kLeqMaxHours ? m : 59);
        break;
    case LeqDurationKey::SecondUp:
        // 59 wraps to 0 whatever the total. Otherwise the step is refused when it would exceed the
        // limit.
        n.second = s >= 59 ? 0 : (fits(h, m, s + 1) ? s + 1 : s);
        break;
    case LeqDurationKey::SecondDown:
        n.second = s > 0 ? s - 1 : (h == kLeqMaxHours ? s : 59);
        break;
    }
    return n;
}

QString leqTwoDigits(int value) {
    return QString::asprintf("%02d", value);
}

QString leqDurationText(const LeqDuration& d) {
    return QString::asprintf("%02d:%02d:%02d", d.hour, d.minute, d.second);
}
