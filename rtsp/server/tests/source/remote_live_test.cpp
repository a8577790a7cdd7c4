// The relay of a remote channel. A second server process of ours, over the
// fake media framework, is the "RemoteDevice" of protocol "Velkor3" behind
// channel 2 of this server (which has one local input): the channel relays
// through the RTSP client's "Rtsp.MediaRealStream", ffmpeg decodes the
// remote encoder's pictures from it, and disabling the channel in the
// configuration ends the session.
#include "RemoteLiveStreamSource.h"
#include "RemoteDevice.h"
#include "SealedStream.h"
#include "SourceEvents.h"
#include "SourceServer.h"

#include "DudEzevorovu/NetThread.h"

#include "DeviceStandIns.h"
#include "StreamApp/RuvEncryptCreater.h"
#include "StreamApp/StreamSourceFactory.h"

#include <json/json.h>

#include <algorithm>

namespace {

using namespace Velkor::StreamApp;
using FakeMedia::VideoCodec;
using SourceServer::RunTool;
using namespace RemoteSetup;

const char kRelayed[] = "cam/realmonitor?channel=2&subtype=0";

Json::Value Parse(const std::string& text)
{
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

class RemoteLive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FakeMedia::Video(VideoCodec::H264).ok);
        ASSERT_TRUE(remote.ready()) << remote.text();
        PutRemoteTables(remote.port);
        server.start();
    }
    void TearDown() override
    {
        server.stop();
        StandIn::uninstall();
    }
    RemoteDevice remote;
    SourceServer::Fixture server;
};

// A destroyed source ends on a reactor thread, still holding the device's
// components: whatever comes after it (the stand-ins' removal, the process's
// end) waits for every destroyed source to be gone.
bool SourcesGone()
{
    for (int i = 0; i < 300 && CRemoteLiveStreamSource::closingCount() != 0; ++i)
        usleep(100000);
    return CRemoteLiveStreamSource::closingCount() == 0;
}

bool IsRunOf(const std::vector<std::string>& got, const std::vector<std::string>& clip)
{
    if (got.empty())
        return false;
    auto at = std::find(clip.begin(), clip.end(), got[0]);
    if (at == clip.end())
        return false;
    size_t i = size_t(at - clip.begin());
    for (const std::string& digest : got)
        if (digest != clip[i++ % clip.size()])
            return false;
    return true;
}

TEST_F(RemoteLive, RelayedChannelShowsTheRemoteEncodersPictures)
{
    const std::string probe = RunTool("ffprobe -v error -rtsp_transport tcp -show_entries stream=codec_name -of csv=p=0 " +
                                          server.url(kRelayed) + " 2>&1",
                                      60);
    EXPECT_EQ(probe.substr(0, 5), "h264\n") << probe;
    const auto& clip = FakeMedia::Video(VideoCodec::H264);
    const auto reference = MediaTools::FrameMd5(FakeMedia::InputArgs(clip), "0:v");
    const auto got = MediaTools::FrameMd5("-rtsp_transport tcp -i " + server.url(kRelayed) + " -frames:v 40", "0:v");
    ASSERT_GE(got.size(), 30u);
    EXPECT_TRUE(IsRunOf(got, reference));
}

