// The polarity screen in the real program: entering it with the instrument's kept state, the
// readout and range texts, the generator strip, the three verdicts drawn on the panels (two
// channels, and one channel alone at double height), every key's command as a table, the
// generator panel and the setup dialog closed with Escape and with Ok, and Return's one save.

#include "realrunharness.h"

#include "dialogkeys.h"
#include "pagekeys.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include "ui_formpolarity.h"
#include "ui_formpolaritysetup.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

const QPoint kPolarityButton(240, 203);
const QPoint kReturn(341, 11);
const QPoint kCh1Key(385, 11);

// Centres of the window's keys on the main window and the corners of its channel hosts, taken
// from its form.
QHash<QByteArray, QPoint> polarityKeys() {
    QHash<QByteArray, QPoint> keys = pagekeys::keysOnPage<Ui_FormPolarity>(
        {"pushButtonSet", "pushButtonOp", "pushButtonMute", "pushButtonSG", "pushButtonSGdBUp",
         "pushButtonSGdBDown", "pushButtonSGFreqUp", "pushButtonSGFreqDown", "pushButtonRangeUp",
         "pushButtonRangeDown"});
    const QHash<QByteArray, QRect> hosts = pagekeys::areasOnPage<Ui_FormPolarity>({"widgetCh1", "widgetCh2"});
    keys.insert("host1", hosts.value("widgetCh1").topLeft());
    keys.insert("host2", hosts.value("widgetCh2").topLeft());
    return keys;
}

QByteArray text(const char* t, int size) {
    QByteArray b(t);
    b.truncate(size);
    return b.leftJustified(size, '\0');
}
QByteArray le32(std::initializer_list<int32_t> v) {
    return FakeInstrument::le32(v);
}
// The 28 four-byte ASCII fields of a generator record: the polarity waveform, Off.
QByteArray sgRecord() {
    QByteArray out = text("4", 4) + text("1", 4);
    for (int i = 2; i < 28; ++i)
        out += text("0", 4);
    return out;
}

int countPixels(const QImage& image, const QRect& area, bool (*match)(const QColor&)) {
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (match(image.pixelColor(x, y))) ++n;
    return n;
}
bool isGreen(const QColor& c) {
    return c.green() > 160 && c.red() < 120 && c.blue() < 140;
}
bool isRed(const QColor& c) {
    return c.red() > 190 && c.green() < 110 && c.blue() < 110;
}
bool isYellow(const QColor& c) {
    return c.red() > 190 && c.green() > 160 && c.blue() < 110;
}

struct Sent {
    int mode;
    int code;
    QByteArray data;
};

} // namespace

class DrivePolarity : public QObject {
    Q_OBJECT

