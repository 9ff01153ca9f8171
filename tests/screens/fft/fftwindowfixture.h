#pragma once
// The FFT window as the main window holds it: a stand-in main window with its top-bar keys and
// title line, the window created and opened the way the opener does it, in a working folder of
// its own with a fresh "Param/Fft_Setup.ini", and the fake instrument on loopback.

#include "../common/linkprobe.h"
#include "../common/windownotices.h"

#include "link/packetbuffers.h"
#include "screens/fft/fftcolumns.h"
#include "screens/fft/ovkformfft.h"
#include "settings/inifile.h"
#include "settings/settingsdefaults.h"
#include "widgets/sharedstyles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

// What the opener hands the window, as the main window kept it from packets 6, 8 and 15.
struct FftOpenerState {
    int settings[8] = {0, 0, 0, 1, 0, 0, 0, 0};
    int micRange = 0, lineRange = 0;
    bool ch1 = true, ch2 = true;
    int page = 0, ch1Freq = -1, ch2Freq = -1;
    int sg[5] = {1, 1, 0, 34, 2};
    bool settingsReceived = true; // an FFT packet 6 came: the main window hands its values on
    bool statusReceived = true;   // and a packet 8
};

inline void clearFftColumns() {
    std::fill(std::begin(fftCh1Columns), std::end(fftCh1Columns), 0);
    std::fill(std::begin(fftCh2Columns), std::end(fftCh2Columns), 0);
}

struct FftFixture {
    FftFixture() : FftFixture(FftOpenerState{}) {}
    explicit FftFixture(const FftOpenerState& state) {
        initSharedResources();
        clearFftColumns();
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Param"));
        writeFactoryDefaults(SettingsFile::Fft, dir.path());
        std::memset(readoutTexts, 0, sizeof(readoutTexts));

        main.resize(480, 272);
        main.move(100, 50);
        for (QPushButton** b :
             {&topBar.ch1, &topBar.ch2, &topBar.cal, &topBar.time, &topBar.battery, &topBar.ret})
            *b = new QPushButton(&main);
        title = new QLabel(&main);
        w = new ovkFormFft(&main, {}, topBar, title);
        w->setWindowCallback(&Notices::record);
        w->initialize();
        w->setSDStatus(1);
        w->setGeometry(0, 22, 480, 249);
        main.show();
        open(state);
        probe.take();
        Notices::list.clear();
    }
    ~FftFixture() {
        delete w;
        QDir::setCurrent(oldCwd);
    }

    // Steps 2..7 of the main window's FFT opener.
    void open(const FftOpenerState& s) {
        if (s.settingsReceived)
            w->setDeviceSettings(s.settings[0], s.settings[1], s.settings[2], s.settings[3], s.settings[4],
                                 s.settings[5], s.settings[6], s.settings[7]);
        if (s.statusReceived)
            w->setDeviceStatus(s.micRange, s.lineRange, s.ch1, s.ch2, s.page, s.ch1Freq, s.ch2Freq);
        w->setSGState(s.sg[0], s.sg[1], s.sg[2], s.sg[3], s.sg[4]);
        w->applySettings();
        w->setActive(true);
        w->enterScreen();
        w->show();
        w->updateRegions(0, w->isChannelEnabled(1), w->isChannelEnabled(2));
    }

    QPushButton* key(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
    const Ui_FormFft& ui() const { return w->form(); }
    // One poll tick of the window's 80 ms timer.
    void tick() { w->paint(); }

    // ---- the main window's FFT packet handler, step by step ----
    void columnsPacket(int channel, int height, const char* caption) {
        int* columns = channel == 1 ? fftCh1Columns : fftCh2Columns;
        std::fill(columns, columns + kFftColumnCount, height & 0xff);
        if (channel == 1) {
            w->setCh1Caption(caption);
            w->paintChannels(0);
        } else {
            w->setCh2Caption(caption);
            w->paintChannels(1);
        }
    }

    QTemporaryDir dir;
    QString oldCwd;
    QWidget main;
    TopBarWidgets topBar;
    QLabel* title = nullptr;
    LinkProbe probe;
    ovkFormFft* w = nullptr;
};

inline QStringList keyTexts(std::initializer_list<QPushButton*> keys) {
    QStringList out;
    for (QPushButton* k : keys)
        out << k->text();
    return out;
}

inline qint64 pictureOf(QWidget* w) {
    return w->palette().brush(w->backgroundRole()).texture().cacheKey();
}
inline qint64 picture(const char* name) {
    return QPixmap(imagePath(QString::fromLatin1(name))).cacheKey();
}
