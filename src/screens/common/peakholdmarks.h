#pragma once
// The peak-hold marks of a spectrum graph (RTA bands, FFT columns): for each bar or column
// the highest top seen since the last reset. The graph's 100 ms timer counts ticks and raises
// a reset once the count passes the PeakHold option's limit; the next paint carries the reset
// out and then moves each mark up to the highest top seen.

#include <algorithm>
#include <array>

// PeakHold setting: 0 Off, 1 0.5 s, 2 1 s, 3 2 s, 4 4 s, 5 continue.
inline constexpr int kPeakHoldOptionCount = 6;
// Timer ticks (100 ms) after which the hold drops back; 0: never.
inline constexpr int peakHoldTickLimits[kPeakHoldOptionCount] = {0, 5, 10, 20, 40, 0};

template <int N> class PeakHoldMarks {
  public:
    static constexpr int kNoMark = -100000;

    // No marks, against the given baseline.
    void clear(int plotHeight) {
        lastTop.fill(plotHeight + 10);
        holdTop.fill(plotHeight + 10);
    }
    // One 100 ms tick of the graph's timer.
    void tick(int option) {
        ++tickCount;
        const int limit = option >= 0 && option < kPeakHoldOptionCount ? peakHoldTickLimits[option] : 0;
        if (limit > 0 && tickCount > limit) resetPending = true;
    }
    // Remembers the top that entry i was drawn with.
    void noteTop(int i, int top) { lastTop[i] = top; }
    // The paint's reset, when one is pending.
    void takeReset(int plotHeight) {
        if (!resetPending) return;
        clear(plotHeight);
        resetPending = false;
        tickCount = 0;
    }
    // Moves the marks of entries 0 .. count - 1 and writes their y into markY (kNoMark: none);
    // false when no mark is drawn at all. An empty entry or a full-height one (top 0) starts no
    // hold, nor does one above the plot (top < 0) unless `overshootStarts`; an existing hold
    // follows the highest top seen.
    bool move(int count, int plotHeight, bool overshootStarts, std::array<int, N>* markY) {
        count = std::clamp(count, 0, N);
        markY->fill(kNoMark);
        bool any = false;
        for (int i = 0; i < count; ++i) {
            const int t = lastTop[i];
            int& p = holdTop[i];
            const bool starts = (t > 0 || (overshootStarts && t < 0)) && t < plotHeight;
            if (starts || p < plotHeight) {
                p = std::min(p, t);
                (*markY)[i] = p;
                any = true;
            }
        }
        return any;
    }

    int ticks() const { return tickCount; }
    bool resetIsPending() const { return resetPending; }
    int hold(int i) const { return holdTop[i]; }
    int last(int i) const { return lastTop[i]; }

  private:
    std::array<int, N> lastTop{};
    std::array<int, N> holdTop{};
    int tickCount = 0;
    bool resetPending = false;
};
