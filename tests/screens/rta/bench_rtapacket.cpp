// One RTA bar packet from the receiver through the main window's dispatch to a finished paint
// of the channel graph into an offscreen image; and what the idle program costs.

#include "../common/benchscreen.h"

#include "app/modewindowtable.h"
#include "screens/rta/ovkformrta.h"
#include "screens/rta/ovkframerta.h"

#include <QImage>

#include <cmath>

namespace {

using namespace benchscreen;

QByteArray barFrame(int code, int phase) {
    QByteArray data(272, '\0');
    for (int i = 0; i < 62; ++i)
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i,
                  40 + int(40 * (1 + std::sin((i + phase) * 0.3))));
    qstrncpy(data.data() + 248, "-12.3dB / 1K", 20);
    return FakeInstrument::frame(1, code, data);
}

void BM_RtaBarPacketToPaint(benchmark::State& state) {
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

int main(int argc, char** argv) {
    return benchscreen::run(argc, argv, "pushButtonRta", 1, 24);
}
