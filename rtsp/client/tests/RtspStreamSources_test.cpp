// The RTSP stream sources reached through the component registry: the live
// source is shared per URL and account and keeps streaming from GStreamer's
// RTSP server while any consumer stays; the playback source hands pause,
// seeks and speed to its server in the order given; failures reach every
// consumer as one empty frame.

#include "RtspSessionTestSupport.h"

#include "RtspServerStandIn.h"
#include "ScriptedRtspServer.h"
#include "StreamApp/RtspStreamSources.h"
#include "StreamApp/StreamAppComponent.h"

#include "Component/ComPtr.h"
#include "Infra/Error.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>

using namespace Velkor;
using namespace Velkor::StreamApp;
using RtspSessionTest::pollFor;
using MediaTools::ScriptedRtspServer;
using Stream::IStreamSource;

namespace {

const std::string kSourceSdp =
    "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=rec\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
    "a=control:track0\r\n";

std::string sourceAnswer(const ScriptedRtspServer::Request& r)
{
    const std::string head = "RTSP/1.0 200 OK\r\nCSeq: $CSEQ\r\n";
    if (r.method == "OPTIONS")
        return head + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, TEARDOWN\r\n\r\n";
    if (r.method == "DESCRIBE")
        return head + "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(kSourceSdp.size()) +
               "\r\n\r\n" + kSourceSdp;
    if (r.method == "SETUP")
        return head + "Session: 77;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n";
    return head + "Session: 77\r\n\r\n";
}

struct Consumer {
    void onFrame(const Stream::CMediaFrame& frame)
    {
        if (!frame.valid()) {
            ++errors;
            return;
        }
        ++frames;
        streamType = frame.getStreamType();
    }
    IStreamSource::FrameProc proc() { return IStreamSource::FrameProc(&Consumer::onFrame, this); }
    std::atomic<int> frames{0}, errors{0}, streamType{-1};
};

Component::ServerInfo server(const char* address, int port, const char* user = "", const char* password = "")
{
    Component::ServerInfo info = {};
    info.address = address;
    info.port = port;
    info.userName = user;
    info.password = password;
    return info;
}

// The source factory of a class id reached with a server: the lookup logs
// the component client in and makes it the thread's current user.
IStreamSource::IFactory* sourceFactory(const char* clsid, const Component::ServerInfo& info,
                                       Component::IClient*& client)
{
    initStreamAppComponentLibrary();
    initStreamAppRtspStreamSourceComponent();
    return dynamic_cast<IStreamSource::IFactory*>(
        Component::Detail::CComponentHelper::getComponentFactory(IStreamSource::IFactory::iid(), clsid, info, client));
}

// A source with its client, both released at the end. The factory uses the
// client of the last lookup on this thread, so each source is made right
// after its own lookup.
struct Source {
    Source(const char* clsid, const Component::ServerInfo& info) : factory(sourceFactory(clsid, info, client)) {}
    Source(const Component::ServerInfo& info, int channel, int streamType, const std::string& protocol)
        : Source("Rtsp.MediaRealStream", info)
    {
        if (factory)
            source = factory->instance(channel, streamType, protocol.c_str());
    }
    ~Source()
    {
        if (source)
            source->release();
        Component::Detail::CComponentHelper::release(client);
    }
    Component::IClient* client = nullptr;
    IStreamSource::IFactory* factory;
    IStreamSource* source = nullptr;
};

std::vector<std::string> playAndPauseLines(ScriptedRtspServer& server)
{
    std::vector<std::string> out;
    for (const ScriptedRtspServer::Request& r : server.requests())
        if (r.method == "PLAY" || r.method == "PAUSE") {
            const size_t range = r.text.find("Range: ");
            const size_t speed = r.text.find("Speed: ");
            std::string line = r.method;
            if (range != std::string::npos)
                line += " " + r.text.substr(range, r.text.find("\r\n", range) - range);
            if (speed != std::string::npos)
                line += " " + r.text.substr(speed, r.text.find("\r\n", speed) - speed);
            out.push_back(line);
        }
    return out;
}

std::string describeLine(ScriptedRtspServer& server)
{
    for (const ScriptedRtspServer::Request& r : server.requests())
        if (r.method == "DESCRIBE")
            return r.text.substr(0, r.text.find("\r\n"));
    return std::string();
}

TEST(RtspLiveSource, SharedPerAccountAndStreamingWhileAnyConsumerStays)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn gst({"( videotestsrc is-live=true ! video/x-raw,width=160,height=120,framerate=25/1 "
                                       "! x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(gst.port(), 0);
    // An unknown protocol text is the URL itself.
    const std::string url = gst.url();

    Source a(server("127.0.0.1", gst.port(), "cam", "pw"), 0, 1, url);
    Source b(server("127.0.0.1", gst.port(), "cam", "pw"), 0, 1, url);
    Source other(server("127.0.0.1", gst.port(), "cam", "other"), 0, 1, url);
    ASSERT_NE(a.source, nullptr);
    EXPECT_EQ(a.source, b.source) << "one live stream per URL and account";
    EXPECT_NE(a.source, other.source) << "another password is another stream";

    auto* live = dynamic_cast<CRtspRealStream*>(a.source);
    ASSERT_NE(live, nullptr);
    live->setInfo(0, 1);
    Consumer first, second;
    ASSERT_TRUE(live->start(first.proc()));
    ASSERT_TRUE(live->start(second.proc()));
    EXPECT_TRUE(live->start(second.proc())) << "already attached";
    ASSERT_TRUE(pollFor([&] { return first.frames >= 10 && second.frames >= 10; }, 30));
    EXPECT_EQ(second.streamType, 1);
    float speed = 0.0f;
    EXPECT_TRUE(live->getSpeed(speed));
    EXPECT_EQ(speed, 1.0f);

    // The first consumer leaves; the stream goes on for the second.
    EXPECT_TRUE(live->stop(first.proc()));
    const int seen = second.frames;
    EXPECT_TRUE(pollFor([&] { return second.frames >= seen + 10; }, 30));
    EXPECT_FALSE(live->stop(first.proc())) << "not attached";
    EXPECT_TRUE(live->stop(second.proc()));
    EXPECT_EQ(first.errors + second.errors, 0);

    // A live stream cannot move: seeking by seconds is not offered at all.
    Infra::setLastError(0);
    EXPECT_FALSE(live->pause());
    EXPECT_FALSE(live->seek(0, Stream::seekBegin));
    EXPECT_EQ(Infra::getLastError(), 0);
    EXPECT_FALSE(live->seekBySeconds(5, Stream::seekBegin));
    EXPECT_EQ(Infra::getLastError(), 0x10030010);
}

TEST(RtspLiveSource, OptionsAndMulticastUrl)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer peer([](const ScriptedRtspServer::Request& r, int) { return sourceAnswer(r); });
    Source s("Rtsp.MediaRealStream", server("127.0.0.1", peer.port()));
    ASSERT_NE(s.factory, nullptr);
    s.source = s.factory->instance(2, 0, "Velkor3");
    ASSERT_NE(s.source, nullptr);

    Json::Value tcpMulticast;
    tcpMulticast["TransType"] = "RtpOverRtsp";
    tcpMulticast["Multicast"] = true;
    EXPECT_FALSE(s.source->setOptions(tcpMulticast));
    EXPECT_FALSE(s.source->setOptions(Json::Value("not an object")));
    Json::Value options;
    options["TransType"] = "RtpOverUdp";
    options["Multicast"] = true;
    options["SockRecvBufSize"] = 4096u;  // accepted with a warning
    options["TcpSockRecvBufSize"] = 0u;
    // A packet type that is no int refuses the options; none throws (JsonCpp's
    // asInt() would, for the first two).
    Json::Value array(Json::arrayValue);
    array.append(2);
    for (const Json::Value& type : {Json::Value(3000000000u), Json::Value(1e20), Json::Value("two"), array}) {
        options["SetClientPacketType"] = type;
        bool accepted = true;
        EXPECT_NO_THROW(accepted = s.source->setOptions(options)) << type.toStyledString();
        EXPECT_FALSE(accepted) << type.toStyledString();
    }
    options.removeMember("SetClientPacketType");
    EXPECT_TRUE(s.source->setOptions(options));

    Consumer c;
    ASSERT_TRUE(s.source->start(c.proc()));
    ASSERT_TRUE(pollFor([&] { return !describeLine(peer).empty(); }, 20));
    EXPECT_EQ(describeLine(peer),
              "DESCRIBE rtsp://127.0.0.1:" + std::to_string(peer.port()) +
                  "/cam/realmonitor?channel=3&subtype=0&proto=Velkor3&unicast=false RTSP/1.0");
    EXPECT_TRUE(s.source->stop(c.proc()));
}

TEST(RtspLiveSource, FailureReachesEveryConsumerAndBlocksStartsUntilAllLeft)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    // The refusal waits until both consumers have joined: one that comes
    // after it is refused, which the test shows last.
    std::atomic<bool> bothJoined{false};
    ScriptedRtspServer peer([&](const ScriptedRtspServer::Request& r, int) {
        if (r.method != "DESCRIBE")
            return sourceAnswer(r);
        pollFor([&] { return bothJoined.load(); }, 20);
        return std::string("RTSP/1.0 503 Busy\r\nCSeq: $CSEQ\r\n\r\n");
    });
    Source s("Rtsp.MediaRealStream", server("127.0.0.1", peer.port()));
    ASSERT_NE(s.factory, nullptr);
    s.source = s.factory->instance(0, 0, peer.url("/live").c_str());
    ASSERT_NE(s.source, nullptr);
    Consumer a, b, late;
    ASSERT_TRUE(s.source->start(a.proc()));
    ASSERT_TRUE(s.source->start(b.proc()));
    bothJoined = true;
    ASSERT_TRUE(pollFor([&] { return a.errors == 1 && b.errors == 1; }, 20));
    int error = 0;
    EXPECT_TRUE(s.source->getError(error));
    EXPECT_EQ(error, int(RTSP_ERR_UNAVAILABLE));
    EXPECT_FALSE(s.source->start(late.proc())) << "failed until every consumer stopped";
    EXPECT_TRUE(s.source->stop(a.proc()));
    EXPECT_TRUE(s.source->stop(b.proc()));
}

