#pragma once
// The RTA window as the main window holds it: a stand-in main window with its top-bar keys and
// title line, the window created and opened the way the opener does it, in a working folder of
// its own with a fresh "Param/Rta_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "link/packetbuffers.h"
#include "widgets/sharedstyles.h"
#include "screens/rta/ovkformrta.h"
#include "screens/rta/rtabands.h"
#include "screens/rta/rtareadouts.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>

// What the opener hands the window, as the main window kept it from packets 6, 8 and 15.
struct OpenerState {
    int settings[10] = {0, 0, 0, 1, 1, 0, 0, 0, 255, 255};
    int micRange = 0, lineRange = 0;
    bool ch1 = true, ch2 = true;
    int sg[5] = {1, 1, 0, 34, 2};
    bool settingsReceived = true; // a packet 6 came: the main window hands its values on
};

struct RtaFixture {
    RtaFixture() : RtaFixture(OpenerState{}) {}
    explicit RtaFixture(const OpenerState& state) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Rta, dir.path());
        std::memset(readoutTexts, 0, sizeof(readoutTexts));
        rtaReadoutBands[0] = rtaReadoutBands[1] = 255;

        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        title = new QLabel(&main);
        w = new ovkFormRta(&main, {}, topBar, title);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        w->setSDStatus(1);
        main.show();
        open(state);
        probe.take();
        Notices::list.clear();
    }
    ~RtaFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // Opening steps 2..10 of the main window's RTA opener.
    void open(const OpenerState& s) {
        if (s.settingsReceived)
            w->setDeviceSettings(s.settings[0], s.settings[1], s.settings[2], s.settings[3], s.settings[4],
                                 s.settings[5], s.settings[6], s.settings[7], s.settings[8], s.settings[9]);
        w->setDeviceStatus(s.micRange, s.lineRange, s.ch1, s.ch2);
        w->setSGState(s.sg[0], s.sg[1], s.sg[2], s.sg[3], s.sg[4]);
        w->applySettings();
        w->setActive(true);
        w->enterScreen();
        w->show();
        w->updateRegions(0, w->isChannelEnabled(1), w->isChannelEnabled(2));
    }

    QPushButton* key(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
    const Ui_FormRta& ui() const { return w->form(); }
    // One paint tick of the window's refresh timer.
    void tick() { w->paint(); }

    // ---- the main window's RTA packet handler, step by step ----
    void barsPacket(int channel, const QList<int>& fields, const QByteArray& caption, int peakHoldFlag) {
        w->setPeakHoldVisible(peakHoldFlag);
        int* bars = channel == 1 ? rtaCh1Bars : rtaCh2Bars;
        for (int i = 0; i < kRtaBandCount; ++i)
            bars[i] = (i < fields.size() ? fields[i] : 0) & 0xff;
        char text[21] = {};
        std::memcpy(text, caption.constData(), size_t(qMin<qsizetype>(caption.size(), 20)));
        if (channel == 1) {
            w->setCh1Caption(text);
            w->paintChannels(0);
        } else {
            w->setCh2Caption(text);
            w->paintChannels(1);
        }
    }
    void subSumPacket(const QList<int>& fields, const char* caption1, const char* caption2) {
        for (int i = 0; i < kRtaBandCount; ++i)
            rtaCh1Bars[i] = (i < fields.size() ? fields[i] : 0) & 0xff;
        w->setCh1Caption(caption1);
        w->setCh2Caption(caption2);
        w->paintChannels(3);
        w->update();
    }
    void readoutPacket(const char* ch1, const char* ch2, int band1, int band2, const char* subSum,
                       const char* subSumFreq) {
        const char* texts[4] = {ch1, ch2, subSum, subSumFreq};
        for (int i = 0; i < 4; ++i) {
            std::memset(readoutTexts[i], 0, kReadoutTextSize);
            std::memcpy(readoutTexts[i], texts[i], qMin<size_t>(std::strlen(texts[i]), kReadoutTextSize));
        }
        rtaReadoutBands[0] = band1 & 0xff;
        rtaReadoutBands[1] = band2 & 0xff;
        w->paint();
    }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    QLabel* title = nullptr;
    LinkProbe probe;
    ovkFormRta* w = nullptr;
};
