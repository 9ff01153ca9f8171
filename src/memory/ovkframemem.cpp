/*
 * A file dialog that turns combo choices, on-screen key presses and table cell presses into calls
 * to the memory rules, and mirrors the results into its widgets. The owner drives it with
 * setSDStatus, refresh and the show*FileList calls, and hears back through StorageChanged,
 * StorageTypeChanged and StorageName. Ok either acts at once or, for SAVE onto a listed name,
 * opens an overwrite question that a 200 ms timer polls until it is answered. The state shared
 * across these paths is sdState, confirmed, acceptedFlag, closingWithOk, warnIsPending,
 * keyboardIsOpen and the last pressed cell. After the dialog closes, fileInfo reads back the
 * operation, the storage code and the kept name.
 */
#include "memory/ovkframemem.h"

#include "link/packetbuffers.h"
#include "widgets/sharedstyles.h"
#include "widgets/inputrelay.h"
#include "widgets/widgetpictures.h"
#include "memory/ovkframememwarn.h"
#include "memory/safefilename.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace {

// The same colour as the Cap key's background in capKeyStyle; it is given back to every item on
// reset and to the previously pressed cell.
const QColor kItemColour(145, 170, 200);
// While the overwrite question is pending, timer_MemWarn checks it at this interval.
constexpr int kWarnPollMs = 200;

// Index of the text in kMemOperationNames, -1 for any other text; for example "LOAD" gives 1,
// which is MemLoad.
int operationOf(const QString& text) {
    for (int i = 0; i < 3; ++i)
        if (text == QLatin1String(kMemOperationNames[i])) return i;
    return -1;
}

} // namespace

// The window is always created with Qt::SplashScreen, whatever flags are passed.
ovkFrameMem::ovkFrameMem(QWidget* parent, Qt::WindowFlags flags, int fileType)
    : QDialog(parent, Qt::SplashScreen), type(fileType) {
    Q_UNUSED(flags);
    setupUi(this);
    comboBoxMode->setStyleSheet(comboNormalStyle);
    comboBoxStorage->setStyleSheet(comboNormalStyle);
    // For an unknown fileType the suffix stays empty, the form's label is kept and the name field
    // gets no length limit.
    if (const MemoryFileType* info = memoryFileType(fileType)) {
        suffix = QLatin1String(info->suffix);
        labelFileType->setText(QLatin1String(info->typeLabel));
        lineEditFileName->setMaxLength(kMaxFileNameLength);
    }

    stackedWidget->setCurrentIndex(PageMem);
    // Four columns of 92 px and rows of 23 px, with no headers; fileListCell relies on the four
    // columns.
    for (QTableWidget* table : {tableWidgetSD, tableWidgetMem, tableWidgetKmo8}) {
        table->setColumnCount(kFileTableColumns);
        table->horizontalHeader()->setDefaultSectionSize(kFileTableColumnWidth);
        table->verticalHeader()->setDefaultSectionSize(kFileTableRowHeight);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->verticalScrollBar()->setStyleSheet(scrollBarStyle);
        table->verticalScrollBar()->setMaximum(5);
        table->verticalScrollBar()->setSingleStep(5);
    }

    setBackgroundPicture(pushButtonClose, QStringLiteral("279.bmp"));
    setBackgroundPicture(pushButtonClose2, QStringLiteral("476.bmp"));
    setBackgroundPicture(pushButtonOk, QStringLiteral("278.bmp"));
    // The keyboard key starts with its closed picture, the same one on_pushButtonKeyboard_pressed
    // uses whenever the keyboard page is left.
    setKeyboardPicture(false);

    // Every release of a dialog button or of a listed key sends an activity press. Keys are looked
    // up by object name from kMemKeys, and a name the form lacks is skipped.
    for (QPushButton* b : {pushButtonOk, pushButtonClose, pushButtonClose2, pushButtonKeyboard})
        connect(b, &QPushButton::released, this, &ovkFrameMem::ClearFocus);
    for (const MemKey& key : kMemKeys)
        if (auto* b = findChild<QPushButton*>(QLatin1String(key.objectName)))
            connect(b, &QPushButton::released, this, &ovkFrameMem::ClearFocus);

    move(40, 29);
}

// ---- owner's operations -------------------------------------------------------------------

