#pragma once
// Reads the data area of one received packet and never past the bytes that arrived with it:
// the receive record is shared, so anything beyond them is left over from older packets.
// Numbers are little-endian; a "byte" is the low byte of a 32-bit field; a text ends at its
// first NUL or at the end of its field.

#include "link/streamdata.h"

#include <QString>

class PacketReader {
  public:
    PacketReader(const _StreamData& packet, int dataBytes);

    int mode() const { return packetMode; }
    int code() const { return packetCode; }
    int size() const { return arrived; }
    // The header's length field as it came.
    int32_t lengthField() const { return length; }

    // True when at least `bytes` data bytes arrived; traced when not.
    bool need(int bytes) const;
    // True when a text field of `size` bytes at `offset` arrived: its NUL did, or all of it.
    bool needText(int offset, int size) const;

    // Reads of fields that did not arrive give 0 (callers check with need() first).
    int byteAt(int offset) const;
    bool flagAt(int offset) const { return byteAt(offset) != 0; }
    int32_t int32At(int offset) const;
    double float64At(int offset) const;
    // The text of a field, up to its NUL or the field's end, as plain Latin-1.
    QString text(int offset, int size) const;
    // Copies the field's arrived bytes into out[0 .. size - 1] and zero-fills the rest.
    void copyField(int offset, int size, char* out) const;
    // The arrived bytes from `offset` (nullptr when none arrived there).
    const unsigned char* at(int offset) const;

    // "out of range" trace of a value refused at entry.
    void refuse(const char* what, int value) const;

  private:
    bool inside(int offset, int width) const {
        return offset >= 0 && width >= 0 && offset <= arrived - width;
    }

    const unsigned char* data;
    int arrived;
    int packetMode;
    int packetCode;
    int32_t length;
};

// Takes `value` into `slot` when it is one of `count` choices; else keeps the slot, traced.
bool keepChoice(const PacketReader& p, int32_t& slot, int value, int count, const char* what);
