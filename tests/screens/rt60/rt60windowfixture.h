#pragma once
// The RT60 window as the main window holds it: a stand-in main window with its top-bar keys and
// title line, the window created and opened the way the opener does it, in a working folder of
// its own with a fresh "Param/Rt60_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "link/packetbuffers.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rt60/ovkformrt60setup.h"
#include "screens/rt60/ovkframert60.h"
#include "screens/rt60/rt60files.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

// What the opener hands the window, as the main window kept it from packets 6, 8, 15 and 68.
struct Rt60OpenerState {
    int setup[5] = {0, 0, 0, -1, 0};
    int micRange = 0, lineRange = 0;
    bool ch1 = true, ch2 = true;
    int timeScale = 0;
    int sg[5] = {1, 1, 0, 34, 2};
    int state = 4, view = 0;
    bool running = false;
};

// A decay-curve packet's bytes: the levels given (the rest as the last one), pixel values i,
// then unit and range.
inline QByteArray rt60CurvePacket(const QList<double>& levels, int unit, int range) {
    QByteArray out;
    for (int i = 0; i < 320; ++i) {
        const double v = levels.isEmpty() ? -256 : levels.value(i, levels.last());
        out += QByteArray(reinterpret_cast<const char*>(&v), 8);
    }
    for (int i = 0; i < 320; ++i) {
        const int16_t p = int16_t(i);
        out += QByteArray(reinterpret_cast<const char*>(&p), 2);
    }
    out += QByteArray(640, '\0');
    out += le32({unit, range});
    return out;
}

struct Rt60Fixture {
    Rt60Fixture() : Rt60Fixture(Rt60OpenerState{}) {}
    explicit Rt60Fixture(const Rt60OpenerState& state) {
        initSharedResources();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Rt60, dir.path());
        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        title = new QLabel(&main);
        w = new ovkFormRt60(&main, {}, topBar, title);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        w->setSDStatus(1);
        w->paintFrames();
        main.show();
        open(state);
        probe.take();
        Notices::list.clear();
    }
    ~Rt60Fixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // The main window's RT60 opener, step by step.
    void open(const Rt60OpenerState& s) {
        w->setDeviceSettings(s.setup[0], s.setup[1], s.setup[2], s.setup[3], s.setup[4]);
        w->setSGState(s.sg[0], s.sg[1], s.sg[2], s.sg[3], s.sg[4]);
        w->setDeviceStatus(s.micRange, s.lineRange, s.ch1, s.ch2, s.timeScale);
        w->setDeviceRunState(s.state, s.view, s.running);
        w->applySettings();
        w->resetMeasurementState();
        w->setActive(true);
        w->show();
        w->updateRegions(0, w->isChannelEnabled(1), w->isChannelEnabled(2));
    }
    // Return, as the main window runs it: the window unwinds, and at the top leaves.
    int pressReturn() {
        const int r = w->goBack();
        if (r == -1) {
            w->setClipIndicator(4);
            w->setActive(false);
            w->leaveScreen();
        }
        return r;
    }

    QPushButton* key(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
    const Ui_FormRt60& ui() const { return w->form(); }
    ovkFrameRt60* graph(int channel) const { return w->channelGraph(channel); }
    void tick() { w->TimerEvent(); }
    void curve(int channel, const QList<double>& levels, int unit, int range) {
        const QByteArray bytes = rt60CurvePacket(levels, unit, range);
        w->setCurve(channel, bytes.constData());
    }
    QString picture(int channel) const {
        return graph(channel)->backgroundPath().section(QLatin1Char('/'), -1);
    }
    // The name of the picture on a key, among the candidates ("" for none of them).
    static QString pictureOn(const QWidget* key, const QStringList& candidates) {
        const qint64 shown = key->palette().brush(key->backgroundRole()).texture().cacheKey();
        for (const QString& name : candidates)
            if (QPixmap(imagePath(name)).cacheKey() == shown) return name;
        return QString();
    }
    QString opPicture() const { return pictureOn(ui().pushButtonOp, {"397.bmp", "398.bmp", "084.bmp"}); }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    QLabel* title = nullptr;
    LinkProbe probe;
    ovkFormRt60* w = nullptr;
};
