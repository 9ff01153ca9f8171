// The RTA graphs as widgets: bars drawn where the received heights say (offscreen grabs),
// the cursor column, the EQ view, the peak-hold marks and their reset timing driven tick by
// tick, hidden graphs keeping their bars, the caption as plain text, the stored readings,
// repaints coalesced into one, and the cursor command that a press sends.

#include "widgets/sharedstyles.h"
#include "link/udpsocket.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/ovkframertasubsum.h"
#include "support/fakeinstrument.h"
#include "widgets/formclip.h"

#include <QLabel>
#include <QtTest>

#include <algorithm>

namespace {

const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(160, 160, 164);
const QColor kBlack(0, 0, 0);

void clearBarArrays() {
    std::fill(std::begin(rtaCh1Bars), std::end(rtaCh1Bars), 0);
    std::fill(std::begin(rtaCh2Bars), std::end(rtaCh2Bars), 0);
}

// A channel graph in its container, as the window lays it out. Shown, but the event loop is
// not run, so the 100 ms peak-hold timer never fires by itself.
struct ChannelGraph {
    QWidget host;
    ovkFrameRta* graph;

    explicit ChannelGraph(int channel = 1, int height = 112) {
        host.resize(320, height);
        graph = new ovkFrameRta(&host, "", {}, channel, 2, 0, 320, height);
        graph->setGeometry(0, 0, 320, height);
        graph->setPlotArea(2, 0, 320, height);
        host.show();
    }
    QImage shot() { return graph->grab().toImage(); }
};

struct SubSumGraph {
    QWidget host;
    ovkFrameRtaSubSum* graph;

    SubSumGraph() {
        host.resize(320, 228);
        graph = new ovkFrameRtaSubSum(&host, "", {}, 1, 2, 0, 320, 228);
        graph->setGeometry(0, 0, 320, 228);
        host.show();
    }
    QImage shot() { return graph->grab().toImage(); }
};

int countColour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class TstRtaGraphWidgets : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { initSharedResources(); }
    void init() { clearBarArrays(); }

    void barsDrawnWhereHeightsSay_data();
    void barsDrawnWhereHeightsSay();
    void allBarAndCursorColumn();
    void secondChannelReadsItsOwnArray();
    void eqViewDrawsAroundTheMiddle();
    void hiddenGraphKeepsItsBars();
    void peakHoldMarksAndResetTiming();
    void peakHoldLinesHiddenByThePacketFlag();
    void octaveChangeClearsAndMovesTheCursor();
    void cursorLimitFollowsTheView();
    void cursorReadingByView();
    void settingChangesClearStoredLevels();
    void captionIsPlainTextOfTwentyCharacters();
    void clipIndicatorIsCentredOnThePlot();
    void burstOfPacketsCostsOnePaint();
    void pressSendsTheCursorBand();

    void subSumDrawsNothingForZeros();
    void subSumStrokesWhereHeightsSay();
    void subSumRebuildsWhileHidden();
    void subSumClipIndicators();
    void subSumPressSendsNothing();
};

// ---- channel graph ----

void TstRtaGraphWidgets::barsDrawnWhereHeightsSay_data() {
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("height");
    QTest::newRow("1/6 bar 10") << 0 << 10 << 40;
    QTest::newRow("1/6 bar 0") << 0 << 0 << 70;
    QTest::newRow("1/3 bar 17") << 1 << 17 << 54;
    QTest::newRow("2/3 bar 7") << 2 << 7 << 30;
    QTest::newRow("1/1 bar 4") << 3 << 4 << 66;
}

