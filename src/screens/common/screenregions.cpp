#include "screens/common/screenregions.h"

#include "app/sharedstyles.h"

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
