// The Y scales, names, reading format and loudest-band arrow that the RTA and FFT screens
// share: tables of settings against the texts and values they give.

#include "screens/common/spectrumscale.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QtTest>

// Each private slot is one Qt Test case; a slot ending in _data fills a row table that QtTest
// feeds, row by row, to the slot of the same name without the suffix, which reads the columns back
// with QFETCH in the order they were added.
class TstSpectrumScale : public QObject {
    Q_OBJECT
  private slots:
    void rangeTopIsBoundedByInputAndTable_data();
    void rangeTopIsBoundedByInputAndTable();
    void channelKeysFollowUnitAndRange_data();
    void channelKeysFollowUnitAndRange();
    void subSumKeysFollowUnitAndRange_data();
    void subSumKeysFollowUnitAndRange();
    void eqAndUnitKeys();
    void nameTables();
    void readingsUseTheCLocale_data();
    void readingsUseTheCLocale();
    void rangeKeysStepWithinTheInputsLimit_data();
    void rangeKeysStepWithinTheInputsLimit();
    void reportedRangesPickedByInput();
    void subSumClipPlacement_data();
    void subSumClipPlacement();
    void markerBitmapIsADownArrow();
    void markerIsDrawnDotForDot();
};

// The rows show the top falling 5 per index and the index being held within limits: on the mic
// input (0) it stops at 8, on the line input (1) at 10, and a negative index reads entry 0. For
// dBu on mic, index 10 is held to 8, so 15 - 8 * 5 = -25. The SPL table ends at 90, its 9th entry,
// so an SPL index of 9 or 10 on line still reads 90.
void TstSpectrumScale::rangeTopIsBoundedByInputAndTable_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("top");
    QTest::newRow("SPL mic first") << 0 << 0 << 0 << 130;
    QTest::newRow("SPL mic last") << 0 << 0 << 8 << 90;
    QTest::newRow("SPL mic past the mic limit") << 0 << 0 << 9 << 90;
    QTest::newRow("dBu line first") << 1 << 1 << 0 << 15;
    QTest::newRow("dBu line last") << 1 << 1 << 10 << -35;
    QTest::newRow("dBV line past the end") << 2 << 1 << 11 << -35;
    QTest::newRow("dBu on mic stops at 8") << 1 << 0 << 10 << -25;
    // dB SPL with Line in can carry 9 or 10: the table's end, never past it.
    QTest::newRow("SPL line 10 reads the last entry") << 0 << 1 << 10 << 90;
    // Unit 3 (Volt) gives 15 at entry 0, the same top as dBu in the first dBu row.
    QTest::newRow("negative index reads the first") << 3 << 1 << -4 << 15;
}

void TstSpectrumScale::rangeTopIsBoundedByInputAndTable() {
    QFETCH(int, unit);
    QFETCH(int, input);
    QFETCH(int, index);
    QFETCH(int, top);
    QCOMPARE(rangeTop(unit, input, index), top);
}

void TstSpectrumScale::channelKeysFollowUnitAndRange_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("SPL mic 0: the form's start texts")
        << 0 << 0 << 0 << QStringList{"120", "110", "100", "90", "80"};
    QTest::newRow("SPL mic 1") << 0 << 0 << 1 << QStringList{"115", "105", "95", "85", "75"};
    QTest::newRow("SPL mic 8") << 0 << 0 << 8 << QStringList{"80", "70", "60", "50", "40"};
    QTest::newRow("dBu line 0") << 1 << 1 << 0 << QStringList{"15", "5", "-5", "-15", "-25"};
    QTest::newRow("dBV line 3") << 2 << 1 << 3 << QStringList{"0", "-10", "-20", "-30", "-40"};
    QTest::newRow("Volt line 10") << 3 << 1 << 10 << QStringList{"-35", "-45", "-55", "-65", "-75"};
}

void TstSpectrumScale::channelKeysFollowUnitAndRange() {
    QFETCH(int, unit);
    QFETCH(int, input);
    QFETCH(int, index);
    QFETCH(QStringList, keys);
    const auto texts = channelYKeyTexts(unit, input, index);
    // The texts are copied into a QStringList through begin/end, so they can be compared whole
    // with the expected list.
    QCOMPARE(QStringList(texts.begin(), texts.end()), keys);
}

