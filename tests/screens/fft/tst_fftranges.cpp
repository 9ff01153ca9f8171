// The FFT screen's thirteen frequency ranges as a table: the range field's text, the sample
// rate, the labels of both page keys on either page, the frequency of the first and last
// column of each page, the setup list's order, the title line and the readout decimals.

#include "screens/fft/fftranges.h"
#include "screens/fft/fftsetupoptions.h"

#include <QtTest>

// Checks the FFT range helpers against fixed expectations through Qt's data-driven tests, where
// each `_data` slot adds named rows and the matching slot fetches one row per run. The range text
// is read both from `fftRangeText` and from the range setting's option texts, so the two sources
// must agree. Column frequencies come from `fftFrequencyText(page, range, column)` and, in every
// row here, equal rate/1024 × (column + 1) on page 1 and rate/1024 × (column + 108) on page 2. Any
// page, range or column outside the tables yields an empty string or a single blank rather than an
// indexed read.
class TstFftRanges : public QObject {
    Q_OBJECT
  private slots:
    void theThirteenRanges_data();
    void theThirteenRanges();
    void frequencyOfAColumn_data();
    void frequencyOfAColumn();
    void outsideTheTablesNothingIsRead();
    void setupListRunsFromNarrowToWide();
    void titles_data();
    void titles();
    void readoutDecimals();
};

void TstFftRanges::theThirteenRanges_data() {
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rate");
    // Page 1 left and right, page 2 left and right.
    QTest::addColumn<QStringList>("pageKeys");
    // The frequency of column 0 and 319 on page 1, then on page 2.
    QTest::addColumn<QStringList>("edges");
    // Each row's name is its index plus its range text, so a failing row shows up as, for example,
    // "5 7.8~3.3KHz".
    auto row = [](int range, const char* text, double rate, QStringList keys, QStringList edges) {
        QTest::addRow("%d %s", range, text) << range << QString::fromLatin1(text) << rate << keys << edges;
    };
    // For range 0, 48000/1024 = 46.875 Hz per step. Column 0 gives 46.875 (shown as "46.9") and
    // column 319 gives 46.875 × 320 = 15000. Page 2 runs from 46.875 × 108 = 5062.5 to 46.875 ×
    // 427 = 20015.625, shown as "20015.6".
    row(0, "46.9~20.0KHz", 48000, {"46.9Hz", "15.0KHz", "5.0KHz", "20.0KHz"},
        {"46.9", "15000.0", "5062.5", "20015.6"});
    row(1, "23.4~10.0KHz", 24000, {"23.4Hz", "7.5KHz", "2.5KHz", "10.0KHz"},
        {"23.4", "7500.0", "2531.3", "10007.8"});
    row(2, "15.6~6.6KHz", 16000, {"15.6Hz", "5.0KHz", "1.7KHz", "6.6KHz"},
        {"15.6", "5000.0", "1687.5", "6671.9"});
    row(3, "11.7~5.0KHz", 12000, {"11.7Hz", "3.8KHz", "1.3KHz", "5.0KHz"},
        {"11.7", "3750.0", "1265.6", "5003.9"});
    row(4, "9.4~4.0KHz", 9600, {"9.4Hz", "3.0KHz", "1.0KHz", "4.0KHz"},
        {"9.4", "3000.0", "1012.5", "4003.1"});
    row(5, "7.8~3.3KHz", 8000, {"7.8Hz", "2.5KHz", "843.75Hz", "3.3KHz"},
        {"7.8", "2500.0", "843.8", "3335.9"});
    row(6, "4.7~2.0KHz", 4800, {"4.7Hz", "1.5KHz", "506.25Hz", "2.0KHz"},
        {"4.7", "1500.0", "506.3", "2001.6"});
    row(7, "3.9~1.6KHz", 4000, {"3.9Hz", "1.3KHz", "421.88Hz", "1.6KHz"},
        {"3.9", "1250.0", "421.9", "1668.0"});
    row(8, "2.0~834.0Hz", 2000, {"2.0Hz", "625.0Hz", "210.94Hz", "834.0Hz"},
        {"2.0", "625.0", "210.9", "834.0"});
    row(9, "1.5~625.5Hz", 1500, {"1.5Hz", "468.8Hz", "158.20Hz", "625.5Hz"},
        {"1.5", "468.8", "158.2", "625.5"});
    row(10, "0.7~312.7Hz", 750, {"0.7Hz", "234.4Hz", "79.10Hz", "312.7Hz"},
        {"0.7", "234.4", "79.1", "312.7"});
    row(11, "0.4~156.4Hz", 375, {"0.4Hz", "117.2Hz", "39.55Hz", "156.4Hz"},
        {"0.4", "117.2", "39.6", "156.4"});
    // The narrowest range has a step of 187.5/1024 ≈ 0.183 Hz, so column 319 of page 2 gives 0.183
    // × 427 ≈ 78.2, the upper end of its range text.
    row(12, "0.2~78.2Hz", 187.5, {"0.2Hz", "58.6Hz", "19.78Hz", "78.2Hz"}, {"0.2", "58.6", "19.8", "78.2"});
}