void TstRtaGraphWidgets::barsDrawnWhereHeightsSay() {
    QFETCH(int, octave);
    QFETCH(int, bar);
    QFETCH(int, height);
    ChannelGraph g;
    g.graph->setOctave(octave);
    g.graph->setCursorBand(-1);
    rtaCh1Bars[bar] = height;
    g.graph->paint();
    const QImage image = g.shot();
    const int left = rtaBarLeft(octave, bar), w = rtaBarWidths[octave];
    const int top = 112 - height;
    QCOMPARE(g.graph->bar(bar), (RtaBar{top, 112}));
    for (int x : {left, left + w / 2, left + w}) {
        QCOMPARE(image.pixelColor(x, top), kGreen);
        QCOMPARE(image.pixelColor(x, 111), kGreen);
        QCOMPARE(image.pixelColor(x, top - 1), kBlack); // just above the bar
    }
    QCOMPARE(image.pixelColor(left + w + 1, 100), kBlack); // beside it
    QCOMPARE(image.pixelColor(left - 1, 100), kBlack);
    // The loudest band gets the arrow, its tip three rows above the bar.
    const int middle = left + (w + 1) / 2;
    QCOMPARE(image.pixelColor(middle, top - 3), kYellow);
    QCOMPARE(image.pixelColor(middle, top - 10), kYellow);
    QCOMPARE(image.pixelColor(middle, top - 2), kBlack);
    // One bar's worth of green, nothing more.
    QCOMPARE(countColour(image, kGreen), (w + 1) * height);
}

void TstRtaGraphWidgets::allBarAndCursorColumn() {
    ChannelGraph g;
    g.graph->setOctave(3); // 1/1: the cursor goes to ALL (bar 10)
    rtaCh1Bars[10] = 100;  // ALL: yellow while the cursor is elsewhere
    rtaCh1Bars[2] = 50;
    g.graph->setCursorBand(2);
    g.graph->paint();
    QImage image = g.shot();
    const int allLeft = rtaBarLeft(3, 10), left2 = rtaBarLeft(3, 2);
    QCOMPARE(image.pixelColor(allLeft + 5, 50), kYellow);
    QCOMPARE(image.pixelColor(left2 + 5, 80), kRed);  // the cursor bar
    QCOMPARE(image.pixelColor(left2 + 5, 30), kGrey); // its column above
    QCOMPARE(image.pixelColor(left2 + 5, 0), kGrey);
    // The cursor on ALL keeps the bar red.
    g.graph->setCursorBand(10);
    image = g.shot();
    QCOMPARE(image.pixelColor(allLeft + 5, 50), kRed);
    QCOMPARE(image.pixelColor(allLeft + 5, 5), kGrey);
    QCOMPARE(image.pixelColor(left2 + 5, 80), kGreen);
    QCOMPARE(image.pixelColor(left2 + 5, 30), kBlack);
}

void TstRtaGraphWidgets::secondChannelReadsItsOwnArray() {
    ChannelGraph g(2);
    rtaCh1Bars[0] = 90;
    rtaCh2Bars[1] = 20;
    g.graph->paint();
    QCOMPARE(g.graph->bar(0).top, 112);
    QCOMPARE(g.graph->bar(1).top, 92);
}

void TstRtaGraphWidgets::eqViewDrawsAroundTheMiddle() {
    ChannelGraph g;
    g.graph->setOctave(3);
    g.graph->setCursorBand(-1);
    g.graph->setEqMode(1);
    g.graph->setCaption(""); // the caption is yellow too
    for (int& h : rtaCh1Bars)
        h = 255;         // 0 everywhere
    rtaCh1Bars[0] = 30;  // rises from the middle (56)
    rtaCh1Bars[2] = 245; // -10: hangs below it
    rtaCh1Bars[10] = 90; // the 1/1 ALL entry
    g.graph->paint();
    // The EQ view has no ALL bar: its entries read 0 from now on.
    QCOMPARE(rtaCh1Bars[10], 0);
    QCOMPARE(rtaCh2Bars[10], 0);
    QCOMPARE(rtaCh1Bars[kRtaAllEntry], 0);
    const QImage image = g.shot();
    const int l0 = rtaBarLeft(3, 0) + 5, l2 = rtaBarLeft(3, 2) + 5;
    QCOMPARE(image.pixelColor(l0, 40), kGreen);
    QCOMPARE(image.pixelColor(l0, 26), kBlack);
    QCOMPARE(image.pixelColor(l0, 62), kBlack);
    QCOMPARE(image.pixelColor(l2, 65), kGreen);
    QCOMPARE(image.pixelColor(l2, 50), kBlack);
    QCOMPARE(countColour(image, kYellow), 0); // no ALL bar, no arrow
}

