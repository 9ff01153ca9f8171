// The FFT graphs: the column maths as tables (shape on the baseline and on the middle line,
// the loudest column, the press that moves the cursor, the level entry a cursor reads, the
// scene of one paint), then the widgets: columns, cursor line, arrow and peak-hold points where
// the heights say (offscreen grabs), hidden graphs keeping their columns, the caption as plain
// text, stored levels and what clears them, the cursor command of a press, the release passed
// up, and the subtract/sum graph.

#include "../common/linkprobe.h"

#include "screens/fft/fftcolumns.h"
#include "screens/fft/ovkframefft.h"
#include "screens/fft/ovkframefftsubsum.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include <algorithm>

namespace {

const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(160, 160, 164);

void clearColumns() {
    std::fill(std::begin(fftCh1Columns), std::end(fftCh1Columns), 0);
    std::fill(std::begin(fftCh2Columns), std::end(fftCh2Columns), 0);
}

// A channel graph in its container inside a region frame, as the window lays it out. Shown,
// but the event loop is not run, so the 100 ms peak-hold timer never fires by itself.
struct ChannelGraph {
    QWidget region;
    QWidget* host;
    ovkFrameFft* graph;

    explicit ChannelGraph(int channel = 1, int width = 322, int height = 112) {
        region.resize(350, height + 4);
        host = new QWidget(&region);
        host->setGeometry(26, 0, 324, height + 4);
        graph = new ovkFrameFft(host, "", {}, channel, 2, 0, width, height);
        graph->setGeometry(0, 0, width, height);
        graph->setPlotArea(2, 0, width, height);
        graph->setActive(true);
        region.show();
    }
    QImage shot() { return graph->grab().toImage(); }
};

struct SubSumGraph {
    QWidget region;
    QWidget* host;
    ovkFrameFftSubSum* graph;

    SubSumGraph() {
        region.resize(350, 232);
        host = new QWidget(&region);
        host->setGeometry(26, 0, 324, 232);
        graph = new ovkFrameFftSubSum(host, "", {}, 1, 2, 0, 322, 228);
        graph->setGeometry(0, 0, 320, 228);
        region.show();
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

// Counts the releases that reach a widget and keeps the last one's place.
struct ReleaseCatcher : QObject {
    int releases = 0;
    QPoint at;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            ++releases;
            at = static_cast<QMouseEvent*>(e)->position().toPoint();
        }
        return false;
    }
};

} // namespace

class TstFftGraph : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { initSharedResources(); }
    void init() { clearColumns(); }

    // ---- plain maths ----
    void columnShapes_data();
    void columnShapes();
    void loudestColumn();
    void pressMovesTheCursorInsideThePlot_data();
    void pressMovesTheCursorInsideThePlot();
    void levelEntryOfACursor();
    void sceneOrder();

    // ---- the channel graph ----
    void columnsDrawnWhereHeightsSay();
    void cursorLineAndArrowUnderTheColumns();
    void secondChannelReadsItsOwnArray();
    void hiddenGraphKeepsItsColumns();
    void peakHoldPointsAndResetTiming();
    void fullHeightColumnStartsNoHold();
    void captionIsPlainTextOfTwentyCharacters();
    void cursorReading_data();
    void cursorReading();
    void settingChangesClearStoredLevels();
    void clipIndicatorIsCentredOnThePlot();
    void burstOfPacketsCostsOnePaint();
    void pressSendsTheCursorColumn_data();
    void pressSendsTheCursorColumn();
    void releaseIsPassedUp();

    // ---- the subtract/sum graph ----
    void subSumColumns();
    void subSumClipIndicators();
    void subSumPressSendsNothing();
};

// ---- plain maths ----------------------------------------------------------------------------

