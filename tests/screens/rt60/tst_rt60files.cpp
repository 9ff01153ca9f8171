// The RT60 window's stored results against the fake instrument: the File key's wait for the
// instrument's lists, every ending of the memory dialog with its exact commands, the PC copy a
// SAVE writes and a LOAD shows, and the ways out of a shown result.

#include "rt60windowfixture.h"

#include "../common/memorydialogsteps.h"
#include "../common/namedfiles.h"

#include "memory/ovkframemem.h"
#include "settings/filebytes.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QTableWidget>

namespace {

using memsteps::listPacket;
using memsteps::nameField;

// File, then the instrument's lists: the dialog opens.
ovkFrameMem* openDialog(Rt60Fixture& f, const QStringList& kmo8 = {}, const QStringList& sd = {}) {
    QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
    listPacket(f.w, 2, kmo8);
    listPacket(f.w, 0, sd);
    return f.w->files()->fileDialog();
}

// File, the instrument's list with `name`, LOAD of it, Ok, and the poll's tick.
void loadListed(Rt60Fixture& f, const QString& name) {
    ovkFrameMem* dlg = openDialog(f, {name});
    dlg->comboBoxMode->setCurrentIndex(1);
    emit dlg->tableWidgetKmo8->cellPressed(0, 0);
    QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
    f.tick();
}

bool anyMessageBoxShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
    return false;
}

// A stored result unlike the live screen in every group: Line in, dBV, A weighting, range 4,
// time scale 10, a falling curve on channel 1.
Rt60Result storedResult() {
    Rt60Result r{};
    const int setup[kRt60ResultSettings] = {1, 2, 1, -1, 1, 10, 0, 4};
    std::memcpy(r.setup, setup, sizeof setup);
    for (int c = 0; c < 2; ++c) {
        r.cursors[c][Rt60Selected] = 30;
        r.cursors[c][Rt60CursorA] = 40 + c;
        r.cursors[c][Rt60CursorB] = 50;
        r.timeValues[c][3] = 777;
        for (int i = 0; i < kRt60Columns; ++i) {
            r.levels[c][i] = c == 0 ? -10.0 - 0.25 * i : kRt60AbsentLevel;
            r.pixels[c][i] = int16_t(i);
        }
    }
    return r;
}

// The live screen the fixture opens: Mic in, dB SPL, one octave at 1 kHz, range 2, time scale 3.
Rt60OpenerState liveState() {
    Rt60OpenerState s;
    const int setup[5] = {0, 0, 4, 5, 0};
    std::memcpy(s.setup, setup, sizeof setup);
    s.micRange = 2;
    s.timeScale = 3;
    return s;
}

QString setupOf(const ovkFormRt60* w) {
    QStringList out;
    for (int v : w->setupValues().value)
        out << QString::number(v);
    return out.join(QLatin1Char(',')) +
           QStringLiteral(" ts %1 range %2").arg(w->timeScaleIndex()).arg(w->yRange());
}

} // namespace

class TstRt60Files : public QObject {
    Q_OBJECT

  private slots:
    void init() { Notices::list.clear(); }

    // ---- the File key -----------------------------------------------------------------------

