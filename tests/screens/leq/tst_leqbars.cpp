// The Leq graphs' maths as tables: the six 10 dB segments of the bar heights on both graph
// heights, levels that are missing or not numbers, the scale of each range, the press that
// hits a bar, the readout texts, and the measuring-time keys of the setup dialog.

#include "screens/leq/leqbars.h"
#include "screens/leq/leqduration.h"

#include <QtTest>

#include <limits>

// Tests the pure Leq graph functions through QtTest data tables: each `_data` slot adds columns
// and named rows, and the slot of the same name fetches one row at a time, calls one function and
// compares its result. The metatype declarations let LeqDuration and LeqDurationKey be used as
// table columns. The slots share no state. barHeight first needs leqScaleFor to succeed, because
// only the scale's bottom is passed on to the height function.
Q_DECLARE_METATYPE(LeqDuration)
Q_DECLARE_METATYPE(LeqDurationKey)

namespace {

// Inputs no measured level can take; the tables feed them in to check heights and kept values for
// levels that are not finite numbers.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each table slot is paired with the test slot of the same name, which runs once per row.
class TstLeqBars : public QObject {
    Q_OBJECT

  private slots:
    // Height above the bottom edge: 0 at or below the scale, along the segment a level falls
    // in (its upper end included), the full graph above the scale.
    void barHeight_data() {
        QTest::addColumn<int>("graphHeight");
        QTest::addColumn<int>("range");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("height");
        // The 116-pixel graph, range 0 (70 .. 130 dB): segments of 21, 19, 19, 19, 19, 19 pixels.
        QTest::newRow("116: the bottom") << 116 << 0 << 70.0 << 0;
        QTest::newRow("116: none") << 116 << 0 << -256.0 << 0;
        QTest::newRow("116: below the scale") << 116 << 0 << 12.0 << 0;
        // 75 dB is halfway along segment 1 (70 .. 80 dB, 21 pixels), so 10.5 pixels, truncated to
        // 10.
        QTest::newRow("116: inside segment 1") << 116 << 0 << 75.0 << 10;
        QTest::newRow("116: top of segment 1") << 116 << 0 << 80.0 << 21;
        // 80.01 dB lies 0.001 of the way into segment 2, so 21 + 0.019 pixels, which truncates to
        // 21.
        QTest::newRow("116: just into segment 2") << 116 << 0 << 80.01 << 21;
        // 85 dB gives 21 + 19 * 0.5 = 30.5, truncated to 30.
        QTest::newRow("116: inside segment 2, truncated") << 116 << 0 << 85.0 << 30;
        QTest::newRow("116: top of segment 2") << 116 << 0 << 90.0 << 40;
        QTest::newRow("116: top of segment 3") << 116 << 0 << 100.0 << 59;
        QTest::newRow("116: top of segment 4") << 116 << 0 << 110.0 << 78;
        QTest::newRow("116: top of segment 5") << 116 << 0 << 120.0 << 97;
        QTest::newRow("116: top of segment 6, the full graph") << 116 << 0 << 130.0 << 116;
        QTest::newRow("116: above the scale") << 116 << 0 << 131.0 << 116;
        // The 228-pixel graph: segments of 39, 38, 38, 38, 38, 37 pixels.
        QTest::newRow("228: top of segment 1") << 228 << 0 << 80.0 << 39;
        QTest::newRow("228: top of segment 2") << 228 << 0 << 90.0 << 77;
        QTest::newRow("228: top of segment 3") << 228 << 0 << 100.0 << 115;
        QTest::newRow("228: top of segment 4") << 228 << 0 << 110.0 << 153;
        QTest::newRow("228: top of segment 5") << 228 << 0 << 120.0 << 191;
        // 125 dB gives 191 + 37 * 0.5 = 209.5, truncated to 209; the six segments sum to 228, just
        // as 21 + 5 * 19 sums to 116.
        QTest::newRow("228: inside segment 6") << 228 << 0 << 125.0 << 209;
        QTest::newRow("228: top of segment 6") << 228 << 0 << 130.0 << 228;
        // The scale follows the range: range 8 is 30 .. 90 dB.
        QTest::newRow("range 8: the bottom") << 116 << 8 << 30.0 << 0;
        QTest::newRow("range 8: top of segment 1") << 116 << 8 << 40.0 << 21;
        QTest::newRow("range 8: the top") << 116 << 8 << 90.0 << 116;
        // Levels that are no numbers, or far outside any scale.
        QTest::newRow("not a number") << 116 << 0 << kNan << 0;
        QTest::newRow("minus infinity") << 116 << 0 << -kInf << 0;
        QTest::newRow("plus infinity") << 116 << 0 << kInf << 116;
        QTest::newRow("1e300") << 228 << 0 << 1e300 << 228;
        QTest::newRow("-1e300") << 228 << 0 << -1e300 << 0;
    }
    void barHeight() {
        QFETCH(int, graphHeight);
        QFETCH(int, range);
        QFETCH(double, level);
        QFETCH(int, height);
        LeqScale scale;
        // Type 0 is dB SPL, whose ranges 0 .. 8 all exist, so this lookup must succeed for every
        // row.
        QVERIFY(leqScaleFor(0, range, &scale));
        // A height equal to kLeqGraphShared picks the shared grid rows, and any other height picks
        // the rows of the graph shown alone.
        const LeqGridRows& rows = graphHeight == kLeqGraphShared ? kLeqRowsShared : kLeqRowsAlone;
        QCOMPARE(leqBarHeight(level, scale.bottom, graphHeight, rows), height);
    }

