// The RT60 result file: 1,302 lines written in the C locale through a temporary file, read
// back to the same values, values outside their choices kept out, and no file that is not an
// RT60 result ever replaced.

#include "screens/rt60/rt60resultfile.h"

#include "screens/fft/fftresultfile.h"

#include "germannumeric.h"
#include "settings/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {

// Builds a result where every part the file holds is set: setup values in the order the writer
// prints them (InputSource, Unit, FilterMode, FilterFreq, Trigger, TimeScale, MicRange,
// LineRange), cursors that differ per channel, one user time at index 3, and pixels equal to the
// column index, negated on channel 2.
Rt60Result sample() {
    Rt60Result r{};
    const int setup[kRt60ResultSettings] = {1, 2, 4, 7, 1, 11, 3, 9};
    std::memcpy(r.setup, setup, sizeof setup);
    for (int c = 0; c < 2; ++c) {
        r.cursors[c][Rt60Selected] = 10 + c;
        r.cursors[c][Rt60CursorA] = 250 - c;
        r.cursors[c][Rt60CursorB] = -5 - c;
        r.timeValues[c][3] = 1234 + c;
        for (int i = 0; i < kRt60Columns; ++i) {
            // Every seventh column is absent, which the writer prints as -256.000000. The others
            // step by 0.25 dB from -60.125, one higher on channel 2, so column 1 of channel 1 is
            // -59.875, the value the text checks below search for.
            r.levels[c][i] = i % 7 == 0 ? kRt60AbsentLevel : -60.125 + 0.25 * i + c;
            r.pixels[c][i] = int16_t(i * (c == 0 ? 1 : -1));
        }
    }
    return r;
}

// A setup section with the given lines, a complete rest.
QByteArray withSetup(const QByteArray& setupLines) {
    // Keeps the sample's text from "[Time]" to its end and puts only the given lines under a new
    // [Setup] header. The sample's setup values and cursors are dropped with it, so the reader
    // meets no other setup key.
    QByteArray text = rt60ResultText(sample());
    const int end = text.indexOf("[Time]");
    return "[Setup]\n" + setupLines + text.mid(end);
}

} // namespace