// The subtract/sum scale has seven keys, 10 apart. For dB SPL it starts at the top (130). For dBu
// and Volt it starts 10 above the top: 15 gives 25, and -35 gives -25.
void TstSpectrumScale::subSumKeysFollowUnitAndRange_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("SPL mic 0") << 0 << 0 << 0 << QStringList{"130", "120", "110", "100", "90", "80", "70"};
    QTest::newRow("SPL mic 8") << 0 << 0 << 8 << QStringList{"90", "80", "70", "60", "50", "40", "30"};
    QTest::newRow("dBu line 0") << 1 << 1 << 0 << QStringList{"25", "15", "5", "-5", "-15", "-25", "-35"};
    QTest::newRow("Volt line 10") << 3 << 1 << 10
                                  << QStringList{"-25", "-35", "-45", "-55", "-65", "-75", "-85"};
}

void TstSpectrumScale::subSumKeysFollowUnitAndRange() {
    QFETCH(int, unit);
    QFETCH(int, input);
    QFETCH(int, index);
    QFETCH(QStringList, keys);
    const auto texts = subSumYKeyTexts(unit, input, index);
    QCOMPARE(QStringList(texts.begin(), texts.end()), keys);
    // The keys stand at the graph's grid rows, 29 pixels (10 dB) apart.
    for (int k = 1; k < kSubSumYKeyCount; ++k)
        QCOMPARE(kSubSumGridRows[k] - kSubSumGridRows[k - 1], 29);
}

// The EQ keys do not depend on the unit or the range. The unit key is dBS only for unit 0; units 1
// to 3 all show dBu, including dBV and Volt.
void TstSpectrumScale::eqAndUnitKeys() {
    const auto eq = eqYKeyTexts();
    QCOMPARE(QStringList(eq.begin(), eq.end()), (QStringList{"20", "10", "0", "-10", "-20"}));
    QCOMPARE(unitKeyText(0), QStringLiteral("dBS"));
    for (int unit : {1, 2, 3})
        QCOMPARE(unitKeyText(unit), QStringLiteral("dBu"));
}

// The order of these tables matches the unit numbers 0 to 3 and the weighting numbers used by the
// other tests.
void TstSpectrumScale::nameTables() {
    QCOMPARE(QStringList(std::begin(unitNames), std::end(unitNames)),
             (QStringList{"dB SPL", "dBu", "dBV", "Volt"}));
    QCOMPARE(QStringList(std::begin(weightingShortNames), std::end(weightingShortNames)),
             (QStringList{"Flat", "A-Wtd", "B-Wtd", "C-Wtd"}));
}

// -256 marks an absent reading and gives the dashes. Other values are rounded to the number of
// decimals given: 94.27 gives 94.3, and 0.0123 with 3 decimals gives 0.012.
void TstSpectrumScale::readingsUseTheCLocale_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("absent") << -256.0 << 1 << "- - -";
    QTest::newRow("one decimal") << 94.27 << 1 << "94.3";
    QTest::newRow("Volt, three decimals") << 0.0123 << 3 << "0.012";
    QTest::newRow("negative") << -12.04 << 1 << "-12.0";
    QTest::newRow("zero") << 0.0 << 1 << "0.0";
}

void TstSpectrumScale::readingsUseTheCLocale() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // The default locale is put back before QCOMPARE. A failing compare returns from the slot, and
    // the German default would otherwise stay in force for the later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // a decimal comma locale
    const QString shown = formatReading(value, decimals);
    QLocale::setDefault(saved);
    QCOMPARE(shown, text);
}

// The expected rows hold 1 + 1 + 1 + 1 + 3 + 3 + 3 + 1 = 14 dots, the same count checked after
// drawing.
void TstSpectrumScale::markerBitmapIsADownArrow() {
    // Dots by row, counted from 1 at the left.
    const QList<QList<int>> rows = {{3}, {3}, {3}, {3}, {1, 3, 5}, {2, 3, 4}, {2, 3, 4}, {3}};
    for (int r = 0; r < kPeakMarkerRows; ++r)
        for (int c = 0; c < kPeakMarkerColumns; ++c)
            QCOMPARE(fftPeakMarkerBitmap[r * kPeakMarkerColumns + c] != 0, rows[r].contains(c + 1));
}

