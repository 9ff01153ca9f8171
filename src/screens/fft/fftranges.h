#pragma once
// The FFT screen's frequency ranges and pages, as plain tables and functions: the thirteen
// ranges (text, sample rate, the edge labels of both pages), the frequency of a display column,
// the order of the setup dialog's range list and the title line. Nothing here touches a widget.

#include <QString>

// A 1024-point spectrum of 427 bins (1 .. 427); a page shows 320 of them, one per column:
// page 1 bins 1 .. 320, page 2 bins 108 .. 427.
inline constexpr int kFftBinCount = 427;
inline constexpr int kFftColumnCount = 320;
inline constexpr int kFftPageCount = 2;
inline constexpr int kFftPage2Offset = 107; // column i of page 2 is bin i + 108 (level entry i + 107)

// FreqRange 0 is the widest span ("46.9~20.0KHz"), 12 the narrowest ("0.2~78.2Hz").
inline constexpr int kFftRangeCount = 13;

// The texts of the range field are the setup dialog's (kFftRangeTexts, fftsetupoptions.h).
struct FftRange {
    double sampleRate;     // Hz
    const char* page1Left; // the page keys' labels: the edge frequencies of each page
    const char* page1Right;
    const char* page2Left;
    const char* page2Right;
};
extern const FftRange fftRanges[kFftRangeCount];

constexpr bool fftValidRange(int range) {
    return range >= 0 && range < kFftRangeCount;
}
constexpr bool fftValidPage(int page) {
    return page == 0 || page == 1;
}
// A cursor column that stands on the page; anything else (-1, 320, ...) means no cursor.
constexpr bool fftValidColumn(int column) {
    return column >= 0 && column < kFftColumnCount;
}

// The range's text; "" (traced) for a range outside 0..12.
QString fftRangeText(int range);
// The labels of the two page keys for the page shown: left and right edge of that page.
// Empty (traced) for a range or page out of range.
QString fftPageKeyText(int page, int range, bool right);

// The frequency of a display column on a page: bin (column + 1 on page 1, column + 108 on
// page 2) times the range's sample rate / 1024, with one decimal and no unit ("46.9"). " " for
// a column outside 0..319 (no cursor) or a range or page out of range.
QString fftFrequencyText(int page, int range, int column);

// The setup dialog lists the ranges from the narrowest to the widest: row r shows range 12 - r.
constexpr int fftRangeListRow(int range) {
    return kFftRangeCount - 1 - range;
}

// The measurement page's title: view 0 "file:" + name while a stored result is shown, else
// empty; view 1 "CH1-CH2", "CH2-CH1" or "CH1+CH2" by SubSum (empty for another SubSum), then
// ":" + name while a stored result is shown. Empty for any other view.
QString fftTitleText(int view, int subSum, bool recallMode, const QString& name);

// Decimals of stored readings: 3 for Unit 0 (dB SPL), 1 otherwise.
constexpr int fftReadoutDecimals(int unit) {
    return unit == 0 ? 3 : 1;
}
