// The program itself, started as a user would: first datagram, keep-alives, the waiting page,
// the link coming up, a refused second copy and the F1 screenshot.

#include "realrunharness.h"

#include <QDir>
#include <QTest>

class DriveMain : public QObject {
    Q_OBJECT
    const QString title = "KMO8 USB Control Panel";

private slots:
    void startWaitConnectAndSecondCopy()
    {
        FakeInstrument* inst = makeNamespaceInstrument(this);
        QVERIFY(inst->isBound());
        PanelRun panel;
        QVERIFY(panel.start());
        const QString win = PanelRun::findWindow(title);
        QVERIFY2(!win.isEmpty(), qPrintable(panel.log()));

        // The first datagram is exactly (0, 1).
        QVERIFY(inst->waitForFrames(1, 5000));
        QCOMPARE(inst->frames.first().raw.toHex(),
                 QByteArray("ff100000006300000000000000010000001000000072"));

        // Five keep-alives one second apart, then silence.
        QVERIFY(inst->waitForFrames(6, 9000));
        QTest::qWait(3500);
        const auto alive = inst->framesOf(0, 4);
        QCOMPARE(alive.size(), 5);
        QCOMPARE(inst->frames.size(), 6);
        for (int i = 1; i < alive.size(); ++i) {
            const qint64 gap = alive[i].atMs - alive[i - 1].atMs;
            QVERIFY2(gap > 700 && gap < 1300, qPrintable(QString::number(gap)));
        }

        // The black "Wait for connect" page.
        QImage waiting = Xdo::grab(win);
        QCOMPARE(waiting.size(), QSize(480, 272));
        QVERIFY2(blackShare(waiting) > 0.8, qPrintable(QString::number(blackShare(waiting))));
        waiting.save(QDir::current().filePath("realrun-wait.png"));

        // A good frame of any group brings the link up: (17, 0) once and the menu.
        inst->frames.clear();
        inst->sendPacket(0, 0);
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(17, 0).isEmpty(); }, 3000));
        QTest::qWait(1500);
        QCOMPARE(inst->framesOf(17, 0).size(), 1);
        QImage menu = Xdo::grab(win);
        QVERIFY2(blackShare(menu) < 0.5, qPrintable(QString::number(blackShare(menu))));
        menu.save(QDir::current().filePath("realrun-menu.png"));

        // A second copy says so and ends with exit code 1, sending nothing.
        inst->frames.clear();
        PanelRun second;
        QVERIFY(second.start());
        const QString box = PanelRun::findWindow("KMO8 client");
        QVERIFY2(!box.isEmpty(), qPrintable(second.log()));
        Xdo::key(box, "Return");
        QVERIFY(second.waitForExit(5000));
        QCOMPARE(second.process().exitCode(), 1);
        QVERIFY(second.log().contains("bind[44445][0]"));
        QVERIFY(inst->framesOf(0, 1).isEmpty());

        // F1 saves the window as a 480x272 PNG in the working directory.
        const QStringList before = QDir(panel.workDir()).entryList({"*.png"});
        QVERIFY(Xdo::key(win, "F1"));
        QStringList shots;
        QTest::qWaitFor(
            [&] {
                shots = QDir(panel.workDir()).entryList({"*.png"});
                return shots.size() > before.size();
            },
            3000);
        QCOMPARE(shots.size(), before.size() + 1);
        const QString shot = shots.last();
        QVERIFY2(QRegularExpression("^\\d{17}\\.png$").match(shot).hasMatch(), qPrintable(shot));
        QImage saved; // the file shows up before its last byte is written
        QTest::qWaitFor([&] { return saved.load(QDir(panel.workDir()).filePath(shot)); }, 3000);
        QCOMPARE(saved.size(), QSize(480, 272));
    }
};

QTEST_MAIN(DriveMain)
#include "drive_main.moc"
