/*
 * Implements the stored-results road that a spectrum screen derives from: the quick-memory keys,
 * the overwrite question, the File key's dialog and Return out of a shown result. It works
 * directly on the window's recall state (recallMode, recallStack, titleName, view) and calls the
 * derived class for reading and writing files, for snapshots and for locks. The screen must call
 * the two poll methods again and again: pollOverwritePrompt acts only once the question has
 * closed, and pollFileDialog only once the road hands over an ending. holdSnapshot takes the live
 * snapshot once, before a stored result first replaces the live values, and only endRecall
 * restores it.
 */
#include "screens/common/storedresults.h"

#include "memory/memoryrules.h"
#include "memory/ovkframemem.h"
#include "memory/ovkframememwarn.h"
#include "memory/safefilename.h"
#include "screens/common/linkcommand.h"
#include "screens/common/resultnotice.h"
#include "screens/common/spectrumwindow.h"
#include "settings/regularfile.h"
#include "widgets/widgetpictures.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace {

// The list names the instrument's stored files, a few dozen bytes a line; even thousands of
// them stay far below this. A larger file is no list of ours and is not read whole.
constexpr qint64 kMemoryListMax = 256 * 1024;

} // namespace

// ---- names --------------------------------------------------------------------------------

QString quickMemoryPath(int n, const char* suffix) {
    // Example: n 3 gives "mem/Mem3" followed by the suffix, a relative path that depends on the
    // current directory.
    return QStringLiteral("mem/Mem%1").arg(n) + QLatin1String(suffix);
}

void markMemoriesFromList(const QByteArray& text, bool* used, int count, const char* suffix) {
    // Both the line and the suffix are lowered, so letter case is ignored. Because the suffix
    // follows the digit, "mem1" plus the suffix does not match a line that names "mem10" plus the
    // suffix.
    const QByteArray tail = QByteArray(suffix).toLower();
    for (QByteArray line : text.split('\n')) {
        line = line.toLower();
        // Marks are only set, never cleared, and no index at or past kQuickMemoryCount is written,
        // even when count is larger.
        for (int n = 0; n < count && n < kQuickMemoryCount; ++n)
            if (line.contains("mem" + QByteArray::number(n) + tail)) used[n] = true;
    }
}

QString withoutSuffix(const QString& name, const char* suffix) {
    QString out = name;
    // Every occurrence is removed, not only a trailing one.
    out.remove(QLatin1String(suffix), Qt::CaseInsensitive);
    return out;
}

int memoryNumberFromName(const QString& name, int current, const char* suffix, bool afterMem) {
    const QString bare = withoutSuffix(name, suffix);
    // Digits are tried from 0 upward, so the lowest match wins. With afterMem false, "a7b0" gives
    // 0; with afterMem true, "mem7" gives 7.
    for (int d = 0; d < kQuickMemoryCount; ++d) {
        const QString digit = QString::number(d);
        if (bare.contains(afterMem ? QStringLiteral("Mem") + digit : digit, Qt::CaseInsensitive)) return d;
    }
    return current;
}

// ---- the road -----------------------------------------------------------------------------

StoredResults::StoredResults(SpectrumWindow& window, const StoredResultsConfig& config, const Keys& k)
    : QObject(&window), w(window), cfg(config), suffix(memoryFileType(config.fileType)->suffix), keys(k) {
    // The road belongs to the window. The opened and waitGivenUp signals both lead to keyDone,
    // which enables the File key again; giving up the wait also reactivates the graphs that
    // fileKey deactivated.
    road = new FileDialogRoad(&window, *memoryFileType(config.fileType), window.mainWindow);
    connect(road, &FileDialogRoad::opened, this, &StoredResults::keyDone);
    connect(road, &FileDialogRoad::waitGivenUp, this, [this] {
        w.reactivateGraphs();
        keyDone();
    });
}

StoredResults::~StoredResults() = default;

void StoredResults::send(int code) const {
    // Codes below zero are the config's "none" and send nothing.
    if (code >= 0) sendLinkCommand(memoryFileType(cfg.fileType)->linkMode, code);
}

