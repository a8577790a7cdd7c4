#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BlockStoreFixture.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "config/LegacyConfigBlocks.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::PauseLog;
using cfgtest::StoreFixture;

namespace {

using sdktest::kWait;
using sdktest::kBadReply;

std::string patterned(size_t size, int seed)
{
    std::string block(size, 0);
    for (size_t i = 0; i < size; ++i) block[i] = static_cast<char>((i * 5 + seed) & 0xFF);
    return block;
}

} // namespace

TEST(CameraConfig, RecordsByChannelKeepWhatNoFieldCarries)
{
    StoreFixture f(4);
    ASSERT_NE(nullptr, f.device);
    std::string block = patterned(4 * 128, 9);
    block[2 * 128 + 5] = static_cast<char>(0xB1); // high bits kept, auto-iris capability set, iris on
    f.store.put(38, block);
    __QXDEV_CAMERA_CFG cameras[4] = {};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 24, -1, cameras, sizeof cameras, &returned, kWait); }));
    EXPECT_EQ(4 * 132u, returned);
    const __QXDEV_CAMERA_CFG& camera = cameras[2];
    const auto* record = reinterpret_cast<const unsigned char*>(block.data()) + 2 * 128;
    EXPECT_EQ(132u, camera.dwSize);
    EXPECT_EQ(1, camera.reserved1) << "auto-iris capability from bit 4";
    EXPECT_EQ(1, camera.bIrisAuto);
    EXPECT_EQ(record[16], camera.bRotate90);
    EXPECT_EQ(0, memcmp(&camera.fExposureValue1, record + 8, 8));
    EXPECT_EQ(0, memcmp(&camera.reserved3, record + 20, 40)) << "the night options whole";
    EXPECT_EQ(record[66] | record[67] << 8, camera.wExternalSync);
    EXPECT_EQ(record[72], camera.reserved7[0]);

    __QXDEV_CAMERA_CFG changed = camera;
    changed.bIrisAuto = 0;
    changed.bMirror = 0x77;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 24, 2, &changed, sizeof changed, kWait); }));
    std::string expected = block.substr(0, 3 * 128);
    expected[2 * 128 + 3] = 0x77;
    expected[2 * 128 + 5] = static_cast<char>(0xB0);
    EXPECT_EQ(expected, f.store.writes().back().block) << "records 0 and 1 as read, then channel 2";

    f.store.put(38, patterned(1000, 1));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_ChnCmrCfg(f.device, cameras[0], 0, kWait); }));
    f.store.put(38, patterned(256, 1));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_ChnCmrCfg(f.device, cameras[0], 3, kWait); }))
        << "a channel the block does not reach";
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetDevConfig(f.device, 24, 16, &changed, sizeof changed, kWait));
}

TEST(PreviewConfig, SevenBitsBothWays)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.put(12, std::string("\xC8", 1) + std::string(31, '\x11'));
    QXDEV_PREVIEW_CFG preview{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 4, 0, &preview, sizeof preview, &returned, kWait); }));
    EXPECT_EQ(72, preview.byPreview) << "200 keeps its low seven bits";
    EXPECT_EQ(100u, preview.dwSize);
    preview.byPreview = 200;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 4, 0, &preview, sizeof preview, kWait); }));
    EXPECT_EQ(std::string("\x48", 1) + std::string(31, '\0'), f.store.writes().back().block);
    f.store.put(12, std::string(31, '\0'));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_PreviewCfg(f.device, preview, kWait); }));
}

TEST(PlatformAccess, ProtocolsAndTheirBlocks)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    std::string block11 = patterned(1212, 3);
    f.store.put(190, block11, 11);
    QX_PLATFORM_ACCESS_11 access{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 16, 11, &access, sizeof access, &returned, kWait); }));
    EXPECT_EQ(724u, returned);
    EXPECT_EQ(724u, access.dwSize);
    EXPECT_EQ(static_cast<unsigned char>(block11[1]), access.nValueB);
    EXPECT_EQ(15u, strlen(access.szText1)) << "a full device text read by its width";
    EXPECT_EQ(std::string(&block11[636], strnlen(&block11[636], 31)), access.szText3);

    strcpy(access.szServerIp, "192.168.1.108");
    access.wServerPort = 0x1F90;
    strcpy(access.stChannels[3].szText, "north");
    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 16, 11, &access, sizeof access, kWait); }));
    const std::string sent = f.store.writes().back().block;
    ASSERT_EQ(1212u, sent.size());
    EXPECT_EQ(11, f.store.writes().back().extra);
    EXPECT_EQ(std::string("\xC0\xA8\x01\x6C"), sent.substr(4, 4));
    EXPECT_EQ(std::string("\x90\x1F"), sent.substr(8, 2));
    EXPECT_EQ(std::string("north") + std::string(26, '\0'), sent.substr(64 + 36 * 3, 31));
    EXPECT_EQ(block11.substr(10, 2), sent.substr(10, 2)) << "bytes no field carries";
    EXPECT_EQ(block11.substr(699), sent.substr(699));
    EXPECT_EQ(std::vector<int>{20}, PauseLog::taken());
    strcpy(access.szServerIp, "192.168.1");
    EXPECT_EQ(static_cast<int>(0x80000007),
              f.serve([&] { return f.config.SetDevConfig(f.device, 16, 11, &access, sizeof access, kWait); }));

    // Protocol 51: 256 bytes whole, no size field and no pause.
    const std::string block51 = patterned(256, 4);
    f.store.put(190, block51, 51);
    std::string buffer(256, 'x');
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 16, 51, &buffer[0], 256, &returned, kWait); }));
    EXPECT_EQ(block51, buffer);
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 16, 51, buffer.data(), 256, kWait); }));
    EXPECT_TRUE(PauseLog::taken().empty());
    std::string four(504, 0);
    f.store.put(190, patterned(499, 1), 4);
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig(f.device, 16, 4, &four[0], 504, &returned, kWait); }));
    EXPECT_EQ(0u, returned);
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetDevConfig(f.device, 16, 5, &four[0], 504, &returned, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.GetDevConfig(f.device, 16, 10, &four[0], 151, &returned, kWait));
}
