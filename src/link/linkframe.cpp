#include "link/linkframe.h"

#include "link/streamdata.h"

#include <algorithm>

namespace LinkFrame {

unsigned char checkByte(const unsigned char* payload, int size)
{
    unsigned char x = 0;
    for (int i = 0; i < size; ++i)
        x ^= payload[i];
    return x;
}

QByteArray build(const unsigned char* payload, int size)
{
    if (size <= 0)
        return {};
    QByteArray frame(size + kOverhead, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(frame.data());
    out[0] = kStartByte;
    writeLe32(out + 1, size);
    std::copy(payload, payload + size, out + 5);
    out[5 + size] = checkByte(payload, size);
    return frame;
}

} // namespace LinkFrame

int fillCommand(_StreamData& record, int mode, int code, const void* data, int n)
{
    n = std::clamp(n, 0, kStreamDataSize);
    if (!data)
        n = 0;
    record.head = kStreamHead;
    record.mode = mode;
    record.code = code;
    record.length = kStreamHeaderSize + n;
    if (n > 0)
        std::memcpy(record.data, data, size_t(n));
    return kStreamHeaderSize + n;
}
