#pragma once
// The road of stored results that the spectrum screens (RTA, FFT) share: the ten quick
// memories with the Mem, MemUp and MemDown keys and the overwrite question, the File key's
// memory dialog and what a confirmed SAVE, LOAD or DELETE does on the PC, the live snapshot
// kept while a stored result is shown, and Return out of it. The instrument holds the results
// and the PC's files are their mirror: what happens to a PC copy never changes a command.
// Each screen states its commands and rules in a StoredResultsConfig and gives its result
// file, its snapshot and its locks by deriving.

#include "screens/common/dialogpoll.h"
#include "screens/common/filedialogroad.h"
#include "screens/common/resultfile.h"

#include <QList>
#include <QObject>
#include <QString>

class QMessageBox;
class QPushButton;
class QWidget;
class SpectrumWindow;
class ovkFrameMem;
class ovkFrameMemWarn;

struct StoredResultsConfig {
    const char* screen; // names the screen in traces
    int fileType;       // of kMemoryFileTypes: the suffix and the memory dialog's commands
    int memCode;        // the Mem key, first on every press; -1: the key sends nothing
    int memUpCode;
    int memDownCode;
    bool stepSendsFirst;         // MemUp and MemDown send first, even at the ends; else only on a change
    int overwriteOkCode;         // the overwrite question's answer, after the file; -1: none
    int overwriteCloseCode;      //
    bool saveWritesPcCopy;       // a confirmed SAVE also writes a PC file of that name
    bool numberAfterMem;         // a memory number is "Mem" and a digit, any case; else any digit
    bool failedStoreMarks;       // a quick memory whose PC file failed is marked all the same
    bool filesOnDiskMark;        // memory files on the PC mark memories whatever the instrument says
    bool titleDropsPlace;        // a file's title also loses "/sd/" (SD card) or "./" (instrument)
    bool unreadRecallTold;       // a Mem recall that reads nothing is told and keeps the title
    const ResultShape* shape;    // a result of the screen's kind: nothing else is written over
    const char* storeFailedText; // told when a quick memory's file is not written; %1 n, %2 path
};

inline constexpr int kQuickMemoryCount = 10;

// "mem/Mem<n><suffix>".
QString quickMemoryPath(int n, const char* suffix);
// Marks every memory whose file name ("Mem<n><suffix>", any letter case) a line names.
void markMemoriesFromList(const QByteArray& text, bool* used, int count, const char* suffix);
// The name without every copy of the suffix, letter case ignored.
QString withoutSuffix(const QString& name, const char* suffix);
// The first memory number 0..9 (tried in that order) that the name without the suffix holds,
// as "Mem" and the digit (any case) when `afterMem`, else as the digit alone; `current` when
// it holds none.
int memoryNumberFromName(const QString& name, int current, const char* suffix, bool afterMem);

class StoredResults : public QObject {
    Q_OBJECT
  public:
    struct Keys {
        QPushButton* mem;
        QPushButton* file;
        QWidget* op;
    };

    StoredResults(SpectrumWindow& window, const StoredResultsConfig& config, const Keys& keys);
    ~StoredResults() override;

    // ---- quick memories ----
    int memoryIndex() const { return memoryNumber; }
    bool isMemoryUsed(int n) const { return n >= 0 && n < kQuickMemoryCount && used[n]; }
    // -1..9; anything else is no memory.
    void setMemoryIndex(int n);
    // The instrument's marks, replacing all (the PC's files added where they count).
    void replaceUsed(const bool* flags);
    // "Memory<n>" on the Mem key, red while memory n is used, green while free.
    void showMemoryKey();
    // Marks what "tmp.dat" names (and, where they count, the memory files on disk). Anything
    // but a regular file under the name counts as no list; a huge file is read in part only.
    void readMemoryList(const QString& path = QStringLiteral("tmp.dat"));
    QString memoryPath(int n) const;

    void memKey();
    void memUp();
    void memDown();
    void pollOverwritePrompt();

    // ---- the File key ----
    void fileKey();
    void fileList(int kind, int count);
    void pollFileDialog();
    // The screen is left: a File key still waiting for a list gives up.
    void cancelWait();

    // ---- Return ----
    // True while a stored result is shown, reported by the instrument or kept by the window.
    bool isShowingStored() const;
    // One Return while a stored result is shown: *view is the view to show next; false when
    // none is left and the screen is left. Ending the recall brings the live display back.
    bool stepBack(QList<int>& viewStack, int* view);

    // ---- read-outs ----
    ovkFrameMem* fileDialog() const { return road->dialog(); }
    ovkFrameMemWarn* overwritePrompt() const { return prompt; }
    QMessageBox* messageBox() const { return notice; }
    bool isWaitingForList() const { return road->isWaiting(); }
    void setListWaitMs(int ms) { road->setListWaitMs(ms); }
    // The memory dialog alone (with what it shows over itself).
    bool isFileDialogVisible() const { return road->isDialogVisible(); }
    bool holdsSnapshot() const { return snapshotHeld; }

  protected:
    // ---- what the screen gives ----
    // The window's result into a file; false when it could not be written.
    virtual bool writeResultFile(const QString& path) = 0;
    // A file over the window's values and into its graphs, then the setup locked while it is
    // shown; false (nothing changed) when it cannot be read.
    virtual bool readResultFile(const QString& path) = 0;
    virtual void takeSnapshot() = 0;
    virtual void restoreSnapshot() = 0;
    // What a shown result locked, unlocked again when the live display returns.
    virtual void unlockControls() = 0;
    // Before a stored result replaces the display.
    virtual void stopGraphs() {}
    virtual int sdStatus() const = 0;

    SpectrumWindow& w;

  private:
    void send(int code) const;
    // The window's result into a PC file, unless something that is no result of this screen's
    // kind stands under that name.
    ResultWrite writePcFile(const QString& path);
    void tell(const QString& text);
    void markFilesOnDisk(bool* flags) const;
    void holdSnapshot();
    void storeMemory(int n);
    void recallMemory(int n);
    void askOverwrite(int n);
    void savePcCopy(const QString& name);
    void load(int storage, const QString& name);
    bool readPcCopy(const QString& name);
    QString fileTitle(const QString& name, int storage) const;
    void endRecall(int view);
    void keyDone();

    const StoredResultsConfig& cfg;
    const char* suffix;
    Keys keys;
    FileDialogRoad* road = nullptr;
    ovkFrameMemWarn* prompt = nullptr;
    QMessageBox* notice = nullptr;
    int memoryNumber = -1;
    bool used[kQuickMemoryCount] = {};
    bool listed[kQuickMemoryCount] = {}; // named in "tmp.dat"
    int promptMemory = -1;               // the memory the overwrite question names
    bool snapshotHeld = false;
    PendingDialog overwritePending;
};
