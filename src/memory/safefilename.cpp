#include "memory/safefilename.h"

namespace {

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
