/*
 * Switches LC_NUMERIC to de_DE.UTF-8 for the object's lifetime. When setlocale fails and localedef
 * exists, it compiles the locale into a temporary folder, points LOCPATH there and retries.
 * Success is judged by printed output.
 */
#include "germanlocale.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {
constexpr char kGerman[] = "de_DE.UTF-8";
} // namespace

GermanNumericLocale::GermanNumericLocale() {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Falls back to "C" so the destructor always has a locale name to restore.
    before = old != nullptr ? QByteArray(old) : QByteArray("C");
    if (std::setlocale(LC_NUMERIC, kGerman) == nullptr &&
        !QStandardPaths::findExecutable(QStringLiteral("localedef")).isEmpty()) {
        QProcess::execute(QStringLiteral("localedef"),
                          {"-i", "de_DE", "-f", "UTF-8", built.filePath(QString::fromLatin1(kGerman))});
        qputenv("LOCPATH", QFile::encodeName(built.path()));
        setLocPath = true;
        std::setlocale(LC_NUMERIC, kGerman);
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    inForce = std::strcmp(probe, "1,5") == 0;
}

GermanNumericLocale::~GermanNumericLocale() {
    std::setlocale(LC_NUMERIC, before.constData());
    // LOCPATH is removed only when this object set it.
    if (setLocPath) qunsetenv("LOCPATH");
}
