// The level meter in the real program: entering it with the instrument's kept state, a stream
// of bars, frequencies, RMS texts, maxima and peaks drawn on both readouts, the unit and range
// texts, every key's command as a table (the readout keys with their header length of 16), the
// setup dialog's Ok and Escape, a channel hidden, and Return's one save.

#include "realrunharness.h"

#include "dialogkeys.h"
#include "pagekeys.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include "ui_formmeter.h"
#include "ui_formmetersetup.h"
#include "ui_framemeter.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

const QPoint kMeterButton(428, 68);
const QPoint kReturn(341, 11);
const QPoint kCh2Key(447, 11);

// Centres of the level meter's keys on the main window, taken from its forms: the window's own
// keys, and each readout's keys in its channel area (both channels shown: the readout fills its
// host from its top-left corner).
QHash<QByteArray, QPoint> meterKeys() {
    QHash<QByteArray, QPoint> keys = pagekeys::keysOnPage<Ui_FormMeter>(
        {"pushButtonSet", "pushButtonOp", "pushButtonMute", "pushButtonSG", "pushButtonSGdBUp",
         "pushButtonSGdBDown", "pushButtonSGFreqUp", "pushButtonSGFreqDown"});
    const QHash<QByteArray, QRect> hosts = pagekeys::areasOnPage<Ui_FormMeter>({"widgetCh1", "widgetCh2"});
    pagekeys::addReadoutKeys<Ui_FrameMeter>(
        &keys, {hosts.value("widgetCh1").topLeft(), hosts.value("widgetCh2").topLeft()},
        {"pushButtondBRangeUp", "pushButtondBRangeDown", "pushButtonRmsMax", "pushButtonUnit", "progressBar",
         "labelRms"});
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

// Pixels of a colour family in an area of the window.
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
bool isLit(const QColor& c) {
    return c.red() + c.green() > 200; // the ramp's green, yellow or red, not the black track
}

struct Sent {
    int mode;
    int code;
    QByteArray data;
    int length;
};

} // namespace

