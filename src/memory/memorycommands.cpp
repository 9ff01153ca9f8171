/*
 * Turns a file dialog's signals and the owning window's calls into link commands for one
 * MemoryFileType. Each command is built in a single heap record that this object owns and is sent
 * through the program-wide udpSocket. When udpSocket is null, the command is only logged and
 * dropped. connectDialog holds the three connections of at most one dialog and drops the previous
 * dialog's connections before it makes new ones.
 */
#include "memory/memorycommands.h"

#include "link/streamdata.h"
#include "link/udpsocket.h"
#include "memory/ovkframemem.h"
#include "memory/safefilename.h"

#include <QDebug>

QByteArray fileNameField(const QString& name) {
    // Cutting the name before the Latin-1 conversion keeps the field within kMaxFileNameLength
    // bytes, so the padding count is never negative: with a 12-byte field, "AB" becomes 'A', 'B'
    // and ten zero bytes.
    QByteArray field = name.left(kMaxFileNameLength).toLatin1();
    field.append(QByteArray(kMaxFileNameLength - field.size(), '\0'));
    return field;
}

MemoryCommands::MemoryCommands(const MemoryFileType& type, QObject* parent)
    : QObject(parent), info(type), record(std::make_unique<_StreamData>()) {}

MemoryCommands::~MemoryCommands() = default;

void MemoryCommands::connectDialog(ovkFrameMem* dialog) {
    // Reconnecting the same dialog does nothing, so repeated calls never double the connections,
    // and a null dialog only disconnects.
    if (dialog == connected) return;
    disconnectDialog();
    if (!dialog) return;
    connected = dialog;
    links[0] = connect(dialog, &ovkFrameMem::StorageChanged, this, &MemoryCommands::StorageChanged);
    links[1] = connect(dialog, &ovkFrameMem::StorageTypeChanged, this, &MemoryCommands::StorageTypeChanged);
    links[2] = connect(dialog, &ovkFrameMem::StorageName, this, &MemoryCommands::StorageName);
}

void MemoryCommands::disconnectDialog() {
    for (QMetaObject::Connection& c : links)
        disconnect(c);
    connected = nullptr;
}

void MemoryCommands::requestFileList() {
    send(info.listRequestCode);
}

void MemoryCommands::sendResult(bool accepted) {
    send(accepted ? info.okCode : info.closeCode);
}

void MemoryCommands::StorageChanged(int index) {
    // Only the low byte is sent, so index 258 goes out as 2.
    const unsigned char b = static_cast<unsigned char>(index & 0xff);
    send(info.storageCode, &b, 1);
}

void MemoryCommands::StorageTypeChanged(int mode) {
    const unsigned char b = static_cast<unsigned char>(mode & 0xff);
    send(info.operationCode, &b, 1);
}

void MemoryCommands::StorageName(const QString& name) {
    const QByteArray field = fileNameField(name);
    send(info.nameCode, field.constData(), int(field.size()));
}

void MemoryCommands::send(int code, const void* data, int size) {
    if (!udpSocket) {
        qDebug("file dialog command (%d, %d) not sent: no link", info.linkMode, code);
        return;
    }
    const int n = fillCommand(*record, info.linkMode, code, data, size);
    udpSocket->sendMessage(reinterpret_cast<unsigned char*>(record.get()), n);
}
