// iperf3 throughput through a mapped port (client end, P2P link on loopback,
// device end) against iperf3 straight over loopback, in one run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tou/ProxyClient.h"
#include "Tou/ProxyServerImpl.h"
#include "fake_signalling_server.h"
#include "private_network.h"
#include "tunnel_peers.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

// Received bits per second of an iperf3 client run against `port`, 0 on failure.
double iperfBitsPerSecond(unsigned short port) {
    const std::string report = shellOutput("iperf3 -c 127.0.0.1 -p " + std::to_string(port) + " -t 5 -J 2>&1");
    const size_t sum = report.find("\"sum_received\"");
    const size_t bits = report.find("\"bits_per_second\"", sum == std::string::npos ? 0 : sum);
    if (sum == std::string::npos || bits == std::string::npos)
        return 0;
    return std::atof(report.c_str() + report.find(':', bits) + 1);
}

void report(benchmark::State& state, double bps) {
    if (bps <= 0)
        state.SkipWithError("iperf3 reported nothing");
    state.counters["Mbit/s"] = bps / 1e6;
}

ScratchFiles& scratch() {
    static ScratchFiles files(1);
    return files;
}

void directLoopback(benchmark::State& state) {
    std::unique_ptr<ListeningTool> iperf(iperfServer(scratch()));
    for (auto _ : state)
        report(state, iperf->ready ? iperfBitsPerSecond(iperf->port) : 0);
}
BENCHMARK(directLoopback)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

void throughTunnel(benchmark::State& state) {
    std::unique_ptr<ListeningTool> iperf(iperfServer(scratch()));
    FakeSignallingServer server;
    server.serveDevice("DEV1");
    server.answerStun();
    const unsigned short serverPort = static_cast<unsigned short>(server.port());
    CProxyServerImpl device("127.0.0.1", serverPort, "DEV1", "key", nullptr, 0, "device");
    CProxyClient client("127.0.0.1", serverPort, "key", ProxyEventProc(), "client");
    client.setProxyOption(proxyOptionLocal, 0);
    waitFor([&] { return device.getState() == proxyStateOnline; }, 10000);
    unsigned short port = 0;
    const bool mapped = iperf->ready && client.addPortSync("DEV1", iperf->port, port, 20000);
    for (auto _ : state)
        report(state, mapped ? iperfBitsPerSecond(port) : 0);
}
BENCHMARK(throughTunnel)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (!enterPrivateNetwork()) {
        std::fprintf(stderr, "a network namespace of its own needs root and ip(8)\n");
        return 1;
    }
    NATTraver::setProxyLogLevel(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
