// Connections that never send a byte, held open by hosts that open a new one
// whenever the server drops one, do not keep real clients out: 2,000 of them
// from a hundred loopback addresses while ffprobe plays the stream every 2 s;
// and clients that share one address with 2,000 idle and 50 trickling
// connections (viewers behind one NAT) are served all the same.
#include "HeldConnections.h"
#include "../play/PlayServer.h"

namespace {
using LoadTest::HeldConnections;
using PlayTest::PlayServer;

const int kIdleConnections = 2000;
const int kTrickling = 50;
const int kHosts = 100;  // 127.0.1.1 to 127.0.1.100, twenty connections each

// Plays the stream with ffprobe over TCP; "" when it did, else what it said.
std::string Probe(const std::string& url)
{
    int status = 0;
    const std::string out = PlayTest::RunTool("ffprobe -v error -rtsp_transport tcp -show_entries "
                                              "stream=codec_name -of csv " + MediaTools::Quote(url),
                                              30, &status);
    return status == 0 && out.find("h264") != std::string::npos ? "" : "status " + std::to_string(status) + ": " + out;
}

TEST_F(PlayServer, IdleConnectionsHeldOpenDoNotKeepClientsOut)
{
    rlim_t limit = 0;
    // The idle hosts' sockets, the server's ends and those it releases late.
    if (!LoadTest::RaiseDescriptorLimit(4 * rlim_t(kIdleConnections), &limit))
        GTEST_SKIP() << "descriptor limit " << limit << " below " << 4 * kIdleConnections;

    HeldConnections idle(port, kIdleConnections, [](int i) { return 0x7F000100u + uint32_t(i % kHosts) + 1; }, false);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int probe = 0; probe < 5; ++probe) {
        EXPECT_EQ(Probe(Url()), "") << "probe " << probe;
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    EXPECT_GT(idle.reopened(), long(kIdleConnections)) << "the server dropped idle connections all along";
}

TEST_F(PlayServer, ClientsSharingAnAddressWithIdleAndTricklingConnectionsAreServed)
{
    rlim_t limit = 0;
    if (!LoadTest::RaiseDescriptorLimit(4 * rlim_t(kIdleConnections + kTrickling), &limit))
        GTEST_SKIP() << "descriptor limit " << limit << " below " << 4 * (kIdleConnections + kTrickling);

    // ffprobe connects from 127.0.0.1, as these do.
    const auto sameAddress = [](int) { return uint32_t(INADDR_LOOPBACK); };
    HeldConnections trickling(port, kTrickling, sameAddress, true);
    HeldConnections idle(port, kIdleConnections, sameAddress, false);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int probe = 0; probe < 10; ++probe)
        EXPECT_EQ(Probe(Url()), "") << "probe " << probe;
    EXPECT_GT(idle.reopened(), long(kIdleConnections)) << "the server dropped idle connections all along";
    EXPECT_GT(trickling.reopened(), 0) << "the server dropped trickling connections too";
}

} // namespace
