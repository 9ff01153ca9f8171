// The phase screen in the real program: entering it with the instrument's kept state (zoom
// steps 12 and 4 shown as gauges 9 and 4), a stream of XY figures, readouts and phase texts,
// every key's command as a table, the zoom keys that move their gauge only while running, the
// setup dialog's Escape and Ok, the generator panel's Escape, the Ch1 and Ch2 keys that only
// send, and Return's one save.

#include "realrunharness.h"

#include "dialogkeys.h"
#include "pagekeys.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include "ui_formphase.h"
#include "ui_formphasesetup.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

const QPoint kPhaseButton(52, 203);
const QPoint kReturn(341, 11);
const QPoint kCh1Key(385, 11);
const QPoint kCh2Key(447, 11);

// Centres (and areas) of the phase window's widgets on the main window, from its form.
struct PhaseKeys {
    QHash<QByteArray, QPoint> centre;
    QHash<QByteArray, QRect> area;
};
PhaseKeys phaseKeys() {
    PhaseKeys keys;
    keys.area = pagekeys::areasOnPage<Ui_FormPhase>(
        {"pushButtonSet", "pushButtonOp", "pushButtonMute", "pushButtonSG", "pushButtonSGdBUp",
         "pushButtonSGdBDown", "pushButtonSGFreqUp", "pushButtonSGFreqDown", "pushButtonRangeUp",
         "pushButtonRangeDown", "pushButtonCh1Up", "pushButtonCh1Down", "pushButtonCh2Up",
         "pushButtonCh2Down", "stackedWidgetCh1", "stackedWidgetCh2", "widgetChanel1"});
    for (auto it = keys.area.cbegin(); it != keys.area.cend(); ++it)
        keys.centre.insert(it.key(), it.value().center());
    return keys;
}

QByteArray text10(const char* text) {
    QByteArray b(text);
    b.truncate(10);
    return b.leftJustified(10, '\0');
}
QByteArray text20(const char* text) {
    return QByteArray(text).leftJustified(20, '\0');
}
QByteArray le32(std::initializer_list<int32_t> v) {
    return FakeInstrument::le32(v);
}

// An ellipse of `n` points turned by `phase` degrees, as signed byte pairs.
QByteArray figure(int n, double phaseDeg, double wobble) {
    QByteArray out;
    const double phi = phaseDeg * 3.14159265358979 / 180;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * 3.14159265358979 * i / n;
        out += char(int(std::lround((90 + wobble) * std::sin(t))));
        out += char(int(std::lround(80 * std::sin(t + phi))));
    }
    return out;
}

int countPixels(const QImage& image, const QRect& area, bool (*match)(const QColor&)) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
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
    int mode;
    int code;
};

} // namespace

