// Receiver throughput: large frames (MB/s) and small packets (cost each), with a count of
// heap allocations made while parsing, which must stay at zero.

#include "fakeinstrument.h"
#include "link/udpsocket.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every call to operator new in the whole process. It is read only before and after the
// timed loop, so relaxed ordering is enough.
static std::atomic<long> allocations{0};

// Replacing the global operator new sends every heap allocation in the program through the
// counter. That includes allocations made inside Qt and the benchmark library while the loop runs.
void* operator new(std::size_t n)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request is raised to one byte so malloc still returns a distinct pointer. A
    // failed malloc throws bad_alloc, as a replaced operator new must.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Both deletes go back to free because every block from the replaced new came from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void run(benchmark::State& state, int dataBytes, int framesPerDatagram)
{
    UdpSocket socket(nullptr, LinkConfig::loopback(FakeInstrument::freeUdpPort(), 0));
    long delivered = 0;
    QObject::connect(&socket, &UdpSocket::SocketEven, [&](_StreamData*) { ++delivered; });
    QByteArray datagram;
    for (int i = 0; i < framesPerDatagram; ++i)
        datagram += FakeInstrument::frame(1, 4, QByteArray(dataBytes, char(i)));
    const auto* bytes = reinterpret_cast<const unsigned char*>(datagram.constData());
    const int size = int(datagram.size());

    // The counter is read around the timed loop only, so building the socket and the datagram is
    // not counted.
    const long before = allocations.load();
    for (auto _ : state)
        socket.parseFrames(bytes, size);
    const long allocs = allocations.load() - before;

    state.SetBytesProcessed(int64_t(state.iterations()) * size);
    state.SetItemsProcessed(int64_t(state.iterations()) * framesPerDatagram);
    state.counters["allocs"] = double(allocs);
    // Each parse of the datagram must deliver framesPerDatagram frames. A shortfall marks the run
    // as failed instead of reporting a speed for lost work.
    if (delivered != long(state.iterations()) * framesPerDatagram)
        state.SkipWithError("frames lost");
}

void BM_LargeFrames(benchmark::State& state) { run(state, 51200, 1); }
void BM_BarPacket(benchmark::State& state) { run(state, 62 + 20, 1); }
void BM_SmallPackets(benchmark::State& state) { run(state, 4, 32); }

} // namespace

BENCHMARK(BM_LargeFrames);
BENCHMARK(BM_BarPacket);
BENCHMARK(BM_SmallPackets);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
