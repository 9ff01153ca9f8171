// The README's two commands as a new user meets them. scripts/run.sh starts the program in a
// working folder of its own (the one the environment names, or the data folder of the home),
// makes that folder and its Param/ when they are missing, leaves what is already there alone,
// hands the program its arguments as they were given, and the program's start-up then writes
// the twelve settings files there without a "cannot write" line. A relative XDG_DATA_HOME is no
// data folder, a named folder needs no HOME, without any of them the script stops before it
// makes anything, and an exported CDPATH leads none of its folder changes astray.
// scripts/test.sh succeeds only when the tests of the repository's own build/ ran and passed.
//
// The scripts run byte for byte from a copy of the repository's layout: their install and build
// steps are stand-ins that only note that they ran, build/kmo8-panel is the program under test,
// and the build/ of test.sh holds a hand-made test list. The real steps would install packages
// and rebuild a build folder the other tests run from, and would start or test that folder's
// program rather than the one this test was given.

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
    return folderEntries(path).isEmpty();
}

// The repository's layout in `root` for one of its scripts: the script byte for byte, the
// stand-in install and build steps, and an empty build/.
bool makeStandInRepo(const QString& root, const QString& scriptName) {
    const QString script = root + "/scripts/" + scriptName;
    return QDir(root).mkpath("scripts") && QDir(root).mkpath("build") &&
           writeBytes(script, readBytes(QStringLiteral(KMO8_SOURCE_DIR "/scripts/") + scriptName)) &&
           readBytes(script).startsWith("#!") &&
           QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeUser) &&
           writeBytes(root + "/scripts/install-deps.sh", standInStep("install-deps")) &&
           writeBytes(root + "/scripts/build.sh", standInStep("build"));
}

// A test list for ctest in `folder`: one test that passes or fails under `name`.
bool writeTestList(const QString& folder, const char* name, bool passes) {
    return writeBytes(folder + "/CTestTestfile.cmake",
                      QByteArray("add_test(") + name + (passes ? " /bin/true)\n" : " /bin/false)\n"));
}

// A script run to its end in `dir` with `env`: its exit code, or -1 when it did not end.
int runToTheEnd(const QString& dir, const QStringList& args, const QProcessEnvironment& env, QByteArray* out,
                QByteArray* err) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    *out = p.readAllStandardOutput();
    *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The arguments of a running process after its program name, as the kernel holds them.
QStringList argumentsOf(qint64 pid) {
    QStringList args =
        QString::fromLocal8Bit(readBytes(QStringLiteral("/proc/%1/cmdline").arg(pid))).split(QChar(0));
    if (!args.isEmpty() && args.last().isEmpty()) args.removeLast();
    if (!args.isEmpty()) args.removeFirst();
    return args;
}

enum Folder { Default, FromXdg, Named };
enum Xdg { XdgUnset, XdgEmpty, XdgAbsolute, XdgRelative };
enum Name { NoName, NameAbsolute, NameRelative }; // KMO8_PANEL_HOME
enum Start {
    ByPath,             // the script by its full path, from a folder of the user's
    FromRepoWithCdpath, // "bash scripts/run.sh" in the repository, CDPATH exported
};

} // namespace

class DriveRunScript : public QObject {
    Q_OBJECT

    QTemporaryDir repoDir;
    QString repo;
    QString script;

  private slots:
    // The repository as the script sees it.
    void initTestCase() {
        const QString program = qEnvironmentVariable("KMO8_PANEL");
        QVERIFY(QFileInfo(program).isExecutable());
        QVERIFY(repoDir.isValid());
        repo = repoDir.path();
        QVERIFY(makeStandInRepo(repo, QStringLiteral("run.sh")));
        script = repo + "/scripts/run.sh";
        QVERIFY(QFile::link(program, repo + "/build/kmo8-panel"));
    }