    // Every level a graph keeps is a number: the rest counts as missing.
    void levelsTaken_data() {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("kept");
        QTest::newRow("a level") << 84.96 << 84.96;
        QTest::newRow("none") << -256.0 << -256.0;
        QTest::newRow("not a number") << kNan << -256.0;
        QTest::newRow("infinity") << kInf << -256.0;
        QTest::newRow("minus infinity") << -kInf << -256.0;
    }
    void levelsTaken() {
        QFETCH(double, level);
        QFETCH(double, kept);
        QCOMPARE(leqTakeLevel(level), kept);
    }

    void scaleOfARange_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::newRow("dB SPL, range 0") << 0 << 0 << true << 130.0 << 70.0;
        QTest::newRow("dB SPL, range 7") << 0 << 7 << true << 95.0 << 35.0;
        QTest::newRow("dB SPL, range 8") << 0 << 8 << true << 90.0 << 30.0;
        // The dB SPL table ends at range 8, so ranges 9 and -1 are refused.
        QTest::newRow("dB SPL, range 9") << 0 << 9 << false << 0.0 << 0.0;
        QTest::newRow("dB SPL, range -1") << 0 << -1 << false << 0.0 << 0.0;
        QTest::newRow("dBu, range 0") << 1 << 0 << true << 25.0 << -35.0;
        // Ranges of other types run further: Volt accepts range 10, while dBV refuses 11 and type
        // 4 is refused outright.
        QTest::newRow("Volt, range 10") << 3 << 10 << true << -25.0 << -85.0;
        QTest::newRow("dBV, range 11") << 2 << 11 << false << 0.0 << 0.0;
        QTest::newRow("type 4") << 4 << 0 << false << 0.0 << 0.0;
    }
    void scaleOfARange() {
        QFETCH(int, type);
        QFETCH(int, range);
        QFETCH(bool, valid);
        QFETCH(double, top);
        QFETCH(double, bottom);
        // The scale is preset to {1, 2} so that a refused lookup can be seen to leave it as it
        // was.
        LeqScale scale{1, 2};
        QCOMPARE(leqScaleFor(type, range, &scale), valid);
        if (!valid) {
            QCOMPARE(scale.top, 1.0); // untouched
            return;
        }
        QCOMPARE(scale.top, top);
        QCOMPARE(scale.bottom, bottom);
    }

