// The Scope in the real program: entering it with the instrument's kept state, a stream of
// traces, readouts and texts drawn on both graphs, every key's command as a table, the vertical
// keys stepping the gauge only while running, Mute waiting for the instrument's status, the
// setup dialog's Ok and Escape, channel 2 hidden (the tall view), and Return's one save.

#include "realrunharness.h"

#include "dialogkeys.h"
#include "pagekeys.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include "ui_formscope.h"
#include "ui_formscopesetup.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

const QPoint kScopeButton(146, 203);
const QPoint kReturn(341, 11);
const QPoint kCh2Key(447, 11);

// Centres of the Scope's keys and places on the main window, taken from its form.
QHash<QByteArray, QPoint> scopeKeys() {
    return pagekeys::keysOnPage<Ui_FormScope>({"pushButtonSet",
                                               "pushButtonOp",
                                               "pushButtonMute",
                                               "pushButtonSG",
                                               "pushButtonSGdBUp",
                                               "pushButtonSGdBDown",
                                               "pushButtonSGFreqUp",
                                               "pushButtonSGFreqDown",
                                               "pushButtonRangeUp",
                                               "pushButtonRangeDown",
                                               "pushButtonTriggerUp",
                                               "pushButtonTriggerDown",
                                               "pushButtonXZoomUp",
                                               "pushButtonXZoomDown",
                                               "pushButtonCh1Up",
                                               "pushButtonCh1Down",
                                               "pushButtonCh2Up",
                                               "pushButtonCh2Down",
                                               "label",
                                               "label_11",
                                               "widgetCh1",
                                               "widgetCh2"});
}

QByteArray text(const char* t, int size) {
    QByteArray b(t);
    b.truncate(size);
    return b.leftJustified(size, '\0');
}
QByteArray le32(std::initializer_list<int32_t> v) {
    return FakeInstrument::le32(v);
}

// A sine of `cycles` periods around `middle`, one byte per pixel column.
QByteArray sineTrace(double cycles, int middle, int amplitude, double phase) {
    QByteArray b;
    for (int i = 0; i < 320; ++i)
        b += char(middle + int(std::lround(amplitude * std::sin(phase + 2 * M_PI * cycles * i / 320.0))));
    return b;
}

int countPixels(const QImage& image, const QRect& area, bool (*match)(const QColor&)) {
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixelColor(x, y))) ++n;
    return n;
}
bool isYellow(const QColor& c) {
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}
bool isGreen(const QColor& c) {
    return c.green() > 150 && c.red() < 80 && c.blue() < 80;
}

struct Sent {
    int code;
    QByteArray data;
};

} // namespace

