// Quick multicast over the fake device media in a private network: ffmpeg
// plays the groups from an SDP the test writes; the description follows the
// encoder table, and destinations are added, replaced and changed as callers
// expect; a local port it cannot make a socket for ends its search at once.
#include "MulticastServer.h"
#include "ShownLines.h"
#include "StarvedOfSockets.h"

#include "FakeMedia.h"
#include "MediaTools.h"

#include "../../QuickMulticast/QuickMulticast.h"

#include "Component/ComPtr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {
using PlayTest::RunTool;
using Velkor::StreamApp::ADDRESS_INFO;
using Velkor::StreamApp::CQuickMulticast;
using Velkor::StreamApp::IUdpMediaSender;

const char* const kQuickGroup = "239.1.2.6";
const int kQuickVideoPort = 22000;
const int kAudioPort = 22002;

ADDRESS_INFO Destination(const char* ip, int port, int media)
{
    ADDRESS_INFO info{};
    snprintf(info.ip, sizeof info.ip, "%s", ip);
    info.port = port;
    info.ttl = 1;
    info.mediaType = media;
    return info;
}

Json::Value EncodeTable(const char* audio, int frequency)
{
    Json::Value format;
    format["Video"]["Compression"] = "H.264";
    format["Video"]["FPS"] = 25;
    format["Audio"]["Compression"] = audio;
    format["Audio"]["Frequency"] = frequency;
    Json::Value table;
    table[0]["MainFormat"][0] = format;
    table[0]["ExtraFormat"][0] = format;
    return table;
}

class QuickMulticastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PlayTest::enterMulticastNetwork()) << "no private network with a multicast route";
        device.reset(new FakeMedia::Device);
        StandIn::install();
        StandIn::ConfigManager::instance().putConfig("Encode", EncodeTable("G.711Mu", 8000));
        Velkor::StreamApp::initStreamAppQuickMulticastComponent();
    }
    void TearDown() override { StandIn::uninstall(); }

    // The object of (channel, stream); each test asks for a key of its own.
    CQuickMulticast* Sender(int stream)
    {
        Velkor::Component::IClient* client = nullptr;
        auto* factory = Velkor::Component::Detail::findFactory<IUdpMediaSender>(
            Velkor::Component::ClassID::local, Velkor::Component::ServerInfo::none, client);
        if (factory == nullptr)
            return nullptr;
        return dynamic_cast<CQuickMulticast*>(
            factory->instance(0, stream, Velkor::StreamApp::PACKET_TYPE_RTP, Velkor::StreamApp::MODULE_TYPE_DEFAULT));
    }

    std::unique_ptr<FakeMedia::Device> device;
};

// No socket can be made: the search for a local port stops at the first
// failure with one line giving the cause, not one per port of the range.
TEST(QuickMulticastPort, WithoutSocketsTheSearchStopsAtOnceWithItsCause)
{
    Velkor::DudEzevorovu::CSockDgram sock;
    bool found;
    std::vector<std::string> shown;
    {
        PlayTest::ShownLines log;
        PlayTest::StarvedOfSockets starved;
        found = CQuickMulticast::guess_local_port(sock);
        shown = log.shown();
    }
    EXPECT_FALSE(found);
    ASSERT_EQ(shown.size(), 1u) << (shown.empty() ? "" : shown[0] + (shown.size() > 1 ? shown[1] : ""));
    EXPECT_NE(shown[0].find("Too many open files"), std::string::npos) << shown[0];
}

