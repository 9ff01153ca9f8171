#include "link/linkframe.h"

#include "link/streamdata.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace LinkFrame {

unsigned char checkByte(const unsigned char* payload, int size) {
    // Eight bytes at a time in four independent lanes (a 51 KB record is checked at memory
    // speed, not a byte per step). XOR does not care where a byte sits in its word, so the
    // lanes fold down to one byte at the end; memcpy loads keep any alignment legal.
    std::uint64_t lane[4] = {};
    int i = 0;
    for (; i + 32 <= size; i += 32) {
        std::uint64_t w[4];
        std::memcpy(w, payload + i, sizeof w);
        for (int k = 0; k < 4; ++k)
            lane[k] ^= w[k];
    }
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, payload + i, sizeof w);
        lane[0] ^= w;
    }
    std::uint64_t x = lane[0] ^ lane[1] ^ lane[2] ^ lane[3];
    x ^= x >> 32;
    x ^= x >> 16;
    x ^= x >> 8;
    auto check = static_cast<unsigned char>(x);
    for (; i < size; ++i)
        check ^= payload[i];
    return check;
}

QByteArray build(const unsigned char* payload, int size) {
    if (size <= 0) return {};
    QByteArray frame(size + kOverhead, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(frame.data());
    out[0] = kStartByte;
    writeLe32(out + 1, size);
    std::copy(payload, payload + size, out + 5);
    out[5 + size] = checkByte(payload, size);
    return frame;
}

} // namespace LinkFrame

int fillCommand(_StreamData& record, int mode, int code, const void* data, int n) {
    n = std::clamp(n, 0, kStreamDataSize);
    if (!data) n = 0;
    record.head = kStreamHead;
    record.mode = mode;
    record.code = code;
    record.length = kStreamHeaderSize + n;
    if (n > 0) std::memcpy(record.data, data, size_t(n));
    return kStreamHeaderSize + n;
}
