// The run command as a new user meets it: scripts/run.sh starts the program in a working folder
// of its own (the data folder of the home, or the one the environment names), makes that folder
// and its Param/ when they are missing, leaves what is already there alone, and the program's
// start-up then writes the twelve settings files there without a "cannot write" line.
//
// The script runs byte for byte from a copy of the repository's layout: its install and build
// steps are stand-ins that only note that they ran, and build/kmo8-panel is the program under
// test. The real steps would install packages and rebuild a build folder the other tests run
// from, and would start that folder's program rather than the one this test was given.

#include "realrun/dialogkeys.h"
#include "realrunharness.h"
#include "settings/filebytes.h"
#include "settings/settingsdefaults.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#ifndef KMO8_SOURCE_DIR
#error "KMO8_SOURCE_DIR names the source tree that holds scripts/run.sh"
#endif

using dialogkeys::FileStamp;
using dialogkeys::stampOf;

namespace {

const QString kTitle = QStringLiteral("KMO8 USB Control Panel");

// A stand-in step of the run script: notes its name in <repo>/steps.
QByteArray standInStep(const char* name) {
    return QByteArray("#!/usr/bin/env bash\necho ") + name + " >>\"$(dirname \"$0\")/../steps\"\n";
}

bool noWindowLeft() {
    return QTest::qWaitFor(
        [] {
            QString out;
            Xdo::run({"search", "--onlyvisible", "--name", kTitle}, &out);
            return out.trimmed().isEmpty();
        },
        10000);
}

bool isEmptyFolder(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}

} // namespace

class DriveRunScript : public QObject {
    Q_OBJECT

  private slots:
    void startsInItsOwnFolder() {
        const QString program = qEnvironmentVariable("KMO8_PANEL");
        QVERIFY(QFileInfo(program).isExecutable());

        // The repository as the script sees it.
        QTemporaryDir repoDir;
        QVERIFY(repoDir.isValid());
        const QString repo = repoDir.path();
        QVERIFY(QDir(repo).mkpath("scripts") && QDir(repo).mkpath("build"));
        const QString script = repo + "/scripts/run.sh";
        QVERIFY(writeBytes(script, readBytes(QStringLiteral(KMO8_SOURCE_DIR "/scripts/run.sh"))));
        QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeUser));
        QVERIFY(readBytes(script).startsWith("#!"));
        QVERIFY(writeBytes(repo + "/scripts/install-deps.sh", standInStep("install-deps")));
        QVERIFY(writeBytes(repo + "/scripts/build.sh", standInStep("build")));
        QVERIFY(QFile::link(program, repo + "/build/kmo8-panel"));
        qputenv("KMO8_PANEL", script.toLocal8Bit()); // what PanelRun starts

        // A settings file the user already has: complete, with values and a comment of their own.
        const QByteArray usersSys = "; mine\n[Sys]\nAutoPower=1\nBacklight=2\nBrightness=60\n";

        enum Folder { Default, FromXdg, Named };
        const struct {
            const char* name;
            Folder folder;
            bool xdgSet;       // XDG_DATA_HOME set ...
            bool xdgEmpty;     // ... but empty
            bool namedSet;     // KMO8_PANEL_HOME set
            bool alreadyThere; // the folder holds the user's files before the start
        } cases[] = {
            {"fresh home", Default, false, false, false, false},
            {"empty XDG_DATA_HOME", Default, true, true, false, false},
            {"XDG_DATA_HOME", FromXdg, true, false, false, false},
            {"named folder before XDG_DATA_HOME", Named, true, false, true, false},
            {"named folder already in use", Named, false, false, true, true},
        };
        for (const auto& c : cases) {
            QTemporaryDir top;
            QVERIFY(top.isValid());
            // Spaces in every path: the script must quote what it is given.
            const QString home = top.path() + "/a home";
            const QString xdg = top.path() + "/x data";
            const QString named = top.path() + "/my panel";
            const QString caller = top.path() + "/started from";
            for (const QString& d : {home, xdg, caller})
                QVERIFY(QDir().mkpath(d));
            const QString defaultWork = home + "/.local/share/kmo8-panel";
            const QString xdgWork = xdg + "/kmo8-panel";
            const QString work = c.folder == Default ? defaultWork : c.folder == FromXdg ? xdgWork : named;

            QHash<QString, FileStamp> before; // the user's files
            if (c.alreadyThere) {
                QVERIFY(QDir().mkpath(work + "/Param") && QDir().mkpath(work + "/mem"));
                QVERIFY(writeBytes(settingsFilePath(SettingsFile::Sys, work), usersSys));
                QVERIFY(writeBytes(work + "/mem/Mem0_RTA.txt", "kept\n"));
                QVERIFY(writeBytes(work + "/SAVED", "kept\n"));
                for (const QString& f :
                     {settingsFilePath(SettingsFile::Sys, work), work + "/mem/Mem0_RTA.txt", work + "/SAVED"})
                    before[f] = stampOf(f);
            }

            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"XDG_DATA_HOME", "KMO8_PANEL_HOME"})
                env.remove(v);
            env.insert("HOME", home);
            if (c.xdgSet) env.insert("XDG_DATA_HOME", c.xdgEmpty ? QString() : xdg);
            if (c.namedSet) env.insert("KMO8_PANEL_HOME", named);
            QVERIFY(writeBytes(repo + "/steps", {}));

            PanelRun panel;
            panel.process().setProcessEnvironment(env);
            QVERIFY2(panel.start(caller), c.name);
            // The settings completion runs before the main window is shown.
            QString win;
            (void)QTest::qWaitFor(
                [&] {
                    win = PanelRun::findWindow(kTitle, 200);
                    return !win.isEmpty() || panel.process().state() != QProcess::Running;
                },
                30000);
            const QString log = panel.log();
            QVERIFY2(!win.isEmpty(), qPrintable(QString("%1:\n%2").arg(c.name, log)));
            QVERIFY2(panel.process().state() == QProcess::Running, c.name);

            QCOMPARE(readBytes(repo + "/steps"), QByteArray("install-deps\nbuild\n"));
            QVERIFY2(!log.contains("cannot write"), qPrintable(QString("%1:\n%2").arg(c.name, log)));
            for (int i = 0; i < kSettingsFileCount; ++i) {
                const SettingsFileTable& t = settingsFileTables()[i];
                const QString path = settingsFilePath(t.id, work);
                if (before.contains(path)) continue;
                QVERIFY2(readBytes(path) == settingsFileContent(t.startup, t.count),
                         qPrintable(QString("%1: %2").arg(c.name, path)));
            }
            QCOMPARE(QDir(work + "/Param").entryList(QDir::Files).size(), kSettingsFileCount);
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                QVERIFY2(stampOf(it.key()) == it.value(),
                         qPrintable(QString("%1: %2").arg(c.name, it.key())));
            if (c.alreadyThere) QCOMPARE(readBytes(settingsFilePath(SettingsFile::Sys, work)), usersSys);

            // Nothing anywhere else: not where the script was started, not in the other folders.
            QVERIFY2(isEmptyFolder(caller), c.name);
            if (work != defaultWork) QVERIFY2(isEmptyFolder(home), c.name);
            if (work != xdgWork) QVERIFY2(isEmptyFolder(xdg), c.name);
            if (work != named) QVERIFY2(!QFileInfo::exists(named), c.name);

            panel.kill();
            QVERIFY2(noWindowLeft(), c.name);
        }
    }
};

QTEST_MAIN(DriveRunScript)
#include "drive_runscript.moc"
