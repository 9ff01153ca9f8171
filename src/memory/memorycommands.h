#pragma once
// Carries a file dialog's choices to the instrument with its owner's commands, so that the
// RTA, FFT and RT60 windows share one road and differ only in their MemoryFileType.

#include "memory/memoryrules.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

#include <memory>

struct _StreamData;
class ovkFrameMem;

// The 12-byte name field of the name command: the name's characters as single bytes, cut at
// 12, the rest zero bytes; a 12-character name fills it without a terminator.
QByteArray fileNameField(const QString& name);

class MemoryCommands : public QObject {
    Q_OBJECT

  public:
    // `type` must outlive the object (the entries of kMemoryFileTypes do).
    explicit MemoryCommands(const MemoryFileType& type, QObject* parent = nullptr);
    ~MemoryCommands() override;

    const MemoryFileType& fileType() const { return info; }

    // While connected, every StorageChanged, StorageTypeChanged and StorageName of the dialog
    // goes out at once. One connection each, whatever the number of calls.
    void connectDialog(ovkFrameMem* dialog);
    void disconnectDialog();
    bool isConnected() const { return connected != nullptr; }

    // The File key's request for the instrument's file lists.
    void requestFileList();
    // After the dialog was seen hidden: the ok command when it was accepted, else close.
    void sendResult(bool accepted);

  public slots:
    void StorageChanged(int index);
    void StorageTypeChanged(int mode);
    void StorageName(const QString& name);

  private:
    void send(int code, const void* data = nullptr, int size = 0);

    const MemoryFileType& info;
    std::unique_ptr<_StreamData> record;
    ovkFrameMem* connected = nullptr;
    QMetaObject::Connection links[3];
};
