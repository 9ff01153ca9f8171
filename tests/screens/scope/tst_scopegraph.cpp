// One Scope trace graph on its own: the picture and rule that follow the plot height, the trace
// drawn in yellow over the graticule, the clip indicator and the readings it never has.

#include "screens/scope/ovkframescope.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QTest>

namespace {

QByteArray filled(int value) {
    return QByteArray(kScopeTraceBytes, char(value));
}
const unsigned char* data(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}
bool isYellow(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80;
}
// Yellow pixels of a row of the graph as drawn.
int yellowInRow(QWidget* w, int row) {
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        if (isYellow(image.pixel(x, row))) ++n;
    return n;
}

} // namespace

class TstScopeGraph : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }

    void startsShortWithTheClipCentred() {
        QWidget host;
        ovkFrameScope g(&host, "", {}, 1, 2, 0, 320, 112);
        QCOMPARE(g.size(), QSize(320, 112));
        QCOMPARE(g.backgroundPath(), imagePath(QStringLiteral("scop.png")));
        QCOMPARE(g.clipPopup()->pos(), QPoint(88, 30));
        QVERIFY(g.clipPopup()->isHidden());
        QCOMPARE(g.segmentCount(), 0);
        QVERIFY(!g.isActive());
    }

    void plotHeightPicksThePictureAndTheClipPlace_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("clip");
        QTest::newRow("112") << 112 << "scop.png" << QPoint(88, 30);
        QTest::newRow("224") << 224 << "scop1.png" << QPoint(88, 86);
        QTest::newRow("113 is tall") << 113 << "scop1.png" << QPoint(88, 30);
    }
    void plotHeightPicksThePictureAndTheClipPlace() {
        QFETCH(int, height);
        QFETCH(QString, picture);
        QFETCH(QPoint, clip);
        QWidget host;
        ovkFrameScope g(&host, "", {}, 1, 2, 0, 320, 112);
        g.setFrameGeometry(2, 2, 320, height);
        QCOMPARE(g.backgroundPath(), imagePath(picture));
        QCOMPARE(g.clipPopup()->pos(), clip);
        QCOMPARE(g.size(), QSize(320, 112)); // the window sizes the widget
    }

    // The rule is the one of the height at the trace's arrival: a new height redraws the old
    // segments over the new picture until the next trace.
    void aNewHeightTakesEffectWithTheNextTrace() {
        QWidget host;
        ovkFrameScope g(&host, "", {}, 1, 2, 0, 320, 112);
        g.setTrace(data(filled(50)));
        QCOMPARE(g.segment(0).y1, 60);
        g.setFrameGeometry(2, 2, 320, 224);
        QCOMPARE(g.segmentCount(), 319);
        QCOMPARE(g.segment(0).y1, 60);
        g.setTrace(data(filled(50)));
        QCOMPARE(g.segmentCount(), 318);
        QCOMPARE(g.segment(0), (ScopeSegment{1, 50, 2, 50}));
    }

    void traceIsDrawnInYellowOverThePicture() {
        QWidget host;
        ovkFrameScope g(&host, "", {}, 1, 2, 0, 320, 112);
        g.resize(320, 112);
        QCOMPARE(yellowInRow(&g, 110), 0);
        g.setTrace(data(filled(0)));
        QVERIFY(yellowInRow(&g, 110) >= 319);
        g.setTrace(data(filled(110)));
        QVERIFY(yellowInRow(&g, 0) >= 319);
        QCOMPARE(yellowInRow(&g, 110), 0);
        // 200 lies above the graph: nothing of it shows.
        g.setTrace(data(filled(200)));
        for (int row : {0, 56, 110})
            QCOMPARE(yellowInRow(&g, row), 0);
    }

    // Absent from construction on; a reading stored reads only while the graph is active.
    void readingsAreAbsentAndGatedByActivity() {
        QWidget host;
        ovkFrameScope g(&host, "", {}, 2, 2, 0, 320, 112);
        auto readings = [&g] { return QList<double>{g.getLevelReading(), g.getFrequencyReading()}; };
        const QList<double> absent{-256, -256};
        g.setActive(true);
        QCOMPARE(readings(), absent);
        g.setReadings(-12.5, 1000);
        QCOMPARE(readings(), (QList<double>{-12.5, 1000}));
        g.setActive(false);
        QCOMPARE(readings(), absent);
    }

    void clipIndicator_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("3") << 3 << false;
    }
    void clipIndicator() {
        QFETCH(int, state);
        QFETCH(bool, shown);
        QWidget host;
        ovkFrameScope g(&host, "", {}, 1, 2, 0, 320, 112);
        host.show();
        g.setClipIndicator(state);
        QCOMPARE(g.clipPopup()->isVisible(), shown);
        if (shown) QVERIFY(QTest::qWaitFor([&] { return !g.clipPopup()->isVisible(); }, 2000));
    }

    void eachGraphShowsItsChannelsClipPicture() {
        QWidget host;
        ovkFrameScope one(&host, "", {}, 1, 2, 0, 320, 112);
        ovkFrameScope two(&host, "", {}, 2, 2, 0, 320, 112);
        const QImage clip1 = one.clipPopup()->grab().toImage();
        const QImage clip2 = two.clipPopup()->grab().toImage();
        QVERIFY(clip1 != clip2);
    }
};

QTEST_MAIN(TstScopeGraph)
#include "tst_scopegraph.moc"
