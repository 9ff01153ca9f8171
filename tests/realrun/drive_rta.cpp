// The RTA screen of the real program under a stream of bar packets: both channels' bars
// drawn, the EQ and subtract/sum views, and the setup dialog and generator panel opened.

#include "realrunharness.h"

#include <QDir>
#include <QTest>

#include <cmath>

namespace {

// Points are in the main window's coordinates and are clicked through Xdo; the two graph
// rectangles are where green bar pixels are counted.
const QPoint kRtaButton(52, 68);
const QPoint kReturn(341, 11);
const QPoint kSetupCancel(316, 193);
const QPoint kSetup(386, 126), kEq(386, 146), kSubSum(446, 146), kGenerator(459, 240);
const QRect kCh1Graph(26, 24, 322, 110), kCh2Graph(26, 150, 322, 110);

// A bar packet: 62 heights, a caption at 248, the peak-hold flag at 268.
QByteArray barPacket(int phase, const char* caption)
{
    // 272 bytes: 62 four-byte heights fill bytes 0 to 247, the caption gets 248 to 267, the flag
    // 268, and the last three bytes stay zero.
    QByteArray data(272, '\0');
    for (int i = 0; i < 62; ++i) {
        // Heights run from 30 to 110; phase shifts the wave, so successive packets differ (i +
        // phase = 0 gives 30 + 40 = 70).
        const int h = 30 + int(40 * (1 + std::sin((i + phase) * 0.25)));
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i, i == 61 ? 90 : h);
    }
    // qstrncpy copies at most 19 characters plus the terminator, so a caption never reaches the
    // flag byte.
    qstrncpy(data.data() + 248, caption, 20);
    data[268] = 1;
    return data;
}

} // namespace

class DriveRta : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;
    void stream(int packets)
    {
        for (int i = 0; i < packets; ++i) {
            // Each round sends a code-4 and a code-5 packet, the second shifted by 10 bars so the
            // two channels draw different bars.
            inst->sendPacket(1, 4, barPacket(i, "-12.3dB / 1K"));
            inst->sendPacket(1, 5, barPacket(i + 10, "-20.1dB / 1K"));
            // The short wait lets the program handle each pair before the next.
            QTest::qWait(10);
        }
        QTest::qWait(300);
    }

private slots:
    void liveScreen()
    {
        inst = makeNamespaceInstrument(this);
        PanelRun panel;
        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());

        QVERIFY(Xdo::click(win, kRtaButton.x(), kRtaButton.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(1, 1).isEmpty(); }, 3000));
        // Bytes 8 and 9 set to 1 put both channels on screen, so both graph areas can be checked.
        QByteArray status(24, '\0'); // the instrument's status: both channels shown
        status[8] = 1;
        status[9] = 1;
        inst->sendPacket(1, 8, status);
        inst->sendPacket(1, 2);
        QTest::qWait(500);

        stream(200);
        QImage normal = Xdo::grab(win);
        normal.save(QDir::current().filePath("realrun-rta-normal.png"));
        QVERIFY2(greenPixels(normal, kCh1Graph) > 500, "channel-1 bars");
        QVERIFY2(greenPixels(normal, kCh2Graph) > 500, "channel-2 bars");

        inst->frames.clear();
        QVERIFY(Xdo::click(win, kEq.x(), kEq.y()));
        QVERIFY(inst->waitForFrames(1, 3000));
        stream(50);
        Xdo::grab(win).save(QDir::current().filePath("realrun-rta-eq.png"));
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y())); // back to the normal view
        QTest::qWait(300);

        inst->frames.clear();
        QVERIFY(Xdo::click(win, kSubSum.x(), kSubSum.y()));
        QVERIFY(inst->waitForFrames(1, 3000));
        for (int i = 0; i < 50; ++i) {
            QByteArray d = barPacket(i, "");
            // The subtract/sum packet carries two four-byte captions at 248 and 252; a limit of 4
            // copies "CH1" with its terminator.
            qstrncpy(d.data() + 248, "CH1", 4);
            qstrncpy(d.data() + 252, "CH2", 4);
            inst->sendPacket(1, 23, d);
            QTest::qWait(10);
        }
        QTest::qWait(300);
        Xdo::grab(win).save(QDir::current().filePath("realrun-rta-subsum.png"));
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
        QTest::qWait(300);

        // The setup dialog and the generator panel open over the screen.
        QVERIFY(Xdo::click(win, kSetup.x(), kSetup.y()));
        QTest::qWait(500);
        const QRect frame = Xdo::geometry(win);
        // Grabbing the whole screen and cutting out the window's frame keeps dialogs opened over
        // it in the picture.
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-rta-setup.png"));
        // Frames are cleared before Cancel, so the check below sees only what Cancel sent.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kSetupCancel.x(), kSetupCancel.y()));
        QTest::qWait(300);
        QVERIFY(inst->framesOf(1, 6).isEmpty()); // Cancel sends no settings
        QVERIFY(Xdo::click(win, kGenerator.x(), kGenerator.y()));
        QTest::qWait(500);
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-rta-generator.png"));
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveRta)
#include "drive_rta.moc"
