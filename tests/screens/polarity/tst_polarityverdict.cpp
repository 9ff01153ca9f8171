// The verdict pictures as a table (each state at its own size, each verdict at both sizes), and
// the result panel that keeps a verdict: laid out again, repainted, reset, or given a new input
// source, and its clip indicator.

#include "screens/polarity/ovkframepolarity.h"
#include "screens/polarity/polarityverdict.h"
#include "widgets/formclip.h"
#include "widgets/sharedstyles.h"

#include <QLabel>
#include <QTest>

Q_DECLARE_METATYPE(PolarityVerdict)

namespace {

// "figure@x,y sign@x,y" of a picture set, "" for none.
QString describe(const PolarityPictures& p) {
    if (p.figure == nullptr) return QString();
    return QStringLiteral("%1@%2,%3 %4@%5,%6")
        .arg(QLatin1String(p.figure))
        .arg(p.people.x())
        .arg(p.people.y())
        .arg(QLatin1String(p.mark))
        .arg(p.sign.x())
        .arg(p.sign.y());
}

// The same of what a panel's labels show.
QString describe(const ovkFramePolarity& panel) {
    if (panel.figureShown().isEmpty()) return QString();
    const Ui_FramePolarity& f = panel.form();
    return QStringLiteral("%1@%2,%3 %4@%5,%6")
        .arg(panel.figureShown())
        .arg(f.labelPeople->x())
        .arg(f.labelPeople->y())
        .arg(panel.signShown())
        .arg(f.labelPolarity->x())
        .arg(f.labelPolarity->y());
}

const QString kPositiveLarge = QStringLiteral("080.bmp@160,3 0822.bmp@45,60");
const QString kPositiveSmall = QStringLiteral("081.bmp@205,1 0822.bmp@45,3");
const QString kNegativeLarge = QStringLiteral("079.bmp@160,3 0821.bmp@45,60");
const QString kNegativeSmall = QStringLiteral("082.bmp@205,1 0821.bmp@45,3");
const QString kNoLockLarge = QStringLiteral("079.bmp@160,3 0811.bmp@45,60");
const QString kNoLockSmall = QStringLiteral("082.bmp@205,1 0811.bmp@45,3");

} // namespace

