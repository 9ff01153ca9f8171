// One RTA bar packet from the receiver through the main window's dispatch to a finished paint
// of the channel graph into an offscreen image; and what the idle program costs.

#include "app/ovkformmain.h"
#include "fakeinstrument.h"
#include "idlecpu.h"
#include "link/udpsocket.h"
#include "screens/rta/ovkformrta.h"
#include "screens/rta/ovkframerta.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

ovkFormMain* mainWindow = nullptr;

QByteArray barFrame(int code, int phase)
{
    QByteArray data(272, '\0');
    for (int i = 0; i < 62; ++i)
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i,
                  40 + int(40 * (1 + std::sin((i + phase) * 0.3))));
    qstrncpy(data.data() + 248, "-12.3dB / 1K", 20);
    return FakeInstrument::frame(1, code, data);
}

void feed(const QByteArray& frame)
{
    udpSocket->parseFrames(reinterpret_cast<const unsigned char*>(frame.constData()), int(frame.size()));
}

void BM_RtaBarPacketToPaint(benchmark::State& state)
{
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

} // namespace

BENCHMARK(BM_RtaBarPacketToPaint);
BENCHMARK(BM_IdleCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    ovkFormMain window(LinkConfig::loopback(FakeInstrument::freeUdpPort(), FakeInstrument::freeUdpPort()));
    mainWindow = &window;
    window.show();
    feed(FakeInstrument::frame(0, 0));  // link up
    if (auto* key = window.findChild<QAbstractButton*>("pushButtonRta"))
        key->click();                   // the user asks for RTA
    QByteArray status(24, '\0');
    status[8] = 1; // channel 1 shown
    status[9] = 1; // channel 2 shown
    feed(FakeInstrument::frame(1, 8, status));
    feed(FakeInstrument::frame(1, 2));  // the instrument enters RTA
    QTest::qWait(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