TEST(RtspLiveSource, ConsumerWithoutAFreeSlotIsRefused)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer peer([](const ScriptedRtspServer::Request& r, int) { return sourceAnswer(r); });
    Source s("Rtsp.MediaRealStream", server("127.0.0.1", peer.port()));
    ASSERT_NE(s.factory, nullptr);
    s.source = s.factory->instance(0, 0, peer.url("/slots").c_str());
    ASSERT_NE(s.source, nullptr);
    std::vector<Consumer> consumers(129);
    for (size_t i = 0; i < 128; ++i)
        ASSERT_TRUE(s.source->start(consumers[i].proc())) << i;
    EXPECT_FALSE(s.source->start(consumers[128].proc())) << "all 128 slots taken";
    for (size_t i = 0; i < 128; ++i)
        EXPECT_TRUE(s.source->stop(consumers[i].proc()));
}

// Pause, seeks and speed given one after another reach the server in that
// order, each after the previous reply; a byte seek waits for the resume.
TEST(RtspPlaybackSource, QueuedPauseSeekAndSpeedReachTheServerInOrder)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer peer([](const ScriptedRtspServer::Request& r, int) { return sourceAnswer(r); });
    Source s("Rtsp.MediaFileStream", server("127.0.0.1", peer.port(), "viewer", "pw"));
    ASSERT_NE(s.factory, nullptr);
    s.source = s.factory->create("rec/2026-12-17.dav", "Velkor3");
    ASSERT_NE(s.source, nullptr);
    Consumer c;
    ASSERT_TRUE(s.source->start(c.proc()));
    ASSERT_TRUE(pollFor([&] { return peer.count("PLAY") == 1; }, 20));
    EXPECT_EQ(describeLine(peer), "DESCRIBE rtsp://127.0.0.1:" + std::to_string(peer.port()) +
                                      "/rec/2026-12-17.dav&proto=Velkor3 RTSP/1.0");

    EXPECT_TRUE(s.source->seekBySeconds(30, Stream::seekBegin));
    EXPECT_TRUE(s.source->setSpeed(2.0f));
    EXPECT_TRUE(s.source->pause());
    EXPECT_FALSE(s.source->pause()) << "already paused";
    EXPECT_TRUE(s.source->seek(4096, Stream::seekBegin));
    EXPECT_TRUE(s.source->resume());
    ASSERT_TRUE(pollFor([&] { return peer.count("PLAY") == 4; }, 20));

    // Only from the beginning, and never a step: nothing goes out for these.
    const size_t sent = peer.requests().size();
    EXPECT_FALSE(s.source->seek(10, Stream::seekCurrent));
    EXPECT_FALSE(s.source->seekBySeconds(10, Stream::seekEnd));
    EXPECT_FALSE(s.source->stepFrame(1, true));
    float speed = 0.0f;
    EXPECT_TRUE(s.source->getSpeed(speed));
    EXPECT_EQ(speed, 2.0f);

    // A time seek while paused is kept and reported before any frame.
    EXPECT_TRUE(s.source->pause());
    ASSERT_TRUE(pollFor([&] { return peer.count("PAUSE") == 4; }, 20));
    Infra::CTime at;
    EXPECT_FALSE(s.source->getTime(at)) << "no frame yet";
    const Infra::CTime when(2026, 12, 1, 8, 30, 0);
    EXPECT_TRUE(s.source->seekByTime(when));
    ASSERT_TRUE(s.source->getTime(at));
    EXPECT_EQ(at, when);
    EXPECT_EQ(peer.requests().size(), sent + 1) << "only the pause went out";
    EXPECT_TRUE(s.source->resume());
    ASSERT_TRUE(pollFor([&] { return peer.count("PLAY") == 5; }, 20));

    const std::vector<std::string> expected = {
        "PLAY Range: npt=0.000000-",
        "PAUSE",
        "PLAY Range: npt=30.000000-",
        "PAUSE",
        "PLAY Speed: 2.000",
        "PAUSE",
        "PLAY Range: byte=4096- Speed: 2.000",
        "PAUSE",
        "PLAY Range: clock=20261201T083000Z- Speed: 2.000",
    };
    EXPECT_EQ(playAndPauseLines(peer), expected);

    EXPECT_TRUE(s.source->stop(c.proc()));
    EXPECT_TRUE(pollFor([&] { return peer.count("TEARDOWN") == 1; }, 20));
    EXPECT_EQ(c.errors, 0);
}

