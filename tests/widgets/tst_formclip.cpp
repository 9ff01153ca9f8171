// FormClip: its form, which picture each channel gets, and the 190 ms hold of showClip.
// Timing is checked only from below (a hide never comes early), so a slow machine cannot
// make these tests fail.

#include "widgets/sharedstyles.h"
#include "widgets/formclip.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

namespace {

QImage picture(const char* name) {
    return QPixmap(imagePath(name)).toImage();
}

QImage shownPicture(FormClip& clip) {
    auto* label = clip.findChild<QLabel*>("label");
    return label ? label->pixmap().toImage() : QImage();
}

// A clip indicator inside a shown frame, hidden by its owner as the frames do, with a record
// of when it was hidden relative to the last showClip.
struct ClipFixture : QObject {
    QWidget frame;
    FormClip* clip = new FormClip(&frame);
    QElapsedTimer sinceLastShow;
    QList<qint64> hiddenAfter; // ms since the last showClip, one per Hide event
    int shows = 0;

    ClipFixture() {
        frame.resize(200, 100);
        clip->hide();
        frame.show();
        clip->installEventFilter(this);
    }
    void showClip() {
        sinceLastShow.start();
        clip->showClip();
    }
    bool waitHidden() {
        return QTest::qWaitFor([this] { return !clip->isVisible() && !clip->isHolding(); }, 2000);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide)
            hiddenAfter << sinceLastShow.elapsed();
        else if (e->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// Coarse timers may fire up to 5 % early: 190 ms can come after 180.5 ms.
constexpr qint64 kEarliestHideMs = 175;

} // namespace

class TstFormClip : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { initSharedResources(); }

    void formAsDesigned();
    void channelPicture_data();
    void channelPicture();
    void channelTwoThenBackToOne();

    void showClipHidesAfterTheHold();
    void repeatedShowClipKeepsItShown();
    void showClipWhileRunningDoesNotShowAgain();
};

void TstFormClip::formAsDesigned() {
    FormClip clip;
    QCOMPARE(clip.objectName(), QStringLiteral("FormClip"));
    QCOMPARE(clip.size(), QSize(145, 52));
    QCOMPARE(clip.windowTitle(), QStringLiteral("Form"));
    auto* label = clip.findChild<QLabel*>("label");
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(0, 0, 144, 51));
    QCOMPARE(label->text(), QString());
    QVERIFY(!label->hasScaledContents());
    QCOMPARE(shownPicture(clip), picture("cllip1.png"));
    QCOMPARE(shownPicture(clip).size(), QSize(144, 56));
}

void TstFormClip::channelPicture_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1 selects channel 2") << 1 << "cllip2.png";
    QTest::newRow("2 keeps channel 1") << 2 << "cllip1.png";
    QTest::newRow("0") << 0 << "cllip1.png";
    QTest::newRow("negative") << -1 << "cllip1.png";
}

void TstFormClip::channelPicture() {
    QFETCH(int, channel);
    QFETCH(QString, expected);
    FormClip clip;
    clip.setChannel(channel);
    QCOMPARE(shownPicture(clip), picture(qPrintable(expected)));
}

void TstFormClip::channelTwoThenBackToOne() {
    FormClip clip;
    QVERIFY(picture("cllip1.png") != picture("cllip2.png"));
    clip.setChannel(1);
    QCOMPARE(shownPicture(clip), picture("cllip2.png"));
    clip.setChannel(2);
    QCOMPARE(shownPicture(clip), picture("cllip1.png"));
}

void TstFormClip::showClipHidesAfterTheHold() {
    ClipFixture f;
    QVERIFY(!f.clip->isVisible());
    f.showClip();
    QVERIFY(f.clip->isVisible());
    QVERIFY(f.waitHidden());
    QCOMPARE(f.hiddenAfter.size(), 1);
    QVERIFY2(f.hiddenAfter[0] >= kEarliestHideMs, qPrintable(QString::number(f.hiddenAfter[0])));

    // Once hidden, the next report shows it again.
    f.showClip();
    QVERIFY(f.clip->isVisible());
    QVERIFY(f.waitHidden());
    QCOMPARE(f.shows, 2);
}

void TstFormClip::repeatedShowClipKeepsItShown() {
    ClipFixture f;
    for (int i = 0; i < 5; ++i) {
        f.showClip();
        QVERIFY(f.clip->isVisible());
        QTest::qWait(100);
    }
    QVERIFY(f.waitHidden());
    // Every hide (one, unless the machine stalled for longer than the hold) came no sooner than
    // the hold after the report before it.
    QVERIFY(!f.hiddenAfter.isEmpty());
    for (qint64 ms : f.hiddenAfter)
        QVERIFY2(ms >= kEarliestHideMs, qPrintable(QString::number(ms)));
}

void TstFormClip::showClipWhileRunningDoesNotShowAgain() {
    ClipFixture f;
    f.showClip();
    QCOMPARE(f.shows, 1);
    // Something else hides it while the hold runs; the next report only restarts the hold.
    f.clip->hide();
    f.showClip();
    QVERIFY(!f.clip->isVisible());
    QCOMPARE(f.shows, 1);
    // The restarted hold still ends, and the indicator answers the next report again.
    QVERIFY(f.clip->isHolding());
    QVERIFY(QTest::qWaitFor([&] { return !f.clip->isHolding(); }, 2000));
    f.showClip();
    QVERIFY(f.clip->isVisible());
    QCOMPARE(f.shows, 2);
    QVERIFY(f.waitHidden());
}

QTEST_MAIN(TstFormClip)
#include "tst_formclip.moc"
