// The FFT result file on its own: written and read back it gives the same values, its text
// has the fixed 1,731-line layout, and hostile files leave every value in its range.

#include "germannumeric.h"
#include "screens/fft/fftresultfile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Writes FFT snapshots to result files, reads them back into a snapshot prefilled with different
// values, and compares every field, so a value the reader skips cannot pass by accident. The
// metatype registration lets a whole `FftSnapshot` be a test data column. The layout test walks
// the text of a default snapshot line by line. The locale test writes and reads under a German
// default locale and expects C-locale decimals. Hostile-file rows write raw bytes, read them over
// `normalResult()` and expect out-of-range or unknown values to leave the prior value in place.
Q_DECLARE_METATYPE(FftSnapshot)

namespace {

// Every level and detected level is a multiple of 1/8, so printing with six decimals and parsing
// back gives exactly the same double. For example, bin 426 of channel 1 is 20 + 426 × 0.125 =
// 73.25. Every setting lies inside its range, which `hostileFiles` relies on when it asserts
// `inRange` after kept values.
FftSnapshot normalResult() {
    FftSnapshot r;
    const int setup[kFftSettingCount] = {1, 2, 12, 3, 2, 5, 1, 2};
    std::memcpy(r.setup, setup, sizeof setup);
    r.MicRange = 8;
    r.LineRange = 10;
    // The cursors sit at the two ends `inRange` accepts: 319 is the last column and -1 means no
    // cursor.
    r.ch1Cursor = 319;
    r.ch2Cursor = -1;
    r.xPage = 1;
    // Bin 426 is the last of the 427 bins the file lists (0..426).
    r.detectedBin[0] = 426;
    r.detectedBin[1] = 0;
    r.detectedLevel[0] = 87.25;
    r.detectedLevel[1] = -12.5;
    for (int i = 0; i < kFftBinCount; ++i) {
        r.levels[0][i] = 20.0 + i * 0.125;
        r.levels[1][i] = -40.0 + i * 0.5;
        r.peakLevels[0][i] = 30.0 + i;
        r.peakLevels[1][i] = 100.0 - i * 0.25;
    }
    return r;
}

// Values that differ from normalResult() everywhere, so nothing passes by accident.
FftSnapshot otherResult() {
    FftSnapshot r;
    for (int s = 0; s < kFftSettingCount; ++s)
        r.setup[s] = 0;
    r.MicRange = r.LineRange = 3;
    r.ch1Cursor = r.ch2Cursor = 5;
    r.xPage = 0;
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kFftBinCount; ++i)
            r.levels[c][i] = r.peakLevels[c][i] = 1.5;
    return r;
}

// The bytes go to disk untouched, bypassing `fftResultText`, so the reader sees hostile text as
// written. The `QFile` closes when it goes out of scope, before the caller reads the file.
void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Doubles are compared exactly, so callers must pass expectations already rounded the way the file
// rounds them.
void compare(const FftSnapshot& a, const FftSnapshot& b) {
    for (int s = 0; s < kFftSettingCount; ++s)
        QCOMPARE(a.setup[s], b.setup[s]);
    QCOMPARE(a.MicRange, b.MicRange);
    QCOMPARE(a.LineRange, b.LineRange);
    QCOMPARE(a.ch1Cursor, b.ch1Cursor);
    QCOMPARE(a.ch2Cursor, b.ch2Cursor);
    QCOMPARE(a.xPage, b.xPage);
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(a.detectedBin[c], b.detectedBin[c]);
        QCOMPARE(a.detectedLevel[c], b.detectedLevel[c]);
        for (int i = 0; i < kFftBinCount; ++i) {
            QCOMPARE(a.levels[c][i], b.levels[c][i]);
            QCOMPARE(a.peakLevels[c][i], b.peakLevels[c][i]);
        }
    }
}

bool inRange(const FftSnapshot& r) {
    for (int s = 0; s < kFftSettingCount; ++s)
        if (!fftOptionValid(s, r.setup[s])) return false;
    return r.MicRange >= 0 && r.MicRange <= 8 && r.LineRange >= 0 && r.LineRange <= 10 && r.ch1Cursor >= -1 &&
           r.ch1Cursor <= 319 && r.ch2Cursor >= -1 && r.ch2Cursor <= 319 && (r.xPage == 0 || r.xPage == 1);
}

} // namespace

