#include <cstring>
#include <string>

#include "BlockStoreFixture.h"
#include "ServiceTexts.h"
#include "Utils/LegacyConfigStrings.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::StoreFixture;

namespace {

using sdktest::kNotOffered;
using sdktest::kWait;
using sdktest::kBadParam;
using sdktest::kBadReply;

std::string servers(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? "&&10.0.0." : "10.0.0.") + std::to_string(i + 1) + "::" + std::to_string(7000 + i);
    return list;
}

} // namespace

TEST(NtpConfig, FormFromTheFunctionList)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.setFunctionList("FTP:1:Record");
    QXDEV_NTP_CFG ntp{};
    const int reads = f.store.reads();
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.GetDevConfig_NTPCfg(f.device, &ntp, kWait); }));
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.SetDevConfig_NTPCfg(f.device, &ntp, kWait); }));
    EXPECT_EQ(reads, f.store.reads()) << "type 19 untouched";
    EXPECT_TRUE(f.store.writes().empty());

    f.store.setFunctionList("FTP:1:Record&&NTP:2:AdjustSysTime");
    f.store.put(19, "Enable:true\r\nHost:fe80::1:2\r\nPort:123\r\nUpdateInterval:60\r\nTimeZone:8\r\n\r\n");
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 29, 0, &ntp, sizeof ntp, &returned, kWait); }));
    EXPECT_EQ(sizeof ntp, returned);
    EXPECT_EQ(1, ntp.nType);
    EXPECT_EQ(1, ntp.bEnable);
    EXPECT_STREQ("fe80::1:2", ntp.szDomainName) << "the host's own colons restored";
    EXPECT_EQ(123, ntp.nHostPort);
    EXPECT_EQ(60, ntp.nUpdateInterval);
    EXPECT_EQ(8, ntp.nTimeZone);
    ntp.bEnable = 0;
    strcpy(ntp.szDomainName, "pool.example");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 29, 0, &ntp, sizeof ntp, kWait); }));
    EXPECT_EQ("Enable:false\r\nHost:pool.example\r\nPort:123\r\nUpdateInterval:60\r\nTimeZone:8\r\n\r\n",
              f.store.writes().back().block);
    f.store.put(19, "Enable:true\r\nbroken\r\n\r\n");
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_NTPCfg(f.device, &ntp, kWait); }));

    f.store.setFunctionList("ntp:1:AdjustSysTime");
    ntp = QXDEV_NTP_CFG{};
    ntp.bEnable = 5;
    ntp.nHostPort = 123;
    strcpy(ntp.szHostIp, "10.1.2.3");
    ntp.nUpdateInterval = 30;
    ntp.nTimeZone = -5;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_NTPCfg(f.device, &ntp, kWait); }));
    const std::string block = f.store.writes().back().block;
    ASSERT_EQ(16u, block.size());
    EXPECT_EQ(1, block[0]);
    QXDEV_NTP_CFG back{};
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_NTPCfg(f.device, &back, kWait); }));
    EXPECT_EQ(0, back.nType);
    EXPECT_EQ(1, back.bEnable);
    EXPECT_EQ(123, back.nHostPort);
    EXPECT_STREQ("10.1.2.3", back.szHostIp);
    EXPECT_EQ(30, back.nUpdateInterval);
    EXPECT_EQ(-5, back.nTimeZone);
}

TEST(RegistrationText, ServerCountAndIdentifier)
{
    const std::string domain(40, 'd');
    const struct {
        std::string text;
        int result;
        int count;
    } cases[] = {
        {servers(3) + "||1|dev-7", 0, 3},
        {servers(10) + "||0|x", 0, 10},
        {servers(11) + "||1|x", kBadReply, 0},
        {servers(1) + "||1|" + std::string(33, 'i'), kBadReply, 0},
        {servers(1) + "||1|" + std::string(32, 'i'), 0, 1},
        {domain + "::80||1|x", 0, 1},
        {"||1|x", kBadReply, 0},
    };
    for (const auto& c : cases) {
        QXDEV_REGISTER_SERVER config{};
        EXPECT_EQ(c.result, cfgservice::ReadRegistrationText(c.text, config)) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(c.count, config.bServerNum) << c.text;
        }
    }
    QXDEV_REGISTER_SERVER config{};
    ASSERT_EQ(0, cfgservice::ReadRegistrationText(domain + "::80&&10.0.0.1::81||1|" + std::string(32, 'i'), config));
    EXPECT_EQ(1, config.lstServer[0].byAddrType);
    EXPECT_EQ(domain, config.lstServer[0].szDomainName);
    EXPECT_STREQ("10.0.0.1", config.lstServer[1].szServerIp);
    EXPECT_EQ(81, config.lstServer[1].nServerPort);
    EXPECT_EQ(1, config.bEnable);
    EXPECT_EQ(std::string(31, 'i'), config.szDeviceID);
}

