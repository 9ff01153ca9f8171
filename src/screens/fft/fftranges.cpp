/*
 * Turns range, page and column indices into the texts the FFT screen shows, reading the range
 * table below. Each function checks its indices first and answers an empty string (or a single
 * space for frequencies) instead of indexing out of bounds.
 */
#include "screens/fft/fftranges.h"

#include "screens/fft/fftsetupoptions.h"

#include <QDebug>

// Indexed by FreqRange, widest first. Each row's sample rate drives fftFrequencyText, and its four
// strings are the page keys' edge labels.
const FftRange fftRanges[kFftRangeCount] = {
    {48000, "46.9Hz", "15.0KHz", "5.0KHz", "20.0KHz"}, {24000, "23.4Hz", "7.5KHz", "2.5KHz", "10.0KHz"},
    {16000, "15.6Hz", "5.0KHz", "1.7KHz", "6.6KHz"},   {12000, "11.7Hz", "3.8KHz", "1.3KHz", "5.0KHz"},
    {9600, "9.4Hz", "3.0KHz", "1.0KHz", "4.0KHz"},     {8000, "7.8Hz", "2.5KHz", "843.75Hz", "3.3KHz"},
    {4800, "4.7Hz", "1.5KHz", "506.25Hz", "2.0KHz"},   {4000, "3.9Hz", "1.3KHz", "421.88Hz", "1.6KHz"},
    {2000, "2.0Hz", "625.0Hz", "210.94Hz", "834.0Hz"}, {1500, "1.5Hz", "468.8Hz", "158.20Hz", "625.5Hz"},
    {750, "0.7Hz", "234.4Hz", "79.10Hz", "312.7Hz"},   {375, "0.4Hz", "117.2Hz", "39.55Hz", "156.4Hz"},
    {187.5, "0.2Hz", "58.6Hz", "19.78Hz", "78.2Hz"},
};

QString fftRangeText(int range) {
    if (!fftValidRange(range)) {
        qDebug("FFT range %d has no text", range);
        return QString();
    }
    return QString::fromLatin1(kFftRangeTexts[range]);
}

QString fftPageKeyText(int page, int range, bool right) {
    if (!fftValidRange(range) || !fftValidPage(page)) {
        qDebug("FFT page %d of range %d has no labels", page, range);
        return QString();
    }
    const FftRange& r = fftRanges[range];
    const char* text =
        page == 0 ? (right ? r.page1Right : r.page1Left) : (right ? r.page2Right : r.page2Left);
    return QString::fromLatin1(text);
}

QString fftFrequencyText(int page, int range, int column) {
    if (!fftValidColumn(column)) return QStringLiteral(" ");
    if (!fftValidRange(range) || !fftValidPage(page)) {
        qDebug("FFT frequency of column %d: page %d, range %d out of range", column, page, range);
        return QStringLiteral(" ");
    }
    // Page 1 column 0 is bin 1 and page 2 column 0 is bin 108. Example: range 0, page 0, column 0
    // gives 1 × 48000 / 1024 = 46.875, printed "46.9".
    const int bin = column + (page == 0 ? 1 : kFftPage2Offset + 1);
    return QString::number(bin * fftRanges[range].sampleRate / 1024.0, 'f', 1);
}

QString fftTitleText(int view, int subSum, bool recallMode, const QString& name) {
    switch (view) {
    case 0:
        return recallMode ? QStringLiteral("file:") + name : QString();
    case 1: {
        static const char* const kinds[3] = {"CH1-CH2", "CH2-CH1", "CH1+CH2"};
        // A SubSum outside 0..2 would index past kinds, so it yields an empty title.
        if (subSum < 0 || subSum > 2) return QString();
        return QString::fromLatin1(kinds[subSum]) + (recallMode ? QStringLiteral(":") + name : QString());
    }
    default:
        return QString();
    }
}
