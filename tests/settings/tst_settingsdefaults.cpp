// The default settings files byte for byte, the start-up completion and the factory-reset
// writers, each run in a folder of its own.

#include "settings/settingsdefaults.h"
#include "settings/filebytes.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The expected files, written out line by line by hand for each of the program's settings
// files, independent of the program's own tables.

QByteArray sgSection(const char* sg, const char* sineSetup2) {
    // Builds the [SG] block that closes every mode file and both calibration files. Only the SG
    // value and the SineSetup2 value change from caller to caller: ("1","0") for most mode files,
    // ("4","0") for Polarity and ("1","34") for Cal and CalFactory. The other 32 lines are fixed.
    // Key spellings such as SqaureSetup are kept exactly as they are, because every check compares
    // bytes and the misspelled-key row relies on this exact spelling.
    return QByteArray("[SG]\n"
                      "SG=") +
           sg +
           "\n"
           "Status=1\n"
           "Setup1=2\n"
           "Setup2=34\n"
           "Setup3=0\n"
           "Setup4=0\n"
           "Setup5=0\n"
           "Setup6=0\n"
           "SweepSetup1=0\n"
           "SweepSetup2=0\n"
           "SweepSetup3=0\n"
           "SweepSetup4=10\n"
           "SweepSetup5=0\n"
           "SweepSetup6=0\n"
           "SineSetup1=0\n"
           "SineSetup2=" +
           sineSetup2 +
           "\n"
           "SineSetup3=7\n"
           "TriangleSetup1=0\n"
           "TriangleSetup2=0\n"
           "TriangleSetup3=7\n"
           "SqaureSetup1=0\n"
           "SqaureSetup2=0\n"
           "SqaureSetup3=7\n"
           "PolaritySetup1=0\n"
           "PolaritySetup2=0\n"
           "PolaritySetup3=7\n"
           "PinkSetup1=0\n"
           "PinkSetup2=7\n"
           "PinkSetup4=0\n"
           "PinkSetup5=0\n"
           "WhiteSetup1=0\n"
           "WhiteSetup2=7\n"
           "WhiteSetup4=0\n"
           "WhiteSetup5=0\n";
}

// The shared tail of the mode files. Any edit here changes ten expected files at once, so each of
// their byte counts in expectedFiles must change with it.
const QByteArray kSg = sgSection("1", "0");

// 3 key lines, 45 bytes: 6 for "[Sys]\n", 12 for "AutoPower=5\n", 12 for "Backlight=0\n" and 15
// for "Brightness=100\n". At 45 bytes this is the only file that stays under the 100-byte limit in
// failedWritesKeepOldFiles.
const QByteArray kSysFile = "[Sys]\n"
                            "AutoPower=5\n"
                            "Backlight=0\n"
                            "Brightness=100\n";

// 14 own keys (8 in [Setup], 6 in [Rta]) plus the 34 keys of the [SG] block give the 48 key lines
// recorded for it. Ch1Freq and Ch2Freq start at -1 here, while the Fft file starts them at 0.
const QByteArray kRtaFile = "[Setup]\n"
                            "InputSource=0\n"
                            "Unit=0\n"
                            "ResTime=1\n"
                            "Weighting=0\n"
                            "Octave=0\n"
                            "PeakHold=0\n"
                            "FreqDetect=1\n"
                            "SubSum=0\n"
                            "[Rta]\n"
                            "MicRange=0\n"
                            "LineRange=0\n"
                            "Ch1Enable=1\n"
                            "Ch2Enable=1\n"
                            "Ch1Freq=-1\n"
                            "Ch2Freq=-1\n" +
                            kSg;

// 8 [Setup] keys and 7 [Fft] keys, plus 34, give 49 key lines. FreqRange stands where the Rta file
// has Octave, and FreqPage is found only here.
const QByteArray kFftFile = "[Setup]\n"
                            "InputSource=0\n"
                            "Unit=0\n"
                            "ResTime=1\n"
                            "Weighting=0\n"
                            "FreqRange=0\n"
                            "PeakHold=0\n"
                            "FreqDetect=1\n"
                            "SubSum=0\n"
                            "[Fft]\n"
                            "MicRange=0\n"
                            "LineRange=0\n"
                            "Ch1Enable=1\n"
                            "Ch2Enable=1\n"
                            "Ch1Freq=0\n"
                            "Ch2Freq=0\n"
                            "FreqPage=0\n" +
                            kSg;

// 5 [Setup] keys and 5 [Rt60] keys, plus 34, give 44. There is no ResTime; FilterMode, FilterFreq
// and Trigger take its place.
const QByteArray kRt60File = "[Setup]\n"
                             "InputSource=0\n"
                             "Unit=0\n"
                             "FilterMode=0\n"
                             "FilterFreq=4\n"
                             "Trigger=1\n"
                             "[Rt60]\n"
                             "TimeScale=0\n"
                             "MicRange=0\n"
                             "LineRange=0\n"
                             "Ch1Enable=1\n"
                             "Ch2Enable=1\n" +
                             kSg;

// 3 plus 4 own keys, plus 34, give 41. InputSource and Unit start at 1 here, unlike the Rta, Fft
// and Meter files.
const QByteArray kThdFile = "[Setup]\n"
                            "InputSource=1\n"
                            "Unit=1\n"
                            "ResTime=0\n"
                            "[Thd]\n"
                            "MicRange=0\n"
                            "LineRange=0\n"
                            "Ch1Enable=1\n"
                            "Ch2Enable=1\n" +
                            kSg;