void TstRtaGraphWidgets::hiddenGraphKeepsItsBars() {
    ChannelGraph g;
    rtaCh1Bars[4] = 60;
    g.graph->paint();
    g.host.hide();
    rtaCh1Bars[4] = 10;
    g.graph->paint();
    QCOMPARE(g.graph->bar(4).top, 52); // what it drew last
    g.host.show();
    g.graph->paint();
    QCOMPARE(g.graph->bar(4).top, 102);
}

void TstRtaGraphWidgets::peakHoldMarksAndResetTiming() {
    ChannelGraph g;
    g.graph->setOctave(0);
    g.graph->setCursorBand(-1);
    g.graph->setPeakHold(2); // 1 sec: drops back after more than 10 ticks
    const int left = rtaBarLeft(0, 5);
    // Start from a carried-out reset, so the count is exactly 0.
    for (int t = 0; t < 11; ++t)
        g.graph->peakHoldTick();
    g.shot();
    QCOMPARE(g.graph->peakHoldState().ticks(), 0);

    rtaCh1Bars[5] = 80; // top 32
    g.graph->paint();
    QCOMPARE(g.shot().pixelColor(left + 1, 32), kRed);
    rtaCh1Bars[5] = 40; // top 72: the mark stays at 32
    g.graph->paint();
    QImage image = g.shot();
    QCOMPARE(image.pixelColor(left + 1, 32), kRed);
    QCOMPARE(image.pixelColor(left + 1, 72), kGreen);
    for (int t = 0; t < 10; ++t)
        g.graph->peakHoldTick();
    QCOMPARE(g.shot().pixelColor(left + 1, 32), kRed); // 10 ticks: not yet
    g.graph->peakHoldTick();
    image = g.shot(); // the first paint after the limit drops the mark
    QCOMPARE(image.pixelColor(left + 1, 32), kBlack);
    QCOMPARE(g.graph->peakHoldState().ticks(), 0);
    image = g.shot(); // and the next one starts it again at the bar
    QCOMPARE(image.pixelColor(left + 1, 72), kRed);
    QCOMPARE(image.pixelColor(left + 1, 32), kBlack);

    // "continue" never drops back.
    g.graph->setPeakHold(5);
    rtaCh1Bars[5] = 90; // top 22
    g.graph->paint();
    g.shot();
    for (int t = 0; t < 500; ++t)
        g.graph->peakHoldTick();
    rtaCh1Bars[5] = 10;
    g.graph->paint();
    QCOMPARE(g.shot().pixelColor(left + 1, 22), kRed);
}

void TstRtaGraphWidgets::peakHoldLinesHiddenByThePacketFlag() {
    ChannelGraph g;
    g.graph->setCursorBand(-1);
    g.graph->setPeakHold(1);
    g.graph->setPeakHoldVisible(false);
    rtaCh1Bars[3] = 50;
    g.graph->paint();
    QCOMPARE(countColour(g.shot(), kRed), 0);
    for (int t = 0; t < 6; ++t)
        g.graph->peakHoldTick();
    g.shot();
    QVERIFY(g.graph->peakHoldState().resetIsPending()); // waits until lines are allowed
    g.graph->setPeakHoldVisible(true);
    g.shot();
    QVERIFY(!g.graph->peakHoldState().resetIsPending());
    QCOMPARE(g.shot().pixelColor(rtaBarLeft(0, 3), 62), kRed);
}

void TstRtaGraphWidgets::octaveChangeClearsAndMovesTheCursor() {
    ChannelGraph g;
    const double levels[kRtaBandCount] = {1, 2, 3};
    g.graph->setLevels(levels);
    g.graph->setDetectedBand(7);
    rtaCh1Bars[0] = 50;
    g.graph->paint();
    g.graph->setOctave(2);
    QCOMPARE(g.graph->cursorBand(), 15);
    QCOMPARE(g.graph->bar(0), (RtaBar{0, 0}));
    QCOMPARE(g.graph->detectedBand(), -256);
    double out[kRtaBandCount];
    g.graph->levels(out);
    QCOMPARE(out[0], -256.0);
    // The same octave again clears the bars but keeps cursor and levels.
    g.graph->setCursorBand(3);
    g.graph->setLevels(levels);
    g.graph->setOctave(2);
    QCOMPARE(g.graph->cursorBand(), 3);
    g.graph->levels(out);
    QCOMPARE(out[1], 2.0);
    // An octave outside the four layouts is refused.
    g.graph->setOctave(4);
    QCOMPARE(g.graph->octave(), 2);
    QCOMPARE(g.graph->cursorBand(), 3);
}

