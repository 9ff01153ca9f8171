#pragma once
// The packet record of the instrument link and its framing.

#include <cstdint>
#include <cstring>

constexpr int kStreamHeaderSize = 16;
constexpr int kStreamDataSize = 51200;
constexpr int kStreamRecordSize = kStreamHeaderSize + kStreamDataSize; // 51,216
constexpr int32_t kStreamHead = 99;

// One packet: a header of four little-endian 32-bit integers and its data bytes.
// As a command `length` is 16 plus the data bytes; a received packet carries it as it came.
struct _StreamData {
    int32_t head;
    int32_t mode;
    int32_t code;
    int32_t length;
    unsigned char data[kStreamDataSize];
};
static_assert(sizeof(_StreamData) == kStreamRecordSize, "the record is sent as it lies in memory");

// Link groups (the `mode` field).
enum LinkMode : int32_t {
    ModeMain = 0,
    ModeRta = 1,
    ModeFft = 2,
    ModeRt60 = 3,
    ModeThd = 4,
    ModeMeter = 5,
    ModePhase = 6,
    ModeScope = 7,
    ModePolarity = 8,
    ModeLeq = 9,
    ModeSysMenu = 16,
    ModeSysReport = 17,
    ModeSysSetting = 18,
};

// Little-endian field access that does not depend on the host's byte order or alignment.
inline int32_t readLe32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

inline void writeLe32(unsigned char* p, int32_t v)
{
    const uint32_t u = uint32_t(v);
    p[0] = u & 0xff;
    p[1] = (u >> 8) & 0xff;
    p[2] = (u >> 16) & 0xff;
    p[3] = (u >> 24) & 0xff;
}

// Fills `record` as a command {99, mode, code, 16 + n} with the n bytes at `data`.
// Returns the number of bytes to send (16 + n); n is clamped to the data area.
int fillCommand(_StreamData& record, int mode, int code, const void* data = nullptr, int n = 0);