// 5 plus 4 own keys, plus 34, give 43. PeakHoldTime is distinct from the Rta file's PeakHold.
const QByteArray kMeterFile = "[Setup]\n"
                              "InputSource=0\n"
                              "Unit=0\n"
                              "ResTime=1\n"
                              "Weighting=0\n"
                              "PeakHoldTime=0\n"
                              "[Meter]\n"
                              "MicRange=0\n"
                              "LineRange=0\n"
                              "Ch1Enable=1\n"
                              "Ch2Enable=1\n" +
                              kSg;

// 3 plus 6 own keys, plus 34, give 43. The two Zoom keys are what set it apart from the Thd file.
const QByteArray kPhaseFile = "[Setup]\n"
                              "InputSource=1\n"
                              "Unit=1\n"
                              "ResTime=1\n"
                              "[Phase]\n"
                              "MicRange=0\n"
                              "LineRange=0\n"
                              "Ch1Enable=1\n"
                              "Ch2Enable=1\n"
                              "ZoomCh1=0\n"
                              "ZoomCh2=0\n" +
                              kSg;

// 5 plus 7 own keys, plus 34, give 46. Trigger starts at 2 here, against 1 in the Rt60 file.
const QByteArray kScopeFile = "[Setup]\n"
                              "InputSource=1\n"
                              "Unit=1\n"
                              "ResTime=1\n"
                              "Trigger=2\n"
                              "Mode=0\n"
                              "[Scope]\n"
                              "MicRange=0\n"
                              "LineRange=0\n"
                              "Horizon=0\n"
                              "VerticalCh1=0\n"
                              "VerticalCh2=0\n"
                              "Ch1Enable=1\n"
                              "Ch2Enable=1\n" +
                              kSg;

// 41 key lines, the same as the Thd file. This is the only mode file whose [SG] block starts with
// SG=4, so it cannot reuse kSg.
const QByteArray kPolarityFile = "[Setup]\n"
                                 "InputSource=0\n"
                                 "Unit=0\n"
                                 "ResTime=1\n"
                                 "[Polarity]\n"
                                 "MicRange=0\n"
                                 "LineRange=0\n"
                                 "Ch1Enable=1\n"
                                 "Ch2Enable=1\n" +
                                 sgSection("4", "0");

// 41 key lines. The duration values keep their leading zeros ("00", "05"), so a writer that stored
// them as numbers would fail the byte comparison. This file has no LineRange key.
const QByteArray kLeqFile = "[Setup]\n"
                            "Weighting=0\n"
                            "Duration_Hour=00\n"
                            "Duration_Minute=05\n"
                            "Duration_Second=00\n"
                            "[Leq]\n"
                            "MicRange=0\n"
                            "Ch1Enable=1\n"
                            "Ch2Enable=1\n" +
                            kSg;

// Two [Cal] keys plus the [SG] block give 36 key lines. Start-up uses ch2Offset "1" and the reset
// uses "0". Both variants are 484 bytes, since only one digit differs.
QByteArray calFile(const char* ch2Offset) {
    return QByteArray("[Cal]\n"
                      "Ch1Offset=0\n"
                      "Ch2Offset=") +
           ch2Offset + "\n" + sgSection("1", "34");
}

// 16 range keys, 3 level keys and 61 sine keys make 80, and the [SG] block adds 34, giving the 114
// key lines recorded for it.
QByteArray calFactoryFile() {
    QByteArray out("[CalFactory]\n");
    // The pattern loop is the outer one, so the order is MicRange0Ch1 to MicRange3Ch1, then
    // MicRange0Ch2 and so on. The writer must emit keys in this same order.
    for (const char* pattern : {"MicRange%dCh1", "MicRange%dCh2", "LineRange%dCh1", "LineRange%dCh2"}) {
        for (int i = 0; i <= 3; ++i)
            out += QByteArray(pattern).replace("%d", QByteArray::number(i)) + "=0\n";
    }
    out += "SGLevel=0\nPink_Noise=0\nWhite_Noise=0\n";
    // Numbering runs from SineFreq1 to SineFreq61, with no SineFreq0.
    for (int i = 1; i <= 61; ++i)
        out += "SineFreq" + QByteArray::number(i) + "=0\n";
    return out + sgSection("1", "34");
}

// One settings file as the tests expect it right after start-up. path is relative to the base
// folder handed to the writers.
struct ExpectedFile {
    const char* path;
    QByteArray startup;
    // Compared by expectedFilesHaveTheirSizeAndKeyCount with keyLineCount, so a key dropped from
    // or doubled in the literals above shows up.
    int keyLines; // key lines of the whole file, counted by hand
    // The exact byte length, checked against QByteArray::size. Any edit to a literal must update
    // it.
    int bytes;
};

// The twelve files in a fixed order that is not the reset's order; the reset's order is checked in
// resetWithoutParamWritesNothing. Each call rebuilds every array. CalFactory is in the list even
// though the reset leaves it alone, so the data functions that run the reset skip it by path.
QVector<ExpectedFile> expectedFiles() {
    return {
        {"Param/Sys.ini", kSysFile, 3, 45},
        {"Param/Rta_Setup.ini", kRtaFile, 48, 621},
        {"Param/Fft_Setup.ini", kFftFile, 49, 633},
        {"Param/Rt60_Setup.ini", kRt60File, 44, 584},
        {"Param/Thd_Setup.ini", kThdFile, 41, 545},
        {"Param/Meter_Setup.ini", kMeterFile, 43, 574},
        {"Param/Phase_Setup.ini", kPhaseFile, 43, 567},
        {"Param/Scope_Setup.ini", kScopeFile, 46, 602},
        {"Param/Polarity_Setup.ini", kPolarityFile, 41, 550},
        {"Param/Leq_Setup.ini", kLeqFile, 41, 569},
        {"Param/Cal_Setup.ini", calFile("1"), 36, 484},
        {"Param/CalFactory_Setup.ini", calFactoryFile(), 114, 1536},
    };
}

