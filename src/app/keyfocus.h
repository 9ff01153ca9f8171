#pragma once
// Key focus: which screen region the arrow keys would move in. This program has no hardware
// keys, so keyFocusMode stays 1 (no key focus); the one routine below is the only place that
// reads it, and every window and the main window go through it.

#include <QVector>

enum KeyFocusMode : int {
    KeyFocusInRegion = 0, // the arrow keys move among the widgets of the current region
    KeyFocusNone = 1,     // no key focus (always, here)
    KeyFocusChoosing = 2, // a region is being chosen
};

extern int keyFocusMode;

struct KeyFocusState {
    int currentRegion = 0;
    int chosenRegion = 0;
};
extern KeyFocusState keyFocusState;

// A screen region took the focus (a window's notice or a tap in it). Returns true when the
// shown window must drop its own focus highlight; with no key focus nothing changes.
bool takeRegionFocus(int region);

// Back to no key focus.
void resetKeyFocus();

// The ids 1..7 of every region of regionRects that holds the point (x, y), in id order.
QVector<int> regionsAt(int x, int y);