void StoredResults::tell(const QString& text) {
    showResultNotice(notice, &w, cfg.screen, text);
}

QString StoredResults::memoryPath(int n) const {
    return quickMemoryPath(n, suffix);
}

// ---- quick memories -----------------------------------------------------------------------

void StoredResults::setMemoryIndex(int n) {
    // Anything outside 0..9 becomes -1, which makes showMemoryKey and memKey return early.
    memoryNumber = n >= 0 && n < kQuickMemoryCount ? n : -1;
}

void StoredResults::replaceUsed(const bool* flags) {
    // A null pointer keeps the current marks, so only the disk marks are added.
    if (flags != nullptr) std::copy(flags, flags + kQuickMemoryCount, used);
    if (cfg.filesOnDiskMark) markFilesOnDisk(used);
}

void StoredResults::markFilesOnDisk(bool* flags) const {
    for (int n = 0; n < kQuickMemoryCount; ++n)
        if (listed[n] || QFile::exists(memoryPath(n))) flags[n] = true;
}

void StoredResults::readMemoryList(const QString& path) {
    QFile file(path);
    // When the path is not a regular file or fails to open, listed stays as it was; at most
    // kMemoryListMax bytes are read.
    if (isRegularFile(path) && file.open(QIODevice::ReadOnly))
        markMemoriesFromList(file.read(kMemoryListMax), listed, kQuickMemoryCount, suffix);
    for (int n = 0; n < kQuickMemoryCount; ++n)
        used[n] = used[n] || listed[n];
    if (cfg.filesOnDiskMark) markFilesOnDisk(used);
}

void StoredResults::showMemoryKey() {
    if (memoryNumber < 0) return;
    keys.mem->setText(QStringLiteral("Memory%1").arg(memoryNumber));
    QPalette palette = keys.mem->palette();
    const QColor colour = used[memoryNumber] ? QColor(Qt::red) : QColor(Qt::green);
    // All three colour groups get the colour, so the key keeps its red or green while the window
    // is inactive or the key is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, keys.mem->foregroundRole(), colour);
    keys.mem->setPalette(palette);
}

void StoredResults::memKey() {
    // The command goes out even when no memory is selected; everything after it, reportRegion(5)
    // included, is then skipped.
    send(cfg.memCode);
    const int n = memoryNumber;
    if (n < 0) return;
    // While a stored result is shown (recallMode 1), the key recalls instead of storing; for a
    // free memory, only the graphs stop.
    if (w.recallMode == 1) {
        stopGraphs();
        if (used[n]) recallMemory(n);
    } else if (used[n]) {
        askOverwrite(n);
    } else if (!overwritePending.isPending()) {
        storeMemory(n);
    }
    w.reportRegion(5);
}

ResultWrite StoredResults::writePcFile(const QString& path) {
    // An existing file that does not fit the screen's result shape is refused.
    if (!mayReplaceResult(path, *cfg.shape)) {
        qDebug() << cfg.screen << path << "is no" << cfg.screen << "result: left as it is";
        return ResultWrite::Refused;
    }
    return writeResultFile(path) ? ResultWrite::Written : ResultWrite::Failed;
}

void StoredResults::storeMemory(int n) {
    // The folder may be missing on a fresh install.
    QDir().mkpath(QStringLiteral("mem"));
    // Only Written counts; Refused and Failed both lead to the notice below.
    const bool written = writePcFile(memoryPath(n)) == ResultWrite::Written;
    // Where the instrument stored it as well, the mark chooses the overwrite question next time.
    if (written || cfg.failedStoreMarks) {
        used[n] = true;
        showMemoryKey();
    }
    if (!written) tell(QString::fromLatin1(cfg.storeFailedText).arg(n).arg(memoryPath(n)));
}