void ovkFrameMem::setSDStatus(int status) {
    // A repeated report of the same status does nothing, so the list and the SD table change only
    // on a transition.
    if (status == sdState) return;
    sdState = status;
    // Only a dialog still shown is closed: one already confirmed keeps its ending.
    if (status == SdRemoved && isVisible() && comboBoxStorage->currentText() == QLatin1String(kSdCardEntry))
        closeUnaccepted();
    // SdPresent adds "SD CARD" at the top of the list, SdNoCard and SdRemoved take it out, and
    // SdUnknown leaves it as it is.
    applyStorage(storageForSdStatus(storageSet(), status));
    // Only a removal empties the SD table; SdNoCard leaves its contents.
    if (status == SdRemoved) emptySdTable();
}

// Brings the form in line with the current SD status before a showing. "SD CARD" is listed exactly
// while a card is present, and an open keyboard is toggled. storageHandler then closes the
// keyboard and shows the chosen place's table, and both handlers emit their signals again for the
// current choices.
void ovkFrameMem::refresh() {
    applyStorage(storageForShowing(storageSet(), sdState));
    if (sdState != SdPresent) emptySdTable();
    if (keyboardIsOpen) on_pushButtonKeyboard_pressed();
    storageHandler(comboBoxStorage->currentText());
    modeHandler(comboBoxMode->currentText());
}

// All three show*FileList calls take count names from the shared fileNameList into their own
// table.
void ovkFrameMem::showSdFileList(int count) {
    fillFileTable(tableWidgetSD, count);
}

void ovkFrameMem::showMemFileList(int count) {
    fillFileTable(tableWidgetMem, count);
}

void ovkFrameMem::showKmo8FileList(int count) {
    fillFileTable(tableWidgetKmo8, count);
}

// mode receives the operation index. storage receives the StoragePlace code of the chosen entry
// and is left untouched when no entry matches. The returned name is the one Ok last kept in
// confirmed.
QString ovkFrameMem::fileInfo(int* mode, int* storage) const {
    if (mode) *mode = comboBoxMode->currentIndex();
    if (storage)
        if (const StoragePlace* place = storagePlaceOf(comboBoxStorage->currentText()))
            *storage = place->code;
    return confirmed;
}

// Gives every item in all three tables the item colour back, which removes a pressed cell's
// highlight, and empties the name field.
void ovkFrameMem::resetTables() {
    for (QTableWidget* table : {tableWidgetSD, tableWidgetMem, tableWidgetKmo8})
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* item = table->item(r, c)) item->setBackground(kItemColour);
    lineEditFileName->clear();
}

// ---- handlers -----------------------------------------------------------------------------

void ovkFrameMem::on_comboBoxStorage_currentIndexChanged(int index) {
    // While entries are removed, the index can be -1; itemText then returns an empty text, and
    // storagePageOf maps that to the current page.
    storageHandler(comboBoxStorage->itemText(index));
}

void ovkFrameMem::on_comboBoxMode_currentIndexChanged(int index) {
    modeHandler(comboBoxMode->itemText(index));
}

// Shows the chosen place's table and closes the keyboard. In LOAD or DELETE it also clears the
// highlights and the field.
void ovkFrameMem::storageHandler(const QString& text) {
    stackedWidget->setCurrentIndex(storagePageOf(text, stackedWidget->currentIndex()));
    setKeyboardPicture(false);
    keyboardIsOpen = false;
    const int operation = comboBoxMode->currentIndex();
    if (operation == MemLoad || operation == MemDelete) resetTables();
    sendActivityPress(this);
    // This is the list index, not the place code: with "SD CARD" absent, "KMO8" has index 0.
    emit StorageChanged(comboBoxStorage->currentIndex());
}

void ovkFrameMem::modeHandler(const QString& text) {
    const int operation = operationOf(text);
    if (operation >= 0) {
        pushButtonKeyboard->setVisible(operation == MemSave);
        // SAVE drops "MEMORY"; LOAD lists "SD CARD" only while a card is present; LOAD and DELETE
        // offer "MEMORY" unless the owner's file type has memoryInLoadDelete false, which is the
        // RT60 entry.
        applyStorage(storageForOperation(storageSet(), operation, fileTypeInfo(), sdState));
        // LOAD and DELETE show the chosen place's table, or the instrument's table when the text
        // names no place; SAVE returns to the keyboard page only if the keyboard was open.
        if (operation != MemSave)
            stackedWidget->setCurrentIndex(storagePageOf(comboBoxStorage->currentText(), PageKmo8));
        else if (keyboardIsOpen)
            stackedWidget->setCurrentIndex(PageKeyboard);
    }
    // This also runs for a text that names no operation, so every mode change clears the
    // highlights and the field.
    resetTables();
    sendActivityPress(this);
    emit StorageTypeChanged(comboBoxMode->currentIndex());
}

