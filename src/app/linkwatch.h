#pragma once
// Link supervision in numbers: the one-second watchdog count and the running dots of the
// waiting text. The main window's link timer applies them to its pages.

#include <QString>

// Seconds since the last good packet (program-wide, as the main window keeps it).
extern int linkWatchdog;

namespace LinkWatch {

inline constexpr int kSilentLimit = 5;      // keep-alives go out while the count is at most this
inline constexpr int kLostCount = 6;        // the count is held here while the link is lost
inline constexpr int kFirstOpenGrace = -15; // a mode whose window must first be created: 21 s
inline constexpr int kMaxDots = 12;         // further dots after the first, then it starts over

enum class Tick { KeepAlive, Lost };

// One link-timer second: advances `watchdog` and says what is due.
Tick tick(int& watchdog);

// The dot count after one more second of waiting: 0..12, wrapping to 0.
int nextDotCount(int dots);

// "Wait for connect ." followed by `dots` further dots.
QString waitingText(int dots);

// What the message page says at the moment the link is lost.
QString lostText();

} // namespace LinkWatch
