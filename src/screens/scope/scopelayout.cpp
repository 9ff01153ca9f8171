#include "screens/scope/scopelayout.h"

namespace {

// The measurement page starts under the 23-pixel top bar; the form's left area is 350 wide
// (the vertical keys' column 26 of it), the right column starts 6 pixels further.
constexpr int kTop = 23;
constexpr int kGraphX = 26;
constexpr int kColumnX = 356;

} // namespace

ScreenLayout scopeRegionLayout(bool ch1, bool ch2) {
    const bool both = ch1 == ch2;
    const bool one = both || ch1;
    const bool two = both || ch2;
    // {x, y, w, h, up, down, left, right}
    ScreenLayout l{};
    l.region[0] = {0, 0, 480, kTop, 0, 2, 0, 5};
    l.region[1] = {0, kTop, kGraphX, 242, 1, 0, 0, one ? 3 : 4};
    if (both) {
        l.region[2] = {kGraphX, kTop, 324, 116, 1, 4, 2, 5};
        l.region[3] = {kGraphX, kTop + 126, 324, 116, 3, 0, 2, 6};
    } else if (one) {
        l.region[2] = {kGraphX, kTop, 324, 232, 1, 0, 2, 5};
    } else if (two) {
        l.region[3] = {kGraphX, kTop, 324, 232, 1, 0, 2, 5};
    }
    const int graph = two && !one ? 4 : 3;
    const int lower = two ? 4 : 3;
    l.region[4] = {kColumnX, kTop, 120, 153, 1, 6, graph, 0};
    l.region[5] = {kColumnX, kTop + 153, 120, 50, 5, 7, lower, 0};
    l.region[6] = {kColumnX, kTop + 203, 120, 40, 6, 0, lower, 0};
    return l;
}
