// The band maths of the RTA graphs as tables: the four layouts, the EQ centring, the loudest
// band, the mouse hit, the cursor limit, the peak-hold timing and the subtract/sum strokes.

#include "screens/rta/rtabands.h"

#include <QtTest>

namespace {

// Fills all kRtaBandCount bars with one shape. A top equal to the bottom, as with 112 and 112, is
// an empty bar.
std::array<RtaBar, kRtaBandCount> flatBars(int top, int bottom) {
    std::array<RtaBar, kRtaBandCount> bars;
    bars.fill(RtaBar{top, bottom});
    return bars;
}

} // namespace

// Each table test has a _data slot that builds its rows and a matching slot that QtTest runs once
// per row.
class TstRtaGraphBands : public QObject {
    Q_OBJECT
  private slots:
    void layouts_data();
    void layouts();
    void barsOfALayoutNeverTouch_data();
    void barsOfALayoutNeverTouch();
    void valueIndexOfCoarseBands_data();
    void valueIndexOfCoarseBands();
    void eqCentring_data();
    void eqCentring();
    void normalBarsStandOnTheBaseline();
    void loudestBand_data();
    void loudestBand();
    void mouseHit_data();
    void mouseHit();
    void cursorLimit_data();
    void cursorLimit();
    void peakHoldResetTiming_data();
    void peakHoldResetTiming();
    void peakHoldMarksFollowTheHighestTop();
    void peakHoldWaitsWhileMarksAreHidden();
    void peakHoldDrawsNothingOffOrInEq();
    void sceneOrderAndColours();
    void sceneOfTheEqView();
    void sceneOfAnInvalidOctaveIsEmpty();
    void subSumLayouts_data();
    void subSumLayouts();
    void subSumStrokes();
};

// ---- layouts ----

void TstRtaGraphBands::layouts_data() {
    // The left edges step by a fixed pitch. In 1/3, bars 0 and 1 start at 3 and 13, so bar 31
    // starts at 3 + 31 × 10 = 313. In 1/1 the pitch is 29: 5 + 10 × 29 = 295.
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("firstLeft");
    QTest::addColumn<int>("secondLeft");
    QTest::addColumn<int>("lastLeft");
    QTest::addColumn<int>("firstHit");
    QTest::addColumn<int>("arrowOffset");
    // 1/6 has a pitch of 5 with 3-pixel bars: 5 + 61 × 5 = 310. Its arrow offset is 0 because (3 +
    // 1) / 2 - 2 = 0.
    QTest::newRow("1/6") << 0 << 62 << 3 << 5 << 10 << 310 << 5 << 0;
    QTest::newRow("1/3") << 1 << 32 << 8 << 3 << 13 << 313 << 3 << 2;
    QTest::newRow("2/3") << 2 << 16 << 18 << 5 << 25 << 305 << 3 << 7;
    QTest::newRow("1/1") << 3 << 11 << 26 << 5 << 34 << 295 << 5 << 11;
}

// Checks each layout against its table row: the count, the bar width, three left edges and the hit
// start. It also checks where the ALL entry comes from, the arrow's place, and the pixel box of
// the first and the last bar.
void TstRtaGraphBands::layouts() {
    QFETCH(int, octave);
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, firstLeft);
    QFETCH(int, secondLeft);
    QFETCH(int, lastLeft);
    QFETCH(int, firstHit);
    QFETCH(int, arrowOffset);
    QCOMPARE(rtaBandCounts[octave], count);
    QCOMPARE(rtaLayouts[octave].count, count);
    QCOMPARE(rtaBarWidths[octave], width);
    QCOMPARE(rtaBarLeft(octave, 0), firstLeft);
    QCOMPARE(rtaBarLeft(octave, 1), secondLeft);
    QCOMPARE(rtaBarLeft(octave, count - 1), lastLeft);
    QCOMPARE(rtaHitLeft(octave, 0), firstHit);
    // The ALL bar is always the last and takes value 61.
    QCOMPARE(rtaBandSource(octave, count - 1), kRtaAllEntry);
    // The arrow's middle dot stands over the bar's middle (w / 2 rounded up).
    QCOMPARE(arrowOffset + 2, (width + 1) / 2);
    // Every bar starts inside the 320-pixel plot (the wide ALL bars reach its edge).
    QVERIFY(rtaBarPixels(octave, count - 1, 0, 10).left() < 320);
    // The widest ALL bar may run past the 320-pixel plot, but only by less than five pixels.
    QVERIFY(rtaBarPixels(octave, count - 1, 0, 10).right() < 325);
    // The pixel box is one column wider than the bar width and runs from the top to one row past
    // the given bottom. For 1/3 this gives QRect(3, 20, 9, 81).
    QCOMPARE(rtaBarPixels(octave, 0, 20, 99), QRect(firstLeft, 20, width + 1, 81));
}