class DriveScope : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;

    void stream(int rounds, bool both) {
        for (int i = 0; i < rounds; ++i) {
            // Two-channel view: heights above the bottom row; one channel: rows from the top.
            if (both) {
                inst->sendPacket(7, 255, sineTrace(3, 55, 40, i * 0.2));
                inst->sendPacket(7, 254, sineTrace(5, 55, 25, -i * 0.1));
            } else {
                inst->sendPacket(7, 255, sineTrace(2, 112, 90, i * 0.2));
            }
            inst->sendPacket(7, 10,
                             text("-12.4", 10) + text("-20.1", 10) + text("1000", 10) + text("1600", 10));
            QTest::qWait(15);
        }
        QTest::qWait(300);
    }

    // Mode-7 frames sent since the last clear (the link's keep-alive may come in between).
    QList<SentFrame> scopeFrames() const {
        QList<SentFrame> out;
        for (const SentFrame& f : inst->frames)
            if (f.mode == 7) out << f;
        return out;
    }

  private slots:
    void scopeScreen() {
        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        inst = instrument.get();
        PanelRun panel;
        const QString work = panel.workDir();
        QVERIFY(QDir(work).mkdir("Param"));
        QVERIFY(writeAllFactoryDefaults(work).isEmpty());
        const QString settingsPath = settingsFilePath(SettingsFile::Scope, work);
        const QHash<QByteArray, QPoint> keys = scopeKeys();

        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&] { inst->sendPacket(17, 2, QByteArray("14:20:00")); });
        clock.start(500);
        QVERIFY(Xdo::click(win, kScopeButton.x(), kScopeButton.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(7, 1).isEmpty(); }, 3000));
        // The instrument's state, then its entry into the mode: Line in, dBu, 125 ms, trigger
        // CH1&CH2, Auto; range 1, time base 2 ms, both channels, vertical steps 4 and 6.
        inst->sendPacket(7, 6, le32({1, 1, 1, 2, 0}));
        inst->sendPacket(7, 8, le32({1, 3}) + QByteArray("\1\1") + le32({4, 6}));
        inst->sendPacket(7, 9, text("1 V/Div", 20));
        inst->sendPacket(7, 23, text("CH1&CH2 Auto", 20));
        inst->sendPacket(7, 40, le32({1, 1, 0, 34, 6}));
        inst->sendPacket(7, 2);
        QTest::qWait(600);
        inst->sendPacket(7, 42, text("1 KHz", 20));

        stream(60, true);
        const QImage normal = Xdo::grab(win);
        normal.save(QDir::current().filePath("realrun-scope-normal.png"));
        for (const char* host : {"widgetCh1", "widgetCh2"}) {
            const QPoint c = keys.value(host);
            QVERIFY2(countPixels(normal, QRect(c - QPoint(160, 56), QSize(320, 112)), isYellow) > 300, host);
        }
        // Gauges of steps 4 and 6: five and seven green cells of the short set.
        const int green4 =
            countPixels(normal, QRect(keys.value("label") - QPoint(10, 30), QSize(20, 60)), isGreen);
        const int green6 =
            countPixels(normal, QRect(keys.value("label_11") - QPoint(10, 30), QSize(20, 60)), isGreen);
        QVERIFY2(green4 > 50 && green6 > green4, qPrintable(QStringLiteral("%1 %2").arg(green4).arg(green6)));

        // Every key's command: the code alone, whatever the local value.
        const struct {
            const char* key;
            Sent sent;
        } table[] = {
            {"pushButtonRangeUp", {17, {}}},   {"pushButtonRangeDown", {18, {}}},
            {"pushButtonTriggerUp", {19, {}}}, {"pushButtonTriggerDown", {20, {}}},
            {"pushButtonXZoomUp", {21, {}}},   {"pushButtonXZoomDown", {22, {}}},
            {"pushButtonCh1Up", {25, {}}},     {"pushButtonCh1Down", {26, {}}},
            {"pushButtonCh2Up", {27, {}}},     {"pushButtonCh2Down", {28, {}}},
            {"pushButtonSGdBUp", {36, {}}},    {"pushButtonSGdBDown", {37, {}}},
            {"pushButtonSGFreqUp", {38, {}}},  {"pushButtonSGFreqDown", {39, {}}},
            {"pushButtonMute", {16, {}}},      {"pushButtonOp", {3, {}}},
            {"pushButtonOp", {3, {}}},
        };
        for (const auto& row : table) {
            inst->frames.clear();
            const QPoint at = keys.value(row.key);
            QVERIFY2(Xdo::click(win, at.x(), at.y()), row.key);
            QVERIFY2(QTest::qWaitFor([&] { return !scopeFrames().isEmpty(); }, 3000), row.key);
            QTest::qWait(150);
            const QList<SentFrame> sent = scopeFrames();
            QVERIFY2(sent.size() == 1, row.key);
            const SentFrame& f = sent.first();
            QVERIFY2(f.is(7, row.sent.code), row.key);
            QVERIFY2(f.data == row.sent.data, row.key);
            QVERIFY2(f.length == 16, row.key);
        }

        // Stopped, the gauges stayed; Mute showed nothing new: the instrument's 67 switches it.
        const QPoint mute = keys.value("pushButtonMute");
        const QImage beforeStatus = Xdo::grab(win).copy(QRect(mute - QPoint(15, 15), QSize(30, 30)));
        inst->sendPacket(7, 67, le32({0}));
        QTest::qWait(300);
        const QImage afterStatus = Xdo::grab(win).copy(QRect(mute - QPoint(15, 15), QSize(30, 30)));
        QVERIFY(dialogkeys::difference(beforeStatus, afterStatus) > 0.2);

        // Running, channel 1 Up steps its gauge: one more green cell.
        const QPoint op = keys.value("pushButtonOp");
        QVERIFY(Xdo::click(win, op.x(), op.y()));
        QTest::qWait(200);
        const QPoint up1 = keys.value("pushButtonCh1Up");
        QVERIFY(Xdo::click(win, up1.x(), up1.y()));
        QTest::qWait(300);
        const int green5 =
            countPixels(Xdo::grab(win), QRect(keys.value("label") - QPoint(10, 30), QSize(20, 60)), isGreen);
        QVERIFY2(green5 > green4, qPrintable(QStringLiteral("%1 %2").arg(green4).arg(green5)));

        // Set: Escape sends and writes nothing; Ok sends (7,6) with {input, unit, mode, response
        // time, trigger}.
        const auto dialog = dialogkeys::keysOnWindow<Ui_FormScopeSetup>({"pushButtonOk"});
        const QPoint set = keys.value("pushButtonSet");
        const dialogkeys::FileStamp beforeEscape = dialogkeys::stampOf(settingsPath);
        inst->frames.clear();
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-scope-setup.png"));
        QVERIFY(Xdo::run({"key", "Escape"}));
        QTest::qWait(400);
        QVERIFY(scopeFrames().isEmpty());
        QVERIFY(dialogkeys::stampOf(settingsPath) == beforeEscape);
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QPoint ok = dialog.value("pushButtonOk");
        QVERIFY(Xdo::click(win, ok.x(), ok.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(7, 6).isEmpty(); }, 3000));
        QCOMPARE(inst->framesOf(7, 6).first().data, le32({1, 1, 0, 1, 2}));
        QCOMPARE(inst->framesOf(7, 6).first().length, 36);

        // Channel 2 hidden: channel 1 alone on the tall graticule with the tall gauge.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kCh2Key.x(), kCh2Key.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 3).isEmpty(); }, 3000));
        inst->sendPacket(7, 24, text("5.0mS", 20));
        stream(40, false);
        const QImage single = Xdo::grab(win);
        single.save(QDir::current().filePath("realrun-scope-ch1.png"));
        QVERIFY(countPixels(single, QRect(26, 23 + 120, 324, 110), isYellow) > 150); // the lower half too
        QVERIFY(countPixels(single, QRect(keys.value("label").x() - 10, 23, 20, 232), isGreen) > green5);

        // Return: (0,1), one save with the ranges, the channel flags, Horizon of the opening and
        // the vertical step changed while running; the generator Off.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 1).isEmpty(); }, 3000));
        QTest::qWait(400);
        IniFile saved(settingsPath.toLocal8Bit().constData());
        QCOMPARE(saved.getInt("Scope", "Ch1Enable", -1), 1);
        QCOMPARE(saved.getInt("Scope", "Ch2Enable", -1), 0);
        QCOMPARE(saved.getInt("Scope", "Horizon", -1), 3);
        QCOMPARE(saved.getInt("Scope", "VerticalCh1", -1), 5);
        QCOMPARE(saved.getInt("Scope", "VerticalCh2", -1), 0);
        QCOMPARE(saved.getInt("SG", "Status", -1), 1);
        QCOMPARE(saved.getInt("Setup", "Trigger", -1), 2);
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveScope)
#include "drive_scope.moc"
