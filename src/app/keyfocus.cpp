/*
 * Keeps the program-wide key-focus mode and state. takeRegionFocus files a region under
 * currentRegion or chosenRegion by mode, resetKeyFocus clears both, and regionsAt hit-tests the
 * rectangles of regionRects.
 */
#include "app/keyfocus.h"

#include "widgets/sharedstyles.h"
#include "screens/common/screenregions.h"

#include <QDebug>

int keyFocusMode = KeyFocusNone;
KeyFocusState keyFocusState;

bool takeRegionFocus(int region) {
    if (region < 1 || region >= kRegionCount) {
        qDebug("focus for region %d ignored", region);
        return false;
    }
    switch (keyFocusMode) {
    case KeyFocusInRegion:
        keyFocusState.currentRegion = region;
        return true;
    case KeyFocusChoosing:
        keyFocusState.chosenRegion = region;
        return false;
    default:
        return false;
    }
}

void resetKeyFocus() {
    keyFocusState = KeyFocusState();
    keyFocusMode = KeyFocusNone;
}

QVector<int> regionsAt(int x, int y) {
    QVector<int> hit;
    for (int id = 1; id < kRegionCount; ++id) {
        const int32_t* r = regionRects[id];
        // Each rect is x, y, width, height, taken half-open: for {10, 20, 30, 40}, x runs 10..39
        // and y runs 20..59.
        if (x >= r[0] && y >= r[1] && x < r[0] + r[2] && y < r[1] + r[3]) hit << id;
    }
    return hit;
}
