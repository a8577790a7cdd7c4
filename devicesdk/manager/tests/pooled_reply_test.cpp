// Picture and file channels collect their replies in a block of the SDK's
// picture pool: a reply split over two packets arrives whole, and the block
// goes back to the pool once the reply is complete.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "ManagerTestSupport.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

using devsdktest::makePacket;
using mgrtest::LoggedIn;

namespace {

std::mutex g_pooledMutex;
std::vector<std::string> g_replies;

int onReply(afk_channel_s*, const char* data, unsigned int length, afk_json_channel_param*, void*)
{
    std::lock_guard<std::mutex> lock(g_pooledMutex);
    g_replies.emplace_back(data, length);
    return 0;
}

// One chunk of a reply of `total` JSON bytes.
std::string chunk(const devsdktest::FakeDevice::JsonRequest& request, const std::string& body, int index, size_t total)
{
    std::string packet = makePacket(0xF6, body,
                                    {{8, static_cast<unsigned char>(request.kind)},
                                     {9, static_cast<unsigned char>(request.sequence)},
                                     {10, static_cast<unsigned char>(request.sequence >> 8)},
                                     {15, static_cast<unsigned char>(index)}});
    for (int i = 0; i < 4; ++i) packet[16 + i] = static_cast<char>(total >> (8 * i));
    return packet;
}

// Whether ten picture blocks can be had from the first pool alone: none of
// its blocks is still held.
bool firstPoolAllFree()
{
    std::vector<char*> blocks;
    for (int i = 0; i < 10; ++i) blocks.push_back(g_Manager.GetMemBlock(static_cast<tagAFX_MEMPOOL_TYPE>(2)));
    const bool one = g_Manager.PoolCount(static_cast<tagAFX_MEMPOOL_TYPE>(2)) == 1;
    for (char* block : blocks) g_Manager.ReleaseBlock(static_cast<tagAFX_MEMPOOL_TYPE>(2), block);
    return one;
}

} // namespace

TEST(DevSdkPooledReply, CollectedInAPictureBlock)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    g_replies.clear();
    std::string text = "{\"method\":\"snapManager.attachFileProc\",\"id\":6168,\"session\":9}";
    afk_json_channel_param param{};
    param.fnCallback = &onReply;
    param.nSequence = 24;
    param.nKind = 24;
    param.pJson = &text[0];
    param.nJsonLength = static_cast<int>(text.size());
    int received = 0; // collection counts the chunks here
    param.pReplyLength = &received;
    int error = 0;
    afk_channel_s* channel = f.device->open_channel(f.device, 24, &param, &error);
    ASSERT_NE(nullptr, channel) << std::hex << error;
    const auto request = f.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    const std::string reply = "{\"params\":{\"picture\":\"" + std::string(3000, 'p') + "\"},\"result\":true}";
    f.fake.sendBytes(chunk(request, reply.substr(0, 1000), 0, reply.size()));
    f.fake.sendBytes(chunk(request, reply.substr(1000), 1, reply.size()));
    ASSERT_TRUE(devsdktest::waitFor([] {
        std::lock_guard<std::mutex> lock(g_pooledMutex);
        return !g_replies.empty();
    }));
    EXPECT_EQ(reply, g_replies[0]);
    EXPECT_TRUE(firstPoolAllFree()) << "the block went back";
    channel->close(channel);
}