void TstRtaGraphBands::barsOfALayoutNeverTouch_data() {
    // One row per octave, numbered 0 to kRtaOctaveCount - 1.
    QTest::addColumn<int>("octave");
    for (int o = 0; o < kRtaOctaveCount; ++o)
        QTest::addRow("octave %d", o) << o;
}

// At least one free column must separate neighbours. In 1/6, bar 0 covers x 5 to 8 and bar 1
// starts at 10, with 8 + 1 < 10.
void TstRtaGraphBands::barsOfALayoutNeverTouch() {
    QFETCH(int, octave);
    for (int i = 1; i < rtaBandCounts[octave]; ++i) {
        const QRect left = rtaBarPixels(octave, i - 1, 0, 50), right = rtaBarPixels(octave, i, 0, 50);
        QVERIFY2(left.right() + 1 < right.left(),
                 qPrintable(QStringLiteral("bars %1 and %2").arg(i - 1).arg(i)));
    }
}

// Coarse bars read every n-th entry of the 62-value 1/6 array. In 1/3 bar i reads entry 2i (17
// reads 34). In 2/3 it reads 2 + 4i (14 reads 58). In 1/1 it reads 4 + 6i (9 reads 58). ALL reads
// 61.
void TstRtaGraphBands::valueIndexOfCoarseBands_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("value");
    QTest::newRow("1/6 bar 34 (1 kHz)") << 0 << 34 << 34;
    QTest::newRow("1/3 bar 17 (1 kHz)") << 1 << 17 << 34;
    QTest::newRow("1/3 bar 30 (20 kHz)") << 1 << 30 << 60;
    QTest::newRow("1/3 ALL") << 1 << 31 << 61;
    QTest::newRow("2/3 bar 0 (25 Hz)") << 2 << 0 << 2;
    QTest::newRow("2/3 bar 14 (16 kHz)") << 2 << 14 << 58;
    QTest::newRow("1/1 bar 0 (31.5 Hz)") << 3 << 0 << 4;
    QTest::newRow("1/1 bar 9 (16 kHz)") << 3 << 9 << 58;
    QTest::newRow("1/1 ALL") << 3 << 10 << 61;
}

void TstRtaGraphBands::valueIndexOfCoarseBands() {
    QFETCH(int, octave);
    QFETCH(int, bar);
    QFETCH(int, value);
    QCOMPARE(rtaBandSource(octave, bar), value);
}

// ---- bar shapes ----

void TstRtaGraphBands::eqCentring_data() {
    // The raw byte h reads as h for 0 to 127 and as h - 255 above that, so 255 reads 0 and 128
    // reads -127. A rising bar runs from mid - v + 2 up to mid: 3 gives 55 to 56. A hanging bar
    // has top mid + |v| + 2 and bottom mid + 2: -10 gives 68 and 58. Zero gives top and bottom
    // both at mid + 2.
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("plotHeight");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // mid = 56 for the 112-pixel plot, 114 for the 228-pixel one.
    QTest::newRow("255 is 0: no bar") << 255 << 112 << 0 << 58 << 58;
    QTest::newRow("0: no bar") << 0 << 112 << 0 << 58 << 58;
    QTest::newRow("3: smallest bar above the middle") << 3 << 112 << 3 << 55 << 56;
    QTest::newRow("127: tallest rise") << 127 << 112 << 127 << -69 << 56;
    QTest::newRow("128 is -127: hangs below") << 128 << 112 << -127 << 185 << 58;
    QTest::newRow("245 is -10") << 245 << 112 << -10 << 68 << 58;
    QTest::newRow("tall plot, 20") << 20 << 228 << 20 << 96 << 114;
    QTest::newRow("tall plot, 235 is -20") << 235 << 228 << -20 << 136 << 116;
}