void ovkFrameMem::on_pushButtonOk_pressed() {}

void ovkFrameMem::on_pushButtonClose_pressed() {}

// The SD table's names are searched when "SD CARD" is chosen and the instrument's table otherwise;
// the memory table is never searched.
void ovkFrameMem::on_pushButtonOk_released() {
    const QString storageText = comboBoxStorage->currentText();
    const QTableWidget* searched =
        storageText == QLatin1String(kSdCardEntry) ? tableWidgetSD : tableWidgetKmo8;
    const QString field = lineEditFileName->text();
    const OkDecision d =
        decideOk(field, comboBoxMode->currentIndex(), storageText, sdState, listedNames(searched), suffix);
    // The field is rewritten only when decideOk dropped a leading space. For example, the " " left
    // by an empty cell becomes "".
    if (d.name != field) lineEditFileName->setText(d.name);

    switch (d.verdict) {
    case OkVerdict::Ignore:
        break;
    case OkVerdict::CloseUnaccepted:
        closeUnaccepted();
        break;
    case OkVerdict::InvalidName:
        showInvalidName();
        break;
    case OkVerdict::SdCardMissing: {
        // Removes "SD CARD" and keeps "MEMORY" as it is. If "SD CARD" was the current entry, the
        // list moves to another entry and its index signal runs storageHandler.
        applyStorage({false, storageSet().memory});
        emptySdTable();
        break;
    }
    case OkVerdict::AskOverwrite:
        // The name is kept before asking. If the question is declined, timer_MemWarn clears
        // acceptedFlag and the dialog stays open.
        confirmed = d.name;
        askOverwrite();
        break;
    case OkVerdict::Confirm:
        confirmed = d.name;
        // While an earlier question is still pending, nothing is confirmed here; timer_MemWarn
        // confirms the field's text if that question is accepted.
        if (!warnIsPending) confirm(d.name);
        break;
    }
}

void ovkFrameMem::on_pushButtonClose_released() {
    closeUnaccepted();
}

void ovkFrameMem::timer_MemWarn() {
    // Nothing happens until the prompt is hidden. After that the polling stops and the field's
    // current text is confirmed if the prompt was accepted; otherwise the dialog is marked
    // unaccepted and stays open.
    if (!warnIsPending || (warnPrompt && warnPrompt->isVisible())) return;
    warnIsPending = false;
    warnTimer->stop();
    if (warnPrompt && warnPrompt->isAccepted())
        confirm(lineEditFileName->text());
    else
        acceptedFlag = false;
}

void ovkFrameMem::ClearFocus() {
    // Only an activity press is sent; no focus call is made here.
    sendActivityPress(this);
}

// ---- keyboard and tables ------------------------------------------------------------------

void ovkFrameMem::on_pushButtonKeyboard_pressed() {
    // Toggles between the keyboard page and the chosen place's table, falling back to the memory
    // page for a text that names no place. The key's picture and keyboardIsOpen follow the new
    // state.
    if (stackedWidget->currentIndex() != PageKeyboard) {
        stackedWidget->setCurrentIndex(PageKeyboard);
        setKeyboardPicture(true);
        keyboardIsOpen = true;
    } else {
        stackedWidget->setCurrentIndex(PageMem);
        setKeyboardPicture(false);
        stackedWidget->setCurrentIndex(storagePageOf(comboBoxStorage->currentText(), PageMem));
        keyboardIsOpen = false;
    }
    sendActivityPress(this);
}

// Cap only flips upperCaseLetters and restyles the Cap key, leaving the field as it is. Other keys
// rewrite the field only when applyKey changed it; a letter pressed on a full 12-character field
// changes nothing.
void ovkFrameMem::pressKey(const char* objectName) {
    const MemKey* key = memKeyOf(QLatin1String(objectName));
    // An object name missing from kMemKeys is ignored.
    if (!key) return;
    const KeyResult r = applyKey(lineEditFileName->text(), upperCaseLetters, *key);
    if (key->action == MemKeyAction::Cap) {
        upperCaseLetters = r.upperCase;
        pushButtonCap->setStyleSheet(capKeyStyle(upperCaseLetters));
        return;
    }
    if (r.field != lineEditFileName->text()) lineEditFileName->setText(r.field);
}

