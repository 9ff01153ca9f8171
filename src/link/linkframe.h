#pragma once
// LinkFrame: 0xFF, payload length (32-bit LE), payload, XOR of the payload bytes.

#include <QByteArray>

namespace LinkFrame {

constexpr unsigned char kStartByte = 0xFF;
constexpr int kOverhead = 6; // start byte, four length bytes, check byte

unsigned char checkByte(const unsigned char* payload, int size);

// The frame of `size` payload bytes; empty when size is 0.
QByteArray build(const unsigned char* payload, int size);

} // namespace LinkFrame
