/*
 * Turns an RtaSnapshot into the text of an RTA result file and reads such a file back over a
 * snapshot. rtaResultText writes the "Setup" section (the eight settings, both Y ranges and both
 * cursor bands), then "FreqDetect", then per channel the level, s-value and peak-hold band
 * sections. writeRtaResultFile hands that text whole to writeWholeFile. readRtaResultFile reads
 * over the snapshot it is given. Settings, ranges and cursors that are missing or out of range
 * keep their old values. The detected readings and the band arrays are reset first, so parts
 * missing from the file read as 0 or as absent.
 */
#include "screens/rta/rtaresultfile.h"

#include "screens/common/resultfile.h"
#include "screens/common/spectrumscale.h"
#include "settings/atomicfile.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr const char* kLevelSections[2] = {"Ch1", "Ch2"};
constexpr const char* kSValueSections[2] = {"sCh1", "sCh2"};
constexpr const char* kPeakSections[2] = {"Ch1PeakHold", "Ch2PeakHold"};
// One past the highest range index of input 0, so takeRanged accepts every index from 0 up to and
// including rangeIndexLimit(0).
constexpr int kMicRangeCount = rangeIndexLimit(0) + 1;
constexpr int kLineRangeCount = rangeIndexLimit(1) + 1;

// A missing key leaves *target untouched; a present value counts only in 0..count-1, so with count
// 4 a stored 3 is taken while 4 or -1 is traced and dropped.
void takeRanged(const ResultFileReader& in, const char* key, int count, int* target) {
    int v = 0;
    if (!in.getInt("Setup", key, &v)) return;
    if (v >= 0 && v < count)
        *target = v;
    else
        qDebug("RTA result %s = %d out of range: ignored", key, v);
}

// Unlike takeRanged, -1 is accepted here, which is the snapshot's default for no cursor; the top
// is the last band, kRtaBandCount - 1.
void takeCursor(const ResultFileReader& in, const char* key, int* target) {
    int v = 0;
    if (!in.getInt("Setup", key, &v)) return;
    if (v >= -1 && v < kRtaBandCount)
        *target = v;
    else
        qDebug("RTA result %s = %d out of range: ignored", key, v);
}

} // namespace

// The in-class initializers zero the band arrays; these fills replace the zeros with the absent
// markers, so a fresh snapshot shows no reading rather than a 0 level.
RtaSnapshot::RtaSnapshot() {
    for (int c = 0; c < 2; ++c) {
        std::fill(std::begin(levels[c]), std::end(levels[c]), kRtaAbsentLevel);
        std::fill(std::begin(peakLevels[c]), std::end(peakLevels[c]), kRtaAbsentLevel);
        std::fill(std::begin(sValues[c]), std::end(sValues[c]), int16_t(-256));
    }
}

// The sections come out in a fixed order: Setup, FreqDetect, Ch1, Ch2, sCh1, sCh2, Ch1PeakHold,
// Ch2PeakHold. The markers of kRtaResultShape appear in that order in this text.
QByteArray rtaResultText(const RtaSnapshot& r) {
    ResultFileWriter out;
    out.section("Setup");
    for (int s = 0; s < kRtaSettingCount; ++s)
        out.intKey(rtaResultSetupKeys[s], r.setup[s]);
    out.intKey("MicRange", r.MicRange);
    out.intKey("LineRange", r.LineRange);
    out.intKey("SelectFreqCh1", r.ch1Cursor);
    out.intKey("SelectFreqCh2", r.ch2Cursor);
    out.section("FreqDetect");
    out.intKey("DetectFreqCh1", r.detectedBand[0]);
    out.intKey("DetectFreqCh2", r.detectedBand[1]);
    out.realKey("DetectFreqLevelCh1", r.detectedLevel[0]);
    out.realKey("DetectFreqLevelCh2", r.detectedLevel[1]);
    for (int c = 0; c < 2; ++c)
        out.realBands(kLevelSections[c], r.levels[c], kRtaBandCount);
    for (int c = 0; c < 2; ++c)
        out.intBands(kSValueSections[c], r.sValues[c], kRtaBandCount);
    for (int c = 0; c < 2; ++c)
        out.realBands(kPeakSections[c], r.peakLevels[c], kRtaBandCount);
    return out.text();
}

bool writeRtaResultFile(const QString& path, const RtaSnapshot& result) {
    return writeWholeFile(path, rtaResultText(result), false);
}

// A null target or a file that cannot be opened returns false before any field of the snapshot is
// touched.
bool readRtaResultFile(const QString& path, RtaSnapshot* result) {
    ResultFileReader in;
    if (result == nullptr || !in.open(path)) return false;
    RtaSnapshot& r = *result;
    for (int s = 0; s < kRtaSettingCount; ++s)
        takeRanged(in, rtaResultSetupKeys[s], rtaSettings[s].count, &r.setup[s]);
    takeRanged(in, "MicRange", kMicRangeCount, &r.MicRange);
    takeRanged(in, "LineRange", kLineRangeCount, &r.LineRange);
    takeCursor(in, "SelectFreqCh1", &r.ch1Cursor);
    takeCursor(in, "SelectFreqCh2", &r.ch2Cursor);
    const char* bandKeys[2] = {"DetectFreqCh1", "DetectFreqCh2"};
    const char* levelKeys[2] = {"DetectFreqLevelCh1", "DetectFreqLevelCh2"};
    for (int c = 0; c < 2; ++c) {
        // Zeroed before each lookup, so a missing detect key reads as 0 instead of the previous
        // snapshot's value.
        r.detectedBand[c] = 0;
        r.detectedLevel[c] = 0;
        in.getInt("FreqDetect", bandKeys[c], &r.detectedBand[c]);
        in.getReal("FreqDetect", levelKeys[c], &r.detectedLevel[c]);
    }
    // A band key missing from the file reads as no reading rather than a stale value.
    RtaSnapshot absent;
    for (int c = 0; c < 2; ++c) {
        std::copy(std::begin(absent.levels[c]), std::end(absent.levels[c]), r.levels[c]);
        std::copy(std::begin(absent.sValues[c]), std::end(absent.sValues[c]), r.sValues[c]);
        std::copy(std::begin(absent.peakLevels[c]), std::end(absent.peakLevels[c]), r.peakLevels[c]);
        // Whatever these readers leave unfilled keeps the absent value copied in just above.
        in.getRealBands(kLevelSections[c], r.levels[c], kRtaBandCount);
        in.getInt16Bands(kSValueSections[c], r.sValues[c], kRtaBandCount);
        in.getRealBands(kPeakSections[c], r.peakLevels[c], kRtaBandCount);
    }
    return true;
}