void ovkFrameMem::on_tableWidgetSD_cellPressed(int row, int column) {
    cellPressed(tableWidgetSD, row, column);
}

void ovkFrameMem::on_tableWidgetMem_cellPressed(int row, int column) {
    cellPressed(tableWidgetMem, row, column);
}

void ovkFrameMem::on_tableWidgetKmo8_cellPressed(int row, int column) {
    cellPressed(tableWidgetKmo8, row, column);
}

void ovkFrameMem::cellPressed(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    // The field takes the cell text less the suffix; for example, "TEST_RTA.txt" with suffix
    // "_RTA.txt" gives "TEST".
    lineEditFileName->setText(
        nameFromCell(item != nullptr, item ? item->text() : QString(), table == tableWidgetSD, suffix));
    // One remembered cell serves the three tables: only this table's item at that place is
    // given its colour back, when there is one.
    if (lastCellRow >= 0 && lastCellRow < table->rowCount() && lastCellColumn >= 0 &&
        lastCellColumn < table->columnCount())
        if (QTableWidgetItem* last = table->item(lastCellRow, lastCellColumn))
            last->setBackground(kItemColour);
    table->setStyleSheet(tableStyle);
    // Remembered for the next press, in whichever table that press happens.
    lastCellRow = row;
    lastCellColumn = column;
    sendActivityPress(this);
}

void ovkFrameMem::fillFileTable(QTableWidget* table, int count) {
    // The count is bounded to 0..kFileNameCount first. Rows are then ceil(count / 4): 9 names give
    // 3 rows, the ninth at (2, 0). Zero names clear the items but keep the old row count.
    count = fileListCount(count);
    // clearContents deletes the items but keeps the rows, so no stale name stays behind after a
    // shorter list.
    table->clearContents();
    table->setRowCount(fileListRows(count, table->rowCount()));
    for (int i = 0; i < count; ++i) {
        const TableCell cell = fileListCell(i);
        table->setItem(cell.row, cell.column,
                       new QTableWidgetItem(fieldText(fileNameList[i], kFileNameSize)));
    }
}

// ---- helpers ------------------------------------------------------------------------------

void ovkFrameMem::applyStorage(StorageSet target) {
    // Only the entries that differ are changed. "MEMORY" is appended at the end and "SD CARD"
    // inserted at the top, which keeps the fixed order SD CARD, KMO8, MEMORY.
    const StorageSet current = storageSet();
    if (target.memory != current.memory) {
        if (target.memory)
            comboBoxStorage->addItem(QLatin1String(kMemoryEntry));
        else
            comboBoxStorage->removeItem(comboBoxStorage->findText(QLatin1String(kMemoryEntry)));
    }
    if (target.sdCard != current.sdCard) {
        if (target.sdCard)
            comboBoxStorage->insertItem(0, QLatin1String(kSdCardEntry));
        else
            comboBoxStorage->removeItem(comboBoxStorage->findText(QLatin1String(kSdCardEntry)));
    }
}

// The list's own entries are read back into the two flags, so the combo is the only record of
// which places are offered.
StorageSet ovkFrameMem::storageSet() const {
    QStringList entries;
    for (int i = 0; i < comboBoxStorage->count(); ++i)
        entries << comboBoxStorage->itemText(i);
    return storageSetOf(entries);
}

void ovkFrameMem::emptySdTable() {
    // Leaves the SD table with kSdTableEmptyRows blank rows.
    tableWidgetSD->clearContents();
    tableWidgetSD->setRowCount(kSdTableEmptyRows);
}

QStringList ovkFrameMem::listedNames(const QTableWidget* table) const {
    QStringList names;
    // The names are collected column by column; isListedName does not depend on their order.
    for (int c = 0; c < table->columnCount(); ++c)
        for (int r = 0; r < table->rowCount(); ++r)
            if (const QTableWidgetItem* item = table->item(r, c)) names << item->text();
    return names;
}

