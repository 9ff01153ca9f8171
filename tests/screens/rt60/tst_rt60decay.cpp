// The maths of the RT60 decay graphs and axes as tables: the scales of every unit and range,
// levels to line heights, the curve packet, the state pictures, the cursor grab, the thirteen
// time scales and the Y labels.

#include "screens/rt60/rt60axes.h"
#include "screens/rt60/rt60decay.h"

#include "fakeinstrument.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Checks the RT60 decay-curve and axis helpers against tables of expected values. Covered are the
// scale for each unit and range, mapping levels to row counts, reading a built curve packet and
// turning it into lines, the state and impulse pictures, cursor grabbing, time-axis keys, Y labels
// and band labels. Each table-driven slot has a `_data` twin that adds named rows, and the test
// slot reads them through `QFETCH` and `QTEST`. The metatype declaration lets `Rt60Grab` serve as
// a column type in `grab_data`.
Q_DECLARE_METATYPE(Rt60Grab)

namespace {

// Builds a curve packet in three parts. First come `kRt60Columns` doubles in host byte order, with
// the last given level repeated past the end of the list. Then come int16 pixel values set to
// minus the column index, then the 640 filler bytes. Unit and range go last as little-endian
// 32-bit words.
QByteArray curveBytes(const QList<double>& levels, int unit, int range) {
    QByteArray out;
    for (int i = 0; i < kRt60Columns; ++i) {
        const double v = levels.value(i, levels.last());
        out += QByteArray(reinterpret_cast<const char*>(&v), 8);
    }
    for (int i = 0; i < kRt60Columns; ++i) {
        // Negative pixel values let the reader's check tell a column's index apart from a default
        // zero, for example column 300 reads back as -300.
        const int16_t p = int16_t(-i);
        out += QByteArray(reinterpret_cast<const char*>(&p), 2);
    }
    // The filler is nonzero, so the test can't pass just because those bytes happen to be zero.
    out += QByteArray(640, '\x55'); // not read
    return out + FakeInstrument::le32({unit, range});
}

} // namespace

class TstRt60Decay : public QObject {
    Q_OBJECT

