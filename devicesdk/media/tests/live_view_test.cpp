// Live view against the stand-in device: the session set-up and media
// sub-link of a newer device, payloads reaching the data callback and the
// save file byte for byte, decoded by the play engine to ffmpeg's own
// digests, the device's start statuses, and stops racing running callbacks.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "MediaTestSupport.h"
#include "PlayTestSupport.h"
#include "qxdvr/dvrinterface.h"

using devsdktest::FakeDevice;
using devsdktest::mediaPacket;
using devsdktest::waitFor;

namespace {

struct Collected {
    std::mutex lock;
    std::string bytes;
    std::atomic<int> calls{0};
    std::atomic<int> disconnects{0};
    std::atomic<int> lastEvent{-1};
};


void onData(long, unsigned int type, unsigned char* data, unsigned int size, int, long user)
{
    auto* c = reinterpret_cast<Collected*>(user);
    EXPECT_EQ(0u, type);
    std::lock_guard<std::mutex> guard(c->lock);
    c->bytes.append(reinterpret_cast<char*>(data), size);
    ++c->calls;
}

void onDisconnect(long, int event, void*, long long user)
{
    auto* c = reinterpret_cast<Collected*>(user);
    c->lastEvent = event;
    ++c->disconnects;
}

// The calling thread's last error of the latest start.
unsigned int g_startError = 0;

// A started view of channel 0 on the given media link: the start runs while
// the device serves it, and `first` answers it.
long startView(mediatest::LoggedIn& d, FakeDevice& media, Collected& c, const std::string& first,
               std::string* startRequest = nullptr)
{
    auto started = std::async(std::launch::async, [&] {
        d.manager.SetLastError(0);
        const long handle = d.realPlay().StartRealPlay(d.login(), 0, nullptr, 0, &onData, &onDisconnect,
                                                       reinterpret_cast<long>(&c), 10000);
        g_startError = d.manager.GetLastError();
        return handle;
    });
    const std::string start = devsdktest::serveLiveStart(d.fake, media, 5);
    EXPECT_NE(std::string::npos, start.find("Monitor.General")) << start;
    if (startRequest) *startRequest = start;
    media.sendBytes(first);
    return started.get();
}

} // namespace

class LiveViewStreams : public ::testing::TestWithParam<bool> {};

TEST_P(LiveViewStreams, PayloadsReachTheCallbackAndTheFileAndDecodeAsFfmpegDoes)
{
    const std::string path = mediatest::StreamFile(GetParam());
    const std::string file = mediatest::ReadFile(path);
    ASSERT_GT(file.size(), 10000u) << "ffmpeg could not make " << path;
    const std::vector<std::string> expected = mediatest::FrameMd5(path);
    ASSERT_EQ(50u, expected.size());

    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    FakeDevice media;
    Collected c;
    std::string start;
    // The first packet answers the start without a payload.
    const long handle = startView(d, media, c, mediaPacket(0, ""), &start);
    ASSERT_NE(0, handle) << std::hex << g_startError;
    EXPECT_NE(std::string::npos, start.find("channel:0\r\nstate:1\r\nConnectionID:5\r\nstream:0")) << start;
    const std::string saved = mediatest::BuildDir() + "/saved_" + (GetParam() ? "ps" : "ts");
    ASSERT_EQ(0, d.realPlay().StartSaveRealData(handle, saved.c_str()));

    // Device-sized packets of uneven length.
    for (size_t at = 0, n = 1; at < file.size(); at += n, n = 1 + (n * 7919) % 9000)
        ASSERT_TRUE(media.sendBytes(mediaPacket(0, file.substr(at, n))));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> guard(c.lock);
        return c.bytes.size() >= file.size();
    }));
    ASSERT_EQ(0, d.realPlay().StopSaveRealData(handle));
    {
        std::lock_guard<std::mutex> guard(c.lock);
        EXPECT_TRUE(c.bytes == file) << "callback bytes differ from the file";
    }
    EXPECT_EQ(0, system(("cmp -s '" + saved + "' '" + path + "'").c_str()));

    ASSERT_EQ(0, d.realPlay().StopRealPlay(handle));
    EXPECT_NE(std::string::npos, devsdktest::nextTextRequest(d.fake).find("state:0"));
    EXPECT_EQ(static_cast<int>(0x80000004), d.realPlay().StopRealPlay(handle));

    // What the callback received, pushed into a play port, decodes to ffmpeg's pictures.
    playtest::TakenPort port;
    ASSERT_GE(port.p, 0);
    playtest::Received received;
    ASSERT_EQ(1, PLAY_SetStreamOpenMode(port.p, 1));
    ASSERT_EQ(1, PLAY_OpenStream(port.p, nullptr, 0, 4 * 1024 * 1024));
    ASSERT_EQ(1, PLAY_SetDecCallBackEx(port.p, &playtest::OnDecode, &received));
    ASSERT_EQ(1, PLAY_SetFileEndCallBack(port.p, &playtest::OnFileEnd, &received));
    ASSERT_EQ(1, PLAY_Play(port.p, nullptr));
    ASSERT_TRUE(playtest::PushAll(port.p, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()), 65536));
    ASSERT_EQ(1, PLAY_Flush(port.p));
    EXPECT_TRUE(received.WaitFor([](playtest::Received& r) { return r.fileEnds == 1; }, 60));
    {
        std::lock_guard<std::mutex> guard(received.lock);
        EXPECT_EQ(expected, received.pictureMd5);
        EXPECT_GT(received.audioBytes, 0u);
    }
    PLAY_Stop(port.p);
    PLAY_CloseStream(port.p);
}

