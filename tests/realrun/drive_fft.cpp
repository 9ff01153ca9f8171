// The FFT screen of the real program: entered from the menu and by the instrument (16, 2),
// both channels' spectra streamed, the range and page keys, the subtract/sum view and back,
// the setup dialog opened and closed, and the settings file written when the screen is left.

#include "realrunharness.h"

#include "settings/inifile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

const QPoint kFftButton(146, 68);
const QPoint kReturn(341, 11);
const QPoint kSetup(384, 107), kSubSum(446, 127), kRangeDown(364, 147), kPage2(325, 144);
const QPoint kSetupClose(320, 194);
const QRect kSetupTitle(60, 66, 60, 6); // left of the dialog's title text
const QRect kCh1Graph(27, 24, 320, 112), kCh2Graph(27, 150, 320, 112), kTallGraph(27, 24, 320, 228);

// A spectrum of 320 columns: a noise floor and a few peaks, `scale` pixels at the highest.
QByteArray spectrum(int phase, int scale, const char* caption) {
    QByteArray data(1300, '\0');
    for (int i = 0; i < 320; ++i) {
        double h = 8 + 6 * std::sin((i * 13 + phase * 7) % 97);
        for (int peak : {21, 64, 150, 233})
            h += (scale - 20) * std::exp(-std::pow((i - peak - (phase % 3)) / 3.0, 2)) *
                 (peak == 21 ? 1 : 0.6);
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i, int(std::max(0.0, h)));
    }
    qstrncpy(data.data() + 1280, caption, 20);
    return data;
}

QByteArray readouts() {
    QByteArray data(60, '\0');
    const char* texts[6] = {"-12.3", "-25.0", "1000.0", "3000.0", "12.7", "1000.0"};
    for (int i = 0; i < 6; ++i)
        qstrncpy(data.data() + 10 * i, texts[i], 10);
    return data;
}

} // namespace

class DriveFft : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;

    void stream(int packets) {
        for (int i = 0; i < packets; ++i) {
            inst->sendPacket(2, 4, spectrum(i, 100, "-12.3dB / 1000.0Hz"));
            inst->sendPacket(2, 5, spectrum(i + 5, 70, "<b>-25.0dB</b>"));
            if (i % 10 == 0) inst->sendPacket(2, 7, readouts());
            QTest::qWait(10);
        }
        QTest::qWait(300);
    }
    bool clickAndSee(const QString& win, const QPoint& at, int mode, int code) {
        inst->frames.clear();
        return Xdo::click(win, at.x(), at.y()) &&
               QTest::qWaitFor([&] { return !inst->framesOf(mode, code).isEmpty(); }, 3000);
    }

  private slots:
    void liveScreen() {
        inst = makeNamespaceInstrument(this);
        PanelRun panel;
        QTemporaryDir work; // the program keeps its settings files in "Param" there
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("Param")));
        const QString win = panel.startConnected(inst, work.path());
        QVERIFY(!win.isEmpty());
        // The instrument never falls silent for long: the program takes six silent seconds for a
        // lost link, and the screen grabs that wait for the setup dialog may take that long.
        QTimer talk;
        connect(&talk, &QTimer::timeout, this, [this] { inst->sendPacket(2, 7, readouts()); });
        talk.start(500);

        // From the menu: the program asks for FFT, the instrument reports and enters it.
        QVERIFY(clickAndSee(win, kFftButton, 2, 1));
        inst->sendPacket(2, 6, FakeInstrument::le32({0, 0, 0, 1, 1, 5, 0, 0})); // peak hold "continue"
        inst->sendPacket(
            2, 8, FakeInstrument::le32({0, 0}) + QByteArray("\1\1", 2) + FakeInstrument::le32({0, 21, 64}));
        inst->sendPacket(2, 2);
        QTest::qWait(500);

        stream(150);
        QImage normal = Xdo::grab(win);
        normal.save(QDir::current().filePath("realrun-fft-normal.png"));
        QVERIFY2(greenPixels(normal, kCh1Graph) > 800, "channel-1 spectrum");
        QVERIFY2(greenPixels(normal, kCh2Graph) > 800, "channel-2 spectrum");

        // A narrower range and the second page: each key sends its command at once.
        QVERIFY(clickAndSee(win, kRangeDown, 2, 21));
        QVERIFY(clickAndSee(win, kPage2, 2, 20));
        stream(30);
        Xdo::grab(win).save(QDir::current().filePath("realrun-fft-range.png"));

        // The subtract/sum view, fed by packet 99; Return comes back to the two graphs.
        QVERIFY(clickAndSee(win, kSubSum, 2, 23));
        for (int i = 0; i < 50; ++i) {
            inst->sendPacket(2, 99, spectrum(i, 200, "").left(1280));
            QTest::qWait(10);
        }
        QTest::qWait(300);
        QImage subSum = Xdo::grab(win);
        subSum.save(QDir::current().filePath("realrun-fft-subsum.png"));
        QVERIFY2(greenPixels(subSum, kTallGraph) > 1500, "subtract/sum spectrum");
        QVERIFY(clickAndSee(win, kReturn, 0, 1));
        QTest::qWait(300);

        // The setup dialog opens over the screen; Close sends nothing. Its light grey title strip
        // stands where the screen behind it is mostly dark.
        auto dialogShown = [&] {
            const QImage screen = Xdo::grab(QString::number(0)).copy(Xdo::geometry(win));
            return lightPixels(screen, kSetupTitle) > kSetupTitle.width() * kSetupTitle.height() / 2;
        };
        QVERIFY(Xdo::click(win, kSetup.x(), kSetup.y()));
        QVERIFY(QTest::qWaitFor(dialogShown, 5000));
        QTest::qWait(200);
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-fft-setup.png"));
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kSetupClose.x(), kSetupClose.y()));
        QVERIFY(QTest::qWaitFor([&] { return !dialogShown(); }, 5000));
        QTest::qWait(300); // a tick of the window's poll
        QVERIFY(inst->framesOf(2, 6).isEmpty());

        // Return leaves the screen: its keys reach the settings file.
        QVERIFY(clickAndSee(win, kReturn, 0, 1));
        QTest::qWait(300);
        {
            IniFile file(QDir(panel.workDir()).filePath("Param/Fft_Setup.ini").toLocal8Bit().constData());
            QCOMPARE(file.getInt("Fft", "FreqPage", -9), 1);
            QCOMPARE(file.getInt("Fft", "Ch1Freq", -9), 21);
            QCOMPARE(file.getInt("Fft", "Ch2Freq", -9), 64);
            QCOMPARE(file.getInt("Setup", "FreqRange", -9), 1);
            QCOMPARE(file.getInt("SG", "Status", -9), 1);
        }

        // The instrument enters FFT by itself (mode 16): the same screen comes back.
        inst->sendPacket(16, 2);
        QTest::qWait(500);
        stream(50);
        const QImage again = Xdo::grab(win);
        QVERIFY2(greenPixels(again, kCh1Graph) > 800, "channel-1 spectrum after (16, 2)");
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveFft)
#include "drive_fft.moc"