TEST(RegistrationConfig, WritesAsManyServersAsTheDeviceKeeps)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    QXDEV_REGISTER_SERVER config{};
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.GetDevConfig_AutoRegisterCfg(f.device, &config, kWait); }));
    f.store.setFunctionList("AutoRegister:1:Login");
    f.store.put(241, servers(3) + "||1|dev-7");
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 23, 0, &config, sizeof config, &returned, kWait); }));
    EXPECT_EQ(sizeof config, config.dwSize);
    EXPECT_EQ(3, config.bServerNum);
    EXPECT_STREQ("dev-7", config.szDeviceID);
    config.bServerNum = 5;
    for (int i = 0; i < 5; ++i) snprintf(config.lstServer[i].szServerIp, 32, "172.16.0.%d", i + 1);
    config.lstServer[1].byAddrType = 1;
    strcpy(config.lstServer[1].szDomainName, "reg.example");
    config.bEnable = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 23, 0, &config, sizeof config, kWait); }));
    EXPECT_EQ("172.16.0.1::7000&&reg.example::7001&&172.16.0.3::7002||0|dev-7", f.store.writes().back().block);


    // A text past the device's buffer is refused, never cut.
    std::string text;
    EXPECT_EQ(0, cfgservice::ComposeRegistrationText(config, 3, 63, text));
    EXPECT_EQ(kBadParam, cfgservice::ComposeRegistrationText(config, 3, 62, text));
}

TEST(AlarmCenterConfig, HostInTheBasicBlockAndBestEffortSchedule)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    std::string block(88, '\x33');
    const unsigned char host[] = {10, 0, 0, 5, 0x58, 0x1B};
    memcpy(&block[40], host, sizeof host);
    block[84] = 1;
    f.store.put(2, block);
    f.store.put(120, std::string("\x02\0\0\0", 4));
    ALARMCENTER_UP_CFG config{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 34, 0, &config, sizeof config, &returned, kWait); }));
    EXPECT_STREQ("10.0.0.5", config.sHostIPAddr);
    EXPECT_EQ(7000, config.wHostPort);
    EXPECT_EQ(1, config.byEnable);
    EXPECT_EQ(0, config.nByTimeEn) << "a 4-byte schedule";

    f.store.put(120, std::string("\x02\0\0\0\x09\0\0\0", 8));
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_AlarmCenterCfg(f.device, &config, kWait); }));
    EXPECT_EQ(1, config.nByTimeEn);
    EXPECT_EQ(2, config.nUploadDay);
    EXPECT_EQ(9, config.nUploadHour);
    strcpy(config.sHostIPAddr, "192.168.0.9");
    config.nUploadHour = 23;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 34, 0, &config, sizeof config, kWait); }));
    const auto& writes = f.store.writes();
    ASSERT_EQ(2u, writes.size());
    std::string expected = block;
    const unsigned char address[] = {192, 168, 0, 9};
    memcpy(&expected[40], address, 4);
    EXPECT_EQ(expected, writes[0].block);
    EXPECT_EQ(std::string("\x02\0\0\0\x17\0\0\0", 8), writes[1].block);
}

TEST(SyslogConfig, BlockLayout)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    QXDEV_SYSLOG_REMOTE_SERVER config{};
    config.bySwitch = 0xFE;
    memset(config.szServerAddr, 'h', 40);
    config.nValue = 514;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_SyslogCfg(f.device, &config, kWait); }));
    const std::string block = f.store.writes().back().block;
    ASSERT_EQ(1068u, block.size());
    EXPECT_EQ(std::string("\xFE\0\0\0", 4), block.substr(0, 4));
    EXPECT_EQ(std::string(35, 'h') + '\0', block.substr(4, 36)) << "35 characters go";
    EXPECT_EQ(std::string(1024, '\0'), block.substr(44));
    std::string device = block;
    device.replace(4, 36, std::string(36, 'k'));
    f.store.put(58, device);
    QXDEV_SYSLOG_REMOTE_SERVER back{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 81, 0, &back, sizeof back, &returned, kWait); }));
    EXPECT_EQ(sizeof back, returned);
    EXPECT_EQ(0xFE, back.bySwitch);
    EXPECT_EQ(514, back.nValue);
    EXPECT_EQ(std::string(36, 'k'), back.szServerAddr) << "36 characters come";
    f.store.put(58, device.substr(0, 1000));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_SyslogCfg(f.device, &back, kWait); }));
}

TEST(DdnsUrlConfig, CommandsRoundTripThroughTheDevicesTexts)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    QXDEV_MULTI_DDNS_CFG ddns{};
    ddns.dwSize = sizeof ddns;
    ddns.dwDdnsServerNum = 1;
    strcpy(ddns.struDdnsServer[0].szServerType, "QuickDDNS");
    strcpy(ddns.struDdnsServer[0].szServerIp, "ddns.example");
    ddns.struDdnsServer[0].dwServerPort = 80;
    strcpy(ddns.struDdnsServer[0].szDomainName, "door");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 12, 0, &ddns, sizeof ddns, kWait); }));
    ASSERT_EQ(140, f.store.writes().back().type);
    QXDEV_MULTI_DDNS_CFG back{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 12, 0, &back, sizeof back, &returned, kWait); }));
    EXPECT_EQ(1u, back.dwDdnsServerNum);
    EXPECT_STREQ("ddns.example", back.struDdnsServer[0].szServerIp);
    EXPECT_STREQ("door", back.struDdnsServer[0].szDomainName);

    QXDEV_URL_CFG url{};
    url.dwSize = sizeof url;
    url.bEnable = 1;
    strcpy(url.szField5, "http://a.example/x");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 14, 0, &url, sizeof url, kWait); }));
    ASSERT_EQ(36, f.store.writes().back().type);
    QXDEV_URL_CFG urlBack{};
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 14, 0, &urlBack, sizeof urlBack, &returned, kWait); }));
    EXPECT_EQ(1, urlBack.bEnable);
    EXPECT_STREQ("http://a.example/x", urlBack.szField5);
    f.store.put(36, "");
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_UrlCfg(f.device, &urlBack, kWait); }));
}
