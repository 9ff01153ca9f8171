// One RT60 decay graph as a widget: its start, the curve data that settings changes make stale,
// the pictures of its states and plot heights, and the time cursors dragged with the mouse.

#include "screens/rt60/ovkframert60.h"

#include "widgets/sharedstyles.h"

#include <QMouseEvent>
#include <QtTest>

namespace {

// Records the releases that reach a widget.
class ReleaseCatcher : public QWidget {
  public:
    using QWidget::QWidget;
    // Each release's position, in the catcher's own coordinates, in the order it arrived.
    QList<QPoint> releases;

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override { releases << e->position().toPoint(); }
};

// Builds a 350x240 region holding a host widget at x 26, with the graph filling the host's
// top-left 320x112, so the region is the graph's parent's parent, as releaseGoesOnToTheRegion
// expects.
struct GraphRig {
    GraphRig() {
        // The shared resources are set up before any widget of the rig is built.
        initSharedResources();
        region.resize(350, 240);
        host = new QWidget(&region);
        host->setGeometry(26, 0, 324, 116);
        graph = new ovkFrameRt60(host, "", {}, 1, 2, 0, 320, 112);
        graph->setGeometry(0, 0, 320, 112);
        // Showing the region makes the graph visible, so grab() paints it and the sent mouse
        // events are handled.
        region.show();
    }
    // Keeps only the last path segment of the background, e.g. a path ending in "/599.bmp" gives
    // "599.bmp", so checks don't depend on the resource folder.
    QString picture() const { return graph->backgroundPath().section(QLatin1Char('/'), -1); }
    ReleaseCatcher region;
    QWidget* host = nullptr;
    ovkFrameRt60* graph = nullptr;
};

// Returns the three cursors in getCursors' order: selected, A, B.
QList<int> cursors(const ovkFrameRt60* g) {
    int s = 0, a = 0, b = 0;
    g->getCursors(&s, &a, &b);
    return {s, a, b};
}

} // namespace

class TstRt60Graph : public QObject {
    Q_OBJECT

  private slots:
    // A new graph has selected 200, A 250, B 200, no lines drawn, and every level at -256, the
    // absent value.
    void freshGraph() {
        GraphRig r;
        QCOMPARE(r.picture(), QStringLiteral("rt60.png"));
        QCOMPARE(cursors(r.graph), (QList<int>{200, 250, 200}));
        QCOMPARE(r.graph->drawnLines(), 0);
        double levels[kRt60Columns];
        r.graph->getCurveLevels(levels);
        QCOMPARE(levels[319], -256.0);
        QCOMPARE(r.graph->objectName(), QStringLiteral("FrameRt60"));
    }

