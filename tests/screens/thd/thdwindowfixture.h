#pragma once
// The THD+N window as the main window holds it: a stand-in main window with its top-bar keys,
// the window created, initialised and opened the way the opener does it, in a working folder
// of its own with a fresh "Param/Thd_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "generator/ovkformsg.h"
#include "screens/thd/ovkformthd.h"
#include "screens/thd/ovkformthdsetup.h"
#include "screens/thd/ovkframethd.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

// What the opener hands the window, as the main window kept it from packets 8, 9 and 33.
struct ThdOpening {
    int settings[3] = {1, 1, 0}; // input source, unit, response time
    int range = 0;
    bool ch1 = true, ch2 = true;
    int sg[5] = {1, 1, 0, 34, 2};
    bool open = true; // false: created and initialised only, never opened
};

struct ThdFixture {
    ThdFixture() : ThdFixture(ThdOpening{}) {}
    explicit ThdFixture(const ThdOpening& opening) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Thd, dir.path());
        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        w = new ovkFormThd(&main, {}, topBar);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        main.show();
        if (opening.open) open(opening);
        probe.take();
        Notices::list.clear();
    }
    ~ThdFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // The opener's steps 3 to 11.
    void open(const ThdOpening& o) {
        w->setDeviceSettings(o.settings[0], o.settings[1], o.settings[2]);
        w->setDeviceStatus(o.range, o.ch1, o.ch2);
        w->setSGState(o.sg[0], o.sg[1], o.sg[2], o.sg[3], o.sg[4]);
        w->setActive(true);
        w->enterScreen();
        w->show();
    }

    QString path() const { return settingsFilePath(SettingsFile::Thd, dir.path()); }
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int fileKey(const char* section, const char* key) const {
        IniFile ini(path().toLocal8Bit().constData());
        return ini.getInt(section, key, -999);
    }

    const Ui_FormThd& ui() const { return w->form(); }
    ovkFrameThd* readout(int channel) const { return w->readout(channel); }
    ovkFormThdSetup* setup() const { return w->setupForm(); }
    // One tick of the window's refresh timer.
    void tick() { w->paint(); }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    LinkProbe probe;
    ovkFormThd* w = nullptr;
};
