#pragma once
// The clip report of the instrument as the spectrum windows take it: states 0 none,
// 1 channel 1, 2 channel 2, 3 both, 4 clear (keeping the last state), 5 the last state again.

// Remembers the last state shown and decides what a new report shows.
class ClipStateFilter {
  public:
    static constexpr int kNothing = -1;

    // The value to show for `state`, or kNothing. `live`: the window runs on live data; while
    // it does not, only 4 and 5 are taken. A state equal to the last one changes nothing.
    // Values above 3 other than 4 and 5 become the last state but show nothing.
    int take(int state, bool live) {
        if (!live && state != 4 && state != 5) return kNothing;
        if (state == last) return kNothing;
        if (state == 4) return 0;
        if (state != 5) last = state;
        return last >= 0 && last <= 3 ? last : kNothing;
    }

    int lastState() const { return last; }

  private:
    int last = 0;
};

// What each channel graph is given for a shown value 0..3: channel 1 gets 1 or 0, channel 2
// gets 2 or 0.
constexpr int clipForChannel1(int value) {
    return value == 1 || value == 3 ? 1 : 0;
}
constexpr int clipForChannel2(int value) {
    return value == 2 || value == 3 ? 2 : 0;
}
