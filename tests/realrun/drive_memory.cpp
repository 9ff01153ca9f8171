// The RTA screen's quick memories and its memory dialog in the real program: the Mem key
// writes "mem/Mem<n>_RTA.txt" and turns the key red, asks before overwriting; the File key
// asks for the instrument's lists, gives up after 5 s without one, shows the lists it gets;
// the dialog passes storage, operation and name on as (1,26), (1,27), (1,28) and ends with
// (1,33) or (1,34); a LOAD shows the result until Return, also one the PC holds no copy of; a
// DELETE passes an instrument's name with a blank as it stands; a restart marks the memories
// that "tmp.dat" names and those whose files are on disk.

#include "realrun/dialogkeys.h"
#include "realrun/memorydialogplaces.h"
#include "realrunharness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

using namespace memoryplaces;

// On the main window (480 x 272, no frame under Xvfb).
const QPoint kRtaButton(52, 68);
const QPoint kReturn(341, 11);
const QPoint kFile(446, 126);
const QPoint kMemDown(366, 166), kMem(417, 166), kMemUp(469, 166);
const QRect kMemKey(378, 160, 78, 13);
const QRect kTitle(60, 0, 120, 22);

bool isDark(QColor c) {
    return qGray(c.rgb()) < 60;
}

using dialogkeys::difference;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class DriveMemory : public QObject {
    Q_OBJECT

    FakeInstrument* inst = nullptr;
    QString win;

    // The window as the user sees it, dialogs on top included.
    QImage screen() const { return Xdo::grab(QString::number(0)).copy(Xdo::geometry(win)); }
    void shot(const char* name) const {
        screen().save(QDir::current().filePath(QString("realrun-memory-%1.png").arg(name)));
    }
    bool click(QPoint p) const { return Xdo::click(win, p.x(), p.y()); }
    // A key to whatever has the input: the dialog shown last holds it, so the main window is
    // not focused first (it is blocked while a dialog is up).
    static bool press(const char* key) { return Xdo::run({"key", key}); }

    // What the program sent since the last clear, less the keep-alives.
    QList<SentFrame> sent() const {
        QList<SentFrame> out;
        for (const SentFrame& f : inst->frames)
            if (!f.is(0, 4)) out << f;
        return out;
    }
    QList<SentFrame> sentOf(int mode, int code) const { return inst->framesOf(mode, code); }
    bool waitFor(int mode, int code, int timeoutMs = 3000) {
        return QTest::qWaitFor([&] { return !inst->framesOf(mode, code).isEmpty(); }, timeoutMs);
    }

    // Starts the program in `dir` and enters RTA; memory number `memory` (255: none).
    bool startAndEnterRta(PanelRun& panel, const QString& dir, int memory) {
        inst->frames.clear();
        win = panel.startConnected(inst, dir);
        if (win.isEmpty()) return false;
        if (!click(kRtaButton) || !waitFor(1, 1)) return false;
        QByteArray status(24, '\0'); // both channels shown, no memory marked by the instrument
        status[8] = 1;
        status[9] = 1;
        status[20] = char(memory);
        inst->sendPacket(1, 8, status);
        inst->sendPacket(1, 2);
        QTest::qWait(600);
        return true;
    }

    // File, then the instrument's lists: the dialog opens.
    void openDialog(const QList<QByteArray>& kmo8Names) {
        QVERIFY(click(kFile));
        QVERIFY(waitFor(1, 32));
        inst->sendPacket(1, 40, fileList(2, kmo8Names));
        inst->sendPacket(1, 40, fileList(0, {}));
        QVERIFY(waitFor(1, 27)); // each opening reports both choices
        QTest::qWait(400);
    }

    void expectEnd(int code, const QByteArray& name) {
        QVERIFY(waitFor(1, code));
        QTest::qWait(300);
        QList<int> codes;
        for (const SentFrame& f : sent())
            if (f.mode == 1 && (f.code == 28 || f.code == 33 || f.code == 34)) codes << f.code;
        if (name.isEmpty()) {
            QCOMPARE(codes, QList<int>{code});
        } else {
            QCOMPARE(codes, (QList<int>{28, code})); // the name goes before the end
            QCOMPARE(sentOf(1, 28).first().data, nameField(name.constData()));
            QCOMPARE(sentOf(1, 28).first().length, 28);
        }
        QVERIFY(difference(screen(), dialogClosedLook, kDialog) < 0.2);
    }

    // The mouse wheel over the operation box steps to the next operation, which the dialog
    // reports at once as the second (1,27) of this opening.
    void nextOperation(int operation) {
        QVERIFY(Xdo::run(
            {"mousemove", "--window", win, QString::number(kModeBox.x()), QString::number(kModeBox.y())}));
        QVERIFY(Xdo::run({"click", "5"}));
        QVERIFY(QTest::qWaitFor([&] { return sentOf(1, 27).size() == 2; }, 3000));
        QCOMPARE(sentOf(1, 27).last().data, QByteArray(1, char(operation)));
        QTest::qWait(300);
    }
    // A name picked from a table, then Ok.
    void pickAndConfirm(QPoint cell) {
        QVERIFY(click(cell));
        QTest::qWait(300);
        QVERIFY(click(kOk));
    }

    QImage dialogClosedLook;

  private slots:
    void memoriesAndFiles() {
        inst = makeNamespaceInstrument(this);
        // The instrument answers each keep-alive, so the link stays up through the long waits.
        connect(inst, &FakeInstrument::frameArrived, this, [this](const SentFrame& f) {
            if (f.is(0, 4)) inst->sendPacket(0, 0);
        });
        QTemporaryDir workDir;
        const QString dir = workDir.path();
        QDir(dir).mkdir("Param");
        const QString mem0 = QDir(dir).filePath("mem/Mem0_RTA.txt");

        {
            PanelRun panel;
            QVERIFY(startAndEnterRta(panel, dir, 255));
            shot("live");

            // ---- quick memory 0: stored, marked red, asked about the next time ----
            inst->frames.clear();
            QVERIFY(click(kMemUp));
            QVERIFY(waitFor(1, 38));
            QTest::qWait(300);
            const QImage unused = screen();
            QVERIFY(!QDir(dir).exists("mem"));
            QVERIFY(click(kMem));
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(mem0); }, 3000));
            const QByteArray stored = readAll(mem0);
            QCOMPARE(stored.count('\n'), 396);
            QVERIFY(stored.startsWith("[Setup]\nInputSource="));
            QVERIFY(stored.endsWith("\n61=-256.000000\n"));
            QTest::qWait(300);
            const QImage used = screen();
            shot("memory0-stored");
            QVERIFY2(pixelsWhere(unused, kMemKey, isGreen) > 20, "an unused memory's key is green");
            QVERIFY2(pixelsWhere(used, kMemKey, isRed) > 20, "a stored memory's key is red");
            QVERIFY(pixelsWhere(used, kMemKey, isGreen) < 5);

            // Tells a rewrite from none; still an RTA result, so that it may be replaced.
            const QByteArray marker = QByteArray(stored).replace("\n61=-256.000000\n", "\n61=-1.000000\n");
            QVERIFY(marker != stored);
            QVERIFY(writeAll(mem0, marker));
            QVERIFY(click(kMem));
            QTest::qWait(500);
            shot("memory0-question");
            QVERIFY2(difference(screen(), used, kMemQuestion) > 0.3, "the question is shown");
            QVERIFY(pixelsWhere(screen(), kMemQuestion, isRed) > 50); // its red text
            QVERIFY(press("Escape"));
            QTest::qWait(500);
            QVERIFY(difference(screen(), used, kMemQuestion) < 0.05);
            QCOMPARE(readAll(mem0), marker);
            QVERIFY(click(kMem));
            QTest::qWait(500);
            QVERIFY(click(kMemQuestionClose));
            QTest::qWait(500);
            QCOMPARE(readAll(mem0), marker);
            QVERIFY(click(kMem));
            QTest::qWait(500);
            QVERIFY(click(kMemQuestionOk));
            QVERIFY(QTest::qWaitFor([&] { return readAll(mem0) == stored; }, 3000));
            QList<SentFrame> other;
            for (const SentFrame& f : sent())
                if (!f.is(1, 38)) other << f;
            QVERIFY2(other.isEmpty(), "the Mem key sends nothing");

            // ---- the File key without a list: given back after 5 s, nothing shown ----
            dialogClosedLook = screen();
            inst->frames.clear();
            QElapsedTimer clock;
            clock.start();
            QVERIFY(click(kFile));
            QVERIFY(waitFor(1, 32));
            QTest::qWait(1500);
            QVERIFY(click(kFile)); // still waiting: the key is disabled
            QTest::qWait(500);
            QCOMPARE(sentOf(1, 32).size(), 1);
            shot("file-waiting");
            QVERIFY2(difference(screen(), dialogClosedLook, kDialog) < 0.2, "nothing shown while waiting");
            QTest::qWait(int(qMax<qint64>(0, 5600 - clock.elapsed())));
            // On a loaded machine the key may come back a little late: a few tries, a second apart.
            for (int tries = 0; tries < 4 && sentOf(1, 32).size() < 2; ++tries) {
                QVERIFY(click(kFile));
                QTest::qWaitFor([&] { return sentOf(1, 32).size() == 2; }, 1000);
            }
            QCOMPARE(sentOf(1, 32).size(), 2);
            QVERIFY2(difference(screen(), dialogClosedLook, kDialog) < 0.2, "nothing shown after the wait");

            // ---- the instrument's lists end the wait: the dialog shows them ----
            inst->frames.clear();
            inst->sendPacket(1, 40, fileList(2, {"AB_RTA.txt", "hall"})); // the first list ends the wait
            QVERIFY(waitFor(1, 27));
            inst->sendPacket(1, 40, fileList(0, {}));
            QTest::qWait(400);
            const QImage open = screen();
            shot("dialog-lists");
            QVERIFY2(difference(open, dialogClosedLook, kDialog) > 0.3, "the dialog is up");
            const QRect firstCell(tableCell(0, 0) - QPoint(40, 8), QSize(80, 16));
            QVERIFY2(pixelsWhere(open, firstCell, isDark) > 15, "the instrument's first name is listed");
            QCOMPARE(sentOf(1, 26).first().data, QByteArray(1, '\0')); // "KMO8", the only place
            QCOMPARE(sentOf(1, 27).first().data, QByteArray(1, '\0')); // SAVE
            QVERIFY(sentOf(1, 26).first().atMs <= sentOf(1, 27).first().atMs);

            // ---- SAVE onto a listed name: asked, then name and Ok ----
            QVERIFY(click(tableCell(0, 0)));
            QTest::qWait(300);
            QVERIFY(click(kOk));
            QTest::qWait(600);
            shot("dialog-overwrite");
            QVERIFY(sentOf(1, 28).isEmpty()); // not before the answer
            QVERIFY(click(kDialogQuestionOk));
            expectEnd(33, "AB");

            // ---- SAVE of a typed name ----
            inst->frames.clear();
            openDialog({"AB_RTA.txt", "hall"});
            QVERIFY(click(kKeyboardButton));
            QTest::qWait(300);
            for (QPoint key : {kKeyA, kKeyB, kKey1}) {
                QVERIFY(click(key));
                QTest::qWait(150);
            }
            shot("dialog-keyboard");
            QVERIFY(click(kOk));
            expectEnd(33, "ab1");

            // ---- Close and Escape end without a name ----
            inst->frames.clear();
            openDialog({"hall"});
            QVERIFY(click(tableCell(0, 0)));
            QVERIFY(click(kClose));
            expectEnd(34, {});
            inst->frames.clear();
            openDialog({"hall"});
            QVERIFY(press("Escape"));
            expectEnd(34, {});

            // ---- LOAD: the result is shown until Return ----
            QVERIFY(writeAll(QDir(dir).filePath("hall"), stored));
            const QImage liveLook = screen();
            inst->frames.clear();
            openDialog({"AB_RTA.txt", "hall"});
            nextOperation(1); // SAVE -> LOAD
            pickAndConfirm(tableCell(0, 1));
            expectEnd(33, "hall");
            QTest::qWait(300);
            const QImage recalled = screen();
            shot("load-recall");
            QVERIFY2(difference(recalled, liveLook, kTitle) > 0.02, "the title names the file");
            inst->frames.clear();
            inst->sendPacket(1, 35, QByteArray(1, '\1')); // a run report does not end the recall
            QTest::qWait(500);
            QVERIFY(difference(screen(), recalled, kTitle) < 0.01);
            QVERIFY(click(kReturn));
            QTest::qWait(600);
            shot("load-returned");
            QVERIFY2(difference(screen(), liveLook, kTitle) < 0.01, "Return shows the live title again");
            QVERIFY(waitFor(0, 1));

            // ---- LOAD of a result only the instrument holds: it goes through all the same ----
            QVERIFY(!QFile::exists(QDir(dir).filePath("AB")));
            inst->frames.clear();
            openDialog({"AB_RTA.txt", "hall"}); // the dialog stays on LOAD
            QCOMPARE(sentOf(1, 27).last().data, QByteArray(1, '\1'));
            pickAndConfirm(tableCell(0, 0));
            expectEnd(33, "AB");
            QTest::qWait(300);
            shot("load-instrument-only");
            QVERIFY2(difference(screen(), liveLook, kTitle) > 0.02, "the recall title names the result");
            QVERIFY(click(kReturn));
            QTest::qWait(600);
            QVERIFY2(difference(screen(), liveLook, kTitle) < 0.01, "Return ends that recall too");

            // ---- DELETE of a name with a blank goes to the instrument as it stands ----
            inst->frames.clear();
            openDialog({"MY FILE", "hall"});
            nextOperation(2); // LOAD -> DELETE
            pickAndConfirm(tableCell(0, 0));
            expectEnd(33, "MY FILE");
            QTest::qWait(300);
            QVERIFY2(difference(screen(), liveLook, kTitle) < 0.01, "a DELETE shows no stored result");
            QVERIFY(panel.process().state() == QProcess::Running);
            panel.kill();
        }

        // ---- a restart marks what "tmp.dat" names and what is on disk ----
        QVERIFY(writeAll(QDir(dir).filePath("tmp.dat"), "MEM5_RTA.TXT\r\n"));
        QVERIFY(writeAll(mem0, "marker\n"));
        PanelRun again;
        QVERIFY(startAndEnterRta(again, dir, 5));
        shot("restart-memory5");
        QVERIFY2(pixelsWhere(screen(), kMemKey, isRed) > 20, "memory 5 is marked from tmp.dat");
        inst->frames.clear();
        for (int i = 0; i < 5; ++i) {
            QVERIFY(click(kMemDown));
            QTest::qWait(150);
        }
        QVERIFY(QTest::qWaitFor([&] { return sentOf(1, 39).size() == 5; }, 3000));
        QTest::qWait(300);
        shot("restart-memory0");
        QVERIFY2(pixelsWhere(screen(), kMemKey, isRed) > 20, "memory 0 is marked from its file");
        const QImage before = screen();
        QVERIFY(click(kMem)); // a stored memory is asked about, not overwritten
        QTest::qWait(500);
        QVERIFY(difference(screen(), before, kMemQuestion) > 0.3);
        QVERIFY(click(kMemQuestionClose));
        QTest::qWait(500);
        QCOMPARE(readAll(mem0), QByteArray("marker\n"));
        QVERIFY(click(kMemUp));
        QTest::qWait(300);
        QVERIFY(pixelsWhere(screen(), kMemKey, isGreen) > 20); // memory 1 is free
        QVERIFY(click(kMem));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(QDir(dir).filePath("mem/Mem1_RTA.txt")); }, 3000));
        QVERIFY(again.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(DriveMemory)
#include "drive_memory.moc"
