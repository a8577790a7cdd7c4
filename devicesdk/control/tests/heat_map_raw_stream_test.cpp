// The raw heat-map stream subscription against the stand-in device: the
// attach and the stream id it answers, the raw data of each push reaching
// the callback, the detach by that id, and the refusals.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "CmpBytes.h"
#include "ControlFixture.h"
#include "HeatMapRawStreamAttach.h"
#include "JqRequest.h"
#include "rpc/HeatMapRawStream.h"
#include "devicesdk/RadiometrySdk.h"

namespace {

// Collects what the callback receives. The callback may run on another thread than the test's, so
// both sides take the mutex. raw and widths grow together under one lock, so the same index in
// each belongs to one frame.
struct Frames {
    std::mutex mutex;
    std::vector<std::string> raw;
    std::vector<int> widths;
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return raw.size();
    }
    // The user value carries the address of a Frames, which must outlive the subscription. The
    // bytes are copied by nRawDataLen and not as a C string, so zero bytes survive and nothing
    // points into the packet after the return.
    static void onFrame(long, tagNET_RAWSTREAM_NOTIFY_INFO* info, unsigned int, long long user)
    {
        auto* frames = reinterpret_cast<Frames*>(user);
        std::lock_guard<std::mutex> lock(frames->mutex);
        frames->raw.emplace_back(reinterpret_cast<const char*>(info->pRawData), info->nRawDataLen);
        frames->widths.push_back(info->nWidth);
    }
};

// Only the JSON half of a push; the raw bytes travel behind it as a separate binary part. The
// width and height are not matched against the number of bytes: the test below sends 8 bytes and
// then 2 with this same text, and both arrive.
const char* const kPush = R"({"method":"client.notifyRawHeatMapStream","params":{"dataInfo":{"width":4,"height":2}}})";

} // namespace

TEST(HeatMapRawStream, FramesUntilTheDetachByStreamId)
{
    ctltest::Controlled c;
    c.script.answerJson("HeatMapManager.attachRaw", R"({"result":true,"params":{"SID":77}})");
    c.script.answerJson("HeatMapManager.detachRaw", R"({"result":true})");
    c.script.start();
    Frames frames;
    tagNET_IN_RAWSTREAM_ATTACH_INFO in{sizeof in, 3, &Frames::onFrame, reinterpret_cast<long long>(&frames)};
    tagNET_OUT_RAWSTREAM_ATTACH_INFO out{sizeof out};
    const long handle = c.control->AttachHeatMapRawStream(c.login(), &in, &out, 3000);
    ASSERT_NE(0, handle) << std::hex << c.manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.lastSent("HeatMapManager.attachRaw"),
                                        R"({"method":"HeatMapManager.attachRaw","params":{"channel":3}})"));
    ASSERT_TRUE(c.script.push("HeatMapManager.attachRaw", kPush, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)));
    // Sent between two good pushes on purpose: if it got through, raw[1] would be "x" and not
    // "ab".
    c.script.push("HeatMapManager.attachRaw", R"({"method":"client.notifyOther","params":{}})", "x");
    ASSERT_TRUE(c.script.push("HeatMapManager.attachRaw", kPush, "ab"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return frames.count() == 2; }));
    {
        std::lock_guard<std::mutex> lock(frames.mutex);
        EXPECT_TRUE(devsdktest::cmpEqual(std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8), frames.raw[0]));
        EXPECT_EQ("ab", frames.raw[1]) << "the push of another method was dropped";
        EXPECT_EQ(4, frames.widths[0]);
    }
    EXPECT_EQ(0, c.control->DetachHeatMapRawStream(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf("HeatMapManager.detachRaw").size() == 1; }));
    // The SID comes from the attach reply, while the channel is the one the caller asked for; the
    // holder has to keep both until the detach.
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.lastSent("HeatMapManager.detachRaw"),
                                        R"({"method":"HeatMapManager.detachRaw","params":{"SID":77,"channel":3}})"));
    // The first detach ended the handle, so a second one is refused. The cast turns the unsigned
    // constant into the signed int that the call returns.
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->DetachHeatMapRawStream(handle));
}

TEST(HeatMapRawStream, RefusalsAndTheShutDown)
{
    ctltest::Controlled c;
    c.script.answerJson("HeatMapManager.attachRaw", R"({"result":true})");
    // The detach gets no answer here, yet Uninit below must still return 0.
    c.script.silence("HeatMapManager.detachRaw");
    c.script.start();
    tagNET_OUT_RAWSTREAM_ATTACH_INFO out{sizeof out};
    tagNET_IN_RAWSTREAM_ATTACH_INFO none{sizeof none, 1, nullptr, 0};
    EXPECT_EQ(0, c.control->AttachHeatMapRawStream(c.login(), &none, &out, 1000));
    EXPECT_EQ(0x80000007u, c.manager.GetLastError());
    EXPECT_TRUE(c.script.jsonRequests().empty());
    // A user value of 0 works only because this test pushes no frame: onFrame would use it as a
    // Frames pointer.
    tagNET_IN_RAWSTREAM_ATTACH_INFO in{sizeof in, 1, &Frames::onFrame, 0};
    ASSERT_NE(0, c.control->AttachHeatMapRawStream(c.login(), &in, &out, 3000));
    EXPECT_EQ(0, c.control->Uninit());
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf("HeatMapManager.detachRaw").size() == 1; }));
    EXPECT_EQ(0, c.script.sentOf("HeatMapManager.detachRaw")[0].first["params"]["SID"].asInt())
        << "an attach reply without a stream id detaches stream 0";
}

// The lengths a packet claims: raw data said to run past the packet, or a
// negative length, calls nothing; the data handed on points into the packet.
TEST(HeatMapRawStream, RawDataMustLieInsideThePacket)
{
    // The holder is driven directly, without a device or a connection, so offset and length can be
    // set to values of the test's choice.
    CHeatMapRawStreamAttachInfo holder(nullptr, 1000);
    Frames frames;
    holder.SetCallback(&Frames::onFrame, reinterpret_cast<long long>(&frames));
    const std::string json = kPush;
    const std::string packet = json + "wxyz";
    // The binary part starts right behind the JSON, which leaves exactly 4 bytes in the packet.
    holder.m_nBinaryOffset = static_cast<int>(json.size());
    // 5 is one byte more than the 4 that are there, and -1 is below zero.
    for (int claimed : {5, -1}) {
        holder.m_nBinaryLength = claimed;
        EXPECT_FALSE(holder.OnNotifyRespond(packet.data(), static_cast<int>(packet.size()))) << claimed;
    }
    // Offset plus 4 equals the packet size, so data that ends exactly at the packet's end is still
    // accepted. The count of 1 below also shows that the two refused lengths never reached the
    // callback.
    holder.m_nBinaryLength = 4;
    ASSERT_TRUE(holder.OnNotifyRespond(packet.data(), static_cast<int>(packet.size())));
    ASSERT_EQ(1u, frames.count());
    EXPECT_EQ("wxyz", frames.raw[0]);
    EXPECT_EQ(-1, holder.GetChannel()) << "no channel until the attach sets one";
}