// Counts the lines that are neither empty nor section headers. The empty piece left after the
// final '\n' is skipped. For example, kSysFile splits into "[Sys]", three key lines and "", which
// gives 3. A ';' comment line would be counted, but it is only used on the expected files, which
// have none.
int keyLineCount(const QByteArray& file) {
    int n = 0;
    for (const QByteArray& line : file.split('\n')) {
        if (!line.isEmpty() && !line.startsWith('[')) ++n;
    }
    return n;
}

// Replaces only the first occurrence of from. If from is not there, qFatal ends the whole run
// instead of letting a row compare untouched bytes. For example, changed(kSysFile, "=", "=9")
// turns only "AutoPower=5" into "AutoPower=95".
QByteArray changed(QByteArray file, const QByteArray& from, const QByteArray& to) {
    const int at = file.indexOf(from);
    if (at < 0) qFatal("line %s not in the file", from.constData());
    return file.replace(at, from.size(), to);
}

} // namespace

// init gives each test function, and each data row, a fresh temporary folder in dir. The two
// shared folders are filled once in initTestCase, and the per-file rows of the start-up, reset and
// calibration tests read them.
class TstSettingsDefaults : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    // The per-test folder handed to the writers as their base.
    QString base() const { return dir->path(); }
    QString inBase(const char* relative) const { return dir->filePath(QString::fromLatin1(relative)); }
    // Fails if Param already exists, so it is called at most once per test.
    void makeParam() const { QVERIFY(QDir(base()).mkdir("Param")); }

    // One start-up and one reset run shared by the byte checks of every file.
    std::unique_ptr<QTemporaryDir> startupDir;
    std::unique_ptr<QTemporaryDir> resetDir;
    // What completeSettingsFiles returned for the start-up folder. Every row of
    // startupCreatesDefaultFiles expects it to be empty.
    QStringList startupNotWritten;
    // What writeAllFactoryDefaults returned for the prepared reset folder. Every row of
    // resetWritesDefaultFiles expects it to be empty.
    QStringList resetNotWritten;
    // The CalFactory bytes as written before the reset, compared byte for byte afterwards.
    QByteArray factoryBeforeReset;

  private slots:
    void initTestCase();
    // A data-driven test gets a new folder for each row, so rows cannot see one another's files.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    // Destroying the QTemporaryDir removes the folder and everything the test left in it.
    void cleanup() { dir.reset(); }

    void expectedFilesHaveTheirSizeAndKeyCount_data();
    void expectedFilesHaveTheirSizeAndKeyCount();
    void startupCreatesDefaultFiles_data();
    void startupCreatesDefaultFiles();
    void secondStartWritesNothing();
    void contentOfEveryTable_data();
    void contentOfEveryTable();
    void completeFileStaysByteIdentical_data();
    void completeFileStaysByteIdentical();
    void incompleteFileIsRewritten_data();
    void incompleteFileIsRewritten();
    void completionWithoutParamCreatesNothing();
    void completionSkipsPathTooLongToCheck();
    void unreadableFileIsLeftAlone_data();
    void unreadableFileIsLeftAlone();
    void resetWritesDefaultFiles_data();
    void resetWritesDefaultFiles();
    void resetWritesOnlyWhereAFileMayStand_data();
    void resetWritesOnlyWhereAFileMayStand();
    void resetLeavesFactoryCalibrationAlone();
    void resetWithoutParamWritesNothing();
    void failedWritesKeepOldFiles();
};

// Runs once, before any test function, and fills both shared folders.
void TstSettingsDefaults::initTestCase() {
    startupDir = std::make_unique<QTemporaryDir>();
    QVERIFY(startupDir->isValid());
    QVERIFY(QDir(startupDir->path()).mkdir("Param"));
    // Param starts empty, so this single call must create all twelve files.
    startupNotWritten = completeSettingsFiles(startupDir->path());

    // Before the reset every file holds the user's own changes, comments and extra keys.
    resetDir = std::make_unique<QTemporaryDir>();
    QVERIFY(resetDir->isValid());
    QVERIFY(QDir(resetDir->path()).mkdir("Param"));
    for (const ExpectedFile& f : expectedFiles()) {
        // Each file gets a leading CRLF comment line, its first value changed (for example
        // "AutoPower=5" to "AutoPower=95") and a trailing extra key. A reset that merged with the
        // old content instead of replacing it would leave traces that the byte comparison catches.
        const QByteArray userFile = "; mine\r\n" + changed(f.startup, "=", "=9") + "Extra=1\n";
        QVERIFY(writeBytes(resetDir->filePath(f.path), userFile));
        // Kept so resetLeavesFactoryCalibrationAlone can show that the reset did not touch this
        // file.
        if (QByteArray(f.path) == "Param/CalFactory_Setup.ini") factoryBeforeReset = userFile;
    }
    QVERIFY(QFile::remove(resetDir->filePath("Param/Leq_Setup.ini"))); // one that did not exist
    // Runs the reset over eleven altered files and one missing file.
    resetNotWritten = writeAllFactoryDefaults(resetDir->path());
}

// The hand-written expectations agree with each file's size and key count, counted apart, so a
// slip in them cannot hide a slip in the program's tables.
void TstSettingsDefaults::expectedFilesHaveTheirSizeAndKeyCount_data() {
    // One row per expected file, plus the reset version of Cal.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("keyLines");
    QTest::addColumn<int>("bytes");
    for (const ExpectedFile& f : expectedFiles())
        QTest::newRow(f.path) << f.startup << f.keyLines << f.bytes;
    // The reset variant of Cal differs only in Ch2Offset, so it has the same counts as the
    // start-up one.
    QTest::newRow("Param/Cal_Setup.ini reset") << calFile("0") << 36 << 484;
}