INSTANTIATE_TEST_SUITE_P(TransportAndProgramStream, LiveViewStreams, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "PS" : "TS"; });

TEST(LiveView, NetForbiddenFailsTheStartAndLaterBreaksARunningView)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    {
        FakeDevice media;
        Collected c;
        EXPECT_EQ(0, startView(d, media, c, mediaPacket(0, "", 12)));
        EXPECT_EQ(0x80000188u, g_startError);
        EXPECT_EQ(0u, d.realPlay().LiveViewCount());
        // Nothing left: the start request is taken back and the session torn down.
        EXPECT_NE(std::string::npos, devsdktest::nextTextRequest(d.fake).find("state:0"));
        EXPECT_NE(std::string::npos, devsdktest::nextTextRequest(d.fake).find("DeleteObject"));
        EXPECT_TRUE(media.readPacket(3000).empty()); // the sub-link is closed
    }
    FakeDevice media;
    Collected c;
    const long handle = startView(d, media, c, mediaPacket(0, "first"));
    ASSERT_NE(0, handle);
    media.sendBytes(mediaPacket(0, "", 12));
    ASSERT_TRUE(waitFor([&] { return c.disconnects == 1; }));
    EXPECT_EQ(1, c.lastEvent);
    media.sendBytes(mediaPacket(0, "", 11));
    ASSERT_TRUE(waitFor([&] { return c.disconnects == 2; }));
    EXPECT_EQ(0, c.lastEvent);
    // Status 20 counts as an answer but is never data; the view keeps running.
    media.sendBytes(mediaPacket(0, "hidden", 20) + mediaPacket(0, "shown"));
    ASSERT_TRUE(waitFor([&] { return c.calls == 2; }));
    {
        std::lock_guard<std::mutex> guard(c.lock);
        EXPECT_EQ("firstshown", c.bytes);
    }
    EXPECT_EQ(1u, d.realPlay().LiveViewCount());
    EXPECT_EQ(0, d.realPlay().StopRealPlay(handle));
}

TEST(LiveView, StartStatusesAsLastErrors)
{
    struct Row {
        unsigned char status;
        unsigned int error;
    };
    const Row rows[] = {{1, 0x8000017b}, {2, 0x8000004f}, {3, 0x80000050}, {4, 0x8000017f}, {11, 0x80000187}};
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.status));
        FakeDevice media;
        Collected c;
        EXPECT_EQ(0, startView(d, media, c, mediaPacket(0, "", row.status)));
        EXPECT_EQ(row.error, g_startError);
        devsdktest::nextTextRequest(d.fake);
        devsdktest::nextTextRequest(d.fake);
    }
    EXPECT_EQ(0u, d.realPlay().LiveViewCount());
}

