#include "screens/rta/rtaregions.h"

namespace {

// {x, y, w, h, up, down, left, right}; regions 1 (title) to 7 (generator keys).
constexpr ScreenRegion kTitleNormal{0, 0, 352, 22, 0, 2, 0, 5};
constexpr ScreenRegion kYStrip{0, 20, 25, 251, 1, 0, 0, 3};
constexpr ScreenRegion kKeysNormal{352, 0, 126, 175, 0, 6, 1, 0};
constexpr ScreenRegion kNone{};

constexpr ScreenLayout kLayouts[] = {
    // view 0, both (or neither) channels
    {{kTitleNormal,
      kYStrip,
      {25, 20, 326, 128, 1, 4, 2, 5},
      {25, 148, 326, 123, 3, 0, 2, 6},
      kKeysNormal,
      {352, 177, 126, 46, 5, 7, 4, 0},
      {352, 223, 126, 44, 6, 0, 4, 0}}},
    // view 0, channel 1 only
    {{kTitleNormal,
      kYStrip,
      {25, 20, 326, 251, 1, 0, 2, 5},
      kNone,
      kKeysNormal,
      {352, 177, 126, 46, 5, 7, 3, 0},
      {352, 223, 126, 44, 6, 0, 3, 0}}},
    // view 0, channel 2 only
    {{kTitleNormal,
      {0, 20, 25, 251, 1, 0, 0, 4},
      kNone,
      {25, 20, 326, 251, 1, 0, 2, 5},
      kKeysNormal,
      {352, 177, 126, 46, 5, 7, 4, 0},
      {352, 223, 126, 44, 6, 0, 4, 0}}},
    // view 1, both (or neither)
    {{{0, 0, 352, 22, 0, 3, 0, 5},
      kNone,
      {25, 20, 326, 128, 1, 4, 0, 5},
      {25, 148, 326, 123, 3, 0, 0, 0},
      {352, 0, 126, 173, 0, 0, 1, 0},
      kNone,
      kNone}},
    // view 1, channel 1 only
    {{{0, 0, 352, 22, 0, 3, 0, 5},
      kNone,
      {25, 20, 326, 251, 1, 0, 0, 5},
      kNone,
      {352, 0, 126, 173, 0, 0, 1, 0},
      kNone,
      kNone}},
    // view 1, channel 2 only
    {{{0, 0, 352, 22, 0, 4, 0, 5},
      kNone,
      kNone,
      {25, 20, 326, 251, 1, 0, 0, 5},
      {352, 0, 126, 173, 0, 0, 1, 0},
      kNone,
      kNone}},
    // view 2, any channels
    {{{0, 0, 352, 22, 0, 3, 0, 5},
      kNone,
      {25, 20, 326, 251, 1, 0, 0, 5},
      kNone,
      {352, 0, 126, 251, 0, 0, 1, 0},
      kNone,
      kNone}},
};

} // namespace

const ScreenLayout* rtaRegionLayout(int view, bool ch1, bool ch2) {
    if (view < 0 || view > 2) return nullptr;
    if (view == 2) return &kLayouts[6];
    const int channels = ch1 == ch2 ? 0 : (ch1 ? 1 : 2);
    return &kLayouts[3 * view + channels];
}
