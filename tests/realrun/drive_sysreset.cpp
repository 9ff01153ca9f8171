// The factory reset of the real program: the system menu's Reset opens its dialog at once and
// sends nothing; Initialize puts the eleven settings files back to the bytes of the default
// writers, leaves Param/CalFactory_Setup.ini as it was and sends (18, 87) once; Cancel and
// Escape send and write nothing, also right after an Initialize.

#include "realrun/dialogkeys.h"
#include "realrunharness.h"
#include "settings/settingsdefaults.h"
#include "ui_framesysreset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace dialogkeys;

const QPoint kSystem(428, 203);
const QPoint kReset(235, 194);

// Every key of the file, each with another value than its default, so that the start-up
// completion keeps the file and a reset shows in every line. Sys keeps valid choices.
QByteArray alteredContent(SettingsFile file) {
    if (file == SettingsFile::Sys) return "[Sys]\nAutoPower=1\nBacklight=2\nBrightness=60\n";
    const SettingsFileTable& table = settingsFileTable(file);
    std::vector<QByteArray> values;
    values.reserve(size_t(table.count));
    for (int i = 0; i < table.count; ++i)
        values.push_back(QByteArray::number(QByteArray(table.startup[i].value).toInt() + 1));
    std::vector<SettingDefault> entries;
    for (int i = 0; i < table.count; ++i)
        entries.push_back({table.startup[i].section, table.startup[i].key, values[size_t(i)].constData()});
    return settingsFileContent(entries.data(), table.count);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QList<SentFrame> sentBesidesKeepAlive(const FakeInstrument& inst) {
    QList<SentFrame> sent;
    for (const SentFrame& f : inst.frames)
        if (!f.is(0, 4)) sent << f;
    return sent;
}

} // namespace

class DriveSysReset : public QObject {
    Q_OBJECT