  private slots:
    void polarityScreen() {
        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        FakeInstrument* inst = instrument.get();
        PanelRun panel;
        const QString work = panel.workDir();
        QVERIFY(QDir(work).mkdir("Param"));
        QVERIFY(writeAllFactoryDefaults(work).isEmpty());
        const QString settingsPath = settingsFilePath(SettingsFile::Polarity, work);
        {
            IniFile ini(settingsPath.toLocal8Bit().constData());
            for (const auto& [key, value] :
                 {std::pair<const char*, int>{"InputSource", 1}, {"Unit", 0}, {"ResTime", 3}})
                QCOMPARE(ini.setInt("Setup", key, value), 1);
            QCOMPARE(ini.save(), 1);
        }
        const QHash<QByteArray, QPoint> keys = polarityKeys();
        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        QTimer clock; // the instrument's clock report keeps the link up
        connect(&clock, &QTimer::timeout, this, [&] { inst->sendPacket(17, 2, QByteArray("14:20:00")); });
        clock.start(500);

        QVERIFY(Xdo::click(win, kPolarityButton.x(), kPolarityButton.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(8, 1).isEmpty(); }, 3000));
        inst->sendPacket(8, 6, le32({1, 0, 3}));                // Line in, (unit 0), 1 sec
        inst->sendPacket(8, 8, le32({2}) + QByteArray("\1\1")); // range 2, both channels
        inst->sendPacket(8, 9, text("+10 dBu", 20));
        // Entered before any generator report: Level Down and Freq Up send their commands, and
        // as the strip knows no level or frequency, Return saves neither.
        int levelBefore = -1, frequencyBefore = -1;
        {
            IniFile ini(settingsPath.toLocal8Bit().constData());
            levelBefore = ini.getInt("SG", "Setup1", -1);
            frequencyBefore = ini.getInt("SG", "Setup2", -1);
        }
        inst->sendPacket(8, 2);
        QTest::qWait(600);
        inst->frames.clear();
        for (const char* key : {"pushButtonSGdBDown", "pushButtonSGFreqUp"}) {
            const QPoint at = keys.value(key);
            QVERIFY2(Xdo::click(win, at.x(), at.y()), key);
            QTest::qWait(200);
        }
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(8, 38).isEmpty(); }, 3000));
        QCOMPARE(inst->framesOf(8, 37).size(), 1);
        QCOMPARE(inst->framesOf(8, 38).size(), 1);
        QCOMPARE(inst->framesOf(8, 37).first().length, 16);
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 1).isEmpty(); }, 3000));
        QTest::qWait(400);
        {
            IniFile ini(settingsPath.toLocal8Bit().constData());
            QCOMPARE(ini.getInt("SG", "Setup1", -1), levelBefore);
            QCOMPARE(ini.getInt("SG", "Setup2", -1), frequencyBefore);
        }
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kPolarityButton.x(), kPolarityButton.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(8, 1).isEmpty(); }, 3000));

        inst->sendPacket(8, 40, le32({4, 0, 0, 10, 6})); // the polarity waveform, On, -6 dBu
        inst->sendPacket(8, 2);
        QTest::qWait(600);
        inst->sendPacket(8, 97, sgRecord());
        inst->sendPacket(8, 42, text("63 Hz", 20));
        inst->sendPacket(8, 7, text("-12.4", 10) + text("-13.0", 10) + text("63.0", 10) + text("63.1", 10));
        inst->sendPacket(8, 68, le32({2}));
        inst->sendPacket(8, 69, le32({2}));
        QTest::qWait(500);
        const QImage positive = Xdo::grab(win);
        positive.save(QDir::current().filePath("realrun-polarity-positive.png"));
        const QPoint host1 = keys.value("host1"), host2 = keys.value("host2");
        QVERIFY(countPixels(positive, QRect(host1, QSize(324, 116)), isGreen) > 300);
        QVERIFY(countPixels(positive, QRect(host2, QSize(324, 116)), isGreen) > 300);

        // Every key's command, exactly one mode-8 frame each (the keep-alive may come between).
        const Sent table[] = {
            {8, 3, {}},  {8, 19, {}}, {8, 36, {}}, {8, 37, {}}, {8, 38, {}},
            {8, 39, {}}, {8, 16, {}}, {8, 17, {}}, {8, 3, {}},
        };
        const char* const tableKeys[] = {"pushButtonOp",       "pushButtonMute",      "pushButtonSGdBUp",
                                         "pushButtonSGdBDown", "pushButtonSGFreqUp",  "pushButtonSGFreqDown",
                                         "pushButtonRangeUp",  "pushButtonRangeDown", "pushButtonOp"};
        auto modeFrames = [&] {
            QList<SentFrame> out;
            for (const SentFrame& f : inst->frames)
                if (f.mode == 8) out << f;
            return out;
        };
        for (int i = 0; i < int(std::size(table)); ++i) {
            inst->frames.clear();
            const QPoint at = keys.value(tableKeys[i]);
            QVERIFY2(Xdo::click(win, at.x(), at.y()), tableKeys[i]);
            QVERIFY2(QTest::qWaitFor([&] { return !modeFrames().isEmpty(); }, 3000), tableKeys[i]);
            QTest::qWait(150);
            const QList<SentFrame> sent = modeFrames();
            QVERIFY2(sent.size() == 1, tableKeys[i]);
            QVERIFY2(sent.first().is(table[i].mode, table[i].code), tableKeys[i]);
            QVERIFY2(sent.first().data == table[i].data, tableKeys[i]);
            QCOMPARE(sent.first().length, 16);
        }

        inst->sendPacket(8, 9, text("+10 dBu", 20)); // the range keys emptied the text

        // The generator panel opens with (8,96); Escape closes it without (8,41).
        inst->frames.clear();
        const QPoint sg = keys.value("pushButtonSG");
        QVERIFY(Xdo::click(win, sg.x(), sg.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(8, 96).isEmpty(); }, 3000));
        QTest::qWait(400);
        QVERIFY(Xdo::run({"key", "Escape"}));
        QTest::qWait(400);
        QVERIFY(inst->framesOf(8, 41).isEmpty());

        // Set: Escape sends and writes nothing; Ok sends what the dialog shows, which is what the
        // screen shows (Line in, dBu, 1 sec), as (8,6) of 28 bytes, and writes "[Setup]".
        const auto dialog = dialogkeys::keysOnWindow<Ui_FormPolaritySetup>({"pushButtonOk"});
        const QPoint set = keys.value("pushButtonSet");
        const dialogkeys::FileStamp beforeEscape = dialogkeys::stampOf(settingsPath);
        inst->frames.clear();
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QRect frame = Xdo::geometry(win);
        Xdo::grab(QString::number(0))
            .copy(frame)
            .save(QDir::current().filePath("realrun-polarity-setup.png"));
        QVERIFY(Xdo::run({"key", "Escape"}));
        QTest::qWait(400);
        QVERIFY(modeFrames().isEmpty());
        QVERIFY(dialogkeys::stampOf(settingsPath) == beforeEscape);
        QVERIFY(Xdo::click(win, set.x(), set.y()));
        QTest::qWait(500);
        const QPoint ok = dialog.value("pushButtonOk");
        QVERIFY(Xdo::click(win, ok.x(), ok.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(8, 6).isEmpty(); }, 3000));
        QCOMPARE(inst->framesOf(8, 6).first().data, le32({1, 1, 3}));
        QCOMPARE(inst->framesOf(8, 6).first().length, 28);
        {
            IniFile saved(settingsPath.toLocal8Bit().constData());
            QCOMPARE(saved.getInt("Setup", "Unit", -1), 1);
        }

        inst->sendPacket(8, 9, text("+10 dBu", 20)); // the setup's range clamp emptied it

        // Negative on channel 2, shown alone at double height after Ch1 is hidden.
        inst->sendPacket(8, 68, le32({4}));
        inst->sendPacket(8, 69, le32({4}));
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kCh1Key.x(), kCh1Key.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 2).isEmpty(); }, 3000));
        QTest::qWait(500);
        const QImage negative = Xdo::grab(win);
        negative.save(QDir::current().filePath("realrun-polarity-negative.png"));
        QVERIFY(countPixels(negative, QRect(host1, QSize(324, 232)), isRed) > 300);

        // No lock on both, the two channels shown again.
        QVERIFY(Xdo::click(win, kCh1Key.x(), kCh1Key.y()));
        QVERIFY(QTest::qWaitFor([&] { return inst->framesOf(0, 2).size() == 2; }, 3000));
        inst->sendPacket(8, 68, le32({6}));
        inst->sendPacket(8, 69, le32({6}));
        inst->sendPacket(8, 66);
        QTest::qWait(500);
        const QImage noLock = Xdo::grab(win);
        noLock.save(QDir::current().filePath("realrun-polarity-nolock.png"));
        QVERIFY(countPixels(noLock, QRect(host1, QSize(324, 116)), isYellow) > 300);
        QVERIFY(countPixels(noLock, QRect(host2, QSize(324, 116)), isYellow) > 300);

        // Return: (0,1) alone, one save with LineRange, the channel flags and the generator Off.
        inst->frames.clear();
        QVERIFY(Xdo::click(win, kReturn.x(), kReturn.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(0, 1).isEmpty(); }, 3000));
        QTest::qWait(400);
        QVERIFY(modeFrames().isEmpty());
        IniFile saved(settingsPath.toLocal8Bit().constData());
        QCOMPARE(saved.getInt("Polarity", "LineRange", -1), 2);
        QCOMPARE(saved.getInt("Polarity", "MicRange", -1), 0);
        QCOMPARE(saved.getInt("Polarity", "Ch1Enable", -1), 1);
        QCOMPARE(saved.getInt("Polarity", "Ch2Enable", -1), 1);
        QCOMPARE(saved.getInt("SG", "Status", -1), 1);
        QVERIFY(panel.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DrivePolarity)
#include "drive_polarity.moc"
