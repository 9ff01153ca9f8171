#pragma once
// The level meter window as the main window holds it: a stand-in main window with its top-bar
// keys, the window created, initialised and opened the way the opener does it, in a working
// folder of its own with a fresh "Param/Meter_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "generator/ovkformsg.h"
#include "screens/meter/ovkformmeter.h"
#include "screens/meter/ovkformmetersetup.h"
#include "screens/meter/ovkframemeter.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

// What the opener hands the window, as the main window kept it from packets 6, 9 and 40.
struct MeterOpening {
    int settings[5] = {0, 0, 1, 0, 0}; // input source, unit, response time, weighting, peak hold
    int range = 0;
    bool ch1 = true, ch2 = true;
    int sg[5] = {1, 1, 0, 34, 2};
};

struct MeterFixture {
    MeterFixture() : MeterFixture(MeterOpening{}) {}
    explicit MeterFixture(const MeterOpening& opening) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Meter, dir.path());
        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        w = new ovkFormMeter(&main, {}, topBar);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        main.show();
        open(opening);
        probe.take();
        Notices::list.clear();
    }
    ~MeterFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // The opener's steps 3 to 14.
    void open(const MeterOpening& o) {
        w->setCh1MaxRmsText(QStringLiteral("- - -"));
        w->setCh2MaxRmsText(QStringLiteral("- - -"));
        w->setDeviceSettings(o.settings[0], o.settings[1], o.settings[2], o.settings[3], o.settings[4]);
        w->setDeviceStatus(o.range, o.ch1, o.ch2);
        w->setSGState(o.sg[0], o.sg[1], o.sg[2], o.sg[3], o.sg[4]);
        w->setActive(true);
        w->enterScreen();
        w->show();
    }

    QString path() const { return settingsFilePath(SettingsFile::Meter, dir.path()); }
    QByteArray fileBytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the file holds now under "[section]" key.
    int fileKey(const char* section, const char* key) const {
        IniFile ini(path().toLocal8Bit().constData());
        return ini.getInt(section, key, -999);
    }
    // Replaces one "key=value" line of the file on disk (a hand-edited file).
    void editFile(const QByteArray& key, const QByteArray& value) const {
        QByteArray bytes = fileBytes();
        const int at = int(bytes.indexOf("\n" + key + "=")) + 1;
        const int end = int(bytes.indexOf('\n', at));
        bytes.replace(at, end - at, key + "=" + value);
        QFile f(path());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }

    const Ui_FormMeter& ui() const { return w->form(); }
    ovkFrameMeter* readout(int channel) const { return w->readout(channel); }
    ovkFormMeterSetup* setup() const { return w->setupForm(); }
    // One tick of the window's refresh timer.
    void tick() { w->paint(); }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    LinkProbe probe;
    ovkFormMeter* w = nullptr;
};
