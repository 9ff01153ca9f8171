// The Leq screen under a stream of packets: one bar packet from the receiver through the main
// window's dispatch to a finished paint of the channel graph into an offscreen image; one
// second's worth of the instrument's Leq packets (bars, maxima and readouts of both channels)
// followed by the window's refresh tick; and the tick alone.

#include "app/ovkformmain.h"
#include "fakeinstrument.h"
#include "link/udpsocket.h"
#include "screens/leq/ovkformleq.h"
#include "screens/leq/ovkframeleq.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

ovkFormMain* mainWindow = nullptr;

QByteArray levelFrame(int code, int phase) {
    QByteArray data;
    for (int i = 0; i < 11; ++i) {
        const double v = 70 + 20 * std::sin((i + phase) * 0.4);
        data += QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
    }
    return FakeInstrument::frame(9, code, data);
}

QByteArray readoutFrame(int phase) {
    QByteArray data(50, '\0');
    qstrncpy(data.data(), "85.2", 10);
    qstrncpy(data.data() + 10, "79.9", 10);
    qstrncpy(data.data() + 20, "1KHz", 10);
    qstrncpy(data.data() + 30, "ALLHz", 10);
    qstrncpy(data.data() + 40, QString::asprintf("00:00:%02d", phase % 60).toLatin1().constData(), 10);
    return FakeInstrument::frame(9, 7, data);
}

void feed(const QByteArray& frame) {
    udpSocket->parseFrames(reinterpret_cast<const unsigned char*>(frame.constData()), int(frame.size()));
}

ovkFormLeq* leqWindow(benchmark::State& state) {
    auto* leq = qobject_cast<ovkFormLeq*>(mainWindow->windowAt(WindowLeq));
    if (!leq || !leq->channelGraph(1)->isVisible()) {
        state.SkipWithError(leq ? "the Leq graph is hidden" : "the Leq window did not open");
        return nullptr;
    }
    return leq;
}

void BM_LeqBarPacketToPaint(benchmark::State& state) {
    ovkFormLeq* leq = leqWindow(state);
    if (!leq) return;
    ovkFrameLeq* graph = leq->channelGraph(1);
    QImage image(graph->size(), QImage::Format_RGB32);
    QByteArray frames[16];
    for (int i = 0; i < 16; ++i)
        frames[i] = levelFrame(99, i);
    int n = 0;
    for (auto _ : state) {
        feed(frames[n++ & 15]);
        graph->render(&image);
    }
    state.SetItemsProcessed(state.iterations());
}

// What the instrument sends in one refresh period at a high rate (ten rounds of bars, maxima
// and readouts of both channels), then one tick of the window and one paint of both graphs.
void BM_LeqPacketBurstAndTick(benchmark::State& state) {
    ovkFormLeq* leq = leqWindow(state);
    if (!leq) return;
    QImage image(leq->size(), QImage::Format_RGB32);
    QByteArray burst[10][5];
    for (int r = 0; r < 10; ++r) {
        burst[r][0] = levelFrame(99, r);
        burst[r][1] = levelFrame(100, r + 3);
        burst[r][2] = levelFrame(101, r);
        burst[r][3] = levelFrame(102, r + 3);
        burst[r][4] = readoutFrame(r);
    }
    for (auto _ : state) {
        for (auto& round : burst)
            for (const QByteArray& f : round)
                feed(f);
        leq->paint();
        leq->render(&image);
    }
    state.SetItemsProcessed(state.iterations() * 50);
}

// The 30 ms tick with nothing new: no label is written.
void BM_LeqIdleTick(benchmark::State& state) {
    ovkFormLeq* leq = leqWindow(state);
    if (!leq) return;
    leq->paint();
    for (auto _ : state)
        leq->paint();
}

} // namespace

BENCHMARK(BM_LeqBarPacketToPaint);
BENCHMARK(BM_LeqPacketBurstAndTick);
BENCHMARK(BM_LeqIdleTick);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    ovkFormMain window(LinkConfig::loopback(FakeInstrument::freeUdpPort(), FakeInstrument::freeUdpPort()));
    mainWindow = &window;
    window.show();
    feed(FakeInstrument::frame(0, 0)); // link up
    if (auto* key = window.findChild<QAbstractButton*>("pushButtonLeq"))
        key->click(); // the user asks for Leq
    feed(FakeInstrument::frame(9, 14, FakeInstrument::le32({4, 0x0101})));
    feed(FakeInstrument::frame(9, 2)); // the instrument enters Leq
    feed(FakeInstrument::frame(9, 15, FakeInstrument::le32({1})));
    QTest::qWait(200);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
