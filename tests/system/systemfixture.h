#pragma once
// Shared pieces of the system dialog tests: a working folder of its own with a Param folder,
// and a stand-in for the main window that counts the input the dialogs pass on.

#include "settings/filebytes.h"
#include "settings/settingsdefaults.h"

#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

// Makes a temporary folder the working folder for the life of the object.
struct WorkFolder {
    explicit WorkFolder(bool withParam = true) {
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        if (withParam) QDir().mkdir(QStringLiteral("Param"));
    }
    ~WorkFolder() { QDir::setCurrent(oldDir); }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    // The start-up defaults of one settings file, written as the main window's start would.
    bool writeStartupFile(SettingsFile file) const {
        const SettingsFileTable& t = settingsFileTable(file);
        return writeBytes(path(QLatin1String(t.path)), settingsFileContent(t.startup, t.count));
    }
    QByteArray sysIni() const { return readBytes(path(QStringLiteral("Param/Sys.ini"))); }

    QTemporaryDir dir;
    QString oldDir;
};

// The default "Param/Sys.ini".
inline const QByteArray kDefaultSysIni = "[Sys]\nAutoPower=5\nBacklight=0\nBrightness=100\n";

// Counts what reaches it, as the main window would receive it from a dialog.
class InputProbe : public QWidget {
  public:
    int presses = 0;
    int releases = 0;
    int keys = 0;
    int others = 0; // close, hide, move and the like: must never arrive
    QList<int> keyCodes;

  protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            ++presses;
            break;
        case QEvent::MouseButtonRelease:
            ++releases;
            break;
        case QEvent::KeyPress:
            ++keys;
            keyCodes << static_cast<QKeyEvent*>(e)->key();
            break;
        case QEvent::Close:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            ++others; // the probe is never shown, so none of these is its own
            break;
        default:
            break;
        }
        return QWidget::event(e);
    }
};