// Checks both the signed value and the bar shape. A hanging bar is stored with its top below its
// bottom.
void TstRtaGraphBands::eqCentring() {
    QFETCH(int, h);
    QFETCH(int, plotHeight);
    QFETCH(int, value);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QCOMPARE(rtaEqValue(h), value);
    const RtaBar bar = rtaEqBar(h, plotHeight);
    QCOMPARE(bar.top, top);
    QCOMPARE(bar.bottom, bottom);
    // A bar hanging below the middle covers the same pixels as its upright twin would.
    if (bar.top > bar.bottom) {
        // For -10 the bar is (68, 58). Passing 68 and 57 must give pixels from row 57 to row 69.
        const QRect pixels = rtaBarPixels(0, 0, bar.top, bar.bottom - 1);
        QCOMPARE(pixels.top(), bar.bottom - 1);
        QCOMPARE(pixels.bottom(), bar.top + 1);
    }
}

// In view 0 a height h gives a top of baseline - h at baseline 112. Height 0 gives an empty bar at
// 112, and height 200 gives a top of -88. Views 1 and 2 shape every bar as rtaEqBar does.
void TstRtaGraphBands::normalBarsStandOnTheBaseline() {
    int heights[kRtaBandCount] = {};
    heights[0] = 50;
    heights[5] = 112;
    heights[9] = 200; // taller than the plot: runs off the top
    RtaBar bars[kRtaBandCount];
    rtaShapeBars(heights, 0, 112, bars);
    QCOMPARE(bars[0], (RtaBar{62, 112}));
    QCOMPARE(bars[1], (RtaBar{112, 112}));
    QCOMPARE(bars[5], (RtaBar{0, 112}));
    QCOMPARE(bars[9], (RtaBar{-88, 112}));
    rtaShapeBars(heights, 1, 112, bars);
    QCOMPARE(bars[0], rtaEqBar(50, 112));
    rtaShapeBars(heights, 2, 112, bars); // behind the subtract/sum view: shaped as EQ
    QCOMPARE(bars[0], rtaEqBar(50, 112));
}

// Each list gives the tops of the first bars; every other bar stays empty at 112. count limits the
// search, and the last counted bar is ALL, which is never chosen.
void TstRtaGraphBands::loudestBand_data() {
    QTest::addColumn<QList<int>>("tops"); // per bar, the rest at the baseline 112
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("loud");
    // No bar above the baseline gives -1.
    QTest::newRow("all empty") << QList<int>{} << 62 << -1;
    QTest::newRow("one bar") << QList<int>{112, 112, 40} << 62 << 2;
    // Bars 1 and 3 tie at 30, and the test expects the leftmost, bar 1.
    QTest::newRow("tie keeps the left") << QList<int>{112, 30, 50, 30} << 62 << 1;
    QTest::newRow("full height never counts") << QList<int>{0, 60} << 62 << 1;
    QTest::newRow("off the top never counts") << QList<int>{-20, 60} << 62 << 1;
    QList<int> allTallest(11, 112);
    allTallest[10] = 5;
    allTallest[3] = 80;
    // With count 11, bar 10 is ALL. Its top of 5 loses to bar 3 at 80.
    QTest::newRow("ALL never counts") << allTallest << 11 << 3;
}

// Starts from empty bars, sets the listed tops and asks for the loudest of the first count bars at
// baseline 112.
void TstRtaGraphBands::loudestBand() {
    QFETCH(QList<int>, tops);
    QFETCH(int, count);
    QFETCH(int, loud);
    auto bars = flatBars(112, 112);
    for (int i = 0; i < tops.size(); ++i)
        bars[i].top = tops[i];
    QCOMPARE(rtaLoudestBar(bars.data(), count, 112), loud);
}