void TstRtaGraphWidgets::cursorLimitFollowsTheView() {
    ChannelGraph g;
    g.graph->setOctave(3);
    g.graph->setCursorBand(40);
    QCOMPARE(g.graph->cursorBand(), 10);
    g.graph->setEqMode(1);
    g.graph->setCursorBand(40);
    QCOMPARE(g.graph->cursorBand(), 9);
    g.graph->setCursorBand(-7);
    QCOMPARE(g.graph->cursorBand(), -1);
}

void TstRtaGraphWidgets::cursorReadingByView() {
    ChannelGraph g;
    double levels[kRtaBandCount], peaks[kRtaBandCount];
    for (int i = 0; i < kRtaBandCount; ++i) {
        levels[i] = 50 + i;
        peaks[i] = 100 + i;
    }
    g.graph->setLevels(levels);
    g.graph->setPeakLevels(peaks);
    g.graph->setCursorBand(34);
    int band = 0;
    double level = 0;
    g.graph->cursorReading(&band, &level);
    QCOMPARE(band, 34);
    QCOMPARE(level, -256.0); // an inactive graph reads nothing
    g.graph->setActive(true);
    g.graph->cursorReading(&band, &level);
    QCOMPARE(level, 84.0);
    g.graph->setPeakHold(3);
    g.graph->setPeakLevels(peaks);
    g.graph->cursorReading(&band, &level);
    QCOMPARE(level, 134.0);
    // 1/3: bar 17 is value 34; no cursor reads the ALL bar and takes it.
    g.graph->setPeakHold(0);
    g.graph->setOctave(1);
    g.graph->setLevels(levels);
    g.graph->setCursorBand(17);
    g.graph->cursorReading(&band, &level);
    QCOMPARE(level, 84.0);
    g.graph->setCursorBand(-1);
    g.graph->cursorReading(&band, &level);
    QCOMPARE(band, 31);
    QCOMPARE(level, 111.0);
    QCOMPARE(g.graph->cursorBand(), 31);
    // The EQ view reads the EQ levels, which only a stored result could hold.
    g.graph->setEqMode(1);
    g.graph->cursorReading(&band, &level);
    QCOMPARE(level, -256.0);
}

void TstRtaGraphWidgets::settingChangesClearStoredLevels() {
    ChannelGraph g;
    double levels[kRtaBandCount], out[kRtaBandCount];
    std::fill(std::begin(levels), std::end(levels), 70.0);
    auto loaded = [&] {
        g.graph->setLevels(levels);
        g.graph->setPeakLevels(levels);
        g.graph->setDetectedLevel(80);
    };
    loaded();
    g.graph->setResponseTime(2); // peak hold off: nothing cleared
    g.graph->peakLevels(out);
    QCOMPARE(out[0], 70.0);
    g.graph->setPeakHold(1); // a new option clears the peak levels only
    g.graph->peakLevels(out);
    QCOMPARE(out[0], -256.0);
    g.graph->levels(out);
    QCOMPARE(out[0], 70.0);
    loaded();
    g.graph->setPeakHold(1); // unchanged: kept
    g.graph->peakLevels(out);
    QCOMPARE(out[0], 70.0);
    g.graph->setResponseTime(3); // with peak hold on: peak levels cleared
    g.graph->peakLevels(out);
    QCOMPARE(out[0], -256.0);
    loaded();
    g.graph->setWeighting(2); // clears everything stored
    g.graph->levels(out);
    QCOMPARE(out[0], -256.0);
    QCOMPARE(g.graph->detectedLevel(), -256.0);
    loaded();
    g.graph->setInputSource(1);
    g.graph->levels(out);
    QCOMPARE(out[0], -256.0);
    // The pixel hold marks are not stored levels: they stay.
    rtaCh1Bars[0] = 40;
    g.graph->paint();
    g.shot();
    g.graph->resetLevels();
    QCOMPARE(g.graph->peakHoldState().hold(0), 72);
}

