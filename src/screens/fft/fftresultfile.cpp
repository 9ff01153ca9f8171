/*
 * Converts an FftSnapshot to and from the FFT result file. fftResultText lays out [Setup],
 * [FreqDetect] and the four level sections through ResultFileWriter, and writeFftResultFile saves
 * that text whole. readFftResultFile reads each key back over the caller's snapshot and
 * range-checks the setup values. A fresh snapshot fills every level with kFftAbsentLevel, so bins
 * never read stay absent.
 */
#include "screens/fft/fftresultfile.h"

#include "screens/common/resultfile.h"
#include "screens/common/spectrumscale.h"
#include "settings/atomicfile.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr const char* kLevelSections[2] = {"Ch1", "Ch2"};
constexpr const char* kPeakSections[2] = {"Ch1PeakHold", "Ch2PeakHold"};
constexpr const char* kBinKeys[2] = {"DetectFreqCh1", "DetectFreqCh2"};
constexpr const char* kLevelKeys[2] = {"DetectFreqLevelCh1", "DetectFreqLevelCh2"};

// A [Setup] value in first..last, else the old value stays (traced).
void takeRanged(const ResultFileReader& in, const char* key, int first, int last, int* target) {
    int v = 0;
    // A missing key returns before v is used, so the target keeps its value.
    if (!in.getInt("Setup", key, &v)) return;
    if (v >= first && v <= last)
        *target = v;
    else
        qDebug("FFT result %s = %d out of range: ignored", key, v);
}

} // namespace

FftSnapshot::FftSnapshot() {
    for (int c = 0; c < 2; ++c) {
        // The level arrays have no member initializer, so every bin of both channels is set here.
        std::fill(std::begin(levels[c]), std::end(levels[c]), kFftAbsentLevel);
        std::fill(std::begin(peakLevels[c]), std::end(peakLevels[c]), kFftAbsentLevel);
    }
}

QByteArray fftResultText(const FftSnapshot& r) {
    ResultFileWriter out;
    out.section("Setup");
    for (int s = 0; s < kFftSettingCount; ++s)
        out.intKey(fftResultSetupKeys[s], r.setup[s]);
    out.intKey("MicRange", r.MicRange);
    out.intKey("LineRange", r.LineRange);
    out.intKey("SelectFreqCh1", r.ch1Cursor);
    out.intKey("SelectFreqCh2", r.ch2Cursor);
    out.intKey("PageSelect", r.xPage);
    out.section("FreqDetect");
    for (int c = 0; c < 2; ++c)
        out.intKey(kBinKeys[c], r.detectedBin[c]);
    for (int c = 0; c < 2; ++c)
        out.realKey(kLevelKeys[c], r.detectedLevel[c]);
    for (int c = 0; c < 2; ++c)
        out.realBands(kLevelSections[c], r.levels[c], kFftBinCount);
    for (int c = 0; c < 2; ++c)
        out.realBands(kPeakSections[c], r.peakLevels[c], kFftBinCount);
    return out.text();
}

bool writeFftResultFile(const QString& path, const FftSnapshot& result) {
    return writeWholeFile(path, fftResultText(result), false);
}

bool readFftResultFile(const QString& path, FftSnapshot* result) {
    ResultFileReader in;
    // A null target or a file that cannot be opened returns false before anything in the snapshot
    // changes.
    if (result == nullptr || !in.open(path)) return false;
    FftSnapshot& r = *result;
    for (int s = 0; s < kFftSettingCount; ++s)
        takeRanged(in, fftResultSetupKeys[s], 0, fftSettings[s].count - 1, &r.setup[s]);
    takeRanged(in, "MicRange", 0, rangeIndexLimit(0), &r.MicRange);
    takeRanged(in, "LineRange", 0, rangeIndexLimit(1), &r.LineRange);
    takeRanged(in, "SelectFreqCh1", -1, kFftColumnCount - 1, &r.ch1Cursor);
    takeRanged(in, "SelectFreqCh2", -1, kFftColumnCount - 1, &r.ch2Cursor);
    takeRanged(in, "PageSelect", 0, 1, &r.xPage);
    for (int c = 0; c < 2; ++c) {
        // Unlike the other keys, the detected bin and level are zeroed first, so a file without
        // them reads 0 instead of the window's values.
        r.detectedBin[c] = 0;
        r.detectedLevel[c] = 0;
        in.getInt("FreqDetect", kBinKeys[c], &r.detectedBin[c]);
        in.getReal("FreqDetect", kLevelKeys[c], &r.detectedLevel[c]);
    }
    // A bin the file lacks keeps what the window holds.
    for (int c = 0; c < 2; ++c) {
        in.getRealBands(kLevelSections[c], r.levels[c], kFftBinCount);
        in.getRealBands(kPeakSections[c], r.peakLevels[c], kFftBinCount);
    }
    return true;
}
