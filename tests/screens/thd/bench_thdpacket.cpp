// One THD+N reading of both channels (packets 5 and 6) from the receiver through the main
// window's dispatch and its repaint of the readouts to a finished paint of the channel-1
// readout into an offscreen image.

#include "../common/benchscreen.h"

#include "screens/thd/ovkformthd.h"
#include "screens/thd/ovkframethd.h"

#include <QImage>

#include <cmath>

namespace {

using namespace benchscreen;

QByteArray f64(double v) {
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

void BM_ThdReadingToPaint(benchmark::State& state) {
    auto* thd = static_cast<ovkFormThd*>(mainWindow->windowAt(WindowThd));
    ovkFrameThd* readout = thd ? thd->readout(1) : nullptr;
    if (!readout || !readout->isVisible()) {
        state.SkipWithError(thd ? "the channel-1 readout is hidden" : "the THD+N window did not open");
        return;
    }
    QImage image(readout->size(), QImage::Format_RGB32);
    QByteArray frames[16];
    for (int i = 0; i < 16; ++i) {
        const double w = std::sin(i * 0.4);
        frames[i] = FakeInstrument::frame(4, 5, f64(0.0031 + 0.0004 * w)) +
                    FakeInstrument::frame(4, 6, f64(0.0125 + 0.001 * w));
    }
    int n = 0;
    for (auto _ : state) {
        feed(frames[n++ & 15]);
        thd->paintFrames(); // the main window's repaint writes the values
        readout->render(&image);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_ThdReadingToPaint);

int main(int argc, char** argv) {
    // Status: range 0, both channels shown.
    return benchscreen::run(argc, argv, "pushButtonThd", 4,
                            {FakeInstrument::frame(4, 9, FakeInstrument::le32({0}) + QByteArray("\1\1"))});
}
