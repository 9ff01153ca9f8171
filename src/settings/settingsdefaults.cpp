/*
 * Builds the default key tables for every settings file at compile time, then uses them either to
 * fill in keys missing from files on disk or to rewrite files with reset values. Each table is a
 * flat array of section, key and value, in the order the lines are written; kFiles ties each
 * SettingsFile id to its relative path, its startup table and its reset table.
 * completeSettingsFile reads an existing file through IniFile, keeps every value it finds and
 * takes defaults for the rest. It rewrites the whole file only when some key was missing.
 * writeFactoryDefaults writes a reset table outright; both stop where mayWriteFileAt refuses the
 * path, and the loops over all files return the relative paths they failed to write.
 */
#include "settings/settingsdefaults.h"

#include "settings/atomicfile.h"
#include "settings/inifile.h"
#include "settings/regularfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <array>
#include <vector>

namespace {

// Concatenates two tables in a constant expression: a's entries come first, then b's. For example
// kRta joins 14 own entries with the 34 of kSg into 48, with the SG section last.
template <std::size_t N, std::size_t M>
constexpr std::array<SettingDefault, N + M> joined(const std::array<SettingDefault, N>& a,
                                                   const std::array<SettingDefault, M>& b) {
    // The braces initialise every element, which a constexpr function needs before the loops
    // assign them.
    std::array<SettingDefault, N + M> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        out[N + i] = b[i];
    return out;
}

// The generator section every file but Sys ends with. Polarity starts on another waveform
// and the calibration files on another sine level; the key spellings are the stored ones.
constexpr std::array<SettingDefault, 34> sgSection(const char* sg, const char* sineSetup2) {
    // The tables keep the two pointers as they are, so both arguments must outlive them; string
    // literals do.
    return {{
        {"SG", "SG", sg},
        {"SG", "Status", "1"},
        {"SG", "Setup1", "2"},
        {"SG", "Setup2", "34"},
        {"SG", "Setup3", "0"},
        {"SG", "Setup4", "0"},
        {"SG", "Setup5", "0"},
        {"SG", "Setup6", "0"},
        {"SG", "SweepSetup1", "0"},
        {"SG", "SweepSetup2", "0"},
        {"SG", "SweepSetup3", "0"},
        {"SG", "SweepSetup4", "10"},
        {"SG", "SweepSetup5", "0"},
        {"SG", "SweepSetup6", "0"},
        {"SG", "SineSetup1", "0"},
        {"SG", "SineSetup2", sineSetup2},
        {"SG", "SineSetup3", "7"},
        {"SG", "TriangleSetup1", "0"},
        {"SG", "TriangleSetup2", "0"},
        {"SG", "TriangleSetup3", "7"},
        {"SG", "SqaureSetup1", "0"},
        {"SG", "SqaureSetup2", "0"},
        {"SG", "SqaureSetup3", "7"},
        {"SG", "PolaritySetup1", "0"},
        {"SG", "PolaritySetup2", "0"},
        {"SG", "PolaritySetup3", "7"},
        {"SG", "PinkSetup1", "0"},
        {"SG", "PinkSetup2", "7"},
        {"SG", "PinkSetup4", "0"},
        {"SG", "PinkSetup5", "0"},
        {"SG", "WhiteSetup1", "0"},
        {"SG", "WhiteSetup2", "7"},
        {"SG", "WhiteSetup4", "0"},
        {"SG", "WhiteSetup5", "0"},
    }};
}

// The three variants differ only in the SG value ("1" or "4") and in SineSetup2 ("0" or "34");
// every other generator key is the same in all files.
constexpr std::array<SettingDefault, 34> kSg = sgSection("1", "0");
constexpr std::array<SettingDefault, 34> kSgPolarity = sgSection("4", "0");
constexpr std::array<SettingDefault, 34> kSgCal = sgSection("1", "34");

// The only table not joined with a generator section; it is 3 entries long.
constexpr std::array<SettingDefault, 3> kSys = {{
    {"Sys", "AutoPower", "5"},
    {"Sys", "Backlight", "0"},
    {"Sys", "Brightness", "100"},
}};

// Entries of one section must stay next to each other: contentOf starts a new header whenever the
// section text changes, so a section split in two would be written with two headers.
constexpr auto kRta = joined(std::array<SettingDefault, 14>{{
                                 {"Setup", "InputSource", "0"},
                                 {"Setup", "Unit", "0"},
                                 {"Setup", "ResTime", "1"},
                                 {"Setup", "Weighting", "0"},
                                 {"Setup", "Octave", "0"},
                                 {"Setup", "PeakHold", "0"},
                                 {"Setup", "FreqDetect", "1"},
                                 {"Setup", "SubSum", "0"},
                                 {"Rta", "MicRange", "0"},
                                 {"Rta", "LineRange", "0"},
                                 {"Rta", "Ch1Enable", "1"},
                                 {"Rta", "Ch2Enable", "1"},
                                 {"Rta", "Ch1Freq", "-1"},
                                 {"Rta", "Ch2Freq", "-1"},
                             }},
                             kSg);

// 15 own entries plus 34 make 49; Ch1Freq and Ch2Freq start at 0 here but at -1 in kRta.
constexpr auto kFft = joined(std::array<SettingDefault, 15>{{
                                 {"Setup", "InputSource", "0"},
                                 {"Setup", "Unit", "0"},
                                 {"Setup", "ResTime", "1"},
                                 {"Setup", "Weighting", "0"},
                                 {"Setup", "FreqRange", "0"},
                                 {"Setup", "PeakHold", "0"},
                                 {"Setup", "FreqDetect", "1"},
                                 {"Setup", "SubSum", "0"},
                                 {"Fft", "MicRange", "0"},
                                 {"Fft", "LineRange", "0"},
                                 {"Fft", "Ch1Enable", "1"},
                                 {"Fft", "Ch2Enable", "1"},
                                 {"Fft", "Ch1Freq", "0"},
                                 {"Fft", "Ch2Freq", "0"},
                                 {"Fft", "FreqPage", "0"},
                             }},
                             kSg);

// 10 own entries plus 34 make 44.
constexpr auto kRt60 = joined(std::array<SettingDefault, 10>{{
                                  {"Setup", "InputSource", "0"},
                                  {"Setup", "Unit", "0"},
                                  {"Setup", "FilterMode", "0"},
                                  {"Setup", "FilterFreq", "4"},
                                  {"Setup", "Trigger", "1"},
                                  {"Rt60", "TimeScale", "0"},
                                  {"Rt60", "MicRange", "0"},
                                  {"Rt60", "LineRange", "0"},
                                  {"Rt60", "Ch1Enable", "1"},
                                  {"Rt60", "Ch2Enable", "1"},
                              }},
                              kSg);

// 7 own entries plus 34 make 41; the input source and unit start at 1, not 0.
constexpr auto kThd = joined(std::array<SettingDefault, 7>{{
                                 {"Setup", "InputSource", "1"},
                                 {"Setup", "Unit", "1"},
                                 {"Setup", "ResTime", "0"},
                                 {"Thd", "MicRange", "0"},
                                 {"Thd", "LineRange", "0"},
                                 {"Thd", "Ch1Enable", "1"},
                                 {"Thd", "Ch2Enable", "1"},
                             }},
                             kSg);

// 9 own entries plus 34 make 43.
constexpr auto kMeter = joined(std::array<SettingDefault, 9>{{
                                   {"Setup", "InputSource", "0"},
                                   {"Setup", "Unit", "0"},
                                   {"Setup", "ResTime", "1"},
                                   {"Setup", "Weighting", "0"},
                                   {"Setup", "PeakHoldTime", "0"},
                                   {"Meter", "MicRange", "0"},
                                   {"Meter", "LineRange", "0"},
                                   {"Meter", "Ch1Enable", "1"},
                                   {"Meter", "Ch2Enable", "1"},
                               }},
                               kSg);

// 9 own entries plus 34 make 43.
constexpr auto kPhase = joined(std::array<SettingDefault, 9>{{
                                   {"Setup", "InputSource", "1"},
                                   {"Setup", "Unit", "1"},
                                   {"Setup", "ResTime", "1"},
                                   {"Phase", "MicRange", "0"},
                                   {"Phase", "LineRange", "0"},
                                   {"Phase", "Ch1Enable", "1"},
                                   {"Phase", "Ch2Enable", "1"},
                                   {"Phase", "ZoomCh1", "0"},
                                   {"Phase", "ZoomCh2", "0"},
                               }},
                               kSg);

// 12 own entries plus 34 make 46.
constexpr auto kScope = joined(std::array<SettingDefault, 12>{{
                                   {"Setup", "InputSource", "1"},
                                   {"Setup", "Unit", "1"},
                                   {"Setup", "ResTime", "1"},
                                   {"Setup", "Trigger", "2"},
                                   {"Setup", "Mode", "0"},
                                   {"Scope", "MicRange", "0"},
                                   {"Scope", "LineRange", "0"},
                                   {"Scope", "Horizon", "0"},
                                   {"Scope", "VerticalCh1", "0"},
                                   {"Scope", "VerticalCh2", "0"},
                                   {"Scope", "Ch1Enable", "1"},
                                   {"Scope", "Ch2Enable", "1"},
                               }},
                               kSg);

// 7 own entries plus 34 make 41, ending with the generator section whose SG value is "4".
constexpr auto kPolarity = joined(std::array<SettingDefault, 7>{{
                                      {"Setup", "InputSource", "0"},
                                      {"Setup", "Unit", "0"},
                                      {"Setup", "ResTime", "1"},
                                      {"Polarity", "MicRange", "0"},
                                      {"Polarity", "LineRange", "0"},
                                      {"Polarity", "Ch1Enable", "1"},
                                      {"Polarity", "Ch2Enable", "1"},
                                  }},
                                  kSgPolarity);

// The durations keep their two digits; Leq has no LineRange.
constexpr auto kLeq = joined(std::array<SettingDefault, 7>{{
                                 {"Setup", "Weighting", "0"},
                                 {"Setup", "Duration_Hour", "00"},
                                 {"Setup", "Duration_Minute", "05"},
                                 {"Setup", "Duration_Second", "00"},
                                 {"Leq", "MicRange", "0"},
                                 {"Leq", "Ch1Enable", "1"},
                                 {"Leq", "Ch2Enable", "1"},
                             }},
                             kSg);

// Ch2Offset starts at 1 when the file is made at start but goes back to 0 on a reset.
constexpr auto kCalStartup = joined(std::array<SettingDefault, 2>{{
                                        {"Cal", "Ch1Offset", "0"},
                                        {"Cal", "Ch2Offset", "1"},
                                    }},
                                    kSgCal);
// Written only by writeFactoryDefaults; completion always uses kCalStartup.
constexpr auto kCalReset = joined(std::array<SettingDefault, 2>{{
                                      {"Cal", "Ch1Offset", "0"},
                                      {"Cal", "Ch2Offset", "0"},
                                  }},
                                  kSgCal);

// 80 own entries plus 34 make 114; kFiles gives it no reset table, so factory resets never rewrite
// it.
constexpr auto kCalFactory =
    joined(std::array<SettingDefault, 80>{{
               {"CalFactory", "MicRange0Ch1", "0"},  {"CalFactory", "MicRange1Ch1", "0"},
               {"CalFactory", "MicRange2Ch1", "0"},  {"CalFactory", "MicRange3Ch1", "0"},
               {"CalFactory", "MicRange0Ch2", "0"},  {"CalFactory", "MicRange1Ch2", "0"},
               {"CalFactory", "MicRange2Ch2", "0"},  {"CalFactory", "MicRange3Ch2", "0"},
               {"CalFactory", "LineRange0Ch1", "0"}, {"CalFactory", "LineRange1Ch1", "0"},
               {"CalFactory", "LineRange2Ch1", "0"}, {"CalFactory", "LineRange3Ch1", "0"},
               {"CalFactory", "LineRange0Ch2", "0"}, {"CalFactory", "LineRange1Ch2", "0"},
               {"CalFactory", "LineRange2Ch2", "0"}, {"CalFactory", "LineRange3Ch2", "0"},
               {"CalFactory", "SGLevel", "0"},       {"CalFactory", "Pink_Noise", "0"},
               {"CalFactory", "White_Noise", "0"},   {"CalFactory", "SineFreq1", "0"},
               {"CalFactory", "SineFreq2", "0"},     {"CalFactory", "SineFreq3", "0"},
               {"CalFactory", "SineFreq4", "0"},     {"CalFactory", "SineFreq5", "0"},
               {"CalFactory", "SineFreq6", "0"},     {"CalFactory", "SineFreq7", "0"},
               {"CalFactory", "SineFreq8", "0"},     {"CalFactory", "SineFreq9", "0"},
               {"CalFactory", "SineFreq10", "0"},    {"CalFactory", "SineFreq11", "0"},
               {"CalFactory", "SineFreq12", "0"},    {"CalFactory", "SineFreq13", "0"},
               {"CalFactory", "SineFreq14", "0"},    {"CalFactory", "SineFreq15", "0"},
               {"CalFactory", "SineFreq16", "0"},    {"CalFactory", "SineFreq17", "0"},
               {"CalFactory", "SineFreq18", "0"},    {"CalFactory", "SineFreq19", "0"},
               {"CalFactory", "SineFreq20", "0"},    {"CalFactory", "SineFreq21", "0"},
               {"CalFactory", "SineFreq22", "0"},    {"CalFactory", "SineFreq23", "0"},
               {"CalFactory", "SineFreq24", "0"},    {"CalFactory", "SineFreq25", "0"},
               {"CalFactory", "SineFreq26", "0"},    {"CalFactory", "SineFreq27", "0"},
               {"CalFactory", "SineFreq28", "0"},    {"CalFactory", "SineFreq29", "0"},
               {"CalFactory", "SineFreq30", "0"},    {"CalFactory", "SineFreq31", "0"},
               {"CalFactory", "SineFreq32", "0"},    {"CalFactory", "SineFreq33", "0"},
               {"CalFactory", "SineFreq34", "0"},    {"CalFactory", "SineFreq35", "0"},
               {"CalFactory", "SineFreq36", "0"},    {"CalFactory", "SineFreq37", "0"},
               {"CalFactory", "SineFreq38", "0"},    {"CalFactory", "SineFreq39", "0"},
               {"CalFactory", "SineFreq40", "0"},    {"CalFactory", "SineFreq41", "0"},
               {"CalFactory", "SineFreq42", "0"},    {"CalFactory", "SineFreq43", "0"},
               {"CalFactory", "SineFreq44", "0"},    {"CalFactory", "SineFreq45", "0"},
               {"CalFactory", "SineFreq46", "0"},    {"CalFactory", "SineFreq47", "0"},
               {"CalFactory", "SineFreq48", "0"},    {"CalFactory", "SineFreq49", "0"},
               {"CalFactory", "SineFreq50", "0"},    {"CalFactory", "SineFreq51", "0"},
               {"CalFactory", "SineFreq52", "0"},    {"CalFactory", "SineFreq53", "0"},
               {"CalFactory", "SineFreq54", "0"},    {"CalFactory", "SineFreq55", "0"},
               {"CalFactory", "SineFreq56", "0"},    {"CalFactory", "SineFreq57", "0"},
               {"CalFactory", "SineFreq58", "0"},    {"CalFactory", "SineFreq59", "0"},
               {"CalFactory", "SineFreq60", "0"},    {"CalFactory", "SineFreq61", "0"},
           }},
           kSgCal);

// Sum of the startup tables: 3 + 41 + 41 + 46 + 43 + 43 + 41 + 44 + 49 + 48 + 36 + 114 = 549.
// Adding or removing a key breaks the build until this count is changed too. kCalReset is not
// counted because it is never a startup table.
static_assert(kSys.size() + kLeq.size() + kPolarity.size() + kScope.size() + kPhase.size() + kMeter.size() +
                      kThd.size() + kRt60.size() + kFft.size() + kRta.size() + kCalStartup.size() +
                      kCalFactory.size() ==
                  549,
              "the twelve tables hold 549 keys");

// Keeps only a pointer to the array's data and N as the count. This holds because every table is a
// namespace-scope constexpr array that lives for the whole program.
template <std::size_t N>
constexpr SettingsFileTable fileTable(SettingsFile id, const char* path,
                                      const std::array<SettingDefault, N>& startup,
                                      const SettingDefault* reset) {
    return {id, path, startup.data(), reset, int(N)};
}
// writeFactoryDefaults reads table.count entries from the reset pointer, and that count comes from
// the startup table, so the two arrays must be equally long.
static_assert(kCalReset.size() == kCalStartup.size(), "the two Cal tables differ in one value only");

// Completion order; the factory reset uses the same order and skips CalFactory.
constexpr SettingsFileTable kFiles[kSettingsFileCount] = {
    fileTable(SettingsFile::Sys, "Param/Sys.ini", kSys, kSys.data()),
    fileTable(SettingsFile::Leq, "Param/Leq_Setup.ini", kLeq, kLeq.data()),
    fileTable(SettingsFile::Polarity, "Param/Polarity_Setup.ini", kPolarity, kPolarity.data()),
    fileTable(SettingsFile::Scope, "Param/Scope_Setup.ini", kScope, kScope.data()),
    fileTable(SettingsFile::Phase, "Param/Phase_Setup.ini", kPhase, kPhase.data()),
    fileTable(SettingsFile::Meter, "Param/Meter_Setup.ini", kMeter, kMeter.data()),
    fileTable(SettingsFile::Thd, "Param/Thd_Setup.ini", kThd, kThd.data()),
    fileTable(SettingsFile::Rt60, "Param/Rt60_Setup.ini", kRt60, kRt60.data()),
    fileTable(SettingsFile::Fft, "Param/Fft_Setup.ini", kFft, kFft.data()),
    fileTable(SettingsFile::Rta, "Param/Rta_Setup.ini", kRta, kRta.data()),
    fileTable(SettingsFile::Cal, "Param/Cal_Setup.ini", kCalStartup, kCalReset.data()),
    fileTable(SettingsFile::CalFactory, "Param/CalFactory_Setup.ini", kCalFactory,
              nullptr), // factory calibration
};

// settingsFileTable indexes kFiles by int(file), so entry i must carry id i. The static_assert
// below turns any reordering of kFiles into a compile error.
constexpr bool filesInEnumOrder() {
    for (int i = 0; i < kSettingsFileCount; ++i) {
        if (int(kFiles[i].id) != i) return false;
    }
    return true;
}
static_assert(filesInEnumOrder(), "kFiles is indexed by SettingsFile");

// section and key point into the static tables. value starts as the default and is replaced by the
// text found in the file.
struct WorkingEntry {
    const char* section;
    const char* key;
    QByteArray value;
};

// Serialises entries as "[Section]" header lines and "key=value" lines, each ending in '\n'. For
// kSys this gives "[Sys]\nAutoPower=5\nBacklight=0\nBrightness=100\n". A count of 0 gives an empty
// array; values are copied without any escaping.
template <typename Entry>
QByteArray contentOf(const Entry* entries, int count, QByteArray (*valueOf)(const Entry&)) {
    QByteArray out;
    const char* section = nullptr;
    for (int i = 0; i < count; ++i) {
        // section is null only before the first entry. qstrcmp compares the section texts rather
        // than the pointers, so equal names coming from different tables share one header.
        if (!section || qstrcmp(section, entries[i].section) != 0) {
            section = entries[i].section;
            out += '[';
            out += section;
            out += "]\n";
        }
        out += entries[i].key;
        out += '=';
        out += valueOf(entries[i]);
        out += '\n';
    }
    return out;
}

} // namespace

