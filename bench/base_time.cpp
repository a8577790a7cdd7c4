// The hot paths of the clocks and the print log: every poll reads the
// monotonic clock, every filtered log call must cost next to nothing, and a
// printed line costs one clock-cache read and one formatting pass.

#include <benchmark/benchmark.h>

#include "Infra/PrintLog.h"
#include "Infra/Time.h"

using namespace Velkor::Infra;

namespace {

void BM_GetCurrentMilliSecond(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CTime::getCurrentMilliSecond());
}
BENCHMARK(BM_GetCurrentMilliSecond);

void BM_GetCurTimeForPrint(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CTime::getCurTimeForPrint());
}
BENCHMARK(BM_GetCurTimeForPrint);

void BM_SecondsToTimeAndBack(benchmark::State& state) {
    uint64_t s = 1500000000;
    for (auto _ : state) {
        SystemTime t;
        seconds_to_time(s, t);
        benchmark::DoNotOptimize(time_to_seconds(t));
        s += 86400 + 17;
        if (s > 2100000000)
            s = 0;
    }
}
BENCHMARK(BM_SecondsToTimeAndBack);

void BM_Format(benchmark::State& state) {
    const CTime t(2017, 11, 3, 9, 5, 7);
    char buf[64];
    for (auto _ : state) {
        t.format(buf, "yyyy-MM-dd HH:mm:ss", 0);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_Format);

void BM_FilteredLogDebug(benchmark::State& state) {
    setPrintLogLevel(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(logDebug("filtered %d %s\n", 42, "text"));
}
BENCHMARK(BM_FilteredLogDebug);

void discard(const char*) {}

void BM_PrintedLineToPrinter(benchmark::State& state) {
    setLogPrinter(LogPrinterProc(&discard));
    PrintOptions noColor = {};
    noColor.noColor = true;
    setPrintOptions(noColor);
    for (auto _ : state)
        benchmark::DoNotOptimize(logFilter(3, "bench", __FILE__, __FUNCTION__, __LINE__, "1", "line %d\n", 42));
    setPrintOptions(PrintOptions{});
    setLogPrinter(LogPrinterProc());
}
BENCHMARK(BM_PrintedLineToPrinter);

}  // namespace

BENCHMARK_MAIN();
