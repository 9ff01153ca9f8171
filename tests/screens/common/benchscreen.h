#pragma once
// What the packet benchmarks of the measurement screens share: the program on loopback with
// the link up and one screen entered the way the user and the instrument enter it, frames fed
// straight into its receiver. What the idle program costs: idlecpu.h.

#include "app/ovkformmain.h"
#include "fakeinstrument.h"
#include "idlecpu.h"
#include "link/udpsocket.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace benchscreen {

inline ovkFormMain* mainWindow = nullptr;

inline void feed(const QByteArray& frame) {
    udpSocket->parseFrames(reinterpret_cast<const unsigned char*>(frame.constData()), int(frame.size()));
}

// Runs the registered benchmarks once the user pressed `menuKey` and the instrument answered
// with the frames `before` (its kept state) and code 2 of `mode`.
inline int run(int argc, char** argv, const char* menuKey, int mode, const QList<QByteArray>& before) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    ovkFormMain window(LinkConfig::loopback(FakeInstrument::freeUdpPort(), FakeInstrument::freeUdpPort()));
    mainWindow = &window;
    window.show();
    feed(FakeInstrument::frame(0, 0)); // link up
    if (auto* key = window.findChild<QAbstractButton*>(QString::fromLatin1(menuKey)))
        key->click(); // the user asks for the screen
    for (const QByteArray& frame : before)
        feed(frame);
    feed(FakeInstrument::frame(mode, 2)); // the instrument enters it
    QTest::qWait(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The same, the instrument's status (code 8, `statusBytes` long) showing both channels.
inline int run(int argc, char** argv, const char* menuKey, int mode, int statusBytes) {
    QByteArray status(statusBytes, '\0');
    status[8] = 1; // channel 1 shown
    status[9] = 1; // channel 2 shown
    return run(argc, argv, menuKey, mode, QList<QByteArray>{FakeInstrument::frame(mode, 8, status)});
}

} // namespace benchscreen
