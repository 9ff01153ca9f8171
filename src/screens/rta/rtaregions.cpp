#include "screens/rta/rtaregions.h"

#include "screens/common/spectrumregions.h"

namespace {

// {x, y, w, h, up, down, left, right}; the EQ view has no Y strip, Op/Mute row or generator keys.
constexpr ScreenRegion kNone{};
constexpr ScreenRegion kEqKeys{352, 0, 126, 173, 0, 0, 1, 0};

constexpr ScreenLayout kEqLayouts[] = {
    // both (or neither)
    {{{0, 0, 352, 22, 0, 3, 0, 5},
      kNone,
      {25, 20, 326, 128, 1, 4, 0, 5},
      {25, 148, 326, 123, 3, 0, 0, 0},
      kEqKeys,
      kNone,
      kNone}},
    // channel 1 only
    {{{0, 0, 352, 22, 0, 3, 0, 5}, kNone, {25, 20, 326, 251, 1, 0, 0, 5}, kNone, kEqKeys, kNone, kNone}},
    // channel 2 only
    {{{0, 0, 352, 22, 0, 4, 0, 5}, kNone, kNone, {25, 20, 326, 251, 1, 0, 0, 5}, kEqKeys, kNone, kNone}},
};

} // namespace

const ScreenLayout* rtaRegionLayout(int view, bool ch1, bool ch2) {
    switch (view) {
    case 0:
        return &spectrumChannelRegions(ch1, ch2);
    case 1:
        return &kEqLayouts[ch1 == ch2 ? 0 : (ch1 ? 1 : 2)];
    case 2:
        return &spectrumTallRegions();
    default:
        return nullptr;
    }
}