void TstRtaGraphWidgets::captionIsPlainTextOfTwentyCharacters() {
    ChannelGraph g;
    QLabel* label = g.graph->captionLabel();
    QCOMPARE(label->text(), QStringLiteral("- - - / - - -"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->palette().color(QPalette::WindowText), kYellow);
    g.graph->setCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QCOMPARE(label->text(), QStringLiteral("- - - / - - -")); // shown at the next paint
    g.graph->paint();
    QCOMPARE(label->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    g.graph->setCaption("<b>94.1</b>\ndB");
    g.graph->paint();
    QCOMPARE(label->text(), QStringLiteral("<b>94.1</b> dB"));
    g.graph->setCaption(nullptr);
    g.graph->paint();
    QCOMPARE(label->text(), QString());
}

void TstRtaGraphWidgets::clipIndicatorIsCentredOnThePlot() {
    ChannelGraph g(2, 228);
    FormClip* clip = g.graph->clipIndicator();
    QCOMPARE(clip->pos(), QPoint(88, 88));
    QVERIFY(!clip->isVisible());
    g.graph->setClipIndicator(0);
    QVERIFY(!clip->isVisible());
    g.graph->setClipIndicator(2);
    QVERIFY(clip->isVisible());
    QCOMPARE(g.graph->clipState(), 2);
    g.graph->setPlotArea(2, 0, 320, 112);
    QCOMPARE(clip->pos(), QPoint(88, 30));
}

void TstRtaGraphWidgets::burstOfPacketsCostsOnePaint() {
    ChannelGraph g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    int paints = 0;
    connect(g.graph, &CanvasView::paintEven, g.graph, [&paints] { ++paints; });
    QCoreApplication::processEvents();
    paints = 0;
    for (int i = 0; i < 200; ++i) {
        rtaCh1Bars[i % kRtaBandCount] = i % 100;
        g.graph->paint();
    }
    QCOMPARE(paints, 0); // nothing is painted inside a packet handler
    QVERIFY(QTest::qWaitFor([&] { return paints > 0; }, 2000));
    QCoreApplication::processEvents();
    QCOMPARE(paints, 1);
}

void TstRtaGraphWidgets::pressSendsTheCursorBand() {
    FakeInstrument instrument;
    QVERIFY(instrument.isBound());
    UdpSocket socket(nullptr, LinkConfig::loopback(FakeInstrument::freeUdpPort(), instrument.port()));
    UdpSocket* const saved = udpSocket;
    udpSocket = &socket;
    {
        ChannelGraph g1(1), g2(2);
        g1.graph->setOctave(3);
        g1.graph->setCursorBand(-1);
        QTest::mouseClick(g1.graph, Qt::LeftButton, {}, QPoint(6, 60));  // band 0 (x 6..32)
        QTest::mouseClick(g1.graph, Qt::LeftButton, {}, QPoint(33, 60)); // between: band 0 again
        g2.graph->setOctave(0);
        g2.graph->setCursorBand(-1);
        QTest::mouseClick(g2.graph, Qt::RightButton, {}, QPoint(10, 60)); // between: none yet
        QTest::mouseClick(g2.graph, Qt::LeftButton, {}, QPoint(176, 60)); // band 34
        QCOMPARE(g1.graph->cursorBand(), 0);
        QCOMPARE(g2.graph->cursorBand(), 34);
    }
    udpSocket = saved;
    QVERIFY(instrument.waitForFrames(4));
    const QList<SentFrame> frames = instrument.framesOf(1, 99);
    QCOMPARE(frames.size(), 4);
    const QList<QByteArray> expected = {FakeInstrument::le32({0, 1}), FakeInstrument::le32({0, 1}),
                                        FakeInstrument::le32({-1, 2}), FakeInstrument::le32({34, 2})};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(frames[i].head, 99);
        QCOMPARE(frames[i].length, 24);
        QCOMPARE(frames[i].data, expected[i]);
    }
}

// ---- subtract/sum graph ----

void TstRtaGraphWidgets::subSumDrawsNothingForZeros() {
    SubSumGraph g;
    g.graph->paint();
    const QImage image = g.shot();
    QCOMPARE(image.size(), QSize(320, 228));
    QCOMPARE(countColour(image, kGreen) + countColour(image, kRed) + countColour(image, kYellow), 0);
    QCOMPARE(image.pixelColor(160, 100), kBlack);
}

void TstRtaGraphWidgets::subSumStrokesWhereHeightsSay() {
    SubSumGraph g;
    g.graph->setOctave(1); // 32 strokes, 8 wide, the last red
    for (int i = 0; i < 32; ++i)
        rtaCh1Bars[i] = 100; // top 129
    g.graph->paint();
    QImage image = g.shot();
    for (int i = 0; i < 32; ++i) {
        const int x = rtaSubSumCentre(1, i);
        const QColor want = i == 31 ? kRed : kGreen;
        QCOMPARE(image.pixelColor(x, 180), want);
        QCOMPARE(image.pixelColor(x - 4, 180), want);
        if (x + 3 < 320) QCOMPARE(image.pixelColor(x + 3, 180), want);
        QCOMPARE(image.pixelColor(x, 125), want); // the square cap above the top
        QCOMPARE(image.pixelColor(x, 124), kBlack);
        if (i < 31) QCOMPARE(image.pixelColor(x + 5, 180), kBlack);
    }
    // 1/6: the 62nd stroke is yellow.
    g.graph->setOctave(0);
    std::fill(std::begin(rtaCh1Bars), std::end(rtaCh1Bars), 60);
    g.graph->paint();
    image = g.shot();
    QCOMPARE(image.pixelColor(rtaSubSumCentre(0, 61), 200), kYellow);
    QCOMPARE(image.pixelColor(rtaSubSumCentre(0, 60), 200), kGreen);
}

void TstRtaGraphWidgets::subSumRebuildsWhileHidden() {
    SubSumGraph g;
    g.host.hide();
    rtaCh1Bars[3] = 40;
    g.graph->paint();
    QCOMPARE(g.graph->bar(3), (RtaBar{189, 229}));
    // A repeated packet leaves the records as they are.
    g.graph->paint();
    QCOMPARE(g.graph->bar(3), (RtaBar{189, 229}));
    QCOMPARE(g.graph->bar(4), (RtaBar{0, 0}));
}

void TstRtaGraphWidgets::subSumClipIndicators() {
    SubSumGraph g;
    FormClip* c1 = g.graph->clipIndicator(1);
    FormClip* c2 = g.graph->clipIndicator(2);
    g.graph->setClipIndicator(3);
    QVERIFY(c1->isVisible());
    QVERIFY(c2->isVisible());
    QCOMPARE(c1->pos(), QPoint(88, 42));
    QCOMPARE(c2->pos(), QPoint(88, 137));
    QCOMPARE(g.graph->clipState(), 3);
    SubSumGraph h;
    h.graph->setClipIndicator(2);
    QVERIFY(!h.graph->clipIndicator(1)->isVisible());
    QVERIFY(h.graph->clipIndicator(2)->isVisible());
    QCOMPARE(h.graph->clipIndicator(2)->pos(), QPoint(88, 88));
}

void TstRtaGraphWidgets::subSumPressSendsNothing() {
    FakeInstrument instrument;
    UdpSocket socket(nullptr, LinkConfig::loopback(FakeInstrument::freeUdpPort(), instrument.port()));
    UdpSocket* const saved = udpSocket;
    udpSocket = &socket;
    {
        SubSumGraph s;
        ChannelGraph c;
        QTest::mouseClick(s.graph, Qt::LeftButton, {}, QPoint(100, 100));
        // A press on a channel graph after it marks where the link would show one.
        QTest::mouseClick(c.graph, Qt::LeftButton, {}, QPoint(6, 60));
    }
    udpSocket = saved;
    QVERIFY(instrument.waitForFrames(1));
    QCoreApplication::processEvents();
    QCOMPARE(instrument.frames.size(), 1);
    QVERIFY(instrument.frames[0].is(1, 99));
}

QTEST_MAIN(TstRtaGraphWidgets)
#include "tst_rtagraph_widgets.moc"
