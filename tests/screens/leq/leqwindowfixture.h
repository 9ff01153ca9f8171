#pragma once
// The Leq window as the main window holds it: a stand-in main window with its top-bar keys,
// the window created and opened the way the opener does it, in a working folder of its own
// with a fresh "Param/Leq_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"

#include "screens/common/screenregions.h"
#include "screens/leq/ovkformleq.h"
#include "screens/leq/ovkframeleq.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>

// Every notice the window gives the main window, oldest first.
struct LeqNotices {
    static inline QList<WindowCallbackData> list;
    static void record(WindowCallbackData d) { list << d; }
    static QList<int> regions() {
        QList<int> out;
        for (const WindowCallbackData& d : list)
            if (d.kind == 1) out << d.region;
        return out;
    }
};

// What the opener hands the window, as the main window kept it from Leq packets 6, 14 and 40.
struct LeqOpenerState {
    bool settingsReceived = true;
    int hour = 0, minute = 5, second = 0, weighting = 1;
    bool statusReceived = true;
    int range = 7;
    bool ch1 = true, ch2 = true;
    int sg[5] = {1, 1, 0, 34, 2};
};

// Eleven levels, bar i at first + i dB.
inline std::array<double, kLeqBars> levels(double first) {
    std::array<double, kLeqBars> out{};
    for (int i = 0; i < kLeqBars; ++i)
        out[i] = first + i;
    return out;
}

struct LeqFixture {
    LeqFixture() : LeqFixture(LeqOpenerState{}) {}
    explicit LeqFixture(const LeqOpenerState& state) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Leq, dir.path());

        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        w = new ovkFormLeq(&main, {}, topBar);
        w->setWindowCallback(&LeqNotices::record);
        w->initialize();
        main.show();
        open(state);
        probe.take();
        LeqNotices::list.clear();
    }
    ~LeqFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // The opener's steps after creation: hand-over, the screen made active, entered and shown.
    void open(const LeqOpenerState& s) {
        if (s.settingsReceived) w->setDeviceSettings(s.hour, s.minute, s.second, s.weighting);
        if (s.statusReceived) w->setDeviceStatus(s.range, s.ch1, s.ch2);
        w->setSGState(s.sg[0], s.sg[1], s.sg[2], s.sg[3], s.sg[4]);
        w->clearFrames();
        w->setActive(true);
        w->enterScreen();
        w->show();
        w->updateRegions(0, w->isChannelEnabled(1), w->isChannelEnabled(2));
    }
    // Return at the top level, as the main window does it.
    void leave() {
        w->setClipIndicator(4);
        w->setActive(false);
        w->leaveScreen();
    }

    QPushButton* key(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
    const Ui_FormLeq& ui() const { return w->form(); }
    ovkFrameLeq* graph(int channel) const { return w->channelGraph(channel); }
    // One tick of the window's refresh timer.
    void tick() { w->paint(); }

    void bars(int channel, double first) { w->setBarValues(channel - 1, levels(first).data()); }
    void maxima(int channel, double first) { w->setMaxValues(channel - 1, levels(first).data()); }

    static QList<int> rect(int region) {
        return {regionRects[region][0], regionRects[region][1], regionRects[region][2],
                regionRects[region][3]};
    }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    LinkProbe probe;
    ovkFormLeq* w = nullptr;
};