// In 1/1 band 0 answers x 6 to 32, and band 1 starts answering by x 35. x 5 and x 33 hit nothing.
// The EQ view (mode 1) drops the ALL bar from hits; mode 2 keeps it.
void TstRtaGraphBands::mouseHit_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("eqMode");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("band");
    QTest::newRow("1/1 x 6 is band 0") << 3 << 0 << 6 << 0;
    QTest::newRow("1/1 x 32 is band 0") << 3 << 0 << 32 << 0;
    QTest::newRow("1/1 x 33 is between") << 3 << 0 << 33 << -1;
    QTest::newRow("1/1 x 35 is band 1") << 3 << 0 << 35 << 1;
    QTest::newRow("1/1 x 5 is left of all") << 3 << 0 << 5 << -1;
    QTest::newRow("1/1 ALL in the normal view") << 3 << 0 << 296 << 10;
    QTest::newRow("1/1 no ALL in the EQ view") << 3 << 1 << 296 << -1;
    QTest::newRow("1/1 ALL behind the sub/sum view") << 3 << 2 << 296 << 10;
    QTest::newRow("1/6 x 6 is band 0") << 0 << 0 << 6 << 0;
    QTest::newRow("1/6 x 10 is between") << 0 << 0 << 10 << -1;
    QTest::newRow("1/6 x 176 is band 34") << 0 << 0 << 176 << 34;
    QTest::newRow("2/3 hit starts 2 left of the bar") << 2 << 0 << 4 << 0;
    QTest::newRow("1/3 x 320 past the end") << 1 << 0 << 325 << -1;
    QTest::newRow("invalid octave") << 7 << 0 << 6 << -1;
}

void TstRtaGraphBands::mouseHit() {
    QFETCH(int, octave);
    QFETCH(int, eqMode);
    QFETCH(int, x);
    QFETCH(int, band);
    QCOMPARE(rtaHitBand(octave, eqMode, x), band);
}

// A band past the layout clamps to its last bar in views 0 and 2, and to the last but one in the
// EQ view. In 1/1, 40 clamps to 10, or to 9 in EQ. Any negative band becomes -1, and a packet's
// 255 clamps to 31 in 1/3.
void TstRtaGraphBands::cursorLimit_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("eqMode");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("cursor");
    QTest::newRow("1/6 ALL kept") << 0 << 0 << 61 << 61;
    QTest::newRow("1/6 EQ: ALL becomes 60") << 0 << 1 << 61 << 60;
    QTest::newRow("1/1 band 40 clamps to ALL") << 3 << 0 << 40 << 10;
    QTest::newRow("1/1 EQ band 40 clamps to 9") << 3 << 1 << 40 << 9;
    QTest::newRow("2/3 sub/sum follows the normal view") << 2 << 2 << 15 << 15;
    QTest::newRow("negative is none") << 1 << 0 << -5 << -1;
    QTest::newRow("none stays none") << 1 << 0 << -1 << -1;
    QTest::newRow("255 from a packet clamps") << 1 << 0 << 255 << 31;
}

void TstRtaGraphBands::cursorLimit() {
    QFETCH(int, octave);
    QFETCH(int, eqMode);
    QFETCH(int, band);
    QFETCH(int, cursor);
    QCOMPARE(rtaClampCursorBand(octave, eqMode, band), cursor);
}

// ---- peak hold ----

void TstRtaGraphBands::peakHoldResetTiming_data() {
    // Options 1 to 4 wait 5, 10, 20 and 40 ticks, five ticks for each half second of their names.
    // Off, continue and any other option never reset.
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("ticksBeforeReset"); // -1: never
    QTest::newRow("Off") << 0 << -1;
    QTest::newRow("0.5 sec") << 1 << 5;
    QTest::newRow("1 sec") << 2 << 10;
    QTest::newRow("2 sec") << 3 << 20;
    QTest::newRow("4 sec") << 4 << 40;
    QTest::newRow("continue") << 5 << -1;
    QTest::newRow("out of range never resets") << 9 << -1;
}

