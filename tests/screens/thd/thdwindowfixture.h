#pragma once
// The THD+N window as the main window holds it: a stand-in main window with its top-bar keys,
// the window created, initialised and opened the way the opener does it, in a working folder
// of its own with a fresh "Param/Thd_Setup.ini", and the fake instrument on loopback.

#include "../measure/measurefixture.h"

#include "generator/ovkformsg.h"
#include "screens/thd/ovkformthd.h"
#include "screens/thd/ovkformthdsetup.h"
#include "screens/thd/ovkframethd.h"

// What the opener hands the window, as the main window kept it from packets 8, 9 and 33.
struct ThdOpening {
    int settings[3] = {1, 1, 0}; // input source, unit, response time
    int range = 0;
    bool ch1 = true, ch2 = true;
    int sg[5] = {1, 1, 0, 34, 2};
    bool open = true; // false: created and initialised only, never opened
};

struct ThdFixture : MeasureFixture<ovkFormThd> {
    ThdFixture() : ThdFixture(ThdOpening{}) {}
    explicit ThdFixture(const ThdOpening& opening) : MeasureFixture(SettingsFile::Thd) {
        if (opening.open) open(opening);
        forgetOpening();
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

    ovkFrameThd* readout(int channel) const { return w->readout(channel); }
    ovkFormThdSetup* setup() const { return w->setupForm(); }
};
