#include <cstring>
#include <string>

#include "BlockStoreFixture.h"
#include "config/LegacyConfigBlocks.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::PauseLog;
using cfgtest::StoreFixture;

namespace {

using sdktest::kNotOffered;
using sdktest::kWait;

std::string stepPatterned(size_t size)
{
    std::string block(size, '\0');
    for (size_t i = 0; i < size; ++i) block[i] = static_cast<char>(i * 7 + 3);
    return block;
}

} // namespace

TEST(FtpConfig, ReadAndWrittenOverTheDevicesBlock)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    std::string device = stepPatterned(8580);
    const unsigned char address[] = {10, 0, 0, 7, 0x15, 0x00, 2};
    memcpy(&device[4], address, sizeof address);
    memset(&device[12], 0, 240);
    memcpy(&device[12], "/upload", 7);
    memset(&device[252], 0, 128);
    memcpy(&device[252], "ftpuser", 7);
    memcpy(&device[316], "pw", 2);
    f.store.put(37, device);
    QXDEV_FTP_PROTO_CFG config{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 15, 0, &config, sizeof config, &returned, kWait); }));
    EXPECT_EQ(sizeof config, config.dwSize);
    EXPECT_EQ(1u, config.dwStorePositions) << "no storage positions listed: bit 0";
    EXPECT_STREQ("10.0.0.7", config.szHostIp);
    EXPECT_EQ(21, config.wHostPort);
    EXPECT_EQ(2, config.protocol);
    EXPECT_EQ(static_cast<unsigned char>(device[11]), config.byFurther);
    EXPECT_STREQ("/upload", config.szDirName);
    EXPECT_STREQ("ftpuser", config.szUserName);
    EXPECT_STREQ("pw", config.szPassword);
    const int at = 388 + 504 * 3 + 72 * 5 + 36;
    EXPECT_EQ(static_cast<unsigned char>(device[at + 2]), config.stPeriods[3][5][1].nValues[3]);

    memset(config.szUserName, 'u', 63);
    config.szUserName[63] = 'U'; // 64 characters, no terminator
    config.byFurther = 0;
    config.stPeriods[3][5][1].nValues[0] = 99;
    config.stPeriods[3][5][1].nValues[1] = 0x1FF;
    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 15, 0, &config, sizeof config, kWait); }));
    const std::string written = f.store.writes().back().block;
    ASSERT_EQ(8580u, written.size());
    EXPECT_EQ(device[11], written[11]) << "the further byte is the device's";
    EXPECT_EQ(device.substr(8456), written.substr(8456));
    EXPECT_EQ(std::string(63, 'u') + '\0', written.substr(252, 64)) << "63 bytes of the user name";
    EXPECT_EQ('\xFF', written[at]);
    EXPECT_EQ(device.substr(at + 20, 16), written.substr(at + 20, 16));
    EXPECT_EQ(std::vector<int>{20}, PauseLog::taken());

    f.store.setFunctionList("STORE POSITION:1:FTP,NFS");
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_FtpCfg(f.device, &config, kWait); }));
    EXPECT_EQ(5u, config.dwStorePositions);
}

TEST(SnifferConfig, FunctionsAndTextsReadByWidth)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    std::string device = stepPatterned(4624);
    f.store.put(15, device);
    QXDEV_SNIFFER_CFG config{};
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.GetDevConfig_SnifferCfg(f.device, &config, kWait); }));
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.SetDevConfig_SnifferCfg(f.device, &config, kWait); }));
    f.store.setFunctionList("NetSniffer:1:NetSniffer");
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 26, 0, &config, sizeof config, &returned, kWait); }));
    EXPECT_EQ(sizeof config, returned);
    QX_SNIFFER_GROUP& group = config.stGroups[2];
    memcpy(group.stFrames[5].stItems[3].szText2, "twelve-chars", 12); // no room for a terminator
    strcpy(group.szSrcIp, "192.168.7.9");
    group.nDstPort = 4000;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 26, 0, &config, sizeof config, kWait); }));
    const std::string written = f.store.writes().back().block;
    ASSERT_EQ(4624u, written.size());
    const size_t groupAt = 2 * 1156;
    const size_t item = groupAt + 188 + 40 * (4 * 5 + 3);
    EXPECT_EQ("twelve-chars", written.substr(item + 28, 12));
    EXPECT_EQ(device.substr(groupAt + 16, 28), written.substr(groupAt + 16, 28)) << "bytes not carried stay";
    EXPECT_EQ(std::string("\xC0\xA8\x07\x09", 4), written.substr(groupAt, 4));
    QXDEV_SNIFFER_CFG back{};
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_SnifferCfg(f.device, &back, kWait); }));
    EXPECT_EQ(0, memcmp("twelve-chars", back.stGroups[2].stFrames[5].stItems[3].szText2, 12)) << "read back whole";
    EXPECT_EQ(4000, back.stGroups[2].nDstPort);
    EXPECT_STREQ("192.168.7.9", back.stGroups[2].szSrcIp);
}
