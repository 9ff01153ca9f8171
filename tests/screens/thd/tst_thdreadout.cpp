// One THD+N channel readout: the percentage text, when the label is written, the readings that
// a reset or another input source make absent, the tall and short geometries, the clip popup.

#include "screens/thd/ovkframethd.h"
#include "screens/thd/thdtables.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A readout in a host of the two-channel size. A test sets a marker text on the label to see
// whether the readout writes it again.
struct Frame {
    Frame() : host(), frame(&host, {}, 1, 2, 0, 320, 112) { host.resize(324, 116); }
    QString text() const { return frame.form().labeldB->text(); }
    QWidget host;
    ovkFrameThd frame;
};

} // namespace

class TstThdReadout : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }

    void percentText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.0038") << 0.0038 << "0.004%";
        QTest::newRow("12.5") << 12.5 << "12.500%";
        QTest::newRow("absent") << -256.0 << "- - -";
        QTest::newRow("just below absent") << -256.0001 << "-256.000%";
        QTest::newRow("negative rounds") << -0.0004 << "-0.000%";
        QTest::newRow("100") << 100.0 << "100.000%";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "- - -";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "- - -";
    }
    void percentText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(thdPercentText(value, 3), text);
    }

    void theFormsPlaceholderStaysUntilTheFirstRefresh() {
        Frame f;
        QCOMPARE(f.text(), QStringLiteral("0.0038 %"));
        QCOMPARE(f.frame.shownValue(), kThdNeverShown);
        f.frame.paint(); // inactive: nothing
        QCOMPARE(f.text(), QStringLiteral("0.0038 %"));
        f.frame.setActive(true);
        f.frame.paint();
        QCOMPARE(f.text(), QStringLiteral("- - -"));
        QVERIFY(f.frame.form().pushButtondBRangeUp->isHidden());
        QVERIFY(f.frame.form().pushButtondBRangeDown->isHidden());
        QCOMPARE(f.frame.form().labeldB->textFormat(), Qt::PlainText);
    }

    // The label is written only when the value differs from the one shown: a value new only in
    // its fourth decimal is written again although its text is the same.
    void aValueIsWrittenOnlyWhenItChanges() {
        Frame f;
        f.frame.setThd(0.0123);
        QCOMPARE(f.text(), QStringLiteral("0.012%")); // at once, inactive or not
        f.frame.form().labeldB->setText(QStringLiteral("marker"));
        f.frame.setThd(0.0123);
        f.frame.setActive(true);
        f.frame.paint();
        QCOMPARE(f.text(), QStringLiteral("marker"));
        f.frame.setThd(0.0124);
        QCOMPARE(f.text(), QStringLiteral("0.012%"));
        QCOMPARE(f.frame.shownValue(), 0.0124);
        // NaN shows no reading, once: a NaN never compares equal, yet it is not written again.
        f.frame.setThd(std::nan(""));
        QCOMPARE(f.text(), QStringLiteral("- - -"));
        f.frame.form().labeldB->setText(QStringLiteral("marker"));
        f.frame.setThd(std::nan(""));
        f.frame.paint();
        QCOMPARE(f.text(), QStringLiteral("marker"));
    }

    void aResetShowsNoReadingAtTheNextActivePaint() {
        Frame f;
        f.frame.setThd(1.5);
        f.frame.resetReadings();
        QCOMPARE(f.text(), QStringLiteral("1.500%"));
        f.frame.paint();
        QCOMPARE(f.text(), QStringLiteral("1.500%")); // inactive
        f.frame.setActive(true);
        f.frame.paint();
        QCOMPARE(f.text(), QStringLiteral("- - -"));
    }

    void anotherInputSourceMakesTheValueAbsent() {
        Frame f;
        f.frame.setActive(true);
        f.frame.setThd(2.0);
        f.frame.setInputSource(0); // the same source: nothing changes
        f.frame.paint();
        QCOMPARE(f.text(), QStringLiteral("2.000%"));
        QCOMPARE(f.frame.thdValue(), 2.0);
        f.frame.setInputSource(1);
        QCOMPARE(f.frame.thdValue(), -256.0);
        f.frame.paint();
        QCOMPARE(f.text(), QStringLiteral("- - -"));
        QCOMPARE(f.frame.inputSourceValue(), 1);
    }

    void readingsAreAbsentWhileInactive() {
        Frame f;
        double frequency = 0, level = 0;
        f.frame.getReadings(frequency, level);
        QCOMPARE(frequency, -256.0);
        QCOMPARE(level, -256.0);
        f.frame.setActive(true);
        f.frame.getReadings(frequency, level);
        QCOMPARE(frequency, -256.0); // nothing ever sends the readout a level or frequency
        QCOMPARE(level, -256.0);
    }

    void geometry_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("widget");
        QTest::addColumn<QPoint>("popup");
        QTest::newRow("two channels") << 112 << QRect(0, 0, 320, 112) << QPoint(88, 30);
        QTest::newRow("alone") << 228 << QRect(0, 50, 320, 228) << QPoint(88, 141);
        QTest::newRow("113: popup lower, number not") << 113 << QRect(0, 0, 320, 113) << QPoint(88, 83);
    }
    void geometry() {
        QFETCH(int, height);
        QFETCH(QRect, widget);
        QFETCH(QPoint, popup);
        Frame f;
        QCOMPARE(f.frame.clipPopup()->pos(), QPoint(88, 30));
        f.frame.setFrameGeometry(2, 50, 320, height);
        QCOMPARE(f.frame.frameRect(), QRect(2, 50, 320, height));
        QCOMPARE(f.frame.geometry(), QRect(0, 0, 320, height)); // x and y are kept only
        QCOMPARE(f.frame.form().widget->geometry(), widget);
        QCOMPARE(f.frame.clipPopup()->pos(), popup);
    }

    void clipPopupShowsWhileItsStateIsSet() {
        Frame f;
        FormClip* popup = f.frame.clipPopup();
        f.frame.setClipIndicator(1);
        QVERIFY(popup->isVisibleTo(&f.frame));
        QCOMPARE(f.frame.clipStateValue(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisibleTo(&f.frame), 2000);
        f.frame.paint(); // inactive: not shown again
        QVERIFY(!popup->isVisibleTo(&f.frame));
        f.frame.setActive(true);
        f.frame.paint();
        QVERIFY(popup->isVisibleTo(&f.frame));
        f.frame.setClipIndicator(0); // does not hide it: it runs out
        QVERIFY(popup->isVisibleTo(&f.frame));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisibleTo(&f.frame), 2000);
        f.frame.paint();
        QVERIFY(!popup->isVisibleTo(&f.frame));
    }
};

QTEST_MAIN(TstThdReadout)
#include "tst_thdreadout.moc"
