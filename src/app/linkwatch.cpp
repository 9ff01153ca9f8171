/*
 * Pure steps over counts the caller keeps; only linkWatchdog lives here.
 */
#include "app/linkwatch.h"

int linkWatchdog = 0;

namespace LinkWatch {

Tick tick(int& watchdog) {
    ++watchdog;
    // From 0 the sixth tick reaches 6 and reports Lost; held at 6, every later tick reports Lost
    // too.
    if (watchdog > kSilentLimit) {
        watchdog = kLostCount;
        return Tick::Lost;
    }
    return Tick::KeepAlive;
}

int nextDotCount(int dots) {
    ++dots;
    return (dots < 0 || dots > kMaxDots) ? 0 : dots;
}

QString waitingText(int dots) {
    return QStringLiteral("Wait for connect .") + QString(qBound(0, dots, kMaxDots), QLatin1Char('.'));
}

QString lostText() {
    return QStringLiteral("Wait for connect .............");
}

} // namespace LinkWatch
