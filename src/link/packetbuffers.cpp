/*
 * Defines the zero-filled program-wide packet buffers and reads a fixed field as text.
 */
#include "link/packetbuffers.h"

#include <cstring>

char fileNameList[kFileNameCount][kFileNameSize] = {};
char readoutTexts[kReadoutTextCount][kReadoutTextSize] = {};

QString fieldText(const char* field, int size) {
    if (!field || size <= 0) return QString();
    const void* nul = std::memchr(field, 0, size_t(size));
    // A 12-byte field "AB\0…" gives n = 2.
    const int n = nul ? int(static_cast<const char*>(nul) - field) : size;
    return QString::fromLatin1(field, n);
}
