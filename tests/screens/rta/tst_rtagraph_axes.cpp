// The texts and places around the RTA graphs: the band label rows for each octave, the band
// names of the readouts, the title, the Y keys for a table of settings and their rows.

#include "screens/rta/rtaaxes.h"
#include "screens/rta/rtabands.h"

#include <QtTest>

// Each test uses QtTest's data-driven pattern. The _data slot adds named rows of columns, and the
// matching slot runs once per row and fetches that row's values, so a failure report names the
// row.
class TstRtaGraphAxes : public QObject {
    Q_OBJECT
  private slots:
    void bandLabelRows_data();
    void bandLabelRows();
    void bandLabelsStandUnderTheirBars_data();
    void bandLabelsStandUnderTheirBars();
    void invalidOctaveLeavesTheLabels();
    void bandNames_data();
    void bandNames();
    void bandNameEdges_data();
    void bandNameEdges();
    void titles_data();
    void titles();
    void yKeysForSettings_data();
    void yKeysForSettings();
    void keyRows();
    void readoutDecimals();
};

namespace {

// Collects the trimmed text of the visible labels only, in array order, so a row can be compared
// with a plain list whatever padding the labels carry. Hidden labels drop out, which is how the
// 2/3 octave's fifteen placed labels yield a row of nine names.
QStringList visibleTexts(const std::array<RtaXLabel, kRtaXLabelCount>& labels) {
    QStringList texts;
    for (const RtaXLabel& l : labels)
        if (l.visible) texts << l.text.trimmed();
    return texts;
}

} // namespace

// The 1/6, 1/3 and 1/1 octaves share the ten octave labels plus A; only 2/3 has its own set. The
// first and all columns hold the geometry of label 0 and of the ALL label. Each is 24 by 10 at the
// top of the label strip, so the octaves differ only in x.
void TstRtaGraphAxes::bandLabelRows_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("all");
    const QStringList setA{"31.5", "63", "125", "250", "500", "1K", "2K", "4K", "8K", "16K", "A"};
    QTest::newRow("1/6") << 0 << setA << QRect(42, 0, 24, 10) << QRect(325, 0, 24, 10);
    QTest::newRow("1/3") << 1 << setA << QRect(41, 0, 24, 10) << QRect(329, 0, 24, 10);
    QTest::newRow("2/3") << 2 << QStringList{"25", "63", "160", "400", "1K", "2.5K", "6.3K", "16K", "A"}
                         << QRect(28, 0, 24, 10) << QRect(328, 0, 24, 10);
    QTest::newRow("1/1") << 3 << setA << QRect(31, 0, 24, 10) << QRect(319, 0, 24, 10);
}

// rtaXLabels must succeed for octaves 0 to 3. The test checks the visible row, the places of the
// first and the ALL label, and then which slots carry text but stay hidden.
void TstRtaGraphAxes::bandLabelRows() {
    QFETCH(int, octave);
    QFETCH(QStringList, row);
    QFETCH(QRect, first);
    QFETCH(QRect, all);
    std::array<RtaXLabel, kRtaXLabelCount> labels;
    QVERIFY(rtaXLabels(octave, &labels));
    QCOMPARE(visibleTexts(labels), row);
    QCOMPARE(labels[0].geometry, first);
    QCOMPARE(labels[kRtaXLabelAll].geometry, all);
    if (octave == 2) {
        // All fifteen are placed; the even ones are hidden.
        QCOMPARE(labels[1].text, QStringLiteral("40"));
        QVERIFY(!labels[1].visible);
        QCOMPARE(labels[14].text, QStringLiteral("16K"));
    } else {
        // Outside 2/3 only ten band labels are used, so slots 10 to 14 must stay hidden.
        for (int k = 11; k <= 15; ++k)
            QVERIFY(!labels[k - 1].visible);
        // The untrimmed text keeps its padding; visibleTexts strips it before the row comparison.
        QCOMPARE(labels[5].text, QStringLiteral(" 1K ")); // the row's own spacing
    }
}

// Worked through for 1/1: the "31.5" label's left edge is 31, and 31 - (-2) = 33. Bar 0 starts at
// 5, and 5 + 28 = 33. For 1/3 the same label is at 41, and 41 + 10 = 51, which is bar 2 at 23,
// plus 28.
void TstRtaGraphAxes::bandLabelsStandUnderTheirBars_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("leftOfCentre"); // where a label's left edge lies from its centre
    QTest::newRow("1/6") << 0 << -11;
    QTest::newRow("1/3") << 1 << -10;
    QTest::newRow("2/3") << 2 << -5;
    QTest::newRow("1/1") << 3 << -2;
}