class DriveMeter : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;

    // The readings of one moment on both channels.
    void stream(int packets) {
        for (int i = 0; i < packets; ++i) {
            const double wobble = std::sin(i * 0.3);
            inst->sendPacket(5, 251, le32({120 + int(40 * wobble)}));
            inst->sendPacket(5, 250, le32({80 + int(30 * wobble)}));
            inst->sendPacket(5, 253, f64(997.3 + wobble));
            inst->sendPacket(5, 252, f64(1000.0));
            inst->sendPacket(5, 255, text10(QByteArray::number(-12.0 + wobble, 'f', 1).constData()) + f64(1));
            inst->sendPacket(5, 254, text10("-20.4") + f64(1));
            inst->sendPacket(5, 7, text10("-9.1") + text10("-17.2") + text10("3.2") + text10("1.9"));
            QTest::qWait(10);
        }
        inst->sendPacket(5, 99, text10("-8.7"));
        inst->sendPacket(5, 100, text10("-16.5"));
        QTest::qWait(300);
    }

  private slots:
    void meterScreen() {
        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        inst = instrument.get();
        PanelRun panel;
        const QString work = panel.workDir();
        QVERIFY(QDir(work).mkdir("Param"));
        QVERIFY(writeAllFactoryDefaults(work).isEmpty());
        const QString settingsPath = settingsFilePath(SettingsFile::Meter, work);
        {
            IniFile ini(settingsPath.toLocal8Bit().constData());
            const std::pair<const char*, int> setup[] = {
                {"InputSource", 1}, {"Unit", 3}, {"ResTime", 3}, {"Weighting", 3}, {"PeakHoldTime", 3}};
            for (const auto& [key, value] : setup)
                QCOMPARE(ini.setInt("Setup", key, value), 1);
            QCOMPARE(ini.save(), 1);
        }
        const QHash<QByteArray, QPoint> keys = meterKeys();

        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        // The instrument's clock report every half second keeps the link up between readings.
        QTimer clock;
        connect(&clock, &QTimer::timeout, this, [&] { inst->sendPacket(17, 2, QByteArray("14:20:00")); });
        clock.start(500);
        QVERIFY(Xdo::click(win, kMeterButton.x(), kMeterButton.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(5, 1).isEmpty(); }, 3000));
        // The instrument's state, then its entry into the mode.
        inst->sendPacket(5, 6, le32({1, 1, 1, 1, 0}));          // Line in, dBu, 125 ms, A weighting
        inst->sendPacket(5, 9, le32({2}) + QByteArray("\1\1")); // range 2, both channels
        inst->sendPacket(5, 40, le32({1, 1, 0, 34, 6}));        // Sine, 1 KHz, 0 dBu
        inst->sendPacket(5, 32, text10("12.5deg"));
        inst->sendPacket(5, 101, text10("+10dBu") + text10("-10dBu"));
        inst->sendPacket(5, 2);
        QTest::qWait(600);
        inst->sendPacket(5, 42, QByteArray("1 KHz").leftJustified(20, '\0'));
        inst->sendPacket(5, 102, le32({1}));

        stream(100);
        const QImage normal = Xdo::grab(win);
        normal.save(QDir::current().filePath("realrun-meter-normal.png"));
        for (const char* ch : {"1", "2"}) {
            const QPoint bar = keys.value(QByteArray("progressBar") + ch);
            QVERIFY2(countPixels(normal, QRect(bar - QPoint(95, 6), QSize(100, 12)), isLit) > 300, ch);
            const QPoint rms = keys.value(QByteArray("labelRms") + ch);
            QVERIFY2(countPixels(normal, QRect(rms - QPoint(50, 20), QSize(100, 40)), isCyan) > 40, ch);
        }

        // Every key's command. The readout keys carry their channel under a header length of 16.
        const struct {
            const char* key;
            Sent sent;
        } table[] = {
            {"pushButtonOp", {5, 3, {}, 16}},
            {"pushButtonMute", {5, 8, {}, 16}},
            {"pushButtonSGdBUp", {5, 36, {}, 16}},
            {"pushButtonSGdBDown", {5, 37, {}, 16}},
            {"pushButtonSGFreqUp", {5, 38, {}, 16}},
            {"pushButtonSGFreqDown", {5, 39, {}, 16}},
            {"pushButtondBRangeUp1", {5, 67, le32({1}), 16}},
            {"pushButtondBRangeDown1", {5, 68, le32({1}), 16}},
            {"pushButtonRmsMax1", {5, 69, le32({1}), 16}},
            {"pushButtonUnit1", {5, 70, le32({1}), 16}},
            {"pushButtondBRangeUp2", {5, 67, le32({2}), 16}},
            {"pushButtondBRangeDown2", {5, 68, le32({2}), 16}},
            {"pushButtonRmsMax2", {5, 69, le32({2}), 16}},
            {"pushButtonUnit2", {5, 70, le32({2}), 16}},
            {"pushButtonOp", {5, 3, {}, 16}},
        };
        // Mode-5 frames only: the link's keep-alive (0,4) may arrive in between.
        auto meterFrames = [&] {
            QList<SentFrame> out;
            for (const SentFrame& f : inst->frames)
                if (f.mode == 5) out << f;
            return out;
        };
        for (const auto& row : table) {
            inst->frames.clear();
            const QPoint at = keys.value(row.key);
            QVERIFY2(Xdo::click(win, at.x(), at.y()), row.key);
            QVERIFY2(QTest::qWaitFor([&] { return !meterFrames().isEmpty(); }, 3000), row.key);
            QTest::qWait(150);
            const QList<SentFrame> sent = meterFrames();
            QVERIFY2(sent.size() == 1, row.key);
            const SentFrame& f = sent.first();
            QVERIFY2(f.is(row.sent.mode, row.sent.code), row.key);
            QVERIFY2(f.data == row.sent.data, row.key);
            QVERIFY2(f.length == row.sent.length, row.key);
            QCOMPARE(f.raw.size(), 5 + 16 + int(row.sent.data.size()) + 1);
        }

        // The generator panel opens with (5,96); Escape closes it without (5,41).
        inst->frames.clear();
        const QPoint sg = keys.value("pushButtonSG");
        QVERIFY(Xdo::click(win, sg.x(), sg.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(5, 96).isEmpty(); }, 3000));
        QTest::qWait(400);
        QVERIFY(Xdo::run({"key", "Escape"})); // to the dialog, which holds the keyboard
        QTest::qWait(400);
        QVERIFY(inst->framesOf(5, 41).isEmpty());

        // Set: the dialog shows the file's "[Setup]"; Escape sends and writes nothing, Ok sends
        // them as (5,6) with 20 bytes.
        const auto dialog = dialogkeys::keysOnWindow<Ui_FormMeterSetup>({"pushButtonOk"});
        const QPoint set = keys.value("pushButtonSet");
        const dialogkeys::FileStamp beforeEscape = dialogkeys::stampOf(settingsPath);
        inst->frames.clear();
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0)).copy(frame).save(QDir::current().filePath("realrun-meter-setup.png"));
        QVERIFY(Xdo::run({"key", "Escape"})); // to the dialog, which holds the keyboard
        QTest::qWait(400);
        QVERIFY(meterFrames().isEmpty());
        QVERIFY(dialogkeys::stampOf(settingsPath) == beforeEscape);
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QPoint ok = dialog.value("pushButtonOk");
        QVERIFY(Xdo::click(win, ok.x(), ok.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(5, 6).isEmpty(); }, 3000));
        QCOMPARE(inst->framesOf(5, 6).first().data, le32({1, 3, 3, 3, 3}));
        QCOMPARE(inst->framesOf(5, 6).first().length, 36);

        // Channel 2 hidden: channel 1 fills the height.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kCh2Key.x(), kCh2Key.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 3).isEmpty(); }, 3000));
        inst->sendPacket(5, 102, le32({3}));
        stream(40);
        Xdo::grab(win).save(QDir::current().filePath("realrun-meter-ch1.png"));

        // Return: (0,1), one save with LineRange, the channel flags and the generator Off.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 1).isEmpty(); }, 3000));
        QTest::qWait(400);
        IniFile saved(settingsPath.toLocal8Bit().constData());
        QCOMPARE(saved.getInt("Meter", "LineRange", -1), 2);
        QCOMPARE(saved.getInt("Meter", "MicRange", -1), 0);
        QCOMPARE(saved.getInt("Meter", "Ch1Enable", -1), 1);
        QCOMPARE(saved.getInt("Meter", "Ch2Enable", -1), 0);
        QCOMPARE(saved.getInt("SG", "Status", -1), 1);
        QCOMPARE(saved.getInt("Setup", "Unit", -1), 3);
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveMeter)
#include "drive_meter.moc"
