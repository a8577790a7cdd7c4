// The runtime's waiting and calling paths: how long a 1 ms and a 10 ms sleep
// really take, how late a timed semaphore wait notices a post, and what a
// bound call, a signal emission and a log call below the level threshold cost.

#include "Infra/Function.h"
#include "Infra/PrintLog.h"
#include "Infra/Semaphore.h"
#include "Infra/Signal.h"
#include "Infra/Thread.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

using namespace Velkor::Infra;

namespace {

void sleepFor(benchmark::State& state) {
    const int ms = static_cast<int>(state.range(0));
    for (auto _ : state)
        CThread::sleep(ms);
}
BENCHMARK(sleepFor)->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// A post made right after the wait began is noticed at the first 10 ms step.
void timedPendWakeUp(benchmark::State& state) {
    CSemaphore semaphore(0);
    for (auto _ : state) {
        std::thread poster([&] { semaphore.post(); });
        semaphore.pend(1000);
        poster.join();
    }
}
BENCHMARK(timedPendWakeUp)->UseRealTime()->Unit(benchmark::kMillisecond);

struct Counter {
    long total = 0;
    void add(int value) { total += value; }
};

void boundMemberCall(benchmark::State& state) {
    Counter counter;
    const TFunction1<void, int> call(&Counter::add, &counter);
    for (auto _ : state)
        call(1);
    benchmark::DoNotOptimize(counter.total);
}
BENCHMARK(boundMemberCall);

void signalEmission(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    TSignal1<int> signal(static_cast<int>(counters.size()));
    for (Counter& counter : counters)
        signal.attach(TFunction1<void, int>(&Counter::add, &counter));
    for (auto _ : state)
        signal(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(signalEmission)->Arg(1)->Arg(8)->Arg(128);

// A debug line at the default threshold (warnings): it prints nothing, and
// should cost no more than the level check.
void filteredLogCall(benchmark::State& state) {
    for (auto _ : state)
        INFRA_LOG(6, "[%s:%d] tid:%d, %s\n", __FILE__, __LINE__, CThread::getCurrentThreadID(), "filtered");
}
BENCHMARK(filteredLogCall);

void currentThreadId(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CThread::getCurrentThreadID());
}
BENCHMARK(currentThreadId);

} // namespace

BENCHMARK_MAIN();
