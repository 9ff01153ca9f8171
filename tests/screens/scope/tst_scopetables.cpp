// The Scope's plain rules as tables: the time-base names and their label texts, the vertical
// steps and their gauge pictures, and the mapping of a 320-byte trace onto the graph's pixels
// at both plot heights.

#include "screens/scope/scopetables.h"
#include "widgets/sharedstyles.h"

#include <QTest>

namespace {

// Builds a whole trace holding one byte value. Values above 127 still come back unchanged, because
// data reads the bytes as unsigned.
QByteArray filled(int value) {
    return QByteArray(kScopeTraceBytes, char(value));
}
// Reading the bytes as unsigned char keeps 128..255 as large heights rather than negative numbers.
const unsigned char* data(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}
// Bytes 0, 1, 2, ... 255, 0, 1, ...
QByteArray ramp() {
    QByteArray b;
    for (int i = 0; i < kScopeTraceBytes; ++i)
        b += char(i & 0xff);
    return b;
}

} // namespace

class TstScopeTables : public QObject {
    Q_OBJECT

  private slots:
    // Horizons 0..13 have names. The value one past the end, values far beyond it, and negative
    // values all get an empty string.
    void timeBaseNames_data() {
        QTest::addColumn<int>("horizon");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "0.33mS";
        QTest::newRow("2") << 2 << "1.0mS";
        QTest::newRow("7") << 7 << "10.0mS";
        QTest::newRow("11") << 11 << "100mS";
        QTest::newRow("13, the last") << 13 << "500mS";
        QTest::newRow("14 has no name") << 14 << "";
        QTest::newRow("255 has no name") << 255 << "";
        QTest::newRow("-1 has no name") << -1 << "";
    }
    void timeBaseNames() {
        QFETCH(int, horizon);
        QFETCH(QString, name);
        QCOMPARE(scopeTimeBaseText(horizon), name);
    }

    // The given text goes into the first font element, ahead of the fixed "/Div" suffix. An empty
    // text still yields the whole wrapper.
    void horizonLabelTextReplacesEveryOccurrenceOfTheWord() {
        QCOMPARE(scopeHorizonRichText(QStringLiteral("5.0mS")),
                 QStringLiteral("<html><body><center><font size=10px color=white>5.0mS</font>"
                                "<font size=8px color=white>/Div</font></center> </body></html>"));
        QCOMPARE(scopeHorizonRichText(QString()),
                 QStringLiteral("<html><body><center><font size=10px color=white></font>"
                                "<font size=8px color=white>/Div</font></center> </body></html>"));
    }

