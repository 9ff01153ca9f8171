// One full figure of the phase screen (a packet 255 of 25,600 point pairs, the largest a
// packet carries) from the receiver through the main window's dispatch to a finished paint of
// the plot into an offscreen image; and the byte pairs alone mapped to pixels.

#include "../common/benchscreen.h"

#include "screens/phase/ovkformphase.h"
#include "screens/phase/ovkframephase.h"
#include "screens/phase/phaseplot.h"

#include <QImage>

#include <cmath>
#include <memory>

namespace {

using namespace benchscreen;

// An ellipse of `pairs` points, its tilt varied by `step`.
QByteArray figure(int pairs, int step) {
    QByteArray out;
    out.reserve(2 * pairs);
    for (int i = 0; i < pairs; ++i) {
        const double t = 6.283185307 * i / pairs;
        out += char(int(std::lround(100 * std::sin(t))));
        out += char(int(std::lround(90 * std::sin(t + 0.1 * step))));
    }
    return out;
}

void BM_PhaseFigureToPaint(benchmark::State& state) {
    auto* phase = static_cast<ovkFormPhase*>(mainWindow->windowAt(WindowPhase));
    if (!phase) {
        state.SkipWithError("the Phase window did not open");
        return;
    }
    ovkFramePhase* plot = phase->phasePlot();
    QImage image(plot->size(), QImage::Format_RGB32);
    QByteArray frames[8];
    for (int i = 0; i < 8; ++i)
        frames[i] = FakeInstrument::frame(6, 255, figure(int(state.range(0)), i));
    int n = 0;
    for (auto _ : state) {
        feed(frames[n++ & 7]);
        plot->render(&image);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PhasePairsToPixels(benchmark::State& state) {
    const QByteArray bytes = figure(25600, 1);
    const auto points = std::make_unique<QPoint[]>(kPhaseMaxPoints);
    for (auto _ : state)
        benchmark::DoNotOptimize(phaseFillPoints(bytes.constData(), int(bytes.size()), points.get()));
    state.SetItemsProcessed(state.iterations() * 25600);
}

} // namespace

BENCHMARK(BM_PhaseFigureToPaint)->Arg(400)->Arg(25600);
BENCHMARK(BM_PhasePairsToPixels);

int main(int argc, char** argv) {
    return benchscreen::run(argc, argv, "pushButtonPhase", 6, QList<QByteArray>{});
}
