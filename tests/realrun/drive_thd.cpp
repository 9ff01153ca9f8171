// The THD+N screen in the real program: entering it with the instrument's kept state, a stream
// of THD+N values and readout texts on both channels, every key's command as a table, the
// generator panel and the setup dialog closed with Escape (nothing sent) and the setup's Ok
// (command 8 with the input source and unit), a channel hidden, and Return's one save.

#include "realrunharness.h"

#include "dialogkeys.h"
#include "pagekeys.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include "ui_formthd.h"
#include "ui_formthdsetup.h"
#include "ui_framethd.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

const QPoint kThdButton(334, 68);
const QPoint kReturn(341, 11);
const QPoint kCh2Key(447, 11);

// Centres of the THD+N window's keys and of each readout's number on the main window, taken
// from the forms (both channels shown: each readout fills its host from its top-left corner).
QHash<QByteArray, QPoint> thdKeys() {
    QHash<QByteArray, QPoint> keys = pagekeys::keysOnPage<Ui_FormThd>(
        {"pushButtonSet", "pushButtonOp", "pushButtonMute", "pushButtonSG", "pushButtonSGdBUp",
         "pushButtonSGdBDown", "pushButtonSGFreqUp", "pushButtonSGFreqDown", "labelCh1dB", "labelCh2dB"});
    const QHash<QByteArray, QRect> hosts = pagekeys::areasOnPage<Ui_FormThd>({"widgetCh1", "widgetCh2"});
    pagekeys::addReadoutKeys<Ui_FrameThd>(
        &keys, {hosts.value("widgetCh1").topLeft(), hosts.value("widgetCh2").topLeft()}, {"labeldB"});
    return keys;
}

QByteArray text10(const char* text) {
    QByteArray b(text);
    b.truncate(10);
    return b.leftJustified(10, '\0');
}
QByteArray f64(double v) {
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}
QByteArray le32(std::initializer_list<int32_t> v) {
    return FakeInstrument::le32(v);
}

int countPixels(const QImage& image, const QRect& area, bool (*match)(const QColor&)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixelColor(x, y))) ++n;
    return n;
}
bool isCyan(const QColor& c) {
    return c.red() > 110 && c.green() > 220 && c.blue() > 220;
}
bool isWhite(const QColor& c) {
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

struct Sent {
    int mode;
    int code;
    QByteArray data;
    int length;
};

} // namespace

