// The measurement frame's plain rules as tables: the range list of an input, the clip
// indicator's state machine and the channel layouts of the level meter and THD+N screens.

#include "screens/measure/measurelogic.h"
#include "screens/thd/thdtables.h"

#include <QTest>

// Table-driven checks of the free rules in measurelogic.h and the layout tables of thdtables.h,
// with no window and no instrument involved; each _data slot's rows feed the slot of the same name
// once per row.
class TstMeasureLogic : public QObject {
    Q_OBJECT

  private slots:
    // Input 0 caps the range at 2 and input 1 caps it at 3, while lower values pass through; for
    // example Mic in (0) with range 5 gives 2, and Line in (1) with 255 gives 3.
    void clampRange_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("clamped");
        QTest::newRow("Mic in 2") << 0 << 2 << 2;
        QTest::newRow("Mic in 3") << 0 << 3 << 2;
        QTest::newRow("Mic in 5") << 0 << 5 << 2;
        QTest::newRow("Line in 3") << 1 << 3 << 3;
        QTest::newRow("Line in 255") << 1 << 255 << 3;
        // The negative case is only tried with input 0; it expects the floor 0.
        QTest::newRow("negative") << 0 << -4 << 0;
    }
    void clampRange() {
        QFETCH(int, input);
        QFETCH(int, range);
        QFETCH(int, clamped);
        QCOMPARE(measureClampRange(input, range), clamped);
    }

    // Each step: (running, state) and the value shown, -1 for none.
    void clipFilter_data() {
        // The three lists run in parallel and must have the same length: step i feeds states[i]
        // with running[i] and expects shown[i].
        QTest::addColumn<QList<int>>("running");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<int>>("shown");
        // While stopped, states 1 to 3 show nothing and state 4 shows as 0.
        QTest::newRow("stopped: only 4")
            << QList<int>{0, 0, 0, 0} << QList<int>{1, 2, 3, 4} << QList<int>{-1, -1, -1, 0};
        // A second stopped 4 is treated as a repeat: the first shows 0, the next shows -1.
        QTest::newRow("4 again changes nothing") << QList<int>{0, 0} << QList<int>{4, 4} << QList<int>{0, -1};
        QTest::newRow("the first state while running") << QList<int>{1} << QList<int>{0} << QList<int>{0};
        // A running repeat of 3 is dropped, but a 0 in between resets the last state, so the
        // following 3 shows again.
        QTest::newRow("repeat ignored, then after 0 again")
            << QList<int>{1, 1, 1, 1} << QList<int>{3, 3, 0, 3} << QList<int>{3, -1, 0, 3};
        // A 9 shows nothing yet still becomes the last state, so the 2 after it is not a repeat
        // and shows 2.
        QTest::newRow("above 4 becomes the last and shows nothing")
            << QList<int>{1, 1, 1} << QList<int>{2, 9, 2} << QList<int>{2, -1, 2};
        // The stopped 2 leaves the last state at 1, so the running 1 after it counts as a repeat
        // and shows -1.
        QTest::newRow("stopped states do not become the last")
            << QList<int>{1, 0, 1} << QList<int>{1, 2, 1} << QList<int>{1, -1, -1};
    }
    // A fresh filter is built per row, and its last state starts at -1, so no row's first state
    // can count as a repeat.
    void clipFilter() {
        QFETCH(QList<int>, running);
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, shown);
        MeasureClipFilter filter;
        QCOMPARE(filter.lastState(), -1);
        QList<int> out;
        for (int i = 0; i < states.size(); ++i)
            out << filter.take(states[i], running[i] != 0);
        QCOMPARE(out, shown);
    }

    // Each plan lists channel 1, then channel 2, then the gap; a channel reads "shown rRegion
    // fFrame pPlain hHost background active", and "-" marks an empty rectangle or no background.
    // With both channels the 116-high regions sit at y 0 and y 126, and the 10-high gap fills 116
    // to 126.
    void layout_data() {
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        QTest::addColumn<bool>("thd"); // the THD+N screen's own places (thdtables.h)
        QTest::addColumn<QString>("plan");
        QTest::newRow("both") << true << true << false
                              << "1 r0,0,350x116 f2,0,320x112 p- h- 001.bmp on | "
                                 "1 r0,126,350x116 f2,0,320x112 p- h- 001.bmp on | gap 0,116,324x10";
        // A lone channel takes a 350x230 region with its frame at (2, 50) 320x228 and the 1002.bmp
        // background and keeps its active state; the other channel has no places and is switched
        // off.
        QTest::newRow("channel 1 alone") << true << false << false
                                         << "1 r0,0,350x230 f2,50,320x228 p- h- 1002.bmp keep | "
                                            "0 r- f- p- h- - off | gap 0,234,324x10";
        QTest::newRow("channel 2 alone")
            << false << true << false
            << "0 r- f- p- h- - off | "
               "1 r0,0,350x230 f2,50,320x228 p- h- 1002.bmp keep | gap 0,234,324x10";
        // With neither channel, both regions stay split but the readout moves from the frame slot
        // to the plain slot, and both are switched off.
        QTest::newRow("neither") << false << false << false
                                 << "1 r0,0,350x116 f- p2,0,320x112 h- 001.bmp off | "
                                    "1 r0,126,350x116 f- p2,0,320x112 h- 001.bmp off | gap 0,116,324x10";
        QTest::newRow("THD+N both") << true << true << true
                                    << "1 r0,0,350x116 f2,0,320x112 p- h- 001.bmp on | "
                                       "1 r0,126,350x116 f2,0,320x112 p- h- 001.bmp on | gap 0,116,324x10";
        // The host stays where its region's layout puts it: placed at (2, 0) it would cover the
        // "CH1" tag column.
        QTest::newRow("THD+N channel 1 alone keeps its host")
            << true << false << true
            << "1 r0,0,350x230 f2,50,320x228 p- h- 1002.bmp keep | "
               "0 r- f- p- h- - off | gap 0,234,324x10";
        QTest::newRow("THD+N channel 2 alone keeps its host")
            << false << true << true
            << "0 r- f- p- h- - off | 1 r0,0,350x230 f2,50,320x228 p- h- 1002.bmp keep | gap 0,234,324x10";
        // With neither channel the readouts keep their frame geometry.
        QTest::newRow("THD+N neither")
            << false << false << true
            << "1 r0,0,350x116 f2,0,320x112 p- h- 001.bmp off | "
               "1 r0,126,350x116 f2,0,320x112 p- h- 001.bmp off | gap 0,116,324x10";
    }
    // The plan is flattened into one string so a row's whole expectation sits in one comparison
    // and a mismatch prints every field at once.
    void layout() {
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(bool, thd);
        QFETCH(QString, plan);
        const MeasureLayoutGeometry& g = thd ? kThdLayoutGeometry : kMeterLayoutGeometry;
        const ChannelLayoutPlan p = measureLayoutPlan(g, ch1, ch2);
        // An empty rectangle prints as "-", so the unused places of a hidden channel compare
        // without spelling out zeros.
        auto r = [](const QRect& q) {
            return q.isEmpty()
                       ? QStringLiteral("-")
                       : QStringLiteral("%1,%2,%3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
        };
        QStringList parts;
        for (const ChannelPlacement& c : p.channel) {
            // The three-way ActiveChange is mapped to the words used in the rows.
            const char* active = c.active == ActiveChange::On    ? "on"
                                 : c.active == ActiveChange::Off ? "off"
                                                                 : "keep";
            parts << QStringLiteral("%1 r%2 f%3 p%4 h%5 %6 %7")
                         .arg(c.shown ? 1 : 0)
                         .arg(r(c.region), r(c.frame), r(c.plain), r(c.host))
                         .arg(c.background ? QString::fromLatin1(c.background) : QStringLiteral("-"),
                              QLatin1String(active));
        }
        parts << QStringLiteral("gap ") + r(p.gap);
        QCOMPARE(parts.join(QStringLiteral(" | ")), plan);
    }
};

// QTEST_MAIN supplies main(), and the .moc include is required because the Q_OBJECT class lives in
// this .cpp file.
QTEST_MAIN(TstMeasureLogic)
#include "tst_measurelogic.moc"