void TstSettingsDefaults::expectedFilesHaveTheirSizeAndKeyCount() {
    QFETCH(QByteArray, file);
    QFETCH(int, keyLines);
    QFETCH(int, bytes);
    QCOMPARE(file.size(), bytes);
    QCOMPARE(keyLineCount(file), keyLines);
    // The expectations use '\n' only, so CRLF appears in other rows only where a row converts it
    // explicitly.
    QVERIFY(!file.contains('\r'));
}

void TstSettingsDefaults::startupCreatesDefaultFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");
    for (const ExpectedFile& f : expectedFiles())
        QTest::newRow(f.path) << QString::fromLatin1(f.path) << f.startup;
}

void TstSettingsDefaults::startupCreatesDefaultFiles() {
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);

    // The single start-up run is rechecked on every row, so a failure shows beside each file's
    // name.
    QCOMPARE(startupNotWritten, QStringList());
    QCOMPARE(readBytes(startupDir->filePath(path)), expected);
    // Exactly one entry per settings file: no temporary file and nothing else was left in Param.
    QCOMPARE(folderEntries(startupDir->filePath("Param")).size(), kSettingsFileCount);
}

// A first completion in a fresh folder creates every file. Then every modification time is set to
// one fixed moment, and a second pass must leave all of them untouched.
void TstSettingsDefaults::secondStartWritesNothing() {
    makeParam();
    QCOMPARE(completeSettingsFiles(base()), QStringList());
    // A fixed moment long past, which a write during the test cannot reproduce.
    const QDateTime stamp(QDate(2001, 2, 3), QTime(4, 5, 6));
    const QStringList names = folderEntries(inBase("Param"));
    QCOMPARE(names.size(), kSettingsFileCount);
    for (const QString& name : names) {
        QFile file(inBase("Param/") + name);
        // setFileTime works on an open file, so each file is opened for reading and writing just
        // to change its stamp.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    // Every file is complete now, so none is written again, not even with the same bytes.
    for (int i = 0; i < kSettingsFileCount; ++i)
        QCOMPARE(completeSettingsFile(settingsFileTables()[i].id, base()), CompletionResult::Complete);
    // Any rewrite would move the modification time even if it wrote the same bytes, which is what
    // the comparison detects.
    for (const QString& name : names)
        QCOMPARE(QFileInfo(inBase("Param/") + name).lastModified(), stamp);
}

// The content builder over the program's own tables, both copies.
void TstSettingsDefaults::contentOfEveryTable_data() {
    // Rows pair each path with the bytes expected from the table's start-up and reset entries.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("startup");
    QTest::addColumn<QByteArray>("reset"); // empty: never reset
    for (const ExpectedFile& f : expectedFiles()) {
        QByteArray reset = f.startup;
        // The reset copy of Cal sets Ch2Offset to 0 instead of 1.
        if (QByteArray(f.path) == "Param/Cal_Setup.ini") reset = calFile("0");
        // CalFactory has no reset entries, which an empty column stands for.
        if (QByteArray(f.path) == "Param/CalFactory_Setup.ini") reset.clear();
        QTest::newRow(f.path) << QByteArray(f.path) << f.startup << reset;
    }
}

// Checks the program's tables directly, without touching files. It looks up each table by id, then
// finds the one whose path matches the row.
void TstSettingsDefaults::contentOfEveryTable() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, startup);
    QFETCH(QByteArray, reset);

    const SettingsFileTable* found = nullptr;
    for (int i = 0; i < kSettingsFileCount; ++i) {
        const SettingsFileTable& t = settingsFileTables()[i];
        // settingsFileTable(id) must hand back the very element of the array, which is why
        // addresses are compared rather than contents.
        QCOMPARE(&settingsFileTable(t.id), &t);
        if (path == t.path) found = &t;
    }
    // Fails when no table carries the row's path, which also catches a path missing from the
    // tables.
    QVERIFY(found);
    const SettingsFileTable& table = *found;
    QCOMPARE(settingsFileContent(table.startup, table.count), startup);
    // A table without reset entries must have a null reset pointer.
    if (reset.isEmpty())
        QVERIFY(!table.reset);
    else
        QCOMPARE(settingsFileContent(table.reset, table.count), reset);
}

// Every row holds all keys the table needs, so completion must leave the bytes alone however they
// are laid out.
void TstSettingsDefaults::completeFileStaysByteIdentical_data() {
    QTest::addColumn<int>("file");
    QTest::addColumn<QByteArray>("content");

    // CRLF endings, a comment, blank lines, an extra key and a foreign section are all tolerated,
    // because only the presence of each required key under its section counts.
    QTest::newRow("crlf, comments, blank lines, extra keys")
        << int(SettingsFile::Sys)
        << QByteArray("; my settings\r\n\r\n[Sys]\r\nAutoPower=2\r\n\r\nExtra=1\r\n"
                      "Backlight=3\r\nBrightness=40\r\n[Other]\r\nX=1\r\n");
    // Key order and a missing final line end do not make a file incomplete.
    QTest::newRow("other order, no final line end")
        << int(SettingsFile::Sys) << QByteArray("[Sys]\nBrightness=40\nBacklight=3\nAutoPower=2");
    // Presence alone counts: the value is not checked, not even for being a number.
    QTest::newRow("empty value and text value count as present")
        << int(SettingsFile::Sys) << QByteArray("[Sys]\nAutoPower=\nBacklight=abc\nBrightness=1\n");
    QTest::newRow("duplicate key") << int(SettingsFile::Sys)
                                   << QByteArray(
                                          "[Sys]\nAutoPower=1\nAutoPower=2\nBacklight=0\nBrightness=1\n");

    // The whole Rta file converted to CRLF. Each "\n" becomes "\r\n", so the replacement below
    // carries its own "\r\n" to keep the line ends uniform.
    QByteArray rta = kRtaFile;
    rta.replace("\n", "\r\n");
    // "Unit=0" first occurs in [Setup], so the changed value and the inserted comment line land
    // there. The trailing "\r\n" adds a blank last line.
    rta = "# written by hand\r\n" + changed(rta, "Unit=0", "Unit=1\r\n; unit in dB") + "\r\n";
    QTest::newRow("whole mode file with crlf and comments") << int(SettingsFile::Rta) << rta;
}

