#pragma once
// Commands of the measurement windows: the header {99, mode, code, 16 + n} and n data bytes,
// sent as one datagram through the program-wide udpSocket.

#include <cstdint>

// Header only when data is null or n is 0. Nothing is sent while there is no socket.
void sendLinkCommand(int mode, int code, const void* data = nullptr, int n = 0);
// One data byte.
void sendLinkByte(int mode, int code, uint8_t byte);
// `count` values as little-endian int32, whatever the host's byte order.
void sendLinkInts(int mode, int code, const int32_t* values, int count);
// n data bytes under a header whose length field says `lengthField` instead of 16 + n: the
// instrument expects 16 with the level meter readout's four keys, though 4 data bytes follow.
void sendLinkCommandWithLength(int mode, int code, const void* data, int n, int32_t lengthField);