namespace {

CRealPlay* g_module = nullptr;
std::atomic<int> g_refusedInside{0};
std::atomic<int> g_callsInside{0};

// Calls back into the module from the packet function, as a caller's
// callback may: with the stop running this must fail, not deadlock.
void onDataCallingBack(long handle, unsigned int, unsigned char*, unsigned int, int, long)
{
    ++g_callsInside;
    if (g_module->SetRealDataCallBack(handle, nullptr, 0) == static_cast<int>(0x80000004)) ++g_refusedInside;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

TEST(LiveView, StopWhileCallbacksRunAndCallBackIntoTheModule)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    g_module = &d.realPlay();
    for (int round = 0; round < 3; ++round) {
        FakeDevice media;
        g_callsInside = 0;
        auto started = std::async(std::launch::async, [&] {
            return d.realPlay().StartRealPlay(d.login(), 0, nullptr, 0, &onDataCallingBack, nullptr, 0, 10000);
        });
        devsdktest::serveLiveStart(d.fake, media, 5 + round);
        media.sendBytes(mediaPacket(0, "first"));
        const long handle = started.get();
        ASSERT_NE(0, handle);
        std::atomic<bool> streaming{true};
        std::thread feeder([&] {
            while (streaming) media.sendBytes(mediaPacket(0, std::string(1000, 'x')));
        });
        ASSERT_TRUE(waitFor([&] { return g_callsInside > 5; }));
        EXPECT_EQ(0, d.realPlay().StopRealPlay(handle));
        streaming = false;
        feeder.join();
        devsdktest::nextTextRequest(d.fake);
        devsdktest::nextTextRequest(d.fake);
    }
    EXPECT_EQ(0u, d.realPlay().LiveViewCount());
}

namespace {

std::atomic<int> g_resultCalls{0};
void onResult(long, long, int, void*, long)
{
    ++g_resultCalls;
}

} // namespace

TEST(LiveView, LogoutDuringAnAsynchronousStartNeverCallsTheCaller)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    FakeDevice media;
    Collected c;
    g_resultCalls = 0;
    ASSERT_EQ(1, d.realPlay().StartAsynRealPlay(d.login(), 0, nullptr, &onResult, 2, &onData, &onDisconnect,
                                                reinterpret_cast<long>(&c), 5000));
    // The start is running (its start request came) when the logout begins.
    ASSERT_NE(std::string::npos, devsdktest::serveLiveStart(d.fake, media, 8).find("Monitor.General"));
    auto logout = std::async(std::launch::async, [&] { return d.manager.Logout_Dev(d.login()); });
    EXPECT_EQ(std::future_status::ready, logout.wait_for(std::chrono::seconds(30)));
    logout.get();
    EXPECT_EQ(0, g_resultCalls);
    EXPECT_EQ(0u, d.realPlay().LiveViewCount());
}

TEST(LiveView, RefusedArgumentsAndUnknownHandles)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    CRealPlay& rp = d.realPlay();
    EXPECT_EQ(0, rp.StartRealPlay(0x1234, 0, nullptr, 0, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000004u, d.manager.GetLastError());
    EXPECT_EQ(0, rp.StartRealPlay(d.login(), 99, nullptr, 0, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_EQ(0, rp.StartMultiPlay(d.login(), 0, nullptr, 5, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_EQ(0, rp.StartAsynRealPlay(d.login(), 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 100));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    const int unknown = static_cast<int>(0x80000004);
    EXPECT_EQ(unknown, rp.StopRealPlay(42));
    EXPECT_EQ(unknown, rp.StartSaveRealData(42, "/tmp/x"));
    EXPECT_EQ(static_cast<int>(0x80000007), rp.StartSaveRealData(42, nullptr));
    EXPECT_EQ(unknown, rp.SetRealDataCallBackEx(42, nullptr, 0, 1));
    EXPECT_EQ(static_cast<int>(0x80000007), rp.AdjustFluency(42, 7));
    int rate = 0;
    EXPECT_EQ(unknown, rp.GetFrameRealPlay(42, nullptr, &rate));
    EXPECT_EQ(-1, rate);
    EXPECT_EQ(static_cast<int>(0x8000001c), rp.Decoder_CloseSound());
}