TEST_F(RemoteLive, DisablingTheChannelEndsTheSession)
{
    const std::string log = MediaTools::FixtureDir("fakemedia") + "/relay_" + std::to_string(getpid()) + ".txt";
    const std::string reader = "timeout -k 5 60 ffmpeg -nostdin -v error -rtsp_transport tcp -i " +
                               server.url(kRelayed) + " -f null - > " + log + " 2>&1; echo done >> " + log;
    FILE* pipe = popen(("(" + reader + ") &").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    pclose(pipe);
    for (int i = 0; i < 200 && CRuvSessionBase::sessionCount() == 0; ++i)
        usleep(100000);
    usleep(3000000);  // past DESCRIBE and PLAY
    StandIn::ConfigManager::instance().setConfig("RemoteChannel", RemoteChannels(false));
    bool ended = false;
    for (int i = 0; i < 400 && !ended; ++i) {
        usleep(100000);
        const auto bytes = MediaTools::ReadFile(log);
        ended = std::string(bytes.begin(), bytes.end()).find("done") != std::string::npos;
    }
    EXPECT_TRUE(ended) << "the reader still runs";
    // A disabled channel gives no new session.
    int status = 0;
    RunTool("ffprobe -v error -rtsp_transport tcp " + server.url(kRelayed) + " 2>&1", 60, &status);
    EXPECT_NE(status, 0);
    std::remove(log.c_str());
}

// The protected relay ("&encrypt=1" on the remote channel): the remote
// device's pictures leave this server with their key frames sealed under
// the MIKEY-derived keys, and our client with the pre-shared key gets the
// remote encoder's pictures back.
TEST_F(RemoteLive, EncryptedRelaySealsKeyFramesAndOurClientOpensThem)
{
    const char relayed[] = "cam/realmonitor?channel=2&subtype=0&encrypt=1";
    const auto& clip = FakeMedia::Video(VideoCodec::H264);
    initStreamAppQXEncryptComponent();
    SealedStream::ConfigureKey(nullptr);
    EXPECT_EQ(defaultLiveStreamSourceCreateProc(relayed), nullptr) << "no key configured";
    SealedStream::ConfigureKey(SealedStream::kPsk);
    Velkor::StreamRuv::ILiveStreamSource* source = defaultLiveStreamSourceCreateProc(relayed);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(dynamic_cast<CRemoteLiveStreamSource*>(source), nullptr);
    SealedStream::ExpectSealedLiveSource(source, clip);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(server.port) + "/" + relayed;
    SealedStream::ExpectOurClientDecrypts(url, clip);
}

// The server description a remote channel's source logs in with, per the
// device's protocol type.
TEST(RemoteLiveSource, ServerDescriptionFollowsTheProtocolType)
{
    // The source is a reactor handler.
    if (!Velkor::DudEzevorovu::CNetThread::IsStarted()) {
        ASSERT_EQ(Velkor::DudEzevorovu::CNetThread::CreateThreadPool(2, false), 0);
    }
    FakeMedia::Device device(1, 1);
    struct Case {
        const char* protocol;
        int subtype;
        const char* classId;
        const char* vendor;
        const char* protocolText;  // null: none
        const char* url;
    } cases[] = {
        {"Private3", 0, "Rtsp.MediaRealStream", "Velkor", "Velkor3.0-RPC", nullptr},
        {"Velkor2", 0, "Velkor2.MediaRealStream", "Velkor", "Velkor2.0-DVRIP", nullptr},
        {"General", 1, "General.MediaRealStream", "General", nullptr, "rtsp://10.0.0.9/extra"},
        {"General", 0, "General.MediaRealStream", "General", nullptr, "rtsp://10.0.0.9/main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + std::to_string(c.subtype));
        PutRemoteTables(5554, c.protocol);
        auto* source = CRemoteLiveStreamSource::create(1, c.subtype);
        ASSERT_NE(source, nullptr);
        CRemoteLiveStreamSource::StreamSourceInfo info;
        ASSERT_EQ(source->getServerInfo(info), 0);
        EXPECT_EQ(info.classId, c.classId);
        EXPECT_EQ(info.vendor, c.vendor);
        const Velkor::Component::ServerInfo server = CRemoteLiveStreamSource::serverInfoOf(info);
        EXPECT_STREQ(server.address, "127.0.0.1");
        EXPECT_EQ(server.port, std::string(c.protocol) == "General" ? 0 : 5554);
        EXPECT_STREQ(server.password, "relay-secret");
        EXPECT_EQ(server.serverName == nullptr ? std::string() : server.serverName,
                  c.protocolText == nullptr ? "" : c.protocolText);
        EXPECT_EQ(server.extra == nullptr ? std::string() : server.extra, c.url == nullptr ? "" : c.url);
        source->destroy();
    }
    StandIn::ConfigManager::instance().putConfig("RemoteChannel", RemoteChannels(false));
    auto* disabled = CRemoteLiveStreamSource::create(1, 0);
    CRemoteLiveStreamSource::StreamSourceInfo info;
    EXPECT_EQ(disabled->getServerInfo(info), -1);
    disabled->destroy();
    EXPECT_EQ(CRemoteLiveStreamSource::create(0, 0), nullptr);
    EXPECT_TRUE(SourcesGone());
    StandIn::uninstall();
}

// Through the device's own live-media service (the fake has it for its
// local inputs): the SDP learnt from the relayed frames, audio-only streams
// finished after their audio wait, and silence after stop.
TEST(RemoteLiveSource, LearnsTheSdpRelaysFramesAndFallsSilentAfterStop)
{
    if (!Velkor::DudEzevorovu::CNetThread::IsStarted()) {
        ASSERT_EQ(Velkor::DudEzevorovu::CNetThread::CreateThreadPool(2, false), 0);
    }
    FakeMedia::Device device(1, 1);
    for (bool video : {true, false}) {
        SCOPED_TRACE(video ? "video and audio" : "audio only");
        FakeMedia::Format f;
        f.videoEnable = video;
        device.setFormat(0, 0, f);
        auto* source = CRemoteLiveStreamSource::create(2, 0);
        EXPECT_EQ(source->SetChannelNo(0), -1);
        ASSERT_EQ(source->SetChannelNo(1), 0);
        SourceEvents events;
        ASSERT_EQ(source->init(events.eventProc()), 0);
        const std::string sdp = events.waitSdp(Velkor::StreamRuv::streamEventInitSdpSuccess);
        EXPECT_EQ(sdp.find("m=video") != std::string::npos, video) << sdp;
        EXPECT_NE(sdp.find("m=audio"), std::string::npos) << sdp;
        EXPECT_EQ(events.waitSdp(Velkor::StreamRuv::streamEventSourceReady), sdp);
        ASSERT_EQ(source->start(events.frameProc()), 0);
        EXPECT_TRUE(events.waitFrames(video ? 0 : 1, 10));
        EXPECT_EQ(events.frames[3], 0) << "assist frames without a subscriber";
        source->stop();
        usleep(500000);
        int before = 0, after = 0;
        {
            std::lock_guard<std::mutex> lock(events.mutex);
            before = events.frames[0] + events.frames[1];
        }
        usleep(1000000);
        {
            std::lock_guard<std::mutex> lock(events.mutex);
            after = events.frames[0] + events.frames[1];
        }
        EXPECT_EQ(before, after) << "frames after stop";
        source->destroy();
        ASSERT_TRUE(SourcesGone()) << "the reactor never freed the source";
    }
}

TEST(DefaultCreation, LogicDeviceProductsNumberLocalChannelsFromTheFirstLocalDevice)
{
    FakeMedia::Device device(1, 1);
    StandIn::install();
    StandIn::MagicBox::instance().setDefinition(Parse(R"({"Device":"ZWRP2736-MT9K-E"})"));
    device.setLogicDevices({"Remote", "Remote", "Local", "Local"});
    struct Case {
        int channel;
        bool remote;
        int after;
    } cases[] = {{1, true, 1}, {2, true, 2}, {3, false, 1}};
    for (const Case& c : cases) {
        int channel = c.channel;
        EXPECT_EQ(isRemoteChannel(channel), c.remote) << c.channel;
        EXPECT_EQ(channel, c.after) << c.channel;
    }
    StandIn::MagicBox::instance().setDefinition(Parse("{}"));
    StandIn::uninstall();
}

} // namespace
