#pragma once
// The column maths of the FFT graphs, kept free of widgets so tests read them as tables: how
// a received height becomes a column (on the baseline, or around the middle line), the loudest
// column and its arrow, the cursor line, the column a mouse press picks, the level entry a
// cursor reads, and the lines of one paint. The graphs only draw what these compute.

#include "screens/fft/fftranges.h"

#include <QLine>
#include <QPoint>

#include <vector>

// The received column heights (pixels, 0..255) of one spectrum page, written by the FFT
// packet handler: channel 1 and the subtract/sum spectrum go to fftCh1Columns, channel 2 to
// fftCh2Columns.
extern int fftCh1Columns[kFftColumnCount];
extern int fftCh2Columns[kFftColumnCount];

// One display column: top and bottom y; top == bottom draws nothing.
struct FftColumn {
    int top = 0;
    int bottom = 0;
    bool operator==(const FftColumn& o) const { return top == o.top && bottom == o.bottom; }
};

// centreMode 0: the column stands on the baseline (top = height - h). centreMode 1: it stands
// on the middle line (half = height / 2): top = half - h, or half + 240 - h for h > half.
constexpr FftColumn fftShapeColumn(int h, int height, int centreMode) {
    if (centreMode == 1) {
        const int half = height / 2;
        return FftColumn{h > half ? half + 240 - h : half - h, half};
    }
    return FftColumn{height - h, height};
}

// The loudest column among 0..319: the smallest top with 0 < top < height, the first of
// equals; -1 when none (a full-height column, top 0, never counts).
int fftLoudestColumn(const FftColumn* columns, int height);

// A mouse position that moves the cursor: 0 <= x < xLimit and 0 <= y <= height. The cursor
// column is then x - 1 (-1 .. xLimit - 2).
constexpr bool fftPressMovesCursor(int x, int y, int xLimit, int height) {
    return x >= 0 && x < xLimit && y >= 0 && y <= height;
}

// The entry of the 427 stored levels that a cursor column reads: the column on page 1, the
// column + 107 on page 2; -1 for a column outside 0..319.
constexpr int fftLevelIndex(int column, bool page2) {
    return fftValidColumn(column) ? column + (page2 ? kFftPage2Offset : 0) : -1;
}

// What one paint of a channel graph draws before its peak-hold points, in drawing order:
// the cursor line and the loudest column's arrow (whichever column comes first), then the
// columns in green.
struct FftScene {
    int cursorX = -1;      // the grey line from (x, 0) to (x, height); -1: none
    QPoint marker{-1, -1}; // top-left of the yellow arrow
    bool hasMarker = false;
    bool markerFirst = false; // the arrow's column comes before the cursor's
    std::vector<QLine> columns;
};

// The cursor line stands at x = column + 1 for a column of 0..319; the arrow's top-left at
// (peak - 1, top - 10), so that its middle dot is on x = peak + 1 and its tip 3 pixels above
// the column. `scene` is filled anew (its storage is reused).
void fftColumnScene(const FftColumn* columns, int height, int cursorColumn, FftScene* scene);
// The green lines of columns 0..319 at x = i + 1, from top to bottom, where top != bottom.
void fftColumnLines(const FftColumn* columns, std::vector<QLine>* lines);
