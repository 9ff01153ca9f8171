#pragma once
// The Scope window as the main window holds it: a stand-in main window with its top-bar keys,
// the window created, initialised and opened the way the opener does it, in a working folder
// of its own with a fresh "Param/Scope_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "generator/ovkformsg.h"
#include "screens/scope/ovkformscope.h"
#include "screens/scope/ovkformscopesetup.h"
#include "screens/scope/ovkframescope.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

// What the opener hands the window, as the main window kept it from packets 6, 8, 9, 23, 24
// and 40.
struct ScopeOpening {
    int settings[5] = {1, 1, 1, 2, 0}; // input source, unit, response time, trigger, mode
    int range = 0;
    int horizon = 2;
    bool ch1 = true, ch2 = true;
    int vertical[2] = {3, 4};
    int sg[5] = {1, 1, 0, 34, 2};
};

struct ScopeFixture {
    ScopeFixture() : ScopeFixture(ScopeOpening{}) {}
    explicit ScopeFixture(const ScopeOpening& opening) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Scope, dir.path());
        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        w = new ovkFormScope(&main, {}, topBar);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        main.show();
        open(opening);
        probe.take();
        Notices::list.clear();
    }
    ~ScopeFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // The opener's steps 3 to 11.
    void open(const ScopeOpening& o) {
        const int* s = o.settings;
        w->setDeviceSettings(s[0], s[1], s[2], s[3], s[4]);
        w->setDeviceStatus(o.range, o.horizon, o.ch1, o.ch2, o.vertical[0], o.vertical[1]);
        w->setRangeText(QStringLiteral("2 V"));
        w->setSGState(o.sg[0], o.sg[1], o.sg[2], o.sg[3], o.sg[4]);
        w->setTriggerText(QStringLiteral("CH1"));
        w->setHorizonText(QStringLiteral("1.0mS"));
        w->applySettings();
        w->setActive(true);
        w->enterScreen();
        w->show();
        w->updateRegions(0, w->isChannelEnabled(1), w->isChannelEnabled(2));
    }

    QString path() const { return settingsFilePath(SettingsFile::Scope, dir.path()); }
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the file holds now under "[section]" key.
    int fileKey(const char* section, const char* key) const {
        IniFile ini(path().toLocal8Bit().constData());
        return ini.getInt(section, key, -999);
    }

    const Ui_FormScope& ui() const { return w->form(); }
    ovkFrameScope* graph(int channel) const { return w->channelGraph(channel); }
    ovkFormScopeSetup* setup() const { return w->setupForm(); }
    // One tick of the window's refresh timer.
    void tick() { w->paint(); }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    LinkProbe probe;
    ovkFormScope* w = nullptr;
};
