// A talk-back session of the function interface against GStreamer's RTSP
// server as an ONVIF server with an audio back channel: the A-law bytes given
// to put_audio in QXAV audio frames (as the talk component packs them) reach
// the server unchanged and in order.

#include "StreamApp/RtspClientApi.h"
#include "StreamApp/StreamAppComponent.h"

#include "MediaTools.h"
#include "RtspServerStandIn.h"
#include "RtspSessionTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

using RtspSessionTest::pollFor;

namespace {

void putLe32(std::vector<char>& at, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[offset + size_t(i)] = char(value >> (8 * i));
}

// A QXAV audio frame of 8 kHz G.711 A-law: a 24-byte head with a 4-byte
// audio extension, the bytes, and the 8-byte tail.
std::vector<char> qxavAlaw(const char* bytes, int length, uint32_t sequence, uint16_t stampMs)
{
    const uint32_t total = uint32_t(28 + length + 8);
    std::vector<char> frame(total, 0);
    std::memcpy(frame.data(), "QXAV", 4);
    frame[4] = char(0xF0);
    putLe32(frame, 8, sequence);
    putLe32(frame, 12, total);
    frame[20] = char(stampMs);
    frame[21] = char(stampMs >> 8);
    frame[22] = 4;
    unsigned sum = 0;
    for (int i = 0; i < 23; ++i)
        sum += uint8_t(frame[size_t(i)]);
    frame[23] = char(sum);
    frame[24] = char(0x83);
    frame[25] = 1;
    frame[26] = 14;  // G.711 A-law
    frame[27] = 2;   // 8000 Hz
    std::memcpy(frame.data() + 28, bytes, size_t(length));
    std::memcpy(frame.data() + 28 + length, "qxav", 4);
    putLe32(frame, size_t(28 + length + 4), total);
    return frame;
}

struct Talker {
    rtsp_client_handle* handle = nullptr;
    std::atomic<bool> playing{false};
    std::atomic<bool> failed{false};
    static void onFrame(const char*, int, void*) {}
    static void onState(int state, void* user)
    {
        Talker* t = static_cast<Talker*>(user);
        if (state == 2) {
            for (int i = 0; i < stream_getMediaTotal(t->handle); ++i)
                stream_setup(t->handle, i);
            rtsp_play_param play = {0, -1.0f, 0.0f, 1.0f};
            stream_play(t->handle, &play);
        }
        t->playing = t->playing || state == 4;
        t->failed = t->failed || state == 1;
    }
};

} // namespace

TEST(RtspClientTalkBack, AudioGivenToPutAudioReachesTheBackChannelUnchanged)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    Velkor::StreamApp::initStreamAppComponentLibrary();
    const std::string received = MediaTools::FixtureDir("rtsp") + "/backchannel_" + std::to_string(::getpid());
    std::remove(received.c_str());
    MediaTools::RtspServerStandIn server({"( audiotestsrc ! audio/x-raw,rate=8000 ! alawenc ! rtppcmapay name=pay0 pt=8 )"},
                                         {"--backchannel=" + received});
    ASSERT_GT(server.port(), 0);

    Talker talker;
    const rtsp_client_cb callbacks = {&Talker::onFrame, &Talker::onState, 2};
    talker.handle = create_handler(&callbacks, &talker);
    ASSERT_NE(talker.handle, nullptr);
    rtsp_start_param start = {};
    std::strncpy(start.url, server.url().c_str(), sizeof(start.url) - 1);
    ASSERT_EQ(stream_start(talker.handle, &start), 0);
    ASSERT_TRUE(pollFor([&] { return talker.playing || talker.failed; }, 20));
    ASSERT_FALSE(talker.failed);

    // 40 blocks of 20 ms of A-law, each with its own bytes.
    MediaTools::Bytes sent;
    for (int block = 0; block < 40; ++block) {
        char bytes[160];
        for (int i = 0; i < 160; ++i)
            bytes[i] = char((block * 7 + i) & 0xFF);
        const std::vector<char> frame = qxavAlaw(bytes, int(sizeof(bytes)), uint32_t(block), uint16_t(20 * block));
        put_audio(talker.handle, frame.data(), int(frame.size()));
        sent.insert(sent.end(), bytes, bytes + sizeof(bytes));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    stream_close(talker.handle);
    destroy_handler(talker.handle);
    // The server's file sink writes what it holds when the session ends.
    EXPECT_TRUE(pollFor([&] { return MediaTools::ReadFile(received).size() >= sent.size(); }, 20));
    EXPECT_EQ(MediaTools::ReadFile(received), sent);
    std::remove(received.c_str());
}
