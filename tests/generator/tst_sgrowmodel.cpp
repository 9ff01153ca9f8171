// The generator rows without widgets: the dependencies between rows, the clamps of the
// appliers, the factory-calibration locks and the tables the rows are made of.

#include "generator/sgrowmodel.h"

#include <QtTest>

using Values = std::array<int, kSgRows>;
// Registers the row-value array with the meta-type system, so the _data columns below can carry it
// through QTest's test data.
Q_DECLARE_METATYPE(Values)

namespace {

// Builds a fresh model and applies show() to it. A braced list shorter than the array fills the
// missing rows with 0, so {0, 34, 7} also stores 0 for the rows after the third. Mode 0 is the
// default; only the factory tests pass kSgDialogModeFactory.
SgRowModel shown(int waveform, const Values& values, int mode = 0) {
    SgRowModel m;
    m.show(waveform, values, mode);
    return m;
}

// Reads the text shown for the row's current entry and turns it into a QString, so QCOMPARE can
// print both sides when a check fails.
QString text(const SgRowModel& m, int row) {
    return QString::fromLatin1(m.row(row).currentText());
}

} // namespace

// QtTest runs each private slot as one test, and each _data slot supplies the rows for the test of
// the same name.
class TestSgRowModel : public QObject {
    Q_OBJECT

  private slots:
    void tables();
    void sineFrequencyIndex();

    void sweepRangeFollowsStoredFrequency_data();
    void sweepRangeFollowsStoredFrequency();
    void sweepRangeFollowsHighlight();
    void highlightsActOnlyOnTheirWaveforms();

    void noiseFilterFrequency_data();
    void noiseFilterFrequency();
    void noiseFilterModeHighlight();

    void clamps_data();
    void clamps();

    void factorySine_data();
    void factorySine();
    void factoryNoise_data();
    void factoryNoise();
    void locksLastUntilTheNextBuilder();

    void controlStates();
};

void TestSgRowModel::tables() {
    for (int w = 0; w < kSgWaveforms; ++w) {
        // A waveform's highest level index must be the last index of its level table, or lookups
        // at that index would run past the list.
        QCOMPARE(sgMaxLevelIndex[w], sgLevelTables[w].count - 1);
        // Every level list ends on the same lowest level.
        QCOMPARE(QString(sgLevelTables[w].at(sgMaxLevelIndex[w])), QString("-40 dBu"));
    }
    // The level tables start at different levels, so the same index can mean different levels:
    // Sweep starts at 4 dBu and Pink Noise at 0 dBu.
    QCOMPARE(QString(sgLevelTables[SgSweep].at(0)), QString("4 dBu"));
    QCOMPARE(QString(sgLevelTables[SgPinkNoise].at(0)), QString("0 dBu"));
    // The level names go down one dB per index from 4 dBu. For example, i = 8 gives "-4 dBu".
    for (int i = 0; i < sgLevel45List.count; ++i)
        QCOMPARE(QString(sgLevelNames[i]), QString("%1 dBu").arg(4 - i));
    // Index 40 is the tone list's last usable frequency; the Triangle and Square clamps below stop
    // at the same 40.
    QCOMPARE(QString(sgToneFrequencyList.at(40)), QString("2.0 KHz"));
    QCOMPARE(QString(sgPolarityFrequencyList.at(20)), QString("200 Hz"));
    QCOMPARE(QString(sgSixthOctaveNames[kSgSineOneKilohertz]), QString("1 KHz"));
    // The texts the instrument shows with a trailing blank keep it.
    QCOMPARE(QString(sgGateTimeNames[2]), QString("500 ms "));
    QCOMPARE(QString(sgSweepRepeatNames[2]), QString("Repeat 3 "));
    QCOMPARE(QString(sgSweepHoldList.at(6)), QString("10 sec"));
    QCOMPARE(sgSweepHoldList.count, 7);
    // Every octave band the noise filter offers is also a third-octave band.
    for (const char* octave : sgOctaveNames) {
        bool found = false;
        for (const char* third : sgThirdOctaveNames)
            found = found || QString(octave) == QString(third);
        // The octave name itself is the failure message, so a failing run shows which band is
        // missing.
        QVERIFY2(found, octave);
    }
    // A default-constructed list answers at(0) with a text that converts to an empty QString.
    QCOMPARE(QString(SgNameList{}.at(0)), QString());
}