  private slots:
    void scales_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        // Across these rows the dB SPL top drops from 130 at range 0 to 90 at range 8, which is 40
        // dB over eight ranges.
        QTest::newRow("dB SPL 0") << 0 << 0 << true << 130.0 << 70.0;
        QTest::newRow("dB SPL 8") << 0 << 8 << true << 90.0 << 30.0;
        // Rows that return false: ranges past a unit's last one, negative ranges, units outside 0
        // to 3, and the largest int as a range.
        QTest::newRow("dB SPL 9 has no scale") << 0 << 9 << false << 0.0 << 0.0;
        QTest::newRow("dBu 0") << 1 << 0 << true << 25.0 << -35.0;
        QTest::newRow("dBV 10") << 2 << 10 << true << -25.0 << -85.0;
        QTest::newRow("Volt 5") << 3 << 5 << true << 0.0 << -60.0;
        QTest::newRow("Volt 11") << 3 << 11 << false << 0.0 << 0.0;
        QTest::newRow("negative range") << 1 << -1 << false << 0.0 << 0.0;
        QTest::newRow("unit 4") << 4 << 0 << false << 0.0 << 0.0;
        QTest::newRow("unit 7") << 7 << 3 << false << 0.0 << 0.0;
        QTest::newRow("unit -1") << -1 << 0 << false << 0.0 << 0.0;
        QTest::newRow("huge range") << 0 << std::numeric_limits<int>::max() << false << 0.0 << 0.0;
    }
    void scales() {
        QFETCH(int, unit);
        QFETCH(int, range);
        QFETCH(bool, valid);
        // Reading `s` whole afterwards in the failing branch proves the call wrote nothing to it.
        Rt60Scale s{1, 2}; // left alone when the unit or range has no scale
        QCOMPARE(rt60ScaleFor(unit, range, &s), valid);
        if (valid) {
            QTEST(s.top, "top");
            QTEST(s.bottom, "bottom");
            // Each valid scale spans exactly 60 dB, whatever its unit.
            QCOMPARE(s.top - s.bottom, 60.0);
        } else {
            QCOMPARE(s, (Rt60Scale{1, 2}));
        }
    }

    // Rows cover clamping. Levels at or below the bottom give 0, and levels at or above the top
    // give the full height. Non-finite levels also give 0, so positive infinity differs from
    // 1e300.
    void levelToPixel_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("range");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rows");
        QTest::newRow("100 dB SPL: (100 - 70) x 112 / 60") << 0 << 0 << 100.0 << 112 << 56;
        QTest::newRow("at the bottom") << 0 << 0 << 70.0 << 112 << 0;
        QTest::newRow("below") << 0 << 0 << 12.0 << 112 << 0;
        QTest::newRow("at the top") << 0 << 0 << 130.0 << 112 << 112;
        QTest::newRow("above") << 0 << 0 << 1e300 << 112 << 112;
        QTest::newRow("absent") << 0 << 0 << -256.0 << 112 << 0;
        QTest::newRow("absent on a scale that would hold it") << 1 << 0 << -256.0 << 112 << 0;
        QTest::newRow("NaN") << 0 << 0 << std::nan("") << 112 << 0;
        QTest::newRow("infinity") << 0 << 0 << std::numeric_limits<double>::infinity() << 112 << 0;
        QTest::newRow("dBV range 10: -55") << 2 << 10 << -55.0 << 112 << 56;
        // (70.9 - 70) x 112 / 60 = 1.68, which is cut to 1 row rather than rounded to 2.
        QTest::newRow("truncated toward zero") << 0 << 0 << 70.9 << 112 << 1;
        // Doubling the height doubles the rows: (100 - 70) x 224 / 60 = 112.
        QTest::newRow("tall plot") << 0 << 0 << 100.0 << 224 << 112;
        QTest::newRow("dBu 0: -34.5") << 1 << 0 << -34.5 << 112 << 0; // (-34.5 + 35) x 112 / 60
    }
    void levelToPixel() {
        QFETCH(int, unit);
        QFETCH(int, range);
        QFETCH(double, level);
        QFETCH(int, height);
        Rt60Scale s;
        QVERIFY(rt60ScaleFor(unit, range, &s));
        QTEST(rt60LevelToPixel(level, s, height), "rows");
    }

    // A curve packet: levels (non-finite ones absent), pixel values, unit and range, whatever
    // the host's byte order; the 640 bytes in between are not read.
    void curvePacket() {
        // NaN and minus infinity should both read back as the absent level. 71.0 is repeated by
        // `curveBytes` through column 319.
        QList<double> levels{100.0, std::nan(""), -std::numeric_limits<double>::infinity(), 71.0};
        const QByteArray bytes = curveBytes(levels, 3, 9);
        // The size check makes sure the built bytes match the layout `rt60ReadCurve` expects
        // before parsing.
        QCOMPARE(bytes.size(), kRt60CurveBytes);
        Rt60Curve c;
        rt60ReadCurve(reinterpret_cast<const unsigned char*>(bytes.constData()), &c);
        QCOMPARE(c.levels[0], 100.0);
        QCOMPARE(c.levels[1], kRt60AbsentLevel);
        QCOMPARE(c.levels[2], kRt60AbsentLevel);
        QCOMPARE(c.levels[319], 71.0);
        QCOMPARE(c.pixels[0], int16_t(0));
        QCOMPARE(c.pixels[300], int16_t(-300));
        QCOMPARE(c.unit, 3);
        QCOMPARE(c.range, 9);

        Rt60Line lines[kRt60Columns];
        // The lines use the dB SPL range 0 scale, not the unit 3 and range 9 carried in the
        // packet, so mapping depends only on the scale passed in.
        Rt60Scale s;
        rt60ScaleFor(0, 0, &s);
        rt60MapCurve(c.levels, s, 112, lines);
        // The first field is 112 minus the rows: 100 dB gives 56 rows, so 112 - 56 = 56. Column
        // 319 at 71 dB gives 1 row, so 111.
        QCOMPARE(lines[0], (Rt60Line{56, 112}));
        QCOMPARE(lines[1], (Rt60Line{112, 112})); // absent: a dot on the base row
        QCOMPARE(lines[319], (Rt60Line{111, 112}));
    }

    // Tall versus normal is chosen by `rt60TallPlot`. A plot 224 high counts as tall, and 223 does
    // not.
    void pictures_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("trigger");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("tall");
        QTest::newRow("idle") << 0 << 1 << "rt60.png"
                              << "rt60.png";
        QTest::newRow("background noise") << 1 << 0 << "595.bmp"
                                          << "600.bmp";
        // In state 2 only trigger 0 picks the internal picture, and the row after it shows trigger
        // 5 getting the external one.
        QTest::newRow("waiting, internal") << 2 << 0 << "598.bmp"
                                           << "601.bmp";
        QTest::newRow("waiting, external") << 2 << 1 << "599.bmp"
                                           << "602.bmp";
        QTest::newRow("waiting, any other trigger is external") << 2 << 5 << "599.bmp"
                                                                << "602.bmp";
        QTest::newRow("calculating") << 3 << 1 << "596.bmp"
                                     << "604.bmp";
        QTest::newRow("finished") << 4 << 0 << "rt60.png"
                                  << "rt60.png";
        QTest::newRow("state 5 sets none") << 5 << 0 << ""
                                           << "";
        QTest::newRow("state -1 sets none") << -1 << 0 << ""
                                            << "";
    }
    void pictures() {
        QFETCH(int, state);
        QFETCH(int, trigger);
        // Turns a null picture pointer into an empty `QString`, so the "sets none" rows can expect
        // "".
        auto name = [](const char* p) { return p ? QString::fromLatin1(p) : QString(); };
        QTEST(name(rt60StatePicture(state, trigger, rt60TallPlot(112))), "normal");
        QTEST(name(rt60StatePicture(state, trigger, rt60TallPlot(224))), "tall");
        QVERIFY(!rt60TallPlot(223));
    }

    // The first argument and the tall flag both change the picture, as the four pairs show.
    void impulseDone() {
        QCOMPARE(QString(rt60ImpulseDonePicture(0, false)), QStringLiteral("597.bmp"));
        QCOMPARE(QString(rt60ImpulseDonePicture(0, true)), QStringLiteral("603.bmp"));
        QCOMPARE(QString(rt60ImpulseDonePicture(1, false)), QStringLiteral("615.bmp"));
        QCOMPARE(QString(rt60ImpulseDonePicture(2, true)), QStringLiteral("624.bmp"));
    }

    void grab_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<Rt60Grab>("grabbed");
        // A cursor is grabbed when x is within 3 pixels of it: 253 - 250 = 3 grabs A, and 254 is 4
        // away and grabs nothing.
        QTest::newRow("3 right of A") << 253 << 250 << 200 << Rt60Grab::CursorA;
        QTest::newRow("4 right of A") << 254 << 250 << 200 << Rt60Grab::None;
        QTest::newRow("3 left of B") << 197 << 250 << 200 << Rt60Grab::CursorB;
        // x = 251 is 1 from A and 1 from B, and A wins the tie.
        QTest::newRow("both near: A") << 251 << 250 << 252 << Rt60Grab::CursorA;
        // Cursors at `INT_MIN` and `INT_MAX` must give None for x = 0.
        QTest::newRow("cursors from a file at the int limits")
            << 0 << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << Rt60Grab::None;
    }
    void grab() {
        QFETCH(int, x);
        QFETCH(int, a);
        QFETCH(int, b);
        QTEST(rt60GrabCursor(x, a, b), "grabbed");
    }

    // ---- axes ----

    void timeScales_data() {
        // Indices 0 to 8 are in mS with a key step of (index + 2) x 10 ms, so index 0 steps 20 and
        // index 8 steps 100. Each axis has ten keys starting at "0".
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("keys");
        const QStringList ms[9] = {
            {"20", "40", "60", "80", "100", "120", "140", "160", "180"},
            {"30", "60", "90", "120", "150", "180", "210", "240", "270"},
            {"40", "80", "120", "160", "200", "240", "280", "320", "360"},
            {"50", "100", "150", "200", "250", "300", "350", "400", "450"},
            {"60", "120", "180", "240", "300", "360", "420", "480", "540"},
            {"70", "140", "210", "280", "350", "420", "490", "560", "630"},
            {"80", "160", "240", "320", "400", "480", "560", "640", "720"},
            {"90", "180", "270", "360", "450", "540", "630", "720", "810"},
            {"100", "200", "300", "400", "500", "600", "700", "800", "900"},
        };
        // The rows are named by their index through the printf-style format.
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%d", i) << i << "mS" << (QStringList{"0"} + ms[i]);
        // Indices 9 to 12 switch to seconds with steps of 0.15, 0.20, 0.25 and 0.50, printed to
        // two decimals.
        QTest::addRow("9") << 9 << "Sec" << QStringList{"0",    "0.15", "0.30", "0.45", "0.60",
                                                        "0.75", "0.90", "1.05", "1.20", "1.35"};
        QTest::addRow("10") << 10 << "Sec" << QStringList{"0",    "0.20", "0.40", "0.60", "0.80",
                                                          "1.00", "1.20", "1.40", "1.60", "1.80"};
        QTest::addRow("11") << 11 << "Sec" << QStringList{"0",    "0.25", "0.50", "0.75", "1.00",
                                                          "1.25", "1.50", "1.75", "2.00", "2.25"};
        QTest::addRow("12") << 12 << "Sec" << QStringList{"0",    "0.50", "1.00", "1.50", "2.00",
                                                          "2.50", "3.00", "3.50", "4.00", "4.50"};
    }
    void timeScales() {
        QFETCH(int, index);
        QVERIFY(rt60TimeScaleValid(index));
        const Rt60TimeAxis axis = rt60TimeAxis(index);
        QTEST(axis.unit, "unit");
        // `axis.keys` is copied through its iterators, so any range of `QString` compares against
        // the expected list.
        QTEST(QStringList(axis.keys.begin(), axis.keys.end()), "keys");
    }
    void yLabels_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("range");
        QTest::addColumn<QList<int>>("labels"); // empty: none
        // Labels start 10 below the scale top and step down 10 each: the dB SPL 0 top of 130 gives
        // 120 to 80, and the dBV 10 top of -25 gives -35 to -75.
        QTest::newRow("dB SPL 0") << 0 << 0 << QList<int>{120, 110, 100, 90, 80};
        QTest::newRow("dB SPL 8") << 0 << 8 << QList<int>{80, 70, 60, 50, 40};
        // Ranges 9 and 10 of dB SPL give no labels, matching `rt60ScaleFor` rejecting range 9.
        QTest::newRow("dB SPL 9") << 0 << 9 << QList<int>{};
        QTest::newRow("dB SPL 10 (a line range)") << 0 << 10 << QList<int>{};
        QTest::newRow("dBu 0") << 1 << 0 << QList<int>{15, 5, -5, -15, -25};
        QTest::newRow("dBV 10") << 2 << 10 << QList<int>{-35, -45, -55, -65, -75};
        QTest::newRow("Volt 3") << 3 << 3 << QList<int>{0, -10, -20, -30, -40};
        QTest::newRow("unit 4") << 4 << 0 << QList<int>{};
    }
    void yLabels() {
        QFETCH(int, unit);
        QFETCH(int, range);
        QFETCH(QList<int>, labels);
        // The array starts zeroed and is compared only when labels are expected. The return value
        // must be true exactly when the row has labels.
        std::array<int, kRt60YKeys> got{};
        QCOMPARE(rt60YAxisLabels(unit, range, &got), !labels.isEmpty());
        if (!labels.isEmpty()) QCOMPARE(QList<int>(got.begin(), got.end()), labels);
    }

    // Bands 0 to 9 run from 31.5 Hz to 16.0 KHz, and indices outside that give an empty string.
    void bandLabels() {
        QCOMPARE(rt60BandLabel(0), QStringLiteral("31.5 Hz"));
        QCOMPARE(rt60BandLabel(5), QStringLiteral("1.0 KHz"));
        QCOMPARE(rt60BandLabel(9), QStringLiteral("16.0 KHz"));
        QCOMPARE(rt60BandLabel(10), QString());
        QCOMPARE(rt60BandLabel(-1), QString());
    }
};

// The moc include is needed because the `Q_OBJECT` class is declared in this .cpp file, not in a
// header.
QTEST_MAIN(TstRt60Decay)
#include "tst_rt60decay.moc"