// Every label with text, except the ALL slot at kRtaXLabelAll, must name a real bar of its octave.
// The name is found by appending "Hz" and searching rtaBandName.
void TstRtaGraphAxes::bandLabelsStandUnderTheirBars() {
    // A label's centre lies 28 pixels right of the left edge of the bar it names, and the
    // label names that bar.
    QFETCH(int, octave);
    QFETCH(int, leftOfCentre);
    std::array<RtaXLabel, kRtaXLabelCount> labels;
    QVERIFY(rtaXLabels(octave, &labels));
    for (int k = 0; k < kRtaXLabelAll; ++k) {
        const RtaXLabel& label = labels[k];
        if (label.text.isEmpty()) continue;
        const QString name = label.text.trimmed() + QStringLiteral("Hz");
        int bar = -1;
        // The search stops at the first match, so if two bars had the same name, the leftmost
        // would be the one measured.
        for (int i = 0; i < rtaBandCounts[octave] && bar < 0; ++i)
            if (rtaBandName(octave, i) == name) bar = i;
        QVERIFY2(bar >= 0, qPrintable(name));
        QCOMPARE(label.geometry.left() - leftOfCentre, rtaBarLeft(octave, bar) + 28);
    }
}

// Octaves outside 0 to 3 must make rtaXLabels return false and leave the array untouched. The
// sentinel text placed in label 0 shows that nothing was written.
void TstRtaGraphAxes::invalidOctaveLeavesTheLabels() {
    std::array<RtaXLabel, kRtaXLabelCount> labels;
    labels[0].text = QStringLiteral("kept");
    QVERIFY(!rtaXLabels(4, &labels));
    QVERIFY(!rtaXLabels(-1, &labels));
    QCOMPARE(labels[0].text, QStringLiteral("kept"));
}

// Every list ends with the ALL bar, and "Hz" is appended to ALL as well. The lengths of 32, 16 and
// 11 must match rtaBandCounts. The 1/6 names appear only as samples in bandNameEdges.
void TstRtaGraphAxes::bandNames_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("1/3") << 1
                         << QStringList{"20Hz",    "25Hz",    "31.5Hz", "40Hz",  "50Hz",    "63Hz",   "80Hz",
                                        "100Hz",   "125Hz",   "160Hz",  "200Hz", "250Hz",   "315Hz",  "400Hz",
                                        "500Hz",   "630Hz",   "800Hz",  "1KHz",  "1.25KHz", "1.6KHz", "2KHz",
                                        "2.5KHz",  "3.15KHz", "4KHz",   "5KHz",  "6.3KHz",  "8KHz",   "10KHz",
                                        "12.5KHz", "16KHz",   "20KHz",  "ALLHz"};
    QTest::newRow("2/3") << 2 << QStringList{"25Hz",   "40Hz",  "63Hz",  "100Hz",  "160Hz",  "250Hz",
                                             "400Hz",  "630Hz", "1KHz",  "1.6KHz", "2.5KHz", "4KHz",
                                             "6.3KHz", "10KHz", "16KHz", "ALLHz"};
    QTest::newRow("1/1") << 3 << QStringList{"31.5Hz", "63Hz", "125Hz", "250Hz", "500Hz", "1KHz",
                                             "2KHz",   "4KHz", "8KHz",  "16KHz", "ALLHz"};
}

// The count is compared first, so a table of the wrong length fails before the names are read.
void TstRtaGraphAxes::bandNames() {
    QFETCH(int, octave);
    QFETCH(QStringList, names);
    QCOMPARE(rtaBandCounts[octave], int(names.size()));
    QStringList got;
    for (int i = 0; i < names.size(); ++i)
        got << rtaBandName(octave, i);
    QCOMPARE(got, names);
}

// Band -1 gives "ALL" with no unit. Any other index outside the octave's count gives an empty
// string, as does any index in an unknown octave. The 1/6 sample "1.12KHz" shows that 1/6 has
// names that no coarser layout uses.
void TstRtaGraphAxes::bandNameEdges_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("name");
    QTest::newRow("1/3 band 17") << 1 << 17 << "1KHz";
    QTest::newRow("1/6 first") << 0 << 0 << "20Hz";
    QTest::newRow("1/6 band 35") << 0 << 35 << "1.12KHz";
    QTest::newRow("1/6 ALL") << 0 << 61 << "ALLHz";
    QTest::newRow("no band") << 2 << -1 << "ALL";
    QTest::newRow("past the 1/1 layout") << 3 << 11 << "";
    QTest::newRow("past the 1/6 layout") << 0 << 62 << "";
    QTest::newRow("negative") << 0 << -2 << "";
    QTest::newRow("invalid octave") << 4 << 0 << "";
}

void TstRtaGraphAxes::bandNameEdges() {
    QFETCH(int, octave);
    QFETCH(int, band);
    QFETCH(QString, name);
    QCOMPARE(rtaBandName(octave, band), name);
}

