#include <cstring>
#include <string>

#include "BlockStoreFixture.h"
#include "SystemAttributes.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacySystemStructures.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::StoreFixture;

namespace {

using sdktest::kWait;

std::string attributeBlock()
{
    std::string block(32, 0);
    for (int i = 0; i < 32; ++i) block[i] = static_cast<char>(0x20 + i);
    block[0] = 3;
    block[1] = 7;
    block[12] = static_cast<char>(2024 & 0xFF);
    block[13] = static_cast<char>(2024 >> 8);
    block[14] = 5;
    block[15] = 17;
    return block;
}

std::string generalBlock()
{
    std::string block(22, 0);
    for (int i = 0; i < 22; ++i) block[i] = static_cast<char>(0xA0 + i);
    return block;
}

// A device that answers every query the getter makes.
void describe(cfgtest::LegacyBlockStore& store)
{
    store.putSystemInfo(1, attributeBlock());
    store.putSystemInfo(8, "2.41");
    store.putSystemInfo(7, std::string(32, 'S'));
    store.putSystemInfo(11, "NVR-2000");
    store.put(0, generalBlock());
    store.putCapability(0, std::string("\x01\0\0\0\x02\0\0\0", 8));
    std::string streams(40, 0);
    for (int i = 0; i < 9; ++i) streams[4 * i] = static_cast<char>(0x30 + i);
    store.putCapability(1, streams);
    store.put(16, std::string("\x09\0\0\0\x04\0\x05\0", 8));
    store.answerText("VideoOut.General", "SupportItem:PAL\r\n");
}

QX_SYSTEM_ATTR_REPORT reportOf(const QXDEV_SYSTEM_ATTR_CFG& config)
{
    QX_SYSTEM_ATTR_REPORT report;
    memcpy(&report, &config, sizeof report);
    return report;
}

} // namespace

TEST(SystemAttributes, VideoStandardLists)
{
    struct Case {
        const char* reply;
        uint32_t mask;
    } cases[] = {
        {"SupportItem:PAL\r\nSupportItem:NTSC\r\n", 3}, {"SupportItem:pal\r\n", 1}, {"SupportItem:ntsc\r\n", 2},
        {"SupportItem:SECAM\r\n", 3}, {"Other:1\r\n", 3}, {"SupportItem:NTSC\r\nSupportItem:\r\n", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mask, cfgsystem::VideoStandards(c.reply)) << c.reply;
}

TEST(SystemAttributes, AssembledFromTheDevicesAnswers)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    describe(f.store);
    QXDEV_SYSTEM_ATTR_CFG config{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 1, 0, &config, sizeof config, &returned, kWait); }));
    EXPECT_EQ(212u, returned);
    const QX_SYSTEM_ATTR_REPORT report = reportOf(config);
    EXPECT_EQ(212u, report.dwSize);
    EXPECT_EQ(2u * 65536 + 41, report.dwSoftwareVersion) << "the version text wins over the block's bytes";
    EXPECT_EQ(2024u * 65536 + 5 * 256 + 17, report.dwBuildDate);
    EXPECT_EQ(0x35343332u, report.dwVersionWord9);
    EXPECT_EQ(1u, report.dwVideoStandardMask);
    EXPECT_EQ(2u, report.dwEncodeCaps1);
    EXPECT_EQ(1u, report.dwEncodeCaps2);
    EXPECT_EQ(0x30u, report.dwStreamCaps);
    EXPECT_EQ(0x38u, report.dwAssistStreamMasks[7]);
    EXPECT_EQ(9, report.nEncodeLimit);
    EXPECT_EQ(4, report.wChannelLimitA);
    EXPECT_EQ(5, report.wChannelLimitB);
    EXPECT_EQ(std::string(32, 'S'), std::string(report.szSerialNo)) << "32 bytes of the text are taken";
    EXPECT_EQ(6, report.byDevType);
    EXPECT_STREQ("NVR-2000", report.szDevType);
    const std::string block = attributeBlock();
    const int order[17] = {2, 3, 26, 27, 25, 4, 5, 7, 8, 6, 9, 10, 28, -1, -1, -1, 11};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(order[i] < 0 ? 0 : static_cast<unsigned char>(block[order[i]]), report.byAttributes[i]) << i;
    // The writable settings at bytes 198-208.
    EXPECT_EQ(0xAC, config.byOverWrite);
    EXPECT_EQ(0xAD, config.byPacketLength);
    EXPECT_EQ(0xB2, config.byDSTEnable);
    EXPECT_EQ(0xA9A8, config.wDevNo);
    EXPECT_EQ(0xAA, config.byVideoStandard);
    EXPECT_EQ(0xAF, config.byDateFormat);
    EXPECT_EQ(0xB0, config.reserved2);
    EXPECT_EQ(0xB1, config.byTimeFormat);
    EXPECT_EQ(0xAB, config.byLanguage);
}

