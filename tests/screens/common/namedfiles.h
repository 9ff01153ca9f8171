#pragma once
// What the working folder may hold under the name a result is saved to: nothing, a result of
// one of the three screens, a plain text file, a folder, or a result its owner made unreadable
// or unwritable or another tool gave CRLF line ends.
// Shared by the tests that save results, to show that only a result of the saving screen's
// kind is ever replaced.

#include "screens/fft/fftresultfile.h"
#include "screens/rt60/rt60resultfile.h"
#include "screens/rta/rtaresultfile.h"
#include "settings/filebytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

namespace namedfiles {

// The text of an untouched result of that screen ("RTA", "FFT", "RT60"), or a plain note.
inline QByteArray textOf(const QString& kind) {
    if (kind == QLatin1String("RTA")) return rtaResultText(RtaSnapshot());
    if (kind == QLatin1String("FFT")) return fftResultText(FftSnapshot());
    if (kind == QLatin1String("RT60")) return rt60ResultText(Rt60Result{});
    return QByteArrayLiteral("my notes\nsecond line\n");
}

// The bytes place() writes for `what`: a kind's text, with CRLF line ends after "crlf ".
inline QByteArray bytesOf(const QString& what) {
    const QString kind = what.section(QLatin1Char(' '), -1);
    const QByteArray text = textOf(kind);
    return what.startsWith(QLatin1String("crlf ")) ? QByteArray(text).replace("\n", "\r\n") : text;
}

// Puts `what` under path: "nothing", "RTA", "FFT", "RT60", "text", "folder", or one of these
// words and a kind: "unreadable" (that result without any read permission), "unwritable"
// (without any write permission) or "crlf" (with CRLF line ends, as another tool converts
// them). False when it could not be made.
inline bool place(const QString& path, const QString& what) {
    if (what == QLatin1String("nothing")) return !QFileInfo::exists(path);
    if (what == QLatin1String("folder")) return QDir().mkpath(path);
    if (!writeBytes(path, bytesOf(what))) return false;
    if (what.startsWith(QLatin1String("unreadable ")))
        return QFile::setPermissions(path, QFileDevice::WriteOwner);
    if (what.startsWith(QLatin1String("unwritable ")))
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther);
    return true;
}

// Each thing place() can put under the name a result of `own` kind ("RTA", "FFT", "RT60") is
// saved to, with whether that save may replace it: only nothing or an older result of its kind
// that its owner may read and write, whatever its line ends.
inline QList<QPair<QString, bool>> heldUnder(const QString& own) {
    QList<QPair<QString, bool>> rows{{QStringLiteral("nothing"), true}};
    for (const char* kind : {"RTA", "FFT", "RT60"})
        rows.append({QLatin1String(kind), own == QLatin1String(kind)});
    for (const char* other : {"text", "folder"})
        rows.append({QLatin1String(other), false});
    rows.append({QStringLiteral("unreadable ") + own, false});
    rows.append({QStringLiteral("unwritable ") + own, false});
    rows.append({QStringLiteral("crlf ") + own, true});
    return rows;
}

// What holding() gives for a path that still holds what place() put there.
inline QByteArray placed(const QString& what) {
    if (what == QLatin1String("nothing")) return QByteArrayLiteral("<nothing>");
    if (what == QLatin1String("folder")) return QByteArrayLiteral("<folder>");
    return bytesOf(what);
}

// What stands under path now: "<nothing>", "<folder>", or the file's bytes (its read
// permission given back first, so that any user can compare them).
inline QByteArray holding(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QByteArrayLiteral("<nothing>");
    if (info.isDir()) return QByteArrayLiteral("<folder>");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner);
    return readBytes(path);
}

} // namespace namedfiles