void TstFftGraph::columnShapes_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::newRow("empty on the baseline") << 0 << 0 << 112 << 112;
    QTest::newRow("40 on the baseline") << 40 << 0 << 72 << 112;
    QTest::newRow("full height") << 112 << 0 << 0 << 112;
    QTest::newRow("above the plot: a negative top") << 200 << 0 << -88 << 112;
    QTest::newRow("middle line, 20 up") << 20 << 1 << 36 << 56;
    QTest::newRow("middle line, half") << 56 << 1 << 0 << 56;
    QTest::newRow("middle line, past half hangs below") << 250 << 1 << 46 << 56;
}

void TstFftGraph::columnShapes() {
    QFETCH(int, h);
    QFETCH(int, centre);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QCOMPARE(fftShapeColumn(h, 112, centre), (FftColumn{top, bottom}));
}

void TstFftGraph::loudestColumn() {
    FftColumn c[kFftColumnCount];
    for (FftColumn& x : c)
        x = fftShapeColumn(0, 112, 0);
    QCOMPARE(fftLoudestColumn(c, 112), -1); // nothing at all
    c[10] = fftShapeColumn(112, 112, 0);
    QCOMPARE(fftLoudestColumn(c, 112), -1); // full height (top 0) never counts
    c[30] = fftShapeColumn(60, 112, 0);
    c[20] = fftShapeColumn(60, 112, 0);
    c[40] = fftShapeColumn(50, 112, 0);
    QCOMPARE(fftLoudestColumn(c, 112), 20); // equals: the left one
    c[319] = fftShapeColumn(61, 112, 0);
    QCOMPARE(fftLoudestColumn(c, 112), 319);
}

void TstFftGraph::pressMovesTheCursorInsideThePlot_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("moves");
    QTest::newRow("x 0: column -1") << 0 << 10 << true;
    QTest::newRow("x 321: column 320") << 321 << 10 << true;
    QTest::newRow("x 322: outside") << 322 << 10 << false;
    QTest::newRow("on the baseline") << 5 << 112 << true;
    QTest::newRow("below the plot") << 5 << 113 << false;
    QTest::newRow("left of the plot") << -1 << 5 << false;
}

void TstFftGraph::pressMovesTheCursorInsideThePlot() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, moves);
    QCOMPARE(fftPressMovesCursor(x, y, 322, 112), moves);
}

void TstFftGraph::levelEntryOfACursor() {
    QCOMPARE(fftLevelIndex(0, false), 0);
    QCOMPARE(fftLevelIndex(319, false), 319);
    QCOMPARE(fftLevelIndex(0, true), 107);
    QCOMPARE(fftLevelIndex(319, true), 426); // the last of the 427 entries
    QCOMPARE(fftLevelIndex(-1, true), -1);
    QCOMPARE(fftLevelIndex(320, false), -1);
}

void TstFftGraph::sceneOrder() {
    FftColumn c[kFftColumnCount];
    for (FftColumn& x : c)
        x = fftShapeColumn(0, 112, 0);
    c[50] = fftShapeColumn(30, 112, 0);
    c[51] = fftShapeColumn(112, 112, 0);
    FftScene s;
    fftColumnScene(c, 112, 100, &s);
    QCOMPARE(s.cursorX, 101);
    QVERIFY(s.hasMarker);
    QCOMPARE(s.marker, QPoint(49, 72)); // middle dot on x 51, tip 3 above the top 82
    QVERIFY(s.markerFirst);
    QCOMPARE(int(s.columns.size()), 2);
    QCOMPARE(s.columns[0], QLine(51, 82, 51, 112));
    fftColumnScene(c, 112, 10, &s);
    QVERIFY(!s.markerFirst);
    fftColumnScene(c, 112, 320, &s); // a press at the right edge: sent, never drawn
    QCOMPARE(s.cursorX, -1);
    fftColumnScene(c, 112, -1, &s);
    QCOMPARE(s.cursorX, -1);
    QVERIFY(s.markerFirst);
}

// ---- the channel graph --------------------------------------------------------------------