    void startsInItsOwnFolder_data() {
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("xdg");
        QTest::addColumn<int>("named");
        QTest::addColumn<bool>("alreadyThere"); // the folder holds the user's files before the start
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("withHome");

        QTest::newRow("fresh home") << int(Default) << int(XdgUnset) << int(NoName) << false << int(ByPath)
                                    << QStringList() << true;
        QTest::newRow("empty XDG_DATA_HOME")
            << int(Default) << int(XdgEmpty) << int(NoName) << false << int(ByPath) << QStringList() << true;
        QTest::newRow("relative XDG_DATA_HOME") << int(Default) << int(XdgRelative) << int(NoName) << false
                                                << int(ByPath) << QStringList() << true;
        QTest::newRow("XDG_DATA_HOME") << int(FromXdg) << int(XdgAbsolute) << int(NoName) << false
                                       << int(ByPath) << QStringList() << true;
        QTest::newRow("named folder before XDG_DATA_HOME")
            << int(Named) << int(XdgAbsolute) << int(NameAbsolute) << false << int(ByPath) << QStringList()
            << true;
        QTest::newRow("named folder already in use") << int(Named) << int(XdgUnset) << int(NameAbsolute)
                                                     << true << int(ByPath) << QStringList() << true;
        QTest::newRow("README command with CDPATH exported")
            << int(Named) << int(XdgUnset) << int(NameRelative) << false << int(FromRepoWithCdpath)
            << QStringList() << true;
        QTest::newRow("an argument with a space")
            << int(Default) << int(XdgUnset) << int(NoName) << false << int(ByPath)
            << QStringList{QStringLiteral("-name"), QStringLiteral("my panel run")} << true;
        // The named folder is all the script needs: no home is worked out.
        QTest::newRow("named folder without HOME") << int(Named) << int(XdgUnset) << int(NameAbsolute)
                                                   << false << int(ByPath) << QStringList() << false;
    }

    void startsInItsOwnFolder() {
        QFETCH(int, folder);
        QFETCH(int, xdg);
        QFETCH(int, named);
        QFETCH(bool, alreadyThere);
        QFETCH(int, start);
        QFETCH(QStringList, args);
        QFETCH(bool, withHome);

        // A settings file the user already has: complete, with values and a comment of their own.
        const QByteArray usersSys = "; mine\n[Sys]\nAutoPower=1\nBacklight=2\nBrightness=60\n";

        QTemporaryDir top;
        QVERIFY(top.isValid());
        // Spaces in every path: the script must quote what it is given.
        const QString home = top.path() + "/a home";
        const QString xdgDir = top.path() + "/x data";
        const QString caller = start == ByPath ? top.path() + "/started from" : repo;
        // Where CDPATH would lead a folder change: folders named as the script's own.
        const QString decoy = top.path() + "/decoy";
        for (const QString& d : {home, xdgDir, caller, decoy + "/scripts", decoy + "/my panel"})
            QVERIFY(QDir().mkpath(d));
        const QString defaultWork = home + "/.local/share/kmo8-panel";
        const QString xdgWork = xdgDir + "/kmo8-panel";
        // A relative name is taken where the script starts.
        const QString namedWork = named == NameAbsolute   ? top.path() + "/my panel"
                                  : named == NameRelative ? caller + "/my panel"
                                                          : QString();
        const QString work = folder == Default ? defaultWork : folder == FromXdg ? xdgWork : namedWork;
        QVERIFY(writeBytes(repo + "/steps", {}));
        const QStringList repoBefore = folderEntries(repo);

        QHash<QString, FileStamp> before; // the user's files
        if (alreadyThere) {
            QVERIFY(QDir().mkpath(work + "/Param") && QDir().mkpath(work + "/mem"));
            QVERIFY(writeBytes(settingsFilePath(SettingsFile::Sys, work), usersSys));
            QVERIFY(writeBytes(work + "/mem/Mem0_RTA.txt", "kept\n"));
            QVERIFY(writeBytes(work + "/SAVED", "kept\n"));
            for (const QString& f :
                 {settingsFilePath(SettingsFile::Sys, work), work + "/mem/Mem0_RTA.txt", work + "/SAVED"})
                before[f] = stampOf(f);
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"XDG_DATA_HOME", "KMO8_PANEL_HOME", "CDPATH"})
            env.remove(v);
        if (withHome)
            env.insert("HOME", home);
        else
            env.remove("HOME");
        if (xdg == XdgEmpty) env.insert("XDG_DATA_HOME", QString());
        if (xdg == XdgAbsolute) env.insert("XDG_DATA_HOME", xdgDir);
        // Relative to where it starts, and there: a relative path is still no data folder.
        if (xdg == XdgRelative) {
            env.insert("XDG_DATA_HOME", QStringLiteral("x data"));
            QVERIFY(QDir().mkpath(caller + "/x data"));
        }
        if (named == NameAbsolute) env.insert("KMO8_PANEL_HOME", namedWork);
        if (named == NameRelative) env.insert("KMO8_PANEL_HOME", QStringLiteral("my panel"));
        if (start == FromRepoWithCdpath) env.insert("CDPATH", decoy);

