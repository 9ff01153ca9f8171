// The FFT window's quick memories and stored results against the fake instrument: the Mem,
// MemUp and MemDown keys with their commands, the files under "mem" and the overwrite question,
// the instrument's memory report (packet 38), the marks read at start, the File key's wait for
// a list, what a confirmed SAVE, LOAD or DELETE does, and Return back to the live display.

#include "fftwindowfixture.h"

#include "../common/memorydialogsteps.h"
#include "../common/namedfiles.h"

#include "memory/ovkframememwarn.h"
#include "screens/fft/fftmemories.h"
#include "screens/fft/ovkformfftsetup.h"
#include "screens/fft/ovkframefft.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include <memory>

using namespace memsteps;

namespace {

// A result whose values differ from the live display's in every group.
FftSnapshot storedResult(double base) {
    FftSnapshot r;
    const int setup[kFftSettingCount] = {1, 2, 5, 2, 2, 3, 1, 1};
    std::memcpy(r.setup, setup, sizeof setup);
    r.MicRange = 3;
    r.LineRange = 6;
    r.ch1Cursor = 100;
    r.ch2Cursor = 200;
    r.xPage = 1;
    r.detectedBin[0] = 14;
    r.detectedBin[1] = 20;
    r.detectedLevel[0] = base + 0.5;
    r.detectedLevel[1] = base - 0.5;
    for (int i = 0; i < kFftBinCount; ++i) {
        r.levels[0][i] = base + i;
        r.levels[1][i] = base - i;
        r.peakLevels[0][i] = base + 2 * i;
        r.peakLevels[1][i] = base + 0.25 * i;
    }
    return r;
}

QList<double> levelsOf(const ovkFrameFft* graph) {
    double v[kFftBinCount];
    graph->levels(v);
    return QList<double>(std::begin(v), std::end(v));
}

void setGraphLevels(ovkFormFft* w, double base) {
    double v[kFftBinCount];
    for (int c = 1; c <= 2; ++c) {
        for (int i = 0; i < kFftBinCount; ++i)
            v[i] = base + c * 1000 + i;
        w->channelGraph(c)->setLevels(v);
    }
}

// Packet 38 as the handler passes it on.
void memoryPacket(ovkFormFft* w, int index, int mode, const QString& usedDigits) {
    bool used[10] = {};
    for (QChar d : usedDigits)
        used[d.digitValue()] = true;
    w->setMemoryState(index, mode);
    w->setMemoryUsed(used);
}

QString usedMarks(const ovkFormFft* w) {
    QString out;
    for (int n = 0; n < 10; ++n)
        if (w->isMemoryUsed(n)) out += QString::number(n);
    return out;
}

QComboBox* rangeList(const FftFixture& f) {
    return f.w->setupDialogView()->findChild<QComboBox*>(QStringLiteral("comboBoxFreqRange"));
}

void writeStored(const QString& path, double base) {
    QVERIFY(writeFftResultFile(path, storedResult(base)));
}

// The live display is back: settings, levels, the setup lists, the range keys and Op.
void expectLive(const FftFixture& f, const FftSetup& setup, const QList<double>& levels) {
    QCOMPARE(f.w->isRecalling(), 0);
    QCOMPARE(f.w->recallTitle(), QString());
    QCOMPARE(f.title->text(), QString());
    for (int s = 0; s < kFftSettingCount; ++s)
        QCOMPARE(f.w->setupValues()[s], setup[s]);
    QCOMPARE(levelsOf(f.w->channelGraph(1)), levels);
    QVERIFY(rangeList(f)->isEnabled());
    QVERIFY(f.ui().pushButtonRangeUp->isEnabled());
    QVERIFY(f.ui().pushButtonRangeDown->isEnabled());
    QCOMPARE(pictureOf(f.ui().pushButtonRangeUp), picture("006.bmp"));
    QVERIFY(f.ui().pushButtonOp->isEnabled());
    QVERIFY(!f.w->memories()->holdsSnapshot());
}

void expectRecall(const FftFixture& f, const QString& title) {
    QCOMPARE(f.w->isRecalling(), 1);
    QCOMPARE(f.w->recallTitle(), title);
    QCOMPARE(f.title->text(), QStringLiteral("file:") + title);
    QVERIFY(!f.ui().pushButtonOp->isEnabled());
    QCOMPARE(pictureOf(f.ui().pushButtonOp), picture("083.bmp"));
}

} // namespace

