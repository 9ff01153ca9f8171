// The level bar's pixel writes, lengths and readout texts, and the calibration values' text
// and number forms.

#include "calibration/calibrationtable.h"
#include "calibration/levelbar.h"
#include "germannumeric.h"

#include <QtTest>

#include <memory>
#include <vector>

class TestLevelBar : public QObject {
    Q_OBJECT

    // Every number here is read and written with decimal commas in LC_NUMERIC: none may care.
    std::unique_ptr<GermanNumeric> comma;

  private slots:
    void initTestCase() { comma = std::make_unique<GermanNumeric>(); }
    void cleanupTestCase() { comma.reset(); }

    // A 4 x 3 buffer (stride 4) with one guard pixel on each side: every rectangle, whatever
    // its corner and height, writes only inside, and the guards keep their value.
    void fillPixelsStaysInsideTheBuffer_data() {
        QTest::addColumn<int>("sizeBytes");
        QTest::addColumn<QList<int>>("rect"); // x, y, width, height
        // written lists the pixels that changed, in row-major order, with index y × 4 + x.
        QTest::addColumn<QList<int>>("written");
        QTest::newRow("size 0 writes nothing") << 0 << QList<int>{0, 0, 4, 3} << QList<int>{};
        QTest::newRow("one pixel") << 24 << QList<int>{1, 1, 1, 1} << QList<int>{5};
        // Row 2 from x 2 asks for five pixels and three rows, but only x 2 and 3 of the last row
        // exist, so indices 10 and 11 are written.
        QTest::newRow("crossing the end") << 24 << QList<int>{2, 2, 5, 3} << QList<int>{10, 11};
        // A start left of the buffer writes nothing at all, not a clipped part.
        QTest::newRow("first pixel before the start") << 24 << QList<int>{-1, 0, 3, 2} << QList<int>{};
        // A negative height runs upward: from row 1 over columns 1 and 2, rows 1 and 0 give 5, 6,
        // 1 and 2, and rows above 0 are dropped.
        QTest::newRow("upward rows cross the start")
            << 24 << QList<int>{1, 1, 2, -5} << QList<int>{1, 2, 5, 6};
        QTest::newRow("upward from the last row") << 24 << QList<int>{3, 2, 1, -3} << QList<int>{3, 7, 11};
        QTest::newRow("height 0") << 24 << QList<int>{0, 0, 4, 0} << QList<int>{};
        QTest::newRow("width 0") << 24 << QList<int>{0, 0, 0, 3} << QList<int>{};
        // Heights at the int limits must not overflow: down from row 0 and up from row 2, column 0
        // yields the same pixels 0, 4 and 8.
        QTest::newRow("huge height") << 24 << QList<int>{0, 0, 1, 2147483647} << QList<int>{0, 4, 8};
        QTest::newRow("most negative height")
            << 24 << QList<int>{0, 2, 1, int(-2147483647 - 1)} << QList<int>{0, 4, 8};
        // 23 bytes hold 11 whole pixels, so of row 2 (indices 8 to 11) the last one is left alone.
        QTest::newRow("odd byte size") << 23 << QList<int>{0, 2, 4, 1} << QList<int>{8, 9, 10};
    }
    void fillPixelsStaysInsideTheBuffer() {
        QFETCH(int, sizeBytes);
        QFETCH(QList<int>, rect);
        QFETCH(QList<int>, written);
        // The guard value differs from the RGB565 form of white that the fill writes, so any write
        // shows as a change.
        const short guard = 0x1111;
        std::vector<short> memory(14, guard); // guard, 12 pixels, guard
        // Points one past the front guard, so a write before the start or past sizeBytes lands on
        // a guard.
        FrameBufferDesc buffer{memory.data() + 1, 0, 4, sizeBytes};
        fillPixels(buffer, rect[0], rect[1], rect[2], rect[3], 0x00ffffff);
        QCOMPARE(memory.front(), guard);
        QCOMPARE(memory.back(), guard);
        QList<int> got;
        // Pixel i lives at memory[i + 1] because of the leading guard.
        for (int i = 0; i < 12; ++i)
            if (memory[size_t(i + 1)] != guard) got << i;
        QCOMPARE(got, written);
    }

    void fillPixelsWritesRgb565() {
        short pixel = 0;
        // A one-pixel buffer of 2 bytes; the colour is given as 0xRRGGBB.
        fillPixels({&pixel, 0, 1, 2}, 0, 0, 1, 1, 0x00ff8040);
        // 0xff >> 3 = 31 red, 0x80 >> 2 = 32 green, 0x40 >> 3 = 8 blue, packed 5-6-5 from the top
        // bit down.
        QCOMPARE(quint16(pixel), quint16((31 << 11) | (32 << 5) | 8));
        QCOMPARE(rgb565(unlitBarColour), quint16((9 << 11) | (19 << 5) | 11));
    }