        PanelRun panel;
        panel.process().setProcessEnvironment(env);
        if (start == ByPath)
            QVERIFY(panel.start(caller, script, args));
        else
            QVERIFY(panel.start(caller, QStringLiteral("bash"), QStringList{"scripts/run.sh"} + args));
        // The settings completion runs before the main window is shown.
        QString win;
        (void)QTest::qWaitFor(
            [&] {
                win = PanelRun::findWindow(kTitle, 200);
                return !win.isEmpty() || panel.process().state() != QProcess::Running;
            },
            30000);
        const QString log = panel.log();
        QVERIFY2(!win.isEmpty(), qPrintable(log));
        QVERIFY(panel.process().state() == QProcess::Running);

        QCOMPARE(readBytes(repo + "/steps"), QByteArray("install-deps\nbuild\n"));
        QVERIFY2(!log.contains("cannot write"), qPrintable(log));
        // The script hands its arguments on whole: the program runs in its place with them.
        QCOMPARE(argumentsOf(panel.process().processId()), args);
        for (int i = 0; i < kSettingsFileCount; ++i) {
            const SettingsFileTable& t = settingsFileTables()[i];
            const QString path = settingsFilePath(t.id, work);
            if (before.contains(path)) continue;
            QVERIFY2(readBytes(path) == settingsFileContent(t.startup, t.count), qPrintable(path));
        }
        QCOMPARE(QDir(work + "/Param").entryList(QDir::Files).size(), kSettingsFileCount);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(stampOf(it.key()) == it.value(), qPrintable(it.key()));
        if (alreadyThere) QCOMPARE(readBytes(settingsFilePath(SettingsFile::Sys, work)), usersSys);

        // Nothing anywhere else: not where the script was started, not in the other folders.
        QStringList callerEntries = folderEntries(caller);
        if (xdg == XdgRelative) QVERIFY(callerEntries.removeOne(QStringLiteral("x data")));
        if (start == ByPath) {
            if (!work.startsWith(caller + "/")) QCOMPARE(callerEntries, QStringList());
        } else {
            QStringList expected = repoBefore;
            if (work.startsWith(caller + "/")) expected << QFileInfo(work).fileName();
            expected.sort();
            callerEntries.sort();
            QCOMPARE(callerEntries, expected);
        }
        if (xdg == XdgRelative) QVERIFY(isEmptyFolder(caller + "/x data"));
        QVERIFY(isEmptyFolder(decoy + "/scripts") && isEmptyFolder(decoy + "/my panel"));
        if (work != defaultWork) QVERIFY(isEmptyFolder(home));
        if (work != xdgWork) QVERIFY(isEmptyFolder(xdgDir));
        if (work != namedWork && !namedWork.isEmpty()) QVERIFY(!QFileInfo::exists(namedWork));