void ovkFrameMem::askOverwrite() {
    // The prompt and its timer are created once, on first use, and reused for every later
    // question.
    if (!warnPrompt) warnPrompt = new ovkFrameMemWarn(this, {}, kOverwriteQuestion);
    if (!warnTimer) {
        warnTimer = new QTimer(this);
        connect(warnTimer, &QTimer::timeout, this, &ovkFrameMem::timer_MemWarn);
    }
    warnPrompt->setMessage(kOverwriteQuestion);
    warnTimer->start(kWarnPollMs);
    warnPrompt->setModal(true);
    // Centred over the dialog: a 300-wide prompt over a 400-wide dialog at x 40 sits at 40 + 50 =
    // 90.
    warnPrompt->move(x() + (width() - warnPrompt->width()) / 2, y() + (height() - warnPrompt->height()) / 2);
    warnPrompt->show();
    warnPrompt->raise();
    warnPrompt->activateWindow();
    // Set last. hideEvent and reject rely on this flag to tell that the question is open.
    warnIsPending = true;
}

void ovkFrameMem::showInvalidName() {
    // Created once, with this dialog as its parent, and shown again for each invalid name.
    if (!invalidBox) {
        invalidBox = new QMessageBox(QMessageBox::Critical, QString(), QLatin1String(kInvalidFileNameText),
                                     QMessageBox::Ok, this, Qt::SplashScreen);
        invalidBox->setTextFormat(Qt::PlainText);
        // Shown without a nested event loop; being modal it still holds the user until closed.
        invalidBox->setWindowModality(Qt::ApplicationModal);
    }
    invalidBox->show();
    invalidBox->raise();
    invalidBox->activateWindow();
}

void ovkFrameMem::confirm(const QString& name) {
    // The order matters. StorageName goes out first. Then acceptedFlag is set and closingWithOk is
    // held true around close(), so closeEvent keeps the flag. It is cleared afterwards so that any
    // later close counts as unaccepted.
    emit StorageName(name);
    acceptedFlag = true;
    closingWithOk = true;
    close();
    closingWithOk = false;
}

void ovkFrameMem::closeUnaccepted() {
    // acceptedFlag is cleared before closing, whatever the close path does.
    acceptedFlag = false;
    close();
}

void ovkFrameMem::setKeyboardPicture(bool open) {
    setBackgroundPicture(pushButtonKeyboard, open ? QStringLiteral("286.bmp") : QStringLiteral("285.bmp"));
}

// ---- events -------------------------------------------------------------------------------

bool ovkFrameMem::event(QEvent* e) {
    // Input goes first to the page stack behind the owner, and from there up to the main
    // window, which counts it as user activity.
    QWidget* owner = parentWidget();
    inputRelay.relay(owner != nullptr ? owner->parentWidget() : nullptr, e);
    return QDialog::event(e);
}

// Each showing starts unaccepted and takes the keyboard, so typed keys reach this dialog.
void ovkFrameMem::showEvent(QShowEvent* e) {
    acceptedFlag = false;
    QDialog::showEvent(e);
    grabKeyboard();
}

void ovkFrameMem::hideEvent(QHideEvent* e) {
    // The keyboard is given back before hiding, and again in closeEvent.
    releaseKeyboard();
    // Hidden while the overwrite question is open: that question no longer belongs to a use.
    if (warnIsPending) {
        // warnTimer and warnPrompt exist here, because only askOverwrite sets warnIsPending, and
        // it creates both first.
        warnIsPending = false;
        warnTimer->stop();
        warnPrompt->hide();
    }
    QDialog::hideEvent(e);
}

void ovkFrameMem::closeEvent(QCloseEvent* e) {
    // QDialog's own close handling would reject; only Ok's own close keeps the flag.
    if (!closingWithOk) acceptedFlag = false;
    releaseKeyboard();
    // Accepting the event lets the close go ahead.
    e->accept();
}

void ovkFrameMem::reject() {
    // The open question hands its keys to this dialog first; its Escape answers the question
    // alone and leaves the dialog open for another name.
    if (warnIsPending && warnPrompt && warnPrompt->isVisible()) return;
    // Escape lands here: it counts as Close.
    acceptedFlag = false;
    // QDialog::reject hides the dialog with a Rejected result.
    QDialog::reject();
}

// ---- the keys -----------------------------------------------------------------------------

