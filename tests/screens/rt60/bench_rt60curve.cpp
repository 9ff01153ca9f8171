// One RT60 decay-curve packet (3,848 bytes) from the receiver through the main window's dispatch
// to a finished paint of the channel graph into an offscreen image; the mapping of a curve
// alone; and what the idle program costs on the RT60 screen (its 20 ms tick).

#include "app/ovkformmain.h"
#include "fakeinstrument.h"
#include "idlecpu.h"
#include "link/udpsocket.h"
#include "screens/rt60/ovkformrt60.h"
#include "screens/rt60/ovkframert60.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

ovkFormMain* mainWindow = nullptr;

QByteArray curveFrame(int code, int phase) {
    QByteArray data;
    for (int i = 0; i < kRt60Columns; ++i) {
        const double level = 125.0 - 0.15 * i + 2 * std::sin((i + phase) * 0.2);
        data += QByteArray(reinterpret_cast<const char*>(&level), 8);
    }
    data += QByteArray(kRt60CurveUnitOffset - int(data.size()), '\0'); // pixel values 0, then unused
    data += FakeInstrument::le32({0, 0});                              // dB SPL, range 0
    return FakeInstrument::frame(3, code, data);
}

void feed(const QByteArray& frame) {
    udpSocket->parseFrames(reinterpret_cast<const unsigned char*>(frame.constData()), int(frame.size()));
}

void BM_Rt60CurvePacketToPaint(benchmark::State& state) {
    auto* rt60 = static_cast<ovkFormRt60*>(mainWindow->windowAt(WindowRt60));
    ovkFrameRt60* graph = rt60 ? rt60->channelGraph(1) : nullptr;
    if (!graph || !graph->isVisible()) {
        state.SkipWithError(rt60 ? "the RT60 graph is hidden" : "the RT60 window did not open");
        return;
    }
    QImage image(graph->size(), QImage::Format_RGB32);
    QByteArray frames[16];
    for (int i = 0; i < 16; ++i)
        frames[i] = curveFrame(69, i);
    int n = 0;
    for (auto _ : state) {
        feed(frames[n++ & 15]);
        graph->render(&image);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Rt60MapCurve(benchmark::State& state) {
    double levels[kRt60Columns];
    for (int i = 0; i < kRt60Columns; ++i)
        levels[i] = 125.0 - 0.2 * i;
    Rt60Scale scale;
    Rt60Line lines[kRt60Columns];
    for (auto _ : state) {
        rt60MapCurve(levels, scale, 112, lines);
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_Rt60CurvePacketToPaint);
BENCHMARK(BM_Rt60MapCurve);
BENCHMARK(BM_IdleCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    ovkFormMain window(LinkConfig::loopback(FakeInstrument::freeUdpPort(), FakeInstrument::freeUdpPort()));
    mainWindow = &window;
    window.show();
    feed(FakeInstrument::frame(0, 0)); // link up
    if (auto* key = window.findChild<QAbstractButton*>("pushButtonRt60")) key->click();
    QByteArray status(15, '\0');
    status[8] = 1; // channel 1 shown
    status[9] = 1; // channel 2 shown
    feed(FakeInstrument::frame(3, 8, status));
    feed(FakeInstrument::frame(3, 2)); // the instrument enters RT60
    feed(curveFrame(70, 0));
    QTest::qWait(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