TEST(SystemAttributes, OptionalAnswersFallBackAndFamiliesWithoutCapabilitiesAreNotAsked)
{
    {
        StoreFixture f;
        ASSERT_NE(nullptr, f.device);
        f.store.putSystemInfo(1, attributeBlock());
        f.store.putSystemInfo(8, "241");
        f.store.put(0, generalBlock());
        f.store.putCapability(0, std::string(8, '\0'));
        f.store.answerText("VideoOut.General", "SupportItem:SECAM\r\n");
        QXDEV_SYSTEM_ATTR_CFG config{};
        ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_DevCfg(f.device, config, kWait); }));
        const QX_SYSTEM_ATTR_REPORT report = reportOf(config);
        EXPECT_EQ(0u, report.dwSoftwareVersion) << "a version text without a dot";
        EXPECT_EQ(1u, report.dwStreamCaps);
        EXPECT_EQ(-1, report.nEncodeLimit);
        EXPECT_EQ(1, report.wChannelLimitA);
        EXPECT_EQ(3u, report.dwVideoStandardMask);
        EXPECT_EQ('\0', report.szSerialNo[0]);
        EXPECT_EQ('\0', report.szDevType[0]);
    }
    StoreFixture f(4, 3, 67);
    ASSERT_NE(nullptr, f.device);
    ASSERT_EQ(26, f.device->type(f.device));
    describe(f.store);
    QXDEV_SYSTEM_ATTR_CFG config{};
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_DevCfg(f.device, config, kWait); }));
    const QX_SYSTEM_ATTR_REPORT report = reportOf(config);
    EXPECT_EQ(0u, report.dwEncodeCaps1 | report.dwEncodeCaps2 | report.dwStreamCaps);
    EXPECT_EQ(0, report.nEncodeLimit);
    EXPECT_EQ(0, report.wChannelLimitA);
    EXPECT_EQ(26, report.byDevType);
}

TEST(SystemAttributes, MandatoryBlocksOfTheWrongLengthAndShortBuffers)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    describe(f.store);
    std::string buffer(sizeof(QXDEV_SYSTEM_ATTR_CFG), '\x55');
    unsigned int returned = 9;
    EXPECT_EQ(static_cast<int>(0x80000007),
              f.config.GetDevConfig(f.device, 1, 0, &buffer[0], sizeof(QXDEV_SYSTEM_ATTR_CFG) - 1, &returned, kWait));
    EXPECT_EQ(std::string(sizeof(QXDEV_SYSTEM_ATTR_CFG) - 1, '\0') + '\x55', buffer) << "the stated length is cleared";
    EXPECT_EQ(0u, returned);

    struct Case {
        int type;
        size_t length;
    } cases[] = {{0, 21}, {210, 7}};
    for (const Case& c : cases) {
        describe(f.store);
        if (c.type == 210) f.store.putCapability(0, std::string(c.length, '\x01'));
        else f.store.put(c.type, generalBlock().substr(0, c.length));
        QXDEV_SYSTEM_ATTR_CFG config{};
        EXPECT_EQ(static_cast<int>(0x80000015), f.serve([&] { return f.config.GetDevConfig_DevCfg(f.device, config, kWait); }))
            << c.type;
        EXPECT_EQ(2u * 65536 + 41, reportOf(config).dwSoftwareVersion) << "earlier fields stay filled";
    }
    describe(f.store);
    f.store.putSystemInfo(1, attributeBlock().substr(0, 31));
    QXDEV_SYSTEM_ATTR_CFG config{};
    EXPECT_EQ(static_cast<int>(0x80000015), f.serve([&] { return f.config.GetDevConfig_DevCfg(f.device, config, kWait); }));
}

TEST(SystemAttributes, SetterChangesOnlyTheWritableSettings)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.put(0, generalBlock());
    QXDEV_SYSTEM_ATTR_CFG config{};
    memset(&config, 0xEE, sizeof config);
    config.wDevNo = 0x0102;
    config.byVideoStandard = 1;
    config.byLanguage = 3;
    config.byDateFormat = 2;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 1, 0, &config, sizeof config, kWait); }));
    std::string expected = generalBlock();
    const unsigned char changed[][2] = {{8, 0x02}, {9, 0x01}, {10, 1},    {11, 3},    {12, 0xEE}, {13, 0xEE},
                                        {15, 2},   {16, 0xEE}, {17, 0xEE}, {18, 0xEE}};
    for (const auto& byte : changed) expected[byte[0]] = static_cast<char>(byte[1]);
    ASSERT_FALSE(f.store.writes().empty());
    EXPECT_EQ(expected, f.store.writes().back().block) << "bytes 0-7, 14 and 19-21 as the device sent them";
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.SetDevConfig(f.device, 1, 0, &config, sizeof config - 1, kWait));
}
