#pragma once
// For tests of files written in the C locale: switches LC_NUMERIC to German (decimal commas)
// for the object's life, building the locale from the system's sources where none is
// installed. isActive() tells whether the switch took effect (checked by printing a number).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

class GermanNumeric {
  public:
    GermanNumeric() {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        saved = old ? QByteArray(old) : QByteArray("C");
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") &&
            !QStandardPaths::findExecutable("localedef").isEmpty()) {
            QProcess::execute(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8",
                                                            locales.filePath(QStringLiteral("de_DE.UTF-8"))});
            qputenv("LOCPATH", QFile::encodeName(locales.path()));
            std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        active = QByteArray(probe) == "1,5";
    }
    ~GermanNumeric() {
        std::setlocale(LC_NUMERIC, saved.constData());
        qunsetenv("LOCPATH");
    }
    GermanNumeric(const GermanNumeric&) = delete;
    GermanNumeric& operator=(const GermanNumeric&) = delete;

    bool isActive() const { return active; }

  private:
    QTemporaryDir locales;
    QByteArray saved;
    bool active = false;
};
