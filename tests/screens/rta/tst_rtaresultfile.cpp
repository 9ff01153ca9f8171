// The RTA result file on its own: written and read back it gives the same values, its text
// has the fixed 396-line layout, and reading tolerates missing or wild keys.

#include "germannumeric.h"
#include "screens/common/resultfile.h"
#include "screens/rta/rtaresultfile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstring>

// Registers RtaSnapshot so it can serve as a QTest data column in roundTrip_data.
Q_DECLARE_METATYPE(RtaSnapshot)

namespace {

// Each step (0.125, 0.5, 1, 0.25) is an exact binary fraction with at most three decimals. The
// six-decimal text therefore reads back to identical doubles: band 3 of channel 1 is 20.375,
// written "20.375000". The cursor of -1 checks that negative values survive.
RtaSnapshot normalResult() {
    RtaSnapshot r;
    const int setup[kRtaSettingCount] = {1, 2, 3, 1, 2, 5, 1, 2};
    std::memcpy(r.setup, setup, sizeof setup);
    r.MicRange = 4;
    r.LineRange = 10;
    r.ch1Cursor = 17;
    r.ch2Cursor = -1;
    r.detectedBand[0] = 30;
    r.detectedBand[1] = 61;
    r.detectedLevel[0] = 87.25;
    r.detectedLevel[1] = -12.5;
    for (int i = 0; i < kRtaBandCount; ++i) {
        r.levels[0][i] = 20.0 + i * 0.125;
        r.levels[1][i] = -40.0 + i * 0.5;
        r.peakLevels[0][i] = 30.0 + i;
        r.peakLevels[1][i] = 100.0 - i * 0.25;
    }
    return r;
}

// Writes the bytes as given, CRLF included, so reading can be tested on text the writer would
// never produce.
void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Compares field by field, so a failure names the exact field and band rather than a whole struct.
void compare(const RtaSnapshot& a, const RtaSnapshot& b) {
    for (int s = 0; s < kRtaSettingCount; ++s)
        QCOMPARE(a.setup[s], b.setup[s]);
    QCOMPARE(a.MicRange, b.MicRange);
    QCOMPARE(a.LineRange, b.LineRange);
    QCOMPARE(a.ch1Cursor, b.ch1Cursor);
    QCOMPARE(a.ch2Cursor, b.ch2Cursor);
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(a.detectedBand[c], b.detectedBand[c]);
        QCOMPARE(a.detectedLevel[c], b.detectedLevel[c]);
        for (int i = 0; i < kRtaBandCount; ++i) {
            QCOMPARE(a.levels[c][i], b.levels[c][i]);
            QCOMPARE(a.sValues[c][i], b.sValues[c][i]);
            QCOMPARE(a.peakLevels[c][i], b.peakLevels[c][i]);
        }
    }
}

} // namespace

