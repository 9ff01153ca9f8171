/*
 * Holds fixed region tables for the spectrum screens and picks one by which channels are shown.
 * Each layout lists seven regions, each with its rectangle and the region numbers reached by
 * moving up, down, left or right.
 */
#include "screens/common/spectrumregions.h"

namespace {

// {x, y, w, h, up, down, left, right}; regions 1 (title) to 7 (generator keys).
constexpr ScreenRegion kTitle{0, 0, 352, 22, 0, 2, 0, 5};
// The Y strip's right neighbour is region 3; the channel-2-only layout has its own strip pointing
// at region 4, the graph shown there.
constexpr ScreenRegion kYStrip{0, 20, 25, 251, 1, 0, 0, 3};
constexpr ScreenRegion kKeys{352, 0, 126, 175, 0, 6, 1, 0};
constexpr ScreenRegion kNone{};

constexpr ScreenLayout kChannelLayouts[] = {
    // both (or neither) channels
    {{kTitle,
      kYStrip,
      {25, 20, 326, 128, 1, 4, 2, 5},
      {25, 148, 326, 123, 3, 0, 2, 6},
      kKeys,
      {352, 177, 126, 46, 5, 7, 4, 0},
      {352, 223, 126, 44, 6, 0, 4, 0}}},
    // channel 1 only
    {{kTitle,
      kYStrip,
      {25, 20, 326, 251, 1, 0, 2, 5},
      kNone,
      kKeys,
      {352, 177, 126, 46, 5, 7, 3, 0},
      {352, 223, 126, 44, 6, 0, 3, 0}}},
    // channel 2 only
    {{kTitle,
      {0, 20, 25, 251, 1, 0, 0, 4},
      kNone,
      {25, 20, 326, 251, 1, 0, 2, 5},
      kKeys,
      {352, 177, 126, 46, 5, 7, 4, 0},
      {352, 223, 126, 44, 6, 0, 4, 0}}},
};

constexpr ScreenLayout kTallLayout{{{0, 0, 352, 22, 0, 3, 0, 5},
                                    kNone,
                                    {25, 20, 326, 251, 1, 0, 0, 5},
                                    kNone,
                                    {352, 0, 126, 251, 0, 0, 1, 0},
                                    kNone,
                                    kNone}};

} // namespace

const ScreenLayout& spectrumChannelRegions(bool ch1, bool ch2) {
    // Equal flags (both or neither) pick entry 0; for example, ch1 false and ch2 true picks entry
    // 2.
    return kChannelLayouts[ch1 == ch2 ? 0 : (ch1 ? 1 : 2)];
}

const ScreenLayout& spectrumTallRegions() {
    return kTallLayout;
}
