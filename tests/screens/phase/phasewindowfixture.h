#pragma once
// The phase window as the main window holds it: a stand-in main window with its top-bar keys,
// the window created, initialised and opened the way the opener does it, in a working folder
// of its own with a fresh "Param/Phase_Setup.ini", and the fake instrument on loopback.

#include "../measure/measurefixture.h"

#include "generator/ovkformsg.h"
#include "screens/phase/ovkformphase.h"
#include "screens/phase/ovkformphasesetup.h"
#include "screens/phase/ovkframephase.h"

// What the opener hands the window, as the main window kept it from packets 6, 9, 23 and 40.
struct PhaseOpening {
    int settings[3] = {1, 1, 1}; // input source, unit, response time
    QString rangeText = QStringLiteral("+10dBu");
    int status[3] = {0, 0, 0}; // range, zoom steps of channel 1 and 2
    int sg[5] = {1, 1, 0, 34, 2};
};

struct PhaseFixture : MeasureFixture<ovkFormPhase> {
    PhaseFixture() : PhaseFixture(PhaseOpening{}) {}
    explicit PhaseFixture(const PhaseOpening& opening) : MeasureFixture(SettingsFile::Phase) {
        open(opening);
        forgetOpening();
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

    ovkFramePhase* plot() const { return w->phasePlot(); }
    ovkFormPhaseSetup* setup() const { return w->setupForm(); }
};