class TstFftResultFile : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip_data() {
        QTest::addColumn<FftSnapshot>("result");
        QTest::newRow("normal") << normalResult();
        // Setting 0 of the frequency range is the widest (48000 Hz), and cursor 160 is a mid-page
        // column.
        FftSnapshot widest = normalResult();
        widest.setup[FftFreqRange] = 0;
        widest.setup[FftInputSource] = 0;
        widest.ch1Cursor = 0;
        widest.ch2Cursor = 160;
        widest.xPage = 0;
        // Two bins in three hold -256; every third bin i holds i × 1e-6, for example bin 426 holds
        // 0.000426, which tests the six-decimal limit.
        for (int i = 0; i < kFftBinCount; ++i)
            widest.levels[1][i] = i % 3 ? -256.0 : 1e-6 * i; // six decimals: rounds to 0.000xxx
        QTest::newRow("widest range, sparse levels") << widest;
        // A default snapshot writes -1 cursors and -256 for every level, as the layout test shows.
        QTest::newRow("live display (all absent)") << FftSnapshot();
    }
    void roundTrip() {
        QFETCH(FftSnapshot, result);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r_FFT.txt"));
        QVERIFY(writeFftResultFile(path, result));
        // The read target starts with values unlike the written ones, so any key the reader
        // ignores leaves a visible mismatch.
        FftSnapshot back = otherResult();
        QVERIFY(readFftResultFile(path, &back));
        // Levels survive with six decimals.
        FftSnapshot expected = result;
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < kFftBinCount; ++i) {
                // `QByteArray::number` always formats in the C locale, which reproduces the file's
                // six-decimal rounding for the expectation.
                expected.levels[c][i] = QByteArray::number(result.levels[c][i], 'f', 6).toDouble();
                expected.peakLevels[c][i] = QByteArray::number(result.peakLevels[c][i], 'f', 6).toDouble();
            }
        compare(back, expected);
    }

    void layoutHas1731Lines() {
        const QByteArray text = fftResultText(FftSnapshot());
        QVERIFY(!text.contains('\r'));
        QVERIFY(text.endsWith('\n'));
        // Dropping the final newline before splitting avoids a trailing empty element. The count
        // is 19 head lines plus 4 × 428 section lines, which is 19 + 1712 = 1731.
        const QList<QByteArray> lines = text.chopped(1).split('\n');
        QCOMPARE(lines.size(), kFftResultLineCount);
        const QList<QByteArray> head = {
            "[Setup]",
            "InputSource=0",
            "Unit=0",
            "FreqRange=0",
            "Weighting=1",
            "ResponseTime=0",
            "Peakhold=0",
            "FreqDetect=0",
            "SubstractSum=0",
            "MicRange=0",
            "LineRange=0",
            "SelectFreqCh1=-1",
            "SelectFreqCh2=-1",
            "PageSelect=0",
            "[FreqDetect]",
            "DetectFreqCh1=-256",
            "DetectFreqCh2=-256",
            "DetectFreqLevelCh1=-256.000000",
            "DetectFreqLevelCh2=-256.000000",
            "[Ch1]",
            "0=-256.000000",
        };
        for (int i = 0; i < head.size(); ++i)
            QCOMPARE(lines[i], head[i]);
        // Four sections of 1 + 427 lines, bins 0..426 in order.
        const char* sections[4] = {"[Ch1]", "[Ch2]", "[Ch1PeakHold]", "[Ch2PeakHold]"};
        for (int s = 0; s < 4; ++s) {
            const int at = 19 + s * 428;
            QCOMPARE(lines[at], QByteArray(sections[s]));
            for (int i = 0; i < kFftBinCount; ++i)
                QCOMPARE(lines[at + 1 + i], QByteArray::number(i) + "=-256.000000");
        }
        QCOMPARE(lines.last(), QByteArray("426=-256.000000"));
        // No line may be blank or hold a space, so "key=value" must never be written with padding.
        for (const QByteArray& l : lines)
            QVERIFY2(!l.isEmpty() && !l.contains(' '), l.constData());
    }

    // A desktop whose locale writes decimal commas must not change the file.
    void numbersInTheCLocale() {
        const FftSnapshot r = normalResult();
        QByteArray text;
        bool ok = false;
        FftSnapshot back = otherResult();
        {
            GermanNumeric german;
            QVERIFY2(german.isActive(),
                     "the German locale did not take effect: the test would prove nothing");
            // A default-constructed `QLocale` captures the current default so it can be restored
            // before the block ends.
            const QLocale oldDefault;
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            // The text is captured while the German locale is the default and checked outside the
            // block, where decimal points are expected.
            text = fftResultText(r);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("c"));
            QVERIFY(writeFftResultFile(path, r));
            ok = readFftResultFile(path, &back);
            QLocale::setDefault(oldDefault);
        }
        // 87.25 must appear as "87.250000", not with a decimal comma.
        QVERIFY(text.contains("DetectFreqLevelCh1=87.250000\n"));
        QVERIFY(text.contains("\n0=20.000000\n1=20.125000\n"));
        QVERIFY(ok);
        // No rounding step is needed here because every value in `normalResult()` survives six
        // decimals exactly.
        compare(back, r);
    }

    // Every value of a hostile file lands in its range; what is out of range or missing keeps
    // the window's value, and a missing [FreqDetect] reads as 0.
    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("check");
        QTest::newRow("FreqRange 20") << QByteArray("[Setup]\nFreqRange=20\n") << "range kept";
        QTest::newRow("PageSelect 5") << QByteArray("[Setup]\nPageSelect=5\n") << "page kept";
        QTest::newRow("SelectFreqCh1 900")
            << QByteArray("[Setup]\nSelectFreqCh1=900\nSelectFreqCh2=-2\n") << "cursors kept";
        // Each value lies just past its bounds: for example, InputSource 2 and SubstractSum 3 are
        // one past their counts, MicRange 9 and LineRange 11 are one past their maxima, and Unit
        // -1 is below zero.
        QTest::newRow("settings past their counts")
            << QByteArray("[Setup]\nInputSource=2\nUnit=-1\nWeighting=4\nResponseTime=99\nPeakhold=6\n"
                          "FreqDetect=2\nSubstractSum=3\nMicRange=9\nLineRange=11\n")
            << "all kept";
        QTest::newRow("huge and wild numbers")
            << QByteArray("[Setup]\nFreqRange=99999999999999\nMicRange=-2147483649\nPageSelect=1e9\n"
                          "[Ch1]\n0=1e999\n1=nan\n2=12.5abc\n3=inf\n4=-inf\n5=-nan\n[Ch2PeakHold]\n7=INF\n")
            << "levels";
        // Saturated, not 0: 0 would pass the range check.
        QTest::newRow("integers past any range")
            << QByteArray("[Setup]\nMicRange=99999999999999999999\nLineRange=-99999999999999999999\n")
            << "all kept";
        // Keys outside [Setup] are ignored, so FreqRange=3 under [Other] keeps range 12.
        QTest::newRow("missing sections") << QByteArray("junk=1\n[Other]\nFreqRange=3\n") << "all kept";
        QTest::newRow("CRLF lines, only [Setup] and [Ch2]")
            << QByteArray("[Setup]\r\nPageSelect=0\r\n[Ch2]\r\n3=-7.5\r\n") << "crlf sections";
        QTest::newRow("empty file") << QByteArray() << "all kept";
        // ResTime and PeakHold are not the result file's spellings (ResponseTime, Peakhold), so
        // only PageSelect=0 takes effect.
        QTest::newRow("CRLF, settings spelled as in the settings file")
            << QByteArray("[Setup]\r\nResTime=3\r\nPeakHold=3\r\nPageSelect=0\r\n") << "crlf";
    }
    void hostileFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, check);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h"));
        writeText(path, text);
        const FftSnapshot before = normalResult();
        FftSnapshot r = before;
        // Reading succeeds even for an empty or junk file; only the values it can use are applied.
        QVERIFY(readFftResultFile(path, &r));
        QVERIFY(inRange(r));
        FftSnapshot expected = before;
        for (int c = 0; c < 2; ++c) {
            // No row has a [FreqDetect] section, so both detected bins and levels read as 0
            // instead of being kept.
            expected.detectedBin[c] = 0; // [FreqDetect] missing in every row
            expected.detectedLevel[c] = 0;
        }
        if (check == "levels") {
            // A level that is no finite number (atof's infinity past a double's range
            // included) is no reading.
            for (int bin : {0, 1, 3, 4, 5})
                expected.levels[0][bin] = kFftAbsentLevel;
            expected.peakLevels[1][7] = kFftAbsentLevel;
            // "12.5abc" keeps its leading number, 12.5, while nan, inf and 1e999 in any spelling
            // become the absent level.
            expected.levels[0][2] = 12.5;
        }
        if (check == "crlf") expected.xPage = 0; // only the result file's own keys count
        if (check == "crlf sections") {
            expected.xPage = 0;
            expected.levels[1][3] = -7.5;
        }
        compare(r, expected);
    }

    void unreadableFileChangesNothing() {
        FftSnapshot r = normalResult();
        // A path that cannot be opened returns false and must leave every field as it was.
        QVERIFY(!readFftResultFile(QStringLiteral("/nonexistent/dir/x"), &r));
        compare(r, normalResult());
    }

    void failedWriteLeavesNothing() {
        QTemporaryDir dir;
        QVERIFY(!writeFftResultFile(dir.filePath(QStringLiteral("no/such/folder/x")), normalResult()));
        // The listing includes hidden files, so a failed write may not leave even a hidden
        // temporary file in the folder.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_MAIN(TstFftResultFile)
#include "tst_fftresultfile.moc"