void StoredResults::recallMemory(int n) {
    // The snapshot is taken before reading, so the live values outlast the stored ones.
    holdSnapshot();
    if (!readResultFile(memoryPath(n))) {
        // A memory that cannot be read must not be named over the result still shown.
        if (cfg.unreadRecallTold) {
            tell(QStringLiteral("Memory%1 could not be read from %2").arg(n).arg(memoryPath(n)));
            return;
        }
        // Without unreadRecallTold, only a trace is left and the memory still names the title.
        qDebug() << cfg.screen << "no readable PC copy of" << memoryPath(n);
    }
    w.titleName = QStringLiteral("Memory%1").arg(n);
    w.setTitle(w.view, w.titleName);
}

void StoredResults::askOverwrite(int n) {
    w.deactivateGraphs();
    const QString question = QStringLiteral("Overwritting Memory%1 ?").arg(n);
    // The prompt is created once and reused; only its message changes from one memory to the next.
    if (prompt == nullptr) prompt = new ovkFrameMemWarn(&w, {}, question.toLatin1().constData());
    prompt->setMessage(question);
    w.showDialog(prompt);
    // The answer is for this memory, whatever the instrument reports meanwhile.
    promptMemory = n;
    // raise arms the pending state that pollOverwritePrompt waits on and that memKey checks before
    // it stores a free memory.
    overwritePending.raise();
}

void StoredResults::pollOverwritePrompt() {
    // Returns until the prompt is seen closed, so this can be polled on every tick.
    if (!overwritePending.takeClosed(prompt)) return;
    w.reactivateGraphs();
    const bool ok = prompt != nullptr && prompt->isAccepted();
    // The file is written before the answer's command goes out. A null or rejected prompt writes
    // nothing and sends the close code.
    if (ok) storeMemory(promptMemory);
    send(ok ? cfg.overwriteOkCode : cfg.overwriteCloseCode);
}

void StoredResults::memUp() {
    // With stepSendsFirst, the command goes out even at the top; otherwise it goes only on a real
    // step. Example: at 9 the test 9 <= 8 fails and the number stays 9; from -1 the first press
    // selects 0.
    if (cfg.stepSendsFirst) send(cfg.memUpCode);
    if (memoryNumber <= kQuickMemoryCount - 2) {
        ++memoryNumber;
        showMemoryKey();
        if (!cfg.stepSendsFirst) send(cfg.memUpCode);
    }
    w.reportRegion(5);
}

void StoredResults::memDown() {
    if (cfg.stepSendsFirst) send(cfg.memDownCode);
    // Memory 0 is the floor: from 0, or from -1, nothing changes.
    if (memoryNumber >= 1) {
        --memoryNumber;
        showMemoryKey();
        if (!cfg.stepSendsFirst) send(cfg.memDownCode);
    }
    w.reportRegion(5);
}

// ---- the File key and the memory dialog ---------------------------------------------------

void StoredResults::fileKey() {
    // A second press while the road waits for the instrument's list does nothing.
    if (road->isWaiting()) return;
    // The key stays disabled until keyDone runs, through the road's opened or waitGivenUp signal.
    keys.file->setEnabled(false);
    w.deactivateGraphs();
    // The first list ends the wait; the event loop runs on meanwhile.
    road->open(sdStatus());
}

void StoredResults::keyDone() {
    w.reportRegion(5);
    keys.file->setEnabled(true);
}

void StoredResults::fileList(int kind, int count) {
    road->fileList(kind, count);
}

void StoredResults::cancelWait() {
    road->cancelWait();
}

void StoredResults::pollFileDialog() {
    FileDialogRoad::Ending e;
    // Only an ending that the road hands over is handled.
    if (!road->takeEnding(sdStatus(), &e)) return;
    if (e.accepted) {
        if (e.storage == 2)
            memoryNumber = memoryNumberFromName(e.name, memoryNumber, suffix, cfg.numberAfterMem);
        if (e.operation == MemSave) {
            // A SAVE marks a memory used only for storage 2 with a valid number.
            if (e.storage == 2 && memoryNumber >= 0) used[memoryNumber] = true;
            if (cfg.saveWritesPcCopy) savePcCopy(e.name);
        } else if (e.operation == MemLoad) {
            load(e.storage, e.name);
        }
        // DELETE: the instrument's result goes; the PC's copy and the marks stay.
    }
    // The results live on the instrument: what the PC holds of them never changes the answer.
    road->finish(e.accepted);
    // The graphs come back after every ending, accepted or not, which pairs with deactivateGraphs
    // in fileKey.
    w.reactivateGraphs();
}