    void fileKeyWaitsForAList() {
        Rt60Fixture f;
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        // The new dialog learns there is no card while connected: its SD entry goes.
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(3, 33), cmdByte(3, 49, 0)}));
        QVERIFY(!f.ui().pushButtonFile->isEnabled());
        QVERIFY(!f.graph(1)->isActive());
        ovkFrameMem* dlg = f.w->files()->fileDialog();
        QVERIFY(dlg && !dlg->isVisible());

        listPacket(f.w, 1, {"M1"}); // any of the three kinds ends the wait
        QVERIFY(dlg->isVisible());
        QVERIFY(f.ui().pushButtonFile->isEnabled());
        QCOMPARE(dlg->pos(), QPoint(f.main.x() + 40, f.main.y() + 29));
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmdByte(3, 49, 0), cmdByte(3, 50, 0)}));
        QCOMPARE(Notices::regions(), QList<int>{5});
        listPacket(f.w, 2, {"a_RT60.txt", "b"});
        QCOMPARE(dlg->tableWidgetKmo8->item(0, 1)->text(), QStringLiteral("b"));
        QCOMPARE(f.w->isAnyDialogVisible(), 1);
    }

    void fileKeyOnlyWhileNothingIsMeasured_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("background noise") << 1;
        QTest::newRow("waiting") << 2;
        QTest::newRow("calculating") << 3;
    }
    void fileKeyOnlyWhileNothingIsMeasured() {
        QFETCH(int, state);
        Rt60Fixture f;
        f.w->setMeasurementState(state);
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        QVERIFY(f.probe.take().isEmpty());
        QVERIFY(f.ui().pushButtonFile->isEnabled());
        QVERIFY(f.w->files()->fileDialog() == nullptr);
        QCOMPARE(Notices::regions(), QList<int>{5});
    }

    void fileKeyGivesUpWithoutAList() {
        Rt60Fixture f;
        f.w->files()->road().setListWaitMs(50);
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton); // disabled while waiting
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(3, 33), cmdByte(3, 49, 0)}));
        QTRY_VERIFY_WITH_TIMEOUT(f.ui().pushButtonFile->isEnabled(), 2000);
        ovkFrameMem* dlg = f.w->files()->fileDialog();
        QVERIFY(!dlg->isVisible());
        QVERIFY(f.graph(1)->isActive());
        // A list that comes too late shows nothing, and the dialog reports nothing.
        listPacket(f.w, 0, {});
        f.tick();
        QVERIFY(!dlg->isVisible());
        dlg->comboBoxMode->setCurrentIndex(1);
        QVERIFY(f.probe.take().isEmpty());
        // The key works again, and every choice goes out once.
        f.w->files()->road().setListWaitMs(5000);
        openDialog(f);
        QVERIFY(dlg->isVisible());
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(3, 33), cmdByte(3, 49, 0), cmdByte(3, 50, 1)}));
    }

    void noDialogOnceTheScreenWasLeft() {
        Rt60Fixture f;
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        f.w->hide(); // the menu is shown meanwhile
        listPacket(f.w, 2, {"a"});
        QVERIFY(!f.w->files()->fileDialog()->isVisible());
        QVERIFY(f.ui().pushButtonFile->isEnabled());
        f.probe.take();
        f.w->files()->fileDialog()->comboBoxMode->setCurrentIndex(2);
        QVERIFY(f.probe.take().isEmpty());
    }

    // ---- the endings ------------------------------------------------------------------------

    void dialogEndings_data() {
        QTest::addColumn<QString>("how");     // save, load, delete, close, escape, card
        QTest::addColumn<QString>("name");    // picked from the instrument's list, or typed
        QTest::addColumn<QList<Cmd>>("sent"); // from Ok (or the closing) to the poll's command
        QTest::addColumn<int>("view");        // the stored view afterwards
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pcFile"); // what the PC holds afterwards under the name
        // How the user learns that a SAVE's PC copy was not written: the start of the message,
        // "" for no message.
        QTest::addColumn<QString>("told");
        auto row = [](const char* title, const char* how, const char* name, const QList<Cmd>& sent, int view,
                      const char* label, const char* pcFile, const char* told) {
            QTest::newRow(title) << QString(how) << QString(name) << sent << view << QString(label)
                                 << QString(pcFile) << QString(told);
        };
        const char* silent = "";
        // A confirmed name: (3, 51) with it, then (3, 53).
        auto confirmed = [](const char* name) { return QList<Cmd>{cmd(3, 51, nameField(name)), cmd(3, 53)}; };
        row("SAVE, a safe name", "save", "ROOM1", confirmed("ROOM1"), 0, "", "result", silent);
        row("SAVE, a name unsafe for a PC path", "save", "MY FILE", confirmed("MY FILE"), 0, "", "none",
            "The PC copy of MY FILE was not written: the name has a character a PC copy does not take");
        row("SAVE onto a folder of that name", "save", "dir1", confirmed("dir1"), 0, "", "folder",
            "The PC copy of dir1 was not written: the file or folder of that name in ");
        // The program's own files are no results, whatever they hold.
        row("SAVE onto the memory list file", "save", "tmp.dat", confirmed("tmp.dat"), 0, "", "list",
            "The PC copy of tmp.dat was not written: the program keeps that name for a file of its own");
        row("SAVE onto the clock's date file", "save", "date.tmp", confirmed("date.tmp"), 0, "", "kept",
            "The PC copy of date.tmp was not written: the program keeps that name for a file of its own");
        row("LOAD of the memory list file", "load", "tmp.dat", confirmed("tmp.dat"), 0, "", "list", silent);
        row("LOAD of the clock's date file", "load", "date.tmp", confirmed("date.tmp"), 0, "", "kept",
            silent);
        row("LOAD, the PC holds a copy", "load", "hall", confirmed("hall"), 1, "file:hall", "result", silent);
        row("LOAD, the PC's copy has CRLF lines", "load", "crlf", confirmed("crlf"), 1, "file:crlf", "result",
            silent);
        row("LOAD, a result only the instrument holds", "load", "ONLYHERE", confirmed("ONLYHERE"), 0, "",
            "none", silent);
        row("DELETE leaves the PC copy", "delete", "hall", confirmed("hall"), 0, "", "result", silent);
        row("Close", "close", "", {cmd(3, 52)}, 0, "", "", silent);
        row("Escape", "escape", "", {cmd(3, 52)}, 0, "", "", silent);
        row("SD card removed while chosen", "card", "", {cmdByte(3, 49, 0), cmd(3, 52)}, 0, "", "", silent);
        // A report after Ok cannot take back the confirmed name.
        row("SAVE on the SD card, then the card removed before the tick", "save, card", "ROOM3",
            confirmed("ROOM3"), 0, "", "result", silent);
    }
    void dialogEndings() {
        QFETCH(QString, how);
        QFETCH(QString, name);
        QFETCH(QString, pcFile);
        Rt60Fixture f(liveState());
        f.w->setSDStatus(2);
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), storedResult()) == Rt60WriteResult::Written);
        QVERIFY(QDir().mkdir(QStringLiteral("dir1")));
        QVERIFY(writeBytes(QStringLiteral("tmp.dat"), "Mem1_RTA.txt\n"));
        QVERIFY(writeBytes(QStringLiteral("crlf"), rt60ResultText(storedResult()).replace("\n", "\r\n")));
        QVERIFY(writeRt60ResultFile(QStringLiteral("date.tmp"), storedResult()) == Rt60WriteResult::Written);
        const QByteArray hallBefore = readBytes(QStringLiteral("hall"));
        const QByteArray nameBefore = readBytes(name);

        // A SAVE onto a name the instrument lists is asked about first: those rows list none.
        const QStringList listed{"hall", "MY FILE", "ONLYHERE", "dir1", "tmp.dat", "crlf", "date.tmp"};
        ovkFrameMem* dlg = openDialog(f, how.startsWith("save") ? QStringList{"OTHER"} : listed);
        QVERIFY(dlg->isVisible());
        const int operation = how == "load" ? 1 : (how == "delete" ? 2 : 0);
        dlg->comboBoxMode->setCurrentIndex(operation);
        dlg->comboBoxStorage->setCurrentIndex(
            dlg->comboBoxStorage->findText(how.endsWith("card") ? "SD CARD" : "KMO8"));
        f.probe.take();
        if (how == "close") {
            QTest::mouseClick(dlg->pushButtonClose, Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(dlg, Qt::Key_Escape);
        } else if (how == "card") {
            f.w->setSDStatus(3); // seen by the next poll
        } else if (how.startsWith("save")) {
            // Typed: a name the instrument lists would be asked about first.
            dlg->lineEditFileName->setText(name);
            QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
            // The name goes to the instrument as it stands, also one unsafe for a PC path.
            if (how == "save, card") f.w->setSDStatus(3);
        } else {
            const int i = int(listed.indexOf(name));
            emit dlg->tableWidgetKmo8->cellPressed(i / 4, i % 4);
            QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
        }
        f.tick();
        QVERIFY(!dlg->isVisible());
        QTEST(commandsOf(f.probe.take()), "sent");
        f.tick();
        QVERIFY(f.probe.take().isEmpty()); // exactly one ending
        QTEST(f.w->shownView(), "view");
        QTEST(f.title->text(), "title");
        QFETCH(int, view);
        QCOMPARE(f.ui().pushButtonOp->isEnabled(), view == 0);
        QCOMPARE(f.opPicture(), QString(view == 0 ? "397.bmp" : "084.bmp"));
        QFETCH(QString, told);
        QCOMPARE(anyMessageBoxShown(), !told.isEmpty());
        if (!told.isEmpty()) {
            const QString text = f.w->files()->messageBox()->text();
            QVERIFY2(text.startsWith(told), qPrintable(text));
        }
        QVERIFY(f.graph(1)->isActive());

        if (pcFile == "result") {
            const QByteArray text = readBytes(name);
            QCOMPARE(text.count('\n'), kRt60ResultLineCount);
            if (name == "hall") QCOMPARE(text, hallBefore); // read or left, never rewritten
        } else if (pcFile == "none") {
            QVERIFY(!QFile::exists(name));
        } else if (pcFile == "folder") {
            QVERIFY(QFileInfo(name).isDir());
        } else if (pcFile == "list") {
            QCOMPARE(readBytes(name), QByteArray("Mem1_RTA.txt\n"));
        } else if (pcFile == "kept") {
            QCOMPARE(readBytes(name), nameBefore);
        }
        // The dialog's choices no longer reach the instrument.
        dlg->comboBoxMode->setCurrentIndex((operation + 1) % 3);
        QVERIFY(f.probe.take().isEmpty());
    }

    void labelNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("storage");
        QTest::addColumn<QString>("label");
        QTest::newRow("the suffix in any case") << "hal_rt60.TXT" << 1 << "hal";
        QTest::newRow("SD card folder") << "/sd/x_RT60.txt" << 0 << "x";
        QTest::newRow("the SD folder stays elsewhere") << "/sd/x" << 1 << "/sd/x";
        QTest::newRow("./ elsewhere") << "./a./b" << 1 << "ab";
    }
    void labelNames() {
        QFETCH(QString, name);
        QFETCH(int, storage);
        QTEST(rt60FileLabelName(name, storage), "label");
    }

    // SAVE writes what is shown: settings, cursors, the curves' levels and pixel values.
    void saveWritesWhatIsShown() {
        Rt60Fixture f(liveState());
        f.curve(0, {100, 95, 90}, 0, 2);
        ovkFrameMem* dlg = openDialog(f);
        dlg->lineEditFileName->setText(QStringLiteral("ROOM2"));
        QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
        f.tick();
        Rt60Result r{};
        QVERIFY(readRt60ResultFile(QStringLiteral("ROOM2"), &r));
        QCOMPARE(QList<int>(std::begin(r.setup), std::end(r.setup)), (QList<int>{0, 0, 4, 5, 0, 3, 2, 0}));
        QCOMPARE(r.levels[0][1], 95.0);
        QCOMPARE(r.levels[0][300], 90.0);
        QCOMPARE(r.levels[1][0], -256.0);
        QCOMPARE(r.pixels[0][7], int16_t(7));
        QCOMPARE(r.cursors[0][Rt60CursorA], 250);
        QCOMPARE(r.cursors[0][Rt60CursorB], 200);
    }

    // Only an RT60 result is ever replaced by a SAVE's PC copy; whatever else stands under the
    // name is left byte for byte, and the instrument is answered the same either way. A copy
    // that is not written, refused or failed (the disk full), is told.
    void saveNeverReplacesAForeignFile_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("diskFull");
        for (const auto& [held, replaced] : namedfiles::heldUnder(QStringLiteral("RT60")))
            QTest::newRow(qPrintable(held)) << held << replaced << false;
        QTest::newRow("nothing, the disk full") << "nothing" << false << true;
    }
    void saveNeverReplacesAForeignFile() {
        QFETCH(QString, held);
        QFETCH(bool, replaced);
        QFETCH(bool, diskFull);
        Rt60Fixture f(liveState());
        f.curve(0, {100, 95, 90}, 0, 2);
        QVERIFY(namedfiles::place(QStringLiteral("notes"), held));
        const QByteArray before = namedfiles::placed(held);
        ovkFrameMem* dlg = openDialog(f);
        f.probe.take();
        dlg->lineEditFileName->setText(QStringLiteral("notes"));
        QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(onDisk(diskFull, [&] { f.tick(); }));
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(3, 51, nameField("notes")), cmd(3, 53)}));
        const QMessageBox* notice = f.w->files()->messageBox();
        QCOMPARE(notice != nullptr && notice->isVisible(), !replaced);
        if (!replaced) {
            const QString told = diskFull ? QStringLiteral("The PC copy of notes could not be written in ")
                                          : QStringLiteral("The PC copy of notes was not written: ");
            QVERIFY2(notice->text().startsWith(told), qPrintable(notice->text()));
        }
        if (replaced) {
            Rt60Result r{};
            QVERIFY(readRt60ResultFile(QStringLiteral("notes"), &r));
            QCOMPARE(r.levels[0][1], 95.0);
        } else {
            QCOMPARE(namedfiles::holding(QStringLiteral("notes")), before);
        }
    }

    // ---- a shown result ---------------------------------------------------------------------

    // A loaded result is drawn on its own scale, drawn again when a Y key moves the scale, and
    // gone again with Return, which brings the live settings back.
    void loadedResultIsDrawnAndClearedOnLeaving() {
        Rt60Fixture f(liveState());
        const QString live = setupOf(f.w);
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), storedResult()) == Rt60WriteResult::Written);
        loadListed(f, QStringLiteral("hall"));
        QCOMPARE(f.w->shownView(), 1);
        QCOMPARE(setupOf(f.w), QStringLiteral("1,2,1,-1,1 ts 10 range 4"));
        QCOMPARE(f.ui().labelCh1Unit->text(), QStringLiteral("dBV"));
        QCOMPARE(f.ui().labelFilterMode->text(), QStringLiteral("A-Wtd"));
        QCOMPARE(f.ui().labelSec->text(), QStringLiteral("Sec"));
        QCOMPARE(f.w->measurement(), 0);
        QVERIFY(!f.graph(1)->isLiveView());
        QVERIFY(!f.w->setupDialogView()->combosEnabled());
        // dBV range 4: 5 .. -55; -10 - 0.25 i drawn as (level + 55) x 112 / 60 rows.
        QCOMPARE(f.graph(1)->scale(), (Rt60Scale{5, -55}));
        QCOMPARE(f.graph(1)->line(0), (Rt60Line{112 - 84, 112}));
        QCOMPARE(f.graph(1)->line(100), (Rt60Line{112 - 37, 112}));
        QCOMPARE(f.graph(2)->line(0), (Rt60Line{112, 112}));
        int selected = 0, a = 0, b = 0;
        f.graph(2)->getCursors(&selected, &a, &b);
        QCOMPARE(QList<int>({selected, a, b}), QList<int>({30, 41, 50}));

        QTest::mouseClick(f.ui().pushButtonCh1YMax, Qt::LeftButton); // range 3: 10 .. -50
        QCOMPARE(f.graph(1)->line(0), (Rt60Line{112 - 74, 112}));
        QCOMPARE(f.w->lineRangeIndex(), 3);
        QTest::mouseClick(f.ui().pushButtonTimeSUp, Qt::LeftButton); // sends, changes nothing
        QCOMPARE(f.w->timeScaleIndex(), 10);
        f.probe.take();

        QCOMPARE(f.pressReturn(), 0);
        QCOMPARE(f.w->shownView(), 0);
        QCOMPARE(setupOf(f.w), live);
        QCOMPARE(f.graph(1)->drawnLines(), 0);
        double levels[kRt60Columns];
        f.graph(1)->getCurveLevels(levels);
        QCOMPARE(levels[0], kRt60AbsentLevel);
        QVERIFY(f.graph(1)->isLiveView());
        QVERIFY(f.w->setupDialogView()->combosEnabled());
        QVERIFY(f.ui().pushButtonOp->isEnabled());
        QCOMPARE(f.title->text(), QString());
        QCOMPARE(f.w->measurement(), 4);
        QVERIFY(f.probe.take().isEmpty()); // the main window sends (0, 1)
        QCOMPARE(f.pressReturn(), -1);
    }

    // A second LOAD replaces the shown result and keeps the first snapshot.
    void aSecondLoadKeepsTheFirstSnapshot() {
        Rt60Fixture f(liveState());
        const QString live = setupOf(f.w);
        Rt60Result other = storedResult();
        other.setup[Rt60ResTimeScale] = 12;
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), storedResult()) == Rt60WriteResult::Written);
        QVERIFY(writeRt60ResultFile(QStringLiteral("room"), other) == Rt60WriteResult::Written);
        for (const char* name : {"hall", "room"}) {
            loadListed(f, QString::fromLatin1(name));
        }
        QCOMPARE(f.title->text(), QStringLiteral("file:room"));
        QCOMPARE(f.w->timeScaleIndex(), 12);
        QCOMPARE(f.pressReturn(), 0);
        QCOMPARE(setupOf(f.w), live);
    }

    // Set then Ok while a result is shown sends the loaded setup (the lists cannot change).
    void setupOkInTheStoredViewSendsTheLoadedSetup() {
        Rt60Fixture f(liveState());
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), storedResult()) == Rt60WriteResult::Written);
        loadListed(f, QStringLiteral("hall"));
        f.probe.take();
        QTest::mouseClick(f.ui().pushButtonSet, Qt::LeftButton);
        QVERIFY(!f.w->setupDialogView()->comboBoxUnit->isEnabled());
        QTest::mouseClick(f.w->setupDialogView()->pushButtonOk, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(3, 6, le32({1, 2, 1, -1, 1}))});
    }

    // ---- leaving the stored view ------------------------------------------------------------

    // The instrument reported a stored view on entry, with nothing loaded here: Return leaves it
    // and the settings stay as they were handed over.
    void entryReplayingAStoredViewThenReturn() {
        Rt60OpenerState s = liveState();
        s.view = 1;
        Rt60Fixture f(s);
        QCOMPARE(f.w->shownView(), 1);
        const QString before = setupOf(f.w);
        QCOMPARE(f.pressReturn(), 0);
        QCOMPARE(f.w->shownView(), 0);
        QCOMPARE(setupOf(f.w), before);
        QVERIFY(f.probe.take().isEmpty());
        QCOMPARE(f.pressReturn(), -1);
    }

    // A LOAD in a stored view the instrument reported keeps the live values all the same.
    void loadInAReportedStoredView() {
        Rt60OpenerState s = liveState();
        s.view = 1;
        Rt60Fixture f(s);
        const QString live = setupOf(f.w);
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), storedResult()) == Rt60WriteResult::Written);
        loadListed(f, QStringLiteral("hall"));
        QCOMPARE(f.title->text(), QStringLiteral("file:hall"));
        QCOMPARE(f.pressReturn(), 0);
        QCOMPARE(setupOf(f.w), live);
    }

    // The instrument leaves its stored view (packet 68 with view 0) while a file is shown: the
    // screen leaves it too, sending nothing.
    void instrumentLeavesTheStoredView() {
        Rt60Fixture f(liveState());
        const QString live = setupOf(f.w);
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), storedResult()) == Rt60WriteResult::Written);
        loadListed(f, QStringLiteral("hall"));
        f.probe.take();
        f.w->setDeviceRunState(4, 0, false);
        QCOMPARE(f.w->shownView(), 0);
        QVERIFY(f.ui().pushButtonOp->isEnabled());
        QCOMPARE(f.title->text(), QString());
        QVERIFY(f.w->setupDialogView()->combosEnabled());
        QCOMPARE(setupOf(f.w), live);
        QCOMPARE(f.graph(1)->drawnLines(), 0);
        QVERIFY(f.probe.take().isEmpty());
        QCOMPARE(f.pressReturn(), -1);
    }

    // Leaving a shown result brings the live trigger back by the graphs' rule, as the setup
    // road applies it: any trigger but 0 waits for an External impulse, 2 as much as 1.
    void leavingAStoredResultShowsTheLiveTrigger_data() {
        QTest::addColumn<bool>("byReturn"); // else the instrument leaves its stored view
        QTest::newRow("Return") << true;
        QTest::newRow("the instrument leaves the stored view") << false;
    }
    void leavingAStoredResultShowsTheLiveTrigger() {
        QFETCH(bool, byReturn);
        Rt60OpenerState live = liveState();
        live.setup[Rt60Trigger] = 2;
        Rt60Fixture f(live);
        Rt60Result internal = storedResult();
        internal.setup[Rt60Trigger] = 0;
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), internal) == Rt60WriteResult::Written);
        loadListed(f, QStringLiteral("hall"));
        QCOMPARE(f.graph(1)->trigger(), 0);
        if (byReturn)
            QCOMPARE(f.pressReturn(), 0);
        else
            f.w->setDeviceRunState(4, 0, false);
        QCOMPARE(f.w->shownView(), 0);
        QCOMPARE(f.w->setupValues()[Rt60Trigger], 2);
        f.w->setMeasurementState(2);
        f.tick();
        QCOMPARE(f.picture(1), QStringLiteral("599.bmp"));
        QCOMPARE(f.picture(2), QStringLiteral("599.bmp"));
    }

    // The idle save while a result is shown keeps the screen's own settings in the file; the
    // next entry (the instrument live again) brings the live view back.
    void idleSaveInTheStoredViewThenEnteringAgain() {
        Rt60Fixture f(liveState());
        const QString live = setupOf(f.w);
        QVERIFY(writeRt60ResultFile(QStringLiteral("hall"), storedResult()) == Rt60WriteResult::Written);
        loadListed(f, QStringLiteral("hall"));
        QCOMPARE(f.w->shownView(), 1);
        const int drawn = f.graph(1)->drawnLines();
        QVERIFY(drawn > 0);

        f.w->idleSave();
        const QByteArray file = readBytes(QStringLiteral("Param/Rt60_Setup.ini"));
        QVERIFY2(file.startsWith("[Setup]\nInputSource=0\nUnit=0\nFilterMode=4\nFilterFreq=5\nTrigger=0\n"
                                 "[Rt60]\nTimeScale=3\nMicRange=2\nLineRange=0\n"),
                 file.constData());
        QCOMPARE(f.graph(1)->drawnLines(), drawn); // the result shown stays shown

        f.open(liveState());
        QCOMPARE(f.w->shownView(), 0);
        QCOMPARE(setupOf(f.w), live);
        QVERIFY(f.ui().pushButtonOp->isEnabled());
        QCOMPARE(f.title->text(), QString());
        QVERIFY(f.w->setupDialogView()->combosEnabled());
    }

    // ---- files out of bounds ----------------------------------------------------------------

    void filesOutOfBounds_data() {
        QTest::addColumn<QByteArray>("setupLines");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TimeScale=99 leaves the time scale")
            << QByteArray("InputSource=0\nUnit=0\nTimeScale=99\nMicRange=1\n") << "0,0,4,5,0 ts 3 range 1";
        QTest::newRow("Line in with dB SPL at line range 10: the range stays")
            << QByteArray("InputSource=1\nUnit=0\nLineRange=10\n") << "1,0,4,5,0 ts 3 range 2";
    }
    void filesOutOfBounds() {
        QFETCH(QByteArray, setupLines);
        Rt60Fixture f(liveState());
        QByteArray text = rt60ResultText(storedResult());
        text = "[Setup]\n" + setupLines + text.mid(text.indexOf("[Time]"));
        QVERIFY(writeBytes(QStringLiteral("odd"), text));
        loadListed(f, QStringLiteral("odd"));
        QCOMPARE(f.w->shownView(), 1);
        QTEST(setupOf(f.w), "shown");
        // The keys go on without reading past their tables.
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(f.ui().pushButtonCh1YMin, Qt::LeftButton);
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(f.ui().pushButtonCh2YMax, Qt::LeftButton);
        QCOMPARE(f.w->yRange(), 0);
        QCOMPARE(f.pressReturn(), 0);
    }
};

QTEST_MAIN(TstRt60Files)
#include "tst_rt60files.moc"