  private slots:
    void factoryReset() {
        const auto keys = keysOnWindow<Ui_FrameSysReset>({"pushButtonOk", "pushButtonClose"});
        QCOMPARE(keys.size(), 2);

        // What the default writers make, written into a folder of our own.
        QTemporaryDir expectedDir;
        QVERIFY(QDir(expectedDir.path()).mkdir("Param"));
        QList<SettingsFile> reset; // the eleven the reset writes
        for (int i = 0; i < kSettingsFileCount; ++i) {
            const SettingsFileTable& t = settingsFileTables()[i];
            if (t.reset) {
                reset << t.id;
                QVERIFY(writeFactoryDefaults(t.id, expectedDir.path()));
            }
        }
        QCOMPARE(reset.size(), 11);
        QVERIFY(!reset.contains(SettingsFile::CalFactory));
        QHash<int, QByteArray> defaults;
        for (SettingsFile f : reset)
            defaults[int(f)] = stampOf(settingsFilePath(f, expectedDir.path())).bytes;
        QCOMPARE(defaults[int(SettingsFile::Sys)],
                 QByteArray("[Sys]\nAutoPower=5\nBacklight=0\nBrightness=100\n"));

        const std::unique_ptr<FakeInstrument> instrument(makeNamespaceInstrument(nullptr));
        FakeInstrument* inst = instrument.get();
        PanelRun panel;
        const QString work = panel.workDir();
        QVERIFY(QDir(work).mkdir("Param"));
        for (int i = 0; i < kSettingsFileCount; ++i) {
            const SettingsFile f = settingsFileTables()[i].id;
            QVERIFY(writeFile(settingsFilePath(f, work), alteredContent(f)));
        }
        QHash<int, FileStamp> started;
        for (int i = 0; i < kSettingsFileCount; ++i) {
            const SettingsFile f = settingsFileTables()[i].id;
            started[int(f)] = stampOf(settingsFilePath(f, work));
        }
        const QString calFactory = settingsFilePath(SettingsFile::CalFactory, work);

        const QString win = panel.startConnected(inst);
        QVERIFY(!win.isEmpty());
        QCOMPARE(Xdo::geometry(win).size(), kMainClient);
        // Complete files are left alone at start: what follows is the reset's doing.
        for (int i = 0; i < kSettingsFileCount; ++i) {
            const SettingsFile f = settingsFileTables()[i].id;
            QVERIFY2(stampOf(settingsFilePath(f, work)) == started[int(f)], settingsFileTables()[i].path);
        }
        QVERIFY(Xdo::click(win, kSystem.x(), kSystem.y()));
        QVERIFY(QTest::qWaitFor([&] { return !inst->framesOf(16, 153).isEmpty(); }, 3000));
        QTest::qWait(400);
        const QImage menu = Xdo::grab(win);

        enum End { Initialize, Cancel, Escape };
        const struct {
            const char* name;
            End end;
        } cases[] = {
            {"cancel", Cancel},
            {"escape", Escape},
            {"initialize", Initialize},
            {"escape after initialize", Escape},
            {"cancel after initialize", Cancel},
            {"initialize again", Initialize},
        };
        bool first = true;
        for (const auto& c : cases) {
            // Every reset file altered again, so that a write shows whatever came before.
            for (SettingsFile f : reset)
                QVERIFY(writeFile(settingsFilePath(f, work), alteredContent(f)));
            QHash<int, FileStamp> before;
            for (int i = 0; i < kSettingsFileCount; ++i) {
                const SettingsFile f = settingsFileTables()[i].id;
                before[int(f)] = stampOf(settingsFilePath(f, work));
            }

            inst->sendPacket(0, 0); // the link counts as lost after 6 s without a packet
            QTest::qWait(100);
            inst->frames.clear();
            QVERIFY(Xdo::click(win, kReset.x(), kReset.y()));
            QTest::qWait(500);
            const QImage open = Xdo::grab(win);
            if (first) open.save(QDir::current().filePath("realrun-system-reset.png"));
            first = false;
            QVERIFY2(difference(open, menu) > 0.05, c.name);         // opens at once
            QVERIFY2(sentBesidesKeepAlive(*inst).isEmpty(), c.name); // without asking

            if (c.end == Escape) {
                QVERIFY(Xdo::run({"key", "Escape"})); // to the dialog, which holds the keyboard
            } else {
                const QPoint key = keys[c.end == Initialize ? "pushButtonOk" : "pushButtonClose"];
                QVERIFY(Xdo::click(win, key.x(), key.y()));
            }
            QTest::qWait(800);
            const QImage closed = Xdo::grab(win);
            closed.save(
                QDir::current().filePath(QString("realrun-sysreset-%1.png").arg(c.name).replace(' ', '-')));
            QVERIFY2(difference(closed, menu) < 0.01, c.name); // closed again

            const QList<SentFrame> sent = sentBesidesKeepAlive(*inst);
            if (c.end != Initialize) {
                QVERIFY2(sent.isEmpty(), c.name);
                for (int i = 0; i < kSettingsFileCount; ++i) {
                    const SettingsFile f = settingsFileTables()[i].id;
                    QVERIFY2(stampOf(settingsFilePath(f, work)) == before[int(f)],
                             qPrintable(QString("%1: %2").arg(c.name, settingsFileTables()[i].path)));
                }
                continue;
            }
            QVERIFY2(sent.size() == 1, c.name);
            QCOMPARE(sent.first().mode, 18);
            QCOMPARE(sent.first().code, 87);
            QCOMPARE(sent.first().length, 16);
            QVERIFY(sent.first().data.isEmpty());
            for (SettingsFile f : reset)
                QVERIFY2(stampOf(settingsFilePath(f, work)).bytes == defaults[int(f)],
                         settingsFileTable(f).path);
            QVERIFY2(stampOf(calFactory) == started[int(SettingsFile::CalFactory)], c.name);
        }
        QVERIFY2(panel.process().state() == QProcess::Running, qPrintable(panel.log()));
    }
};

QTEST_MAIN(DriveSysReset)
#include "drive_sysreset.moc"