void TestSgRowModel::sineFrequencyIndex() {
    // The lookup matches whole texts and is case-sensitive. Any text it cannot find, including a
    // lowercase "khz", gives 61, one past "20 KHz" at 60.
    QCOMPARE(sgSineFrequencyIndex("1 KHz"), 34);
    QCOMPARE(sgSineFrequencyIndex("20 Hz"), 0);
    QCOMPARE(sgSineFrequencyIndex("20 KHz"), 60);
    QCOMPARE(sgSineFrequencyIndex(""), 61);
    QCOMPARE(sgSineFrequencyIndex("1 khz"), 61);
}

void TestSgRowModel::sweepRangeFollowsStoredFrequency_data() {
    QTest::addColumn<int>("sweepFrequency");
    QTest::addColumn<bool>("active");
    QTest::addColumn<Values>("values");
    // Only "Select" (4) keeps the stored start and stop. Any other sweep frequency, even one
    // outside the list like 9, is stored as -1 in rows 4 and 5, and 9 itself also becomes -1.
    QTest::newRow("Select") << 4 << true << Values{3, 4, 2, 10, 14, 54};
    QTest::newRow("1/3 Octave") << 1 << false << Values{3, 1, 2, 10, -1, -1};
    QTest::newRow("2/3 Octave") << 2 << false << Values{3, 2, 2, 10, -1, -1};
    QTest::newRow("out of list") << 9 << false << Values{3, -1, 2, 10, -1, -1};
}

void TestSgRowModel::sweepRangeFollowsStoredFrequency() {
    QFETCH(int, sweepFrequency);
    QFETCH(bool, active);
    QFETCH(Values, values);
    const SgRowModel m = shown(SgSweep, {3, sweepFrequency, 2, 10, 14, 54});
    QCOMPARE(m.values(), values);
    // Start and Stop stay visible in every case; only their enabled state, their 61-entry list and
    // the grey caption follow the sweep frequency.
    for (int r : {4, 5}) {
        QCOMPARE(m.row(r).enabled, active);
        QCOMPARE(m.row(r).list.count, active ? 61 : 0);
        QCOMPARE(m.row(r).captionGray, !active);
        QVERIFY(m.row(r).visible);
    }
    if (active) {
        QCOMPARE(text(m, 4), QString("100 Hz"));
        QCOMPARE(text(m, 5), QString("10.0 KHz"));
    }
}

void TestSgRowModel::sweepRangeFollowsHighlight() {
    // All zeros leaves the sweep frequency on index 0, which is not Select, so Start starts empty.
    SgRowModel m = shown(SgSweep, {0, 0, 0, 0, 0, 0});
    QVERIFY(m.row(4).isEmpty());

    // Moving over "Select" in the open list brings Start and Stop, from "20 Hz".
    QVERIFY(m.highlightSweepFrequency(kSgSweepSelect));
    for (int r : {4, 5}) {
        QVERIFY(m.row(r).enabled);
        QCOMPARE(m.row(r).list.count, 61);
        QCOMPARE(m.row(r).current, 0);
        QVERIFY(!m.row(r).captionGray);
    }

    // A start chosen meanwhile survives another pass over "Select", and the lists hold their
    // 61 entries once.
    m.setCurrent(4, 20);
    QVERIFY(m.highlightSweepFrequency(kSgSweepSelect));
    QCOMPARE(m.row(4).list.count, 61);
    QCOMPARE(m.row(4).current, 20);

    // Moving on to "1 Octave" (and closing the list with Escape) leaves them empty.
    QVERIFY(m.highlightSweepFrequency(3));
    for (int r : {4, 5}) {
        QVERIFY(!m.row(r).enabled);
        QVERIFY(m.row(r).isEmpty());
        QCOMPARE(m.row(r).current, -1);
        QVERIFY(m.row(r).captionGray);
    }
    QCOMPARE(m.values()[4], -1);
}