TEST(RtspPlaybackSource, DescriptionPicksChannelStreamAndSpan)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer peer([](const ScriptedRtspServer::Request& r, int) { return sourceAnswer(r); });
    const std::string base = "DESCRIBE rtsp://127.0.0.1:" + std::to_string(peer.port()) + "/cam/playback?";
    struct Case {
        const char* videoStream;
        const char* protocol;
        std::string expected;  // empty: no source
    } cases[] = {
        {"Extra2", "Velkor3", base + "channel=2&subtype=2&starttime=2026_12_01_08_00_00&endtime=2026_12_01_09_00_00"
                                     "&proto=Velkor3 RTSP/1.0"},
        {"Extra9", "Private", base + "channel=2&subtype=0&starttime=2026_12_01_08_00_00&endtime=2026_12_01_09_00_00"
                                     " RTSP/1.0"},
        {"Main", "Onvif", ""},
    };
    for (const Case& c : cases) {
        Json::Value description;
        description["StartTime"] = "2026_12_01_08_00_00";
        description["EndTime"] = "2026_12_01_09_00_00";
        description["Channel"] = 1;
        description["VideoStream"] = c.videoStream;
        Source s("Rtsp.MediaFileStream", server("127.0.0.1", peer.port()));
        ASSERT_NE(s.factory, nullptr);
        s.source = s.factory->create(description, c.protocol);
        if (c.expected.empty()) {
            EXPECT_EQ(s.source, nullptr) << c.protocol;
            continue;
        }
        ASSERT_NE(s.source, nullptr);
        Consumer consumer;
        const size_t before = peer.count("PLAY");
        ASSERT_TRUE(s.source->start(consumer.proc()));
        ASSERT_TRUE(pollFor([&] { return peer.count("PLAY") == before + 1; }, 20));
        const std::vector<ScriptedRtspServer::Request> all = peer.requests();
        std::string line;
        for (const ScriptedRtspServer::Request& r : all)
            if (r.method == "DESCRIBE")
                line = r.text.substr(0, r.text.find("\r\n"));
        EXPECT_EQ(line, c.expected);
        EXPECT_TRUE(s.source->stop(consumer.proc()));
        ASSERT_TRUE(pollFor([&] { return peer.count("TEARDOWN") == before + 1; }, 20));
    }
}

