// One RTA bar packet and one FFT column packet from the receiver through the main window's
// dispatch to a finished paint of the channel graph into an offscreen image; and what the idle
// program costs. Each packet benchmark first has the instrument enter its mode.

#include "app/ovkformmain.h"
#include "fakeinstrument.h"
#include "link/udpsocket.h"
#include "app/modewindowtable.h"
#include "screens/fft/ovkformfft.h"
#include "screens/fft/ovkframefft.h"
#include "screens/rta/ovkformrta.h"
#include "screens/rta/ovkframerta.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cmath>
#include <sys/resource.h>

namespace {

ovkFormMain* mainWindow = nullptr;

QByteArray barFrame(int code, int phase) {
    QByteArray data(272, '\0');
    for (int i = 0; i < 62; ++i)
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i,
                  40 + int(40 * (1 + std::sin((i + phase) * 0.3))));
    qstrncpy(data.data() + 248, "-12.3dB / 1K", 20);
    return FakeInstrument::frame(1, code, data);
}

// An FFT channel packet: 320 int32 heights and a 20-byte caption.
QByteArray columnFrame(int code, int phase) {
    QByteArray data(1300, '\0');
    for (int i = 0; i < 320; ++i)
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i,
                  20 + int(40 * (1 + std::sin((i + phase) * 0.07))) + (i * 7 + phase) % 11);
    qstrncpy(data.data() + 1280, "-12.3dB / 1000.0Hz", 20);
    return FakeInstrument::frame(2, code, data);
}

void feed(const QByteArray& frame) {
    udpSocket->parseFrames(reinterpret_cast<const unsigned char*>(frame.constData()), int(frame.size()));
}

// The instrument enters a mode (code 2) with both channels shown.
void enterMode(int mode) {
    QByteArray status(mode == 1 ? 24 : 22, '\0');
    status[8] = 1;
    status[9] = 1;
    feed(FakeInstrument::frame(mode, 8, status));
    feed(FakeInstrument::frame(mode, 2));
}

void BM_RtaBarPacketToPaint(benchmark::State& state) {
    enterMode(1);
    auto* rta = static_cast<ovkFormRta*>(mainWindow->windowAt(WindowRta));
    ovkFrameRta* graph = rta ? rta->channelGraph(1) : nullptr;
    if (!graph || !graph->isVisible()) {
        state.SkipWithError(rta ? "the RTA graph is hidden" : "the RTA window did not open");
        return;
    }
    QImage image(graph->size(), QImage::Format_RGB32);
    QByteArray frames[16];
    for (int i = 0; i < 16; ++i)
        frames[i] = barFrame(4, i);
    int n = 0;
    for (auto _ : state) {
        feed(frames[n++ & 15]);
        graph->render(&image);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FftColumnPacketToPaint(benchmark::State& state) {
    enterMode(2);
    auto* fft = static_cast<ovkFormFft*>(mainWindow->windowAt(WindowFft));
    ovkFrameFft* graph = fft ? fft->channelGraph(1) : nullptr;
    if (!graph || !graph->isVisible()) {
        state.SkipWithError(fft ? "the FFT graph is hidden" : "the FFT window did not open");
        return;
    }
    graph->setPeakHold(5); // the hold points are drawn too
    graph->setCursorColumn(0, 160, 0);
    QImage image(graph->size(), QImage::Format_RGB32);
    QByteArray frames[16];
    for (int i = 0; i < 16; ++i)
        frames[i] = columnFrame(4, i);
    int n = 0;
    for (auto _ : state) {
        feed(frames[n++ & 15]);
        graph->render(&image);
    }
    state.SetItemsProcessed(state.iterations());
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The program on the screen entered last (FFT) with nothing arriving: timers only.
void BM_IdleCpuShare(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpu0 = cpuSeconds();
        wall.start();
        QTest::qWait(3000);
        const double share = (cpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
        state.counters["cpu_share_percent"] = 100.0 * share;
    }
}

} // namespace

BENCHMARK(BM_RtaBarPacketToPaint);
BENCHMARK(BM_FftColumnPacketToPaint);
BENCHMARK(BM_IdleCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    ovkFormMain window(LinkConfig::loopback(FakeInstrument::freeUdpPort(), FakeInstrument::freeUdpPort()));
    mainWindow = &window;
    window.show();
    feed(FakeInstrument::frame(0, 0)); // link up
    if (auto* key = window.findChild<QAbstractButton*>("pushButtonRta"))
        key->click(); // the user asks for RTA
    enterMode(1);     // the instrument enters RTA
    QTest::qWait(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
