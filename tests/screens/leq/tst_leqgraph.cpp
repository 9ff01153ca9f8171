// One Leq bar graph on its own: its form, the lines the levels become on both heights, the
// selection by a press and the "Max:" box that follows it, clearing, the clip indicator, and
// green and yellow bars where the levels put them.

#include "screens/leq/ovkframeleq.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <limits>

namespace {

std::array<double, kLeqBars> levels(double first) {
    std::array<double, kLeqBars> out{};
    for (int i = 0; i < kLeqBars; ++i)
        out[i] = first + i;
    return out;
}

// A graph on a container the size of the window's plot area.
struct GraphFixture {
    explicit GraphFixture(int channel = 1) {
        initSharedResources();
        container.resize(324, 232);
        graph = new ovkFrameLeq(&container, "", {}, channel, 2, 0, 320, 116);
        graph->setGeometry(0, 0, 320, 116);
        graph->setGridRows(19, 38, 57, 76, 95);
    }
    void tall() {
        graph->setPlotRect(2, 0, 320, 228);
        graph->setGeometry(0, 0, 320, 228);
        graph->setGridRows(37, 75, 113, 151, 189);
    }
    QWidget container;
    ovkFrameLeq* graph = nullptr;
};

} // namespace

class TstLeqGraph : public QObject {
    Q_OBJECT

  private slots:
    void formAndStartState() {
        GraphFixture f;
        QCOMPARE(f.graph->objectName(), QStringLiteral("FrameLeq"));
        QCOMPARE(f.graph->maxLabel()->text(), QStringLiteral("<font color=yellow>- - -"));
        QCOMPARE(f.graph->backgroundPath(), QStringLiteral(":/new/prefix1/image/leq1.png"));
        QCOMPARE(f.graph->barLine(0).y1, -20);
        QCOMPARE(f.graph->scale().top, 130.0);
        QCOMPARE(f.graph->scale().bottom, 70.0);
        QCOMPARE(f.graph->currentBar(), -1);
        QVERIFY(!f.graph->isActive());
        QVERIFY(f.graph->clipIndicator()->isHidden());
        QCOMPARE(f.graph->clipIndicator()->pos(), QPoint(160 - f.graph->clipIndicator()->width() / 2,
                                                         58 - f.graph->clipIndicator()->height() / 2));
    }

    // The line runs from base - height to base: base 130 on the 116-pixel graph, 240 on the tall.
    void levelsBecomeLines() {
        GraphFixture f;
        f.graph->setRange(0, 0);
        const double shared[kLeqBars] = {70, 75, 80, 85, 100, 130, 131, -256, 0, 90, 110};
        f.graph->setBarValues(shared);
        const int heights[kLeqBars] = {0, 10, 21, 30, 59, 116, 116, 0, 0, 40, 78};
        for (int i = 0; i < kLeqBars; ++i) {
            QCOMPARE(f.graph->barLine(i).y2, 130);
            QCOMPARE(f.graph->barLine(i).y1, 130 - heights[i]);
        }
        f.tall();
        f.graph->setBarValues(shared);
        QCOMPARE(f.graph->barLine(2).y2, 240);
        QCOMPARE(f.graph->barLine(2).y1, 240 - 39);
        QCOMPARE(f.graph->barLine(5).y1, 240 - 228);
    }

    // A new range changes the scale at once but the lines only with the next levels.
    void rangeTakesEffectWithTheNextLevels() {
        GraphFixture f;
        f.graph->setRange(0, 0);
        f.graph->setBarValues(levels(80).data());
        QCOMPARE(f.graph->barLine(0).y1, 130 - 21);
        double top = 0, bottom = 0;
        f.graph->setRange(0, 8, &top, &bottom);
        QCOMPARE(top, 90.0);
        QCOMPARE(bottom, 30.0);
        QCOMPARE(f.graph->barLine(0).y1, 130 - 21);
        f.graph->setBarValues(levels(80).data());
        QCOMPARE(f.graph->barLine(0).y1, 130 - 97); // 80 dB is the top of segment 5 now
        // A range outside the table keeps the scale.
        f.graph->setRange(0, 9, &top, &bottom);
        QCOMPARE(top, 90.0);
        QCOMPARE(f.graph->scale().bottom, 30.0);
    }

