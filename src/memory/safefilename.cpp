/*
 * Checks a name character by character against a fixed ASCII set and a length limit, and compares
 * it without case against the program's own file names; isPcCopyName requires both tests to pass.
 */
#include "memory/safefilename.h"

namespace {

// Tests the UTF-16 code unit, so any non-ASCII character, space, slash or backslash fails.
bool isNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
    return u == '(' || u == ')' || u == '_' || u == '-' || u == '.';
}

} // namespace

bool isSafeFileName(const QString& name) {
    if (name.isEmpty() || name.size() > kMaxFileNameLength || name.front() == QLatin1Char('.')) return false;
    for (const QChar c : name)
        if (!isNameCharacter(c)) return false;
    return true;
}

bool isProgramFileName(const QString& name) {
    // The quick-memory list and the clock dialog's start date.
    for (const char* own : {"tmp.dat", "date.tmp"})
        if (name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool isPcCopyName(const QString& name) {
    return isSafeFileName(name) && !isProgramFileName(name);
}
