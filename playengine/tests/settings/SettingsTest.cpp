// Keyed engine settings, the 3-D view calls of a render without 3-D views,
// split processing and the keys of protected streams.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PlayTestSupport.h"
#include "play/Aes.h"
#include "play/PlayApi.h"
#include "play/PlayGraph.h"
#include "play/PlaySettingsApi.h"

using namespace qxplay;

namespace {

using Port = playtest::TakenPort;

TEST(Settings, KeysGoToTheStageThatOwnsThem)
{
    Port port;
    ASSERT_GE(port.p, 0);
    struct Case {
        int key, value, answer;
    };
    const Case cases[] = {
        {8356, 2, 1},   // decode callbacks deliver audio only
        {8356, 4, 0},   // no such choice
        {8355, 17, 1},  // frame number of the IVS records
        {1154, -1, -1}, // negative thread count
        {1154, 2, 1},   {1156, 1, 1},   {1156, 2, 0}, {1158, 1, 1}, {1159, 3, 0},
        {2177, 1, 0},   // no render modes here
        {0x100, 1, 0},  // no owner
    };
    for (const Case& c : cases) EXPECT_EQ(PLAY_SetInt32(port.p, c.key, c.value), c.answer) << c.key << "=" << c.value;
    int value = 77;
    EXPECT_EQ(PLAY_GetInt32(port.p, 641, &value), 0);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(PLAY_GetInt32(port.p, 641, nullptr), 0);
    double d = 3.5;
    EXPECT_EQ(PLAY_GetDoubleRegion(port.p, 0, 2050, &d), 1);  // no 3-D view: untouched
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(PLAY_GetDoubleRegion(port.p, 0, 16385, &d), 0);
    EXPECT_EQ(PLAY_GetDoubleRegion(port.p, 17, 2050, &d), 0);
    EXPECT_EQ(PLAY_ResolutionScale(port.p, 640, 360), 1);
    EXPECT_EQ(PLAY_SetStereoPerspectiveFovy(port.p, 0, 60.0f), 1);
    EXPECT_EQ(PLAY_SetStereoEyeMoveDistance(port.p, 3, 1, 0.5f), 1);
    EXPECT_EQ(PLAY_SetStereoRotate(port.p, 16, 1, 2, 3), 1);
    EXPECT_EQ(PLAY_SetStereoView(port.p, 1, 1, 2), 1);
    EXPECT_EQ(PLAY_SetStereoViewMode(port.p, 17, 1), 0);
    EXPECT_EQ(PLAY_SetCalibratMode(port.p, 1), 1);
    EXPECT_EQ(PLAY_SetInt32(512, 8356, 1), 0);
    // Split processing: 0 stops it, modes past 5 are refused.
    EXPECT_EQ(PLAY_SplitProc(port.p, 0), 1);
    EXPECT_EQ(PLAY_SplitProc(port.p, 6), 0);
    EXPECT_EQ(PLAY_SplitProcUpdate(port.p, nullptr), 1);
}

TEST(SecurityKey, OnlySixteenAndThirtyTwoByteKeysAreTaken)
{
    Port port;
    ASSERT_GE(port.p, 0);
    const char key[128] = "0123456789abcdef0123456789abcdef";
    for (int length : {16, 32}) EXPECT_EQ(PLAY_SetSecurityKey(port.p, key, length), 1) << length;
    for (int length : {0, 1, 2, 4, 8, 24, 31, 64, 128, -16}) EXPECT_EQ(PLAY_SetSecurityKey(port.p, key, length), 0) << length;
    EXPECT_EQ(PLAY_SetDecodeKey(port.p, reinterpret_cast<const unsigned char*>(key), 16), 1);
}

// A key of a length that gives no AES schedule used to replace the key check
// while the call answered 0: the port then refused its frames. It now
// changes nothing.
TEST(SecurityKey, ARefusedKeyLeavesThePreviousOneInPlace)
{
    CPlayGraph graph(451);
    unsigned char key[16];
    for (int i = 0; i < 16; ++i) key[i] = static_cast<unsigned char>(0x30 + i);
    ASSERT_EQ(graph.SetSecurityKey(key, 16), 1);
    const unsigned char shortKey[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(graph.SetSecurityKey(shortKey, 8), 0);

    std::vector<unsigned char> body(32);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<unsigned char>(i * 7);
    std::vector<unsigned char> expected = body;
    aes_ctx_t* ctx = aes_alloc_ctx(key, 16);
    for (int b = 0; b < 2; ++b) aes_decrypt(ctx, expected.data() + 16 * b, expected.data() + 16 * b);
    aes_free_ctx(ctx);
    __SF_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof frame);
    frame.nFrameType = SF_FRAME_TYPE_VIDEO;
    frame.nEncryptType = 1;
    frame.nEncryptLen = 32;
    frame.pContent = body.data();
    frame.nFrameBodyLength = 32;
    EXPECT_EQ(graph.ProcessAes(&frame), 1);
    EXPECT_EQ(std::vector<unsigned char>(frame.pContent, frame.pContent + body.size()), expected);
}

}  // namespace
