// One reading of both level meter channels (bar, frequency and RMS packets of each) from the
// receiver through the main window's dispatch to a finished paint of the channel-1 readout into
// an offscreen image; and the same reading again, which changes no label.

#include "../common/benchscreen.h"

#include "screens/meter/ovkformmeter.h"
#include "screens/meter/ovkframemeter.h"

#include <QImage>

#include <cmath>

namespace {

using namespace benchscreen;

QByteArray f64(double v) {
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

QByteArray rms(double level) {
    return QByteArray::number(level, 'f', 1).leftJustified(10, '\0') + f64(1);
}

// The six packets of one reading; `step` varies every value.
QList<QByteArray> reading(int step) {
    const double w = std::sin(step * 0.3);
    return {FakeInstrument::frame(5, 251, FakeInstrument::le32({120 + int(40 * w)})),
            FakeInstrument::frame(5, 250, FakeInstrument::le32({80 + int(30 * w)})),
            FakeInstrument::frame(5, 253, f64(997.0 + w)),
            FakeInstrument::frame(5, 252, f64(1000.0 + w)),
            FakeInstrument::frame(5, 255, rms(-12.0 + w)),
            FakeInstrument::frame(5, 254, rms(-20.0 + w))};
}

ovkFrameMeter* shownReadout(benchmark::State& state) {
    auto* meter = static_cast<ovkFormMeter*>(mainWindow->windowAt(WindowMeter));
    ovkFrameMeter* readout = meter ? meter->readout(1) : nullptr;
    if (!readout || !readout->isVisible()) {
        state.SkipWithError(meter ? "the channel-1 readout is hidden" : "the Meter window did not open");
        return nullptr;
    }
    return readout;
}

void BM_MeterReadingToPaint(benchmark::State& state) {
    ovkFrameMeter* readout = shownReadout(state);
    if (!readout) return;
    QImage image(readout->size(), QImage::Format_RGB32);
    QList<QByteArray> readings[16];
    for (int i = 0; i < 16; ++i)
        readings[i] = reading(i);
    int n = 0;
    for (auto _ : state) {
        for (const QByteArray& frame : readings[n++ & 15])
            feed(frame);
        readout->render(&image);
    }
    state.SetItemsProcessed(state.iterations());
}

// The instrument repeats itself: the labels compare and keep their texts.
void BM_MeterSameReadingAgain(benchmark::State& state) {
    if (!shownReadout(state)) return;
    const QList<QByteArray> same = reading(3);
    for (auto _ : state)
        for (const QByteArray& frame : same)
            feed(frame);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_MeterReadingToPaint);
BENCHMARK(BM_MeterSameReadingAgain);

int main(int argc, char** argv) {
    return benchscreen::run(
        argc, argv, "pushButtonMeter", 5,
        {FakeInstrument::frame(5, 9, FakeInstrument::le32({0}) + QByteArray("\1\1"))}); // both channels
}