TEST(RtspPlaybackSource, FailedStartBlocksLaterStartsUntilTheFirstConsumerStops)
{
    RtspSessionTest::Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    // A host name is refused before any lookup, so the client cannot start.
    Source s("Rtsp.MediaFileStream", server("recorder.invalid", 554));
    ASSERT_NE(s.factory, nullptr);
    s.source = s.factory->create("rec.dav", "Rtsp");
    ASSERT_NE(s.source, nullptr);
    Consumer a, b;
    EXPECT_FALSE(s.source->start(a.proc()));
    EXPECT_FALSE(s.source->start(b.proc()));
    EXPECT_TRUE(s.source->stop(a.proc()));
    int error = 0;
    EXPECT_TRUE(s.source->getError(error));
    EXPECT_EQ(error, -1) << "nothing reported through frames";
}

TEST(RtspStreamSourceFactories, NeedTheirComponentClient)
{
    initStreamAppRtspStreamSourceComponent();
    Component::IClient* none = nullptr;
    auto* factory = dynamic_cast<IStreamSource::IFactory*>(Component::Detail::CComponentHelper::getComponentFactory(
        IStreamSource::IFactory::iid(), "Rtsp.MediaFileStream", Component::ServerInfo::none, none));
    ASSERT_NE(factory, nullptr);
    // Without a looked-up client this thread has no current user.
    std::thread([&] { EXPECT_EQ(factory->create("x", "Velkor3"), nullptr); }).join();
    Infra::setLastError(0);
    EXPECT_EQ(factory->instance(0, 0, "Velkor3"), nullptr) << "a playback factory makes no live streams";
    EXPECT_EQ(Infra::getLastError(), 0x10030010);
}

} // namespace
