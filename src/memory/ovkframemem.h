#pragma once
// The memory and file dialog of the RTA, FFT and RT60 windows: the user picks SAVE, LOAD or
// DELETE, a storage place and a name, typed on the on-screen keyboard or picked from the
// instrument's file lists. The dialog does no file work: it reports each choice through its
// signals and leaves the confirmed name and its accepted flag for the owner to poll. Its
// rules are memoryrules; this class mirrors them into the form.

#include "widgets/inputrelay.h"
#include "memory/memoryrules.h"

#include "ui_framemem.h"

#include <QDialog>

class ovkFrameMemWarn;
class QMessageBox;
class QTableWidget;
class QTimer;

class ovkFrameMem : public QDialog, public Ui_FrameMem {
    Q_OBJECT

  public:
    // parent: the owner window; fileType: 0 RTA, 1 FFT, 2 RT60 (memoryFileType). The flags
    // are not used: the dialog is always a frameless top-level window.
    explicit ovkFrameMem(QWidget* parent = nullptr, Qt::WindowFlags flags = {}, int fileType = 0);

    // The instrument's SD-card state: 1 no card, 2 card present, 3 card removed. A card removed
    // while "SD CARD" is chosen closes the shown dialog, not accepted; a hidden one keeps its
    // ending.
    void setSDStatus(int status);
    // Before each showing: the entries the SD state allows, the keyboard closed, the name
    // field empty, and both choices reported again (StorageChanged, then StorageTypeChanged).
    void refresh();

    // Put the first count names of fileNameList into that table, four to a row.
    void showSdFileList(int count);
    void showMemFileList(int count);
    void showKmo8FileList(int count);

    // True when the last use ended with a confirmed name (false from each showing on).
    bool isAccepted() const { return acceptedFlag; }
    // *mode: 0 SAVE, 1 LOAD, 2 DELETE; *storage: 0 SD card, 1 the instrument, 2 the memory
    // store (unchanged for no place). Returns the confirmed name, without suffix, as the
    // instrument got it: an owner that makes a PC path of it checks it with isSafeFileName.
    QString fileInfo(int* mode, int* storage) const;

    // The keypad highlight; this program never sets one, so there is nothing to clear.
    void clearFocusHighlight() {}

    // Every listed item back to the table colour, and the name field emptied.
    void resetTables();

    int fileType() const { return type; }
    const QString& fileSuffix() const { return suffix; }
    const MemoryFileType* fileTypeInfo() const { return memoryFileType(type); }
    int sdStatus() const { return sdState; }
    bool keyboardOpen() const { return keyboardIsOpen; }
    int upperCase() const { return upperCaseLetters; }
    QString confirmedName() const { return confirmed; }
    // The overwrite prompt and the invalid-name box, null until first needed.
    ovkFrameMemWarn* warnDialog() const { return warnPrompt; }
    QMessageBox* invalidNameBox() const { return invalidBox; }
    bool warnPending() const { return warnIsPending; }

  public slots:
    virtual void ClearFocus();
    virtual void timer_MemWarn();

  signals:
    void StorageChanged(int index);
    void StorageTypeChanged(int mode);
    void StorageName(QString name);

  protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private slots:
    // Qt 6 combo boxes report the index only; the handlers take the entry's text from it.
    void on_comboBoxStorage_currentIndexChanged(int index);
    void on_comboBoxMode_currentIndexChanged(int index);
    void on_pushButtonOk_pressed();
    void on_pushButtonOk_released();
    void on_pushButtonClose_pressed();
    void on_pushButtonClose_released();
    void on_pushButtonKeyboard_pressed();
    void on_tableWidgetSD_cellPressed(int row, int column);
    void on_tableWidgetMem_cellPressed(int row, int column);
    void on_tableWidgetKmo8_cellPressed(int row, int column);

    void on_pushButton0_pressed();
    void on_pushButton1_pressed();
    void on_pushButton2_pressed();
    void on_pushButton3_pressed();
    void on_pushButton4_pressed();
    void on_pushButton5_pressed();
    void on_pushButton6_pressed();
    void on_pushButton7_pressed();
    void on_pushButton8_pressed();
    void on_pushButton9_pressed();
    void on_pushButtonA_pressed();
    void on_pushButtonB_pressed();
    void on_pushButtonC_pressed();
    void on_pushButtonD_pressed();
    void on_pushButtonE_pressed();
    void on_pushButtonF_pressed();
    void on_pushButtonG_pressed();
    void on_pushButtonH_pressed();
    void on_pushButtonI_pressed();
    void on_pushButtonJ_pressed();
    void on_pushButtonK_pressed();
    void on_pushButtonL_pressed();
    void on_pushButtonM_pressed();
    void on_pushButtonN_pressed();
    void on_pushButtonO_pressed();
    void on_pushButtonP_pressed();
    void on_pushButtonQ_pressed();
    void on_pushButtonR_pressed();
    void on_pushButtonS_pressed();
    void on_pushButtonT_pressed();
    void on_pushButtonU_pressed();
    void on_pushButtonV_pressed();
    void on_pushButtonW_pressed();
    void on_pushButtonX_pressed();
    void on_pushButtonY_pressed();
    void on_pushButtonZ_pressed();
    void on_pushButtonLeftB_pressed();
    void on_pushButtonRightB_pressed();
    void on_pushButtonDash_pressed();
    void on_pushButtonHyphen_pressed();
    void on_pushButtonDot_pressed();
    void on_pushButtonCap_pressed();
    void on_pushButtonBack_pressed();

  private:
    void storageHandler(const QString& text);
    void modeHandler(const QString& text);
    void pressKey(const char* objectName);
    void cellPressed(QTableWidget* table, int row, int column);
    void fillFileTable(QTableWidget* table, int count);
    // Brings the storage list to `target`: the memory entry first, then the SD entry, each
    // insertion or removal running the storage handler when it moves the current entry.
    void applyStorage(StorageSet target);
    StorageSet storageSet() const;
    void emptySdTable();
    QStringList listedNames(const QTableWidget* table) const;
    void askOverwrite();
    void showInvalidName();
    void confirm(const QString& name);
    void closeUnaccepted();
    void setKeyboardPicture(bool open);

    int type = 0;
    QString suffix;
    int sdState = SdUnknown;
    bool acceptedFlag = false;
    bool closingWithOk = false;
    InputRelay inputRelay;
    QString confirmed;
    bool keyboardIsOpen = false;
    int upperCaseLetters = 0;
    int lastCellRow = 0;
    int lastCellColumn = 0;
    ovkFrameMemWarn* warnPrompt = nullptr;
    QTimer* warnTimer = nullptr;
    bool warnIsPending = false;
    QMessageBox* invalidBox = nullptr;
};
