// The permanent multicast pushes against real receivers in a private
// network, fed by the device's own live source over the fake device media:
// the transport-stream push reads in ffprobe as MPEG-TS in 1316-byte
// datagrams at most, the UDP push's video track as raw H.264, and a changed entry
// moves the transport stream to its new group after the channel's retirement.
#include "MulticastServer.h"

#include "FakeMedia.h"
#include "TsharkCapture.h"

#include "../../Multicast/TsMulticastService.h"

#include "StreamApp/StreamSourceFactory.h"

#include <algorithm>
#include <sstream>

namespace {
using PlayTest::RunTool;

const char* const kTsGroup = "224.1.2.3";
const int kTsPort = 20000;
const char* const kUdpGroup = "239.1.2.5";
const int kUdpPort = 20100;

class PushServer : public PlayTest::MulticastServer {
protected:
    void SetUp() override
    {
        device.reset(new FakeMedia::Device);
        MulticastServer::SetUp();
    }
    // The pushes live for the process: they stop before the device whose
    // encoders feed them goes.
    void TearDown() override
    {
        Json::Value table;
        table["TS"][0] = PlayTest::MulticastEntry(kTsGroup, kTsPort);
        table["UDP"][0] = PlayTest::MulticastEntry(kUdpGroup, kUdpPort);
        table["TS"][0]["Enable"] = false;
        table["UDP"][0]["Enable"] = false;
        EXPECT_TRUE(StandIn::ConfigManager::instance().setConfig("Multicast", table));
        MulticastServer::TearDown();
    }
    void configure() override
    {
        // The pushes serve from the device's sources; so do the sessions here.
        Velkor::Infra::TFunction1<Velkor::StreamRuv::ILiveStreamSource*, const char*> live(
            &Velkor::StreamApp::TStreamSourceFactory<Velkor::StreamRuv::ILiveStreamSource>::create);
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigLiveSrcCreateProc, &live), 0);
    }
    void multicastTable(Json::Value& table) override
    {
        table["TS"][0] = PlayTest::MulticastEntry(kTsGroup, kTsPort);
        table["UDP"][0] = PlayTest::MulticastEntry(kUdpGroup, kUdpPort);
    }
    static std::string Probe(const std::string& input, const std::string& format = "")
    {
        int status = 0;
        return RunTool("ffprobe -v error " + format + " -show_entries stream=codec_name -of compact " +
                           MediaTools::Quote(input) + " 2>&1",
                       60, &status);
    }

    std::unique_ptr<FakeMedia::Device> device;
};

TEST_F(PushServer, TransportStreamReadsInFfprobeInDatagramsOfSevenPackets)
{
    MediaTools::TsharkCapture capture("lo", std::string("udp and dst host ") + kTsGroup);
    ASSERT_TRUE(capture.started()) << "tshark did not start";
    const std::string out = Probe("udp://" + std::string(kTsGroup) + ":" + std::to_string(kTsPort));
    EXPECT_NE(out.find("codec_name=h264"), std::string::npos) << out;
    const std::string sizes = capture.ReadPackets("udp", "udp.length");
    std::istringstream lines(sizes);
    size_t datagrams = 0;
    int largest = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        ++datagrams;
        // The UDP length counts its own 8-byte header; a frame's last
        // datagram carries what is left of it.
        const int payload = std::stoi(line) - 8;
        largest = std::max(largest, payload);
        EXPECT_EQ(payload % 188, 0) << payload;
    }
    EXPECT_GT(datagrams, 20u);
    EXPECT_EQ(largest, 1316) << "seven transport packets at most";
}

TEST_F(PushServer, UdpPushSendsTheVideoTrackRaw)
{
    const std::string out = Probe("udp://" + std::string(kUdpGroup) + ":" + std::to_string(kUdpPort), "-f h264");
    EXPECT_NE(out.find("codec_name=h264"), std::string::npos) << out;
}

TEST_F(PushServer, ChangedEntryMovesTheStreamAfterRetirement)
{
    Json::Value table;
    table["TS"][0] = PlayTest::MulticastEntry("224.1.2.9", kTsPort + 4);
    table["UDP"][0] = PlayTest::MulticastEntry(kUdpGroup, kUdpPort);
    ASSERT_TRUE(StandIn::ConfigManager::instance().setConfig("Multicast", table));
    const std::string moved = Probe("udp://224.1.2.9:" + std::to_string(kTsPort + 4));
    EXPECT_NE(moved.find("codec_name=h264"), std::string::npos) << moved;
    const auto channel = Velkor::StreamApp::CTsMulticastService::instance()->channelOf(0);
    ASSERT_TRUE(channel != nullptr);
    EXPECT_EQ(channel->info().multicastAddr, "224.1.2.9");
    EXPECT_TRUE(channel->streaming());
}

} // namespace