// After exactly the limit no reset is pending; one more tick makes it pending. A step carries the
// reset out: it draws no mark, sets ticks to 0 and sets each hold to 122 at baseline 112. The
// marks follow again only from the next step.
void TstRtaGraphBands::peakHoldResetTiming() {
    QFETCH(int, option);
    QFETCH(int, ticksBeforeReset);
    RtaPeakMarks marks;
    marks.clear(112);
    std::array<int, kRtaBandCount> y;
    // 600 ticks stand for "never" for the options that must not reset.
    const int enough = ticksBeforeReset < 0 ? 600 : ticksBeforeReset;
    for (int t = 0; t < enough; ++t)
        marks.tick(option);
    QVERIFY(!marks.resetIsPending()); // the limit itself does not reset
    if (ticksBeforeReset < 0) return;
    marks.tick(option);
    QVERIFY(marks.resetIsPending());
    // The count keeps rising until a paint carries the reset out.
    marks.tick(option);
    QCOMPARE(marks.ticks(), ticksBeforeReset + 2);
    marks.noteTop(0, 30);
    QVERIFY(!marks.step(true, option, false, 62, 112, &y)); // the reset paint draws no mark
    QVERIFY(!marks.resetIsPending());
    QCOMPARE(marks.ticks(), 0);
    QCOMPARE(marks.hold(0), 122);
    // From the next paint on the marks follow the bars again.
    marks.noteTop(0, 30);
    marks.step(true, option, false, 62, 112, &y);
    QCOMPARE(y[0], 30);
}

// A hold starts only from a top strictly between 0 and the baseline. Once started, it keeps the
// smallest top it has seen, including 0. The step's count argument limits marks to the layout's
// bars.
void TstRtaGraphBands::peakHoldMarksFollowTheHighestTop() {
    RtaPeakMarks marks;
    marks.clear(112);
    std::array<int, kRtaBandCount> y;
    marks.noteTop(0, 40);  // a bar
    marks.noteTop(1, 112); // empty: starts no hold
    marks.noteTop(2, 0);   // full height: starts no hold
    QVERIFY(marks.step(true, 2, false, 62, 112, &y));
    QCOMPARE(y[0], 40);
    QCOMPARE(y[1], RtaPeakMarks::kNoMark);
    QCOMPARE(y[2], RtaPeakMarks::kNoMark);
    // The bar falls: the mark stays at the highest top seen.
    marks.noteTop(0, 90);
    marks.step(true, 2, false, 62, 112, &y);
    QCOMPARE(y[0], 40);
    // The bar rises above it: the mark follows.
    marks.noteTop(0, 20);
    marks.step(true, 2, false, 62, 112, &y);
    QCOMPARE(y[0], 20);
    // An existing hold follows a full-height bar to the top.
    marks.noteTop(0, 0);
    marks.step(true, 2, false, 62, 112, &y);
    QCOMPARE(y[0], 0);
    // Bars past the layout's count get no mark.
    marks.noteTop(20, 30);
    marks.step(true, 2, false, 11, 112, &y);
    QCOMPARE(y[20], RtaPeakMarks::kNoMark);
}

// The first argument of step says whether marks are shown. While it is false, a pending reset
// waits and the holds keep their values.
void TstRtaGraphBands::peakHoldWaitsWhileMarksAreHidden() {
    RtaPeakMarks marks;
    marks.clear(112);
    std::array<int, kRtaBandCount> y;
    marks.noteTop(3, 50);
    marks.step(true, 1, false, 62, 112, &y);
    for (int t = 0; t < 6; ++t)
        marks.tick(1);
    QVERIFY(marks.resetIsPending());
    // Option 1 resets after 5 ticks, so the six ticks above leave a reset pending.
    QVERIFY(!marks.step(false, 1, false, 62, 112, &y)); // marks hidden: the reset waits
    QVERIFY(marks.resetIsPending());
    QCOMPARE(marks.hold(3), 50);
    marks.step(true, 1, false, 62, 112, &y); // marks shown again: the reset is carried out
    QVERIFY(!marks.resetIsPending());
    QCOMPARE(marks.hold(3), 122);
    marks.noteTop(3, 80);
    marks.step(true, 1, false, 62, 112, &y);
    QCOMPARE(y[3], 80);
}