void TestSgRowModel::highlightsActOnlyOnTheirWaveforms() {
    SgRowModel sine = shown(SgSine, {0, 34, 7});
    const Values before = sine.values();
    // Each highlight returns false and changes nothing on a waveform it does not belong to. Sine's
    // row 4 also stays hidden.
    QVERIFY(!sine.highlightSweepFrequency(kSgSweepSelect));
    QVERIFY(!sine.highlightFilterMode(SgFilterThirdOctave));
    QCOMPARE(sine.values(), before);
    QVERIFY(!sine.row(4).visible);
    QVERIFY(sine.row(4).isEmpty());

    SgRowModel sweep = shown(SgSweep, {0, 4, 0, 0, 5, 6});
    // A filter-mode highlight on Sweep leaves the Start list and its current 5 untouched.
    QVERIFY(!sweep.highlightFilterMode(SgFilterFlat));
    QCOMPARE(sweep.row(4).list.count, 61);
    QCOMPARE(sweep.row(4).current, 5);

    SgRowModel none;
    // A model that has never been shown has waveform -1 and accepts no highlight.
    QVERIFY(!none.highlightSweepFrequency(kSgSweepSelect));
    QCOMPARE(none.waveform(), -1);
}

void TestSgRowModel::noiseFilterFrequency_data() {
    QTest::addColumn<int>("waveform");
    QTest::addColumn<int>("filterMode");
    QTest::addColumn<int>("storedFrequency");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("enabled");
    // Filter mode 1 offers 31 third-octave bands and mode 2 offers 10 octave bands. A stored index
    // is clamped into the list: 40 becomes 30 or 9, and -5 becomes 0. Mode 0 (flat) empties and
    // disables the row.
    QTest::newRow("pink third 40 clamps") << int(SgPinkNoise) << 1 << 40 << 31 << 30 << true;
    QTest::newRow("pink third 12") << int(SgPinkNoise) << 1 << 12 << 31 << 12 << true;
    QTest::newRow("pink octave 40 clamps") << int(SgPinkNoise) << 2 << 40 << 10 << 9 << true;
    QTest::newRow("pink octave -5 clamps") << int(SgPinkNoise) << 2 << -5 << 10 << 0 << true;
    QTest::newRow("pink flat") << int(SgPinkNoise) << 0 << 4 << 0 << -1 << false;
    // Without a filter mode the row stays empty but as the builder left it: enabled.
    QTest::newRow("white no mode") << int(SgWhiteNoise) << 7 << 4 << 0 << -1 << true;
    QTest::newRow("white octave") << int(SgWhiteNoise) << 2 << 3 << 10 << 3 << true;
}

void TestSgRowModel::noiseFilterFrequency() {
    QFETCH(int, waveform);
    QFETCH(int, filterMode);
    QFETCH(int, storedFrequency);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(bool, enabled);
    // Noise uses neither row 2 nor row 5: both are hidden and report -1 whatever was passed in.
    const SgRowModel m = shown(waveform, {1, 2, -1, filterMode, storedFrequency, -1});
    QCOMPARE(m.row(4).list.count, count);
    QCOMPARE(m.row(4).current, current);
    QCOMPARE(m.row(4).enabled, enabled);
    QVERIFY(m.row(4).visible);
    QVERIFY(!m.row(2).visible);
    QVERIFY(!m.row(5).visible);
    QCOMPARE(m.values()[2], -1);
    QCOMPARE(m.values()[5], -1);
}

void TestSgRowModel::noiseFilterModeHighlight() {
    SgRowModel m = shown(SgPinkNoise, {0, 7, -1, 0, 0, -1});
    QVERIFY(!m.row(4).enabled);

    // Highlighting third octave installs the whole third-octave list and starts at its first
    // entry.
    QVERIFY(m.highlightFilterMode(SgFilterThirdOctave));
    QCOMPARE(m.row(4).list, sgThirdOctaveList);
    QCOMPARE(m.row(4).current, 0);
    QVERIFY(m.row(4).enabled);

    // Unlike Sweep's Select, a change of filter mode does not keep the chosen entry: 20 goes back
    // to 0 when the octave list replaces it.
    m.setCurrent(4, 20);
    QVERIFY(m.highlightFilterMode(SgFilterOctave));
    QCOMPARE(m.row(4).list, sgOctaveList);
    QCOMPARE(m.row(4).current, 0);

    QVERIFY(m.highlightFilterMode(SgFilterFlat));
    QVERIFY(m.row(4).isEmpty());
    QVERIFY(!m.row(4).enabled);
    // The caption keeps its colour: only Sweep greys it.
    QVERIFY(!m.row(4).captionGray);
}

