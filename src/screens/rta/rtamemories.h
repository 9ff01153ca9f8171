#pragma once
// The RTA screen's quick memories and stored-result road: the Mem, MemUp, MemDown and File
// keys, the memory dialog and the overwrite prompt, the live snapshot and the result files.
// The window owns one and forwards its keys, slots and polls to it.

#include "screens/common/dialogpoll.h"
#include "screens/rta/rtaresultfile.h"

#include <QObject>
#include <QString>

class MemoryCommands;
class QMessageBox;
class QTimer;
class ovkFormRta;
class ovkFrameMem;
class ovkFrameMemWarn;

// "mem/Mem<n>_RTA.txt".
QString rtaMemoryPath(int n);
// Marks every memory whose file name ("Mem<n>_RTA.txt", any letter case) a line names.
void markMemoriesFromList(const QByteArray& text, bool* used, int count);
// The first of the digits 0..9 (tried in that order) in the name without "_RTA.txt";
// `current` when there is none.
int memorySlotFromName(const QString& name, int current);
QString stripRtaSuffix(const QString& name);

class RtaMemories : public QObject {
    Q_OBJECT
  public:
    // How long the File key waits for the first storage list before it gives up.
    static constexpr int kListWaitMs = 5000;

    explicit RtaMemories(ovkFormRta& window);
    ~RtaMemories() override;

    bool writeResultFile(const QString& path);
    bool readResultFile(const QString& path);
    void takeSnapshot();
    void restoreSnapshot();
    // Marks the memories that "tmp.dat" names or whose file is on disk.
    void readMemoryList(const QString& path = QStringLiteral("tmp.dat"));
    // Adds to `used` (kMemoryCount flags) every memory the PC holds: named in "tmp.dat" when it
    // was read, or with its file on disk. The instrument's report never unmarks those, so a
    // stored result is never overwritten without the question.
    void markStoredMemories(bool* used) const;

    void memKey();
    void memUp();
    void memDown();
    void fileKey();
    void pollFileDialog();
    void pollOverwritePrompt();
    void fileList(int kind, int count);

    void StorageChanged(int index);
    void StorageTypeChanged(int type);
    void StorageName(const QString& name);

    ovkFrameMem* fileDialog() const { return dialog; }
    ovkFrameMemWarn* overwritePrompt() const { return prompt; }
    QMessageBox* messageBox() const { return notice; }
    bool isWaitingForList() const { return waiting; }
    void setListWaitMs(int ms);
    bool isDialogVisible() const;

  private:
    RtaSnapshot current() const;
    void applyResult(const RtaSnapshot& r);
    void storeMemory(int n);
    // A confirmed LOAD: the recall starts (or goes on) whatever the PC holds of the result.
    void loadResult(int storage, const QString& name);
    // The PC's copy of a stored result, read when the name is safe and the file readable;
    // false (traced) when nothing was read.
    bool readPcCopy(const QString& name);
    void finishOpening();
    void endWait();
    void tell(const QString& text);

    ovkFormRta& w;
    RtaSnapshot snapshot;
    ovkFrameMem* dialog = nullptr;
    ovkFrameMemWarn* prompt = nullptr;
    QMessageBox* notice = nullptr;
    MemoryCommands* commands = nullptr;
    QTimer* listTimer = nullptr;
    bool waiting = false;
    bool listedInMemoryList[10] = {};
    PendingDialog filePending;
    PendingDialog overwritePending;
};
