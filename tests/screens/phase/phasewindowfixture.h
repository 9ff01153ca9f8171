#pragma once
// The phase window as the main window holds it: a stand-in main window with its top-bar keys,
// the window created, initialised and opened the way the opener does it, in a working folder
// of its own with a fresh "Param/Phase_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "generator/ovkformsg.h"
#include "screens/phase/ovkformphase.h"
#include "screens/phase/ovkformphasesetup.h"
#include "screens/phase/ovkframephase.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

// What the opener hands the window, as the main window kept it from packets 6, 9, 23 and 40.
struct PhaseOpening {
    int settings[3] = {1, 1, 1}; // input source, unit, response time
    QString rangeText = QStringLiteral("+10dBu");
    int status[3] = {0, 0, 0}; // range, zoom steps of channel 1 and 2
    int sg[5] = {1, 1, 0, 34, 2};
};

struct PhaseFixture {
    PhaseFixture() : PhaseFixture(PhaseOpening{}) {}
    explicit PhaseFixture(const PhaseOpening& opening) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Phase, dir.path());
        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        w = new ovkFormPhase(&main, {}, topBar);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        main.show();
        open(opening);
        probe.take();
        Notices::list.clear();
    }
    ~PhaseFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // The opener's steps 3 to 5.
    void open(const PhaseOpening& o) {
        w->setDeviceSettings(o.settings[0], o.settings[1], o.settings[2]);
        w->setRangeText(o.rangeText);
        w->setDeviceStatus(o.status[0], o.status[1], o.status[2]);
        w->setSGState(o.sg[0], o.sg[1], o.sg[2], o.sg[3], o.sg[4]);
        w->setActive(true);
        w->enterScreen();
        w->show();
    }

    QString path() const { return settingsFilePath(SettingsFile::Phase, dir.path()); }
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the file holds now under "[section]" key.
    int fileKey(const char* section, const char* key) const {
        IniFile ini(path().toLocal8Bit().constData());
        return ini.getInt(section, key, -999);
    }

    const Ui_FormPhase& ui() const { return w->form(); }
    ovkFramePhase* plot() const { return w->phasePlot(); }
    ovkFormPhaseSetup* setup() const { return w->setupForm(); }
    // One tick of the window's refresh timer.
    void tick() { w->paint(); }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    LinkProbe probe;
    ovkFormPhase* w = nullptr;
};
