// One FFT spectrum packet (channel 1, 320 columns and a caption) from the receiver through the
// main window's dispatch to a finished paint of the channel graph, with its cursor line, arrow
// and peak-hold points, into an offscreen image; and what the idle program costs.

#include "../common/benchscreen.h"

#include "app/modewindowtable.h"
#include "screens/fft/ovkformfft.h"
#include "screens/fft/ovkframefft.h"

#include <QImage>

#include <cmath>

namespace {

using namespace benchscreen;

QByteArray columnFrame(int code, int phase) {
    QByteArray data(1300, '\0');
    for (int i = 0; i < 320; ++i)
        writeLe32(reinterpret_cast<unsigned char*>(data.data()) + 4 * i,
                  20 + int(40 * (1 + std::sin((i + phase) * 0.07))) + (i * 7 + phase) % 11);
    qstrncpy(data.data() + 1280, "-12.3dB / 1000.0Hz", 20);
    return FakeInstrument::frame(2, code, data);
}

void BM_FftColumnPacketToPaint(benchmark::State& state) {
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

} // namespace

BENCHMARK(BM_FftColumnPacketToPaint);
BENCHMARK(BM_IdleCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchscreen::run(argc, argv, "pushButtonFft", 2, 22);
}
