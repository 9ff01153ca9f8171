#pragma once
// Buffers that the packet handlers fill and the windows read: one program-wide copy each,
// as the instrument sends one of them at a time.

#include <QString>

inline constexpr int kFileNameCount = 100;
inline constexpr int kFileNameSize = 12;
// File names of the instrument's last file-list packet.
extern char fileNameList[kFileNameCount][kFileNameSize];

inline constexpr int kReadoutTextCount = 6;
inline constexpr int kReadoutTextSize = 10;
// Readout texts copied out of a packet before the window shows them.
extern char readoutTexts[kReadoutTextCount][kReadoutTextSize];

// The text of a fixed field: up to its first NUL or its end, Latin-1, shown as plain text.
QString fieldText(const char* field, int size);
