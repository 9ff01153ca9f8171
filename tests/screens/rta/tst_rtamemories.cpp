// The RTA window's quick memories and stored results against the fake instrument: the Mem,
// MemUp and MemDown keys, the files under "mem", the marks read at start, the File key's wait
// for the instrument's list and what a confirmed or closed memory dialog does.

#include "rtawindowfixture.h"

#include "../common/memorydialogsteps.h"
#include "../common/namedfiles.h"

#include "memory/ovkframemem.h"
#include "memory/ovkframememwarn.h"
#include "screens/rta/ovkformrtasetup.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/rtamemories.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>

namespace {

using namespace memsteps;

// A result whose values differ from the live display's in every group.
RtaSnapshot storedResult(double base) {
    RtaSnapshot r;
    // The initializer must hold exactly kRtaSettingCount values, because memcpy copies the whole
    // local array, sizeof setup bytes, into r.setup.
    const int setup[kRtaSettingCount] = {0, 0, 2, 2, 2, 3, 1, 1};
    std::memcpy(r.setup, setup, sizeof setup);
    r.MicRange = 3;
    r.LineRange = 6;
    // The values here are checked after a load. The channel 2 cursor of 12 comes back through
    // cursorBand(2), and detectedBand[1] of 20 through the channel 2 graph's detectedBand().
    r.ch1Cursor = 9;
    r.ch2Cursor = 12;
    r.detectedBand[0] = 14;
    r.detectedBand[1] = 20;
    r.detectedLevel[0] = base + 0.5;
    r.detectedLevel[1] = base - 0.5;
    // Every band depends on base, so results written with base 40 and base 70 differ everywhere.
    // Channel 1's first level equals base. With base 40, levels[0][0] is 40, levels[1][3] is 37
    // and peakLevels[0][5] is 50.
    for (int i = 0; i < kRtaBandCount; ++i) {
        r.levels[0][i] = base + i;
        r.levels[1][i] = base - i;
        // The int16_t casts keep the values in the 16-bit range the result file stores for these
        // tables.
        r.sValues[0][i] = int16_t(i * 3);
        r.sValues[1][i] = int16_t(-i);
        r.peakLevels[0][i] = base + 2 * i;
        r.peakLevels[1][i] = base + 0.25 * i;
    }
    return r;
}

// Copies a graph's current kRtaBandCount levels into a list, so that QCOMPARE can compare whole
// displays at once and report which band differs.
QList<double> levelsOf(const ovkFrameRta* graph) {
    double v[kRtaBandCount];
    graph->levels(v);
    return QList<double>(std::begin(v), std::end(v));
}

// Channel c, band i gets base + c*100 + i, so the two channels never share a value. With base 10,
// channel 1 runs 110, 111, … and channel 2 runs 210, 211, …; storeWritesTheMemoryFile checks
// exactly these numbers after reading the file back.
void setGraphLevels(ovkFormRta* w, double base) {
    double v[kRtaBandCount];
    for (int c = 1; c <= 2; ++c) {
        for (int i = 0; i < kRtaBandCount; ++i)
            v[i] = base + c * 100 + i;
        w->channelGraph(c)->setLevels(v);
    }
}

} // namespace

