#pragma once
// The level meter window as the main window holds it: a stand-in main window with its top-bar
// keys, the window created, initialised and opened the way the opener does it, in a working
// folder of its own with a fresh "Param/Meter_Setup.ini", and the fake instrument on loopback.

#include "../measure/measurefixture.h"

#include "generator/ovkformsg.h"
#include "screens/meter/ovkformmeter.h"
#include "screens/meter/ovkformmetersetup.h"
#include "screens/meter/ovkframemeter.h"

// What the opener hands the window, as the main window kept it from packets 6, 9 and 40.
struct MeterOpening {
    int settings[5] = {0, 0, 1, 0, 0}; // input source, unit, response time, weighting, peak hold
    int range = 0;
    bool ch1 = true, ch2 = true;
    int sg[5] = {1, 1, 0, 34, 2};
};

struct MeterFixture : MeasureFixture<ovkFormMeter> {
    MeterFixture() : MeterFixture(MeterOpening{}) {}
    explicit MeterFixture(const MeterOpening& opening) : MeasureFixture(SettingsFile::Meter) {
        open(opening);
        forgetOpening();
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

    // Replaces one "key=value" line of the file on disk (a hand-edited file).
    void editFile(const QByteArray& key, const QByteArray& value) const {
        QByteArray bytes = fileBytes();
        const int at = int(bytes.indexOf("\n" + key + "=")) + 1;
        const int end = int(bytes.indexOf('\n', at));
        bytes.replace(at, end - at, key + "=" + value);
        QFile f(path());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }

    ovkFrameMeter* readout(int channel) const { return w->readout(channel); }
    ovkFormMeterSetup* setup() const { return w->setupForm(); }
};
