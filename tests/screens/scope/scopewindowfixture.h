#pragma once
// The Scope window as the main window holds it: a stand-in main window with its top-bar keys,
// the window created, initialised and opened the way the opener does it, in a working folder
// of its own with a fresh "Param/Scope_Setup.ini", and the fake instrument on loopback.

#include "../measure/measurefixture.h"

#include "generator/ovkformsg.h"
#include "screens/scope/ovkformscope.h"
#include "screens/scope/ovkformscopesetup.h"
#include "screens/scope/ovkframescope.h"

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

struct ScopeFixture : MeasureFixture<ovkFormScope> {
    ScopeFixture() : ScopeFixture(ScopeOpening{}) {}
    explicit ScopeFixture(const ScopeOpening& opening) : MeasureFixture(SettingsFile::Scope) {
        open(opening);
        forgetOpening();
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

    ovkFrameScope* graph(int channel) const { return w->channelGraph(channel); }
    ovkFormScopeSetup* setup() const { return w->setupForm(); }
};
