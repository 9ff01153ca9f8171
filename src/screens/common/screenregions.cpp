#include "screens/common/screenregions.h"

#include <array>

int32_t regionRects[kRegionCount][4] = {};
QVector<RegionNav> regionNavTable;

void writeScreenRegions(const ScreenLayout& layout) {
    // The main window sizes the table at start; a shorter one must not be written past its end.
    if (regionNavTable.size() < kRegionCount) regionNavTable.resize(kRegionCount);
    for (int i = 0; i < kScreenRegions; ++i) {
        const int id = i + 1;
        const ScreenRegion& r = layout.region[i];
        regionRects[id][0] = r.x;
        regionRects[id][1] = r.y;
        regionRects[id][2] = r.w;
        regionRects[id][3] = r.h;
        regionNavTable[id] = RegionNav{id, r.up, r.down, r.left, r.right};
    }
}

namespace {

struct Rect {
    int32_t x, y, w, h;
};

// The measurement page below the 23-pixel top bar: graphs on the left, the button column on
// the right, the Op/Mute row and the generator controls along the bottom.
constexpr Rect kTopBar{0, 0, 480, 23};
constexpr Rect kUpperGraph{0, 23, 400, 100};
constexpr Rect kLowerGraph{0, 123, 400, 100};
constexpr Rect kWholeGraph{0, 23, 400, 200};
constexpr Rect kButtonColumn{400, 23, 80, 200};
constexpr Rect kOpRow{0, 223, 160, 49};
constexpr Rect kGeneratorRow{160, 223, 320, 49};
constexpr Rect kPhasePlot{0, 23, 240, 200};
constexpr Rect kPhaseReadouts{240, 23, 160, 200};
constexpr Rect kNone{0, 0, 0, 0};

// Neighbours {up, down, left, right} by region id when every region is there; a neighbour
// that is hidden is passed over to its own neighbour in the same direction.
constexpr int32_t kFullNav[kRegionCount][4] = {
    {0, 0, 0, 0}, // unused
    {0, 3, 0, 0}, // 1 top bar
    {0, 0, 0, 0}, // 2 not used by these layouts
    {1, 4, 0, 5}, // 3 channel 1 (Phase: the plot)
    {3, 6, 0, 5}, // 4 channel 2 (Phase: the readouts)
    {1, 7, 3, 0}, // 5 button column
    {4, 0, 0, 7}, // 6 Op and Mute
    {5, 0, 6, 0}, // 7 generator
};

void put(int id, const Rect& r) {
    regionRects[id][0] = r.x;
    regionRects[id][1] = r.y;
    regionRects[id][2] = r.w;
    regionRects[id][3] = r.h;
}

bool present(int id) {
    return id > 0 && regionRects[id][2] > 0 && regionRects[id][3] > 0;
}

int neighbourSkippingHidden(int id, int dir) {
    int next = kFullNav[id][dir];
    for (int guard = 0; next != 0 && !present(next) && guard < kRegionCount; ++guard)
        next = kFullNav[next][dir];
    return present(next) ? next : 0;
}

} // namespace

void writeStandardRegions(bool phasePlot, bool ch1Shown, bool ch2Shown) {
    put(0, kNone);
    put(1, kTopBar);
    put(2, kNone);
    if (phasePlot) {
        put(3, kPhasePlot);
        put(4, kPhaseReadouts);
    } else if (ch1Shown && ch2Shown) {
        put(3, kUpperGraph);
        put(4, kLowerGraph);
    } else {
        put(3, ch1Shown ? kWholeGraph : kNone);
        put(4, ch2Shown ? kWholeGraph : kNone);
    }
    put(5, kButtonColumn);
    put(6, kOpRow);
    put(7, kGeneratorRow);

    regionNavTable.resize(kRegionCount);
    for (int id = 0; id < kRegionCount; ++id) {
        RegionNav& nav = regionNavTable[id];
        nav.region = id;
        if (!present(id)) {
            nav.up = nav.down = nav.left = nav.right = 0;
            continue;
        }
        nav.up = neighbourSkippingHidden(id, 0);
        nav.down = neighbourSkippingHidden(id, 1);
        nav.left = neighbourSkippingHidden(id, 2);
        nav.right = neighbourSkippingHidden(id, 3);
    }
}

int regionNeighbour(int region, int direction) {
    if (region < 0 || region >= regionNavTable.size() || direction < 0 || direction > 3) return 0;
    const RegionNav& nav = regionNavTable[region];
    const std::array<int32_t, 4> n{nav.up, nav.down, nav.left, nav.right};
    return n[direction];
}
