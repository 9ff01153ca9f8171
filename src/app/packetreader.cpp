/*
 * Implements the bounded reads. The constructor clamps the arrived count to the record's data
 * area. Each accessor checks its offset and width against that count and gives 0, empty text,
 * nullptr or a zero-filled field where the bytes did not arrive. need, needText and refuse trace
 * what they reject through qDebug.
 */
#include "app/packetreader.h"

#include "app/devicestate.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

PacketReader::PacketReader(const _StreamData& packet, int dataBytes)
    : data(packet.data), arrived(std::clamp(dataBytes, 0, kStreamDataSize)), packetMode(packet.mode),
      packetCode(packet.code), length(packet.length) {}

bool PacketReader::need(int bytes) const {
    if (arrived >= bytes) return true;
    qDebug("packet (%d, %d) with %d data bytes, %d needed: ignored", packetMode, packetCode, arrived, bytes);
    return false;
}

bool PacketReader::needText(int offset, int size) const {
    if (offset < 0 || size <= 0) return false;
    // For example, a 20-byte field at offset 10 with 15 bytes arrived gives have 5; it passes only
    // if a NUL lies within those 5 bytes.
    const int have = std::max(0, std::min(size, arrived - offset));
    if (have == size || (have > 0 && std::memchr(data + offset, 0, size_t(have)))) return true;
    qDebug("packet (%d, %d): text at %d cut off after %d of %d bytes: ignored", packetMode, packetCode,
           offset, have, size);
    return false;
}

int PacketReader::byteAt(int offset) const {
    return inside(offset, 1) ? data[offset] : 0;
}

int32_t PacketReader::int32At(int offset) const {
    return inside(offset, 4) ? readLe32(data + offset) : 0;
}

double PacketReader::float64At(int offset) const {
    double value = 0;
    // The eight bytes are copied in the machine's byte order, not through readLe32.
    if (inside(offset, int(sizeof(value)))) std::memcpy(&value, data + offset, sizeof(value));
    return value;
}

QString PacketReader::text(int offset, int size) const {
    if (offset < 0 || size <= 0 || offset >= arrived) return QString();
    const int have = std::min(size, arrived - offset);
    const void* nul = std::memchr(data + offset, 0, size_t(have));
    // A field holding "ab" followed by a NUL gives n 2; with no NUL, all the arrived bytes of the
    // field are used.
    const int n = nul ? int(static_cast<const unsigned char*>(nul) - (data + offset)) : have;
    return QString::fromLatin1(reinterpret_cast<const char*>(data + offset), n);
}

void PacketReader::copyField(int offset, int size, char* out) const {
    if (size <= 0) return;
    // Zeroing first leaves `out` fully defined even when the offset lies outside the arrived
    // bytes.
    std::memset(out, 0, size_t(size));
    if (offset < 0 || offset >= arrived) return;
    std::memcpy(out, data + offset, size_t(std::min(size, arrived - offset)));
}

const unsigned char* PacketReader::at(int offset) const {
    return offset >= 0 && offset < arrived ? data + offset : nullptr;
}

void PacketReader::refuse(const char* what, int value) const {
    qDebug("packet (%d, %d): %s %d out of range: ignored", packetMode, packetCode, what, value);
}

// An out-of-range value leaves `slot` unchanged and is traced.
bool keepChoice(const PacketReader& p, int32_t& slot, int value, int count, const char* what) {
    if (inCount(value, count)) {
        slot = value;
        return true;
    }
    p.refuse(what, value);
    return false;
}