class TstRtaMemories : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test. It empties the shared notice list so that Notices::regions() reports
    // only what the current test caused.
    void init() { Notices::list.clear(); }

    // ---- names ------------------------------------------------------------------------------

    void memoryNames() {
        // Every occurrence of the suffix is removed, matched without regard to case, and not only
        // a trailing one. In the second example both "_rta.TXT" and "_RTA.txt" go, which leaves
        // "hallx".
        QCOMPARE(rtaMemoryPath(3), QStringLiteral("mem/Mem3_RTA.txt"));
        QCOMPARE(stripRtaSuffix(QStringLiteral("hall_rta.TXTx_RTA.txt")), QStringLiteral("hallx"));
    }

    // The second argument to memorySlotFromName is 4. It is the slot returned when the name, once
    // its suffix is stripped, holds no digit.
    void slotFromName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::newRow("Mem7") << "Mem7" << 7;
        QTest::newRow("suffix removed first") << "Mem7_RTA.txt" << 7;
        // Of the digits 9 and 1, the lower one, 1, is taken, even though 9 comes first.
        QTest::newRow("lowest digit wins, not the first") << "a91" << 1;
        QTest::newRow("no digit keeps the slot") << "hall" << 4;
        QTest::newRow("suffix digits ignored") << "x_rta.txt" << 4;
    }
    void slotFromName() {
        QFETCH(QString, name);
        QFETCH(int, slot);
        QCOMPARE(memorySlotFromName(name, 4), slot);
    }

    // markMemoriesFromList marks a slot for each name of the form Mem<digit>_RTA.txt, in any case.
    // Names may come several to a line and lines may end in CRLF. Names with another suffix or
    // with two digits mark nothing.
    void memoryListLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("marked");
        QTest::newRow("capitals") << QByteArray("MEM3_RTA.TXT\n") << "3";
        QTest::newRow("several on a line, CRLF") << QByteArray("Mem1_RTA.txt Mem5_rta.txt\r\nx\r\n") << "15";
        QTest::newRow("other suffix") << QByteArray("Mem2_FFT.txt\n") << "";
        QTest::newRow("two digits name none") << QByteArray("Mem12_RTA.txt\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void memoryListLines() {
        QFETCH(QByteArray, text);
        QFETCH(QString, marked);
        // The slots start unmarked. The marked indices are then joined in ascending order, so
        // marks on 1 and 5 give "15".
        bool used[10] = {};
        markMemoriesFromList(text, used, 10);
        QString got;
        for (int n = 0; n < 10; ++n)
            if (used[n]) got += QString::number(n);
        QCOMPARE(got, marked);
    }

    // ---- MemUp, MemDown ---------------------------------------------------------------------

    void memUpDown_data() {
        // A start of -1 means no memory is chosen. The sent column holds the commands the click
        // must produce, and it is empty when the key cannot move.
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QList<Cmd>>("sent");
        // From no selection, MemUp goes to slot 0. At 9 it stays put and sends nothing. MemDown
        // from no selection stays at -1.
        QTest::newRow("up from none") << -1 << "pushButtonMemUp" << 0 << QList<Cmd>{cmd(1, 38)};
        QTest::newRow("up") << 4 << "pushButtonMemUp" << 5 << QList<Cmd>{cmd(1, 38)};
        QTest::newRow("up at 9") << 9 << "pushButtonMemUp" << 9 << QList<Cmd>{};
        QTest::newRow("down") << 4 << "pushButtonMemDown" << 3 << QList<Cmd>{cmd(1, 39)};
        QTest::newRow("down at 0") << 0 << "pushButtonMemDown" << 0 << QList<Cmd>{};
        QTest::newRow("down from none") << -1 << "pushButtonMemDown" << -1 << QList<Cmd>{};
    }
    void memUpDown() {
        QFETCH(int, start);
        QFETCH(QString, key);
        QFETCH(int, slot);
        QFETCH(QList<Cmd>, sent);
        RtaFixture f;
        bool used[10] = {};
        // Only slot 5 is marked. Landing on 5 must therefore show the used colour (red), and
        // landing on any other slot the unused colour (green).
        used[5] = true;
        f.w->setMemoryState(used, start);
        // The data row gives the key's object name as a QString, and f.key expects a C string,
        // hence the Latin-1 conversion.
        QTest::mouseClick(f.key(key.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(f.w->memoryNumber(), slot);
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(Notices::regions(), QList<int>{5}); // also when nothing moved
        // The caption and colour are checked only when the number actually changed to a real slot.
        // In the rows that stay put or remain at -1, the caption keeps whatever it had before.
        if (slot >= 0 && slot != start) {
            QCOMPARE(f.ui().pushButtonMem->text(), QStringLiteral("Memory%1").arg(slot));
            QCOMPARE(memKeyColour(f), slot == 5 ? QColor(Qt::red) : QColor(Qt::green));
        }
    }

    // ---- the Mem key in the live view -------------------------------------------------------

    void memKeyWithoutMemoryDoesNothing() {
        RtaFixture f;
        // No memory is chosen by default, so the key must create no mem folder and send nothing.
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QVERIFY(!QDir(QStringLiteral("mem")).exists());
        QVERIFY(f.probe.take().isEmpty());
    }

    void storeWritesTheMemoryFile() {
        RtaFixture f;
        // A null used array marks no slot. Slot 3 becomes the current memory.
        f.w->setMemoryState(nullptr, 3);
        setGraphLevels(f.w, 10);
        QVERIFY(!QDir(QStringLiteral("mem")).exists()); // created on the first store
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);

        const QByteArray text = readAll(QStringLiteral("mem/Mem3_RTA.txt"));
        // The file has kRtaResultLineCount newline-ended lines. It opens with the Setup section,
        // whose first key is the input source.
        QCOMPARE(text.count('\n'), kRtaResultLineCount);
        QVERIFY(text.startsWith("[Setup]\nInputSource=0\n"));
        RtaSnapshot back;
        // Reading the file back must give the levels set above: 110+i for channel 1 and 210+i for
        // channel 2.
        QVERIFY(readRtaResultFile(QStringLiteral("mem/Mem3_RTA.txt"), &back));
        for (int i = 0; i < kRtaBandCount; ++i) {
            QCOMPARE(back.levels[0][i], 110.0 + i);
            QCOMPARE(back.levels[1][i], 210.0 + i);
        }
        QVERIFY(f.w->isMemoryUsed(3));
        QCOMPARE(memKeyColour(f), QColor(Qt::red));
        QVERIFY(f.probe.take().isEmpty()); // the Mem key sends no command
        QCOMPARE(Notices::regions(), QList<int>{5});
        // Exactly one file remains under mem, so a store leaves no temporary or extra file behind.
        QCOMPARE(QDir(QStringLiteral("mem")).entryList(QDir::Files), QStringList{"Mem3_RTA.txt"});
    }

    void storeIntoUsedMemoryAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("Ok rewrites") << "ok" << true;
        QTest::newRow("Close keeps") << "close" << false;
        QTest::newRow("Escape keeps") << "escape" << false;
    }
    void storeIntoUsedMemoryAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, rewritten);
        RtaFixture f;
        f.w->setMemoryState(nullptr, 3);
        setGraphLevels(f.w, 10);
        // The first store into slot 3 writes without asking, because the slot is not yet marked,
        // and it marks the slot. The second press therefore has to ask.
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        const QByteArray first = readAll(QStringLiteral("mem/Mem3_RTA.txt"));
        // The live levels change to base 50, so a rewritten file would differ from the first one.
        setGraphLevels(f.w, 50);

        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        ovkFrameMemWarn* prompt = f.w->memories()->overwritePrompt();
        QVERIFY(prompt && prompt->isVisible());
        QCOMPARE(prompt->message(), QStringLiteral("Overwritting Memory3 ?"));
        // While the question is open the channel 1 graph is inactive. It becomes active again only
        // after the answer and a tick.
        QVERIFY(!f.w->channelGraph(1)->isActive());
        QCOMPARE(readAll(QStringLiteral("mem/Mem3_RTA.txt")), first); // nothing before the answer
        QCOMPARE(f.w->isAnyDialogVisible(), 0); // the question does not stop the clip clearing

        if (answer == "ok")
            QTest::mouseClick(prompt->pushButtonOk, Qt::LeftButton);
        else if (answer == "close")
            QTest::mouseClick(prompt->pushButtonClose, Qt::LeftButton);
        else
            QTest::keyClick(prompt, Qt::Key_Escape);
        QVERIFY(!prompt->isVisible());
        // The answer takes effect on the next tick. Only then does the graph become active again.
        f.tick();
        QVERIFY(f.w->channelGraph(1)->isActive());
        // The file changes only for Ok. Close and Escape leave it byte for byte as it was, and the
        // slot stays marked in all three cases.
        QCOMPARE(readAll(QStringLiteral("mem/Mem3_RTA.txt")) != first, rewritten);
        QVERIFY(f.w->isMemoryUsed(3));
        // A second tick must produce no further write and no command.
        f.tick(); // a second tick answers nothing more
        QVERIFY(f.probe.take().isEmpty());
    }

    // RTA's quick memories live on the PC alone: one that cannot be written, or whose name a
    // file of another kind holds, is not written, the file stays as it was, and the user is
    // told. A file under the memory's name marks it (the Mem key then asks first).
    void failedStoreIsToldAndLeavesTheFile_data() {
        QTest::addColumn<QString>("held"); // under "mem"
        QTest::newRow("a file where the folder should be") << "blocked";
        QTest::newRow("a text file under the memory's name") << "text";
        QTest::newRow("an FFT result under the memory's name") << "FFT";
    }
    void failedStoreIsToldAndLeavesTheFile() {
        QFETCH(QString, held);
        RtaFixture f;
        const QString path = rtaMemoryPath(2);
        if (held == "blocked") {
            // "blocked" places a file named mem in the working directory, so no folder can be made
            // under that name.
            QVERIFY(namedfiles::place(QStringLiteral("mem"), QStringLiteral("text")));
        } else {
            // In the other cases the folder exists and a file of the given kind sits under the
            // memory's own name, Mem2_RTA.txt.
            QVERIFY(QDir().mkpath(QStringLiteral("mem")));
            QVERIFY(namedfiles::place(path, held));
        }
        // The file's exact contents before the press, compared afterwards to prove the failed
        // store left it untouched.
        const QByteArray before = namedfiles::holding(path);
        f.w->setMemoryState(nullptr, 2);
        f.w->applySettings();
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        // A file under the memory's name marks slot 2, so the press first asks to overwrite and Ok
        // is clicked to attempt the write. With a blocked folder nothing is marked, so there is no
        // question.
        const bool marked = held != "blocked";
        if (marked) {
            ovkFrameMemWarn* prompt = f.w->memories()->overwritePrompt();
            QVERIFY(prompt && prompt->isVisible());
            QTest::mouseClick(prompt->pushButtonOk, Qt::LeftButton);
            f.tick();
        }
        // The mark and the key colour follow whether a file sits under the memory's name, not
        // whether this write succeeded.
        QCOMPARE(f.w->isMemoryUsed(2), marked);
        QCOMPARE(memKeyColour(f), marked ? QColor(Qt::red) : QColor(Qt::green));
        QMessageBox* notice = f.w->memories()->messageBox();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Memory2 could not be written to mem/Mem2_RTA.txt"));
        QCOMPARE(namedfiles::holding(path), before);
        // In the blocked case the working directory must hold only the placed "mem" file.
        // Otherwise the mem folder must hold only the placed file. Hidden files are counted too,
        // so a leftover temporary file would show.
        const QDir folder(held == "blocked" ? QStringLiteral(".") : QStringLiteral("mem"));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), 1); // no leftovers
    }

    // ---- marks at start and at each opening -------------------------------------------------

    void restartMarksStoredMemories() {
        RtaFixture f;
        QDir().mkpath(QStringLiteral("mem"));
        // Slot 7 is marked by a PC file. The list in tmp.dat names 3 (in capitals) and 5 (with a
        // lowercase suffix), while Mem12 marks nothing, so the marks read at start are 3, 5 and 7.
        QVERIFY(writeRtaResultFile(rtaMemoryPath(7), storedResult(1)));
        QFile list(QStringLiteral("tmp.dat"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("dir of mem\r\nMEM3_RTA.TXT  Mem5_rta.txt\r\nMem12_RTA.txt\n");
        list.close();

        // A second form on the same main window. Its initialize() reads the marks the way a start
        // would. It is deleted by hand at the end of the test.
        ovkFormRta* again = new ovkFormRta(&f.main, {}, f.topBar, f.title);
        again->initialize();
        QString marked;
        for (int n = 0; n < 10; ++n)
            if (again->isMemoryUsed(n)) marked += QString::number(n);
        QCOMPARE(marked, QStringLiteral("357"));

        // The instrument's report adds its own marks and never takes the PC's away.
        bool reported[10] = {};
        reported[0] = true;
        // The reported slot 0 is added to the marks already present. Slots 3, 5 and 7 stay marked
        // although the report leaves them false.
        again->setMemoryState(reported, 7);
        marked.clear();
        for (int n = 0; n < 10; ++n)
            if (again->isMemoryUsed(n)) marked += QString::number(n);
        QCOMPARE(marked, QStringLiteral("0357"));
        // After applySettings the key shows the current memory 7. It is red because slot 7 is
        // marked. The colour is read straight from the key's active palette.
        again->applySettings();
        QCOMPARE(again->form().pushButtonMem->text(), QStringLiteral("Memory7"));
        const QPushButton* key = again->form().pushButtonMem;
        QCOMPARE(key->palette().color(QPalette::Active, key->foregroundRole()), QColor(Qt::red));
        delete again;
    }

    // ---- the File key -----------------------------------------------------------------------

    void fileKeyWaitsForAList() {
        RtaFixture f;
        // Pressing File sends its requests and disables the key. The graph stops, and the dialog
        // is created but stays hidden until a list arrives.
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        // The new dialog learns there is no card while connected: its SD entry goes.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 32), cmdByte(1, 26, 0)}));
        QVERIFY(!f.ui().pushButtonFile->isEnabled());
        QVERIFY(!f.w->channelGraph(1)->isActive());
        ovkFrameMem* dlg = f.w->memories()->fileDialog();
        QVERIFY(dlg && !dlg->isVisible());

        // The first list that comes ends the wait, whatever its kind.
        listPacket(f.w, 2, {"a_RTA.txt", "b"});
        QVERIFY(dlg->isVisible());
        QVERIFY(f.ui().pushButtonFile->isEnabled());
        // The dialog opens 40 pixels right of and 29 pixels below the main window's position.
        QCOMPARE(dlg->pos(), QPoint(f.main.x() + 40, f.main.y() + 29));
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmdByte(1, 26, 0), cmdByte(1, 27, 0)}));

        // The other lists fill their tables when they come, with the dialog open.
        listPacket(f.w, 1, {"Mem1"});
        listPacket(f.w, 0, {});
        f.tick();
        QVERIFY(dlg->isVisible());
        // The name "b" from the earlier kind-2 list sits at row 0, column 1 of the KMO8 table, and
        // "Mem1" heads the Mem table.
        QCOMPARE(dlg->tableWidgetKmo8->item(0, 1)->text(), QStringLiteral("b"));
        QCOMPARE(dlg->tableWidgetMem->item(0, 0)->text(), QStringLiteral("Mem1"));
        QVERIFY(f.probe.take().isEmpty());
        QCOMPARE(Notices::regions(), QList<int>{5});
    }

    void fileKeyGivesUpWithoutList() {
        RtaFixture f;
        // The wait is shortened to 50 ms. The second click falls on the disabled key, so the
        // requests go out only once.
        f.w->memories()->setListWaitMs(50);
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton); // disabled while waiting
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 32), cmdByte(1, 26, 0)}));
        // Polls for up to 2000 ms until the wait runs out and the key is enabled again. The dialog
        // then stays hidden and the graph runs again.
        QTRY_VERIFY_WITH_TIMEOUT(f.ui().pushButtonFile->isEnabled(), 2000);
        ovkFrameMem* dlg = f.w->memories()->fileDialog();
        QVERIFY(!dlg->isVisible());
        QVERIFY(f.w->channelGraph(1)->isActive());

        // A list that comes too late shows nothing, and the dialog reports nothing.
        listPacket(f.w, 0, {});
        f.tick();
        QVERIFY(!dlg->isVisible());
        // The dialog counts as not connected after the timeout, so changing its mode sends
        // nothing.
        dlg->comboBoxMode->setCurrentIndex(1);
        QVERIFY(f.probe.take().isEmpty());

        // The key works again.
        f.w->memories()->setListWaitMs(5000);
        openDialog(f);
        QVERIFY(dlg->isVisible());
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 32), cmdByte(1, 26, 0), cmdByte(1, 27, 1)}));
    }

    void dialogEndings_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("card removed") << "card";
    }
    void dialogEndings() {
        QFETCH(QString, how);
        RtaFixture f;
        // SD status 2 makes the storage combo offer "SD CARD". Later, status 3 stands for the
        // card's removal, seen at the next poll.
        f.w->setSDStatus(2);
        ovkFrameMem* dlg = openDialog(f);
        f.probe.take();
        QCOMPARE(dlg->comboBoxStorage->currentText(), QStringLiteral("SD CARD"));
        // While the dialog is open, a mode change sends its command at once.
        dlg->comboBoxMode->setCurrentIndex(1);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmdByte(1, 27, 1)}));
        if (how == "close")
            QTest::mouseClick(dlg->pushButtonClose, Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            f.w->setSDStatus(3); // seen by the next poll
        // The close, or the poll that sees the removed card, takes effect on this tick.
        f.tick();
        QVERIFY(!dlg->isVisible());
        // A removed card also drops the dialog's SD entry, which is reported before the close.
        const QList<Cmd> closing =
            how == "card" ? QList<Cmd>{cmdByte(1, 26, 0), cmd(1, 34)} : QList<Cmd>{cmd(1, 34)};
        QCOMPARE(commandsOf(f.probe.take()), closing);
        QCOMPARE(f.w->isRecalling(), 0);
        f.tick();
        // Once closed, the dialog is no longer connected, so a mode change sends nothing.
        dlg->comboBoxMode->setCurrentIndex(2); // no longer connected
        QVERIFY(f.probe.take().isEmpty());
    }

    void saveSendsTheNameThenOk() {
        RtaFixture f;
        ovkFrameMem* dlg = openDialog(f);
        f.probe.take();
        // The twelve-character name is sent unchanged, at the moment Ok is pressed. The (1, 33)
        // that follows comes only on the next tick.
        dlg->lineEditFileName->setText(QStringLiteral("abcdefghijkl"));
        QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 28, "abcdefghijkl")}));
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(1, 33)});
        // The working directory stays empty. A SAVE only commands the instrument.
        QVERIFY(QDir::current().entryList(QDir::Files).isEmpty()); // a SAVE writes nothing on the PC
        QCOMPARE(f.w->isRecalling(), 0);
    }

    // ---- LOAD -------------------------------------------------------------------------------

    void loadShowsTheResultUntilReturn() {
        RtaFixture f;
        const RtaSnapshot stored = storedResult(40);
        // The PC copy "hall" holds base-40 values, while the live display gets base 0. The live
        // levels and setup are kept to check that Return restores them.
        QVERIFY(writeRtaResultFile(QStringLiteral("hall"), stored));
        setGraphLevels(f.w, 0);
        const QList<double> live = levelsOf(f.w->channelGraph(1));
        const RtaSetup liveSetup = f.w->setupValues();

        // The KMO8 list offers "hall_RTA.txt". The LOAD sends the name with the suffix removed,
        // then (1, 33) on the next tick.
        ovkFrameMem* dlg = openDialog(f, {"hall_RTA.txt"});
        f.probe.take();
        confirmPicked(dlg, 1, "KMO8");
        QVERIFY(!dlg->isVisible());
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()),
                 (QList<Cmd>{cmdByte(1, 27, 1), cmd(1, 28, nameField("hall"))}) + QList<Cmd>{cmd(1, 33)});

        // The recall shows the stored result. The title reads "file:hall", the Op key is off, the
        // stored setup (octave 2), cursor 12 and levels starting at 40 are shown, and the setup
        // dialog's octave combo is disabled.
        QCOMPARE(f.w->isRecalling(), 1);
        QCOMPARE(f.w->recallTitle(), QStringLiteral("hall"));
        QCOMPARE(f.title->text(), QStringLiteral("file:hall"));
        QVERIFY(!f.ui().pushButtonOp->isEnabled());
        QCOMPARE(f.w->setupValues()[RtaOctave], 2);
        QCOMPARE(f.w->cursorBand(2), 12);
        QCOMPARE(levelsOf(f.w->channelGraph(1)).first(), 40.0);
        QCOMPARE(f.w->channelGraph(2)->detectedBand(), 20);
        auto* octave = f.w->setupDialogView()->findChild<QComboBox*>(QStringLiteral("comboBoxOctave"));
        QVERIFY(octave && !octave->isEnabled());

        // Live packets and run reports do not end the recall; Return does.
        f.w->setRunning(true);
        f.tick();
        QCOMPARE(f.w->isRecalling(), 1);
        QCOMPARE(f.w->goBack(), 0);
        QCOMPARE(f.w->isRecalling(), 0);
        QVERIFY(f.ui().pushButtonOp->isEnabled());
        QCOMPARE(f.title->text(), QString());
        QCOMPARE(levelsOf(f.w->channelGraph(1)), live);
        QCOMPARE(f.w->setupValues()[RtaOctave], liveSetup[RtaOctave]);
        QVERIFY(octave->isEnabled());
    }

    // The results live on the instrument: a confirmed LOAD starts the recall and is answered
    // with (1, 33) whatever the PC holds. Its copy is read only when the name is safe for a PC
    // path and the file readable; otherwise a trace line says so and the user is told nothing.
    void loadWhateverThePcHolds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("recallFirst");
        QTest::addColumn<QString>("trace");
        const QString none = QStringLiteral("no readable PC copy");
        QTest::newRow("only on the instrument") << "nofile" << false << none;
        QTest::newRow("a folder of that name") << "dir1" << false << none;
        QTest::newRow("a name unsafe for a PC path") << "MY FILE" << false << "not a safe file name";
        QTest::newRow("only on the instrument, while a result is shown") << "nofile" << true << none;
    }
    void loadWhateverThePcHolds() {
        QFETCH(QString, name);
        QFETCH(bool, recallFirst);
        QFETCH(QString, trace);
        RtaFixture f;
        // "hall" serves the recallFirst row, and "dir1" is a folder rather than a file. The PC
        // file named "MY FILE" has distinct base-70 values, so reading it would show.
        QVERIFY(writeRtaResultFile(QStringLiteral("hall"), storedResult(40)));
        QDir().mkdir(QStringLiteral("dir1"));
        // A PC file under the unsafe name: it is never read.
        QVERIFY(writeRtaResultFile(QStringLiteral("MY FILE"), storedResult(70)));
        setGraphLevels(f.w, 0);
        const QList<double> live = levelsOf(f.w->channelGraph(1));
        // In this row a recall of "hall" is already shown. "before" then holds that display rather
        // than the live one.
        if (recallFirst) {
            confirmPicked(openDialog(f, {"hall"}), 1, "KMO8");
            f.tick();
            QCOMPARE(f.w->isRecalling(), 1);
        }
        const QList<double> before = levelsOf(f.w->channelGraph(1));
        auto* octave = f.w->setupDialogView()->findChild<QComboBox*>(QStringLiteral("comboBoxOctave"));
        QVERIFY(octave);
        // Whether the octave combo is enabled is recorded here and must be the same after the
        // failed read.
        const bool setupOpen = octave->isEnabled();

        ovkFrameMem* dlg = openDialog(f, {name});
        dlg->comboBoxMode->setCurrentIndex(1);
        f.probe.take();
        confirmPicked(dlg, 1, "KMO8");
        // The debug trace must match the row's text. QTest fails the row if the message does not
        // arrive.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(trace));
        f.tick();

        // The name goes to the instrument exactly as it stands, followed by (1, 33), whatever the
        // PC holds.
        QCOMPARE(commandsOf(f.probe.take()),
                 (QList<Cmd>{cmd(1, 28, nameField(name.toLatin1().constData())), cmd(1, 33)}));
        QCOMPARE(f.w->isRecalling(), 1);
        QCOMPARE(f.w->recallTitle(), name);
        QCOMPARE(f.title->text(), QStringLiteral("file:") + name);
        QVERIFY(!f.ui().pushButtonOp->isEnabled());
        // Nothing was read, so the graph keeps what it showed before: the live levels, or "hall"
        // in the recallFirst row. No message box is visible.
        QCOMPARE(levelsOf(f.w->channelGraph(1)), before); // nothing read
        QCOMPARE(octave->isEnabled(), setupOpen);
        QVERIFY(!f.w->memories()->messageBox() || !f.w->memories()->messageBox()->isVisible());

        // One Return ends the one recall and shows the live display again.
        QCOMPARE(f.w->goBack(), 0);
        QCOMPARE(f.w->isRecalling(), 0);
        QVERIFY(f.ui().pushButtonOp->isEnabled());
        QCOMPARE(levelsOf(f.w->channelGraph(1)), live);
    }

    void deleteOfAnInstrumentNameGoesOutAsItStands() {
        RtaFixture f;
        // A delete of "MY FILE" sends the name unchanged. It starts no recall, and no message box
        // is even created.
        ovkFrameMem* dlg = openDialog(f, {"MY FILE"});
        dlg->comboBoxMode->setCurrentIndex(2);
        f.probe.take();
        confirmPicked(dlg, 2, "KMO8");
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(1, 28, nameField("MY FILE")), cmd(1, 33)}));
        QCOMPARE(f.w->isRecalling(), 0);
        QVERIFY(!f.w->memories()->messageBox());
    }

    void loadFromMemoryStoreTakesTheMemoryNumber() {
        RtaFixture f;
        // The PC copy named Mem7 exists, and slot 7 is marked. Loading "Mem7_RTA.txt" from the
        // memory store takes 7 from the name: the number, the title "Memory7", the key caption and
        // the red colour all follow it.
        QVERIFY(writeRtaResultFile(QStringLiteral("Mem7"), storedResult(40)));
        bool used[10] = {};
        used[7] = true;
        f.w->setMemoryState(used, 2);
        confirmPicked(openDialog(f, {}, {"Mem7_RTA.txt"}), 1, "MEMORY");
        f.tick();
        QCOMPARE(f.w->memoryNumber(), 7);
        QCOMPARE(f.w->recallTitle(), QStringLiteral("Memory7"));
        QCOMPARE(f.ui().pushButtonMem->text(), QStringLiteral("Memory7"));
        QCOMPARE(memKeyColour(f), QColor(Qt::red));
        QCOMPARE(f.w->isRecalling(), 1);
    }

    void deleteFromMemoryStoreMovesOnlyTheNumber() {
        RtaFixture f;
        // Deleting "Mem4" from the memory store moves the current number to 4 without marking that
        // slot. No recall follows.
        f.w->setMemoryState(nullptr, 1);
        ovkFrameMem* dlg = openDialog(f, {}, {"Mem4"});
        f.probe.take();
        confirmPicked(dlg, 2, "MEMORY");
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()).last(), cmd(1, 33));
        QCOMPARE(f.w->memoryNumber(), 4);
        QVERIFY(!f.w->isMemoryUsed(4));
        QCOMPARE(f.w->isRecalling(), 0);
    }

    // ---- the Mem key while a result is shown ------------------------------------------------

    void memKeyRecallsWhileAResultIsShown() {
        RtaFixture f;
        QVERIFY(writeRtaResultFile(QStringLiteral("hall"), storedResult(40)));
        QDir().mkpath(QStringLiteral("mem"));
        // Memory 6 holds base-70 values, different from the base-40 "hall" being shown, so the Mem
        // key's read can be seen in the levels.
        QVERIFY(writeRtaResultFile(rtaMemoryPath(6), storedResult(70)));
        bool used[10] = {};
        used[6] = used[8] = true; // 8 is marked by the instrument but has no file here
        f.w->setMemoryState(used, 6);
        confirmPicked(openDialog(f, {"hall"}), 1, "KMO8");
        f.tick();
        QCOMPARE(f.w->isRecalling(), 1);

        // During a recall the Mem key reads the current memory instead of storing into it. The
        // levels show 70, the title changes, and the file keeps its exact text.
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QCOMPARE(levelsOf(f.w->channelGraph(1)).first(), 70.0);
        QCOMPARE(f.title->text(), QStringLiteral("file:Memory6"));
        QCOMPARE(readAll(rtaMemoryPath(6)), rtaResultText(storedResult(70))); // read, not stored

        // Two MemUp presses move from 6 to 8. Slot 8 is marked but has no file, so Mem shows a
        // message, keeps the previous title and levels, and creates no file.
        QTest::mouseClick(f.ui().pushButtonMemUp, Qt::LeftButton);
        QTest::mouseClick(f.ui().pushButtonMemUp, Qt::LeftButton);
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QCOMPARE(f.title->text(), QStringLiteral("file:Memory6")); // nothing read: the name stays
        QCOMPARE(levelsOf(f.w->channelGraph(1)).first(), 70.0);
        QVERIFY(f.w->memories()->messageBox()->isVisible());
        QVERIFY(!QFile::exists(rtaMemoryPath(8)));

        QCOMPARE(f.w->goBack(), 0);
        QCOMPARE(f.w->isRecalling(), 0);
    }
};

QTEST_MAIN(TstRtaMemories)
#include "tst_rtamemories.moc"