    void scaleKeyTexts_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("texts");
        // The five labels run from the range's top minus 10 down in 10 dB steps: range 0 (top 130)
        // gives 120 .. 80, and range 7 (top 95) gives 85 .. 45.
        QTest::newRow("range 0") << 0 << QStringList{"120", "110", "100", "90", "80"};
        QTest::newRow("range 7") << 7 << QStringList{"85", "75", "65", "55", "45"};
        QTest::newRow("range 8") << 8 << QStringList{"80", "70", "60", "50", "40"};
    }
    void scaleKeyTexts() {
        QFETCH(int, range);
        QFETCH(QStringList, texts);
        const std::array<QString, 5> keys = leqScaleKeyTexts(range);
        QCOMPARE(QStringList(keys.begin(), keys.end()), texts);
    }

    // A press at graph x (the plot starting 2 further right) hits bar i within [p, p + 26].
    void pressHitsABar_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("bar");
        // With a plot offset of 2, bar i covers x from 3 + 29 * i to 3 + 29 * i + 26, so bar 1
        // starts at 32, bar 5 at 148, and bar 10 ends at 319.
        QTest::newRow("x 0") << 0 << -1;
        QTest::newRow("x 2") << 2 << -1;
        QTest::newRow("x 3: bar 0") << 3 << 0;
        QTest::newRow("x 29: bar 0") << 29 << 0;
        // The two pixels 30 and 31 lie between bar 0 and bar 1, so a press there hits no bar and
        // gives -1.
        QTest::newRow("x 30: between") << 30 << -1;
        QTest::newRow("x 31: between") << 31 << -1;
        QTest::newRow("x 32: bar 1") << 32 << 1;
        QTest::newRow("x 148: bar 5") << 148 << 5;
        QTest::newRow("x 319: bar 10") << 319 << 10;
        QTest::newRow("x 320: past the last") << 320 << -1;
    }
    void pressHitsABar() {
        QFETCH(int, x);
        QFETCH(int, bar);
        QCOMPARE(leqHitBar(x, 2), bar);
    }

    void readoutTexts() {
        // -256 is the missing level and shows as dashes; other levels round to one decimal, so
        // 84.96 becomes 85.0.
        QCOMPARE(leqLevelText(-256), QStringLiteral("- - -"));
        QCOMPARE(leqLevelText(84.96), QStringLiteral("85.0"));
        QCOMPARE(leqLevelText(-3.04), QStringLiteral("-3.0"));
        // The maximum text is the level text behind a yellow font tag, dashes included.
        QCOMPARE(leqMaxText(-256), QStringLiteral("<font color=yellow>- - -"));
        QCOMPARE(leqMaxText(84.96), QStringLiteral("<font color=yellow>85.0"));
        // Band indices run 0 .. 10, with 10 the overall bar; any index outside them gives an empty
        // string.
        QCOMPARE(leqBandName(0), QStringLiteral("31.5Hz"));
        QCOMPARE(leqBandName(5), QStringLiteral("1KHz"));
        QCOMPARE(leqBandName(10), QStringLiteral("ALLHz"));
        QCOMPARE(leqBandName(11), QString());
        QCOMPARE(leqBandName(-1), QString());
    }

    // The six Up and Down keys: each field wraps on its own, nothing carries or borrows, and
    // no step makes the time longer than 48:00:00.
    void durationSteps_data() {
        QTest::addColumn<LeqDuration>("from");
        QTest::addColumn<LeqDurationKey>("key");
        QTest::addColumn<LeqDuration>("to");
        using K = LeqDurationKey;
        const LeqDuration max{48, 0, 0};
        // At 48:00:00, SecondUp would give 48:00:01, and SecondDown, which wraps without
        // borrowing, would give 48:00:59; both are over the limit, so the time stays.
        QTest::newRow("48:00:00 SecondUp stays") << max << K::SecondUp << max;
        QTest::newRow("48:00:00 MinuteUp stays") << max << K::MinuteUp << max;
        QTest::newRow("48:00:00 SecondDown stays") << max << K::SecondDown << max;
        QTest::newRow("48:00:00 MinuteDown stays") << max << K::MinuteDown << max;
        QTest::newRow("48:00:00 HourUp wraps to 0") << max << K::HourUp << LeqDuration{0, 0, 0};
        QTest::newRow("48:00:00 HourDown") << max << K::HourDown << LeqDuration{47, 0, 0};
        // HourDown from hour 0 wraps to 48 only when minutes and seconds are zero; otherwise it
        // lands on 47, since 48 with anything left over would be too long.
        QTest::newRow("00:00:00 HourDown wraps to 48") << LeqDuration{0, 0, 0} << K::HourDown << max;
        QTest::newRow("00:00:01 HourDown wraps to 47")
            << LeqDuration{0, 0, 1} << K::HourDown << LeqDuration{47, 0, 1};
        QTest::newRow("00:10:00 HourDown wraps to 47")
            << LeqDuration{0, 10, 0} << K::HourDown << LeqDuration{47, 10, 0};
        QTest::newRow("47:30:00 HourUp wraps, the rest stays")
            << LeqDuration{47, 30, 0} << K::HourUp << LeqDuration{0, 30, 0};
        QTest::newRow("47:00:00 HourUp reaches 48") << LeqDuration{47, 0, 0} << K::HourUp << max;
        // Seconds wrap from 59 to 0 while the minutes stay at 59, so the fields never carry into
        // each other.
        QTest::newRow("47:59:59 SecondUp wraps without carry")
            << LeqDuration{47, 59, 59} << K::SecondUp << LeqDuration{47, 59, 0};
        QTest::newRow("47:59:59 MinuteUp wraps without carry")
            << LeqDuration{47, 59, 59} << K::MinuteUp << LeqDuration{47, 0, 59};
        QTest::newRow("12:00:00 SecondDown wraps without borrow")
            << LeqDuration{12, 0, 0} << K::SecondDown << LeqDuration{12, 0, 59};
        QTest::newRow("12:00:00 MinuteDown wraps without borrow")
            << LeqDuration{12, 0, 0} << K::MinuteDown << LeqDuration{12, 59, 0};
        QTest::newRow("47:59:00 MinuteUp wraps")
            << LeqDuration{47, 59, 0} << K::MinuteUp << LeqDuration{47, 0, 0};
        QTest::newRow("47:59:00 SecondUp") << LeqDuration{47, 59, 0} << K::SecondUp << LeqDuration{47, 59, 1};
        QTest::newRow("00:05:00 SecondUp") << LeqDuration{0, 5, 0} << K::SecondUp << LeqDuration{0, 5, 1};
        QTest::newRow("00:05:00 MinuteDown") << LeqDuration{0, 5, 0} << K::MinuteDown << LeqDuration{0, 4, 0};
        // A time reported above 48:00:00 stays until a key changes it.
        QTest::newRow("48:30:00 MinuteUp: 48:31:00 is too long")
            << LeqDuration{48, 30, 0} << K::MinuteUp << LeqDuration{48, 30, 0};
        QTest::newRow("48:30:00 MinuteDown")
            << LeqDuration{48, 30, 0} << K::MinuteDown << LeqDuration{48, 29, 0};
    }
    void durationSteps() {
        QFETCH(LeqDuration, from);
        QFETCH(LeqDurationKey, key);
        QFETCH(LeqDuration, to);
        const LeqDuration got = leqStepDuration(from, key);
        // The rows are compared through their hh:mm:ss texts, so one string check covers all three
        // fields and a failure prints both times.
        QCOMPARE(leqDurationText(got), leqDurationText(to));
    }

    void durationFields() {
        QCOMPARE(leqDurationText({5, 7, 9}), QStringLiteral("05:07:09"));
        // The text pads each field to two digits and does not clamp it, so out-of-range fields
        // such as 49 and 60 appear as given.
        QCOMPARE(leqDurationText({49, 60, 0}), QStringLiteral("49:60:00"));
    }
};

QTEST_MAIN(TstLeqBars)
#include "tst_leqbars.moc"