void TstSettingsDefaults::completeFileStaysByteIdentical() {
    QFETCH(int, file);
    QFETCH(QByteArray, content);

    makeParam();
    // Both writing the content and checking it go through settingsFilePath, so the row needs only
    // the enum value.
    const QString path = settingsFilePath(SettingsFile(file), base());
    QVERIFY(writeBytes(path, content));
    QCOMPARE(completeSettingsFile(SettingsFile(file), base()), CompletionResult::Complete);
    QCOMPARE(readBytes(path), content);
    // A single entry shows that completing one file creates no other file and leaves no temporary
    // file.
    QCOMPARE(folderEntries(inBase("Param")).size(), 1);
}

void TstSettingsDefaults::incompleteFileIsRewritten_data() {
    QTest::addColumn<int>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");

    // The user's values survive, the missing key gets its default, everything else goes.
    QByteArray rtaUser =
        changed(changed(changed(kRtaFile, "Unit=0", "Unit=1"), "SG=1", "SG=3"), "Ch1Freq=-1", "Ch1Freq=17");
    // rtaUser is the expected output: the defaults with three user values (Unit=1 in [Setup], SG=3
    // and Ch1Freq=17). withoutLast drops the final key, switches to CRLF, adds a comment, an extra
    // [Setup] key and a foreign section. The rewrite keeps the three values and rebuilds
    // everything else from the table in plain '\n' form.
    QByteArray withoutLast = changed(rtaUser, "WhiteSetup5=0\n", "");
    withoutLast.replace("\n", "\r\n");
    withoutLast = "; comment\r\n" + changed(withoutLast, "[Rta]", "Extra=5\r\n[Rta]") + "[More]\r\nY=2\r\n";
    QTest::newRow("rta lacks WhiteSetup5") << int(SettingsFile::Rta) << withoutLast << rtaUser;

    // The missing key here sits in the middle of the [SG] block. "Setup6=0\n" first matches the
    // plain Setup6 line, which comes before SweepSetup6.
    QTest::newRow("rta lacks Setup6")
        << int(SettingsFile::Rta) << changed(rtaUser, "Setup6=0\n", "") << rtaUser;

    // The misspelled SquareSetup1=4 does not count for the table's SqaureSetup1, which gets its
    // default of 0. The stray key disappears, while Unit=2 survives.
    QTest::newRow("misspelled square key")
        << int(SettingsFile::Fft)
        << changed(changed(kFftFile, "SqaureSetup1=0", "SquareSetup1=4"), "Unit=0", "Unit=2")
        << changed(kFftFile, "Unit=0", "Unit=2");

    // Ch1Enable moved under [Setup] still counts as missing from [Leq], so [Leq] gets its default
    // of 1 and the [Setup] copy with 0 is dropped. The user's Weighting=1 stays.
    QTest::newRow("key under the wrong section")
        << int(SettingsFile::Leq)
        << changed(changed(kLeqFile, "Ch1Enable=1\n", ""), "Weighting=0\n", "Weighting=1\nCh1Enable=0\n")
        << changed(kLeqFile, "Weighting=0", "Weighting=1");

    // The first AutoPower value, 2, is kept and the second is dropped. The missing Backlight is
    // filled in with 0, in table order.
    QTest::newRow("duplicate key keeps the first")
        << int(SettingsFile::Sys) << QByteArray("[Sys]\nAutoPower=2\nAutoPower=4\nBrightness=50\n")
        << QByteArray("[Sys]\nAutoPower=2\nBacklight=0\nBrightness=50\n");
    // Values are carried over verbatim, whether empty or not a number.
    QTest::newRow("empty and text values kept")
        << int(SettingsFile::Sys) << QByteArray("[Sys]\nAutoPower=\nBrightness=abc\n")
        << QByteArray("[Sys]\nAutoPower=\nBacklight=0\nBrightness=abc\n");
    // "AutoPower = 3" does not match the key AutoPower, so the default 5 takes its place, while
    // Backlight=1 and Brightness=50 are kept.
    QTest::newRow("blanks around equals count as missing")
        << int(SettingsFile::Sys) << QByteArray("[Sys]\nAutoPower = 3\nBacklight=1\nBrightness=50\n")
        << QByteArray("[Sys]\nAutoPower=5\nBacklight=1\nBrightness=50\n");
    // Section names are case-sensitive, so "[sys]" leaves every [Sys] key missing and the whole
    // file becomes the defaults.
    QTest::newRow("other case counts as missing")
        << int(SettingsFile::Sys) << QByteArray("[sys]\nAutoPower=3\nBacklight=1\nBrightness=50\n")
        << kSysFile;
    // A trailing blank after the bracket also makes the section unknown.
    QTest::newRow("section line with a blank")
        << int(SettingsFile::Sys) << QByteArray("[Sys] \nAutoPower=3\nBacklight=1\nBrightness=50\n")
        << kSysFile;
    QTest::newRow("file without a section") << int(SettingsFile::Sys) << QByteArray("garbage\n") << kSysFile;
    QTest::newRow("empty file") << int(SettingsFile::Polarity) << QByteArray() << kPolarityFile;
    // A missing Cal key gets its start-up value, 1, not the reset value, 0, while the user's
    // Ch1Offset=7 is kept.
    QTest::newRow("cal lacks Ch2Offset: start-up value")
        << int(SettingsFile::Cal)
        << changed(changed(calFile("1"), "Ch2Offset=1\n", ""), "Ch1Offset=0", "Ch1Offset=7")
        << changed(calFile("1"), "Ch1Offset=0", "Ch1Offset=7");
    // SineFreq61=2.5 shows that a fractional user value survives the rewrite. SGLevel returns with
    // its default of 0.
    const QByteArray factory = changed(calFactoryFile(), "SineFreq61=0", "SineFreq61=2.5");
    QTest::newRow("calfactory lacks a key")
        << int(SettingsFile::CalFactory) << changed(factory, "SGLevel=0\n", "") << factory;
}