    // A step moves by one only while running and stays within 0..9. When stopped, the step comes
    // back unchanged in either direction.
    void verticalSteps_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("after");
        QTest::newRow("up while running") << 3 << true << true << 4;
        QTest::newRow("down while running") << 3 << false << true << 2;
        QTest::newRow("up at 9") << 9 << true << true << 9;
        QTest::newRow("down at 0") << 0 << false << true << 0;
        QTest::newRow("up while stopped") << 3 << true << false << 3;
        QTest::newRow("down while stopped") << 3 << false << false << 3;
    }
    void verticalSteps() {
        QFETCH(int, step);
        QFETCH(bool, up);
        QFETCH(bool, running);
        QFETCH(int, after);
        QCOMPARE(scopeStepVertical(step, up, running), after);
    }

    // Both channels, or neither, use the short set numbered 567 + step. A channel shown alone uses
    // the tall set numbered 577 + step. Steps are clamped first, so 12 on the short set gives 576
    // and -3 on the tall set gives 577.
    void gaugePictures_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        QTest::addColumn<QString>("picture");
        QTest::newRow("both, step 0") << 0 << true << true << "567.bmp";
        QTest::newRow("both, step 9") << 9 << true << true << "576.bmp";
        QTest::newRow("neither: short too") << 4 << false << false << "571.bmp";
        QTest::newRow("channel 1 alone: tall") << 0 << true << false << "577.bmp";
        QTest::newRow("channel 2 alone: tall") << 9 << false << true << "586.bmp";
        QTest::newRow("step 12 clamped to 9") << 12 << true << true << "576.bmp";
        QTest::newRow("step -3 clamped to 0") << -3 << true << false << "577.bmp";
    }
    void gaugePictures() {
        QFETCH(int, step);
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(QString, picture);
        QCOMPARE(scopeGaugePicture(step, ch1, ch2), imagePath(picture));
    }

    // ---- traces ----

    void traceMapping_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("count");
        // Each list holds the four coordinates of a segment in the order x1, y1, x2, y2.
        QTest::addColumn<QList<int>>("first"); // x1, y1, x2, y2 of the first segment
        QTest::addColumn<QList<int>>("last");
        // Short view: a byte is the height above row 110.
        QTest::newRow("short: zeros along row 110")
            << filled(0) << 112 << 319 << QList<int>{0, 110, 1, 110} << QList<int>{318, 110, 319, 110};
        // In the short view the row is 110 minus the byte, so a byte of 110 lands on row 0.
        QTest::newRow("short: 110 along row 0")
            << filled(110) << 112 << 319 << QList<int>{0, 0, 1, 0} << QList<int>{318, 0, 319, 0};
        // Segments are not clipped: 110 - 200 gives row -90, which lies outside the widget.
        QTest::newRow("short: 200 is 90 rows above the top")
            << filled(200) << 112 << 319 << QList<int>{0, -90, 1, -90} << QList<int>{318, -90, 319, -90};
        QTest::newRow("short: a ramp rises")
            << ramp() << 112 << 319 << QList<int>{0, 110, 1, 109} << QList<int>{318, 110 - 62, 319, 110 - 63};
        // Tall view: a byte is the row from the top; byte 0 is read by no segment.
        QTest::newRow("tall: 50 along row 50 from x = 1")
            << filled(50) << 224 << 318 << QList<int>{1, 50, 2, 50} << QList<int>{318, 50, 319, 50};
        // In the tall view the row equals the byte, and the first segment starts at x = 1, so
        // bytes 1..319 give 318 segments. The last segment joins byte 318 (62) to byte 319 (63).
        QTest::newRow("tall: a ramp falls from row 1")
            << ramp() << 224 << 318 << QList<int>{1, 1, 2, 2} << QList<int>{318, 62, 319, 63};
        // Only a height of exactly 112 is short, so 100 takes the tall rule with its 318 segments.
        QTest::newRow("any other height is tall")
            << filled(7) << 100 << 318 << QList<int>{1, 7, 2, 7} << QList<int>{318, 7, 319, 7};
    }
    void traceMapping() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, height);
        QFETCH(int, count);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, last);
        ScopeSegments segments{};
        QCOMPARE(scopeTraceSegments(data(bytes), height, segments), count);
        const ScopeSegment& f = segments[0];
        // count is at least 318 in every row, so index count - 1 is always filled.
        const ScopeSegment& l = segments[count - 1];
        QCOMPARE((QList<int>{f.x1, f.y1, f.x2, f.y2}), first);
        QCOMPARE((QList<int>{l.x1, l.y1, l.x2, l.y2}), last);
        // The segments join end to start, one pixel column each.
        for (int i = 1; i < count; ++i) {
            // Each segment must start where the previous one ended, leaving the polyline unbroken.
            QCOMPARE(segments[i].x1, segments[i - 1].x2);
            QCOMPARE(segments[i].y1, segments[i - 1].y2);
            // Each segment spans exactly one pixel column.
            QCOMPARE(segments[i].x2, segments[i].x1 + 1);
        }
    }

    // The value 90 is chosen so that any wrong reading shows. Reading byte 0 in the tall view
    // would give y1 = 90, and skipping it in the short view would give 110 - 20 = 90. The correct
    // rules both give 20.
    void traceByteZeroMattersOnlyInTheShortView() {
        QByteArray b = filled(20);
        b[0] = char(90);
        ScopeSegments segments{};
        scopeTraceSegments(data(b), 112, segments);
        QCOMPARE(segments[0].y1, 20);
        QCOMPARE(scopeTraceSegments(data(b), 224, segments), 318);
        QCOMPARE(segments[0].y1, 20);
    }

    // A null trace yields zero segments, and the array is not read.
    void noBytesNoSegments() {
        ScopeSegments segments{};
        QCOMPARE(scopeTraceSegments(nullptr, 112, segments), 0);
    }
};

// Runs every private slot of the class as one test executable.
QTEST_MAIN(TstScopeTables)
#include "tst_scopetables.moc"
