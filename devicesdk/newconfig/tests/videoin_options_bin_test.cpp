// The video-input options over the binary records on the legacy stand-in:
// a write changes exactly the bytes of the records' offset tables and sends
// every record back; reads, the range and count checks, the channel names.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "devicesdk/CoreManager.h"


#include "FakeLegacyConfig.h"
#include "TableDevice.h"
#include "newconfig/AudioTitleRecords.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kBadParam;
const int kCamera = 38, kColour = 126;

struct BinDevice {
    BinDevice() : device(cfgtest::loginWithChannels(manager, fake, 4)), login(reinterpret_cast<long>(device)) {}
    ~BinDevice() { manager.Uninit(); }

    template <class T>
    int run(tagNET_EM_CFG_OPERATE_TYPE type, int channel, T* structs, unsigned int count, bool set)
    {
        return store.serve(fake, [&] {
            return type == NET_EM_CFG_VIDEOIN_COLOR
                       ? module.ConfigVideoInColor(login, channel, type, structs, count, set ? 1u : 0u, 3000)
                       : module.ConfigVideoInOptionsBin(login, channel, type, structs, count, set ? 1u : 0u, 3000);
        });
    }
    std::string lastWrite(int type) const
    {
        for (auto w = store.writes().rbegin(); w != store.writes().rend(); ++w)
            if (w->type == type) return w->block;
        return "";
    }

    devsdktest::FakeDevice fake;
    devsdktest::CoreManager manager;
    afk_device_s* device;
    long login;
    CDevNewConfig module{&manager};
    cfgtest::LegacyBlockStore store;
};

// Record bytes that differ from one another everywhere.
std::string patterned(int records, int size)
{
    std::string block(static_cast<size_t>(records * size), '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(0x40 + i * 7);
    return block;
}

using ncfgtest::sized;

} // namespace

TEST(DevNewConfigVideoInBinary, CameraRecordBytes)
{
    BinDevice d;
    ASSERT_NE(nullptr, d.device);
    std::string block = patterned(16, 128);
    block[2 * 128 + 5] = static_cast<char>(0xFF);
    d.store.put(kCamera, block);

    // Image of channel 2: bytes 3, 4 and 16 of record 2, nothing else.
    auto image = sized<tagNET_VIDEOIN_IMAGE_INFO>(1);
    image.bMirror = 5;
    image.bFlip = 0;
    image.nRotate90 = 0x1FE;
    ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_IMAGE, 2, &image, 1, true), 0);
    std::string expected = block;
    expected[2 * 128 + 3] = 1;
    expected[2 * 128 + 4] = 0;
    expected[2 * 128 + 16] = static_cast<char>(0xFE);
    EXPECT_EQ(expected, d.lastWrite(kCamera));

    // Iris off keeps only bit 4 of byte 5; on sets bit 0 and keeps the rest.
    d.store.put(kCamera, block);
    auto iris = sized<tagNET_VIDEOIN_IRISAUTO_INFO>();
    iris.bIrisAuto = 2;
    ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_IRISAUTO, 2, &iris, 1, true), 0);
    expected = block;
    expected[2 * 128 + 5] = 0x10;
    EXPECT_EQ(expected, d.lastWrite(kCamera));
    iris.bIrisAuto = 1;
    block[2 * 128 + 5] = 0x20;
    d.store.put(kCamera, block);
    ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_IRISAUTO, 2, &iris, 1, true), 0);
    expected = block;
    expected[2 * 128 + 5] = 0x21;
    EXPECT_EQ(expected, d.lastWrite(kCamera));

    // White balance: modes 1-8 go in byte 6 as mode + 1, others leave it.
    for (int mode : {0, 3, 9}) {
        d.store.put(kCamera, block);
        tagNET_VIDEOIN_WHITEBALANCE_INFO balance{sizeof balance, 0, mode, 0x101, 2, 3, 4};
        ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_WHITEBALANCE, 0, &balance, 1, true), 0);
        expected = block;
        if (mode == 3) expected[6] = 4;
        expected[17] = 1;
        expected[18] = 2;
        expected[19] = 3;
        EXPECT_EQ(expected, d.lastWrite(kCamera)) << mode;
    }

    // Reads: byte 6 of 0 is mode -1; the period is 2 for white balance.
    block[6] = 0;
    block[17] = static_cast<char>(0xC8);
    d.store.put(kCamera, block);
    tagNET_VIDEOIN_WHITEBALANCE_INFO balance{sizeof balance, 0, 5, 5, 5, 5, 5};
    ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_WHITEBALANCE, 0, &balance, 1, false), 0);
    EXPECT_EQ(-1, balance.emWhiteBalance);
    EXPECT_EQ(2, balance.emCfgType);
    EXPECT_EQ(200, balance.nGainRed);
    EXPECT_EQ(0, balance.nColorTemperatureLevel);
}