// Each row must be rewritten to the exact expected bytes. The second call must then report
// Complete, so the rewritten form is itself complete.
void TstSettingsDefaults::incompleteFileIsRewritten() {
    QFETCH(int, file);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);

    makeParam();
    const QString path = settingsFilePath(SettingsFile(file), base());
    QVERIFY(writeBytes(path, content));
    QCOMPARE(completeSettingsFile(SettingsFile(file), base()), CompletionResult::Rewritten);
    QCOMPARE(readBytes(path), expected);
    QCOMPARE(folderEntries(inBase("Param")).size(), 1); // no temporary file left behind
    QCOMPARE(completeSettingsFile(SettingsFile(file), base()), CompletionResult::Complete);
}

// With no Param folder, every one of the files is reported not written and nothing is created, not
// even Param.
void TstSettingsDefaults::completionWithoutParamCreatesNothing() {
    QCOMPARE(completeSettingsFiles(base()).size(), kSettingsFileCount);
    QCOMPARE(folderEntries(base()), QStringList());
}

void TstSettingsDefaults::completionSkipsPathTooLongToCheck() {
    // The store cannot open paths this long; the file must not be taken for missing and
    // overwritten with defaults.
    const QString deep = dir->filePath(QString(40, 'a') + "/" + QString(40, 'b'));
    QVERIFY(QDir().mkpath(deep + "/Param"));
    const QByteArray mine("[Sys]\nAutoPower=1\nBacklight=2\nBrightness=3\n");
    const QString path = settingsFilePath(SettingsFile::Sys, deep);
    // Guards the premise of the test: if the base folder were short enough for the store to open
    // the path, the row would prove nothing.
    QVERIFY(QFile::encodeName(path).size() > 99);
    QVERIFY(writeBytes(path, mine));

    // The file is reported as not written and its own values stay, rather than being replaced with
    // defaults.
    QCOMPARE(completeSettingsFile(SettingsFile::Sys, deep), CompletionResult::NotWritten);
    QCOMPARE(readBytes(path), mine);
}

void TstSettingsDefaults::unreadableFileIsLeftAlone_data() {
    QTest::addColumn<QString>("under"); // "readable", "unreadable" or what NotAFile puts there
    QTest::addColumn<int>("result");

    QTest::newRow("read, lacks a key") << "readable" << int(CompletionResult::Rewritten);
    // A symbolic link to a regular file is treated as the file: the link stays and the file it
    // leads to is completed.
    QTest::newRow("a link to a file that lacks a key") << "linked" << int(CompletionResult::Rewritten);
    QTest::newRow("no read permission") << "unreadable" << int(CompletionResult::Unreadable);
    QTest::newRow("folder") << "folder" << int(CompletionResult::Unreadable);
    QTest::newRow("pipe") << "pipe" << int(CompletionResult::Unreadable);
    QTest::newRow("link to /dev/zero") << "endless" << int(CompletionResult::Unreadable);
    QTest::newRow("link to a pipe") << "link to pipe" << int(CompletionResult::Unreadable);
    QTest::newRow("link to a folder") << "link to folder" << int(CompletionResult::Unreadable);
    QTest::newRow("link to a device") << "link to device" << int(CompletionResult::Unreadable);
    QTest::newRow("dangling link") << "dangling link" << int(CompletionResult::Unreadable);
}