TEST_F(QuickMulticastTest, FfmpegPlaysTheGroupsFromAWrittenSdp)
{
    // A started sender's sockets are reactor handlers, as in the device.
    if (!Velkor::DudEzevorovu::CNetThread::IsStarted()) {
        ASSERT_EQ(Velkor::DudEzevorovu::CNetThread::CreateThreadPool(4, false), 0);
    }
    CQuickMulticast* sender = Sender(0);
    ASSERT_NE(sender, nullptr);
    const ADDRESS_INFO destinations[] = {Destination(kQuickGroup, kQuickVideoPort, 1), Destination(kQuickGroup, kAudioPort, 0)};
    EXPECT_EQ(sender->AddTransfDst(destinations, 2, nullptr), 1);
    ASSERT_TRUE(sender->Start(Velkor::StreamApp::MEDIA_TYPE_AUDIO_VIDEO));
    EXPECT_EQ(sender->GetStatus(), 3);

    const char* tmp = std::getenv("TMPDIR");
    const std::string sdpPath = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/strovin_quick_multicast_" +
                                std::to_string(::getpid()) + ".sdp";
    std::ofstream(sdpPath) << "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=quick\r\nc=IN IP4 " << kQuickGroup
                           << "/1\r\nt=0 0\r\nm=video " << kQuickVideoPort
                           << " RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\nm=audio " << kAudioPort
                           << " RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\n";
    int status = 0;
    const std::string out =
        RunTool("ffmpeg -v error -protocol_whitelist file,udp,rtp -i " + MediaTools::Quote(sdpPath) +
                    " -frames:v 50 -f framemd5 - 2>&1",
                60, &status);
    EXPECT_EQ(status, 0) << out;
    size_t video = 0, audio = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        video += line.compare(0, 2, "0,") == 0;
        audio += line.compare(0, 2, "1,") == 0;
    }
    EXPECT_EQ(video, 50u) << out;
    EXPECT_GT(audio, 0u) << out;

    // Audio stops alone; the video goes on until it stops too.
    EXPECT_TRUE(sender->Stop(Velkor::StreamApp::MEDIA_TYPE_AUDIO));
    EXPECT_EQ(sender->GetStatus(), 1);
    EXPECT_TRUE(sender->Stop(Velkor::StreamApp::MEDIA_TYPE_VIDEO));
    EXPECT_EQ(sender->GetStatus(), -1);
    std::remove(sdpPath.c_str());
}

TEST_F(QuickMulticastTest, DestinationsAreSplitReplacedAndChanged)
{
    CQuickMulticast* sender = Sender(2);
    ASSERT_NE(sender, nullptr);
    const ADDRESS_INFO both = Destination("127.0.0.1", 23000, 2);
    EXPECT_EQ(sender->AddTransfDst(&both, 1, nullptr), 1);
    EXPECT_EQ(sender->destinationCount(), 2u) << "one destination per medium";
    const ADDRESS_INFO video = Destination("127.0.0.1", 23000, 1);
    EXPECT_EQ(sender->AddTransfDst(&video, 1, nullptr), 1);
    EXPECT_EQ(sender->destinationCount(), 2u) << "the same address and medium replaces";
    EXPECT_EQ(sender->Modify(video, video), -1) << "nothing to change";
    EXPECT_EQ(sender->Modify(video, Destination("127.0.0.9", 1, 1)), 0) << "unknown old destination";
    const ADDRESS_INFO moved = Destination("127.0.0.1", 23010, 1);
    EXPECT_EQ(sender->Modify(moved, video), 1);
    EXPECT_EQ(sender->destinationCount(), 1u) << "both media of the old address went, the new one came";
    EXPECT_EQ(sender->AddTransfDst(nullptr, 1, nullptr), -1);
    EXPECT_EQ(sender->DelTransfDst(&moved, 0, nullptr), -1);
    EXPECT_EQ(sender->DelTransfDst(&moved, 1, nullptr), 1);
    EXPECT_EQ(sender->destinationCount(), 0u);
}

TEST_F(QuickMulticastTest, DescriptionFollowsTheEncoderTable)
{
    CQuickMulticast* sender = Sender(1);
    ASSERT_NE(sender, nullptr);
    EXPECT_NE(sender->sdp(1).find("m=video 0 RTP/AVP 96\r\na=framerate:25.000000\r\na=rtpmap:96 H264/90000\r\n"),
              std::string::npos)
        << sender->sdp(1);
    EXPECT_NE(sender->sdp(0).find("m=audio 0 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\n"), std::string::npos)
        << sender->sdp(0);
    // A-law at a rate the table has no row for takes its 8000 Hz row.
    ASSERT_TRUE(StandIn::ConfigManager::instance().setConfig("Encode", EncodeTable("G711", 44100)));
    EXPECT_NE(sender->sdp(0).find("m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\n"), std::string::npos)
        << sender->sdp(0);
}

} // namespace
