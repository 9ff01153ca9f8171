// The file dialog and its overwrite prompt as the owners use them: what the storage list
// offers, the keyboard and the tables, what Ok does with a name, and how each use ends.

// The forms' headers are generated inside the core library's build; naming them here lets
// this program generate its own copies.
#include "ui_framemem.h"
#include "ui_framememwarn.h"

#include "link/packetbuffers.h"
#include "widgets/sharedstyles.h"
#include "memory/ovkframemem.h"
#include "memory/ovkframememwarn.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

#include <cstring>

namespace {

// Returns a combo box's item texts in order, so a whole storage or mode list can be compared in
// one QCOMPARE.
QStringList entriesOf(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Writes names into the global fileNameList that the show*FileList calls read. The whole list is
// zeroed first, so slots past the given names are empty. Names past kFileNameCount are dropped,
// and each is cut to kFileNameSize Latin-1 bytes, so a name of exactly that size has no NUL in its
// slot.
void setFileNames(const QStringList& names) {
    std::memset(fileNameList, 0, sizeof(fileNameList));
    for (int i = 0; i < names.size() && i < kFileNameCount; ++i) {
        const QByteArray b = names.at(i).toLatin1();
        std::memcpy(fileNameList[i], b.constData(), size_t(qMin(int(b.size()), kFileNameSize)));
    }
}

// Counts the input that reaches the page stack behind the owner window.
struct InputCounter : QObject {
    int presses = 0;
    int keys = 0;
    // Starts true, so a false value proves that a press made by code, not by the window system,
    // reached the stack.
    bool lastSpontaneous = true;
    QPoint lastPos{-1, -1};
    // Counts mouse presses and key presses seen by the stack. It returns false, so every event
    // still goes on to the stack itself.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            ++presses;
            lastSpontaneous = e->spontaneous();
            lastPos = static_cast<QMouseEvent*>(e)->position().toPoint();
        } else if (e->type() == QEvent::KeyPress) {
            ++keys;
        }
        return false;
    }
};

// The page stack, the owner window on it and the owner's dialog; records the dialog's signals
// in the order they come ("S1" StorageChanged(1), "T0" StorageTypeChanged(0), "Nabc").
struct Fixture {
    QWidget stack;
    QWidget* owner;
    ovkFrameMem* dlg;
    QStringList signalLog;
    InputCounter input;

    // owner is a child of stack and the dialog a child of owner, so the stack member deletes both
    // when the fixture ends. The three connections append to signalLog in emission order; for
    // example, choosing KMO8 with a card present logs "S1".
    explicit Fixture(int fileType = 0) {
        owner = new QWidget(&stack);
        dlg = new ovkFrameMem(owner, {}, fileType);
        QObject::connect(dlg, &ovkFrameMem::StorageChanged,
                         [this](int i) { signalLog << QStringLiteral("S%1").arg(i); });
        QObject::connect(dlg, &ovkFrameMem::StorageTypeChanged,
                         [this](int m) { signalLog << QStringLiteral("T%1").arg(m); });
        QObject::connect(dlg, &ovkFrameMem::StorageName, [this](const QString& n) { signalLog << "N" + n; });
        // The filter sits on the stack, the owner's parent, so it sees the input the dialog passes
        // on behind the owner window.
        stack.installEventFilter(&input);
    }

    // The owner's road to a showing: the SD state, the lists, refresh, show.
    void open(int sd, int operation = -1) {
        // The SD state is set before the operation and the refresh, since the refresh builds the
        // storage list from both. The log is cleared after show, so a test sees only the signals
        // its own steps cause.
        dlg->setSDStatus(sd);
        if (operation >= 0) dlg->comboBoxMode->setCurrentIndex(operation);
        dlg->refresh();
        dlg->show();
        signalLog.clear();
    }

    void chooseStorage(const char* text) {
        const int i = dlg->comboBoxStorage->findText(QLatin1String(text));
        QVERIFY2(i >= 0, text);
        dlg->comboBoxStorage->setCurrentIndex(i);
    }

    QStringList storage() const { return entriesOf(dlg->comboBoxStorage); }
};

} // namespace