TEST(DevNewConfigVideoInBinary, ColourBlocksAndChecks)
{
    BinDevice d;
    ASSERT_NE(nullptr, d.device);
    const std::string block = patterned(16, 40);
    d.store.put(kColour, block);
    // All sixteen records of a device of four channels; periods 0, 1 and 2.
    std::vector<tagNET_VIDEOIN_COLOR_INFO> colours(16, sized<tagNET_VIDEOIN_COLOR_INFO>(2));
    colours[1] = {sizeof(tagNET_VIDEOIN_COLOR_INFO), 0, 0x150, 2, 3, 4};
    colours[3] = {sizeof(tagNET_VIDEOIN_COLOR_INFO), 1, 7, 8, 9, 10};
    ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_COLOR, -1, colours.data(), 16, true), 0);
    std::string expected = block;
    const char day[] = {0x50, 2, 3}, night[] = {7, 8, 9};
    for (int i = 0; i < 3; ++i) {
        expected[40 + 16 + i] = day[i];
        expected[3 * 40 + 32 + i] = night[i];
    }
    expected[40 + 16 + 5] = 0;
    expected[3 * 40 + 32 + 5] = 0;
    EXPECT_EQ(expected, d.lastWrite(kColour));

    // The normal period changes no byte, and the records still go back.
    d.store.put(kColour, block);
    auto normal = sized<tagNET_VIDEOIN_COLOR_INFO>(2);
    const size_t writes = d.store.writes().size();
    ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_COLOR, 0, &normal, 1, true), 0);
    EXPECT_EQ(writes + 1, d.store.writes().size());
    EXPECT_EQ(block, d.lastWrite(kColour));

    auto night1 = sized<tagNET_VIDEOIN_COLOR_INFO>(1);
    night1.nGamma = 9;
    ASSERT_GE(d.run(NET_EM_CFG_VIDEOIN_COLOR, 1, &night1, 1, false), 0);
    EXPECT_EQ(static_cast<unsigned char>(block[40 + 32]), night1.nBrightness);
    EXPECT_EQ(static_cast<unsigned char>(block[40 + 34]), night1.nSaturation);
    EXPECT_EQ(0, night1.nGamma);

    // A device answering with its own four records: channel 5 is out of range,
    // and all channels need four structures.
    d.store.put(kColour, patterned(4, 40));
    EXPECT_EQ(kBadParam, d.run(NET_EM_CFG_VIDEOIN_COLOR, 5, &night1, 1, false));
    EXPECT_EQ(kBadParam, d.run(NET_EM_CFG_VIDEOIN_COLOR, -1, colours.data(), 3, true));
    d.store.put(kCamera, patterned(4, 128));
    EXPECT_EQ(kBadParam, d.run(NET_EM_CFG_VIDEOIN_IMAGEENHANCEMENT, 0, colours.data(), 1, false));
    EXPECT_EQ(writes + 1, d.store.writes().size());
    EXPECT_EQ(static_cast<int>(0x80000004),
              d.module.ConfigVideoInColor(0, 0, NET_EM_CFG_VIDEOIN_COLOR, &night1, 1, 0, 300));
}

TEST(DevNewConfigVideoInBinary, ChannelNameSlots)
{
    BinDevice d;
    ASSERT_NE(nullptr, d.device);
    std::string names(16 * 32, '\0');
    for (int i = 0; i < 4; ++i) names.replace(static_cast<size_t>(i) * 32, 5, "Cam-" + std::to_string(i));
    d.store.put(10, names);
    auto title = sized<tagNET_ENCODE_CHANNELTITLE_INFO>();
    ASSERT_GE(d.run(NET_EM_CFG_ENCODE_CHANNELTITLE, 2, &title, 1, false), 0);
    EXPECT_STREQ("Cam-2", title.szChannelName);
    strcpy(title.szChannelName, "Loading dock");
    ASSERT_GE(d.run(NET_EM_CFG_ENCODE_CHANNELTITLE, 2, &title, 1, true), 0);
    const std::string written = d.lastWrite(10);
    ASSERT_GE(written.size(), 4u * 32);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i == 2 ? std::string("Loading dock") : "Cam-" + std::to_string(i),
                  std::string(written.c_str() + i * 32))
            << i;
    EXPECT_EQ(static_cast<int>(0x80000025), d.run(NET_EM_CFG_ENCODE_CHANNELTITLE, 20, &title, 1, false));
}