// A file that exists but cannot be read would give an empty store, every key would look missing
// and the user's values would be replaced by defaults: it is left as it stands. So is anything
// but a regular file under the name, a link that leads nowhere too: a save would replace what a
// link leads to, or make it. The completion runs as an ordinary user who may write in Param,
// since root reads past permission bits.
void TstSettingsDefaults::unreadableFileIsLeftAlone() {
#ifndef Q_OS_UNIX
    QSKIP("needs an ordinary user and pipes");
#else
    QFETCH(QString, under);
    QFETCH(int, result);

    makeParam();
    QVERIFY(OrdinaryUser::openFolder(base()));
    QVERIFY(OrdinaryUser::openFolder(inBase("Param")));
    const QString path = settingsFilePath(SettingsFile::Sys, base());
    // Lacks Backlight, so a file that can be read must come back Rewritten with Backlight=0 added.
    const QByteArray mine("[Sys]\nAutoPower=1\nBrightness=3\n"); // lacks Backlight
    std::unique_ptr<NotAFile> odd;
    // The target of the "linked" row sits in Param itself, which is why the final entry count
    // allows one more.
    const QString linked = path + "~target";
    if (under == "linked") {
        QVERIFY(writeBytes(linked, mine));
        QVERIFY(QFile::link(linked, path));
    } else if (under == "readable" || under == "unreadable") {
        QVERIFY(writeBytes(path, mine));
        // The owner can always write. Only the "readable" row gets read bits; the "unreadable" row
        // leaves a write-only file that completion cannot read.
        const QFile::Permissions readers =
            QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner |
                                                (under == "readable" ? readers : QFile::Permissions())));
    } else {
        // Every remaining kind is built by NotAFile under the Sys name.
        odd = std::make_unique<NotAFile>(path, under, mine);
        // Making a device node needs root, so that row is skipped when the node could not be made.
        if (!odd->made && under == "link to device") QSKIP("only root makes a device node");
        QVERIFY(odd->made);
    }

    // Start values that no row expects, so a call that never ran cannot pass the comparisons
    // below.
    CompletionResult got = CompletionResult::Complete;
    QStringList notWritten{"not run"};
    {
        // Both calls run inside this scope, under the TimeLimit and as the ordinary user. The pipe
        // and /dev/zero rows are the ones whose reads could otherwise never end.
        TimeLimit limit(10000, "completing a file that cannot be read");
        OrdinaryUser user;
        QVERIFY(user.active);
        got = completeSettingsFile(SettingsFile::Sys, base());
        // Only files that lacked keys and could not be written are reported.
        notWritten = completeSettingsFiles(base());
    }
    QCOMPARE(int(got), result);
    QCOMPARE(notWritten, QStringList());
    // Whatever stood under the name must still be there and must never have been opened.
    if (odd) {
        QVERIFY(odd->stillThere());
        QVERIFY(!odd->opened());
    } else {
        // The owner read bit is restored so the test itself can read back the write-only file.
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner));
        // The unreadable file keeps its bytes exactly. The readable and linked ones gain
        // Backlight=0 between the two keys they had, which is the table's order.
        QCOMPARE(readBytes(path),
                 under == "unreadable" ? mine : changed(mine, "AutoPower=1\n", "AutoPower=1\nBacklight=0\n"));
        QCOMPARE(QFileInfo(path).isSymLink(), under == "linked"); // the link stays, its file completed
    }
    // No temporary file left: the twelve names and a link's target.
    const QStringList entries = folderEntries(inBase("Param"));
    // The full set of files exists because completeSettingsFiles created the other eleven. Any
    // extra entry beyond a link's target would be a leftover temporary file.
    QCOMPARE(entries.size(), kSettingsFileCount + (QFileInfo::exists(linked) ? 1 : 0));
#endif
}

void TstSettingsDefaults::resetWritesDefaultFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");
    for (const ExpectedFile& f : expectedFiles()) {
        // The reset never writes CalFactory, so it has no row here.
        if (QByteArray(f.path) == "Param/CalFactory_Setup.ini") continue;
        // The reset copy of Cal has Ch2Offset=0; every other file resets to its start-up bytes.
        const QByteArray expected = QByteArray(f.path) == "Param/Cal_Setup.ini" ? calFile("0") : f.startup;
        QTest::newRow(f.path) << QString::fromLatin1(f.path) << expected;
    }
}

void TstSettingsDefaults::resetWritesDefaultFiles() {
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);

    // Whatever the file held, and whether or not it existed, it ends up as the defaults.
    QCOMPARE(resetNotWritten, QStringList());
    // Every row checks the same shared reset run.
    QCOMPARE(readBytes(resetDir->filePath(path)), expected);
}

void TstSettingsDefaults::resetWritesOnlyWhereAFileMayStand_data() {
    QTest::addColumn<QString>("under"); // "nothing", "file", "linked" (a link to a file) or a NotAFile kind
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a link to a file") << "linked" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("link to a pipe") << "link to pipe" << false;
    QTest::newRow("link to a folder") << "link to folder" << false;
    QTest::newRow("link to a device") << "link to device" << false;
    QTest::newRow("dangling link") << "dangling link" << false;
}

// A save renames its new file over what the name leads to: the reset writes only where the
// name holds nothing at all, a regular file or a link to one. Anything else stays as it stands,
// a link's target included, and the file is among those not written; the others are written.
void TstSettingsDefaults::resetWritesOnlyWhereAFileMayStand() {
#ifndef Q_OS_UNIX
    QSKIP("needs pipes and links");
#else
    QFETCH(QString, under);
    QFETCH(bool, written);
    makeParam();
    // Only the Sys name is varied; the other ten files of the reset start out missing.
    const QString path = settingsFilePath(SettingsFile::Sys, base());
    const QString linked = path + "~target";
    const QByteArray mine("[Sys]\nAutoPower=1\n");
    std::unique_ptr<NotAFile> odd;
    if (under == "file") {
        QVERIFY(writeBytes(path, mine));
    } else if (under == "linked") {
        QVERIFY(writeBytes(linked, mine));
        QVERIFY(QFile::link(linked, path));
    } else if (under != "nothing") {
        // Built without content, unlike in unreadableFileIsLeftAlone.
        odd = std::make_unique<NotAFile>(path, under);
        if (!odd->made && under == "link to device") QSKIP("only root makes a device node");
        QVERIFY(odd->made);
    }

    QStringList notWritten{"not run"};
    {
        TimeLimit limit(10000, "a reset over something that is no file");
        // The TimeLimit covers the reset, since pipe rows could otherwise stall it.
        notWritten = writeAllFactoryDefaults(base());
    }
    if (odd) {
        QVERIFY(odd->stillThere());
        QVERIFY(!odd->opened());
    } else {
        // "nothing", "file" and "linked" all end with the default Sys bytes. A link stays a link,
        // and the defaults go into the file it leads to.
        QCOMPARE(readBytes(path), kSysFile);
        QCOMPARE(QFileInfo(path).isSymLink(), under == "linked");
    }
    QCOMPARE(notWritten, written ? QStringList() : QStringList{"Param/Sys.ini"});
    // The other ten are written all the same, and no temporary file is left.
    const QStringList entries = folderEntries(inBase("Param"));
    // The reset writes eleven files and never CalFactory, hence one fewer than the full set. The
    // Sys name is counted whether it holds the written file or the thing that stood there.
    QCOMPARE(entries.size(), kSettingsFileCount - 1 + (QFileInfo::exists(linked) ? 1 : 0));
    // Leq did not exist before, so this shows the reset creates files, compared against the
    // program's own reset table rather than the hand-written bytes.
    QCOMPARE(readBytes(inBase("Param/Leq_Setup.ini")),
             settingsFileContent(settingsFileTable(SettingsFile::Leq).reset,
                                 settingsFileTable(SettingsFile::Leq).count));
#endif
}