class DriveThd : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;

    // The readings of one moment on both channels.
    void stream(int packets) {
        for (int i = 0; i < packets; ++i) {
            const double wobble = std::sin(i * 0.3);
            inst->sendPacket(4, 5, f64(0.0031 + 0.0004 * wobble));
            inst->sendPacket(4, 6, f64(0.0125 + 0.001 * wobble));
            inst->sendPacket(4, 7,
                             text10(QByteArray::number(-1.2 + 0.1 * wobble, 'f', 1).constData()) +
                                 text10("-3.4") + text10("1.00k") + text10("1.00k"));
            QTest::qWait(10);
        }
        QTest::qWait(300);
    }

  private slots:
    void thdScreen() {
        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        inst = instrument.get();
        PanelRun panel;
        const QString work = panel.workDir();
        QVERIFY(QDir(work).mkdir("Param"));
        QVERIFY(writeAllFactoryDefaults(work).isEmpty());
        const QString settingsPath = settingsFilePath(SettingsFile::Thd, work);
        {
            // Line in and dBV: the setup dialog opens on them and its Ok sends them.
            IniFile ini(settingsPath.toLocal8Bit().constData());
            QCOMPARE(ini.setInt("Setup", "InputSource", 1), 1);
            QCOMPARE(ini.setInt("Setup", "Unit", 2), 1);
            QCOMPARE(ini.save(), 1);
        }
        const QHash<QByteArray, QPoint> keys = thdKeys();

        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        // The instrument's clock report every half second keeps the link up between readings.
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&] { inst->sendPacket(17, 2, QByteArray("14:20:00")); });
        clock.start(500);
        QVERIFY(Xdo::click(win, kThdButton.x(), kThdButton.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(4, 1).isEmpty(); }, 3000));
        // The instrument's state, then its entry into the mode.
        inst->sendPacket(4, 8, le32({1, 1, 0}));                // Line in, dBu
        inst->sendPacket(4, 9, le32({2}) + QByteArray("\1\1")); // range 2, both channels
        inst->sendPacket(4, 33, le32({1, 1, 0, 34, 6}));        // Sine, 1 KHz, 0 dBu
        inst->sendPacket(4, 2);
        QTest::qWait(600);
        inst->sendPacket(4, 34, QByteArray("1 KHz").leftJustified(20, '\0'));

        // Before any reading: the readouts and the readout column say there is none.
        const QImage idle = Xdo::grab(win);
        for (const char* ch : {"1", "2"}) {
            const QPoint number = keys.value(QByteArray("labeldB") + ch);
            QVERIFY2(countPixels(idle, QRect(number - QPoint(120, 24), QSize(240, 48)), isCyan) > 20, ch);
        }

        stream(60);
        const QImage normal = Xdo::grab(win);
        normal.save(QDir::current().filePath("realrun-thd-normal.png"));
        for (const char* ch : {"1", "2"}) {
            const QPoint number = keys.value(QByteArray("labeldB") + ch);
            const QRect area(number - QPoint(120, 24), QSize(240, 48));
            QVERIFY2(countPixels(normal, area, isCyan) > 200, ch);
            QVERIFY2(dialogkeys::difference(normal.copy(area), idle.copy(area)) > 0.02, ch);
            const QPoint level = keys.value(QByteArray("labelCh") + ch + "dB");
            QVERIFY2(countPixels(normal, QRect(level - QPoint(25, 8), QSize(50, 16)), isWhite) > 20, ch);
        }

        // Every key's command: no data, header length 16.
        const struct {
            const char* key;
            Sent sent;
        } table[] = {
            {"pushButtonOp", {4, 3, {}, 16}},        {"pushButtonMute", {4, 16, {}, 16}},
            {"pushButtonSGdBUp", {4, 36, {}, 16}},   {"pushButtonSGdBDown", {4, 37, {}, 16}},
            {"pushButtonSGFreqUp", {4, 38, {}, 16}}, {"pushButtonSGFreqDown", {4, 39, {}, 16}},
            {"pushButtonOp", {4, 3, {}, 16}},
        };
        // Mode-4 frames only: the link's keep-alive (0,4) may arrive in between.
        auto thdFrames = [&] {
            QList<SentFrame> out;
            for (const SentFrame& f : inst->frames)
                if (f.mode == 4) out << f;
            return out;
        };
        for (const auto& row : table) {
            inst->frames.clear();
            const QPoint at = keys.value(row.key);
            QVERIFY2(Xdo::click(win, at.x(), at.y()), row.key);
            QVERIFY2(QTest::qWaitFor([&] { return !thdFrames().isEmpty(); }, 3000), row.key);
            QTest::qWait(150);
            const QList<SentFrame> sent = thdFrames();
            QVERIFY2(sent.size() == 1, row.key);
            const SentFrame& f = sent.first();
            QVERIFY2(f.is(row.sent.mode, row.sent.code), row.key);
            QVERIFY2(f.data == row.sent.data, row.key);
            QVERIFY2(f.length == row.sent.length, row.key);
        }

        // The generator panel opens with (4,96); Escape closes it without (4,32).
        inst->frames.clear();
        const QPoint sg = keys.value("pushButtonSG");
        QVERIFY(Xdo::click(win, sg.x(), sg.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(4, 96).isEmpty(); }, 3000));
        QTest::qWait(400);
        QVERIFY(Xdo::run({"key", "Escape"}));
        QTest::qWait(400);
        QVERIFY(inst->framesOf(4, 32).isEmpty());

        // Set: Escape sends and writes nothing; Ok sends (4,8) with {1, 2} from the file.
        const auto dialog = dialogkeys::keysOnWindow<Ui_FormThdSetup>({"pushButtonOk"});
        const QPoint set = keys.value("pushButtonSet");
        const dialogkeys::FileStamp beforeEscape = dialogkeys::stampOf(settingsPath);
        inst->frames.clear();
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-thd-setup.png"));
        QVERIFY(Xdo::run({"key", "Escape"}));
        QTest::qWait(400);
        QVERIFY(thdFrames().isEmpty());
        QVERIFY(dialogkeys::stampOf(settingsPath) == beforeEscape);
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QPoint ok = dialog.value("pushButtonOk");
        QVERIFY(Xdo::click(win, ok.x(), ok.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(4, 8).isEmpty(); }, 3000));
        QCOMPARE(inst->framesOf(4, 8).first().data, le32({1, 2}));
        QCOMPARE(inst->framesOf(4, 8).first().length, 24);

        // Channel 2 hidden: channel 1 fills the height.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kCh2Key.x(), kCh2Key.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 3).isEmpty(); }, 3000));
        stream(30);
        Xdo::grab(win).save(QDir::current().filePath("realrun-thd-ch1.png"));

        // Return: (0,1), one save with LineRange, the channel flags and the generator Off.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 1).isEmpty(); }, 3000));
        QTest::qWait(400);
        IniFile saved(settingsPath.toLocal8Bit().constData());
        QCOMPARE(saved.getInt("Thd", "LineRange", -1), 2);
        QCOMPARE(saved.getInt("Thd", "MicRange", -1), 0);
        QCOMPARE(saved.getInt("Thd", "Ch1Enable", -1), 1);
        QCOMPARE(saved.getInt("Thd", "Ch2Enable", -1), 0);
        QCOMPARE(saved.getInt("SG", "Status", -1), 1);
        QCOMPARE(saved.getInt("Setup", "Unit", -1), 2);
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveThd)
#include "drive_thd.moc"
