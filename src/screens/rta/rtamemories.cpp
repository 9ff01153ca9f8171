#include "screens/rta/rtamemories.h"

#include "screens/rta/ovkformrta.h"
#include "screens/rta/ovkformrtasetup.h"
#include "screens/rta/ovkframerta.h"
#include "screens/rta/ovkframertasubsum.h"
#include "screens/rta/rtacommands.h"

#include "memory/memorycommands.h"
#include "memory/memoryrules.h"
#include "memory/ovkframemem.h"
#include "memory/ovkframememwarn.h"
#include "memory/safefilename.h"
#include "widgets/widgetpictures.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

namespace {

constexpr char kSuffix[] = "_RTA.txt";

} // namespace

QString rtaMemoryPath(int n) {
    return QStringLiteral("mem/Mem%1_RTA.txt").arg(n);
}

void markMemoriesFromList(const QByteArray& text, bool* used, int count) {
    for (QByteArray line : text.split('\n')) {
        line = line.toLower();
        for (int n = 0; n < count && n < 10; ++n)
            if (line.contains(QStringLiteral("mem%1_rta.txt").arg(n).toLatin1())) used[n] = true;
    }
}

QString stripRtaSuffix(const QString& name) {
    QString out = name;
    out.remove(QLatin1String(kSuffix), Qt::CaseInsensitive);
    return out;
}

int memorySlotFromName(const QString& name, int current) {
    const QString bare = stripRtaSuffix(name);
    for (int d = 0; d < 10; ++d)
        if (bare.contains(QChar(u'0' + d))) return d;
    return current;
}

// ---- the road -----------------------------------------------------------------------------

RtaMemories::RtaMemories(ovkFormRta& window) : QObject(&window), w(window) {
    commands = new MemoryCommands(kMemoryFileTypes[0], this);
    listTimer = new QTimer(this);
    listTimer->setSingleShot(true);
    listTimer->setInterval(kListWaitMs);
    connect(listTimer, &QTimer::timeout, this, &RtaMemories::endWait);
}

RtaMemories::~RtaMemories() = default;

bool RtaMemories::isDialogVisible() const {
    return (dialog != nullptr && dialog->isVisible()) || (prompt != nullptr && prompt->isVisible());
}

void RtaMemories::tell(const QString& text) {
    if (notice == nullptr) {
        notice = new QMessageBox(QMessageBox::Warning, QStringLiteral("KMO8 client"), QString(),
                                 QMessageBox::Ok, &w);
        notice->setTextFormat(Qt::PlainText);
    }
    qDebug() << "RTA:" << text;
    notice->setText(text);
    notice->show();
}

RtaSnapshot RtaMemories::current() const {
    RtaSnapshot r;
    for (int s = 0; s < kRtaSettingCount; ++s)
        r.setup[s] = w.setup[s];
    r.MicRange = w.MicRange;
    r.LineRange = w.LineRange;
    r.ch1Cursor = w.ch1Cursor;
    r.ch2Cursor = w.ch2Cursor;
    const ovkFrameRta* graphs[2] = {w.ch1Graph, w.ch2Graph};
    for (int c = 0; c < 2; ++c) {
        graphs[c]->levels(r.levels[c]);
        graphs[c]->sValues(r.sValues[c]);
        graphs[c]->peakLevels(r.peakLevels[c]);
        r.detectedBand[c] = graphs[c]->detectedBand();
        r.detectedLevel[c] = graphs[c]->detectedLevel();
    }
    return r;
}

bool RtaMemories::writeResultFile(const QString& path) {
    return writeRtaResultFile(path, current());
}

bool RtaMemories::readResultFile(const QString& path) {
    RtaSnapshot r = current(); // the window's values stand for keys the file lacks
    if (!readRtaResultFile(path, &r)) return false;
    applyResult(r);
    w.setupDialog->setCombosEnabled(false);
    w.setClipIndicator(4);
    return true;
}

void RtaMemories::takeSnapshot() {
    snapshot = current();
}

void RtaMemories::restoreSnapshot() {
    applyResult(snapshot);
    w.setupDialog->setCombosEnabled(true);
    w.setClipIndicator(5);
}