// file must be one of the kSettingsFileCount ids, since it is used directly as an index into
// kFiles.
const SettingsFileTable& settingsFileTable(SettingsFile file) {
    return kFiles[int(file)];
}

const SettingsFileTable* settingsFileTables() {
    return kFiles;
}

// Writes each entry's table text as its value, as on a fresh or reset file.
QByteArray settingsFileContent(const SettingDefault* entries, int count) {
    return contentOf<SettingDefault>(entries, count,
                                     [](const SettingDefault& e) { return QByteArray(e.value); });
}

// With an empty baseDir the relative path is returned unchanged and is resolved against the
// working directory. With "/data" the result is "/data/Param/Sys.ini".
QString settingsFilePath(SettingsFile file, const QString& baseDir) {
    const QString relative = QString::fromLatin1(settingsFileTable(file).path);
    return baseDir.isEmpty() ? relative : QDir(baseDir).filePath(relative);
}

// Decides among four outcomes. Complete means every key was found and nothing was written;
// Rewritten means defaults were added and the file saved. Unreadable means the file was left alone
// because it cannot be read or is not a regular file; NotWritten means the path was too long or
// the save failed.
CompletionResult completeSettingsFile(SettingsFile file, const QString& baseDir) {
    const SettingsFileTable& table = settingsFileTable(file);
    const QString path = settingsFilePath(file, baseDir);
    const QByteArray encoded = QFile::encodeName(path);
    // encodeName gives the same bytes the store receives, so a path of 99 bytes still passes and
    // one of 100 bytes does not.
    if (encoded.size() > kIniMaxText) {
        // The store cannot open so long a path; every key would look missing and the
        // user's values would be replaced by defaults.
        qDebug() << "settings: path too long to check" << path;
        return CompletionResult::NotWritten;
    }

    // A path with nothing under it passes. The store then has an empty path and is not unreadable,
    // every key looks missing, and the rewrite creates the file from defaults.
    if (!mayWriteFileAt(path)) {
        // A folder, a pipe, a device or a link to one or to nothing: a rewrite would replace
        // it, or what the link leads to.
        qDebug() << "settings: not a regular file" << path << "- left as it is";
        return CompletionResult::Unreadable;
    }

    // Starts as a copy of the startup defaults, so each key the file lacks keeps its default
    // value.
    std::vector<WorkingEntry> working;
    working.reserve(size_t(table.count));
    for (int i = 0; i < table.count; ++i)
        working.push_back(
            {table.startup[i].section, table.startup[i].key, QByteArray(table.startup[i].value)});

    bool missing = false;
    {
        // encoded lives until the function returns, so the pointer given to the store stays valid
        // for as long as the store needs it.
        const IniFile store(encoded.constData());
        if (store.isUnreadable()) {
            // Every key would look missing and the user's values would go; the windows run
            // on their defaults in memory instead.
            qDebug() << "settings: cannot read" << path << "- left as it is";
            return CompletionResult::Unreadable;
        }
        // getValue returns 1 only when both the section and the key exist; on -1 text is left
        // unset and is not read. Keys or sections in the file that are absent from the table have
        // no entry here, so a rewrite drops them.
        for (WorkingEntry& entry : working) {
            char text[kIniTextSize];
            if (store.getValue(entry.section, entry.key, text) == 1)
                entry.value = QByteArray(text);
            else
                missing = true;
        }
    }
    // When nothing is missing the file is not touched, so any extra lines it holds remain.
    if (!missing) return CompletionResult::Complete;

    // Rebuilds the file in table order from the merged values, not from the lines as they were
    // read.
    const QByteArray content = contentOf<WorkingEntry>(working.data(), int(working.size()),
                                                       [](const WorkingEntry& e) { return e.value; });
    return writeWholeFile(path, content) ? CompletionResult::Rewritten : CompletionResult::NotWritten;
}