void ovkFrameMem::on_pushButton0_pressed() {
    // Each key slot passes its own object name. That name must match a kMemKeys entry, or the
    // press is dropped.
    pressKey("pushButton0");
}
void ovkFrameMem::on_pushButton1_pressed() {
    pressKey("pushButton1");
}
void ovkFrameMem::on_pushButton2_pressed() {
    pressKey("pushButton2");
}
void ovkFrameMem::on_pushButton3_pressed() {
    pressKey("pushButton3");
}
void ovkFrameMem::on_pushButton4_pressed() {
    pressKey("pushButton4");
}
void ovkFrameMem::on_pushButton5_pressed() {
    pressKey("pushButton5");
}
void ovkFrameMem::on_pushButton6_pressed() {
    pressKey("pushButton6");
}
void ovkFrameMem::on_pushButton7_pressed() {
    pressKey("pushButton7");
}
void ovkFrameMem::on_pushButton8_pressed() {
    pressKey("pushButton8");
}
void ovkFrameMem::on_pushButton9_pressed() {
    pressKey("pushButton9");
}
void ovkFrameMem::on_pushButtonA_pressed() {
    pressKey("pushButtonA");
}
void ovkFrameMem::on_pushButtonB_pressed() {
    pressKey("pushButtonB");
}
void ovkFrameMem::on_pushButtonC_pressed() {
    pressKey("pushButtonC");
}
void ovkFrameMem::on_pushButtonD_pressed() {
    pressKey("pushButtonD");
}
void ovkFrameMem::on_pushButtonE_pressed() {
    pressKey("pushButtonE");
}
void ovkFrameMem::on_pushButtonF_pressed() {
    pressKey("pushButtonF");
}
void ovkFrameMem::on_pushButtonG_pressed() {
    pressKey("pushButtonG");
}
void ovkFrameMem::on_pushButtonH_pressed() {
    pressKey("pushButtonH");
}
void ovkFrameMem::on_pushButtonI_pressed() {
    pressKey("pushButtonI");
}
void ovkFrameMem::on_pushButtonJ_pressed() {
    pressKey("pushButtonJ");
}
void ovkFrameMem::on_pushButtonK_pressed() {
    pressKey("pushButtonK");
}
void ovkFrameMem::on_pushButtonL_pressed() {
    pressKey("pushButtonL");
}
void ovkFrameMem::on_pushButtonM_pressed() {
    pressKey("pushButtonM");
}
void ovkFrameMem::on_pushButtonN_pressed() {
    pressKey("pushButtonN");
}
void ovkFrameMem::on_pushButtonO_pressed() {
    pressKey("pushButtonO");
}
void ovkFrameMem::on_pushButtonP_pressed() {
    pressKey("pushButtonP");
}
void ovkFrameMem::on_pushButtonQ_pressed() {
    pressKey("pushButtonQ");
}
void ovkFrameMem::on_pushButtonR_pressed() {
    pressKey("pushButtonR");
}
void ovkFrameMem::on_pushButtonS_pressed() {
    pressKey("pushButtonS");
}
void ovkFrameMem::on_pushButtonT_pressed() {
    pressKey("pushButtonT");
}
void ovkFrameMem::on_pushButtonU_pressed() {
    pressKey("pushButtonU");
}
void ovkFrameMem::on_pushButtonV_pressed() {
    pressKey("pushButtonV");
}
void ovkFrameMem::on_pushButtonW_pressed() {
    pressKey("pushButtonW");
}
void ovkFrameMem::on_pushButtonX_pressed() {
    pressKey("pushButtonX");
}
void ovkFrameMem::on_pushButtonY_pressed() {
    pressKey("pushButtonY");
}
void ovkFrameMem::on_pushButtonZ_pressed() {
    pressKey("pushButtonZ");
}
void ovkFrameMem::on_pushButtonLeftB_pressed() {
    pressKey("pushButtonLeftB");
}
void ovkFrameMem::on_pushButtonRightB_pressed() {
    pressKey("pushButtonRightB");
}
void ovkFrameMem::on_pushButtonDash_pressed() {
    pressKey("pushButtonDash");
}
void ovkFrameMem::on_pushButtonHyphen_pressed() {
    pressKey("pushButtonHyphen");
}
void ovkFrameMem::on_pushButtonDot_pressed() {
    pressKey("pushButtonDot");
}
void ovkFrameMem::on_pushButtonCap_pressed() {
    pressKey("pushButtonCap");
}
void ovkFrameMem::on_pushButtonBack_pressed() {
    pressKey("pushButtonBack");
}