class TstFrameMem : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { initSharedResources(); }
    // Runs before each test function. The global name list is cleared so names set by one test
    // never show in another test's tables.
    void init() { setFileNames({}); }

    // ---- construction ----

    void construction_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("RTA") << 0 << "RTA.txt"
                             << "_RTA.txt" << 12;
        QTest::newRow("FFT") << 1 << "FFT.txt"
                             << "_FFT.txt" << 12;
        QTest::newRow("RT60") << 2 << "RT60.txt"
                              << "_RT60.txt" << 12;
        // A type outside 0 to 2 leaves the form's label, sets no suffix and keeps the line edit's
        // default maximum length of 32767.
        QTest::newRow("other type keeps the form's") << 7 << "RTA.txt"
                                                     << "" << 32767;
    }
    void construction() {
        QFETCH(int, fileType);
        QFETCH(QString, label);
        QFETCH(QString, suffix);
        QFETCH(int, maxLength);
        Fixture f(fileType);
        ovkFrameMem& d = *f.dlg;
        QCOMPARE(d.objectName(), QStringLiteral("FrameMem"));
        QCOMPARE(d.labelFileType->text(), label);
        QCOMPARE(d.fileSuffix(), suffix);
        QCOMPARE(d.lineEditFileName->maxLength(), maxLength);
        QVERIFY(!d.lineEditFileName->isEnabled());
        QCOMPARE(d.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        QCOMPARE(d.pos(), QPoint(40, 29));
        QCOMPARE(d.stackedWidget->currentIndex(), 2);
        QCOMPARE(entriesOf(d.comboBoxMode), (QStringList{"SAVE", "LOAD", "DELETE"}));
        QCOMPARE(f.storage(), (QStringList{"SD CARD", "KMO8"}));
        QCOMPARE(d.comboBoxMode->styleSheet(), comboNormalStyle);
        for (QTableWidget* t : {d.tableWidgetSD, d.tableWidgetMem, d.tableWidgetKmo8}) {
            QCOMPARE(t->columnCount(), 4);
            QCOMPARE(t->rowCount(), 0);
            QVERIFY(t->horizontalHeader()->isHidden());
            QCOMPARE(t->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(!d.isVisible());
        QVERIFY(!d.isAccepted());
        // The dialog starts with status 0, yet the storage list above already offers SD CARD.
        QCOMPARE(d.sdStatus(), 0);
        QVERIFY(f.signalLog.isEmpty());
    }

    void formGeometry() {
        Fixture f;
        ovkFrameMem& d = *f.dlg;
        QCOMPARE(d.size(), QSize(400, 213));
        QCOMPARE(d.stackedWidget->count(), 4);
        QCOMPARE(d.stackedWidget->widget(0)->objectName(), QStringLiteral("pageKeyboard"));
        QCOMPARE(d.pushButtonBack->minimumSize(), QSize(64, 27));
        QCOMPARE(d.pushButtonA->minimumSize(), QSize(32, 27));
        QCOMPARE(d.pushButtonDash->text(), QStringLiteral("-"));
        QCOMPARE(d.pushButtonHyphen->text(), QStringLiteral("_"));
        // These keys carry no character and stay disabled.
        for (QPushButton* blank : {d.pushButton_37, d.pushButton_42, d.pushButton_11})
            QVERIFY(!blank->isEnabled());
    }

    // ---- the storage list ----

    void storageListAtShowing_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("sd");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("keyboardKey");
        // As the row names show, status 2 means a card is present, 1 means no card and 3 means the
        // card was removed. The keyboard key shows only in SAVE (operation 0). MEMORY is offered
        // only in LOAD and DELETE, and never for RT60 (type 2).
        QTest::newRow("RTA SAVE card") << 0 << 0 << 2 << QStringList{"SD CARD", "KMO8"} << true;
        QTest::newRow("RTA SAVE no card") << 0 << 0 << 1 << QStringList{"KMO8"} << true;
        QTest::newRow("RTA LOAD card") << 0 << 1 << 2 << QStringList{"SD CARD", "KMO8", "MEMORY"} << false;
        QTest::newRow("RTA LOAD removed") << 0 << 1 << 3 << QStringList{"KMO8", "MEMORY"} << false;
        QTest::newRow("RTA DELETE no card") << 0 << 2 << 1 << QStringList{"KMO8", "MEMORY"} << false;
        QTest::newRow("FFT LOAD card") << 1 << 1 << 2 << QStringList{"SD CARD", "KMO8", "MEMORY"} << false;
        QTest::newRow("FFT SAVE card") << 1 << 0 << 2 << QStringList{"SD CARD", "KMO8"} << true;
        QTest::newRow("RT60 LOAD card") << 2 << 1 << 2 << QStringList{"SD CARD", "KMO8"} << false;
        QTest::newRow("RT60 DELETE no card") << 2 << 2 << 1 << QStringList{"KMO8"} << false;
        QTest::newRow("RT60 SAVE card") << 2 << 0 << 2 << QStringList{"SD CARD", "KMO8"} << true;
    }
    void storageListAtShowing() {
        QFETCH(int, fileType);
        QFETCH(int, operation);
        QFETCH(int, sd);
        QFETCH(QStringList, expected);
        QFETCH(bool, keyboardKey);
        Fixture f(fileType);
        f.open(sd, operation);
        QCOMPARE(f.storage(), expected);
        QCOMPARE(f.dlg->pushButtonKeyboard->isVisibleTo(f.dlg), keyboardKey);
        // A second showing with nothing changed gives the same list.
        f.dlg->hide();
        // A refresh with nothing changed rebuilds the same list instead of adding the entries
        // again.
        f.dlg->refresh();
        QCOMPARE(f.storage(), expected);
    }

    void rt60NeverListsMemory() {
        Fixture f(2);
        f.open(2);
        // Operations change here without a refresh, going back to LOAD and DELETE after SAVE.
        // MEMORY must not return through any of these switches.
        for (int op : {1, 2, 0, 2, 1}) {
            f.dlg->comboBoxMode->setCurrentIndex(op);
            QVERIFY(!f.storage().contains(QStringLiteral("MEMORY")));
        }
    }

    void storageIndexFollowsTheList() {
        Fixture f;
        f.open(2);
        f.chooseStorage("KMO8");
        // With the card present, KMO8 sits at combo index 1, so the signal reports 1 and fileInfo
        // also reports storage 1.
        QCOMPARE(f.signalLog, QStringList{"S1"});
        int mode = -1, storage = -1;
        f.dlg->fileInfo(&mode, &storage);
        QCOMPARE(storage, 1);

        Fixture g;
        g.open(1);
        g.chooseStorage("KMO8");
        g.dlg->comboBoxMode->setCurrentIndex(1);
        g.signalLog.clear();
        g.chooseStorage("MEMORY");
        g.chooseStorage("KMO8");
        // Without the card the LOAD list is KMO8, MEMORY. StorageChanged carries the combo index
        // (MEMORY 1, then KMO8 0). fileInfo still reports KMO8 as storage 1, and mode 1 for LOAD.
        QCOMPARE(g.signalLog, (QStringList{"S1", "S0"}));
        storage = -1;
        g.dlg->fileInfo(&mode, &storage);
        QCOMPARE(storage, 1);
        QCOMPARE(mode, 1);
    }

    void eachShowingReportsStorageThenOperation() {
        Fixture f;
        f.dlg->setSDStatus(1);
        f.dlg->refresh();
        QVERIFY(!f.signalLog.isEmpty());
        // A refresh reports storage first and StorageTypeChanged last. Even with nothing changed
        // it reports both again, here S0 then T0.
        QCOMPARE(f.signalLog.last(), QStringLiteral("T0"));
        QVERIFY(f.signalLog.first().startsWith('S'));
        f.signalLog.clear();
        f.dlg->refresh(); // nothing changed since
        QCOMPARE(f.signalLog, (QStringList{"S0", "T0"}));
    }

    void saveRemovesMemoryAndMovesTheChoice() {
        Fixture f;
        f.open(1, 1);
        f.chooseStorage("MEMORY");
        QCOMPARE(f.dlg->stackedWidget->currentIndex(), 2);
        f.signalLog.clear();
        f.dlg->comboBoxMode->setCurrentIndex(0);
        // SAVE drops MEMORY, so KMO8, the only entry left, becomes current at index 0. The log
        // gets S0 for the moved choice, then T0 for the new operation.
        QCOMPARE(f.storage(), QStringList{"KMO8"});
        QCOMPARE(f.dlg->comboBoxStorage->currentText(), QStringLiteral("KMO8"));
        QCOMPARE(f.signalLog, (QStringList{"S0", "T0"}));
    }

    void sdReports() {
        Fixture f;
        f.dlg->setSDStatus(2);
        // A repeated status 2 adds no second SD CARD entry. Status 1 removes it and status 2 puts
        // it back at the front.
        f.dlg->setSDStatus(2);
        QCOMPARE(f.storage(), (QStringList{"SD CARD", "KMO8"}));
        f.dlg->setSDStatus(1);
        QCOMPARE(f.storage(), QStringList{"KMO8"});
        f.dlg->setSDStatus(2);
        QCOMPARE(f.storage(), (QStringList{"SD CARD", "KMO8"}));
    }

    void cardRemovedWhileChosenClosesUnaccepted() {
        Fixture f;
        f.open(2);
        QCOMPARE(f.dlg->comboBoxStorage->currentText(), QStringLiteral("SD CARD"));
        // Status 3 with SD CARD current hides the dialog without accepting and removes the entry.
        f.dlg->setSDStatus(3);
        QVERIFY(!f.dlg->isVisible());
        QVERIFY(!f.dlg->isAccepted());
        QVERIFY(!f.storage().contains(QStringLiteral("SD CARD")));
    }

    void cardRemovedWhileOtherChosenKeepsTheDialog() {
        Fixture f;
        setFileNames({"a", "b"});
        f.open(2);
        f.dlg->showSdFileList(2);
        f.chooseStorage("KMO8");
        f.dlg->setSDStatus(3);
        QVERIFY(f.dlg->isVisible());
        QCOMPARE(f.storage(), QStringList{"KMO8"});
        // The SD table keeps its 5 rows but loses its cells, while the dialog stays open on KMO8.
        QCOMPARE(f.dlg->tableWidgetSD->rowCount(), 5);
        QVERIFY(!f.dlg->tableWidgetSD->item(0, 0));
    }

    // A status closes only a dialog still shown: the ending of one already confirmed stays.
    void cardRemovedAfterOkKeepsTheConfirmedName() {
        Fixture f;
        f.open(2, 0);
        QCOMPARE(f.dlg->comboBoxStorage->currentText(), QStringLiteral("SD CARD"));
        f.dlg->lineEditFileName->setText(QStringLiteral("ROOM1"));
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(!f.dlg->isVisible());
        QVERIFY(f.dlg->isAccepted());
        // Status 3 after an accepted Ok leaves the accepted flag and the confirmed name in place.
        f.dlg->setSDStatus(3);
        QVERIFY(f.dlg->isAccepted());
        // fileInfo returns the confirmed name even when it is given no mode or storage pointer.
        QCOMPARE(f.dlg->fileInfo(nullptr, nullptr), QStringLiteral("ROOM1"));
    }

    // ---- keyboard ----

    void keysThroughTheForm() {
        Fixture f;
        f.open(1);
        ovkFrameMem& d = *f.dlg;
        QTest::mouseClick(d.pushButtonKeyboard, Qt::LeftButton);
        QCOMPARE(d.stackedWidget->currentIndex(), 0);
        QTest::mouseClick(d.pushButtonA, Qt::LeftButton);
        QCOMPARE(d.lineEditFileName->text(), QStringLiteral("a"));
        const QString formStyle = d.pushButtonCap->styleSheet();
        QTest::mouseClick(d.pushButtonCap, Qt::LeftButton);
        // Cap sets upperCase to 1 and gives the key a white-text style. From then on letters come
        // in upper case, so B types "B".
        QCOMPARE(d.upperCase(), 1);
        QVERIFY(d.pushButtonCap->styleSheet() != formStyle);
        QVERIFY(d.pushButtonCap->styleSheet().contains(QLatin1String("color:white")));
        for (QPushButton* k : {d.pushButtonB, d.pushButton7, d.pushButtonDot, d.pushButtonHyphen,
                               d.pushButtonLeftB, d.pushButtonRightB, d.pushButtonDash, d.pushButtonZ,
                               d.pushButton0, d.pushButtonQ, d.pushButtonX, d.pushButtonY})
            QTest::mouseClick(k, Qt::LeftButton);
        // Hyphen types "_" and Dash types "-"; LeftB and RightB type the two brackets.
        QCOMPARE(d.lineEditFileName->text(), QStringLiteral("aB7._()-Z0QX"));
        QTest::mouseClick(d.pushButtonBack, Qt::LeftButton);
        QCOMPARE(d.lineEditFileName->text(), QStringLiteral("aB7._()-Z0Q"));
        // The case carries over to the next use.
        d.hide();
        // The field is emptied at the next showing, while the case chosen before stays.
        f.open(1);
        QCOMPARE(d.upperCase(), 1);
        QVERIFY(d.lineEditFileName->text().isEmpty());
    }

    void keyboardButton() {
        Fixture f;
        f.open(1);
        ovkFrameMem& d = *f.dlg;
        f.chooseStorage("KMO8");
        QTest::mouseClick(d.pushButtonKeyboard, Qt::LeftButton);
        QVERIFY(d.keyboardOpen());
        QTest::mouseClick(d.pushButtonKeyboard, Qt::LeftButton);
        QVERIFY(!d.keyboardOpen());
        // Closing the keyboard with KMO8 chosen shows page 3.
        QCOMPARE(d.stackedWidget->currentIndex(), 3);
        // Open in SAVE, hidden in LOAD, back with SAVE.
        QTest::mouseClick(d.pushButtonKeyboard, Qt::LeftButton);
        d.comboBoxMode->setCurrentIndex(1);
        QVERIFY(!d.pushButtonKeyboard->isVisible());
        // LOAD hides the keyboard key and leaves the keyboard page for page 3. Back in SAVE, the
        // keyboard that was open before returns on page 0.
        QCOMPARE(d.stackedWidget->currentIndex(), 3);
        d.comboBoxMode->setCurrentIndex(0);
        QVERIFY(d.pushButtonKeyboard->isVisible());
        QCOMPARE(d.stackedWidget->currentIndex(), 0);
        // Each showing starts with the keyboard closed.
        d.hide();
        f.open(1);
        QVERIFY(!d.keyboardOpen());
        // A new showing starts on page 3 with the keyboard closed, even though it was open when
        // the dialog was hidden.
        QCOMPARE(d.stackedWidget->currentIndex(), 3);
    }

    // ---- tables ----

    void fillers() {
        Fixture f;
        setFileNames({"n0", "n1", "n2", "n3", "n4"});
        // Each row holds four names, so 5 names give 2 rows: n0 to n3 in row 0 and n4 alone in row
        // 1, leaving (1,1) with no item.
        f.dlg->showKmo8FileList(5);
        QTableWidget* t = f.dlg->tableWidgetKmo8;
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->item(0, 3)->text(), QStringLiteral("n3"));
        QCOMPARE(t->item(1, 0)->text(), QStringLiteral("n4"));
        QVERIFY(!t->item(1, 1));
        // A count of 0 removes the cells but leaves the rows in place.
        f.dlg->showKmo8FileList(0);
        QCOMPARE(t->rowCount(), 2);
        QVERIFY(!t->item(0, 0));
        // A count beyond the list's 100 slots reads no further than the list.
        f.dlg->showMemFileList(250);
        // 250 is cut to the list's 100 slots, which at 4 per row give 25 rows.
        QCOMPARE(f.dlg->tableWidgetMem->rowCount(), 25);
    }

    void fullSlotNameIsTwelveCharacters() {
        Fixture f;
        std::memset(fileNameList, 0, sizeof(fileNameList));
        // The 12-byte name has no NUL, and "xyz" follows straight after it. Reading stops at the
        // slot's end, so the first cell does not run into the second name.
        std::memcpy(fileNameList[0], "abcdefghijkl", 12);
        std::memcpy(fileNameList[1], "xyz", 3);
        f.dlg->showSdFileList(2);
        QCOMPARE(f.dlg->tableWidgetSD->item(0, 0)->text(), QStringLiteral("abcdefghijkl"));
        QCOMPARE(f.dlg->tableWidgetSD->item(0, 1)->text(), QStringLiteral("xyz"));
    }

    void cellPress_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("suffix stripped") << 0 << "KMO8"
                                         << "abc_RTA.txt" << 0 << "abc";
        QTest::newRow("name without suffix") << 0 << "KMO8"
                                             << "plain" << 0 << "plain";
        QTest::newRow("FFT suffix") << 1 << "KMO8"
                                    << "x_FFT.txt" << 0 << "x";
        QTest::newRow("RT60 suffix") << 2 << "KMO8"
                                     << "hal_RT60.txt" << 0 << "hal"; // a slot holds 12 bytes
        QTest::newRow("empty instrument cell") << 0 << "KMO8"
                                               << "abc" << 2 << " ";
        QTest::newRow("empty memory cell") << 0 << "MEMORY"
                                           << "abc" << 2 << " ";
        QTest::newRow("empty SD cell") << 0 << "SD CARD"
                                       << "abc" << 2 << "";
    }
    void cellPress() {
        QFETCH(int, fileType);
        QFETCH(QString, storage);
        QFETCH(QString, listed);
        QFETCH(int, column);
        QFETCH(QString, expected);
        Fixture f(fileType);
        // Opening in LOAD with status 2 makes all three storage entries available for types 0 and
        // 1.
        f.open(2, fileType == 2 ? 1 : 1);
        f.chooseStorage(storage.toLatin1().constData());
        setFileNames({listed});
        QTableWidget* t = storage == "SD CARD"  ? f.dlg->tableWidgetSD
                          : storage == "MEMORY" ? f.dlg->tableWidgetMem
                                                : f.dlg->tableWidgetKmo8;
        if (t == f.dlg->tableWidgetSD)
            f.dlg->showSdFileList(1);
        else if (t == f.dlg->tableWidgetMem)
            f.dlg->showMemFileList(1);
        else
            f.dlg->showKmo8FileList(1);
        f.dlg->lineEditFileName->setText(QStringLiteral("old"));
        QVERIFY(t->isVisible());
        // A real press on the viewport at the cell's centre makes the table emit cellPressed for
        // that cell. The pressed cell's text then replaces "old".
        QTest::mousePress(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(0, column)).center());
        QCOMPARE(f.dlg->lineEditFileName->text(), expected);
        // The press changes cell colours only; the table's style sheet stays tableStyle.
        QCOMPARE(t->styleSheet(), tableStyle);
    }

    void keyAfterEmptyCellReplacesTheSpace() {
        Fixture f;
        f.open(1);
        f.chooseStorage("KMO8");
        f.dlg->tableWidgetKmo8->setRowCount(1);
        // The emit reaches the dialog as a press on a cell that has no item, which gives the
        // single space. The first key typed then replaces that space instead of following it.
        emit f.dlg->tableWidgetKmo8->cellPressed(0, 1);
        QCOMPARE(f.dlg->lineEditFileName->text(), QStringLiteral(" "));
        QTest::mouseClick(f.dlg->pushButtonKeyboard, Qt::LeftButton);
        QTest::mouseClick(f.dlg->pushButton5, Qt::LeftButton);
        QCOMPARE(f.dlg->lineEditFileName->text(), QStringLiteral("5"));
    }

    void lastCellColourIsResetInThePressedTable() {
        Fixture f;
        setFileNames({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
        f.dlg->showMemFileList(10);
        f.dlg->showKmo8FileList(10);
        const QColor none = f.dlg->tableWidgetKmo8->item(2, 1)->background().color();
        f.dlg->tableWidgetKmo8->item(2, 1)->setBackground(Qt::red);
        f.dlg->tableWidgetMem->item(2, 1)->setBackground(Qt::red);
        // The dialog remembers the last pressed cell, (2,1) in the Mem table. A press in the KMO8
        // table sets (2,1) in KMO8, the table now pressed, to QColor(145, 170, 200), while Mem's
        // (2,1) keeps its red.
        emit f.dlg->tableWidgetMem->cellPressed(2, 1);
        emit f.dlg->tableWidgetKmo8->cellPressed(0, 0);
        QCOMPARE(f.dlg->tableWidgetKmo8->item(2, 1)->background().color(), QColor(145, 170, 200));
        QVERIFY(f.dlg->tableWidgetKmo8->item(2, 1)->background().color() != none);
        QCOMPARE(f.dlg->tableWidgetMem->item(2, 1)->background().color(), QColor(Qt::red));
        // A remembered cell outside the pressed table touches nothing there.
        f.dlg->tableWidgetSD->setRowCount(1);
        // The remembered cell (2,3) lies outside the one-row SD table. The press there must not
        // reach for an item that does not exist.
        emit f.dlg->tableWidgetMem->cellPressed(2, 3);
        emit f.dlg->tableWidgetSD->cellPressed(0, 0);
    }

    // ---- Ok ----

    // Ok in a shown dialog: the name in the field and what the use ends with.
    void okNameChecks_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("invalidShown");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QStringList>("names"); // StorageName emitted
        const QStringList none;
        // In the first three rows a plain name is accepted in every operation: the dialog hides
        // and StorageName carries the name.
        QTest::newRow("save") << 0 << "meas1" << false << true << false << "meas1" << QStringList{"meas1"};
        QTest::newRow("load") << 1 << "meas1" << false << true << false << "meas1" << QStringList{"meas1"};
        QTest::newRow("delete") << 2 << "meas1" << false << true << false << "meas1" << QStringList{"meas1"};
        QTest::newRow("12 characters")
            << 1 << "abcdefghijkl" << false << true << false << "abcdefghijkl" << QStringList{"abcdefghijkl"};
        QTest::newRow("leading space dropped")
            << 1 << " meas" << false << true << false << "meas" << QStringList{"meas"};
        // An empty name leaves SAVE and LOAD open for another try. In DELETE the dialog closes
        // without accepting and emits nothing.
        QTest::newRow("empty in SAVE") << 0 << "" << true << false << false << "" << none;
        QTest::newRow("empty in LOAD") << 1 << "" << true << false << false << "" << none;
        QTest::newRow("empty in DELETE") << 2 << "" << false << false << false << "" << none;
        // The space left by an empty cell is dropped from the field, and the name is then treated
        // as empty.
        QTest::newRow("empty cell's space in LOAD") << 1 << " " << true << false << false << "" << none;
        QTest::newRow("empty cell's space in DELETE") << 2 << " " << false << false << false << "" << none;
        // Only a leading "." is refused; other names go to the instrument as they stand.
        QTest::newRow("../x") << 1 << "../x" << true << false << true << "../x" << none;
        // A leading "." is refused with the critical box, and the dialog stays open. Leading
        // spaces are dropped first, so " .ab" becomes ".ab" and is refused too.
        QTest::newRow(".hidden") << 0 << ".hidden" << true << false << true << ".hidden" << none;
        QTest::newRow("space, dot, letters") << 0 << " .ab" << true << false << true << ".ab" << none;
        QTest::newRow("/etc/passwd") << 1 << "/etc/passwd" << false << true << false << "/etc/passwd"
                                     << QStringList{"/etc/passwd"};
        QTest::newRow("a b") << 0 << "a b" << false << true << false << "a b" << QStringList{"a b"};
        QTest::newRow("MY FILE in DELETE")
            << 2 << "MY FILE" << false << true << false << "MY FILE" << QStringList{"MY FILE"};
        // No length check is made at Ok, so 13 characters pass as they stand.
        QTest::newRow("13 characters") << 1 << "abcdefghijklm" << false << true << false << "abcdefghijklm"
                                       << QStringList{"abcdefghijklm"};
    }
    void okNameChecks() {
        QFETCH(int, operation);
        QFETCH(QString, field);
        QFETCH(bool, staysOpen);
        QFETCH(bool, accepted);
        QFETCH(bool, invalidShown);
        QFETCH(QString, fieldAfter);
        QFETCH(QStringList, names);
        Fixture f(1);
        f.open(1, operation);
        f.chooseStorage("KMO8");
        // The form limits typing to 12; a longer name can only be put there in code.
        f.dlg->lineEditFileName->setMaxLength(32);
        // The line before raises the form's limit of 12 to 32, so a longer name can reach Ok.
        f.dlg->lineEditFileName->setText(field);
        f.signalLog.clear();
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QCOMPARE(f.dlg->isVisible(), staysOpen);
        QCOMPARE(f.dlg->isAccepted(), accepted);
        QCOMPARE(f.dlg->invalidNameBox() != nullptr && f.dlg->invalidNameBox()->isVisible(), invalidShown);
        if (invalidShown) {
            QCOMPARE(f.dlg->invalidNameBox()->text(), QStringLiteral("Invalid file name!"));
            QCOMPARE(f.dlg->invalidNameBox()->icon(), QMessageBox::Critical);
            f.dlg->invalidNameBox()->close();
        }
        QCOMPARE(f.dlg->lineEditFileName->text(), fieldAfter);
        QStringList emitted;
        for (const QString& s : f.signalLog)
            if (s.startsWith('N')) emitted << s.mid(1);
        QCOMPARE(emitted, names);
        int mode = -1, storage = -1;
        const QString confirmed = f.dlg->fileInfo(&mode, &storage);
        // fileInfo returns the name only after an accepted Ok and an empty string otherwise. It
        // reports the operation and storage (1 for KMO8) either way.
        QCOMPARE(confirmed, accepted ? fieldAfter : QString());
        QCOMPARE(mode, operation);
        QCOMPARE(storage, 1);
    }

    void okOnSdWithoutCardDropsTheEntry() {
        Fixture f;
        f.open(2, 1);
        QCOMPARE(f.dlg->comboBoxStorage->currentText(), QStringLiteral("SD CARD"));
        f.dlg->lineEditFileName->setText(QStringLiteral("abc"));
        // A state the dialog does not know keeps the entry it lists.
        f.dlg->setSDStatus(0);
        // Status 0 keeps SD CARD listed, so Ok then finds no card behind it. The entry is dropped
        // and the dialog stays open, unaccepted. The list becomes KMO8, MEMORY with KMO8 at index
        // 0, hence the single S0.
        QVERIFY(f.storage().contains(QStringLiteral("SD CARD")));
        f.signalLog.clear();
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(f.dlg->isVisible());
        QVERIFY(!f.dlg->isAccepted());
        QCOMPARE(f.storage(), (QStringList{"KMO8", "MEMORY"}));
        QCOMPARE(f.dlg->tableWidgetSD->rowCount(), 5);
        QCOMPARE(f.signalLog, QStringList{"S0"});
    }

    void saveOntoListedNameAsks() {
        Fixture f;
        setFileNames({"other", "meas_RTA.txt"});
        f.open(1, 0);
        f.dlg->showKmo8FileList(2);
        f.chooseStorage("KMO8");
        f.dlg->lineEditFileName->setText(QStringLiteral("meas"));
        f.signalLog.clear();
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        // With file type 0 the name "meas" matches the listed "meas_RTA.txt", so Ok in SAVE asks
        // instead of accepting. The question is modal and centred on the dialog: its position is
        // the dialog's plus half the difference in size.
        ovkFrameMemWarn* warn = f.dlg->warnDialog();
        QVERIFY(warn);
        QVERIFY(warn->isVisible());
        QVERIFY(f.dlg->isVisible());
        QVERIFY(f.dlg->warnPending());
        QCOMPARE(warn->message(), QStringLiteral("Overwritting ?"));
        QCOMPARE(warn->pos(), QPoint(f.dlg->x() + (f.dlg->width() - warn->width()) / 2,
                                     f.dlg->y() + (f.dlg->height() - warn->height()) / 2));
        QVERIFY(warn->isModal());
        QVERIFY(f.signalLog.isEmpty());

        // Close: the dialog stays for another name, not accepted; a second Ok asks again.
        QTest::mouseClick(warn->pushButtonClose, Qt::LeftButton);
        // timer_MemWarn is called by hand here to poll the answer. After Close the dialog stays
        // open, unaccepted, and a second Ok asks again.
        f.dlg->timer_MemWarn();
        QVERIFY(f.dlg->isVisible());
        QVERIFY(!f.dlg->isAccepted());
        QVERIFY(f.signalLog.isEmpty());
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(warn->isVisible());

        // Ok: the name is confirmed at the next poll of the prompt.
        QTest::mouseClick(warn->pushButtonOk, Qt::LeftButton);
        // The prompt's Ok is not acted on at once. The dialog stays visible until a later poll,
        // made without any hand call here, confirms the name within 2 seconds.
        QVERIFY(f.dlg->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!f.dlg->isVisible(), 2000);
        QVERIFY(f.dlg->isAccepted());
        QCOMPARE(f.signalLog, QStringList{"Nmeas"});
        int mode = -1, storage = -1;
        QCOMPARE(f.dlg->fileInfo(&mode, &storage), QStringLiteral("meas"));
        QCOMPARE(mode, 0);
        QCOMPARE(storage, 1);
    }

    // Escape on the question answers it as Close does: the dialog stays for another name.
    void escapeOnTheQuestionCountsAsClose() {
        Fixture f;
        setFileNames({"meas"});
        f.open(1, 0);
        f.dlg->showKmo8FileList(1);
        f.chooseStorage("KMO8");
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton); // empty name: refused
        QVERIFY(f.dlg->isVisible());
        QVERIFY(!f.dlg->warnDialog());
        f.dlg->lineEditFileName->setText(QStringLiteral("meas"));
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QTest::mouseClick(f.dlg->warnDialog()->pushButtonOk, Qt::LeftButton);
        // The earlier Ok was confirmed and the dialog hid. It is shown again so a third Ok raises
        // a fresh question.
        f.dlg->show(); // an Ok given to an earlier question must not answer the next one
        f.signalLog.clear();
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        ovkFrameMemWarn* warn = f.dlg->warnDialog();
        QVERIFY(warn->isVisible());
        // Escape hides the prompt. The next poll then treats the answer as Close and clears the
        // pending flag.
        QTest::keyClick(warn, Qt::Key_Escape);
        QVERIFY(!warn->isVisible());
        f.dlg->timer_MemWarn();
        QVERIFY(f.dlg->isVisible());
        QVERIFY(!f.dlg->isAccepted());
        QVERIFY(!f.dlg->warnPending());
        QVERIFY(f.signalLog.isEmpty());
    }

    void overwriteSearch_data() {
        QTest::addColumn<QString>("storage");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asks");
        QTest::newRow("listed on the instrument") << "KMO8" << 0 << "b" << true;
        // The search is case-sensitive, looks only in the table of the chosen storage and runs
        // only in SAVE. Besides a suffixed entry such as "meas_RTA.txt", a bare listed "b" matches
        // the name "b" too.
        QTest::newRow("other letter case") << "KMO8" << 0 << "B" << false;
        QTest::newRow("only on the SD card") << "KMO8" << 0 << "sd1" << false;
        QTest::newRow("on the SD card") << "SD CARD" << 0 << "sd1" << true;
        QTest::newRow("LOAD never asks") << "KMO8" << 1 << "b" << false;
        QTest::newRow("DELETE never asks") << "KMO8" << 2 << "b" << false;
    }
    void overwriteSearch() {
        QFETCH(QString, storage);
        QFETCH(int, operation);
        QFETCH(QString, name);
        QFETCH(bool, asks);
        Fixture f;
        f.open(2, operation);
        setFileNames({"a", "b", "c", "d", "e"});
        f.dlg->showKmo8FileList(5);
        setFileNames({"sd1"});
        f.dlg->showSdFileList(1);
        f.chooseStorage(storage.toLatin1().constData());
        f.dlg->lineEditFileName->setText(name);
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QCOMPARE(f.dlg->warnDialog() != nullptr && f.dlg->warnDialog()->isVisible(), asks);
        // Without a question, Ok accepts and hides the dialog, so the dialog stays visible exactly
        // when it asks.
        QCOMPARE(f.dlg->isVisible(), asks);
    }

    // ---- the end of a use ----

    void endings_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window close") << "window";
    }
    void endings() {
        QFETCH(QString, how);
        Fixture f;
        f.open(1, 1);
        f.chooseStorage("KMO8");
        // A use that ended with Ok leaves the flag set until the next showing.
        f.dlg->lineEditFileName->setText(QStringLiteral("x"));
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(f.dlg->isAccepted());
        // The next showing clears the flag set by the accepted Ok.
        f.open(1);
        QVERIFY(!f.dlg->isAccepted());
        f.dlg->lineEditFileName->setText(QStringLiteral("y"));
        // Close, Escape and the window's own close each hide the dialog without accepting or
        // emitting StorageName.
        if (how == "close")
            QTest::mouseClick(f.dlg->pushButtonClose, Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(f.dlg, Qt::Key_Escape);
        else
            f.dlg->close();
        QVERIFY(!f.dlg->isVisible());
        QVERIFY(!f.dlg->isAccepted());
        QVERIFY(!f.signalLog.contains(QStringLiteral("Ny")));
    }

    void closingWhileAskingDropsTheQuestion() {
        Fixture f;
        setFileNames({"dup"});
        f.open(2, 0);
        f.dlg->showSdFileList(1);
        f.dlg->lineEditFileName->setText(QStringLiteral("dup"));
        QTest::mouseClick(f.dlg->pushButtonOk, Qt::LeftButton);
        QVERIFY(f.dlg->warnDialog()->isVisible());
        // Status 3 while the question is open hides both windows and clears the pending answer, so
        // a later poll confirms nothing.
        f.dlg->setSDStatus(3); // the card goes while the question is open
        QVERIFY(!f.dlg->isVisible());
        QVERIFY(!f.dlg->warnDialog()->isVisible());
        QVERIFY(!f.dlg->warnPending());
        f.dlg->timer_MemWarn();
        QVERIFY(!f.dlg->isAccepted());
        QVERIFY(!f.signalLog.contains(QStringLiteral("Ndup")));
    }

    // ---- activity and input forwarding ----

    void activityReachesThePageStack() {
        Fixture f;
        f.open(1);
        f.input.presses = 0;
        // A click in the dialog reaches the stack as a press made by code at position (0,0), not
        // as the original event.
        QTest::mouseClick(f.dlg->pushButtonKeyboard, Qt::LeftButton);
        QVERIFY(f.input.presses >= 1);
        QVERIFY(!f.input.lastSpontaneous);
        QCOMPARE(f.input.lastPos, QPoint(0, 0));
        const int before = f.input.presses;
        // Changing the operation also passes a press on to the stack.
        f.dlg->comboBoxMode->setCurrentIndex(1);
        QVERIFY(f.input.presses > before);
        f.input.keys = 0;
        // A key pressed in the dialog reaches the stack exactly once.
        QTest::keyClick(f.dlg, Qt::Key_F1);
        QCOMPARE(f.input.keys, 1);
    }
};

QTEST_MAIN(TstFrameMem)
#include "tst_framemem.moc"