void TstFftGraph::columnsDrawnWhereHeightsSay() {
    ChannelGraph g;
    fftCh1Columns[0] = 40;
    fftCh1Columns[319] = 10;
    g.graph->paint();
    QCOMPARE(g.graph->column(0), (FftColumn{72, 112}));
    const QImage image = g.shot();
    QCOMPARE(image.pixelColor(1, 111), kGreen);
    QCOMPARE(image.pixelColor(1, 73), kGreen);
    QVERIFY(image.pixelColor(1, 60) != kGreen);
    QCOMPARE(image.pixelColor(320, 105), kGreen);
    QVERIFY(image.pixelColor(2, 100) != kGreen); // column 1 is empty
}

void TstFftGraph::cursorLineAndArrowUnderTheColumns() {
    ChannelGraph g;
    g.graph->setCursorColumn(0, 100, 0);
    fftCh1Columns[100] = 20;
    fftCh1Columns[200] = 50; // the loudest: top 62
    g.graph->paint();
    const QImage image = g.shot();
    QCOMPARE(image.pixelColor(101, 10), kGrey);   // the line above the column
    QCOMPARE(image.pixelColor(101, 100), kGreen); // the column covers it
    QCOMPARE(image.pixelColor(201, 52), kYellow); // the arrow's stem over column 200
    QCOMPARE(image.pixelColor(201, 59), kYellow); // its tip, 3 above the top
    QVERIFY(image.pixelColor(201, 61) != kYellow);

    // Kind 1 counts from 1; no line for -1 or 320.
    g.graph->setCursorColumn(1, 0, 321);
    QCOMPARE(g.graph->cursorColumn(), 320);
    QCOMPARE(countColour(g.shot(), kGrey), 0);
}

void TstFftGraph::secondChannelReadsItsOwnArray() {
    ChannelGraph g(2);
    fftCh1Columns[5] = 90;
    fftCh2Columns[5] = 30;
    g.graph->paint();
    QCOMPARE(g.graph->column(5).top, 82);
    QCOMPARE(g.graph->clipIndicator() != nullptr, true);
}

void TstFftGraph::hiddenGraphKeepsItsColumns() {
    ChannelGraph g;
    fftCh1Columns[4] = 60;
    g.graph->paint();
    g.region.hide();
    fftCh1Columns[4] = 10;
    g.graph->paint();
    QCOMPARE(g.graph->column(4).top, 52); // what it drew last
    g.region.show();
    g.graph->paint();
    QCOMPARE(g.graph->column(4).top, 102);
}

void TstFftGraph::peakHoldPointsAndResetTiming() {
    ChannelGraph g;
    g.graph->setPeakHold(2); // 1 sec: drops back after more than 10 ticks
    // Start from a carried-out reset, so the count is exactly 0.
    for (int t = 0; t < 11; ++t)
        g.graph->peakHoldTick();
    g.shot();
    QCOMPARE(g.graph->peakHoldState().ticks(), 0);

    fftCh1Columns[5] = 80; // top 32
    g.graph->paint();
    QCOMPARE(g.shot().pixelColor(6, 32), kRed);
    fftCh1Columns[5] = 40; // top 72: the point stays at 32
    g.graph->paint();
    QImage image = g.shot();
    QCOMPARE(image.pixelColor(6, 32), kRed);
    QCOMPARE(image.pixelColor(6, 80), kGreen);
    for (int t = 0; t < 10; ++t)
        g.graph->peakHoldTick();
    QCOMPARE(g.shot().pixelColor(6, 32), kRed); // 10 ticks: not yet
    g.graph->peakHoldTick();
    image = g.shot(); // the first paint after the limit drops the point
    QVERIFY(image.pixelColor(6, 32) != kRed);
    QCOMPARE(g.graph->peakHoldState().ticks(), 0);
    QCOMPARE(g.shot().pixelColor(6, 72), kRed); // and the next one starts it again at the column

    // "continue" never drops back; "Off" only stops drawing.
    g.graph->setPeakHold(5);
    fftCh1Columns[5] = 90; // top 22
    g.graph->paint();
    g.shot();
    for (int t = 0; t < 500; ++t)
        g.graph->peakHoldTick();
    fftCh1Columns[5] = 10;
    g.graph->paint();
    QCOMPARE(g.shot().pixelColor(6, 22), kRed);
    g.graph->setPeakHold(0);
    QCOMPARE(countColour(g.shot(), kRed), 0);
}

