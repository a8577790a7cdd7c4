// The batch start of older devices, the buffering-policy request and the
// received-byte count of a running view.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "LiveViewSupport.h"
#include "SizedCallerRecord.h"

using devsdktest::FakeDevice;
using devsdktest::mediaPacket;
using devsdktest::waitFor;
using mediatest::Collected;
using mediatest::kOlderDevice;
using mediatest::startView;

TEST(BatchLiveView, DuplicatesAndOtherTypesAreSkippedAndOneRequestStartsAll)
{
    mediatest::LoggedIn d(kOlderDevice);
    ASSERT_NE(nullptr, d.device);
    CRealPlay& rp = d.realPlay();
    QXDEV_IN_MULTIPLAY_PARAM in[4] = {{2, 0, {}}, {2, 3, {}}, {2, 0, {}}, {1, 1, {}}};
    QXDEV_OUT_MULTIPLAY_PARAM out[2] = {};
    int returned = -1;
    EXPECT_EQ(0, rp.StartMultiRealPlay(d.login(), in, sizeof in, out, 47, &returned)); // no room for one answer
    EXPECT_EQ(0, returned);
    ASSERT_EQ(1, rp.StartMultiRealPlay(d.login(), in, sizeof in, out, sizeof out, &returned));
    EXPECT_EQ(48, returned);
    EXPECT_EQ(2, out[0].nChannel);
    ASSERT_NE(0, out[0].lRealHandle);
    EXPECT_EQ(1u, rp.LiveViewCount());
    // The batch request went out on the main link.
    std::string start;
    for (int i = 0; i < 5 && start.empty(); ++i) {
        const std::string packet = d.fake.readPacket();
        if (!packet.empty() && static_cast<unsigned char>(packet[0]) != 0xA1) start = packet;
    }
    EXPECT_FALSE(start.empty());

    Collected c;
    ASSERT_EQ(0, rp.SetRealDataCallBackEx(out[0].lRealHandle, &mediatest::onData, reinterpret_cast<long>(&c), 1));
    d.fake.sendBytes(mediaPacket(2, "batch view"));
    ASSERT_TRUE(waitFor([&] { return c.calls == 1; }));

    long handles[2] = {out[0].lRealHandle, 12345};
    EXPECT_EQ(1, rp.StopMultiRealPlay(handles, 2));
    EXPECT_EQ(0u, rp.LiveViewCount());
    EXPECT_EQ(-1, rp.StopMultiRealPlay(handles, 2));
    EXPECT_EQ(-1, rp.StopMultiRealPlay(nullptr, 1));
}

TEST(BatchLiveView, NewerDevicesAreRefused)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    QXDEV_IN_MULTIPLAY_PARAM in[1] = {{0, 0, {}}};
    QXDEV_OUT_MULTIPLAY_PARAM out[1] = {};
    int returned = 0;
    EXPECT_EQ(0, d.realPlay().StartMultiRealPlay(d.login(), in, sizeof in, out, sizeof out, &returned));
    EXPECT_EQ(0x8000004fu, d.manager.GetLastError());
}

TEST(LiveViewOptions, BufferPolicyAndByteCountOfARunningView)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    FakeDevice media;
    Collected c;
    const long handle = startView(d, media, c, mediaPacket(0, "first"));
    ASSERT_NE(0, handle);
    CRealPlay& rp = d.realPlay();

    struct Case {
        int streamType;
        const char* sent;
    };
    for (const Case& row : {Case{4, "stream:1\r\n"}, Case{7, "stream:-1\r\n"}, Case{255, "stream:255\r\n"}}) {
        tagNET_IN_BUFFER_POLICY policy{sizeof(tagNET_IN_BUFFER_POLICY), row.streamType, 3};
        auto set = std::async(std::launch::async, [&] { return rp.SetRealplayBufferPolicy(handle, &policy, 3000); });
        const std::string request = devsdktest::nextTextRequest(d.fake);
        EXPECT_NE(std::string::npos, request.find("Monitor.Policy")) << request;
        EXPECT_NE(std::string::npos, request.find("ConnectionID:5\r\nchannel:0\r\n")) << request;
        EXPECT_NE(std::string::npos, request.find(row.sent)) << request;
        EXPECT_NE(std::string::npos, request.find("policy:3\r\n")) << request;
        devsdktest::answerText(d.fake, request, "FaultCode:OK\r\n");
        EXPECT_GE(set.get(), 0);
    }
    tagNET_IN_BUFFER_POLICY unsized{0, 0, 0};
    EXPECT_EQ(static_cast<int>(0x800001a7), rp.SetRealplayBufferPolicy(handle, &unsized, 0));
    // A record whose size stops before the policy is refused before the
    // stream type or the policy is read.
    for (uint32_t size : {4u, static_cast<uint32_t>(sizeof(tagNET_IN_BUFFER_POLICY) - 1)}) {
        const tagNET_IN_BUFFER_POLICY policy{sizeof policy, 1, 3};
        devsdktest::SizedCallerRecord<tagNET_IN_BUFFER_POLICY> cut(policy, size);
        EXPECT_EQ(static_cast<int>(0x800001a7), rp.SetRealplayBufferPolicy(handle, cut.get(), 0)) << size;
    }
    EXPECT_EQ(static_cast<int>(0x80000007), rp.SetRealplayBufferPolicy(handle, nullptr, 0));
    EXPECT_EQ(static_cast<int>(0x80000004), rp.SetRealplayBufferPolicy(0, &unsized, 0));

    // The count runs from one query to the next.
    EXPECT_EQ(0, rp.GetStatiscFlux(d.login(), handle));
    media.sendBytes(mediaPacket(0, std::string(5000, 'z')));
    ASSERT_TRUE(waitFor([&] { return c.calls == 2; }));
    EXPECT_GE(rp.GetStatiscFlux(d.login(), handle), 5000);
    EXPECT_EQ(0, rp.GetStatiscFlux(d.login(), handle));
    EXPECT_EQ(static_cast<int>(0x80000004), rp.GetStatiscFlux(d.login(), handle + 1));

    // Saving twice is refused; the first file keeps being written.
    const std::string path = mediatest::BuildDir() + "/policy_view.bin";
    mediatest::Run("mkdir -p '" + mediatest::BuildDir() + "'");
    ASSERT_EQ(0, rp.StartSaveRealData(handle, path.c_str()));
    EXPECT_EQ(static_cast<int>(0x80000011), rp.StartSaveRealData(handle, path.c_str()));
    media.sendBytes(mediaPacket(0, "saved"));
    ASSERT_TRUE(waitFor([&] { return c.calls == 3; }));
    EXPECT_EQ(0, rp.StopSaveRealData(handle));
    EXPECT_EQ(static_cast<int>(0x80000012), rp.StopSaveRealData(handle));
    EXPECT_EQ("saved", mediatest::ReadFile(path));
    // A flag without bit 0 stops the extended callback.
    EXPECT_EQ(0, rp.SetRealDataCallBackEx(handle, &mediatest::onData, reinterpret_cast<long>(&c), 2));
    media.sendBytes(mediaPacket(0, "unseen") + mediaPacket(0, "", 12));
    ASSERT_TRUE(waitFor([&] { return c.disconnects == 1; }));
    EXPECT_EQ(3, c.calls);
    EXPECT_EQ(0, rp.StopRealPlay(handle));
}
