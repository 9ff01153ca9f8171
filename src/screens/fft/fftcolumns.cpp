/*
 * Computes one page of an FFT graph: its columns, loudest peak, cursor line and paint lines.
 * fftColumnScene runs the other two functions and fills a scene that a graph draws as it stands.
 */
#include "screens/fft/fftcolumns.h"

int fftCh1Columns[kFftColumnCount] = {};
int fftCh2Columns[kFftColumnCount] = {};

int fftLoudestColumn(const FftColumn* columns, int height) {
    int best = height;
    int peak = -1;
    for (int i = 0; i < kFftColumnCount; ++i) {
        const int top = columns[i].top;
        // Starting best at height leaves out a top of 0 and any top at or below the baseline; the
        // strict < keeps the first of equal peaks.
        if (top > 0 && top < best) {
            best = top;
            peak = i;
        }
    }
    return peak;
}

void fftColumnLines(const FftColumn* columns, std::vector<QLine>* lines) {
    lines->clear();
    for (int i = 0; i < kFftColumnCount; ++i) {
        const FftColumn& c = columns[i];
        if (c.top != c.bottom) lines->emplace_back(i + 1, c.top, i + 1, c.bottom);
    }
}

void fftColumnScene(const FftColumn* columns, int height, int cursorColumn, FftScene* scene) {
    const int peak = fftLoudestColumn(columns, height);
    scene->cursorX = fftValidColumn(cursorColumn) ? cursorColumn + 1 : -1;
    scene->hasMarker = peak >= 0;
    scene->marker = scene->hasMarker ? QPoint(peak - 1, columns[peak].top - 10) : QPoint(-1, -1);
    scene->markerFirst = scene->hasMarker && (scene->cursorX < 0 || peak < cursorColumn);
    fftColumnLines(columns, &scene->columns);
}