// Option 0 draws no marks, and an EQ step (third argument true) draws none either.
void TstRtaGraphBands::peakHoldDrawsNothingOffOrInEq() {
    RtaPeakMarks marks;
    marks.clear(112);
    std::array<int, kRtaBandCount> y;
    marks.noteTop(0, 40);
    QVERIFY(!marks.step(true, 0, false, 62, 112, &y));
    QVERIFY(!marks.step(true, 3, true, 62, 112, &y));
    // An EQ paint still carries out a pending reset.
    for (int t = 0; t < 21; ++t)
        marks.tick(3);
    marks.step(true, 3, true, 62, 112, &y);
    QVERIFY(!marks.resetIsPending());
    QCOMPARE(marks.ticks(), 0);
}

// ---- scenes ----

void TstRtaGraphBands::sceneOrderAndColours() {
    // The expected order is the arrow over the loudest bar, then the bars from left to right with
    // the cursor's grey column in band order, and the ALL bar last. In 1/6, bar 3 at x 20 gives
    // the marker QRect(20, 40, 5, 8), 10 pixels above its top of 50, and the fill QRect(20, 50, 4,
    // 63), where 63 = 112 - 50 + 1.
    auto bars = flatBars(112, 112);
    bars[3] = {50, 112}; // the loudest
    bars[7] = {80, 112};
    bars[61] = {10, 112}; // ALL: tallest, but never the arrow
    // The cursor on an empty band: grey column over the whole height, no bar.
    auto items = rtaBandScene(0, 0, 112, 20, bars.data());
    QCOMPARE(int(items.size()), 5);
    QCOMPARE(items[0], (RtaPaintItem{RtaPaintItem::Marker, QRect(20, 40, 5, 8), RtaColour::Yellow}));
    QCOMPARE(items[1], (RtaPaintItem{RtaPaintItem::Fill, QRect(20, 50, 4, 63), RtaColour::Green}));
    QCOMPARE(items[2], (RtaPaintItem{RtaPaintItem::Fill, QRect(40, 80, 4, 33), RtaColour::Green}));
    // The cursor on empty band 20 at x 5 + 20 × 5 = 105 is a column 113 rows tall, from 0 through
    // the baseline.
    QCOMPARE(items[3], (RtaPaintItem{RtaPaintItem::Fill, QRect(105, 0, 4, 113), RtaColour::Grey}));
    QCOMPARE(items[4], (RtaPaintItem{RtaPaintItem::Fill, QRect(310, 10, 4, 103), RtaColour::Yellow}));
    // The cursor on the loudest band: arrow, then the grey column over it, then a red bar.
    items = rtaBandScene(0, 0, 112, 3, bars.data());
    QCOMPARE(items[0].kind, RtaPaintItem::Marker);
    QCOMPARE(items[1], (RtaPaintItem{RtaPaintItem::Fill, QRect(20, 0, 4, 113), RtaColour::Grey}));
    QCOMPARE(items[2], (RtaPaintItem{RtaPaintItem::Fill, QRect(20, 50, 4, 63), RtaColour::Red}));
    // The cursor on ALL keeps its bar red.
    items = rtaBandScene(0, 0, 112, 61, bars.data());
    QCOMPARE(items.back(), (RtaPaintItem{RtaPaintItem::Fill, QRect(310, 10, 4, 103), RtaColour::Red}));
}

// Scene for 1/1 in the EQ view with the cursor on bar 2. Bars reading 0 produce no fill. Bar 0
// (20) runs from 56 - 20 + 2 = 38 to 56, giving a height of 19. Bar 1 (-10) covers rows 57 to 69
// at x 34.
void TstRtaGraphBands::sceneOfTheEqView() {
    int heights[kRtaBandCount] = {};
    for (int& h : heights)
        h = 255;       // all 0
    heights[0] = 20;   // rises
    heights[1] = 245;  // hangs: -10
    heights[10] = 100; // the 1/1 ALL entry: not drawn in the EQ view
    RtaBar bars[kRtaBandCount];
    rtaShapeBars(heights, 1, 112, bars);
    const auto items = rtaBandScene(3, 1, 112, 2, bars);
    QCOMPARE(int(items.size()), 4);
    QCOMPARE(items[0], (RtaPaintItem{RtaPaintItem::Fill, QRect(5, 38, 27, 19), RtaColour::Green}));
    QCOMPARE(items[1], (RtaPaintItem{RtaPaintItem::Fill, QRect(34, 57, 27, 13), RtaColour::Green}));
    // The cursor column, twice: to its bottom and over the whole plot; no arrow anywhere.
    QCOMPARE(items[2], (RtaPaintItem{RtaPaintItem::Fill, QRect(63, 0, 27, 59), RtaColour::Grey}));
    QCOMPARE(items[3], (RtaPaintItem{RtaPaintItem::Fill, QRect(63, 0, 27, 113), RtaColour::Grey}));
}

