#pragma once
// The File key's road of a screen with stored results: the key asks the instrument for its
// file lists and waits for the first one, at most five seconds, on a timer (the event loop runs
// on); the memory dialog then shows over the main window, every choice made in it reaches the
// instrument at once through MemoryCommands, and the owner's poll takes the dialog's ending.
// What an ending does (save, load, delete) is the owner's.

#include "memory/memoryrules.h"
#include "screens/common/dialogpoll.h"

#include <QObject>
#include <QString>

class MemoryCommands;
class QTimer;
class QWidget;
class ovkFrameMem;

class FileDialogRoad : public QObject {
    Q_OBJECT
  public:
    static constexpr int kListWaitMs = 5000;

    // owner: the window that owns the dialog (its parent) and must still be shown when a list
    // comes; centreOver: the main window. `type` must outlive the road (kMemoryFileTypes does).
    FileDialogRoad(QWidget* owner, const MemoryFileType& type, const QWidget* centreOver);
    ~FileDialogRoad() override;

    // The File key: asks for the lists, makes the dialog at first need and connects it, and
    // waits. False (nothing sent) while a wait runs.
    bool open(int sdStatus);
    // A file list of `kind` (0 SD card, 1 memory store, 2 the instrument) was filled in: its
    // table takes it, and the first list of any of the three ends the wait.
    void fileList(int kind, int count);

    struct Ending {
        bool accepted = false; // a name was confirmed
        int operation = 0;     // 0 SAVE, 1 LOAD, 2 DELETE
        int storage = -1;      // 0 SD card, 1 the instrument, 2 the memory store
        QString name;          // as confirmed, without suffix; unchecked
    };
    // The owner's poll tick: hands the dialog the SD status while it is shown, and returns true
    // once, with *ending, at the first tick that finds the shown dialog hidden.
    bool takeEnding(int sdStatus, Ending* ending);
    // Ends a use: the ok command when `ok`, else the close command; from then on the dialog's
    // choices no longer reach the instrument.
    void finish(bool ok);
    // The owner is left: a wait still running gives up (waitGivenUp), nothing is shown.
    void cancelWait() { giveUp(); }

    ovkFrameMem* dialog() const { return memDialog; }
    bool isWaiting() const { return waiting; }
    bool isPending() const { return pending.isPending(); }
    bool isDialogVisible() const;
    void setListWaitMs(int ms);

  signals:
    // The dialog is shown.
    void opened();
    // No list came in time, or the owner was left meanwhile: nothing is shown.
    void waitGivenUp();

  private:
    void showDialog();
    void giveUp();

    QWidget* owner;
    const QWidget* centre;
    MemoryCommands* commands = nullptr;
    ovkFrameMem* memDialog = nullptr;
    QTimer* listTimer = nullptr;
    bool waiting = false;
    PendingDialog pending;
    const int fileType;
};
