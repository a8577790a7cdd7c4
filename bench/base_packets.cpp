// Packet allocation and release against plain malloc + std::shared_ptr, in
// one run; prints the time ratio per size at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "Memory/Packet.h"

using Velkor::Memory::CPacket;

namespace {

const unsigned long kExtra = 128; // what a media frame asks for

// Make, copy once (a second holder), touch, release.
void BM_Packet(benchmark::State& state)
{
    const unsigned long size = static_cast<unsigned long>(state.range(0));
    for (auto _ : state) {
        CPacket p(size, kExtra);
        CPacket holder(p);
        holder.getBuffer()[0] = 1;
        holder.getExtraData()[0] = 1;
        benchmark::DoNotOptimize(holder.getBuffer());
    }
}

void BM_MallocSharedPtr(benchmark::State& state)
{
    const size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        std::shared_ptr<unsigned char> p(static_cast<unsigned char*>(std::malloc(size + kExtra)), &std::free);
        std::shared_ptr<unsigned char> holder(p);
        holder.get()[0] = 1;
        holder.get()[size] = 1;
        benchmark::DoNotOptimize(holder.get());
    }
}

BENCHMARK(BM_Packet)->Arg(64)->Arg(1500)->Arg(65536);
BENCHMARK(BM_MallocSharedPtr)->Arg(64)->Arg(1500)->Arg(65536);

// Keeps each run's time per iteration so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const size_t slash = name.find('/');
            if (slash != std::string::npos)
                m_times[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        std::printf("\nCPacket time / (malloc + std::shared_ptr) time:\n");
        for (const auto& bySize : m_times) {
            auto packet = bySize.second.find("BM_Packet");
            auto plain = bySize.second.find("BM_MallocSharedPtr");
            if (packet != bySize.second.end() && plain != bySize.second.end() && plain->second > 0)
                std::printf("  size %-6s  %.2f\n", bySize.first.c_str(), packet->second / plain->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double> > m_times;
};

} // namespace

int main(int argc, char** argv)
{
    // std::shared_ptr counts without atomics while the process has never had
    // a second thread; packets live in threaded programs, so compare there.
    std::thread([] {}).join();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
