#include <cstring>
#include <string>
#include <vector>

#include "BlockStoreFixture.h"
#include "ChannelBlocks.h"
#include "rpc/LegacyEncodeStructures.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::PauseLog;
using cfgtest::StoreFixture;

namespace {

using sdktest::kWait;
using sdktest::kBadParam;

std::string channelPatterned(size_t size, int seed)
{
    std::string block(size, 0);
    for (size_t i = 0; i < size; ++i) block[i] = static_cast<char>((i * 11 + seed) & 0xFF);
    return block;
}

// Names in 32-byte slots, "cam0", "cam1", ...
std::string names(int count)
{
    std::string block(static_cast<size_t>(count) * 32, 0);
    for (int i = 0; i < count; ++i) {
        const std::string name = "cam" + std::to_string(i);
        block.replace(static_cast<size_t>(i) * 32, name.size(), name);
    }
    return block.size() < 512 ? block + std::string(512 - block.size(), 0) : block;
}

} // namespace

TEST(ChannelConfig, RecordsReadIntoTheStructure)
{
    StoreFixture f(4, 5);
    ASSERT_NE(nullptr, f.device);
    f.store.put(10, names(4));
    std::string encode = channelPatterned(2880, 1);
    encode[180 * 2 + 8 + 4] = 0x05; // main stream 0: video and the flag byte
    encode[180 * 2 + 84] = static_cast<char>(0xFE);
    encode[180 * 2 + 85] = static_cast<char>(0xFF); // a 16-bit rectangle value stays unsigned
    encode[180 * 2 + 60] = static_cast<char>(0xFE);
    encode.replace(180 * 2 + 61, 3, "\xFF\xFF\xFF"); // a 32-bit one is signed
    f.store.put(127, encode);
    std::string colour = channelPatterned(640, 2);
    colour[40 * 2 + 8 + 12] = static_cast<char>(0x85);
    f.store.put(126, colour);

    QXDEV_CHANNEL_CFG config{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 3, 2, &config, sizeof config, &returned, kWait); }));
    EXPECT_EQ(408u, returned);
    const QX_CHANNEL_CFG_HEAD& head = cfgchannel::Head(config);
    EXPECT_EQ(408, head.wSize);
    EXPECT_STREQ("cam2", head.szChannelName);
    const unsigned char* record = reinterpret_cast<const unsigned char*>(encode.data()) + 2 * 180;
    EXPECT_EQ(record[136], head.byStreamOption);
    EXPECT_EQ(record[137], head.byStreamCaps);
    const QX_VIDEOENC_OPT& main = config.stMainVideoEncOpt[0];
    EXPECT_EQ(1, main.byVideoEnable);
    EXPECT_EQ(0, main.byAudioEnable);
    EXPECT_EQ(1, main.reserved1) << "the flag byte";
    EXPECT_EQ(record[8], main.byImageSize);
    EXPECT_EQ(record[56], main.byEncodeMode);
    EXPECT_EQ(record[56], config.stAssiVideoEncOpt[2].byEncodeMode) << "no separate extra-stream modes offered";
    EXPECT_EQ(record[138], config.stAssiVideoEncOpt[1].byAudioEncodeType);
    EXPECT_EQ(record[14] | record[15] << 8, main.wLimitStream);
    EXPECT_EQ(0xFFFE, config.stTimeOSD.rcRect[0]);
    EXPECT_EQ(-2, cfgchannel::Tail(config).rcCover[0]);
    int blocks = 0;
    f.device->get_info(f.device, 15, &blocks);
    EXPECT_EQ(blocks == 1 ? 3 : 2, cfgchannel::Tail(config).byBlindMask);
    EXPECT_EQ(record[134], cfgchannel::Tail(config).byVolume);
    const QX_COLOR_CFG& section = config.stColorCfg[0];
    EXPECT_EQ(5, section.reserved[1]) << "gain of 0x85";
    EXPECT_EQ(0, section.reserved[0]) << "gain disabled by bit 7";
    EXPECT_EQ(static_cast<unsigned char>(colour[80 + 8 + 6]), section.stSect.iEnable);
}

TEST(ChannelConfig, OlderDeviceWithoutItsRecordsStillAnswersTheName)
{
    StoreFixture f(4, 4);
    ASSERT_NE(nullptr, f.device);
    f.store.put(10, names(4));
    QXDEV_CHANNEL_CFG config{};
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_ChnCfg(f.device, config, 1, kWait); }));
    EXPECT_STREQ("cam1", cfgchannel::Head(config).szChannelName);
    EXPECT_EQ(0, config.stMainVideoEncOpt[0].byVideoEnable);

    std::string older = channelPatterned(576, 3);
    older[36 + 11] = static_cast<char>(0x8A);
    f.store.put(4, older);
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_ChnCfg(f.device, config, 1, kWait); }));
    EXPECT_EQ(1, config.stMainVideoEncOpt[0].byVideoEnable);
    EXPECT_EQ(0x0A, config.stMainVideoEncOpt[0].byImageQlty);
    EXPECT_EQ(static_cast<unsigned char>(older[36 + 8]), config.stMainVideoEncOpt[0].byImageSize);
    EXPECT_EQ(kBadParam, f.config.GetDevConfig_ChnCfg(f.device, config, 4, kWait)) << "beyond the device's channels";
}

