#pragma once
// What the idle program costs, for the benchmarks of a screen: the share of one core the
// process uses over three seconds in which only its timers run.

#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

inline double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Register with BENCHMARK(BM_IdleCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond).
inline void BM_IdleCpuShare(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpu0 = processCpuSeconds();
        wall.start();
        QTest::qWait(3000);
        const double share = (processCpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
        state.counters["cpu_share_percent"] = 100.0 * share;
    }
}
