/*
 * Converts an Rt60Result to and from the text of an RT60 result file with ResultFileWriter and
 * ResultFileReader. The writer puts the eight settings and six cursor keys under Setup, the user
 * times under Time, then the level and pixel sections of each channel. The reader takes the same
 * keys back, checking each setting against its count and turning missing levels into the absent
 * value. Writing refuses to replace a file without kRt60ResultShape, writes the whole text, then
 * syncs the folder.
 */
#include "screens/rt60/rt60resultfile.h"

#include "screens/common/resultfile.h"
#include "screens/rt60/rt60axes.h"
#include "screens/rt60/rt60setupoptions.h"
#include "settings/atomicfile.h"
#include "settings/foldersync.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr const char* kLevelSections[2] = {"Ch1", "Ch2"};
constexpr const char* kPixelSections[2] = {"sCh1", "sCh2"};
constexpr const char* kCursorKeys[2][3] = {{"SelectCh1", "TimeCursorCh1A", "TimeCursorCh1B"},
                                           {"SelectCh2", "TimeCursorCh2A", "TimeCursorCh2B"}};
constexpr const char* kUserTimeKeys[2] = {"UserTimeCh1", "UserTimeCh2"};
// The choices of each "[Setup]" value; FilterFreq is handled apart (it may be none).
constexpr int kSettingCounts[kRt60ResultSettings] = {2, 4, 5, 10, 2, kRt60TimeScales, 9, 11};

void takeSetting(const ResultFileReader& in, int setting, int32_t* target) {
    int v = 0;
    if (!in.getInt("Setup", rt60ResultSetupKeys[setting], &v)) return;
    if (setting == Rt60ResFilterFreq) {
        *target = rt60Band(v);
    } else if (v >= 0 && v < kSettingCounts[setting]) {
        *target = v;
    } else {
        // Logged, and the value already in the target stays.
        qDebug("RT60 result %s = %d out of range: ignored", rt60ResultSetupKeys[setting], v);
    }
}

} // namespace

QByteArray rt60ResultText(const Rt60Result& r) {
    ResultFileWriter out;
    out.section("Setup");
    for (int s = 0; s < kRt60ResultSettings; ++s)
        out.intKey(rt60ResultSetupKeys[s], r.setup[s]);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 3; ++k)
            out.intKey(kCursorKeys[c][k], r.cursors[c][k]);
    out.section("Time");
    // Only the fourth time value, the user time, is written.
    for (int c = 0; c < 2; ++c)
        out.intKey(kUserTimeKeys[c], r.timeValues[c][3]);
    for (int c = 0; c < 2; ++c)
        out.realBands(kLevelSections[c], r.levels[c], kRt60Columns);
    for (int c = 0; c < 2; ++c)
        out.intBands(kPixelSections[c], r.pixels[c], kRt60Columns);
    return out.text();
}

bool isRt60ResultText(const QByteArray& text) {
    return hasResultShape(text, kRt60ResultShape);
}

Rt60WriteResult writeRt60ResultFile(const QString& path, const Rt60Result& result) {
    // The caller traces a refusal, as it does a failure.
    if (!mayReplaceResult(path, kRt60ResultShape)) return Rt60WriteResult::Refused;
    if (!writeWholeFile(path, rt60ResultText(result), false)) return Rt60WriteResult::Failed;
    // The rename is on the disk only once the folder is.
    syncFolderOf(path);
    return Rt60WriteResult::Written;
}

bool readRt60ResultFile(const QString& path, Rt60Result* result) {
    ResultFileReader in;
    // A link is not followed to read what it names.
    if (result == nullptr || QFileInfo(path).isSymLink() || !in.open(path)) return false;
    Rt60Result& r = *result;
    for (int s = 0; s < kRt60ResultSettings; ++s)
        takeSetting(in, s, &r.setup[s]);
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 3; ++k)
            in.getInt("Setup", kCursorKeys[c][k], &r.cursors[c][k]);
        int user = 0;
        in.getInt("Time", kUserTimeKeys[c], &user);
        // The other three time values are always 0 after a read.
        std::fill(std::begin(r.timeValues[c]), std::end(r.timeValues[c]), 0);
        r.timeValues[c][3] = user;
        // A key missing from the file reads as no level rather than a stale one.
        std::fill(std::begin(r.levels[c]), std::end(r.levels[c]), kRt60AbsentLevel);
        std::fill(std::begin(r.pixels[c]), std::end(r.pixels[c]), int16_t(0));
        in.getRealBands(kLevelSections[c], r.levels[c], kRt60Columns);
        for (double& v : r.levels[c])
            v = rt60Level(v);
        in.getInt16Bands(kPixelSections[c], r.pixels[c], kRt60Columns);
    }
    return true;
}