    void barLength_data() {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("lit");
        // The expected counts are cut down, not rounded: 129.99 gives 69.99 / 70 × 200 = 199.97,
        // so 199 columns, and 95 gives 35 / 70 × 200 = 100.
        QTest::newRow("user 130") << 130.0 << 60.0 << 130.0 << 200 << 200;
        QTest::newRow("user 95") << 95.0 << 60.0 << 130.0 << 200 << 100;
        QTest::newRow("user 60") << 60.0 << 60.0 << 130.0 << 200 << 0;
        QTest::newRow("user 129.99") << 129.99 << 60.0 << 130.0 << 200 << 199;
        // Levels at or below min, the -256 absent mark and NaN all light nothing.
        QTest::newRow("absent") << -256.0 << 60.0 << 130.0 << 200 << 0;
        // Negative ranges work the same way: (-40 + 75) / 70 × 110 = 55.
        QTest::newRow("line range 2, -40 dBu") << -40.0 << -75.0 << -5.0 << 110 << 55;
        QTest::newRow("mic range 2, 100") << 100.0 << 30.0 << 100.0 << 110 << 110;
        QTest::newRow("mic range 2, 30") << 30.0 << 30.0 << 100.0 << 110 << 0;
        QTest::newRow("not a number") << qQNaN() << 60.0 << 130.0 << 200 << 0;
    }
    void barLength() {
        QFETCH(double, level);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, columns);
        QTEST(levelBarLength(level, min, max, columns), "lit");
    }

    // The first argument picks a ramp and the second a column. In ramp 5, column 0 has its own dim
    // colour. Red climbs while green stays at 0xff up to column 94, then green falls (0xfc at 95,
    // 0x02 at 197). 16 is past the ramps and gives 0.
    void barColoursFollowTheirRamp() {
        QCOMPARE(levelBarColour(5, 0), 0x00415940u);
        QCOMPARE(levelBarColour(5, 2), 0x000bff00u);
        QCOMPARE(levelBarColour(5, 94), 0x00ffff00u);
        QCOMPARE(levelBarColour(5, 95), 0x00fffc00u);
        QCOMPARE(levelBarColour(5, 197), 0x00ff0200u);
        QCOMPARE(levelBarColour(1, 2), 0x0009e100u);
        QCOMPARE(levelBarColour(0, 1), 0x003d553cu);
        QCOMPARE(levelBarColour(15, 199), 0x00877c7cu);
        QCOMPARE(levelBarColour(16, 0), 0u);
    }

    void readoutTexts() {
        // -256 is the absent mark and shows as dashes. -255.5, just above it, prints as a number
        // with two decimals and a dot despite the comma locale.
        QCOMPARE(levelText(-256.0, 2), QStringLiteral("- - -"));
        QCOMPARE(levelText(-255.5, 2), QStringLiteral("-255.50"));
        QCOMPARE(levelText(68.25, 2), QStringLiteral("68.25"));
    }

    // Read as atof reads in the C locale; written as "%.2f" in the C locale.
    void valuesFromText_data() {
        // hundredths is the text's value × 100, rounded half away from zero: "0.125" is 12.5 and
        // gives 13.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("hundredths");
        QTest::newRow("plain") << QByteArray("1.25") << 125;
        QTest::newRow("integer") << QByteArray("1") << 100;
        QTest::newRow("negative") << QByteArray("-0.25") << -25;
        QTest::newRow("plus and blanks") << QByteArray("  +2.5") << 250;
        QTest::newRow("leading number") << QByteArray("3.5dB") << 350;
        // The C locale's decimal point is a dot, so even under the comma locale "1,5" stops at the
        // comma and reads 1.
        QTest::newRow("comma stops the number") << QByteArray("1,5") << 100;
        QTest::newRow("no number") << QByteArray("abc") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("rounded half away") << QByteArray("0.125") << 13;
        QTest::newRow("exponent") << QByteArray("1e-2") << 1;
        QTest::newRow("not a number") << QByteArray("nan") << 0;
        // Values are clamped to ±kCalValueLimit hundredths. "-1e999" overflows a double to minus
        // infinity and still clamps, "1e-999" underflows to 0, and NaN gives 0.
        QTest::newRow("huge") << QByteArray("1e300") << kCalValueLimit;
        QTest::newRow("beyond a double") << QByteArray("-1e999") << -kCalValueLimit;
        QTest::newRow("below a double") << QByteArray("1e-999") << 0;
    }
    void valuesFromText() {
        QFETCH(QByteArray, text);
        QTEST(hundredthsFromText(text.constData()), "hundredths");
    }

    void valuesAsText() {
        QCOMPARE(hundredthsText(0), QByteArray("0.00"));
        QCOMPARE(hundredthsText(-25), QByteArray("-0.25"));
        QCOMPARE(hundredthsText(-5), QByteArray("-0.05"));
        QCOMPARE(hundredthsText(600), QByteArray("6.00"));
        // -kCalValueLimit prints as -100000.00, so the limit is 10,000,000 hundredths.
        QCOMPARE(hundredthsText(-kCalValueLimit), QByteArray("-100000.00"));
        // 0.01 × 3 is slightly above 0.03 as a double, yet the conversion still lands on 3.
        QCOMPARE(hundredthsFromDouble(0.01 * 3), 3);
    }

    void tablesInWriteOrder() {
        // Indices follow the order of writing: the Mic table holds 8 entries, with MicRange1Ch2
        // fourth.
        QCOMPARE(int(calibrationTable(CalTableMic).size()), 8);
        QCOMPARE(calibrationTable(CalTableMic)[3].key, QByteArray("MicRange1Ch2"));
        QCOMPARE(calibrationTable(CalTableLine)[7].key, QByteArray("LineRange3Ch2"));
        const auto& sg = calibrationTable(CalTableSG);
        QCOMPARE(int(sg.size()), 63);
        // In the SG table a key's number is one above its frequency index: SineFreq35 carries 34.
        QCOMPARE(sg[34].key, QByteArray("SineFreq35"));
        QCOMPARE(sg[34].frequency, 34);
        // The last two SG entries are the noises: Pink_Noise sits at 61, and entry 62 carries
        // waveform 6.
        QCOMPARE(sg[61].key, QByteArray("Pink_Noise"));
        QCOMPARE(sg[62].waveform, 6);
        QCOMPARE(calibrationTable(CalTableUser)[1].key, QByteArray("Ch2Offset"));
        // An unknown table id gives an empty table rather than failing.
        QVERIFY(calibrationTable(9).empty());
    }
};

QTEST_APPLESS_MAIN(TestLevelBar)
#include "tst_levelbar.moc"
