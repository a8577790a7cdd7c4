// MD5 and SHA-1 throughput of the runtime's digest classes against OpenSSL's
// EVP interface on the same buffers; after the run, prints ours/EVP ratios.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Utils/Md5.h"
#include "Utils/Sha1.h"

namespace {

std::vector<unsigned char> makeBuffer(size_t size)
{
    std::vector<unsigned char> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<unsigned char>(i * 131 + 7);
    return data;
}

void BM_OursMd5(benchmark::State& state)
{
    const auto data = makeBuffer(static_cast<size_t>(state.range(0)));
    Velkor::Utils::CMd5 md5;
    unsigned char digest[16];
    for (auto _ : state) {
        md5.update(data.data(), data.size());
        md5.final(digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_OursSha1(benchmark::State& state)
{
    const auto data = makeBuffer(static_cast<size_t>(state.range(0)));
    Velkor::Utils::CSha1 sha1;
    unsigned char digest[20];
    for (auto _ : state) {
        sha1.update(data.data(), data.size());
        sha1.final(digest, sizeof digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void evpDigest(benchmark::State& state, const EVP_MD* md)
{
    const auto data = makeBuffer(static_cast<size_t>(state.range(0)));
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        EVP_DigestInit_ex(context, md, nullptr);
        EVP_DigestUpdate(context, data.data(), data.size());
        EVP_DigestFinal_ex(context, digest, &length);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(context);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_EvpMd5(benchmark::State& state)
{
    evpDigest(state, EVP_md5());
}

void BM_EvpSha1(benchmark::State& state)
{
    evpDigest(state, EVP_sha1());
}

#define DIGEST_SIZES ->Arg(64)->Arg(1024)->Arg(64 << 10)->Arg(1 << 20)
BENCHMARK(BM_OursMd5) DIGEST_SIZES;
BENCHMARK(BM_EvpMd5) DIGEST_SIZES;
BENCHMARK(BM_OursSha1) DIGEST_SIZES;
BENCHMARK(BM_EvpSha1) DIGEST_SIZES;

// Prints the usual table and keeps each run's throughput for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const auto counter = run.counters.find("bytes_per_second");
            if (counter != run.counters.end())
                bytesPerSecond[run.benchmark_name()] = counter->second.value;
        }
    }

    void printRatios() const
    {
        std::printf("\nthroughput ratio ours/EVP (above 1: ours faster)\n");
        for (const char* algorithm : {"Md5", "Sha1"}) {
            const std::string ours = std::string("BM_Ours") + algorithm + "/";
            std::map<long, double> ratioBySize;
            for (const auto& entry : bytesPerSecond) {
                if (entry.first.compare(0, ours.size(), ours) != 0)
                    continue;
                const std::string size = entry.first.substr(ours.size());
                const auto evp = bytesPerSecond.find(std::string("BM_Evp") + algorithm + "/" + size);
                if (evp != bytesPerSecond.end() && evp->second > 0)
                    ratioBySize[std::stol(size)] = entry.second / evp->second;
            }
            for (const auto& ratio : ratioBySize)
                std::printf("  %-5s %8ld bytes: %.2f\n", algorithm, ratio.first, ratio.second);
        }
    }

private:
    std::map<std::string, double> bytesPerSecond;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