TEST(ChannelConfig, SetterSendsWholeBlocksWithOnlyItsChannelChanged)
{
    StoreFixture f(4, 4);
    ASSERT_NE(nullptr, f.device);
    f.store.put(10, names(4));
    const std::string older = channelPatterned(576, 4), osd = channelPatterned(1920, 5), encode = channelPatterned(2880, 6),
                      colour = channelPatterned(640, 7);
    f.store.put(4, older);
    f.store.put(128, osd);
    f.store.put(127, encode);
    f.store.put(126, colour);
    QXDEV_CHANNEL_CFG config{};
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_ChnCfg(f.device, config, 1, kWait); }));
    cfgchannel::Head(config).szChannelName[0] = 0; // an empty name keeps the device's
    config.stMainVideoEncOpt[0].byImageSize = 0x33;
    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 3, 1, &config, sizeof config, kWait); }));

    struct Expected {
        int type;
        const std::string* before;
        int record;
        int changedAt;
    } blocks[] = {{4, &older, 36, 8}, {128, &osd, 120, 8}, {127, &encode, 180, 8}, {126, &colour, 40, -1}};
    const auto& writes = f.store.writes();
    ASSERT_EQ(5u, writes.size());
    EXPECT_EQ(10, writes[0].type);
    EXPECT_EQ(names(4).substr(0, 512), writes[0].block) << "names as read";
    for (size_t i = 0; i < 4; ++i) {
        const Expected& e = blocks[i];
        const std::string& sent = writes[i + 1].block;
        EXPECT_EQ(e.type, writes[i + 1].type);
        ASSERT_EQ(e.before->size(), sent.size()) << e.type;
        EXPECT_EQ(e.before->substr(0, e.record), sent.substr(0, e.record)) << e.type << ": channel 0 as read";
        EXPECT_EQ(e.before->substr(2 * e.record), sent.substr(2 * e.record)) << e.type << ": channels 2.. as read";
        if (e.changedAt >= 0) EXPECT_EQ(0x33, static_cast<unsigned char>(sent[e.record + e.changedAt])) << e.type;
        else EXPECT_EQ(e.before->substr(e.record, e.record), sent.substr(e.record, e.record)) << "read back unchanged";
    }
    EXPECT_EQ(std::vector<int>(5, 10), PauseLog::taken());
}

TEST(ChannelConfig, LongNameListsAndTheAllChannelRead)
{
    StoreFixture f(32, 5);
    ASSERT_NE(nullptr, f.device);
    f.store.put(10, names(32));
    std::vector<QXDEV_CHANNEL_CFG> configs(32);
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] {
        return f.config.GetDevConfig(f.device, 3, -1, configs.data(), 32 * sizeof(QXDEV_CHANNEL_CFG), &returned, kWait);
    }));
    EXPECT_EQ(32 * 408u, returned);
    EXPECT_STREQ("cam31", cfgchannel::Head(configs[31]).szChannelName);
    EXPECT_EQ(0, cfgchannel::Head(configs[31]).wSize) << "channels past 16 carry their names only";
    EXPECT_EQ(408, cfgchannel::Head(configs[15]).wSize);
    ASSERT_EQ(0, f.serve([&] {
        return f.config.GetDevConfig(f.device, 3, -1, configs.data(), 20 * sizeof(QXDEV_CHANNEL_CFG), &returned, kWait);
    }));
    EXPECT_EQ(16 * 408u, returned);

    // Channel 20 is past the per-channel step; its name goes through the long list.
    strcpy(cfgchannel::Head(configs[20]).szChannelName, "gate");
    int flags = 2;
    f.device->set_info(f.device, 0, &flags);
    EXPECT_EQ(0, f.serve([&] {
        return f.config.SetDevConfig(f.device, 3, 20, &configs[20], sizeof(QXDEV_CHANNEL_CFG), kWait);
    }));
    const std::string list = f.store.writes().back().block;
    EXPECT_NE(std::string::npos, list.find("&&cam19&&gate&&cam21&&")) << list;
    EXPECT_EQ(0u, list.find("cam0&&cam1&&"));
}

TEST(ChannelConfig, SetupChannelNameJoinsLongNames)
{
    StoreFixture f(3, 5);
    ASSERT_NE(nullptr, f.device);
    std::string slots(512, 0);
    slots.replace(0, 5, "front");
    slots.replace(32, 4, "back");
    EXPECT_EQ(kBadParam, f.config.SetupChannelName(f.device, slots.data(), 511, 1, 0));
    EXPECT_EQ(kBadParam, f.config.SetupChannelName(f.device, slots.data(), 512, 1, 257));
    ASSERT_EQ(0, f.serve([&] { return f.config.SetupChannelName(f.device, slots.data(), 512, 1, 0); }));
    EXPECT_EQ(slots, f.store.writes().back().block);
    int flags = 2;
    f.device->set_info(f.device, 0, &flags);
    ASSERT_EQ(0, f.serve([&] { return f.config.SetupChannelName(f.device, slots.data(), 512, 1, 0); }));
    EXPECT_EQ("front&&back&&", f.store.writes().back().block);
}