class DrivePhase : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;

    void stream(int packets) {
        for (int i = 0; i < packets; ++i) {
            const double wobble = 8 * std::sin(i * 0.2);
            inst->sendPacket(6, 255, figure(400, 40 + wobble, wobble));
            inst->sendPacket(6, 7, text10("-9.1") + text10("-12.4") + text10("997.3") + text10("1000.0"));
            inst->sendPacket(6, 8, text10(QByteArray::number(40 + wobble, 'f', 1).constData()));
            QTest::qWait(15);
        }
        QTest::qWait(300);
    }

    // Phase frames only: the link's keep-alive (0,4) may arrive in between.
    QList<SentFrame> phaseFrames() const {
        QList<SentFrame> out;
        for (const SentFrame& f : inst->frames)
            if (f.mode == 6) out << f;
        return out;
    }

  private slots:
    void phaseScreen() {
        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        inst = instrument.get();
        PanelRun panel;
        const QString work = panel.workDir();
        QVERIFY(QDir(work).mkdir("Param"));
        QVERIFY(writeAllFactoryDefaults(work).isEmpty());
        const QString settingsPath = settingsFilePath(SettingsFile::Phase, work);
        {
            // The setup dialog opens on Line in, Volt, 35 ms: its Ok sends {1, 3, 0}.
            IniFile ini(settingsPath.toLocal8Bit().constData());
            QCOMPARE(ini.setInt("Setup", "Unit", 3), 1);
            QCOMPARE(ini.setInt("Setup", "ResTime", 0), 1);
            QCOMPARE(ini.save(), 1);
        }
        const PhaseKeys keys = phaseKeys();

        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        // The instrument's clock report every half second keeps the link up between readings.
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&] { inst->sendPacket(17, 2, QByteArray("14:20:00")); });
        clock.start(500);
        QVERIFY(Xdo::click(win, kPhaseButton.x(), kPhaseButton.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(6, 1).isEmpty(); }, 3000));
        // The instrument's state, then its entry into the mode: Line in, Volt, range 3, zoom
        // steps 12 (shown as 9) and 4, the generator at Sine 1 KHz.
        inst->sendPacket(6, 6, le32({1, 3, 1}));
        inst->sendPacket(6, 9, text20("10 V"));
        inst->sendPacket(6, 23, le32({3, 12, 4}));
        inst->sendPacket(6, 40, le32({1, 1, 0, 34, 6}));
        inst->sendPacket(6, 2);
        QTest::qWait(600);
        inst->sendPacket(6, 42, text20("1 KHz"));

        stream(80);
        const QImage normal = Xdo::grab(win);
        normal.save(QDir::current().filePath("realrun-phase-normal.png"));
        QVERIFY(countPixels(normal, keys.area.value("widgetChanel1"), isYellow) > 300);
        const int gauge1 = countPixels(normal, keys.area.value("stackedWidgetCh1"), isGreen);
        const int gauge2 = countPixels(normal, keys.area.value("stackedWidgetCh2"), isGreen);
        QVERIFY2(gauge1 > gauge2 + gauge2 / 2 && gauge2 > 0,
                 qPrintable(QStringLiteral("%1 %2").arg(gauge1).arg(gauge2)));

        // Every key's command, with the screen holding.
        const struct {
            const char* key;
            Sent sent;
        } table[] = {
            {"pushButtonMute", {6, 18}},       {"pushButtonSGdBUp", {6, 36}},
            {"pushButtonSGdBDown", {6, 37}},   {"pushButtonSGFreqUp", {6, 38}},
            {"pushButtonSGFreqDown", {6, 39}}, {"pushButtonRangeUp", {6, 16}},
            {"pushButtonRangeDown", {6, 17}},  {"pushButtonCh1Down", {6, 19}},
            {"pushButtonCh1Up", {6, 20}},      {"pushButtonCh2Down", {6, 21}},
            {"pushButtonCh2Up", {6, 22}},      {"pushButtonOp", {6, 3}},
        };
        for (const auto& row : table) {
            inst->frames.clear();
            const QPoint at = keys.centre.value(row.key);
            QVERIFY2(Xdo::click(win, at.x(), at.y()), row.key);
            QVERIFY2(QTest::qWaitFor([&] { return !phaseFrames().isEmpty(); }, 3000), row.key);
            QTest::qWait(150);
            const QList<SentFrame> sent = phaseFrames();
            QVERIFY2(sent.size() == 1, row.key);
            QVERIFY2(sent.first().is(row.sent.mode, row.sent.code), row.key);
            QVERIFY2(sent.first().data.isEmpty() && sent.first().length == 16, row.key);
        }

        // Running now: Ch2 Up twice moves its gauge from 4 to 6 cells.
        for (int i = 0; i < 2; ++i) {
            const QPoint up = keys.centre.value("pushButtonCh2Up");
            QVERIFY(Xdo::click(win, up.x(), up.y()));
            QTest::qWait(200);
        }
        stream(20);
        const QImage zoomed = Xdo::grab(win);
        zoomed.save(QDir::current().filePath("realrun-phase-zoom.png"));
        const int gauge2After = countPixels(zoomed, keys.area.value("stackedWidgetCh2"), isGreen);
        QVERIFY2(gauge2After > gauge2 + gauge2 / 3,
                 qPrintable(QStringLiteral("%1 %2").arg(gauge2).arg(gauge2After)));

        // The main window's channel keys only send here.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kCh1Key.x(), kCh1Key.y()));
        QVERIFY(Xdo::click(win, kCh2Key.x(), kCh2Key.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 3).isEmpty(); }, 3000));
        QCOMPARE(inst->framesOf(0, 2).size(), 1);
        QVERIFY(phaseFrames().isEmpty());

        // The generator panel opens with (6,96); Escape closes it without (6,41).
        inst->frames.clear();
        const QPoint sg = keys.centre.value("pushButtonSG");
        QVERIFY(Xdo::click(win, sg.x(), sg.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(6, 96).isEmpty(); }, 3000));
        QTest::qWait(400);
        QVERIFY(Xdo::run({"key", "Escape"})); // to the dialog, which holds the keyboard
        QTest::qWait(400);
        QVERIFY(inst->framesOf(6, 41).isEmpty());

        // Set: Escape sends and writes nothing; Ok sends (6,6) {1, 3, 0}.
        const auto dialog = dialogkeys::keysOnWindow<Ui_FormPhaseSetup>({"pushButtonOk"});
        const QPoint set = keys.centre.value("pushButtonSet");
        const dialogkeys::FileStamp beforeEscape = dialogkeys::stampOf(settingsPath);
        inst->frames.clear();
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-phase-setup.png"));
        QVERIFY(Xdo::run({"key", "Escape"}));
        QTest::qWait(400);
        QVERIFY(phaseFrames().isEmpty());
        QVERIFY(dialogkeys::stampOf(settingsPath) == beforeEscape);
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QPoint ok = dialog.value("pushButtonOk");
        QVERIFY(Xdo::click(win, ok.x(), ok.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(6, 6).isEmpty(); }, 3000));
        QCOMPARE(inst->framesOf(6, 6).first().data, le32({1, 3, 0}));
        QCOMPARE(inst->framesOf(6, 6).first().length, 28);

        // Return: (0,1), one save with the range, both channel flags, the zoom steps the keys
        // set and the generator Off.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 1).isEmpty(); }, 3000));
        QTest::qWait(400);
        IniFile saved(settingsPath.toLocal8Bit().constData());
        // Range 3 from the instrument, Up (2) and Down (3) while holding.
        QCOMPARE(saved.getInt("Phase", "LineRange", -1), 3);
        QCOMPARE(saved.getInt("Phase", "MicRange", -1), 0);
        QCOMPARE(saved.getInt("Phase", "Ch1Enable", -1), 1);
        QCOMPARE(saved.getInt("Phase", "Ch2Enable", -1), 1);
        QCOMPARE(saved.getInt("Phase", "ZoomCh1", -1), 0); // its keys were pressed while holding
        QCOMPARE(saved.getInt("Phase", "ZoomCh2", -1), 6);
        QCOMPARE(saved.getInt("SG", "Status", -1), 1);
        QCOMPARE(saved.getInt("Setup", "Unit", -1), 3);
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DrivePhase)
#include "drive_phase.moc"