void TstSettingsDefaults::resetLeavesFactoryCalibrationAlone() {
    // The shared reset run wrote over the user's other files but not this one, and the count of
    // entries shows the removed Leq file was recreated.
    QCOMPARE(readBytes(resetDir->filePath("Param/CalFactory_Setup.ini")), factoryBeforeReset);
    QCOMPARE(folderEntries(resetDir->filePath("Param")).size(), kSettingsFileCount);

    makeParam();
    const QString factoryPath = inBase("Param/CalFactory_Setup.ini");
    const QByteArray factory = "; calibrated\r\n" + changed(calFactoryFile(), "SGLevel=0", "SGLevel=1.25");
    QVERIFY(writeBytes(factoryPath, factory));
    // The factory writer refuses CalFactory and returns false, leaving the calibrated bytes, CRLF
    // comment included, exactly as they were.
    QVERIFY(!writeFactoryDefaults(SettingsFile::CalFactory, base()));
    QCOMPARE(readBytes(factoryPath), factory);

    // A single writer rewrites its own file only.
    QVERIFY(writeBytes(inBase("Param/Sys.ini"), "[Sys]\nAutoPower=1\n"));
    QVERIFY(writeBytes(inBase("Param/Leq_Setup.ini"), "x"));
    // Only Sys is written: the garbage in Leq stays, so a single writer touches nothing but its
    // own file.
    QVERIFY(writeFactoryDefaults(SettingsFile::Sys, base()));
    QCOMPARE(readBytes(inBase("Param/Sys.ini")), kSysFile);
    QCOMPARE(readBytes(inBase("Param/Leq_Setup.ini")), QByteArray("x"));
}

// Under the size limit every write except Sys's fails, and each failure must leave the old file or
// no file, never a partial or temporary one.
void TstSettingsDefaults::failedWritesKeepOldFiles() {
#ifndef Q_OS_UNIX
    QSKIP("needs a file size limit");
#else
    makeParam();
    const QByteArray oldRta("[Setup]\nUnit=1\n");
    const QByteArray oldSys("[Sys]\nAutoPower=1\n");
    QVERIFY(writeBytes(inBase("Param/Rta_Setup.ini"), oldRta));
    QVERIFY(writeBytes(inBase("Param/Sys.ini"), oldSys));

    // Files over 100 bytes fail half-way: every file but Sys (45 bytes).
    QStringList resetFailed;
    QStringList completionFailed;
    {
        FileSizeLimit limit(100);
        QVERIFY(limit.active);
        // The reset runs eleven writers, so only the ten files over the limit fail.
        resetFailed = writeAllFactoryDefaults(base());
        // The reset has already written the Sys defaults, so the old two-key Sys content is put
        // back to give completion something to rewrite.
        QVERIFY(writeBytes(inBase("Param/Sys.ini"), oldSys));
        // Completion runs all twelve files: the incomplete Rta file and the ten missing ones fail,
        // while the rewritten Sys file fits.
        completionFailed = completeSettingsFiles(base());
    }
    QCOMPARE(resetFailed.size(), 10);
    QVERIFY(!resetFailed.contains("Param/Sys.ini"));
    QCOMPARE(completionFailed.size(), 11);
    QVERIFY(!completionFailed.contains("Param/Sys.ini"));
    QCOMPARE(readBytes(inBase("Param/Rta_Setup.ini")), oldRta);
    // AutoPower=1 is the same length as AutoPower=5, so the rewritten Sys file is still 45 bytes
    // and under the limit, with the user's value kept.
    QCOMPARE(readBytes(inBase("Param/Sys.ini")), changed(kSysFile, "AutoPower=5", "AutoPower=1"));
    // Only the two files written before the limit remain: no failed write left a new file behind.
    QCOMPARE(folderEntries(inBase("Param")), (QStringList{"Rta_Setup.ini", "Sys.ini"}));
#endif
}

void TstSettingsDefaults::resetWithoutParamWritesNothing() {
    // Every writer still runs, in the reset's order, and reports its file.
    const QStringList order{"Param/Sys.ini",         "Param/Leq_Setup.ini",   "Param/Polarity_Setup.ini",
                            "Param/Scope_Setup.ini", "Param/Phase_Setup.ini", "Param/Meter_Setup.ini",
                            "Param/Thd_Setup.ini",   "Param/Rt60_Setup.ini",  "Param/Fft_Setup.ini",
                            "Param/Rta_Setup.ini",   "Param/Cal_Setup.ini"};
    QCOMPARE(writeAllFactoryDefaults(base()), order);
    QCOMPARE(folderEntries(base()), QStringList());
    // Completion reports the same order, with CalFactory last, since it also handles the file the
    // reset skips.
    QCOMPARE(completeSettingsFiles(base()), order + QStringList{"Param/CalFactory_Setup.ini"});
    QCOMPARE(folderEntries(base()), QStringList());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstSettingsDefaults)
#include "tst_settingsdefaults.moc"