// Goes through the files in kFiles order and lists only NotWritten results. Files judged
// Unreadable are left as they are and are not listed.
QStringList completeSettingsFiles(const QString& baseDir) {
    QStringList notWritten;
    for (int i = 0; i < kSettingsFileCount; ++i) {
        if (completeSettingsFile(kFiles[i].id, baseDir) == CompletionResult::NotWritten)
            notWritten << QString::fromLatin1(kFiles[i].path);
    }
    return notWritten;
}

// Returns false for a file without a reset table, such as CalFactory, without touching the disk.
// Otherwise the file is replaced whether or not it already exists.
bool writeFactoryDefaults(SettingsFile file, const QString& baseDir) {
    const SettingsFileTable& table = settingsFileTable(file);
    if (!table.reset) return false;
    const QString path = settingsFilePath(file, baseDir);
    if (!mayWriteFileAt(path)) {
        qDebug() << "settings: not a regular file" << path << "- not reset";
        return false;
    }
    return writeWholeFile(path, settingsFileContent(table.reset, table.count));
}

// Skips files without a reset table, so CalFactory never shows up among the relative paths
// returned as failed.
QStringList writeAllFactoryDefaults(const QString& baseDir) {
    QStringList notWritten;
    for (int i = 0; i < kSettingsFileCount; ++i) {
        if (!kFiles[i].reset) continue;
        if (!writeFactoryDefaults(kFiles[i].id, baseDir)) notWritten << QString::fromLatin1(kFiles[i].path);
    }
    return notWritten;
}
