// The system menu of the real program: each request goes out and opens nothing until the
// instrument reports; the report opens the dialog; Ok sends exactly one setting command and
// writes Param/Sys.ini; Close and Escape send nothing and write nothing; F1 with the clock
// dialog open saves a picture that shows the dialog.

#include "realrun/dialogkeys.h"
#include "realrunharness.h"
#include "ui_framesysbatt.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

const QPoint kSystem(428, 203);

struct Road {
    const char* name;
    QPoint key;       // on the system menu
    int request;      // (18, request)
    int report;       // (17, report)
    QByteArray data;  // the report's data
    QPoint ok, close; // the dialog's keys, window-relative (dialogs are centred over the window)
    int command;      // (18, command) on Ok
};

QByteArray timeReport() {
    QByteArray d(32, '\0');
    d[0] = 24, d[1] = 20, d[2] = 2, d[3] = 28, d[4] = 13, d[5] = 45;
    return d;
}

using dialogkeys::difference;

} // namespace

class DriveSystem : public QObject {
    Q_OBJECT

    // F1 while the clock dialog holds the keyboard: the PNG shows the dialog over the menu at
    // its place (centred over the 480 x 272 window), as the screen shows it.
    void checkF1ShowsTheDialog(const PanelRun& panel, const QImage& open, const QImage& menu) {
        const QDir work(panel.workDir());
        const QStringList before = work.entryList({"*.png"});
        QVERIFY(Xdo::run({"key", "F1"})); // to the dialog, which passes it on
        QStringList shots;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shots = work.entryList({"*.png"});
                return shots.size() > before.size();
            },
            3000));
        QImage saved; // the file shows up before its last byte is written
        QVERIFY(QTest::qWaitFor([&] { return saved.load(work.filePath(shots.last())); }, 3000));
        saved.save(QDir::current().filePath("realrun-system-clock-f1.png"));
        QCOMPARE(saved.size(), dialogkeys::kMainClient);
        const QRect clock(QPoint((480 - 330) / 2, (272 - 144) / 2), QSize(330, 144));
        const QImage shot = saved.convertToFormat(open.format());
        QVERIFY2(difference(shot, menu, clock) > 0.3, "the dialog is in the picture");
        QVERIFY2(difference(shot, open, clock) < 0.02, "as the screen shows it");
        QVERIFY2(difference(shot, open) < 0.02, "and the window around it");
    }

  private slots:
    void systemMenu() {
        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        FakeInstrument* inst = instrument.get();
        PanelRun panel;
        QDir(panel.workDir()).mkdir("Param");
        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());

        inst->frames.clear();
        QVERIFY(Xdo::click(win, kSystem.x(), kSystem.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(16, 153).isEmpty(); }, 3000));
        QTest::qWait(400);
        const QImage menu = Xdo::grab(win);
        menu.save(QDir::current().filePath("realrun-system-menu.png"));

        const Road roads[] = {
            {"clock", {97, 97}, 1, 4, timeReport(), {170, 192}, {320, 192}, 2},
            {"display", {97, 194}, 84, 85, QByteArray::fromHex("0300000009"), {181, 175}, {300, 175}, 86},
            {"status", {373, 97}, 88, 89, QByteArray(114, '\0'), {175, 211}, {305, 211}, -1},
        };
        const QString sysIni = QDir(panel.workDir()).filePath("Param/Sys.ini");
        for (const Road& r : roads) {
            for (bool ok : {false, true}) {
                if (ok && r.command < 0) continue;
                inst->frames.clear();
                QVERIFY(Xdo::click(win, r.key.x(), r.key.y()));
                QVERIFY2(QTest::qWaitFor([&] { return !inst->framesOf(18, r.request).isEmpty(); }, 3000),
                         r.name);
                QTest::qWait(400);
                QVERIFY2(difference(Xdo::grab(win), menu) < 0.01, r.name); // nothing opens yet

                inst->sendPacket(17, r.report, r.data);
                QTest::qWait(500);
                const QImage open = Xdo::grab(win);
                open.save(QDir::current().filePath(QString("realrun-system-%1.png").arg(r.name)));
                QVERIFY2(difference(open, menu) > 0.05, r.name); // the dialog is up
                if (!ok && QByteArray(r.name) == "clock") checkF1ShowsTheDialog(panel, open, menu);

                QFile file(sysIni);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray before = file.readAll();
                file.close();
                inst->frames.clear();
                const QPoint key = ok ? r.ok : r.close;
                QVERIFY(Xdo::click(win, key.x(), key.y()));
                QTest::qWait(800);
                QVERIFY2(difference(Xdo::grab(win), menu) < 0.01, r.name); // closed again
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray after = file.readAll();
                QList<SentFrame> sent; // all but the keep-alives
                for (const SentFrame& f : inst->frames)
                    if (!f.is(0, 4)) sent << f;
                if (!ok) {
                    QVERIFY2(sent.isEmpty(), r.name); // Close sends nothing
                    QCOMPARE(after, before);          // and writes nothing
                } else {
                    QCOMPARE(sent.size(), 1);
                    QCOMPARE(sent.first().mode, 18);
                    QCOMPARE(sent.first().code, r.command);
                }
            }
        }
        // The display dialog's Ok kept the reported backlight and brightness.
        QFile file(sysIni);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray sys = file.readAll();
        QVERIFY2(sys.contains("BackLight=3") || sys.contains("Backlight=3"), sys.constData());
    }

    // Battery and auto power-off: the request opens nothing; the report opens the dialog on the
    // instrument's index; Ok sends that index (or the one stepped to) once as (18, 83) and
    // stores it as [Sys] AutoPower; Close and Escape send and write nothing, also right after
    // an Ok, whose answer must not carry over to the next showing.
    void battery() {
        using namespace dialogkeys;
        const auto keys = keysOnWindow<Ui_FrameSysBatt>(
            {"pushButtonOk", "pushButtonClose", "pushButtonPowerUp", "pushButtonPowerDown"});
        QCOMPARE(keys.size(), 4);

        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        FakeInstrument* inst = instrument.get();
        PanelRun panel;
        QDir(panel.workDir()).mkdir("Param");
        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        QCOMPARE(Xdo::geometry(win).size(), kMainClient);
        QVERIFY(Xdo::click(win, kSystem.x(), kSystem.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(16, 153).isEmpty(); }, 3000));
        QTest::qWait(400);
        const QImage menu = Xdo::grab(win);
        const QString sysIni = QDir(panel.workDir()).filePath("Param/Sys.ini");

        enum End { Ok, Close, Escape };
        const struct {
            const char* name;
            int reported; // the instrument's index in (17, 81)
            int up, down; // arrow clicks before the end
            End end;
            int sent; // the index in (18, 83); -1: nothing goes out
        } cases[] = {
            {"close", 3, 0, 0, Close, -1},
            {"ok as reported", 2, 0, 0, Ok, 2}, // "30 min"
            {"escape after ok", 1, 0, 0, Escape, -1},
            {"up from 50 min", 4, 1, 0, Ok, 5},
            {"up at off", 5, 1, 0, Ok, 5},
            {"close after ok", 0, 2, 0, Close, -1},
            {"down at 10 min", 0, 0, 1, Ok, 0},
            {"down from off", 5, 0, 1, Ok, 4},
            {"up and down", 1, 3, 1, Ok, 3},
            {"escape after stepping", 2, 2, 0, Escape, -1},
        };
        bool first = true;
        for (const auto& c : cases) {
            inst->frames.clear();
            QVERIFY(Xdo::click(win, 235, 97));
            QVERIFY2(QTest::qWaitFor([&] { return !inst->framesOf(18, 82).isEmpty(); }, 3000), c.name);
            QCOMPARE(inst->framesOf(18, 82).first().length, 16); // header only
            QTest::qWait(400);
            QVERIFY2(difference(Xdo::grab(win), menu) < 0.01, c.name); // nothing opens yet

            inst->sendPacket(17, 81, FakeInstrument::le32({c.reported}));
            QTest::qWait(500);
            const QImage open = Xdo::grab(win);
            if (first) open.save(QDir::current().filePath("realrun-system-battery.png"));
            first = false;
            QVERIFY2(difference(open, menu) > 0.05, c.name); // the dialog is up

            const FileStamp before = stampOf(sysIni);
            QVERIFY(!before.bytes.isEmpty());
            inst->frames.clear();
            for (int i = 0; i < c.up; ++i) {
                QVERIFY(Xdo::click(win, keys["pushButtonPowerUp"].x(), keys["pushButtonPowerUp"].y()));
                QTest::qWait(150);
            }
            for (int i = 0; i < c.down; ++i) {
                QVERIFY(Xdo::click(win, keys["pushButtonPowerDown"].x(), keys["pushButtonPowerDown"].y()));
                QTest::qWait(150);
            }
            if (c.end == Escape) {
                QVERIFY(Xdo::run({"key", "Escape"})); // to the dialog, which holds the keyboard
            } else {
                const QPoint key = keys[c.end == Ok ? "pushButtonOk" : "pushButtonClose"];
                QVERIFY(Xdo::click(win, key.x(), key.y()));
            }
            QTest::qWait(800);
            QVERIFY2(difference(Xdo::grab(win), menu) < 0.01, c.name); // closed again

            QList<SentFrame> sent; // all but the keep-alives
            for (const SentFrame& f : inst->frames)
                if (!f.is(0, 4)) sent << f;
            const FileStamp after = stampOf(sysIni);
            if (c.sent < 0) {
                QVERIFY2(sent.isEmpty(), c.name);
                QVERIFY2(after == before, c.name); // not even saved again
                continue;
            }
            QVERIFY2(sent.size() == 1, c.name);
            QCOMPARE(sent.first().mode, 18);
            QCOMPARE(sent.first().code, 83);
            QCOMPARE(sent.first().length, 20);
            QCOMPARE(sent.first().data, FakeInstrument::le32({c.sent}));
            // Only AutoPower changed; the display keys keep the defaults the start wrote.
            const QByteArray expected =
                "[Sys]\nAutoPower=" + QByteArray::number(c.sent) + "\nBacklight=0\nBrightness=100\n";
            QVERIFY2(after.bytes == expected, after.bytes.constData());
        }
    }
};

QTEST_MAIN(DriveSystem)
#include "drive_system.moc"
