// Both channels' traces (packets 255 and 254) from the receiver through the main window's
// dispatch to a finished paint of the channel-1 graph into an offscreen image; and the mapping
// of one trace alone.

#include "../common/benchscreen.h"

#include "screens/scope/ovkformscope.h"
#include "screens/scope/ovkframescope.h"

#include <QImage>

#include <cmath>

namespace {

using namespace benchscreen;

// Builds one trace of kScopeTraceBytes bytes following a sine around 55 with amplitude 40,
// advancing 0.06 rad per byte. The values stay within 15..95, so in the short view every point
// lands between rows 15 and 95. For example, phase 0 gives byte 0 = 55, and the peak of 95 sits
// about 26 bytes later.
QByteArray trace(double phase) {
    QByteArray b;
    for (int i = 0; i < kScopeTraceBytes; ++i)
        b += char(55 + int(std::lround(40 * std::sin(phase + i * 0.06))));
    return b;
}

// Each iteration feeds one prebuilt pair of trace packets through the main window and then paints
// the channel-1 graph. The run is skipped when the Scope window, opened through "pushButtonScope"
// in main, left no visible graph.
void BM_ScopeTracesToPaint(benchmark::State& state) {
    auto* scope = static_cast<ovkFormScope*>(mainWindow->windowAt(WindowScope));
    ovkFrameScope* graph = scope ? scope->channelGraph(1) : nullptr;
    if (!graph || !graph->isVisible()) {
        state.SkipWithError("the Scope window did not open");
        return;
    }
    // The image is sized to the graph so render covers all of it. It is made once, outside the
    // loop, so its allocation is not timed.
    QImage image(graph->size(), QImage::Format_RGB32);
    // Sixteen frames whose phases drift 0.4 rad apart, with channel 2 drifting the opposite way.
    // Successive paints therefore draw different traces. Each entry joins packet 255 and packet
    // 254 so that a single feed delivers both.
    QByteArray frames[16];
    for (int i = 0; i < 16; ++i)
        frames[i] =
            FakeInstrument::frame(7, 255, trace(i * 0.4)) + FakeInstrument::frame(7, 254, trace(-i * 0.4));
    int n = 0;
    for (auto _ : state) {
        // n++ & 15 cycles through indexes 0..15, so the frames repeat every 16 iterations.
        feed(frames[n++ & 15]);
        graph->render(&image);
    }
    // One item is one pair of traces carried through to a finished paint.
    state.SetItemsProcessed(state.iterations());
}

// Times only the mapping of one trace at plot height 112, the short view, into a segment array
// reused across iterations.
void BM_ScopeTraceMapping(benchmark::State& state) {
    const QByteArray bytes = trace(0.3);
    ScopeSegments segments{};
    for (auto _ : state) {
        const int n =
            scopeTraceSegments(reinterpret_cast<const unsigned char*>(bytes.constData()), 112, segments);
        // Both the count and the array are marked as used, so the mapping call cannot be dropped
        // as dead code.
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(segments);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_ScopeTracesToPaint);
BENCHMARK(BM_ScopeTraceMapping);

// Passes run the name of the key that opens the Scope window, the value 7 that every frame here
// also carries, and a list of one packet-8 frame.
int main(int argc, char** argv) {
    return benchscreen::run(
        argc, argv, "pushButtonScope", 7,
        {FakeInstrument::frame(
            7, 8, FakeInstrument::le32({0, 2}) + QByteArray("\1\1") + FakeInstrument::le32({0, 0}))});
}