// The image is black, so the yellow pixels can only come from the marker. Every pixel must be lit
// exactly where the bitmap, shifted to (4, 6), has a dot.
void TstSpectrumScale::markerIsDrawnDotForDot() {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        drawPeakMarker(&painter, 4, 6, QColor(255, 255, 0));
    }
    int dots = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool lit = image.pixelColor(x, y) == QColor(255, 255, 0);
            // r and c are offsets from the drawing origin. Pixel (8, 10) gives r 4 and c 4; row
            // 4's list {1, 3, 5} holds c + 1 = 5, so that pixel must be lit.
            const int r = y - 6, c = x - 4;
            const bool want = r >= 0 && r < kPeakMarkerRows && c >= 0 && c < kPeakMarkerColumns &&
                              fftPeakMarkerBitmap[r * kPeakMarkerColumns + c];
            QVERIFY2(lit == want, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            dots += lit;
        }
    QCOMPARE(dots, 14);
}

// With down false the index falls by one, stopping at 0. With down true it rises by one, up to 8
// on mic (0) or 10 on line (1).
void TstSpectrumScale::rangeKeysStepWithinTheInputsLimit_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("next");
    QTest::newRow("YMax at the top stays") << 0 << false << 0 << 0;
    QTest::newRow("YMax one up") << 5 << false << 1 << 4;
    QTest::newRow("YMin one down") << 0 << true << 0 << 1;
    QTest::newRow("YMin at the mic limit stays") << 8 << true << 0 << 8;
    QTest::newRow("YMin past 8 with Line in") << 8 << true << 1 << 9;
    QTest::newRow("YMin at the line limit stays") << 10 << true << 1 << 10;
}

void TstSpectrumScale::rangeKeysStepWithinTheInputsLimit() {
    QFETCH(int, index);
    QFETCH(bool, down);
    QFETCH(int, input);
    QFETCH(int, next);
    QCOMPARE(steppedRangeIndex(index, down, input), next);
}

// pickRangeIndex takes the mic value for input 0 and the line value for input 1. It checks both
// values first: if either is past its input's limit or negative, it returns false and leaves the
// index as it was, which is why it stays 9 after the three failing calls.
void TstSpectrumScale::reportedRangesPickedByInput() {
    int index = 3;
    QVERIFY(pickRangeIndex(5, 9, 0, &index));
    QCOMPARE(index, 5);
    QVERIFY(pickRangeIndex(5, 9, 1, &index));
    QCOMPARE(index, 9);
    // One of the two out of range: nothing is taken, whichever input is chosen.
    QVERIFY(!pickRangeIndex(9, 2, 1, &index));
    QVERIFY(!pickRangeIndex(2, 11, 0, &index));
    QVERIFY(!pickRangeIndex(-1, 0, 0, &index));
    QCOMPARE(index, 9);
}

// State 0 and state 4 both hide the two indicators, and a hidden indicator reports (-1, -1). With
// both shown, channel 1 sits above channel 2 at the same x.
void TstSpectrumScale::subSumClipPlacement_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("ch1");
    QTest::addColumn<QPoint>("ch1At");
    QTest::addColumn<bool>("ch2");
    QTest::addColumn<QPoint>("ch2At");
    QTest::newRow("none") << 0 << false << QPoint(-1, -1) << false << QPoint(-1, -1);
    QTest::newRow("channel 1") << 1 << true << QPoint(88, 88) << false << QPoint(-1, -1);
    QTest::newRow("channel 2") << 2 << false << QPoint(-1, -1) << true << QPoint(88, 88);
    QTest::newRow("both, channel 1 above") << 3 << true << QPoint(88, 42) << true << QPoint(88, 137);
    QTest::newRow("clear") << 4 << false << QPoint(-1, -1) << false << QPoint(-1, -1);
}

void TstSpectrumScale::subSumClipPlacement() {
    QFETCH(int, state);
    QFETCH(bool, ch1);
    QFETCH(QPoint, ch1At);
    QFETCH(bool, ch2);
    QFETCH(QPoint, ch2At);
    // The leading :: calls the free function; without it the name would resolve to this test slot.
    const SubSumClipPlacement at = ::subSumClipPlacement(state, 320, 228, 145, 52);
    QCOMPARE(at.showCh1, ch1);
    QCOMPARE(at.showCh2, ch2);
    QCOMPARE(at.ch1, ch1At);
    QCOMPARE(at.ch2, ch2At);
}

// The moc output is included because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TstSpectrumScale)
#include "tst_spectrumscale.moc"
