// One polarity verdict of both channels (packets 68 and 69) and their readouts (packet 7) from
// the receiver through the main window's dispatch to a finished paint of the channel-1 panel
// into an offscreen image.

#include "../common/benchscreen.h"

#include "screens/polarity/ovkformpolarity.h"
#include "screens/polarity/ovkframepolarity.h"

#include <QImage>

namespace {

using namespace benchscreen;

QByteArray text10(const char* t) {
    return QByteArray(t).leftJustified(10, '\0');
}

void BM_PolarityVerdictToPaint(benchmark::State& state) {
    auto* polarity = static_cast<ovkFormPolarity*>(mainWindow->windowAt(WindowPolarity));
    ovkFramePolarity* panel = polarity ? polarity->panel(1) : nullptr;
    if (!panel || !panel->isVisible()) {
        state.SkipWithError(polarity ? "the channel-1 panel is hidden" : "the Polarity window did not open");
        return;
    }
    QImage image(panel->size(), QImage::Format_RGB32);
    QByteArray frames[6];
    for (int i = 0; i < 6; ++i) // each verdict in turn, small and large
        frames[i] = FakeInstrument::frame(8, 68, FakeInstrument::le32({1 + i})) +
                    FakeInstrument::frame(8, 69, FakeInstrument::le32({6 - i})) +
                    FakeInstrument::frame(
                        8, 7, text10("-9.1") + text10("-12.4") + text10("997.3") + text10("1000.0"));
    int n = 0;
    for (auto _ : state) {
        feed(frames[n++ % 6]);
        panel->render(&image);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_PolarityVerdictToPaint);

int main(int argc, char** argv) {
    // Status: range 0, both channels shown.
    return benchscreen::run(argc, argv, "pushButtonPolarity", 8,
                            {FakeInstrument::frame(8, 8, FakeInstrument::le32({0}) + QByteArray("\1\1"))});
}