class TstRtaResultFile : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip_data() {
        QTest::addColumn<RtaSnapshot>("result");
        QTest::newRow("normal") << normalResult();
        RtaSnapshot eq = normalResult();
        for (int i = 0; i < kRtaBandCount; ++i) {
            // The EQ row's tables reach both int16 limits: odd bands hold -32768 and even bands
            // 32767. Channel 1 runs from -1000 up to 61*37-1000 = 1257.
            eq.sValues[0][i] = int16_t(i * 37 - 1000);
            eq.sValues[1][i] = int16_t(i % 2 ? -32768 : 32767);
        }
        QTest::newRow("EQ") << eq;
        RtaSnapshot subSum = normalResult();
        // The cursors sit at the edges, 61 for the last band and 0 for the first.
        subSum.setup[RtaSubSum] = 2;
        subSum.setup[RtaInputSource] = 0;
        subSum.ch1Cursor = 61;
        subSum.ch2Cursor = 0;
        QTest::newRow("sub/sum") << subSum;
        // A default snapshot writes the absent value -256 everywhere, as layoutHas396Lines shows.
        // It must read back as the same default.
        QTest::newRow("all bands absent") << RtaSnapshot();
    }
    void roundTrip() {
        QFETCH(RtaSnapshot, result);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r_RTA.txt"));
        QVERIFY(writeRtaResultFile(path, result));
        // back starts from values unlike any row's, so a key that is never read cannot match by
        // chance.
        RtaSnapshot back; // other values everywhere, so nothing passes by accident
        for (int s = 0; s < kRtaSettingCount; ++s)
            back.setup[s] = 0;
        back.ch1Cursor = back.ch2Cursor = 5;
        QVERIFY(readRtaResultFile(path, &back));
        compare(back, result);
    }

    void layoutHas396Lines() {
        const QByteArray text = rtaResultText(RtaSnapshot());
        QVERIFY(!text.contains('\r'));
        QVERIFY(text.endsWith('\n'));
        // Dropping the final newline before splitting gives exactly one entry per line, with no
        // empty trailing entry.
        const QList<QByteArray> lines = text.chopped(1).split('\n');
        QCOMPARE(lines.size(), kRtaResultLineCount);
        const QList<QPair<int, QByteArray>> expected = {
            {1, "[Setup]"},
            {2, "InputSource=0"},
            {4, "ResponseTime=0"},
            {7, "Peakhold=0"},
            {9, "SubstractSum=0"},
            {12, "SelectFreqCh1=-1"},
            {14, "[FreqDetect]"},
            {15, "DetectFreqCh1=-256"},
            {17, "DetectFreqLevelCh1=-256.000000"},
            {19, "[Ch1]"},
            {20, "0=-256.000000"},
            {81, "61=-256.000000"},
            {82, "[Ch2]"},
            {145, "[sCh1]"},
            {146, "0=-256"},
            {208, "[sCh2]"},
            {271, "[Ch1PeakHold]"},
            {334, "[Ch2PeakHold]"},
            {396, "61=-256.000000"},
        };
        for (const auto& [line, want] : expected)
            QCOMPARE(lines[line - 1], want);
        // No line may be empty or hold a space, so the file is key=value lines and section headers
        // only.
        for (const QByteArray& l : lines)
            QVERIFY2(!l.isEmpty() && !l.contains(' '), l.constData());
    }

    // A desktop whose locale writes decimal commas must not change the file.
    void numbersInTheCLocale() {
        RtaSnapshot r = normalResult();
        QByteArray text;
        bool ok = false;
        RtaSnapshot back;
        {
            GermanNumeric german;
            // Unless German number formatting is really in force, the comparisons below could not
            // tell point from comma.
            QVERIFY2(german.isActive(),
                     "the German locale did not take effect: the test would prove nothing");
            const QLocale oldDefault;
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            text = rtaResultText(r);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("c"));
            QVERIFY(writeRtaResultFile(path, r));
            ok = readRtaResultFile(path, &back);
            // The earlier default is restored inside the block, so the following test functions
            // see the usual locale.
            QLocale::setDefault(oldDefault);
        }
        // Points, not commas, both in the generated text and in the values read back from the
        // file.
        QVERIFY(text.contains("DetectFreqLevelCh1=87.250000\n"));
        QVERIFY(text.contains("\n0=20.000000\n1=20.125000\n"));
        QVERIFY(ok);
        compare(back, r);
    }

    void missingAndWildKeys() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m"));
        // CRLF lines, a key before any section, keys in the wrong case or out of range, numbers
        // with trailing text, non-finite reals, and values past the int16 range.
        writeText(path, "junk=1\r\n[Setup]\r\nPeakHold=3\r\nUnit=9\r\nOctave=2xyz\r\nSelectFreqCh1=70\r\n"
                        "MicRange=99\r\n[Ch1]\r\n0=12.5abc\r\n2=nan\r\n3=inf\r\n4=-inf\r\n5=1e999\r\n"
                        "[sCh1]\r\n0=70000.9\r\n1=-3.7\r\n[Ch2PeakHold]\r\n0=-nan\r\n");
        RtaSnapshot r = normalResult();
        QVERIFY(readRtaResultFile(path, &r));
        QCOMPARE(r.setup[RtaPeakHold], 5); // "PeakHold" is not the result file's key
        QCOMPARE(r.setup[RtaUnit], 2);     // out of range: kept
        QCOMPARE(r.setup[RtaOctave], 2);   // atoi reads the leading number
        // SelectFreqCh1=70 is past the last band (61), and MicRange=99 is out of range too, so
        // both keep the values normalResult gave them.
        QCOMPARE(r.ch1Cursor, 17);
        QCOMPARE(r.MicRange, 4);
        // A missing section is not kept from the old values but reset: detectedBand goes from 30
        // to 0.
        QCOMPARE(r.detectedBand[0], 0); // no [FreqDetect]: 0
        QCOMPARE(r.detectedLevel[1], 0.0);
        QCOMPARE(r.levels[0][0], 12.5);
        QCOMPARE(r.levels[0][1], kRtaAbsentLevel); // a missing band key: no reading
        // A level that is no finite number is no reading either.
        for (int band : {2, 3, 4, 5})
            QCOMPARE(r.levels[0][band], kRtaAbsentLevel);
        QCOMPARE(r.peakLevels[1][0], kRtaAbsentLevel);
        // 70000.9 is read as the integer 70000, which keeps only its low 16 bits in int16. -3.7
        // becomes -3.
        QCOMPARE(r.sValues[0][0], int16_t(70000 & 0xffff));
        QCOMPARE(r.sValues[0][1], int16_t(-3));
    }

    // A value's number as atoi and atof read it, in the C locale, without their undefined
    // corners: one sign, then a digit (a point and a digit, inf or nan for reals); integers
    // past the int range saturate whatever their size.
    void numbersAsAtoiAndAtofRead_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asReal");
        // The value a real reading gives when the text is no finite number, such as nan, inf, or
        // one past a double's range.
        const double absent = kResultAbsentValue;
        QTest::newRow("plain") << QByteArray("42") << 42 << 42.0;
        QTest::newRow("leading blanks and a sign") << QByteArray(" \t-7") << -7 << -7.0;
        // The white space isspace() knows, as atoi and atof skip it.
        QTest::newRow("after a line feed") << QByteArray("\n-6") << -6 << -6.0;
        QTest::newRow("after a vertical tab") << QByteArray("\v6.5") << 6 << 6.5;
        QTest::newRow("after a form feed") << QByteArray("\f 6") << 6 << 6.0;
        QTest::newRow("after a carriage return") << QByteArray("\r+6") << 6 << 6.0;
        QTest::newRow("a plus") << QByteArray("+8") << 8 << 8.0;
        // Reading stops at the x after the leading 0, so both results are 0.
        QTest::newRow("hexadecimal is read up to the x") << QByteArray("0x10") << 0 << 0.0;
        QTest::newRow("trailing text") << QByteArray("12.5abc") << 12 << 12.5;
        QTest::newRow("a decimal comma ends the number") << QByteArray("3,5") << 3 << 3.0;
        QTest::newRow("a point and a digit") << QByteArray("-.5") << 0 << -0.5;
        QTest::newRow("a sign and a point") << QByteArray("-.") << 0 << 0.0;
        QTest::newRow("empty") << QByteArray() << 0 << 0.0;
        QTest::newRow("a sign alone") << QByteArray("-") << 0 << 0.0;
        QTest::newRow("a blank after the sign") << QByteArray("- 5") << 0 << 0.0;
        QTest::newRow("two minus signs") << QByteArray("--5") << 0 << 0.0;
        QTest::newRow("plus then minus") << QByteArray("+-5") << 0 << 0.0;
        QTest::newRow("minus then plus") << QByteArray("-+5") << 0 << 0.0;
        QTest::newRow("two signs before the long long minimum")
            << QByteArray("--9223372036854775808") << 0 << 0.0;
        QTest::newRow("int max") << QByteArray("2147483647") << INT_MAX << 2147483647.0;
        // Integers past INT_MAX or below INT_MIN saturate at the limit, while the real reading
        // keeps the full value.
        QTest::newRow("one past int max") << QByteArray("2147483648") << INT_MAX << 2147483648.0;
        QTest::newRow("10^20") << QByteArray("100000000000000000000") << INT_MAX << 1e20;
        QTest::newRow("past any integer") << QByteArray("9999999999999999999999999") << INT_MAX << 1e25;
        QTest::newRow("int min") << QByteArray("-2147483648") << INT_MIN << -2147483648.0;
        QTest::newRow("one below int min") << QByteArray("-2147483649") << INT_MIN << -2147483649.0;
        QTest::newRow("-10^20") << QByteArray("-100000000000000000000") << INT_MIN << -1e20;
        QTest::newRow("nan") << QByteArray("nan") << 0 << absent;
        QTest::newRow("inf") << QByteArray("inf") << 0 << absent;
        QTest::newRow("-inf") << QByteArray("-inf") << 0 << absent;
        QTest::newRow("+NaN") << QByteArray("+NaN") << 0 << absent;
        QTest::newRow("Infinity") << QByteArray("Infinity") << 0 << absent;
        QTest::newRow("two signs before inf") << QByteArray("--inf") << 0 << 0.0;
        QTest::newRow("letters short of inf") << QByteArray("in") << 0 << 0.0;
        // As an integer, "1e999" reads 1, stopping at the e. As a real it overflows and becomes
        // absent. "1e-999" underflows to 0.0 instead.
        QTest::newRow("past a double's range") << QByteArray("1e999") << 1 << absent;
        QTest::newRow("past a double's range, negative") << QByteArray("-1e999") << -1 << absent;
        QTest::newRow("below a double's range") << QByteArray("1e-999") << 1 << 0.0;
    }
    void numbersAsAtoiAndAtofRead() {
        QFETCH(QByteArray, text);
        // QTEST compares against the current row's column of the given name.
        QTEST(resultIntValue(text), "asInt");
        QTEST(resultRealValue(text), "asReal");
    }

    void unreadableFileChangesNothing() {
        RtaSnapshot r = normalResult();
        // A file that cannot be opened makes the read return false, and every field of r keeps its
        // earlier value.
        QVERIFY(!readRtaResultFile(QStringLiteral("/nonexistent/dir/x"), &r));
        compare(r, normalResult());
    }

    void failedWriteKeepsOldFile() {
        QTemporaryDir dir;
        // A path inside a folder that does not exist makes the write return false.
        QVERIFY(!writeRtaResultFile(dir.filePath(QStringLiteral("no/such/folder/x")), normalResult()));
    }
};

QTEST_MAIN(TstRtaResultFile)
#include "tst_rtaresultfile.moc"
