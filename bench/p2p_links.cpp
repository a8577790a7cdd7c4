// How long the link-through coordinator takes to report a link: the local
// link to a device on the same (private) segment, and the P2P link through
// ICE to a device on loopback, each from the coordinator's creation.
#include <benchmark/benchmark.h>

#include <memory>

#include "Tou/LinkThroughClient.h"
#include "device_stand_ins.h"
#include "private_network.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

// The device, the server and the client are shared by all iterations, so the loop times only the
// coordinator: its construction, the wait and its destruction at the end of the body.
void localLink(benchmark::State& state) {
    LocalDevice device("DEV1");
    FakeSignallingServer p2pServer;
    const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
    Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(server);
    for (auto _ : state) {
        CLinkThroughClient link(p2p, server, false, true, true, true, true, "DEV1", 8000, 2, false);
        waitFor([&] { return link.getLinkState().localState != LinkThroughNotifyLinking; }, 5000);
        // A wait that runs out leaves the state at linking, which fails this test just as a
        // reported failure does.
        if (link.getLinkState().localState != LinkThroughNotifySuccess)
            state.SkipWithError("the local link failed");
    }
}
// Wall time is what counts here, because the thread mostly waits and its CPU time would say little
// about the delay.
BENCHMARK(localLink)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void p2pLink(benchmark::State& state) {
    // Everything is built afresh in each pass, so the setup and teardown of the server, device and
    // client are part of the time.
    for (auto _ : state) {
        FakeSignallingServer p2pServer;
        IceDevice device;
        p2pServer.route("/device/DEV1/p2p-channel", [&device](const HTTP_REC& r) { return device.onChannel(r); });
        const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
        Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(server);
        CLinkThroughClient link(p2p, server, false, false, false, true, true, "DEV1", 8000, 2, false);
        waitFor([&] { return link.getLinkState().p2pState != LinkThroughNotifyLinking; });
        if (link.getLinkState().p2pState != LinkThroughNotifySuccess)
            state.SkipWithError("the P2P link failed");
    }
}
BENCHMARK(p2pLink)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Must come before any benchmark runs: on Linux a network namespace belongs to a thread and is
    // inherited by the threads it starts later. This step is why main is written out.
    if (!enterPrivateNetwork()) {
        std::fprintf(stderr, "a network namespace of its own needs root and ip(8)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
