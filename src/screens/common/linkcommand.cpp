/*
 * Sends the measurement windows' commands: each public function ends in sendRecord, which fills
 * one shared record with fillCommand and hands the size fillCommand reports to udpSocket as one
 * datagram.
 */
#include "screens/common/linkcommand.h"

#include "link/streamdata.h"
#include "link/udpsocket.h"

#include <QDebug>

#include <vector>

namespace {

void sendRecord(int mode, int code, const void* data, int n, const int32_t* lengthField) {
    if (udpSocket == nullptr) {
        qDebug("command (%d,%d) not sent: no link", mode, code);
        return;
    }
    // One record for every command: commands are sent one at a time from the event loop.
    static _StreamData record;
    const int size = fillCommand(record, mode, code, data, n);
    // Written after fillCommand, so the caller's value replaces the length the fill computed,
    // while the data and the size sent stay those of n.
    if (lengthField != nullptr) record.length = *lengthField;
    udpSocket->sendMessage(reinterpret_cast<unsigned char*>(&record), size);
}

} // namespace

void sendLinkCommand(int mode, int code, const void* data, int n) {
    sendRecord(mode, code, data, n, nullptr);
}

void sendLinkCommandWithLength(int mode, int code, const void* data, int n, int32_t lengthField) {
    sendRecord(mode, code, data, n, &lengthField);
}

void sendLinkByte(int mode, int code, uint8_t byte) {
    sendLinkCommand(mode, code, &byte, 1);
}

void sendLinkInts(int mode, int code, const int32_t* values, int count) {
    // A negative count sends a bare header; two values give 8 data bytes, each value written low
    // byte first.
    if (count < 0) count = 0;
    std::vector<unsigned char> bytes(size_t(count) * 4);
    for (int i = 0; i < count; ++i)
        writeLe32(bytes.data() + 4 * i, values[i]);
    sendLinkCommand(mode, code, bytes.data(), int(bytes.size()));
}
