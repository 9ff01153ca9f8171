// The phase plot's plain rules as tables (where a byte pair lands, how many points a packet
// holds, the zoom steps, the clip indicators' places) and the plot widget itself:
// what it keeps from a packet, what it draws, its readouts and its clip indicators.

#include "screens/phase/ovkframephase.h"
#include "screens/phase/phaseplot.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QImage>
#include <QTest>

// Checks the free functions of phaseplot.h through QTest data tables, then builds an ovkFramePhase
// on a bare host widget to check what it keeps, draws and shows. The tables pin one mapping
// throughout: a byte pair read as signed values (x, y) lands at pixel (110 - x, 114 + y), so the
// same pixels come back in the widget tests and in the window tests. Every widget test builds the
// plot with the rectangle (23, 26, 325, 242), the same rectangle clipPlaces passes to
// phaseClipPlaces, so the popup places in clipIndicators match those of clipPlaces.
class TstPhasePlot : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before every test function, so each widget built below finds the shared resources
    // already set up.
    void initTestCase() { initSharedResources(); }

    // Each row gives the raw bytes and the expected pixel: each byte is read as signed, x is
    // subtracted from 110 and y is added to 114. For example, 0xF6, 0x0A is -10, 10, which lands
    // at (120, 124).
    void bytePairToPixel_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("centre") << 0x00 << 0x00 << QPoint(110, 114);
        QTest::newRow("x 10 moves left") << 10 << 0 << QPoint(100, 114);
        QTest::newRow("y 10 moves down") << 0 << 10 << QPoint(110, 124);
        QTest::newRow("0xF6 is -10: right") << 0xF6 << 0x0A << QPoint(120, 124);
        // The extremes fall off the 226-pixel square on both sides: -128, 127 gives (238, 241),
        // and 127, -128 gives (-17, -14), so the mapping does not clamp.
        QTest::newRow("-128, 127: outside the surface") << 0x80 << 0x7F << QPoint(238, 241);
        QTest::newRow("127, -128") << 0x7F << 0x80 << QPoint(-17, -14);
        QTest::newRow("0xFF is -1") << 0xFF << 0xFF << QPoint(111, 113);
    }
    void bytePairToPixel() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, pixel);
        // uint8_t keeps the table's 0x80 to 0xFF as byte values, so reading them as signed is left
        // to the function itself.
        QCOMPARE(phasePoint(uint8_t(x), uint8_t(y)), pixel);
        // The same through a char buffer, whatever the platform's char is.
        const char bytes[2] = {char(x), char(y)};
        QPoint out[1];
        // Two bytes make exactly one point, and the return value is the number of points written
        // into out.
        QCOMPARE(phaseFillPoints(bytes, 2, out), 1);
        QCOMPARE(out[0], pixel);
    }

    // A point is a whole byte pair: length / 2, none for a zero or negative length, and never more
    // than kPhaseMaxPoints.
    void pointCount_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("points");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -6 << 0;
        QTest::newRow("one byte") << 1 << 0;
        QTest::newRow("six bytes") << 6 << 3;
        QTest::newRow("five bytes: the odd last one dropped") << 5 << 2;
        // 51200 bytes give 25600 points, the largest figure the benchmark feeds, so the store
        // holds at least that many.
        QTest::newRow("a whole data area") << 51200 << 25600;
        QTest::newRow("beyond the store") << 200000 << kPhaseMaxPoints;
    }
    void pointCount() {
        QFETCH(int, length);
        QFETCH(int, points);
        QCOMPARE(phasePointCount(length), points);
    }

    // The length field of packet 255 counts the header; never more than arrived is taken.
    void packetBytes_data() {
        // The data bytes are the length field minus 16, clamped between 0 and what arrived: 22
        // gives 6, and 116 with 4 arrived gives 4. The field is a qint64, so the int32 extremes
        // reach the function whole, and the smallest still gives 0.
        QTest::addColumn<qint64>("lengthField");
        QTest::addColumn<int>("arrived");
        QTest::addColumn<int>("bytes");
        QTest::newRow("length 22: 6 bytes, 3 points") << qint64(22) << 10 << 6;
        QTest::newRow("length 16: none") << qint64(16) << 10 << 0;
        QTest::newRow("length below 16") << qint64(3) << 10 << 0;
        QTest::newRow("negative length") << qint64(-5) << 10 << 0;
        QTest::newRow("more than arrived") << qint64(116) << 4 << 4;
        QTest::newRow("the largest int32") << qint64(2147483647) << 51200 << 51200;
        QTest::newRow("the smallest int32") << qint64(-2147483647 - 1) << 51200 << 0;
    }
    void packetBytes() {
        QFETCH(qint64, lengthField);
        QFETCH(int, arrived);
        QFETCH(int, bytes);
        QCOMPARE(phasePacketBytes(lengthField, arrived), bytes);
        // Checked on every row: the two helpers chained turn a length field of 22 into 6 bytes and
        // then into 3 points.
        QCOMPARE(phasePointCount(phasePacketBytes(22, 10)), 3);
    }

    // A reported step is clamped into 0 to 9 before stepping. Up stops at 9 and down at 0, so 12
    // and 255 behave like 9, and -3 behaves like 0.
    void zoomSteps_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("clamped");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("0") << 0 << 0 << 1 << 0;
        QTest::newRow("4") << 4 << 4 << 5 << 3;
        QTest::newRow("9") << 9 << 9 << 9 << 8;
        QTest::newRow("12 as reported") << 12 << 9 << 9 << 8;
        QTest::newRow("255 as reported") << 255 << 9 << 9 << 8;
        QTest::newRow("-3") << -3 << 0 << 1 << 0;
    }
    void zoomSteps() {
        QFETCH(int, step);
        QFETCH(int, clamped);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(phaseClampZoom(step), clamped);
        QCOMPARE(phaseZoomStep(clamped, true), up);
        QCOMPARE(phaseZoomStep(clamped, false), down);
    }

    void clipPlaces() {
        // All three places share x 39. With both channels clipping, channel 2's popup sits 111
        // pixels below channel 1's, and a lone popup takes y 91, between the two.
        const PhaseClipPlaces p = phaseClipPlaces(QRect(23, 26, 325, 242), 145, 52);
        QCOMPARE(p.alone, QPoint(39, 91));
        QCOMPARE(p.ch1Both, QPoint(39, 30));
        QCOMPARE(p.ch2Both, QPoint(39, 141));
    }

    // ---- the widget ----

    void packetsReplaceTheFigure() {
        QWidget host;
        ovkFramePhase plot(&host, "", 23, 26, 325, 242);
        QCOMPARE(plot.size(), QSize(226, 226));
        QCOMPARE(plot.pointCount(), 0);
        const char six[6] = {0, 0, 10, 0, char(0xF6), 10};
        // Each call replaces the kept points rather than adding to them: 6 bytes give 3 points, 2
        // bytes give 1, 5 bytes give 2 with the odd byte dropped, and 0 bytes give none.
        plot.setPlotData(six, 6);
        QCOMPARE(plot.pointCount(), 3);
        QCOMPARE(plot.point(2), QPoint(120, 124));
        plot.setPlotData(six, 2);
        QCOMPARE(plot.pointCount(), 1);
        plot.setPlotData(six, 5);
        QCOMPARE(plot.pointCount(), 2);
        plot.setPlotData(six, 0);
        QCOMPARE(plot.pointCount(), 0);
        // A null buffer clears the figure even with a non-zero length.
        plot.setPlotData(nullptr, 6);
        QCOMPARE(plot.pointCount(), 0);
    }

    // Yellow dots where the pairs land, on the grid picture; none before the first packet.
    void drawsYellowDots() {
        QWidget host;
        host.resize(226, 226);
        ovkFramePhase plot(&host, "", 23, 26, 325, 242);
        auto yellow = [](const QImage& img, QPoint at) { return img.pixelColor(at) == QColor(Qt::yellow); };
        QImage before = plot.grab().toImage();
        QVERIFY(!yellow(before, QPoint(60, 40)));
        // Pixel (0, 0) is not black, which shows that the grid picture is drawn beneath where the
        // dots will go.
        QVERIFY(before.pixelColor(0, 0) != QColor(Qt::black)); // the grid's border
        // Worked through: 50, -74 gives (110 - 50, 114 - 74), and -100, 100 gives (110 + 100, 114
        // + 100).
        const char pair[4] = {50, char(-74), char(-100), 100}; // (60, 40) and (210, 214)
        plot.setPlotData(pair, 4);
        const QImage after = plot.grab().toImage();
        QVERIFY(yellow(after, QPoint(60, 40)));
        QVERIFY(yellow(after, QPoint(210, 214)));
        int dots = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                dots += yellow(after, QPoint(x, y)) ? 1 : 0;
        // Exactly two yellow pixels: each point is a single pixel, and nothing else on the grid is
        // pure yellow.
        QCOMPARE(dots, 2);
    }

    // Absent from construction on; a reading stored stays while the input source given is the
    // one kept, and goes with another input source or a reset.
    void readoutsStayAbsent() {
        QWidget host;
        ovkFramePhase plot(&host, "", 23, 26, 325, 242);
        auto readouts = [&plot] {
            double l1 = 0, l2 = 0, f1 = 0, f2 = 0;
            plot.levelReadouts(&l1, &l2);
            plot.frequencyReadouts(&f1, &f2);
            return QList<double>{l1, l2, f1, f2, double(plot.phaseReadout())};
        };
        // The absent markers are -256 for each level and frequency and 255 for the phase.
        const QList<double> absent{-256, -256, -256, -256, 255};
        const QList<double> stored{-12.5, -20, 1000, 2000, 45};
        QCOMPARE(readouts(), absent);
        plot.setReadouts(-12.5, -20, 1000, 2000, 45.7); // the phase reads whole degrees
        QCOMPARE(readouts(), stored);
        plot.setInputSource(0); // the one kept since construction: nothing to reset
        QCOMPARE(readouts(), stored);
        plot.setInputSource(1);
        QCOMPARE(readouts(), absent);
        plot.setReadouts(-12.5, -20, 1000, 2000, 45.7);
        // Giving the same source again after a reset keeps the new readings; only a change of
        // source clears them.
        plot.setInputSource(1);
        QCOMPARE(readouts(), stored);
        plot.resetReadouts();
        QCOMPARE(readouts(), absent);
    }

    // State 1 or 2 puts that channel's popup alone at (39, 91), and 3 puts both at their own
    // places. Any other value hides both.
    void clipIndicators_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QPoint>("ch1"); // (-1, -1): hidden
        QTest::addColumn<QPoint>("ch2");
        const QPoint hidden(-1, -1);
        QTest::newRow("both") << 3 << true << QPoint(39, 30) << QPoint(39, 141);
        QTest::newRow("channel 2 alone") << 2 << true << hidden << QPoint(39, 91);
        QTest::newRow("channel 1 alone") << 1 << true << QPoint(39, 91) << hidden;
        QTest::newRow("none") << 0 << true << hidden << hidden;
        QTest::newRow("5 shows nothing") << 5 << true << hidden << hidden;
    }
    void clipIndicators() {
        QFETCH(int, state);
        QFETCH(bool, active);
        QFETCH(QPoint, ch1);
        QFETCH(QPoint, ch2);
        QWidget host;
        ovkFramePhase plot(&host, "", 23, 26, 325, 242);
        host.show();
        plot.setActive(active);
        plot.setClipIndicator(state);
        // clipState returns the value it was given, even one that shows nothing, such as 5.
        QCOMPARE(plot.clipState(), state);
        for (int c : {1, 2}) {
            const QPoint expected = c == 1 ? ch1 : ch2;
            FormClip* popup = plot.clipPopup(c);
            QCOMPARE(popup->isVisible(), expected != QPoint(-1, -1));
            if (popup->isVisible()) QCOMPARE(popup->pos(), expected);
        }
    }

    // paint() shows the indicators again only while active with a clip state set.
    void paintRepeatsTheIndicators() {
        QWidget host;
        ovkFramePhase plot(&host, "", 23, 26, 325, 242);
        host.show();
        // This is set while the plot is still inactive. The wait lets popup 1 end up hidden within
        // two seconds, whether or not it showed at first.
        plot.setClipIndicator(3);
        QVERIFY(QTest::qWaitFor([&] { return !plot.clipPopup(1)->isVisible(); }, 2000));
        plot.paint(); // inactive
        QVERIFY(!plot.clipPopup(1)->isVisible());
        plot.setActive(true);
        // Once the plot is active, paint brings both popups back for state 3.
        plot.paint();
        QVERIFY(plot.clipPopup(1)->isVisible());
        QVERIFY(plot.clipPopup(2)->isVisible());
        plot.setClipIndicator(0);
        // After state 0, popup 2 goes away within two seconds, and a later paint does not bring it
        // back.
        QVERIFY(QTest::qWaitFor([&] { return !plot.clipPopup(2)->isVisible(); }, 2000));
        plot.paint();
        QVERIFY(!plot.clipPopup(2)->isVisible());
    }
};

// Creates the QApplication the widgets need and runs each private slot above.
QTEST_MAIN(TstPhasePlot)
#include "tst_phaseplot.moc"