void TestSgRowModel::clamps_data() {
    QTest::addColumn<int>("waveform");
    QTest::addColumn<Values>("stored");
    QTest::addColumn<Values>("values");
    // Triangle and Square clamp frequency into 0..40: 57 and 99 become 40, and -3 becomes 0. Rows
    // 3 to 5 do not belong to these waveforms and report -1.
    QTest::newRow("triangle frequency 57")
        << int(SgTriangle) << Values{0, 57, 7} << Values{0, 40, 7, -1, -1, -1};
    QTest::newRow("triangle frequency -3")
        << int(SgTriangle) << Values{0, -3, 7} << Values{0, 0, 7, -1, -1, -1};
    QTest::newRow("square frequency 99") << int(SgSquare) << Values{0, 99, 0} << Values{0, 40, 0, -1, -1, -1};
    // Levels are not clamped: Triangle has no 44th level, Square has.
    QTest::newRow("triangle level 44") << int(SgTriangle) << Values{44, 3, 7} << Values{-1, 3, 7, -1, -1, -1};
    QTest::newRow("square level 44") << int(SgSquare) << Values{44, 3, 7} << Values{44, 3, 7, -1, -1, -1};
    // Polarity does not clamp: index 25 is stored as -1.
    QTest::newRow("polarity frequency 25")
        << int(SgPolarity) << Values{2, 25, 7} << Values{2, -1, 7, -1, -1, -1};
    // Sine's gate 8 and frequency 61 both become -1. The value 61 matches what
    // sgSineFrequencyIndex returns for an unknown text.
    QTest::newRow("sine gate 8") << int(SgSine) << Values{0, 34, 8} << Values{0, 34, -1, -1, -1, -1};
    QTest::newRow("sine frequency 61") << int(SgSine) << Values{0, 61, 7} << Values{0, -1, 7, -1, -1, -1};
    // The hold list has 7 entries (0..6), so 7 becomes -1. Frequency 0 is not Select, so Start and
    // Stop are -1 too.
    QTest::newRow("sweep hold 7") << int(SgSweep) << Values{0, 0, 7, 10, 0, 0}
                                  << Values{0, 0, -1, 10, -1, -1};
}

void TestSgRowModel::clamps() {
    QFETCH(int, waveform);
    QFETCH(Values, stored);
    QFETCH(Values, values);
    QCOMPARE(shown(waveform, stored).values(), values);
}

void TestSgRowModel::factorySine_data() {
    QTest::addColumn<int>("storedFrequency");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("frequency");
    // In factory mode the frequency list holds 27 entries from "1 KHz", that is global indexes
    // 34..60, and current is the stored index minus 34. For example, 40 gives 6 and 60 gives 26. A
    // stored index below 34, such as 10, falls back to entry 0.
    QTest::newRow("63 Hz falls back to 1 KHz") << 10 << 0 << "1 KHz";
    QTest::newRow("1 KHz") << 34 << 0 << "1 KHz";
    QTest::newRow("2.0 KHz") << 40 << 6 << "2.0 KHz";
    QTest::newRow("20 KHz") << 60 << 26 << "20 KHz";
}

void TestSgRowModel::factorySine() {
    QFETCH(int, storedFrequency);
    QFETCH(int, current);
    QFETCH(QString, frequency);
    // Level 20 and gate 2 are passed in on purpose, to show that factory mode overrides them.
    const SgRowModel m = shown(SgSine, {20, storedFrequency, 2}, kSgDialogModeFactory);
    QCOMPARE(m.row(1).list.count, 27);
    QCOMPARE(QString(m.row(1).list.at(0)), QString("1 KHz"));
    QCOMPARE(m.row(1).current, current);
    QCOMPARE(text(m, 1), frequency);
    // Mapping the shown text back to the global list gives the stored index raised to at least 34.
    QCOMPARE(sgSineFrequencyIndex(text(m, 1)), qMax(storedFrequency, 34));
    // Level and gate are fixed, the frequency stays free.
    QCOMPARE(text(m, 0), QString("0 dBu"));
    QCOMPARE(text(m, 2), QString("Continuous"));
    for (int r : {0, 2}) {
        QVERIFY(!m.row(r).enabled);
        QCOMPARE(m.row(r).style, SgRowStyle::Locked);
    }
    QVERIFY(m.row(1).enabled);
    QCOMPARE(m.row(1).style, SgRowStyle::Normal);
}