// View 0 shows a title only for a stored recording with a name, as "file:" plus the name. View 1
// always shows "EQ Setting" and ignores the sub/sum type. View 2 picks CH1-CH2, CH2-CH1 or CH1+CH2
// by sub/sum type 0, 1 or 2. A stored recording with a name adds ":" and the name. Unknown views
// or types give an empty title.
void TstRtaGraphAxes::titles_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("subSum");
    QTest::addColumn<bool>("recall");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("live normal view") << 0 << 0 << false << "A"
                                      << "";
    QTest::newRow("stored normal view") << 0 << 0 << true << "A"
                                        << "file:A";
    QTest::newRow("stored without a name") << 0 << 0 << true << ""
                                           << "";
    QTest::newRow("live EQ") << 1 << 0 << false << ""
                             << "EQ Setting";
    QTest::newRow("stored EQ") << 1 << 1 << true << "B"
                               << "EQ Setting:B";
    QTest::newRow("CH1-CH2") << 2 << 0 << false << ""
                             << "CH1-CH2";
    QTest::newRow("CH2-CH1") << 2 << 1 << false << ""
                             << "CH2-CH1";
    QTest::newRow("stored CH1+CH2") << 2 << 2 << true << "A"
                                    << "CH1+CH2:A";
    QTest::newRow("unknown sub/sum type") << 2 << 3 << false << ""
                                          << "";
    QTest::newRow("unknown view") << 5 << 0 << true << "A"
                                  << "";
}

void TstRtaGraphAxes::titles() {
    QFETCH(int, view);
    QFETCH(int, subSum);
    QFETCH(bool, recall);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QCOMPARE(rtaTitleText(view, subSum, recall, name), title);
}

// The channel keys are five values 10 apart. The sub/sum keys are seven values, starting 10 higher
// and ending 10 lower. Each yRange step lowers every key by 5: for Mic, range 0 starts at 120 and
// range 8 at 80, which is 40 over 8 steps.
void TstRtaGraphAxes::yKeysForSettings_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("yRange");
    QTest::addColumn<QStringList>("channel");
    QTest::addColumn<QStringList>("subSum");
    QTest::newRow("Mic, dB SPL, 0") << 0 << 0 << 0 << QStringList{"120", "110", "100", "90", "80"}
                                    << QStringList{"130", "120", "110", "100", "90", "80", "70"};
    QTest::newRow("Mic, dB SPL, 8") << 0 << 0 << 8 << QStringList{"80", "70", "60", "50", "40"}
                                    << QStringList{"90", "80", "70", "60", "50", "40", "30"};
    QTest::newRow("Line, dBu, 0") << 1 << 1 << 0 << QStringList{"15", "5", "-5", "-15", "-25"}
                                  << QStringList{"25", "15", "5", "-5", "-15", "-25", "-35"};
    QTest::newRow("Line, dBu, 10") << 1 << 1 << 10 << QStringList{"-35", "-45", "-55", "-65", "-75"}
                                   << QStringList{"-25", "-35", "-45", "-55", "-65", "-75", "-85"};
    // With dB SPL and Line input at range 10, the row expects exactly the keys Mic shows at range
    // 8.
    QTest::newRow("Line, dB SPL, 10: table end") << 0 << 1 << 10 << QStringList{"80", "70", "60", "50", "40"}
                                                 << QStringList{"90", "80", "70", "60", "50", "40", "30"};
}

void TstRtaGraphAxes::yKeysForSettings() {
    QFETCH(int, unit);
    QFETCH(int, input);
    QFETCH(int, yRange);
    QFETCH(QStringList, channel);
    QFETCH(QStringList, subSum);
    const auto ch = rtaChannelYKeyTexts(unit, input, yRange);
    QCOMPARE(QStringList(ch.begin(), ch.end()), channel);
    const auto ss = rtaSubSumYKeyTexts(unit, input, yRange);
    QCOMPARE(QStringList(ss.begin(), ss.end()), subSum);
    const auto eq = rtaEqYKeyTexts();
    // The EQ keys take no settings and stay the same whatever the unit, input or range.
    QCOMPARE(QStringList(eq.begin(), eq.end()), (QStringList{"20", "10", "0", "-10", "-20"}));
}

// Grid row tables for a graph sharing the screen, for one standing alone, and for the sub/sum
// graph. In each table the last entry lies 11 pixels below the one before it.
void TstRtaGraphAxes::keyRows() {
    QCOMPARE(channelAxisKeyRows(kGridRowsBoth, kRtaAxisKeyOffsets),
             (std::array<int, 6>{15, 35, 54, 73, 92, 103}));
    QCOMPARE(channelAxisKeyRows(kGridRowsAlone, kRtaAxisKeyOffsets),
             (std::array<int, 6>{33, 72, 110, 148, 186, 197}));
    QCOMPARE(subSumAxisKeyRows(kSubSumGridRows), (std::array<int, 8>{23, 53, 82, 111, 140, 169, 198, 209}));
}

// Only readout type 3 shows three decimals; types 0 to 2 show one.
void TstRtaGraphAxes::readoutDecimals() {
    QCOMPARE(rtaReadoutDecimals(0), 1);
    QCOMPARE(rtaReadoutDecimals(1), 1);
    QCOMPARE(rtaReadoutDecimals(2), 1);
    QCOMPARE(rtaReadoutDecimals(3), 3);
}

QTEST_MAIN(TstRtaGraphAxes)
#include "tst_rtagraph_axes.moc"
