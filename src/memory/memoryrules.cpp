#include "memory/memoryrules.h"

#include "link/packetbuffers.h"
#include "memory/safefilename.h"

#include <QDebug>

const MemoryFileType* memoryFileType(int fileType) {
    for (const MemoryFileType& t : kMemoryFileTypes)
        if (t.fileType == fileType) return &t;
    return nullptr;
}

// ---- storage places -----------------------------------------------------------------------

const StoragePlace* storagePlaceOf(const QString& text) {
    for (const StoragePlace& p : kStoragePlaces)
        if (text == QLatin1String(p.text)) return &p;
    return nullptr;
}

int storagePageOf(const QString& text, int otherwise) {
    const StoragePlace* p = storagePlaceOf(text);
    return p ? p->page : otherwise;
}

QStringList storageEntries(StorageSet set) {
    QStringList entries;
    if (set.sdCard) entries << QLatin1String(kSdCardEntry);
    entries << QLatin1String(kKmo8Entry);
    if (set.memory) entries << QLatin1String(kMemoryEntry);
    return entries;
}

StorageSet storageSetOf(const QStringList& entries) {
    return {entries.contains(QLatin1String(kSdCardEntry)), entries.contains(QLatin1String(kMemoryEntry))};
}

StorageSet storageForOperation(StorageSet current, int operation, const MemoryFileType* type, int sdStatus) {
    StorageSet next = current;
    const bool cardGone = sdStatus == SdNoCard || sdStatus == SdRemoved;
    // RT60 results are never kept in the memory store.
    const bool offersMemory = type == nullptr || type->memoryInLoadDelete;
    switch (operation) {
    case MemSave:
        // Results are saved on the instrument or its card, never into the memory store.
        next.memory = false;
        if (cardGone) next.sdCard = false;
        break;
    case MemLoad:
        next.memory = offersMemory;
        next.sdCard = sdStatus == SdPresent;
        break;
    case MemDelete:
        next.memory = offersMemory;
        if (cardGone) next.sdCard = false;
        break;
    default:
        break;
    }
    return next;
}

StorageSet storageForSdStatus(StorageSet current, int sdStatus) {
    StorageSet next = current;
    if (sdStatus == SdPresent)
        next.sdCard = true;
    else if (sdStatus == SdNoCard || sdStatus == SdRemoved)
        next.sdCard = false;
    return next;
}

StorageSet storageForShowing(StorageSet current, int sdStatus) {
    return {sdStatus == SdPresent, current.memory};
}

// ---- keyboard -----------------------------------------------------------------------------

const MemKey* memKeyOf(const QString& objectName) {
    for (const MemKey& k : kMemKeys)
        if (objectName == QLatin1String(k.objectName)) return &k;
    return nullptr;
}

KeyResult applyKey(const QString& field, int upperCase, const MemKey& key) {
    KeyResult r{field, upperCase};
    switch (key.action) {
    case MemKeyAction::Cap:
        r.upperCase = 1 - upperCase;
        break;
    case MemKeyAction::Back:
        r.field.chop(1);
        break;
    case MemKeyAction::Insert:
    case MemKeyAction::Letter: {
        if (!r.field.isEmpty() && r.field.front().isSpace()) r.field.remove(0, 1);
        QString text = QLatin1String(key.text);
        if (key.action == MemKeyAction::Letter) text = upperCase == 1 ? text.toUpper() : text.toLower();
        // The field holds at most 12 characters; what does not fit is dropped.
        r.field.append(text.left(qMax(0, kMaxFileNameLength - int(r.field.size()))));
        break;
    }
    }
    return r;
}

QString capKeyStyle(int upperCase) {
    return upperCase == 1
               ? QStringLiteral("QPushButton{font-size:12px ;background-color:rgb(145,170,200);color:white}")
               : QStringLiteral("QPushButton{font-size:12px ;background-color:rgb(145,170,200);color:black}");
}

// ---- tables -------------------------------------------------------------------------------

int fileListCount(int count) {
    if (count < 0 || count > kFileNameCount) {
        qDebug("file list of %d names: only 0..%d fit", count, kFileNameCount);
        return qBound(0, count, kFileNameCount);
    }
    return count;
}

QString nameFromCell(bool hasItem, const QString& itemText, bool isSdTable, const QString& suffix) {
    QString name = hasItem ? itemText : (isSdTable ? QString() : QStringLiteral(" "));
    if (!suffix.isEmpty()) name.remove(suffix, Qt::CaseSensitive);
    return name;
}

// ---- Ok -----------------------------------------------------------------------------------

bool isListedName(const QString& name, const QStringList& listed, const QString& suffix) {
    if (name.isEmpty()) return false;
    // The instrument may list its names with or without the suffix; either is the same file.
    for (const QString& entry : listed)
        if (entry == name || (!suffix.isEmpty() && entry == name + suffix)) return true;
    return false;
}

OkDecision decideOk(const QString& field, int operation, const QString& storageText, int sdStatus,
                    const QStringList& listed, const QString& suffix) {
    OkDecision d{OkVerdict::Ignore, field};
    if (!d.name.isEmpty() && d.name.front().isSpace()) d.name.remove(0, 1);
    // An empty name (also the space an empty cell leaves) names no file.
    if (d.name.isEmpty()) {
        d.verdict = operation == MemDelete ? OkVerdict::CloseUnaccepted : OkVerdict::Ignore;
        return d;
    }
    // Only a name that would start with "." is refused here. Whatever else the name holds goes
    // to the instrument as it stands; where the PC would build a path from it, the owner checks
    // it (isSafeFileName) and simply keeps no PC copy of an unsafe one.
    if (d.name.front() == QLatin1Char('.')) {
        d.verdict = OkVerdict::InvalidName;
        return d;
    }
    if (storageText == QLatin1String(kSdCardEntry) && sdStatus != SdPresent) {
        d.verdict = OkVerdict::SdCardMissing;
        return d;
    }
    if (operation == MemSave && isListedName(d.name, listed, suffix)) {
        d.verdict = OkVerdict::AskOverwrite;
        return d;
    }
    d.verdict = OkVerdict::Confirm;
    return d;
}