void StoredResults::savePcCopy(const QString& name) {
    // Refused copies are traced by writePcFile.
    saveResultCopy(notice, &w, cfg.screen, name, [this](const QString& path) { return writePcFile(path); });
}

bool StoredResults::readPcCopy(const QString& name) {
    // Names that fail isPcCopyName are never opened.
    if (!isPcCopyName(name)) {
        qDebug() << cfg.screen << "no PC copy of" << name << "is read: not a safe file name";
        return false;
    }
    if (!readResultFile(name)) {
        qDebug() << cfg.screen << "no readable PC copy of" << name << "in" << QDir::currentPath();
        return false;
    }
    return true;
}

void StoredResults::load(int storage, const QString& name) {
    // This is decided before recallMode is set, so only the first load of a recall pushes the
    // view; later loads replace the shown result without growing recallStack.
    const bool entering = w.recallMode != 1;
    holdSnapshot();
    stopGraphs();
    readPcCopy(name);
    if (entering) w.recallStack.append(w.view);
    w.recallMode = 1;
    if (storage == 2 && memoryNumber >= 0) {
        w.titleName = QStringLiteral("Memory%1").arg(memoryNumber);
        showMemoryKey();
    } else {
        // No memory number: the key stays as it is and the name is the title.
        w.titleName = fileTitle(name, storage);
    }
    w.setTitle(w.view, w.titleName);
    // The Op key keeps this picture and stays disabled until endRecall enables it and setRunning
    // redraws it.
    setBackgroundPicture(keys.op, QStringLiteral("083.bmp"));
    keys.op->setEnabled(false);
}

QString StoredResults::fileTitle(const QString& name, int storage) const {
    QString title = withoutSuffix(name, suffix);
    // Example: with titleDropsPlace, "/sd/run" plus the suffix from storage 0 becomes "run"; the
    // place text is removed wherever it appears.
    if (cfg.titleDropsPlace && storage == 0) title.remove(QStringLiteral("/sd/"), Qt::CaseInsensitive);
    if (cfg.titleDropsPlace && storage == 1) title.remove(QStringLiteral("./"), Qt::CaseInsensitive);
    return title;
}

// ---- the live snapshot and Return ---------------------------------------------------------

void StoredResults::holdSnapshot() {
    // Taken the first time a stored result replaces the live values, kept until Return.
    if (snapshotHeld) return;
    takeSnapshot();
    snapshotHeld = true;
}

bool StoredResults::isShowingStored() const {
    // Any one of the three counts: an instrument-reported recall sets recallMode, a load pushes
    // recallStack, and a recall holds the snapshot.
    return w.recallMode != 0 || snapshotHeld || !w.recallStack.isEmpty();
}

bool StoredResults::stepBack(QList<int>& viewStack, int* view) {
    // Example: recallStack [1, 3] gives view 3 and the recall goes on; the next Return gives 1,
    // empties the stack and ends the recall on view 1.
    if (!w.recallStack.isEmpty()) {
        *view = w.recallStack.takeLast();
        if (w.recallStack.isEmpty()) endRecall(*view);
        return true;
    }
    // A recall without a view of its own: reported by the instrument, or a Mem recall in it.
    endRecall(viewStack.isEmpty() ? w.view : viewStack.last());
    if (viewStack.isEmpty()) return false;
    *view = viewStack.takeLast();
    return true;
}

void StoredResults::endRecall(int view) {
    w.recallMode = 0;
    keys.op->setEnabled(true);
    w.setRunning(w.running); // the Op key's picture again
    w.titleName.clear();
    w.setTitle(view, w.titleName);
    // Clearing the flag lets the next stored result take a fresh snapshot.
    if (snapshotHeld) {
        restoreSnapshot();
        snapshotHeld = false;
    }
    // The controls are unlocked last, after the live values are back.
    unlockControls();
}
