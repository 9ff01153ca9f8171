#pragma once
// The RT60 screen's stored results: the File key and the memory dialog, what a confirmed SAVE,
// LOAD or DELETE does with the PC's copy, the live snapshot kept while a stored result is
// shown, and leaving the stored view. The instrument holds the results: every confirmed name
// ends with the ok command whatever happens to the PC copy; a SAVE's copy that is refused or
// fails is told to the user.
// The window owns one and forwards its File key, list packets and poll to it.

#include "screens/common/filedialogroad.h"
#include "screens/rt60/rt60resultfile.h"
#include "screens/rt60/rt60setupoptions.h"

#include <QObject>
#include <QString>

class ovkFormRt60;
class ovkFrameMem;
class QMessageBox;

// The name shown after "file:": the name less every "_RT60.txt", then less every "/sd/" (SD
// card) or "./" (elsewhere), ignoring case.
QString rt60FileLabelName(const QString& name, int storage);

class Rt60Files : public QObject {
    Q_OBJECT
  public:
    explicit Rt60Files(ovkFormRt60& window);

    void fileKey();
    void fileList(int kind, int count);
    // The window's tick: acts once on each ending of the dialog.
    void poll();

    // The values of the live view: the snapshot while a stored result hides it, else what is
    // shown.
    Rt60Result liveValues() const;
    // While a stored result is shown, what the instrument reports of its live settings goes into
    // the snapshot that the live view returns with. False when no snapshot is held.
    bool takeLiveSetup(const Rt60Setup& setup);
    bool takeLiveStatus(int micRange, int lineRange, int timeScale);
    // goBack's steps out of the stored view: the live view back from its snapshot (when one was
    // taken), the curves dropped, state 4, the title emptied, Op enabled. Sends nothing.
    void leaveStoredView();

    // What a SAVE writes and a LOAD shows.
    Rt60Result current() const;
    bool holdsSnapshot() const { return snapshotTaken; }
    const QString& loadedName() const { return loadedFileName; }
    const QString& labelName() const { return fileLabelName; }
    FileDialogRoad& road() { return *dialogRoad; }
    ovkFrameMem* fileDialog() const { return dialogRoad->dialog(); }
    bool isDialogVisible() const { return dialogRoad->isDialogVisible(); }
    // What the user was told last, or nullptr.
    QMessageBox* messageBox() const { return notice; }

  private:
    void savePcCopy(const QString& name);
    void load(int storage, const QString& name);
    void keepLiveSnapshot();
    void restoreLiveSnapshot();
    void applyResult(const Rt60Result& r, bool live);
    void setFileLabel(const QString& name);
    void keyDone();

    ovkFormRt60& w;
    FileDialogRoad* dialogRoad = nullptr;
    Rt60Result snapshot{};
    bool snapshotTaken = false;
    QString loadedFileName;
    QString fileLabelName;
    QMessageBox* notice = nullptr;
};
