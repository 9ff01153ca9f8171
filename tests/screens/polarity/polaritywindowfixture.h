#pragma once
// The polarity window as the main window holds it: a stand-in main window with its top-bar
// keys, the window created, initialised and opened the way the opener does it, in a working
// folder of its own with a fresh "Param/Polarity_Setup.ini", and the fake instrument on loopback.

#include "../measure/measurefixture.h"

#include "generator/ovkformsg.h"
#include "screens/polarity/ovkformpolarity.h"
#include "screens/polarity/ovkformpolaritysetup.h"
#include "screens/polarity/ovkframepolarity.h"

// What the opener hands the window, as the main window kept it from packets 6, 8, 9 and 40.
struct PolarityOpening {
    int settings[3] = {0, 0, 1}; // input source, unit, response time
    int range = 0;
    bool ch1 = true, ch2 = true;
    bool sgReported = true; // a generator-state packet arrived: the opener hands it over
    int sg[5] = {4, 1, 0, 10, 0};
    const char* rangeText = "+10 dBu";
};

struct PolarityFixture : MeasureFixture<ovkFormPolarity> {
    PolarityFixture() : PolarityFixture(PolarityOpening{}) {}
    explicit PolarityFixture(const PolarityOpening& opening) : MeasureFixture(SettingsFile::Polarity) {
        open(opening);
        forgetOpening();
    }

    // The opener's steps: the kept values, activation, enterScreen.
    void open(const PolarityOpening& o) {
        w->setDeviceSettings(o.settings[0], o.settings[1], o.settings[2]);
        w->setDeviceStatus(o.range, o.ch1, o.ch2);
        w->setRangeText(QString::fromLatin1(o.rangeText));
        if (o.sgReported) w->setSGState(o.sg[0], o.sg[1], o.sg[2], o.sg[3], o.sg[4]);
        w->applySettings();
        w->setActive(true);
        w->enterScreen();
        w->show();
    }
    // Return: the main window sends (0, 1), then the window leaves.
    void leave() {
        w->setClipIndicator(4);
        w->setActive(false);
        w->leaveScreen();
    }

    void setFileKeys(const char* section, std::initializer_list<std::pair<const char*, int>> keys) const {
        IniFile ini(path().toLocal8Bit().constData());
        for (const auto& [key, value] : keys)
            ini.setInt(section, key, value);
        ini.save();
    }

    ovkFramePolarity* panel(int channel) const { return w->panel(channel); }
    ovkFormPolaritySetup* setup() const { return w->setupForm(); }
};