void TestSgRowModel::factoryNoise_data() {
    QTest::addColumn<int>("waveform");
    QTest::addColumn<int>("level");
    QTest::newRow("pink") << int(SgPinkNoise) << 0;
    QTest::newRow("white") << int(SgWhiteNoise) << 4;
}

void TestSgRowModel::factoryNoise() {
    QFETCH(int, waveform);
    QFETCH(int, level);
    // Factory noise forces the level to "0 dBu", which is index 0 in Pink's table and 4 in
    // White's. Row 1 is set to continuous gate and row 3 to flat filter, which leaves the filter
    // frequency empty at -1.
    const SgRowModel m = shown(waveform, {12, 2, -1, 1, 5, -1}, kSgDialogModeFactory);
    QCOMPARE(m.values(), (Values{level, kSgGateContinuous, -1, SgFilterFlat, -1, -1}));
    QCOMPARE(text(m, 0), QString("0 dBu"));
    for (int r : {0, 1, 3}) {
        QVERIFY(!m.row(r).enabled);
        QCOMPARE(m.row(r).style, SgRowStyle::Locked);
    }
    QVERIFY(!m.row(4).enabled);
    QVERIFY(m.row(4).isEmpty());
}

// A locked style stays on a row index until the next waveform's builder decides that row. Because
// rows are shared by index, Pink's gate row becomes Sine's frequency row.
void TestSgRowModel::locksLastUntilTheNextBuilder() {
    SgRowModel m = shown(SgPinkNoise, {0, 7, -1, 0, 0, -1}, kSgDialogModeFactory);
    QCOMPARE(m.row(1).style, SgRowStyle::Locked);
    // Sine's frequency row was Pink Noise's locked gate row: the Sine builder frees it.
    m.show(SgSine, {0, 34, 7}, kSgDialogModeFactory);
    QVERIFY(m.row(1).enabled);
    QCOMPARE(m.row(1).style, SgRowStyle::Normal);
    // Sweep enables every row but keeps the styles it finds.
    m.setControlState(3, 1);
    m.show(SgSweep, {0, 0, 0, 0, 0, 0}, 0);
    QVERIFY(m.row(3).enabled);
    QCOMPARE(m.row(3).style, SgRowStyle::Locked);
    m.show(SgTriangle, {0, 0, 0}, 0);
    QCOMPARE(m.row(3).style, SgRowStyle::Normal);
}

void TestSgRowModel::controlStates() {
    SgRowModel m = shown(SgSine, {0, 34, 7});
    // State 1 disables and locks the row but keeps its entry and its caption colour.
    m.setControlState(2, 1);
    QVERIFY(!m.row(2).enabled);
    QCOMPARE(m.row(2).style, SgRowStyle::Locked);
    QVERIFY(!m.row(2).captionGray);
    QCOMPARE(m.row(2).current, 7);

    // State 0 empties and disables the row, greys its caption and puts the style back to Normal,
    // so the row reports -1.
    m.setControlState(2, 0);
    QVERIFY(m.row(2).isEmpty());
    QVERIFY(!m.row(2).enabled);
    QCOMPARE(m.row(2).style, SgRowStyle::Normal);
    QVERIFY(m.row(2).captionGray);
    QCOMPARE(m.values()[2], -1);

    // Any other nonzero state, such as 5, enables the row again and clears the grey caption.
    m.setControlState(2, 5);
    QVERIFY(m.row(2).enabled);
    QVERIFY(!m.row(2).captionGray);

    const Values before = m.values();
    // Row indexes outside the model are ignored and leave every value as it was.
    m.setControlState(6, 1);
    m.setControlState(-1, 1);
    QCOMPARE(m.values(), before);
}

// Runs the tests without creating an application object, since the model needs no widgets.
QTEST_APPLESS_MAIN(TestSgRowModel)
#include "tst_sgrowmodel.moc"
