#pragma once
// The plain rules of the measurement frame, free of widgets so that they are tested as tables:
// the range list of an input, the clip indicator's state machine and the channel layouts.

#include <QRect>

// The highest range index of an input: 2 with the microphone (0), 3 with line input.
constexpr int measureRangeLimit(int inputSource) {
    return inputSource == 0 ? 2 : 3;
}
// A range index brought into the input's list: above it gives its last entry, below 0 gives 0.
constexpr int measureClampRange(int inputSource, int range) {
    return range < 0 ? 0 : range > measureRangeLimit(inputSource) ? measureRangeLimit(inputSource) : range;
}

// `value` when it is one of `count` choices, else `kept`; a refused value is traced with the
// screen's name and what it was ("Meter", "Unit").
int measureChoice(const char* screen, const char* what, int value, int count, int kept);

// The clip report of the instrument as the measurement windows take it: 0 none, 1 channel 1,
// 2 channel 2, 3 both, 4 clear. Each window keeps its own.
class MeasureClipFilter {
  public:
    static constexpr int kNothing = -1;

    // The value 0..3 to show for `state`, or kNothing. While the measurement does not run only
    // 4 is taken; a state equal to the last one taken changes nothing; any other becomes the
    // last state, also one above 4, which shows nothing.
    int take(int state, bool running) {
        if (!running && state != 4) return kNothing;
        if (state == last) return kNothing;
        last = state;
        if (state == 4) return 0;
        return state >= 0 && state <= 3 ? state : kNothing;
    }
    int lastState() const { return last; }
    void reset() { last = -1; }

  private:
    int last = -1;
};

// The places of a screen's two channel areas, for one channel or both.
struct MeasureLayoutGeometry {
    QRect readoutBoth;  // the readout's frame geometry while both channels (or neither) show
    QRect readoutAlone; // ... while it shows alone
    QRect region1Both;  // frameRegion1, frameRegion2 in the two-channel view
    QRect region2Both;
    QRect regionAlone; // the region of a channel shown alone
    QRect gapBoth;     // framex
    QRect gapAlone;
    QRect host1Alone;  // widgetCh1 with channel 1 alone; empty: the host keeps its size
    bool hiddenFramed; // with neither channel the readouts get a frame geometry, not a plain one
    const char* backgroundBoth;
    const char* backgroundAlone;
};

// The level meter's places (the THD+N screen differs only in hiddenFramed).
inline constexpr MeasureLayoutGeometry kMeterLayoutGeometry{
    {2, 0, 320, 112},   {2, 50, 320, 228}, {0, 0, 350, 116},
    {0, 126, 350, 116}, {0, 0, 350, 230},  {0, 116, 324, 10},
    {0, 234, 324, 10},  QRect(),           false,
    "001.bmp",          "1002.bmp"};

enum class ActiveChange { Keep, On, Off };

// What one channel's widgets get in a layout.
struct ChannelPlacement {
    bool shown = true;                // its region, host widget and tag column
    QRect region;                     // empty: untouched
    QRect frame;                      // the readout's frame geometry; empty: untouched
    QRect plain;                      // the readout's plain widget geometry; empty: untouched
    QRect host;                       // the host widget's geometry; empty: untouched
    const char* background = nullptr; // the host's picture; nullptr: untouched
    ActiveChange active = ActiveChange::Keep;
};

struct ChannelLayoutPlan {
    ChannelPlacement channel[2];
    QRect gap;
};

// The two-, one- or no-channel layout for the two shown flags.
ChannelLayoutPlan measureLayoutPlan(const MeasureLayoutGeometry& g, bool ch1Shown, bool ch2Shown);