class TstFftMemories : public QObject {
    Q_OBJECT

  private slots:
    void init() { Notices::list.clear(); }

    // ---- MemUp, MemDown, Mem without a memory -----------------------------------------------

    // Each key sends first, even where the number cannot move.
    void memUpDown_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<Cmd>>("sent");
        QTest::newRow("up from none") << -1 << "pushButtonMemUp" << 0 << QList<Cmd>{cmd(2, 25)};
        QTest::newRow("up") << 4 << "pushButtonMemUp" << 5 << QList<Cmd>{cmd(2, 25)};
        QTest::newRow("up at 9") << 9 << "pushButtonMemUp" << 9 << QList<Cmd>{cmd(2, 25)};
        QTest::newRow("down") << 4 << "pushButtonMemDown" << 3 << QList<Cmd>{cmd(2, 24)};
        QTest::newRow("down at 0") << 0 << "pushButtonMemDown" << 0 << QList<Cmd>{cmd(2, 24)};
        QTest::newRow("down from none") << -1 << "pushButtonMemDown" << -1 << QList<Cmd>{cmd(2, 24)};
    }
    void memUpDown() {
        QFETCH(int, start);
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(QList<Cmd>, sent);
        FftFixture f;
        memoryPacket(f.w, start, 0, "5");
        QTest::mouseClick(f.key(key.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(f.w->memoryIndex(), index);
        QCOMPARE(commandsOf(f.probe.take()), sent);
        QCOMPARE(Notices::regions(), QList<int>{5});
        if (index >= 0) {
            QCOMPARE(f.ui().pushButtonMem->text(), QStringLiteral("Memory%1").arg(index));
            QCOMPARE(memKeyColour(f), index == 5 ? QColor(Qt::red) : QColor(Qt::green));
        }
    }

    void memKeyWithoutMemorySendsOnly26() {
        FftFixture f;
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, 26)});
        QVERIFY(!QDir(QStringLiteral("mem")).exists());
        QVERIFY(Notices::regions().isEmpty());
    }

    // ---- storing ----------------------------------------------------------------------------

    void storeWritesTheMemoryFile() {
        FftFixture f;
        memoryPacket(f.w, 3, 0, "");
        QVERIFY(!QDir(QStringLiteral("mem")).exists()); // created on the first store
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);

        // Written from live data: every array line and the detected values absent.
        const QByteArray text = readAll(QStringLiteral("mem/Mem3_FFT.txt"));
        QCOMPARE(text.count('\n'), kFftResultLineCount);
        QCOMPARE(text.count("=-256.000000\n"), 4 * kFftBinCount + 2);
        QVERIFY(text.contains("\nDetectFreqCh1=-256\nDetectFreqCh2=-256\n"));
        QVERIFY(f.w->isMemoryUsed(3));
        QCOMPARE(memKeyColour(f), QColor(Qt::red));
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, 26)});
        QCOMPARE(Notices::regions(), QList<int>{5});
        QCOMPARE(QDir(QStringLiteral("mem")).entryList(QDir::Files), QStringList{"Mem3_FFT.txt"});
    }

    void storeIntoUsedMemoryAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<int>("code");
        QTest::newRow("Ok rewrites, then 36") << "ok" << true << 36;
        QTest::newRow("Close keeps, 37") << "close" << false << 37;
        QTest::newRow("Escape keeps, 37") << "escape" << false << 37;
    }
    void storeIntoUsedMemoryAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, rewritten);
        QFETCH(int, code);
        FftFixture f;
        memoryPacket(f.w, 3, 0, "3");
        QDir().mkpath(QStringLiteral("mem"));
        writeStored(QStringLiteral("mem/Mem3_FFT.txt"), 10);
        const QByteArray first = readAll(QStringLiteral("mem/Mem3_FFT.txt"));

        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        ovkFrameMemWarn* prompt = f.w->memories()->overwritePrompt();
        QVERIFY(prompt && prompt->isVisible());
        QCOMPARE(prompt->message(), QStringLiteral("Overwritting Memory3 ?"));
        QVERIFY(!f.w->channelGraph(1)->isActive());
        // The question is no dialog for the main window: its clip-clearing tick goes on.
        QCOMPARE(f.w->isAnyDialogVisible(), 0);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, 26)}); // nothing more before the answer

        // The instrument moves the number meanwhile: the answer is still about memory 3.
        memoryPacket(f.w, 6, 0, "3");
        if (answer == "ok")
            QTest::mouseClick(prompt->pushButtonOk, Qt::LeftButton);
        else if (answer == "close")
            QTest::mouseClick(prompt->pushButtonClose, Qt::LeftButton);
        else
            QTest::keyClick(prompt, Qt::Key_Escape);
        f.tick();
        QVERIFY(f.w->channelGraph(1)->isActive());
        QCOMPARE(readAll(QStringLiteral("mem/Mem3_FFT.txt")) != first, rewritten);
        QVERIFY(!QFile::exists(QStringLiteral("mem/Mem6_FFT.txt")));
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, code)});
        f.tick(); // a second tick answers nothing more
        QVERIFY(f.probe.take().isEmpty());
    }

    // The instrument stored it on (2, 26): the mark stays, so the next store asks with 36 or
    // 37; the user learns that the PC's copy is missing.
    void failedStoreIsMarkedAndTold() {
        FftFixture f;
        {
            QFile blocker(QStringLiteral("mem")); // a file where the folder should be
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        memoryPacket(f.w, 2, 0, "");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("PC copy of Memory2"));
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QVERIFY(f.w->isMemoryUsed(2));
        QCOMPARE(memKeyColour(f), QColor(Qt::red));
        QMessageBox* notice = f.w->memories()->messageBox();
        QVERIFY(notice && notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("Memory2")), qPrintable(notice->text()));
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{"mem"}); // no leftovers
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, 26)});
    }

    // ---- marks: "tmp.dat" at start, packet 38 afterwards ------------------------------------

    void marksFromTheMemoryList() {
        FftFixture f;
        QFile list(QStringLiteral("tmp.dat"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        const QByteArray text("xmem7_fft.TXT\r\nMem1_RTA.txt MEM2_FFT.TXT\nMem12_FFT.txt\n");
        list.write(text);
        list.close();
        ovkFormFft* again = new ovkFormFft(&f.main, {}, f.topBar, f.title);
        again->initialize();
        QCOMPARE(usedMarks(again), QStringLiteral("27"));
        QCOMPARE(readAll(QStringLiteral("tmp.dat")), text); // only read
        delete again;
    }

    // Only a regular file is read as the list, and only its head: a pipe would wait for a
    // writer and /dev/zero would be read until memory runs out, at every RTA and FFT start.
    void memoryListOnlyFromARegularFile_data() {
        QTest::addColumn<QString>("under"); // "file", "link" (to a file), "huge" or a NotAFile kind
        QTest::addColumn<QString>("marks");
        QTest::newRow("regular file") << "file"
                                      << "2";
        QTest::newRow("link to a regular file") << "link"
                                                << "2";
        QTest::newRow("folder") << "folder"
                                << "";
        QTest::newRow("pipe") << "pipe"
                              << "";
        QTest::newRow("link to /dev/zero") << "endless"
                                           << "";
        QTest::newRow("name 64 MiB into a file") << "huge"
                                                 << "2";
    }
    void memoryListOnlyFromARegularFile() {
#ifndef Q_OS_UNIX
        QSKIP("needs pipes and links");
#else
        QFETCH(QString, under);
        QFETCH(QString, marks);
        FftFixture f;
        QCOMPARE(usedMarks(f.w), QString());
        const QString path = QStringLiteral("tmp.dat");
        const QByteArray text("Mem2_FFT.txt\n");
        std::unique_ptr<NotAFile> odd;
        if (under == "file") {
            QVERIFY(writeBytes(path, text));
        } else if (under == "link") {
            QVERIFY(writeBytes(QStringLiteral("list.txt"), text));
            QVERIFY(QFile::link(QStringLiteral("list.txt"), path));
        } else if (under == "huge") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(text) == text.size() && file.resize(64 << 20)); // sparse
            QVERIFY(file.seek(64 << 20) && file.write("\nMem5_FFT.txt\n") > 0);
        } else {
            odd = std::make_unique<NotAFile>(path, under, text);
            QVERIFY(odd->made);
        }

        {
            TimeLimit time(10000, "reading the memory list");
            MemoryLimit memory(512 << 20);
            QVERIFY(memory.active);
            f.w->memories()->readMemoryList();
        }
        QCOMPARE(usedMarks(f.w), marks);
        if (odd) {
            QVERIFY(odd->stillThere());
            QVERIFY(!odd->opened());
        }
#endif
    }

    void memoryReport_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("keyText");
        // The window marked 1 and 4 and shows Memory4 before each report.
        QTest::newRow("replaces the marks whole") << 8 << 0 << "8"
                                                  << "Memory8";
        QTest::newRow("index -1 keeps marks and key") << -1 << 1 << "14"
                                                      << "Memory4";
        QTest::newRow("recall mode") << 2 << 1 << "8"
                                     << "Memory2";
    }
    void memoryReport() {
        QFETCH(int, index);
        QFETCH(int, mode);
        QFETCH(QString, marks);
        QFETCH(QString, keyText);
        FftFixture f;
        memoryPacket(f.w, 4, 0, "14");
        memoryPacket(f.w, index, mode, "8");
        QCOMPARE(f.w->memoryIndex(), index);
        QCOMPARE(f.w->isRecalling(), mode);
        QCOMPARE(usedMarks(f.w), marks);
        QCOMPARE(f.ui().pushButtonMem->text(), keyText);
    }

    // ---- the File key -----------------------------------------------------------------------

    void fileKeyWaitsForAList_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("SD card list") << 0;
        QTest::newRow("memory store list") << 1;
        QTest::newRow("instrument list") << 2;
    }
    void fileKeyWaitsForAList() {
        QFETCH(int, kind);
        FftFixture f;
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 33), cmdByte(2, 48, 0)}));
        QVERIFY(!f.ui().pushButtonFile->isEnabled());
        QVERIFY(!f.w->channelGraph(1)->isActive());
        ovkFrameMem* dlg = f.w->memories()->fileDialog();
        QVERIFY(dlg && !dlg->isVisible());

        listPacket(f.w, 3, {"x"}); // no list of the dialog's: the wait goes on
        QVERIFY(!dlg->isVisible());
        listPacket(f.w, kind, {"a_FFT.txt"});
        QVERIFY(dlg->isVisible());
        QVERIFY(f.ui().pushButtonFile->isEnabled());
        QCOMPARE(dlg->pos(), QPoint(f.main.x() + 40, f.main.y() + 29));
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmdByte(2, 48, 0), cmdByte(2, 49, 0)}));
        QCOMPARE(Notices::regions(), QList<int>{5});
        QCOMPARE(f.w->isAnyDialogVisible(), 1);
    }

    void fileKeyWaitEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("5 s without a list") << "timeout";
        QTest::newRow("the screen is left") << "leave";
    }
    void fileKeyWaitEnds() {
        QFETCH(QString, how);
        FftFixture f;
        f.w->memories()->setListWaitMs(how == "timeout" ? 50 : 60000);
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton);
        QTest::mouseClick(f.ui().pushButtonFile, Qt::LeftButton); // disabled while waiting
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 33), cmdByte(2, 48, 0)}));
        if (how == "leave") {
            f.w->leaveScreen();
            f.w->hide();
            QVERIFY(f.ui().pushButtonFile->isEnabled());
        }
        QTRY_VERIFY_WITH_TIMEOUT(f.ui().pushButtonFile->isEnabled(), 2000);
        QVERIFY(!f.w->memories()->isWaitingForList());
        ovkFrameMem* dlg = f.w->memories()->fileDialog();
        // A list that comes too late shows nothing, and the dialog reports nothing.
        listPacket(f.w, 0, {});
        f.tick();
        QVERIFY(!dlg->isVisible());
        dlg->comboBoxMode->setCurrentIndex(1);
        QVERIFY(f.probe.take().isEmpty());
    }

    void listsBeforeTheDialogFillNothing() {
        FftFixture f;
        listPacket(f.w, 2, {"early"});
        QVERIFY(!f.w->memories()->fileDialog());
        ovkFrameMem* dlg = openDialog(f);
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->tableWidgetKmo8->item(0, 0) || dlg->tableWidgetKmo8->item(0, 0)->text().isEmpty());
    }

    // ---- SAVE and DELETE --------------------------------------------------------------------

    // A name that can have no PC copy is stored on the instrument all the same, and the user is
    // told why there is no copy (`told`, "" for a copy written).
    void saveWritesThePcCopy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        const QString ownName =
            QStringLiteral("was not written: the program keeps that name for a file of its own");
        QTest::newRow("a typed name") << "hall1" << QString();
        QTest::newRow("a name unsafe for a PC path")
            << "MY FILE"
            << "The PC copy of MY FILE was not written: the name has a character a PC copy does not take";
        QTest::newRow("the program's memory list") << "tmp.dat"
                                                   << "The PC copy of tmp.dat " + ownName;
        QTest::newRow("the program's memory list, capitals") << "TMP.DAT"
                                                             << "The PC copy of TMP.DAT " + ownName;
        QTest::newRow("the clock's date file") << "date.tmp"
                                               << "The PC copy of date.tmp " + ownName;
    }
    void saveWritesThePcCopy() {
        QFETCH(QString, name);
        QFETCH(QString, told);
        const bool written = told.isEmpty();
        FftFixture f;
        QFile list(QStringLiteral("tmp.dat"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("Mem1_FFT.txt\n");
        list.close();
        setGraphLevels(f.w, 10);
        ovkFrameMem* dlg = openDialog(f);
        f.probe.take();
        dlg->lineEditFileName->setText(name);
        QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
        if (!written) QTest::ignoreMessage(QtDebugMsg, QRegularExpression("not a safe file name"));
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()),
                 (QList<Cmd>{cmd(2, 50, nameField(name.toLatin1().constData())), cmd(2, 51)}));
        if (written) {
            FftSnapshot back;
            QVERIFY(readFftResultFile(name, &back));
            QCOMPARE(back.levels[1][3], 2013.0);
        }
        QCOMPARE(readAll(QStringLiteral("tmp.dat")), QByteArray("Mem1_FFT.txt\n"));
        QCOMPARE(QDir::current().entryList(QDir::Files).size(), written ? 2 : 1);
        const QMessageBox* notice = f.w->memories()->messageBox();
        QCOMPARE(notice != nullptr && notice->isVisible(), !written);
        if (!written) QCOMPARE(notice->text(), told);
        QCOMPARE(f.w->isRecalling(), 0);
        QVERIFY(f.w->channelGraph(1)->isActive());
    }

    // Only a result of the FFT kind is ever replaced by a PC copy, from the memory dialog's SAVE
    // and from the Mem key alike; whatever else stands under the name is left byte for byte.
    // The commands never change: the instrument stored the result either way. A copy that is
    // not written, refused or failed (the disk full), is told.
    void pcCopyNeverReplacesAForeignFile_data() {
        QTest::addColumn<QString>("road"); // "save": the memory dialog; "memory": the Mem key
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("diskFull");
        for (const char* road : {"save", "memory"}) {
            for (const auto& [held, replaced] : namedfiles::heldUnder(QStringLiteral("FFT")))
                QTest::addRow("%s over %s", road, qPrintable(held))
                    << QString(road) << held << replaced << false;
            QTest::addRow("%s, the disk full", road) << QString(road) << "nothing" << false << true;
        }
    }
    void pcCopyNeverReplacesAForeignFile() {
        QFETCH(QString, road);
        QFETCH(QString, held);
        QFETCH(bool, replaced);
        QFETCH(bool, diskFull);
        FftFixture f;
        setGraphLevels(f.w, 10);
        QVERIFY(QDir().mkpath(QStringLiteral("mem")));
        const QString path = road == "save" ? QStringLiteral("notes") : QStringLiteral("mem/Mem3_FFT.txt");
        QVERIFY(namedfiles::place(path, held));
        const QByteArray before = namedfiles::placed(held);
        if (road == "save") {
            ovkFrameMem* dlg = openDialog(f);
            f.probe.take();
            dlg->lineEditFileName->setText(QStringLiteral("notes"));
            QTest::mouseClick(dlg->pushButtonOk, Qt::LeftButton);
            QVERIFY(onDisk(diskFull, [&] { f.tick(); }));
            QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 50, nameField("notes")), cmd(2, 51)}));
        } else {
            memoryPacket(f.w, 3, 0, "");
            QVERIFY(onDisk(diskFull, [&] { QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton); }));
            QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, 26)});
            QVERIFY(f.w->isMemoryUsed(3)); // stored on the instrument whatever the PC did
        }
        const QMessageBox* notice = f.w->memories()->messageBox();
        QCOMPARE(notice != nullptr && notice->isVisible(), !replaced);
        if (!replaced && road == "save") {
            const QString told = diskFull ? QStringLiteral("The PC copy of notes could not be written in ")
                                          : QStringLiteral("The PC copy of notes was not written: ");
            QVERIFY2(notice->text().startsWith(told), qPrintable(notice->text()));
        }
        if (replaced) {
            FftSnapshot back;
            QVERIFY(readFftResultFile(path, &back));
            QCOMPARE(back.levels[1][3], 2013.0);
        } else {
            QCOMPARE(namedfiles::holding(path), before);
        }
        QCOMPARE(f.w->isRecalling(), 0);
    }

    void deleteChangesNothingOnThePc() {
        FftFixture f;
        writeStored(QStringLiteral("Mem4"), 40);
        memoryPacket(f.w, 1, 0, "4");
        ovkFrameMem* dlg = openDialog(f, {}, {"Mem4"});
        f.probe.take();
        confirmPicked(dlg, 2, "MEMORY");
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()).last(), cmd(2, 51));
        QCOMPARE(f.w->memoryIndex(), 4);
        QVERIFY(f.w->isMemoryUsed(4));
        QVERIFY(QFile::exists(QStringLiteral("Mem4")));
        QCOMPARE(f.w->isRecalling(), 0);
    }

    void closedDialogSends52() {
        FftFixture f;
        ovkFrameMem* dlg = openDialog(f);
        f.probe.take();
        QTest::mouseClick(dlg->pushButtonClose, Qt::LeftButton);
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, 52)});
        f.tick();
        dlg->comboBoxMode->setCurrentIndex(2); // no longer connected
        QVERIFY(f.probe.take().isEmpty());
    }

    // ---- LOAD and Return --------------------------------------------------------------------

    void loadShowsTheResultUntilReturn() {
        FftFixture f;
        writeStored(QStringLiteral("hall"), 40);
        setGraphLevels(f.w, 0);
        const QList<double> live = levelsOf(f.w->channelGraph(1));
        const FftSetup liveSetup = f.w->setupValues();

        ovkFrameMem* dlg = openDialog(f, {"hall_FFT.txt"});
        f.probe.take();
        confirmPicked(dlg, 1, "KMO8");
        f.tick();
        QCOMPARE(commandsOf(f.probe.take()),
                 (QList<Cmd>{cmdByte(2, 49, 1), cmd(2, 50, nameField("hall")), cmd(2, 51)}));
        expectRecall(f, QStringLiteral("hall"));
        QCOMPARE(f.w->setupValues()[FftFreqRange], 5);
        QCOMPARE(f.w->cursorColumn(2), 200);
        QCOMPARE(f.w->page(), 1);
        QCOMPARE(f.w->micRange(), 3);
        QCOMPARE(levelsOf(f.w->channelGraph(1)).first(), 40.0);
        QCOMPARE(f.w->channelGraph(2)->detectedBin(), 20);
        QVERIFY(!rangeList(f)->isEnabled());
        QVERIFY(!f.ui().pushButtonRangeUp->isEnabled());
        QCOMPARE(pictureOf(f.ui().pushButtonRangeDown), picture("562.bmp"));
        QCOMPARE(f.w->settings()->getInt("Setup", "FreqRange", -1), 5);

        // A second LOAD takes no second snapshot: Return brings back the first live state.
        writeStored(QStringLiteral("room"), 70);
        confirmPicked(openDialog(f, {"room"}), 1, "KMO8");
        f.tick();
        expectRecall(f, QStringLiteral("room"));
        QCOMPARE(levelsOf(f.w->channelGraph(1)).first(), 70.0);

        f.w->setRunning(true); // run reports do not end the recall
        QCOMPARE(f.w->isRecalling(), 1);
        QCOMPARE(f.w->goBack(), 0);
        expectLive(f, liveSetup, live);
        QCOMPARE(f.w->settings()->getInt("Setup", "FreqRange", -1), liveSetup[FftFreqRange]);
        QCOMPARE(f.w->goBack(), -1);
    }

    // The results live on the instrument: a confirmed LOAD starts the recall and is answered
    // with (2, 51) whatever the PC holds; its copy is read only when the name is safe and the
    // file readable, otherwise a trace line says so and the user is told nothing.
    void loadWhateverThePcHolds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("trace");
        const QString none = QStringLiteral("no readable PC copy");
        const QString unsafe = QStringLiteral("not a safe file name");
        QTest::newRow("only on the instrument") << "nofile"
                                                << "KMO8"
                                                << "nofile" << none;
        QTest::newRow("a name with a blank") << "MY FILE"
                                             << "KMO8"
                                             << "MY FILE" << unsafe;
        QTest::newRow("the program's memory list") << "tmp.dat"
                                                   << "KMO8"
                                                   << "tmp.dat" << unsafe;
        QTest::newRow("a memory without a number") << "hall"
                                                   << "MEMORY"
                                                   << "hall" << none;
    }
    void loadWhateverThePcHolds() {
        QFETCH(QString, name);
        QFETCH(QString, place);
        QFETCH(QString, title);
        QFETCH(QString, trace);
        FftFixture f;
        // PC files under the unsafe names: they are never read.
        writeStored(QStringLiteral("MY FILE"), 70);
        QFile list(QStringLiteral("tmp.dat"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("[Setup]\nFreqRange=7\n");
        list.close();
        setGraphLevels(f.w, 0);
        const QList<double> live = levelsOf(f.w->channelGraph(1));
        const FftSetup liveSetup = f.w->setupValues();
        const QString keyText = f.ui().pushButtonMem->text();

        ovkFrameMem* dlg = place == "MEMORY" ? openDialog(f, {}, {name}) : openDialog(f, {name});
        dlg->comboBoxMode->setCurrentIndex(1);
        f.probe.take();
        confirmPicked(dlg, 1, place.toLatin1().constData());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(trace));
        f.tick();

        const QByteArray field = nameField(name.left(12).toLatin1().constData());
        const QList<Cmd> sent = commandsOf(f.probe.take()); // the place first, when it changed
        QCOMPARE(sent.mid(sent.size() - 2), (QList<Cmd>{cmd(2, 50, field), cmd(2, 51)}));
        expectRecall(f, title);
        QCOMPARE(levelsOf(f.w->channelGraph(1)), live); // nothing read
        QCOMPARE(f.w->setupValues()[FftFreqRange], liveSetup[FftFreqRange]);
        QCOMPARE(f.w->memoryIndex(), -1);
        QCOMPARE(f.ui().pushButtonMem->text(), keyText);
        QVERIFY(!f.w->memories()->messageBox());

        // One Return ends the one recall and shows the live display again.
        QCOMPARE(f.w->goBack(), 0);
        expectLive(f, liveSetup, live);
    }

    void loadFromTheMemoryStoreTakesTheNumber() {
        FftFixture f;
        writeStored(QStringLiteral("Mem4"), 40);
        memoryPacket(f.w, 2, 0, "4");
        confirmPicked(openDialog(f, {}, {"Mem4_FFT.txt"}), 1, "MEMORY");
        f.tick();
        QCOMPARE(f.w->memoryIndex(), 4);
        expectRecall(f, QStringLiteral("Memory4"));
        QCOMPARE(f.ui().pushButtonMem->text(), QStringLiteral("Memory4"));
        QCOMPARE(memKeyColour(f), QColor(Qt::red));
        QCOMPARE(levelsOf(f.w->channelGraph(1)).first(), 40.0);
    }

    // The instrument recalls: packet 38 with mode 1, then Mem shows the PC's copy of the
    // memory; the live state is kept the first time and comes back with the Return that ends
    // the recall.
    void instrumentRecallThenReturn() {
        FftFixture f;
        QDir().mkpath(QStringLiteral("mem"));
        writeStored(QStringLiteral("mem/Mem5_FFT.txt"), 40);
        setGraphLevels(f.w, 0);
        const QList<double> live = levelsOf(f.w->channelGraph(1));
        const FftSetup liveSetup = f.w->setupValues();

        memoryPacket(f.w, 5, 1, "5");
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QCOMPARE(commandsOf(f.probe.take()), QList<Cmd>{cmd(2, 26)});
        QCOMPARE(f.w->recallTitle(), QStringLiteral("Memory5"));
        QCOMPARE(f.title->text(), QStringLiteral("file:Memory5"));
        QCOMPARE(levelsOf(f.w->channelGraph(1)).first(), 40.0);
        QVERIFY(!rangeList(f)->isEnabled());
        QVERIFY(!f.ui().pushButtonRangeUp->isEnabled());
        QCOMPARE(readAll(QStringLiteral("mem/Mem5_FFT.txt")),
                 fftResultText(storedResult(40))); // read, not stored

        QTest::mouseClick(f.ui().pushButtonSubSum, Qt::LeftButton);
        QCOMPARE(f.w->currentView(), 1);
        QCOMPARE(f.w->goBack(), 0); // the Sub/Sum view is left and, with it, the recall
        QCOMPARE(f.w->currentView(), 0);
        expectLive(f, liveSetup, live);
        QCOMPARE(f.w->goBack(), -1);
    }

    // Return without a view of the recall's own: the recall ends all the same.
    void instrumentRecallWithoutViewChange() {
        FftFixture f;
        QDir().mkpath(QStringLiteral("mem"));
        writeStored(QStringLiteral("mem/Mem5_FFT.txt"), 40);
        setGraphLevels(f.w, 0);
        const QList<double> live = levelsOf(f.w->channelGraph(1));
        memoryPacket(f.w, 5, 1, "5");
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QCOMPARE(f.w->goBack(), -1); // no view to return to: the screen is left
        expectLive(f, f.w->setupValues(), live);
    }

    // A free memory in recall mode recalls nothing; a memory whose file is missing still names
    // what the instrument shows.
    void recallOfAFreeOrMissingMemory() {
        FftFixture f;
        setGraphLevels(f.w, 0);
        const QList<double> live = levelsOf(f.w->channelGraph(1));
        memoryPacket(f.w, 5, 1, "6");
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QCOMPARE(f.w->recallTitle(), QString());
        QVERIFY(!f.w->memories()->holdsSnapshot());
        QTest::mouseClick(f.ui().pushButtonMemUp, Qt::LeftButton);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no readable PC copy"));
        QTest::mouseClick(f.ui().pushButtonMem, Qt::LeftButton);
        QCOMPARE(f.w->recallTitle(), QStringLiteral("Memory6"));
        QCOMPARE(levelsOf(f.w->channelGraph(1)), live);
        QVERIFY(!QFile::exists(QStringLiteral("mem/Mem6_FFT.txt")));
        QCOMPARE(commandsOf(f.probe.take()), (QList<Cmd>{cmd(2, 26), cmd(2, 25), cmd(2, 26)}));
    }
};

QTEST_MAIN(TstFftMemories)
#include "tst_fftmemories.moc"