void RtaMemories::applyResult(const RtaSnapshot& r) {
    for (int s = 0; s < kRtaSettingCount; ++s)
        w.setup[s] = r.setup[s];
    w.MicRange = r.MicRange;
    w.LineRange = r.LineRange;
    w.ch1Cursor = r.ch1Cursor;
    w.ch2Cursor = r.ch2Cursor;
    w.applyInputSource(w.setup[RtaInputSource]);
    w.applyUnit(w.setup[RtaUnit]);
    w.applyResponseTime(w.setup[RtaResTime]);
    w.applyWeighting(w.setup[RtaWeighting]);
    w.applyOctave(w.setup[RtaOctave]);
    w.applyPeakHold(w.setup[RtaPeakHold]);
    w.ch1Graph->setFrequencyDetect(w.setup[RtaFreqDetect]);
    w.ch2Graph->setFrequencyDetect(w.setup[RtaFreqDetect]);
    w.applySubSumType(w.setup[RtaSubSum]);
    w.applyYRange();
    w.ch1Graph->setCursorBand(w.ch1Cursor);
    w.ch2Graph->setCursorBand(w.ch2Cursor);
    ovkFrameRta* graphs[2] = {w.ch1Graph, w.ch2Graph};
    for (int c = 0; c < 2; ++c)
        graphs[c]->setLevels(r.levels[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setSValues(r.sValues[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setPeakLevels(r.peakLevels[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setDetectedBand(r.detectedBand[c]);
    for (int c = 0; c < 2; ++c)
        graphs[c]->setDetectedLevel(r.detectedLevel[c]);
    w.storeSetupKeys();
}

void RtaMemories::readMemoryList(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        markMemoriesFromList(file.readAll(), listedInMemoryList, ovkFormRta::kMemoryCount);
    markStoredMemories(w.memoryUsed);
}

void RtaMemories::markStoredMemories(bool* used) const {
    static_assert(sizeof(listedInMemoryList) == ovkFormRta::kMemoryCount, "one flag per memory");
    for (int n = 0; n < ovkFormRta::kMemoryCount; ++n)
        if (listedInMemoryList[n] || QFile::exists(rtaMemoryPath(n))) used[n] = true;
}

// ---- quick memories -----------------------------------------------------------------------

void RtaMemories::storeMemory(int n) {
    // The folder may be missing on a fresh install; a memory is marked only once it is on disk.
    QDir().mkpath(QStringLiteral("mem"));
    if (!writeResultFile(rtaMemoryPath(n))) {
        tell(QStringLiteral("Memory%1 could not be written to %2").arg(n).arg(rtaMemoryPath(n)));
        return;
    }
    w.memoryUsed[n] = true;
    w.showMemoryKey();
}

void RtaMemories::memKey() {
    const int n = w.memorySlot;
    if (n < 0 || n >= ovkFormRta::kMemoryCount) return;
    if (w.recallMode == 1) {
        w.ch1Graph->setStopped(1);
        w.ch2Graph->setStopped(1);
        w.subSumGraph->setStopped(1);
        if (w.memoryUsed[n]) {
            // A memory that cannot be read must not be named over the result still shown.
            if (readResultFile(rtaMemoryPath(n))) {
                w.titleName = QStringLiteral("Memory%1").arg(n);
                w.setTitle(w.view, w.titleName);
            } else {
                tell(QStringLiteral("Memory%1 could not be read from %2").arg(n).arg(rtaMemoryPath(n)));
            }
        }
    } else if (w.memoryUsed[n]) {
        w.deactivateGraphs();
        const QString question = QStringLiteral("Overwritting Memory%1 ?").arg(n);
        if (prompt == nullptr) prompt = new ovkFrameMemWarn(&w, {}, question.toLatin1().constData());
        prompt->setMessage(question);
        w.showDialog(prompt);
        overwritePending.raise();
    } else if (!overwritePending.isPending()) {
        storeMemory(n);
    }
    w.reportRegion(5);
}

void RtaMemories::pollOverwritePrompt() {
    if (!overwritePending.takeClosed(prompt)) return;
    w.reactivateGraphs();
    const int n = w.memorySlot;
    if (prompt != nullptr && prompt->isAccepted() && n >= 0 && n < ovkFormRta::kMemoryCount) storeMemory(n);
}

void RtaMemories::memUp() {
    if (w.memorySlot <= 8) {
        ++w.memorySlot;
        w.showMemoryKey();
        w.sendCommand(kRtaMode, RtaCmdMemUp);
    }
    w.reportRegion(5);
}

void RtaMemories::memDown() {
    if (w.memorySlot >= 1) {
        --w.memorySlot;
        w.showMemoryKey();
        w.sendCommand(kRtaMode, RtaCmdMemDown);
    }
    w.reportRegion(5);
}

// ---- the File key and the memory dialog ---------------------------------------------------

void RtaMemories::fileKey() {
    if (waiting) return;
    w.ui.pushButtonFile->setEnabled(false);
    w.fileListReceived = false;
    commands->requestFileList();
    w.deactivateGraphs();
    if (dialog == nullptr) dialog = new ovkFrameMem(&w, {}, 0);
    commands->connectDialog(dialog);
    dialog->setSDStatus(w.sdState);
    // The first storage list ends the wait (fileList); no list within the limit gives the key back.
    // The event loop runs on meanwhile: this is a timer, not a loop that sleeps.
    waiting = true;
    listTimer->start();
}

void RtaMemories::setListWaitMs(int ms) {
    listTimer->setInterval(ms);
}

void RtaMemories::fileList(int kind, int count) {
    if (dialog != nullptr) {
        if (kind == 0) dialog->showSdFileList(count);
        if (kind == 1) dialog->showMemFileList(count);
        if (kind == 2) dialog->showKmo8FileList(count);
    }
    // Whichever list comes first ends the wait; the others fill their tables whenever they come.
    if (kind >= 0 && kind <= 2 && waiting) finishOpening();
}

void RtaMemories::finishOpening() {
    if (!w.isVisible()) {
        endWait(); // the screen was left while waiting: nothing to show the dialog over
        return;
    }
    waiting = false;
    listTimer->stop();
    dialog->refresh();
    w.showDialog(dialog);
    filePending.raise();
    w.reportRegion(5);
    w.ui.pushButtonFile->setEnabled(true);
}

void RtaMemories::endWait() {
    if (!waiting) return;
    qDebug("RTA: no storage listing within %d ms", kListWaitMs);
    waiting = false;
    commands->disconnectDialog();
    w.reactivateGraphs();
    w.ui.pushButtonFile->setEnabled(true);
}

void RtaMemories::pollFileDialog() {
    if (dialog == nullptr || !filePending.isPending()) return;
    dialog->setSDStatus(w.sdState);
    if (!filePending.takeClosed(dialog)) return;
    const bool confirmed = dialog->isAccepted();
    if (confirmed) {
        int mode = 0;
        int storage = -1;
        const QString name = dialog->fileInfo(&mode, &storage);
        if (storage == 2) w.memorySlot = memorySlotFromName(name, w.memorySlot);
        if (mode == MemSave && storage == 2 && w.memorySlot >= 0 && w.memorySlot < ovkFormRta::kMemoryCount)
            w.memoryUsed[w.memorySlot] = true;
        else if (mode == MemLoad)
            loadResult(storage, name);
    }
    // The results live on the instrument: what the PC holds of them never changes the answer.
    commands->sendResult(confirmed);
    commands->disconnectDialog();
}

void RtaMemories::loadResult(int storage, const QString& name) {
    const bool entering = w.recallMode != 1;
    if (entering) takeSnapshot();
    w.ch1Graph->setStopped(1);
    w.ch2Graph->setStopped(1);
    w.subSumGraph->setStopped(1);
    readPcCopy(name);
    if (entering) w.recallStack.append(w.view);
    w.recallMode = 1;
    if (storage == 2) {
        w.titleName = QStringLiteral("Memory%1").arg(w.memorySlot);
        w.showMemoryKey();
    } else {
        w.titleName = stripRtaSuffix(name);
    }
    w.setTitle(w.view, w.titleName);
    setBackgroundPicture(w.ui.pushButtonOp, QStringLiteral("083.bmp"));
    w.ui.pushButtonOp->setEnabled(false);
}

bool RtaMemories::readPcCopy(const QString& name) {
    // The name came from the keyboard or the instrument's list: it becomes a PC path only when
    // it is safe; any other name simply has no PC copy.
    if (!isSafeFileName(name)) {
        qDebug() << "RTA: no PC copy of" << name << "is read: not a safe file name";
        return false;
    }
    if (!readResultFile(name)) {
        qDebug() << "RTA: no readable PC copy of" << name << "in" << QDir::currentPath();
        return false;
    }
    return true;
}

void RtaMemories::StorageChanged(int index) {
    commands->StorageChanged(index);
}

void RtaMemories::StorageTypeChanged(int type) {
    commands->StorageTypeChanged(type);
}

void RtaMemories::StorageName(const QString& name) {
    commands->StorageName(name);
}
