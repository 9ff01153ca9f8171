#include "screens/common/filedialogroad.h"

#include "memory/memorycommands.h"
#include "memory/ovkframemem.h"
#include "memory/ovkframememwarn.h"

#include <QDebug>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

FileDialogRoad::FileDialogRoad(QWidget* owner, const MemoryFileType& type, const QWidget* centreOver)
    : QObject(owner), owner(owner), centre(centreOver), fileType(type.fileType) {
    commands = new MemoryCommands(type, this);
    listTimer = new QTimer(this);
    listTimer->setSingleShot(true);
    listTimer->setInterval(kListWaitMs);
    connect(listTimer, &QTimer::timeout, this, &FileDialogRoad::giveUp);
}

FileDialogRoad::~FileDialogRoad() = default;

bool FileDialogRoad::open(int sdStatus) {
    if (waiting) return false;
    commands->requestFileList();
    if (memDialog == nullptr) memDialog = new ovkFrameMem(owner, {}, fileType);
    commands->connectDialog(memDialog);
    memDialog->setSDStatus(sdStatus);
    waiting = true;
    listTimer->start();
    return true;
}

void FileDialogRoad::setListWaitMs(int ms) {
    listTimer->setInterval(ms);
}

void FileDialogRoad::fileList(int kind, int count) {
    if (memDialog != nullptr) {
        if (kind == 0) memDialog->showSdFileList(count);
        if (kind == 1) memDialog->showMemFileList(count);
        if (kind == 2) memDialog->showKmo8FileList(count);
    }
    // Whichever list comes first ends the wait; the others fill their tables whenever they come.
    if (kind >= 0 && kind <= 2 && waiting) showDialog();
}

void FileDialogRoad::showDialog() {
    if (!owner->isVisible()) {
        giveUp(); // the screen was left while waiting: nothing to show the dialog over
        return;
    }
    waiting = false;
    listTimer->stop();
    memDialog->refresh();
    showCentred(memDialog, centre);
    pending.raise();
    emit opened();
}

void FileDialogRoad::giveUp() {
    if (!waiting) return;
    qDebug("file dialog of type %d: no storage listing shown", fileType);
    waiting = false;
    listTimer->stop();
    commands->disconnectDialog();
    emit waitGivenUp();
}

bool FileDialogRoad::takeEnding(int sdStatus, Ending* ending) {
    if (memDialog == nullptr || !pending.isPending()) return false;
    // A card removed while "SD CARD" is chosen closes the dialog while it is shown. One the user
    // already closed keeps its ending: a report that came after Ok cannot undo a confirmed name,
    // nor move its storage place. The next File key gives the dialog the status.
    if (memDialog->isVisible()) memDialog->setSDStatus(sdStatus);
    if (!pending.takeClosed(memDialog)) return false;
    Ending e;
    e.accepted = memDialog->isAccepted();
    if (e.accepted) e.name = memDialog->fileInfo(&e.operation, &e.storage);
    *ending = e;
    return true;
}

void FileDialogRoad::finish(bool ok) {
    commands->sendResult(ok);
    commands->disconnectDialog();
}

bool FileDialogRoad::isDialogVisible() const {
    if (memDialog == nullptr) return false;
    const ovkFrameMemWarn* prompt = memDialog->warnDialog();
    const QMessageBox* box = memDialog->invalidNameBox();
    return memDialog->isVisible() || (prompt != nullptr && prompt->isVisible()) ||
           (box != nullptr && box->isVisible());
}