void TstFftGraph::fullHeightColumnStartsNoHold() {
    ChannelGraph g;
    g.graph->setPeakHold(5);
    fftCh1Columns[7] = 112; // top 0
    fftCh1Columns[8] = 150; // above the plot
    g.graph->paint();
    g.shot();
    QCOMPARE(g.graph->peakHoldState().hold(7), 122);
    QCOMPARE(g.graph->peakHoldState().hold(8), 122);
    fftCh1Columns[7] = 12; // top 100: a hold starts; a later overshoot is followed
    g.graph->paint();
    g.shot();
    QCOMPARE(g.graph->peakHoldState().hold(7), 100);
    fftCh1Columns[7] = 150;
    g.graph->paint();
    g.shot();
    QCOMPARE(g.graph->peakHoldState().hold(7), -38);
}

void TstFftGraph::captionIsPlainTextOfTwentyCharacters() {
    ChannelGraph g;
    QCOMPARE(g.graph->captionLabel()->text(), QStringLiteral("- - - / - - -"));
    QCOMPARE(g.graph->captionLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(g.graph->captionLabel()->palette().color(QPalette::WindowText), kYellow);
    const char text[] = "<b>-12.3dB</b> / 1KHzXYZ"; // 24 bytes, no NUL within the first 20
    g.graph->setCaption(text);
    QCOMPARE(g.graph->captionLabel()->text(), QStringLiteral("- - - / - - -")); // until the next paint
    g.graph->paint();
    QCOMPARE(g.graph->captionLabel()->text(), QStringLiteral("<b>-12.3dB</b> / 1KH"));
}

void TstFftGraph::cursorReading_data() {
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("page2");
    QTest::addColumn<int>("peakHold");
    QTest::addColumn<bool>("active");
    QTest::addColumn<double>("level");
    // levels[i] = i, peak levels[i] = 1000 + i
    QTest::newRow("page 1") << 10 << false << 0 << true << 10.0;
    QTest::newRow("page 2 reads 107 further") << 10 << true << 0 << true << 117.0;
    QTest::newRow("last column of page 2: the last entry") << 319 << true << 0 << true << 426.0;
    QTest::newRow("peak hold on: the peak levels") << 10 << false << 3 << true << 1010.0;
    QTest::newRow("inactive") << 10 << false << 0 << false << -256.0;
    QTest::newRow("no cursor") << -1 << false << 0 << true << -256.0;
    QTest::newRow("column 320 reads nothing") << 320 << true << 0 << true << -256.0;
    QTest::newRow("a column far outside reads nothing") << 100000 << true << 3 << true << -256.0;
}

void TstFftGraph::cursorReading() {
    QFETCH(int, cursor);
    QFETCH(bool, page2);
    QFETCH(int, peakHold);
    QFETCH(bool, active);
    QFETCH(double, level);
    ChannelGraph g;
    double levels[kFftBinCount], peaks[kFftBinCount];
    for (int i = 0; i < kFftBinCount; ++i) {
        levels[i] = i;
        peaks[i] = 1000 + i;
    }
    g.graph->setPeakHold(peakHold);
    g.graph->setLevels(levels);
    g.graph->setPeakLevels(peaks);
    g.graph->setPage(page2 ? 1 : 0);
    g.graph->setCursorColumn(0, cursor, 0);
    g.graph->setActive(active);
    int column = 0;
    double value = 0;
    g.graph->cursorReading(&column, &value);
    QCOMPARE(column, cursor);
    QCOMPARE(value, level);
}

void TstFftGraph::settingChangesClearStoredLevels() {
    ChannelGraph g;
    double levels[kFftBinCount];
    std::fill(std::begin(levels), std::end(levels), 5.0);
    auto load = [&] {
        g.graph->setLevels(levels);
        g.graph->setPeakLevels(levels);
        g.graph->setDetectedBin(7);
        g.graph->setDetectedLevel(-3.5);
    };
    auto first = [&](bool peak) {
        double out[kFftBinCount];
        peak ? g.graph->peakLevels(out) : g.graph->levels(out);
        return out[0];
    };
    load();
    g.graph->setWeighting(0); // unchanged: nothing cleared
    QCOMPARE(first(false), 5.0);
    g.graph->setWeighting(2);
    QCOMPARE(first(false), -256.0);
    QCOMPARE(first(true), -256.0);
    QCOMPARE(g.graph->detectedBin(), -256);
    QCOMPARE(g.graph->detectedLevel(), -256.0);
    load();
    g.graph->setFrequencyRange(4);
    QCOMPARE(first(false), -256.0);
    load();
    g.graph->setInputSource(1);
    QCOMPARE(first(false), -256.0);
    load();
    g.graph->setResponseTime(2); // peak hold off: kept
    QCOMPARE(first(true), 5.0);
    g.graph->setPeakHold(1); // the peak levels only
    QCOMPARE(first(true), -256.0);
    QCOMPARE(first(false), 5.0);
    load();
    g.graph->setResponseTime(3); // peak hold on: the peak levels
    QCOMPARE(first(true), -256.0);
    QCOMPARE(first(false), 5.0);
    g.graph->setPeakHold(9); // no such option
    QCOMPARE(g.graph->peakHold(), 1);

    // Leaving the screen clears the stored levels but not the hold points on the screen.
    fftCh1Columns[3] = 50;
    g.graph->paint();
    g.shot();
    load();
    g.graph->resetLevels();
    QCOMPARE(first(false), -256.0);
    QCOMPARE(first(true), -256.0);
    QCOMPARE(g.graph->detectedBin(), -256);
    QCOMPARE(g.graph->detectedLevel(), -256.0);
    QCOMPARE(g.graph->peakHoldState().hold(3), 62);
}

void TstFftGraph::clipIndicatorIsCentredOnThePlot() {
    ChannelGraph g;
    FormClip* clip = g.graph->clipIndicator();
    g.graph->setClipIndicator(1);
    QVERIFY(clip->isVisible());
    QCOMPARE(clip->pos(), QPoint(322 / 2 - clip->width() / 2, 56 - clip->height() / 2));
    g.graph->setPlotArea(2, 0, 320, 228);
    QCOMPARE(clip->pos(), QPoint(160 - clip->width() / 2, 114 - clip->height() / 2));
    g.graph->setClipIndicator(0);
    QCOMPARE(g.graph->clipState(), 0);
    QTRY_VERIFY(!clip->isVisible());
}

void TstFftGraph::burstOfPacketsCostsOnePaint() {
    struct Counter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    ChannelGraph g;
    QCoreApplication::processEvents();
    g.graph->installEventFilter(&counter);
    for (int i = 0; i < 20; ++i) {
        fftCh1Columns[i] = 30 + i;
        g.graph->paint();
    }
    QCOMPARE(counter.paints, 0); // nothing drawn inside the packet handler
    QTRY_COMPARE(counter.paints, 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
}

void TstFftGraph::pressSendsTheCursorColumn_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("sent");
    QTest::newRow("inside") << 1 << QPoint(101, 50) << 100;
    QTest::newRow("x 0 gives -1") << 2 << QPoint(0, 50) << -1;
    QTest::newRow("x 321 gives 320") << 1 << QPoint(321, 50) << 320;
    QTest::newRow("below the plot repeats the old column") << 2 << QPoint(50, 113) << 7;
}

void TstFftGraph::pressSendsTheCursorColumn() {
    QFETCH(int, channel);
    QFETCH(QPoint, at);
    QFETCH(int, sent);
    LinkProbe probe;
    ChannelGraph g(channel);
    g.graph->setCursorColumn(0, 7, 0);
    QTest::mousePress(g.graph, Qt::LeftButton, {}, at);
    QCOMPARE(commandsOf(probe.take()), (QList<Cmd>{cmd(2, 100, le32({sent, channel}))}));
    QCOMPARE(g.graph->cursorColumn(), sent);
    // A drag moves the cursor without a command.
    QMouseEvent move(QEvent::MouseMove, QPointF(201, 20), g.graph->mapToGlobal(QPointF(201, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g.graph, &move);
    QCOMPARE(g.graph->cursorColumn(), 200);
    QCOMPARE(commandsOf(probe.take()), QList<Cmd>());
}

void TstFftGraph::releaseIsPassedUp() {
    ChannelGraph g;
    ReleaseCatcher catcher;
    g.region.installEventFilter(&catcher);
    QTest::mousePress(g.graph, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseRelease(g.graph, Qt::LeftButton, {}, QPoint(50, 30));
    QCOMPARE(catcher.releases, 1);
    QCOMPARE(catcher.at, QPoint(52, 30)); // the plot's x offset added
    QCOMPARE(g.graph->cursorColumn(), 49);
}

// ---- the subtract/sum graph ---------------------------------------------------------------

void TstFftGraph::subSumColumns() {
    SubSumGraph g;
    g.graph->paint();
    QCOMPARE(countColour(g.shot(), kGreen), 0); // all zeros: no column
    fftCh1Columns[0] = 228;                     // full height: from 0 to the baseline
    fftCh1Columns[100] = 40;
    fftCh2Columns[100] = 200; // not its array
    g.graph->paint();
    QCOMPARE(g.graph->column(0), (FftColumn{0, 228}));
    QCOMPARE(g.graph->column(100), (FftColumn{188, 228}));
    const QImage image = g.shot();
    QCOMPARE(image.pixelColor(1, 0), kGreen);
    QCOMPARE(image.pixelColor(101, 190), kGreen);
    QVERIFY(image.pixelColor(101, 180) != kGreen);
    QCOMPARE(countColour(image, kYellow), 0); // no arrow
}

void TstFftGraph::subSumClipIndicators() {
    SubSumGraph g;
    g.graph->setClipIndicator(3); // both, channel 1 above channel 2
    QVERIFY(g.graph->clipIndicator(1)->isVisible());
    QVERIFY(g.graph->clipIndicator(2)->isVisible());
    QVERIFY(g.graph->clipIndicator(1)->y() < g.graph->clipIndicator(2)->y());
    g.graph->setClipIndicator(2);
    const FormClip* c2 = g.graph->clipIndicator(2);
    QCOMPARE(c2->pos(), QPoint(160 - c2->width() / 2, 114 - c2->height() / 2));
}

void TstFftGraph::subSumPressSendsNothing() {
    LinkProbe probe;
    SubSumGraph g;
    ReleaseCatcher catcher;
    g.region.installEventFilter(&catcher);
    QTest::mousePress(g.graph, Qt::LeftButton, {}, QPoint(0, 10));
    QCOMPARE(g.graph->cursorColumn(), 0); // x itself, not x - 1
    QTest::mouseRelease(g.graph, Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(g.graph->cursorColumn(), 30);
    QCOMPARE(catcher.releases, 1);
    QCOMPARE(catcher.at, QPoint(30, 10));                            // no offset
    QTest::mousePress(g.graph, Qt::LeftButton, {}, QPoint(40, 228)); // on the baseline: outside
    QCOMPARE(g.graph->cursorColumn(), 30);
    QCOMPARE(commandsOf(probe.take()), QList<Cmd>());
}

QTEST_MAIN(TstFftGraph)
#include "tst_fftgraph.moc"