    // Each setting pairs a changed value with, for time scale and input, the value the rig starts
    // with, which keeps the data.
    void settingsChangesMakeTheDataStale_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("time scale changed") << "timeScale" << 4 << true;
        QTest::newRow("time scale the same") << "timeScale" << 0 << false;
        QTest::newRow("input changed") << "input" << 1 << true;
        QTest::newRow("input the same") << "input" << 0 << false;
        QTest::newRow("filter mode changed") << "mode" << 2 << true;
        QTest::newRow("band changed") << "band" << 9 << true;
    }
    void settingsChangesMakeTheDataStale() {
        QFETCH(QString, setting);
        QFETCH(int, value);
        QFETCH(bool, cleared);
        GraphRig r;
        Rt60Curve c;
        // Every column at 100 makes a kept curve read 100 at any column and draw all 320 lines.
        for (double& v : c.levels)
            v = 100;
        r.graph->setCurve(c);
        r.graph->setTimeValues(1, 2, 3, 4);
        if (setting == "timeScale") r.graph->setTimeScale(value);
        if (setting == "input") r.graph->setInputSource(value);
        if (setting == "mode") r.graph->setFilterMode(value);
        if (setting == "band") r.graph->setFilterFreq(value);
        double levels[kRt60Columns];
        r.graph->getCurveLevels(levels);
        int t[4];
        r.graph->getTimeValues(&t[0], &t[1], &t[2], &t[3]);
        QCOMPARE(levels[10], cleared ? -256.0 : 100.0);
        QCOMPARE(t[3], cleared ? -256 : 4);
        // Stale data means levels and time values back to -256 and nothing left drawn.
        QCOMPARE(r.graph->drawnLines(), cleared ? 0 : 320); // nothing drawn that is not kept
    }

    void tallPlotsTakeTallPictures() {
        GraphRig r;
        r.graph->setTrigger(1);
        r.graph->setMeasurementState(2);
        r.graph->paints();
        QCOMPARE(r.picture(), QStringLiteral("599.bmp"));
        // A plot 224 high takes the tall picture; one pixel less (223) falls back to the normal
        // one.
        r.graph->setPlotGeometry(2, 2, 320, 224);
        QCOMPARE(r.picture(), QStringLiteral("602.bmp"));
        r.graph->setPlotGeometry(2, 2, 320, 223);
        QCOMPARE(r.picture(), QStringLiteral("599.bmp"));
        // The impulse-done message gives way to the waiting one when the geometry changes.
        r.graph->showImpulseDone();
        QCOMPARE(r.picture(), QStringLiteral("615.bmp"));
        r.graph->setPlotGeometry(2, 0, 320, 112);
        QCOMPARE(r.picture(), QStringLiteral("599.bmp"));
        // A state with no picture leaves the last picture in place.
        r.graph->setMeasurementState(7); // no picture for it
        r.graph->paints();
        QCOMPARE(r.picture(), QStringLiteral("599.bmp"));
    }

    // The press is at y 50; a cursor is grabbed only within 3 pixels right of it, and the selected
    // value becomes the grabbed cursor's place before the drag (250 for A, 200 for B).
    void cursorsFollowTheMouse_data() {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("moveTo");
        QTest::addColumn<QList<int>>("after"); // selected, A, B
        QTest::newRow("3 right of A grabs A") << 253 << 260 << QList<int>{250, 260, 200};
        QTest::newRow("4 right of A grabs nothing") << 254 << 260 << QList<int>{200, 250, 200};
        QTest::newRow("near B") << 202 << 150 << QList<int>{200, 250, 150};
        // The only move lands at 320, past the last column 319, so A keeps 250, its last place
        // inside.
        QTest::newRow("dragged past the plot: the last place inside")
            << 250 << 320 << QList<int>{250, 250, 200};
    }
    void cursorsFollowTheMouse() {
        QFETCH(int, press);
        QFETCH(int, moveTo);
        GraphRig r;
        QTest::mousePress(r.graph, Qt::LeftButton, {}, QPoint(press, 50));
        // Built by hand so the move carries the held left button.
        QMouseEvent move(QEvent::MouseMove, QPointF(moveTo, 50), r.graph->mapToGlobal(QPointF(moveTo, 50)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(r.graph, &move);
        // The release is kept at x 319 or less, inside the 320-pixel graph.
        QTest::mouseRelease(r.graph, Qt::LeftButton, {}, QPoint(moveTo < 320 ? moveTo : 319, 50));
        QTEST(cursors(r.graph), "after");
    }

    // The release goes on to the channel's region (the graph's parent's parent) at the plot's x.
    void releaseGoesOnToTheRegion() {
        GraphRig r;
        // A release at (100, 40) on the graph arrives at the region as (102, 40), not shifted by
        // the host's x of 26.
        QTest::mouseRelease(r.graph, Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(r.region.releases, QList<QPoint>{QPoint(102, 40)});
    }

    void paintsTheLinesOverTheGrid() {
        GraphRig r;
        Rt60Curve c;
        // Only column 5 holds a level; the rest are absent.
        for (int i = 0; i < kRt60Columns; ++i)
            c.levels[i] = i == 5 ? 100 : -256;
        r.graph->setCurve(c); // dB SPL range 0
        const QImage shot = r.graph->grab().toImage();
        auto green = [&](int x, int y) {
            const QColor p = shot.pixelColor(x, y);
            return p.green() > 200 && p.red() < 80 && p.blue() < 80;
        };
        // Column 5 is green from y 56 down to y 100 but not at y 54, and column 6 has no line.
        QVERIFY(green(5, 56));
        QVERIFY(green(5, 100));
        QVERIFY(!green(5, 54));
        QVERIFY(!green(6, 80));
        r.graph->clearCurveLines();
        const QImage after = r.graph->grab().toImage();
        // After clearing, the pixel at (5, 80) differs from the earlier grab, so the line is gone.
        QVERIFY(after.pixelColor(5, 80) != shot.pixelColor(5, 80));
    }
};

QTEST_MAIN(TstRt60Graph)
#include "tst_rt60graph.moc"
