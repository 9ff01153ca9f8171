#pragma once
// What the packet benchmarks of the measurement screens share: the program on loopback with
// the link up and one screen entered the way the user and the instrument enter it, frames fed
// straight into its receiver, and what the idle program costs.

#include "app/ovkformmain.h"
#include "fakeinstrument.h"
#include "link/udpsocket.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace benchscreen {

inline ovkFormMain* mainWindow = nullptr;

inline void feed(const QByteArray& frame) {
    udpSocket->parseFrames(reinterpret_cast<const unsigned char*>(frame.constData()), int(frame.size()));
}

inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The program on the screen with nothing arriving: timers only.
inline void BM_IdleCpuShare(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpu0 = cpuSeconds();
        wall.start();
        QTest::qWait(3000);
        const double share = (cpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
        state.counters["cpu_share_percent"] = 100.0 * share;
    }
}

// Runs the registered benchmarks once the user pressed `menuKey` and the instrument answered
// with its status (both channels shown, `statusBytes` long) and code 2 of `mode`.
inline int run(int argc, char** argv, const char* menuKey, int mode, int statusBytes) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    ovkFormMain window(LinkConfig::loopback(FakeInstrument::freeUdpPort(), FakeInstrument::freeUdpPort()));
    mainWindow = &window;
    window.show();
    feed(FakeInstrument::frame(0, 0)); // link up
    if (auto* key = window.findChild<QAbstractButton*>(QString::fromLatin1(menuKey)))
        key->click(); // the user asks for the screen
    QByteArray status(statusBytes, '\0');
    status[8] = 1; // channel 1 shown
    status[9] = 1; // channel 2 shown
    feed(FakeInstrument::frame(mode, 8, status));
    feed(FakeInstrument::frame(mode, 2)); // the instrument enters it
    QTest::qWait(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace benchscreen
