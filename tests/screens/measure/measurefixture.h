#pragma once
// A measurement window as the main window holds it: a stand-in main window with its top-bar
// keys, the window created and initialised in a working folder of its own with a fresh settings
// file, and the fake instrument on loopback. Each screen's fixture opens it as its opener does.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "screens/common/modewindow.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QList>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

template <class Window> struct MeasureFixture {
    explicit MeasureFixture(SettingsFile settingsFile) : file(settingsFile) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(file, dir.path());
        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        w = new Window(&main, {}, topBar);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        main.show();
    }
    ~MeasureFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }
    MeasureFixture(const MeasureFixture&) = delete;
    MeasureFixture& operator=(const MeasureFixture&) = delete;

    // What the opening sent and reported is not the test's.
    void forgetOpening() {
        probe.take();
        Notices::list.clear();
    }

    QString path() const { return settingsFilePath(file, dir.path()); }
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the file holds now under "[section]" key.
    int fileKey(const char* section, const char* key) const {
        IniFile ini(path().toLocal8Bit().constData());
        return ini.getInt(section, key, -999);
    }

    const auto& ui() const { return w->form(); }
    // One tick of the window's refresh timer.
    void tick() { w->paint(); }

    SettingsFile file;
    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    LinkProbe probe;
    Window* w = nullptr;
};

// Closes a window whose generator panel and setup dialog are open (the fixture is deleted) and
// tells, per holder of the settings store (strip, panel, setup dialog), whether the store still
// stood as that holder went.
template <class Fixture> QList<bool> storeStoodAsHoldersWent(Fixture* f) {
    f->ui().pushButtonSG->click();
    f->ui().pushButtonSet->click();
    auto* window = f->w;
    QList<bool> storeStood;
    if (!window->generatorPanel()->isVisible() || !window->setupDialogView()->isVisible()) {
        delete f;
        return storeStood;
    }
    for (QObject* holder :
         {static_cast<QObject*>(window->generatorStrip()), static_cast<QObject*>(window->generatorPanel()),
          static_cast<QObject*>(window->setupDialogView())})
        QObject::connect(holder, &QObject::destroyed,
                         [&storeStood, window] { storeStood << (window->settings() != nullptr); });
    delete f;
    return storeStood;
}