// Each test runs with the current directory inside the temporary folder, so the relative names
// given to the reader and writer land there and each test sees only its own files.
class TstRt60ResultFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString oldCwd;

  private slots:
    void init() {
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }
    // Removes every entry the test left, hidden ones included. A link to a folder is removed as a
    // file, so the folder it points to is not emptied.
    void cleanup() {
        for (const QString& f :
             QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            QFileInfo info(f);
            if (info.isDir() && !info.isSymLink())
                QDir(f).removeRecursively();
            else
                QFile::remove(f);
        }
        QDir::setCurrent(oldCwd);
    }

    void roundTrip() {
        const Rt60Result r = sample();
        QCOMPARE(writeRt60ResultFile(QStringLiteral("hall"), r), Rt60WriteResult::Written);
        const QByteArray text = readBytes(QStringLiteral("hall"));
        // Each line ends in '\n', so the count of newlines is the count of lines; no carriage
        // return and no space may appear anywhere.
        QCOMPARE(text.count('\n'), kRt60ResultLineCount);
        QVERIFY(!text.contains('\r'));
        QVERIFY(!text.contains(' '));
        QVERIFY(text.startsWith(
            "[Setup]\nInputSource=1\nUnit=2\nFilterMode=4\nFilterFreq=7\nTrigger=1\n"
            "TimeScale=11\nMicRange=3\nLineRange=9\nSelectCh1=10\nTimeCursorCh1A=250\n"
            "TimeCursorCh1B=-5\nSelectCh2=11\nTimeCursorCh2A=249\nTimeCursorCh2B=-6\n"
            "[Time]\nUserTimeCh1=1234\nUserTimeCh2=1235\n[Ch1]\n0=-256.000000\n1=-59.875000\n"));
        QVERIFY(text.contains("\n[sCh2]\n0=0\n1=-1\n"));
        QVERIFY(text.endsWith("\n319=-319\n"));
        // Hidden entries are listed too, so a hidden leftover would also fail the check.
        QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden) == QStringList{"hall"}); // no temporary left

        Rt60Result back{};
        QVERIFY(readRt60ResultFile(QStringLiteral("hall"), &back));
        // Comparing the two results byte for byte checks every field at once, the doubles to the
        // bit; a second pass through the writer must then give the same text.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&back), sizeof back),
                 QByteArray(reinterpret_cast<const char*>(&r), sizeof r));
        QCOMPARE(rt60ResultText(back), text);
    }

    // A German desktop writes and reads the same numbers (decimal point, no grouping).
    void cLocaleWhateverTheUser() {
        QByteArray text;
        Rt60Result back{};
        bool written = false, read = false;
        {
            // Numbers are formatted and parsed while the German numeric locale is in force. The
            // outcomes are kept in locals and checked after the block ends that locale, so the
            // checks themselves run in the usual one.
            GermanNumeric german;
            QVERIFY2(german.isActive(),
                     "the German locale did not take effect: the test would prove nothing");
            text = rt60ResultText(sample());
            written = writeRt60ResultFile(QStringLiteral("de"), sample()) == Rt60WriteResult::Written;
            read = readRt60ResultFile(QStringLiteral("de"), &back);
        }
        // Had the locale reached the writer, this line would read -59,875000.
        QVERIFY(text.contains("\n1=-59.875000\n"));
        QVERIFY(written);
        QVERIFY(read);
        QCOMPARE(back.levels[0][1], -59.875);
    }

    // Each row gives the only [Setup] lines of a file and the eight settings expected after
    // reading it into a zeroed result. A value outside its range leaves its setting at 0, except
    // FilterFreq, where a band past the last becomes -1. Numbers are read as atoi reads them:
    // "Unit=3dB" gives 3, "TimeScale= 12" gives 12 and "+8" gives 8. Two signs, or a number too
    // large for an int, are ignored.
    void readerBounds_data() {
        QTest::addColumn<QByteArray>("setupLines");
        QTest::addColumn<QList<int>>("setup"); // over a start of sample() with all settings 0
        QTest::newRow("TimeScale=99 is ignored")
            << QByteArray("TimeScale=99\n") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("InputSource=1, Unit=0, LineRange=10: each in its own range")
            << QByteArray("InputSource=1\nUnit=0\nLineRange=10\n") << QList<int>{1, 0, 0, 0, 0, 0, 0, 10};
        QTest::newRow("values past their choices")
            << QByteArray("InputSource=2\nUnit=4\nFilterMode=5\nTrigger=2\n"
                          "MicRange=9\nLineRange=11\nTimeScale=-1\n")
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("a band past the ten is none")
            << QByteArray("FilterFreq=10\n") << QList<int>{0, 0, 0, -1, 0, 0, 0, 0};
        QTest::newRow("band -1 stays none")
            << QByteArray("FilterFreq=-1\n") << QList<int>{0, 0, 0, -1, 0, 0, 0, 0};
        QTest::newRow("numbers as atoi reads them")
            << QByteArray("Unit=3dB\nTimeScale= 12\nMicRange=+8\n") << QList<int>{0, 3, 0, 0, 0, 12, 8, 0};
        QTest::newRow("two signs are no number")
            << QByteArray("Unit=--3\nMicRange=+-2\n") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("a huge number")
            << QByteArray("TimeScale=99999999999999999999\n") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void readerBounds() {
        QFETCH(QByteArray, setupLines);
        QFETCH(QList<int>, setup);
        // The raw bytes are written through the settings helper, not through the RT60 writer, so
        // the reader meets text the writer would never produce.
        QVERIFY(writeBytes(QStringLiteral("f"), withSetup(setupLines)));
        Rt60Result r{};
        QVERIFY(readRt60ResultFile(QStringLiteral("f"), &r));
        QCOMPARE(QList<int>(std::begin(r.setup), std::end(r.setup)), setup);
    }

    // Reads over a filled result. Keys missing from [Setup] keep the values already there, setup
    // and cursors alike. A section's missing entries are reset instead: user times to 0, levels to
    // absent and pixels to 0. Only key 3 of [sCh2] is given, so only that pixel becomes 7.
    void missingKeys() {
        QVERIFY(writeBytes(QStringLiteral("f"), "[Setup]\nUnit=1\n[Time]\n[sCh2]\n3=7\n"));
        Rt60Result r = sample();
        QVERIFY(readRt60ResultFile(QStringLiteral("f"), &r));
        QCOMPARE(r.setup[Rt60ResUnit], 1);
        QCOMPARE(r.setup[Rt60ResTimeScale], 11);  // kept
        QCOMPARE(r.cursors[1][Rt60CursorA], 249); // kept
        QCOMPARE(r.timeValues[0][3], 0);          // a missing user time is 0
        QCOMPARE(r.levels[0][5], kRt60AbsentLevel);
        QCOMPARE(r.pixels[0][5], int16_t(0));
        QCOMPARE(r.pixels[1][3], int16_t(7));
    }

    // Every file the settings store parses is read; what it lacks keeps the rules above.
    void readsWhatTheStoreParses_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("lacks");
        const QByteArray full = rt60ResultText(sample());
        // These are the section starts in the sample's text. "[sCh2]" is the last section, so
        // cutting there drops channel 2's pixels and nothing else. The "[Setup] not first" row
        // puts a line outside any section first, then everything from [Time] on, then the setup
        // section.
        const int time = full.indexOf("[Time]"), ch1 = full.indexOf("[Ch1]"), sCh2 = full.indexOf("[sCh2]");
        QTest::newRow("CRLF lines") << QByteArray(full).replace("\n", "\r\n") << "";
        QTest::newRow("without [Time]") << full.left(time) + full.mid(ch1) << "time";
        QTest::newRow("without [sCh2]") << full.left(sCh2) << "pixels2";
        QTest::newRow("[Setup] not first") << "note=1\n" + full.mid(time) + full.left(time) << "";
    }
    void readsWhatTheStoreParses() {
        QFETCH(QByteArray, text);
        QFETCH(QString, lacks);
        QVERIFY(writeBytes(QStringLiteral("f"), text));
        Rt60Result expected = sample();
        // A missing [Time] resets both user times, and a missing [sCh2] zeroes channel 2's pixels,
        // as in missingKeys. CRLF endings and reordered sections change nothing.
        if (lacks == "time") expected.timeValues[0][3] = expected.timeValues[1][3] = 0;
        if (lacks == "pixels2")
            std::fill(std::begin(expected.pixels[1]), std::end(expected.pixels[1]), int16_t(0));
        Rt60Result r{};
        QVERIFY(readRt60ResultFile(QStringLiteral("f"), &r));
        // Compares the texts both results write, which covers every field the file holds.
        QCOMPARE(rt60ResultText(r), rt60ResultText(expected));
    }

    // A level that is no finite number is no level: it reads as absent, not as 0 dB.
    void nonFiniteLevels_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("nan") << QByteArray("nan");
        QTest::newRow("inf") << QByteArray("inf");
        QTest::newRow("-inf") << QByteArray("-inf");
        QTest::newRow("past a double's range") << QByteArray("1e999");
    }
    void nonFiniteLevels() {
        QFETCH(QByteArray, value);
        // Only column 1 of channel 1 is replaced. Column 2 is checked unchanged to show that the
        // bad value disturbed no other line.
        const QByteArray text = rt60ResultText(sample()).replace("\n1=-59.875000\n", "\n1=" + value + "\n");
        QVERIFY(writeBytes(QStringLiteral("f"), text));
        Rt60Result r{};
        QVERIFY(readRt60ResultFile(QStringLiteral("f"), &r));
        QCOMPARE(r.levels[0][1], kRt60AbsentLevel);
        QCOMPARE(r.levels[0][2], sample().levels[0][2]);
    }

    // Each row is text that must not count as an RT60 result: another list, results of other
    // screens, an empty file, and RT60 text whose lines end in lone carriage returns. Unlike CRLF
    // endings, those are not taken.
    void neverReplaced_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("the quick-memory list") << QByteArray("Mem1_RTA.txt\n");
        QTest::newRow("an RTA result")
            << QByteArray("[Setup]\nInputSource=0\n[FreqDetect]\n[Ch1]\n[sCh1]\n[sCh2]\n");
        QTest::newRow("an FFT result") << fftResultText(FftSnapshot());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an FFT result with CRLF lines") << fftResultText(FftSnapshot()).replace("\n", "\r\n");
        QTest::newRow("lone carriage returns") << rt60ResultText(sample()).replace("\n", "\r");
    }
    // Such a file is not known to be an RT60 result of ours: it is never written over.
    void neverReplaced() {
        QFETCH(QByteArray, text);
        QVERIFY(!isRt60ResultText(text));
        QVERIFY(writeBytes(QStringLiteral("tmp.dat"), text));
        // The write is refused even for an empty result, and the earlier bytes must stay exactly
        // as they were.
        QCOMPARE(writeRt60ResultFile(QStringLiteral("tmp.dat"), Rt60Result{}), Rt60WriteResult::Refused);
        QCOMPARE(readBytes(QStringLiteral("tmp.dat")), text);
    }

    // A folder or link under the name is refused for writing and is not read. This holds even
    // though the link points at a valid result the writer itself made, and the link stays a link
    // afterwards.
    void folderOrLinkUnderTheName() {
        QVERIFY(QDir().mkdir(QStringLiteral("dir1")));
        QCOMPARE(writeRt60ResultFile(QStringLiteral("dir1"), sample()), Rt60WriteResult::Refused);
        QVERIFY(QFileInfo(QStringLiteral("dir1")).isDir());
        Rt60Result r{};
        QVERIFY(!readRt60ResultFile(QStringLiteral("dir1"), &r));

        QVERIFY(writeRt60ResultFile(QStringLiteral("target"), sample()) == Rt60WriteResult::Written);
        QVERIFY(QFile::link(QStringLiteral("target"), QStringLiteral("link")));
        QCOMPARE(writeRt60ResultFile(QStringLiteral("link"), Rt60Result{}), Rt60WriteResult::Refused);
        QVERIFY(QFileInfo(QStringLiteral("link")).isSymLink());
        QVERIFY(!readRt60ResultFile(QStringLiteral("link"), &r));
    }

    // A file already accepted as an RT60 result, with LF or CRLF endings, is replaced. The new
    // text uses LF endings whatever the old one had.
    void anOlderResultIsReplaced_data() {
        QTest::addColumn<QByteArray>("older");
        QTest::newRow("as this program writes it") << rt60ResultText(Rt60Result{});
        // Converted by another tool; the reader takes it alike.
        QTest::newRow("CRLF lines") << rt60ResultText(Rt60Result{}).replace("\n", "\r\n");
    }
    void anOlderResultIsReplaced() {
        QFETCH(QByteArray, older);
        QVERIFY(isRt60ResultText(older));
        QVERIFY(writeBytes(QStringLiteral("hall"), older));
        QCOMPARE(writeRt60ResultFile(QStringLiteral("hall"), sample()), Rt60WriteResult::Written);
        QCOMPARE(readBytes(QStringLiteral("hall")), rt60ResultText(sample()));
    }

    // A path through a folder that does not exist gives Failed rather than Refused, and the writer
    // creates no folder for it.
    void aFileThatCannotBeWritten() {
        QCOMPARE(writeRt60ResultFile(QStringLiteral("nofolder/hall"), sample()), Rt60WriteResult::Failed);
        QVERIFY(!QFile::exists(QStringLiteral("nofolder")));
    }
};

QTEST_MAIN(TstRt60ResultFile)
#include "tst_rt60resultfile.moc"