        panel.kill();
        QVERIFY(noWindowLeft());
        if (start != ByPath && work.startsWith(repo + "/")) QVERIFY(QDir(work).removeRecursively());
    }

    // Without a named folder, an absolute XDG_DATA_HOME or a home there is no working folder:
    // the script says which variable names one, in one line, before it installs, builds or
    // makes anything.
    void stopsWithoutAWorkingFolder_data() {
        QTest::addColumn<QString>("xdgDataHome"); // "unset", or XDG_DATA_HOME's value
        QTest::newRow("no HOME") << "unset";
        QTest::newRow("no HOME, a relative XDG_DATA_HOME") << "x data";
    }
    void stopsWithoutAWorkingFolder() {
        QFETCH(QString, xdgDataHome);
        QTemporaryDir caller;
        QVERIFY(caller.isValid());
        QVERIFY(writeBytes(repo + "/steps", {}));
        const QStringList repoBefore = folderEntries(repo);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"HOME", "XDG_DATA_HOME", "KMO8_PANEL_HOME", "CDPATH"})
            env.remove(v);
        if (xdgDataHome != "unset") env.insert("XDG_DATA_HOME", xdgDataHome);

        QByteArray out, err;
        const int code = runToTheEnd(caller.path(), {script}, env, &out, &err);
        QVERIFY2(code > 0, err.constData());
        QCOMPARE(out, QByteArray());
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.endsWith('\n') && err.contains("KMO8_PANEL_HOME"), err.constData());
        QCOMPARE(readBytes(repo + "/steps"), QByteArray());
        QCOMPARE(folderEntries(caller.path()), QStringList());
        QCOMPARE(folderEntries(repo), repoBefore);
    }

    // The README's test command succeeds only when the tests of the repository's own build/ ran
    // and passed: not on a failing test, not on a build/ that holds none, and not on the tests
    // of another build/ that an exported CDPATH names.
    void testCommandSucceedsOnlyOnItsOwnPassingTests_data() {
        QTest::addColumn<QString>("tests"); // in the repository's build/: "pass", "fail" or "none"
        QTest::addColumn<bool>("decoy");    // CDPATH names a folder with a build/ whose test passes
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("every test passes") << "pass" << false << true;
        QTest::newRow("a failing test") << "fail" << false << false;
        QTest::newRow("a failing test, CDPATH exported") << "fail" << true << false;
        QTest::newRow("a build without tests") << "none" << false << false;
    }
    void testCommandSucceedsOnlyOnItsOwnPassingTests() {
        QFETCH(QString, tests);
        QFETCH(bool, decoy);
        QFETCH(bool, succeeds);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QString root = top.path() + "/repo";
        QVERIFY(makeStandInRepo(root, QStringLiteral("test.sh")));
        if (tests != "none") QVERIFY(writeTestList(root + "/build", "kmo8_own", tests == "pass"));
        const QString elsewhere = top.path() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere + "/build"));
        QVERIFY(writeTestList(elsewhere + "/build", "kmo8_elsewhere", true));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("CDPATH");
        if (decoy) env.insert("CDPATH", elsewhere);

        QByteArray out, err;
        const int code = runToTheEnd(root, {QStringLiteral("scripts/test.sh")}, env, &out, &err);
        const QByteArray said = out + err;
        QVERIFY2(code >= 0, said.constData());
        QVERIFY2((code == 0) == succeeds, said.constData());
        QCOMPARE(readBytes(root + "/steps"), QByteArray("install-deps\nbuild\n"));
        QCOMPARE(said.contains("kmo8_own"), tests != "none");
        QVERIFY2(!said.contains("kmo8_elsewhere"), said.constData());
    }
};

QTEST_MAIN(DriveRunScript)
#include "drive_runscript.moc"