class TstPolarityVerdict : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }

    // ---- the table ----

    void stateTable_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("pictures");
        QTest::newRow("0 none") << 0 << QString();
        QTest::newRow("1 positive, large") << 1 << kPositiveLarge;
        QTest::newRow("2 positive, small") << 2 << kPositiveSmall;
        QTest::newRow("3 negative, large") << 3 << kNegativeLarge;
        QTest::newRow("4 negative, small") << 4 << kNegativeSmall;
        QTest::newRow("5 no lock, large") << 5 << kNoLockLarge;
        QTest::newRow("6 no lock, small") << 6 << kNoLockSmall;
        QTest::newRow("7 none") << 7 << QString();
        QTest::newRow("255 none") << 255 << QString();
        QTest::newRow("-1 none") << -1 << QString();
    }
    void stateTable() {
        QFETCH(int, state);
        QFETCH(QString, pictures);
        const PolarityStateView v = polarityStateView(state);
        QCOMPARE(describe(polarityPictures(v.verdict, v.large)), pictures);
        // Each picture is one the build drew, and fits its label.
        const PolarityPictures p = polarityPictures(v.verdict, v.large);
        if (p.figure != nullptr) {
            const QSize figure = QPixmap(imagePath(QLatin1String(p.figure))).size();
            QVERIFY(!figure.isEmpty());
            QVERIFY(figure.width() <= p.people.width() && figure.height() <= p.people.height());
            QCOMPARE(QPixmap(imagePath(QLatin1String(p.mark))).size(), p.sign.size());
        }
    }

    void sizeByHeight_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("large");
        QTest::newRow("112") << 112 << false;
        QTest::newRow("227") << 227 << false;
        QTest::newRow("228") << 228 << true;
        QTest::newRow("300") << 300 << true;
    }
    void sizeByHeight() {
        QFETCH(int, height);
        QFETCH(bool, large);
        QCOMPARE(polarityLargeFor(height), large);
    }

    // ---- the panel ----

    void noPicturesBeforeTheFirstVerdict() {
        ovkFramePolarity panel(nullptr, {}, 1, 2, 0, 320, 112);
        panel.setActive(true);
        panel.setFrameGeometry(2, 0, 320, 228);
        panel.paint();
        QCOMPARE(describe(panel), QString());
        QVERIFY(panel.form().labelPeople->isHidden());
        QVERIFY(panel.form().labelPolarity->isHidden());
        QCOMPARE(panel.verdict(), PolarityVerdict::None);
    }

    // The state draws at its own size; a layout or repaint draws the kept verdict at the size of
    // the panel's height, never another verdict.
    void aVerdictIsKeptAcrossLayoutAndRepaint_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("asGiven");
        QTest::addColumn<QString>("tall");
        QTest::addColumn<QString>("compact");
        QTest::newRow("positive small") << 2 << kPositiveSmall << kPositiveLarge << kPositiveSmall;
        QTest::newRow("negative large") << 3 << kNegativeLarge << kNegativeLarge << kNegativeSmall;
        QTest::newRow("no lock small") << 6 << kNoLockSmall << kNoLockLarge << kNoLockSmall;
    }
    void aVerdictIsKeptAcrossLayoutAndRepaint() {
        QFETCH(int, state);
        QFETCH(QString, asGiven);
        QFETCH(QString, tall);
        QFETCH(QString, compact);
        ovkFramePolarity panel(nullptr, {}, 2, 2, 0, 320, 112);
        panel.setActive(true);
        panel.setPolarityState(state);
        QCOMPARE(describe(panel), asGiven);
        panel.paint();
        QCOMPARE(describe(panel), compact);
        panel.setFrameGeometry(2, 0, 320, 228);
        QCOMPARE(describe(panel), tall);
        QCOMPARE(panel.geometry(), QRect(0, 0, 320, 228));
        QCOMPARE(panel.clipPopup()->pos(), QPoint(88, 88));
        panel.setFrameGeometry(2, 0, 320, 112);
        QCOMPARE(describe(panel), compact);
        QCOMPARE(panel.clipPopup()->pos(), QPoint(88, 30));
        // Outside 1..6 nothing changes.
        for (int other : {0, 7, 9, 255}) {
            panel.setPolarityState(other);
            QCOMPARE(describe(panel), compact);
        }
    }

    void resetAndANewInputSourceForgetTheVerdict() {
        ovkFramePolarity panel(nullptr, {}, 1, 2, 0, 320, 112);
        panel.setActive(true);
        panel.setPolarityState(1);
        panel.setInputSource(0); // the same source keeps it
        QCOMPARE(describe(panel), kPositiveLarge);
        panel.setInputSource(1);
        QCOMPARE(describe(panel), QString());
        panel.setFrameGeometry(2, 0, 320, 228);
        QCOMPARE(describe(panel), QString());
        panel.setPolarityState(4);
        QCOMPARE(describe(panel), kNegativeSmall);
        panel.resetReadings();
        QCOMPARE(describe(panel), QString());
        panel.paint();
        QCOMPARE(describe(panel), QString());
        QCOMPARE(panel.verdict(), PolarityVerdict::None);
    }

    // Absent from construction on; a reading stored reads only while the panel is active, stays
    // with the input source kept and goes with another input source or a reset.
    void readingsAreAbsentAndGatedByActivity() {
        ovkFramePolarity panel(nullptr, {}, 1, 2, 0, 320, 112);
        auto readings = [&panel] { return QList<double>{panel.levelReading(), panel.frequencyReading()}; };
        const QList<double> absent{-256, -256};
        const QList<double> stored{-12.5, 1000};
        panel.setActive(true);
        QCOMPARE(readings(), absent);
        panel.setReadings(-12.5, 1000);
        QCOMPARE(readings(), stored);
        panel.setActive(false);
        QCOMPARE(readings(), absent);
        panel.setActive(true);
        QCOMPARE(readings(), stored);
        panel.setInputSource(0); // the one kept since construction
        QCOMPARE(readings(), stored);
        panel.setInputSource(1);
        QCOMPARE(readings(), absent);
        panel.setReadings(-12.5, 1000);
        panel.resetReadings();
        QCOMPARE(readings(), absent);
    }

    // An inactive panel draws nothing on repaint; a stored clip state shows the indicator
    // instead of redrawing the verdict.
    void repaintWhileInactiveOrClipped() {
        ovkFramePolarity panel(nullptr, {}, 2, 2, 0, 320, 112);
        panel.show();
        panel.setPolarityState(5); // large on the short panel
        panel.paint();
        QCOMPARE(describe(panel), kNoLockLarge);
        panel.setActive(true);
        panel.setClipIndicator(2);
        QVERIFY(panel.clipPopup()->isVisible());
        panel.paint();
        QCOMPARE(describe(panel), kNoLockLarge);
        panel.setClipIndicator(0);
        panel.paint();
        QCOMPARE(describe(panel), kNoLockSmall);
        QTRY_VERIFY_WITH_TIMEOUT(!panel.clipPopup()->isVisible(), 2000);
    }
};

QTEST_MAIN(TstPolarityVerdict)
#include "tst_polarityverdict.moc"