    // Bar 5 until a press picks another; an inactive graph reports no level.
    void selectionAndReportedLevel() {
        GraphFixture f;
        f.graph->setBarValues(levels(60).data());
        int bar = -1;
        double value = 0;
        QCOMPARE(f.graph->getSelected(&bar, &value), 5);
        QCOMPARE(bar, 5);
        QCOMPARE(value, -256.0);
        QCOMPARE(f.graph->currentBar(), 5);
        f.graph->setActive(true);
        f.graph->getSelected(&bar, &value);
        QCOMPARE(value, 65.0);

        QTest::mouseClick(f.graph, Qt::LeftButton, {}, QPoint(32, 60));
        QCOMPARE(f.graph->getSelected(&bar, &value), 1);
        QCOMPARE(value, 61.0);
        QTest::mouseClick(f.graph, Qt::RightButton, {}, QPoint(30, 60)); // between two bars
        QCOMPARE(f.graph->currentBar(), 1);
        QTest::mouseClick(f.graph, Qt::RightButton, {}, QPoint(319, 10)); // any button
        QCOMPARE(f.graph->currentBar(), 10);
        f.graph->selectBar(0, 11, 0); // outside the bars: kept
        QCOMPARE(f.graph->currentBar(), 10);
    }

    // "Max:" shows the maximum of the selected bar, from the press on.
    void maxBoxFollowsTheSelection() {
        GraphFixture f;
        f.graph->setMaxValues(levels(80.04).data());
        QCOMPARE(f.graph->maxLabel()->text(), QStringLiteral("<font color=yellow>85.0"));
        QTest::mouseClick(f.graph, Qt::LeftButton, {}, QPoint(100, 60)); // bar 3
        QCOMPARE(f.graph->maxLabel()->text(), QStringLiteral("<font color=yellow>83.0"));
        std::array<double, kLeqBars> some = levels(90);
        some[3] = -256;
        f.graph->setMaxValues(some.data());
        QCOMPARE(f.graph->maxLabel()->text(), QStringLiteral("<font color=yellow>- - -"));
        some[3] = std::numeric_limits<double>::quiet_NaN();
        f.graph->setMaxValues(some.data());
        QCOMPARE(f.graph->maxValue(3), -256.0);
        QCOMPARE(f.graph->maxLabel()->text(), QStringLiteral("<font color=yellow>- - -"));
    }

    // Another weighting clears the levels (the drawn lines stay); the same one keeps them.
    void weightingClearsTheLevels() {
        GraphFixture f;
        f.graph->setActive(true);
        f.graph->setBarValues(levels(80).data());
        f.graph->setMaxValues(levels(90).data());
        f.graph->setWeighting(0);
        QCOMPARE(f.graph->barValue(0), 80.0);
        f.graph->setWeighting(2);
        QCOMPARE(f.graph->barValue(0), -256.0);
        QCOMPARE(f.graph->maxValue(10), -256.0);
        QCOMPARE(f.graph->barLine(0).y1, 130 - 21);
        f.graph->setBarValues(levels(80).data());
        f.graph->clearValues();
        double value = 0;
        f.graph->getSelected(nullptr, &value);
        QCOMPARE(value, -256.0);
    }

    void clipStates_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << false;
        QTest::newRow("4") << 4 << false;
    }
    void clipStates() {
        QFETCH(int, state);
        QFETCH(bool, shown);
        GraphFixture f;
        f.container.show();
        f.graph->setClipIndicator(state);
        QCOMPARE(f.graph->clipIndicator()->isVisible(), shown);
        QCOMPARE(f.graph->clipState(), state);
    }

    // The band bars green, the overall bar yellow, each 26 pixels wide at its line.
    void drawnBars() {
        GraphFixture f;
        f.graph->setRange(0, 0);
        std::array<double, kLeqBars> v = levels(100);
        v[2] = -256;
        f.graph->setBarValues(v.data());
        QImage image(f.graph->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        f.graph->paintDraw(&painter);
        painter.end();
        const int y = 110;
        QCOMPARE(QColor(image.pixel(leqBarLineX(1), y)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(leqBarLineX(1) + 12, y)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(leqBarLineX(10), y)), QColor(Qt::yellow));
        QCOMPARE(QColor(image.pixel(leqBarLineX(2), y)), QColor(Qt::black)); // no level
        // Bar 1 at 101 dB is 60 pixels high: its top edge at 130 - 60 - 13.
        QCOMPARE(QColor(image.pixel(leqBarLineX(1), 57)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(leqBarLineX(1), 55)), QColor(Qt::black));
    }
};

QTEST_MAIN(TstLeqGraph)
#include "tst_leqgraph.moc"