// An unknown octave gives an empty scene from both scene builders.
void TstRtaGraphBands::sceneOfAnInvalidOctaveIsEmpty() {
    const auto bars = flatBars(50, 112);
    QVERIFY(rtaBandScene(4, 0, 112, 0, bars.data()).empty());
    QVERIFY(rtaBandScene(-1, 0, 112, 0, bars.data()).empty());
    QVERIFY(rtaSubSumScene(4, bars.data()).empty());
}

// The pen width equals the octave's bar width. The ALL stroke is yellow in 1/6 and red in the
// others; every other stroke is green.
void TstRtaGraphBands::subSumLayouts_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstCentre");
    QTest::addColumn<int>("lastCentre");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("allColour");
    QTest::newRow("1/6") << 0 << 62 << 7 << 312 << 3 << int(RtaColour::Yellow);
    QTest::newRow("1/3") << 1 << 32 << 8 << 318 << 8 << int(RtaColour::Red);
    QTest::newRow("2/3") << 2 << 16 << 13 << 313 << 18 << int(RtaColour::Red);
    QTest::newRow("1/1") << 3 << 11 << 16 << 306 << 26 << int(RtaColour::Red);
}

void TstRtaGraphBands::subSumLayouts() {
    QFETCH(int, octave);
    QFETCH(int, count);
    QFETCH(int, firstCentre);
    QFETCH(int, lastCentre);
    QFETCH(int, penWidth);
    QFETCH(int, allColour);
    // Each bar rises 100 pixels from kRtaSubSumBaseline.
    auto bars = flatBars(kRtaSubSumBaseline - 100, kRtaSubSumBaseline);
    const auto items = rtaSubSumScene(octave, bars.data());
    QCOMPARE(int(items.size()), count);
    // With an even pen width, QRect::center rounds down. In 1/3 a stroke centred on 8 with width 8
    // covers x 4 to 11, and (4 + 11) / 2 = 7.
    QCOMPARE(items.front().rect.center().x(), firstCentre - (penWidth % 2 ? 0 : 1));
    QCOMPARE(items.front().rect.width(), penWidth);
    QCOMPARE(rtaSubSumCentre(octave, count - 1), lastCentre);
    QCOMPARE(int(items.back().colour), allColour);
    for (int i = 0; i < count - 1; ++i)
        QCOMPARE(items[i].colour, RtaColour::Green);
    // Square caps: half the pen width beyond both ends.
    QCOMPARE(items.front().rect.top(), kRtaSubSumBaseline - 100 - penWidth / 2);
    // The stroke height is the bar's 100 plus half the pen width at each end.
    QCOMPARE(items.front().rect.height(), 100 + penWidth);
}

// Bars whose top and bottom are both 0 draw nothing. In 1/6, bar 4 centres on 7 + 4 × 5 = 27. A
// 3-pixel pen starts at x 26 and at y 0 - 1, and 229 + 3 gives a height of 232.
void TstRtaGraphBands::subSumStrokes() {
    auto bars = flatBars(0, 0); // all zeros: nothing drawn
    QVERIFY(rtaSubSumScene(1, bars.data()).empty());
    bars[4] = {0, kRtaSubSumBaseline}; // a height of 229: from the top to the baseline
    const auto items = rtaSubSumScene(0, bars.data());
    QCOMPARE(int(items.size()), 1);
    QCOMPARE(items[0].rect, QRect(26, -1, 3, 232));
}

QTEST_MAIN(TstRtaGraphBands)
#include "tst_rtagraph_bands.moc"