void TstFftRanges::theThirteenRanges() {
    QFETCH(int, range);
    QFETCH(QString, text);
    QFETCH(double, rate);
    QFETCH(QStringList, pageKeys);
    QFETCH(QStringList, edges);
    QCOMPARE(fftRangeText(range), text);
    QCOMPARE(QString::fromLatin1(fftSettings[FftFreqRange].texts[range]), text);
    QCOMPARE(fftRanges[range].sampleRate, rate);
    // The argument order is page, range, right key; false picks the left key. The key labels are
    // compared as fixed text and are not computed from the edge frequencies.
    QCOMPARE((QStringList{fftPageKeyText(0, range, false), fftPageKeyText(0, range, true),
                          fftPageKeyText(1, range, false), fftPageKeyText(1, range, true)}),
             pageKeys);
    QCOMPARE((QStringList{fftFrequencyText(0, range, 0), fftFrequencyText(0, range, 319),
                          fftFrequencyText(1, range, 0), fftFrequencyText(1, range, 319)}),
             edges);
}

void TstFftRanges::frequencyOfAColumn_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("range 0, page 1, column 0") << 0 << 0 << 0 << "46.9";
    // Column 20 is the 21st step: 46.875 × 21 = 984.375, which rounds to "984.4".
    QTest::newRow("bin 21 of range 0 is 984.4 Hz") << 0 << 0 << 20 << "984.4";
    QTest::newRow("page 2 starts at bin 108") << 1 << 2 << 0 << "1687.5";
    QTest::newRow("the narrowest range's last bin") << 1 << 12 << 319 << "78.2";
    // Column -1 stands for "no cursor" and renders as one blank instead of a frequency.
    QTest::newRow("no cursor: one blank") << 0 << 0 << -1 << " ";
    QTest::newRow("column 320 (a press at the right edge): no cursor") << 1 << 0 << 320 << " ";
    QTest::newRow("a column far outside: no cursor") << 0 << 5 << 100000 << " ";
}

void TstFftRanges::frequencyOfAColumn() {
    QFETCH(int, page);
    QFETCH(int, range);
    QFETCH(int, column);
    QFETCH(QString, text);
    QCOMPARE(fftFrequencyText(page, range, column), text);
}

void TstFftRanges::outsideTheTablesNothingIsRead() {
    // Index 13 is one past the thirteen ranges, and -1 is before the first; neither reaches the
    // tables.
    QCOMPARE(fftRangeText(13), QString());
    QCOMPARE(fftRangeText(-1), QString());
    QCOMPARE(fftPageKeyText(0, 13, false), QString());
    QCOMPARE(fftPageKeyText(2, 0, true), QString());
    QCOMPARE(fftFrequencyText(0, 13, 10), QStringLiteral(" "));
    QCOMPARE(fftFrequencyText(-1, 0, 10), QStringLiteral(" "));
    // Valid columns are exactly 0..319, matching the 320 columns of a page.
    QVERIFY(!fftValidColumn(-1));
    QVERIFY(fftValidColumn(319));
    QVERIFY(!fftValidColumn(320));
}

void TstFftRanges::setupListRunsFromNarrowToWide() {
    // The setup list is shown in reverse: range 0 (48000 Hz, widest) sits in the last row, 12, and
    // range 12 sits in row 0.
    QCOMPARE(fftRangeListRow(0), 12);
    QCOMPARE(fftRangeListRow(12), 0);
    // The frequency range is the setting whose list is flipped, and its option count must equal
    // the range table's size.
    QCOMPARE(kFftSetupTable.reversedSetting, int(FftFreqRange));
    QCOMPARE(fftSettings[FftFreqRange].count, kFftRangeCount);
}

void TstFftRanges::titles_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("subSum");
    QTest::addColumn<bool>("recall");
    QTest::addColumn<QString>("title");
    // In view 0 the subSum value does not appear in the expected titles. A live view gives no
    // title, and a stored result gives "file:" followed by the name.
    QTest::newRow("channels, live") << 0 << 0 << false << "";
    QTest::newRow("channels, stored result") << 0 << 1 << true << "file:A";
    QTest::newRow("CH1-CH2") << 1 << 0 << false << "CH1-CH2";
    QTest::newRow("CH2-CH1") << 1 << 1 << false << "CH2-CH1";
    // In view 1 the subSum value selects CH1-CH2, CH2-CH1 or CH1+CH2, and recall appends ":" plus
    // the name.
    QTest::newRow("CH1+CH2 of a stored result") << 1 << 2 << true << "CH1+CH2:A";
    // A subSum of 3 or a view of 2 falls outside the choices and yields an empty title even when
    // recall is set.
    QTest::newRow("a SubSum outside its choices") << 1 << 3 << false << "";
    QTest::newRow("a view outside 0..1") << 2 << 0 << true << "";
}

void TstFftRanges::titles() {
    QFETCH(int, view);
    QFETCH(int, subSum);
    QFETCH(bool, recall);
    QFETCH(QString, title);
    QCOMPARE(fftTitleText(view, subSum, recall, QStringLiteral("A")), title);
}

void TstFftRanges::readoutDecimals() {
    // Argument 0 expects three readout decimals; arguments 1 and 3 expect one.
    QCOMPARE(fftReadoutDecimals(0), 3);
    QCOMPARE(fftReadoutDecimals(1), 1);
    QCOMPARE(fftReadoutDecimals(3), 1);
}

QTEST_MAIN(TstFftRanges)
#include "tst_fftranges.moc"
