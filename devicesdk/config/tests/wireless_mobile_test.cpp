#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "BlockStoreFixture.h"
#include "MobileText.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "manager/Manager.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::LegacyBlockStore;
using cfgtest::StoreFixture;

namespace {

using sdktest::kNotOffered;
using sdktest::kWait;
using sdktest::kBadParam;
using sdktest::kBadReply;
const int kMobileExtra = LegacyBlockStore::headerExtra(1);

std::string wirelessPatterned(size_t size)
{
    std::string block(size, '\0');
    for (size_t i = 0; i < size; ++i) block[i] = static_cast<char>(i * 5 + 1);
    return block;
}

std::string wlanBlock(int encryption, const std::string& keys)
{
    std::string block = wirelessPatterned(200);
    memset(&block[4], 0, 36);
    memcpy(&block[4], "home-net", 8);
    const int32_t values[4] = {2, encryption, 1, 3};
    memcpy(&block[40], values, sizeof values);
    memset(&block[56], 0, 128);
    memcpy(&block[56], keys.data(), keys.size());
    return block;
}

void offerWireless(StoreFixture& f) { f.store.putSystemInfo(18, std::string("\x01\0\0\0", 4)); }

std::string networkRecord(const std::string& name, int32_t mode, int32_t encryption)
{
    std::string record(44, '\0');
    memcpy(&record[0], name.data(), name.size());
    memcpy(&record[36], &mode, 4);
    memcpy(&record[40], &encryption, 4);
    return record;
}

std::string mobileReply(const std::string& extra = std::string())
{
    std::string text = "iEnable:1\r\nTypeMask:6\r\niNetType:3\r\nszAPN:apn.example\r\nszUserName:mob\r\nszPWD:Pw-mobile-9\r\n"
                       "szDevIP:10.64.0.2\r\niKeepLive:30\r\nActivate:true\r\niPPPEnable:7\r\nszPhyCardNo:8986001\r\n"
                       "szPinNO:1234\r\n";
    return text + extra;
}

} // namespace

TEST(WlanConfig, KeysInBothFormsAndTheDevicesBytesKept)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    QXDEV_WLAN_INFO wlan{};
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.GetDevConfig_WLANCfg(f.device, &wlan, kWait); }));
    EXPECT_EQ(0, f.store.reads()) << "no wireless support: the block is not asked for";

    offerWireless(f);
    const std::string device = wlanBlock(2, "k-one&&k-two&&k-three");
    f.store.put(131, device);
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 21, 0, &wlan, sizeof wlan, &returned, kWait); }));
    EXPECT_EQ(sizeof wlan, returned);
    EXPECT_STREQ("home-net", wlan.szSSID);
    EXPECT_EQ(2, wlan.nLinkMode);
    EXPECT_EQ(3, wlan.nKeyID);
    EXPECT_STREQ("k-one", wlan.szKeys[0]);
    EXPECT_STREQ("k-three", wlan.szKeys[2]);
    EXPECT_STREQ("", wlan.szKeys[3]);
    EXPECT_EQ(0, memcmp(&wlan, device.data(), 4));
    EXPECT_EQ(static_cast<uint8_t>(device[188]), wlan.reserved[0]);

    strcpy(wlan.szKeys[3], "k-four");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 21, 0, &wlan, sizeof wlan, kWait); }));
    std::string written = f.store.writes().back().block;
    ASSERT_EQ(200u, written.size());
    EXPECT_EQ(device.substr(0, 4), written.substr(0, 4));
    EXPECT_EQ(device.substr(40, 16), written.substr(40, 16));
    EXPECT_EQ(device.substr(184, 5), written.substr(184, 5));
    EXPECT_EQ(std::string(11, '\0'), written.substr(189));
    EXPECT_STREQ("k-one&&k-two&&k-three&&k-four", &written[56]);

    // WPA-PSK: the 128 bytes are one key, both ways.
    std::string single = wlanBlock(5, std::string(127, 'p'));
    f.store.put(131, single);
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_WLANCfg(f.device, &wlan, kWait); }));
    EXPECT_EQ(std::string(127, 'p'), std::string(wlan.szKeys[0], 127));
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_WLANCfg(f.device, &wlan, kWait); }));
    EXPECT_EQ(single.substr(56, 128), f.store.writes().back().block.substr(56, 128));

    // A name of 36 bytes, or keys that do not fit 128 bytes joined, are refused unsent.
    const size_t writes = f.store.writes().size();
    QXDEV_WLAN_INFO longName = wlan;
    memset(longName.szSSID, 'n', sizeof longName.szSSID);
    EXPECT_EQ(kBadParam, f.serve([&] { return f.config.SetDevConfig_WLANCfg(f.device, &longName, kWait); }));
    QXDEV_WLAN_INFO longKeys = wlan;
    longKeys.nEncryption = 3;
    for (auto& key : longKeys.szKeys) memset(key, 'k', 31);
    EXPECT_EQ(kBadParam, f.serve([&] { return f.config.SetDevConfig_WLANCfg(f.device, &longKeys, kWait); }));
    EXPECT_EQ(writes, f.store.writes().size());

    f.store.put(131, device.substr(0, 199));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_WLANCfg(f.device, &wlan, kWait); }));
}

TEST(WlanNetworks, ReplyLengthsAndTheTenKept)
{
    struct Case {
        int records;
        size_t extraBytes;
        int result;
        int count;
    };
    const Case cases[] = {{0, 0, kBadReply, 0}, {1, 6, kBadReply, 0}, {1, 0, 0, 1}, {13, 0, 0, 10}};
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    offerWireless(f);
    for (const Case& c : cases) {
        std::string reply;
        for (int i = 0; i < c.records; ++i) reply += networkRecord("net-" + std::to_string(i), i, 9);
        reply += std::string(c.extraBytes, '\0');
        f.store.put(135, reply);
        QXDEV_WLAN_DEVICE_LIST list{};
        unsigned int returned = 0;
        EXPECT_EQ(c.result, f.serve([&] {
            return f.config.GetDevConfig(f.device, 22, 0, &list, sizeof list, &returned, kWait);
        })) << reply.size() << " bytes";
        EXPECT_EQ(c.count, list.bWlanDevCount) << reply.size() << " bytes";
        if (c.count == 10) {
            EXPECT_EQ(sizeof list, list.dwSize);
            EXPECT_STREQ("net-9", list.lstWLANDevice[9].szSSID);
            EXPECT_EQ(9, list.lstWLANDevice[9].nLinkMode);
            EXPECT_EQ(9, list.lstWLANDevice[9].nEncryption);
        }
    }

    QXDEV_WLAN_DEVICE join{};
    strcpy(join.szSSID, "cafe");
    join.nLinkMode = 2;
    join.nEncryption = 11;
    const QXDEV_WLAN_DEVICE before = join;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 22, 0, &join, sizeof join, kWait); }));
    EXPECT_EQ(networkRecord("cafe", 2, 11), f.store.writes().back().block);
    EXPECT_EQ(0, memcmp(&before, &join, sizeof join));
}

TEST(MobileText, KeysAtLineStartsAndTimeSections)
{
    QXDEV_CDMAGPRS_CFG config{};
    const std::string missing = "xiEnable:1\r\n" + mobileReply().substr(11);
    EXPECT_EQ(kBadReply, cfgmobile::ParseMobileText(missing.c_str(), static_cast<int>(missing.size()), &config))
        << "every key but iEnable at a line start";

    std::string sections;
    for (int n = 0; n < 10; ++n) sections += "TimeSection:1 " + std::to_string(n) + ":0:0-23:59:" + std::to_string(n) + "\r\n";
    const std::string text = mobileReply(sections);
    memset(&config, 0, sizeof config);
    ASSERT_EQ(0, cfgmobile::ParseMobileText(text.c_str(), static_cast<int>(text.size()), &config));
    EXPECT_EQ(1, config.nEnable);
    EXPECT_EQ(6u, config.dwTypeMask);
    EXPECT_STREQ("apn.example", config.szAPN);
    EXPECT_STREQ("Pw-mobile-9", config.szPWD);
    EXPECT_STREQ("10.64.0.2", config.szDevIP);
    EXPECT_EQ(1, config.byActivate);
    EXPECT_EQ(1, config.byPPPEnable);
    EXPECT_STREQ("1234", config.szPinNo);
    EXPECT_EQ(9, config.stSect[1][3].beginHour);
    EXPECT_EQ(9, config.stSect[1][3].endSecond);
    EXPECT_EQ(1, config.stSect[1][3].enable);
    EXPECT_EQ(0, config.stSect[1][4].enable);
    EXPECT_EQ(0, config.stSect[6][5].endHour);

    const std::string unsplit = mobileReply("TimeSection:\r\n");
    memset(&config, 0, sizeof config);
    EXPECT_EQ(kBadReply, cfgmobile::ParseMobileText(unsplit.c_str(), static_cast<int>(unsplit.size()), &config));
}

TEST(MobileText, ComposedLines)
{
    QXDEV_CDMAGPRS_CFG config{};
    config.nEnable = 1;
    config.dwNetType = 2;
    strcpy(config.szAPN, "apn");
    strcpy(config.szUserName, "u");
    strcpy(config.szPWD, "p");
    config.iKeepLive = 40;
    config.byActivate = 1;
    config.byPPPEnable = 1;
    memset(config.szPinNo, '7', sizeof config.szPinNo); // sixteen digits, no terminator
    config.stSect[0][1] = {1, 8, 30, 0, 17, 45, 5, 0};
    char text[4096];
    const int length = cfgmobile::ComposeMobileText(config, true, 2, text, sizeof text);
    ASSERT_GT(length, 0);
    std::string expected = "iEthIndex:2\r\niEnable:1\r\niNetType:2\r\nszAPN:apn\r\nszDialNum:\r\nszUserName:u\r\nszPWD:p\r\n"
                           "iKeepLive:40\r\nActivate:True\r\nszIdentify:\r\niPPPEnable:1\r\nszPhyCardNo:\r\nszPinNO:" +
                           std::string(16, '7') + "\r\nTimeSection:0 0:0:0-0:0:0\r\nTimeSection:1 8:30:0-17:45:5\r\n";
    for (int n = 2; n < 42; ++n) expected += "TimeSection:0 0:0:0-0:0:0\r\n";
    EXPECT_EQ(expected + "\r\n", std::string(text, static_cast<size_t>(length)));

    const int single = cfgmobile::ComposeMobileText(config, false, 2, text, sizeof text);
    EXPECT_EQ(0, strncmp(text, "iEnable:1\r\n", 11));
    EXPECT_EQ(nullptr, strstr(text, "iPPPEnable"));
    EXPECT_EQ(length - static_cast<int>(strlen("iEthIndex:2\r\niPPPEnable:1\r\n")), single);

    // The local code page here is UTF-8: an unterminated name of 128
    // characters is 128 bytes, the most accepted, and goes out whole.
    memset(config.szAPN, 'a', sizeof config.szAPN);
    ASSERT_GT(cfgmobile::ComposeMobileText(config, false, 0, text, sizeof text), 0);
    EXPECT_NE(nullptr, strstr(text, ("szAPN:" + std::string(128, 'a') + "\r\nszDialNum:").c_str()));
    EXPECT_EQ(kBadParam, cfgmobile::ComposeMobileText(config, false, 0, text, 1000)) << "past the room given";
}

TEST(MobileConfig, InterfaceChannelsAndTheLinesWritten)
{
    struct Case {
        const char* functions;
        bool several;
    };
    const Case cases[] = {{"NWDevType:1:NWDEV_3G", false}, {"NWDevType:1:NWDEV_3G,NWDEV_3G_Multi", true}};
    for (const Case& c : cases) {
        StoreFixture f;
        ASSERT_NE(nullptr, f.device);
        f.store.setFunctionList(c.functions);
        f.store.put(131, mobileReply(), kMobileExtra);
        QXDEV_CDMAGPRS_CFG config{};
        unsigned int returned = 0;
        ASSERT_EQ(0, f.serve([&] {
            return f.config.GetDevConfig(f.device, 36, 2, &config, sizeof config, &returned, kWait);
        })) << c.functions;
        EXPECT_EQ(sizeof config, returned);
        EXPECT_STREQ("mob", config.szUserName);
        const std::string request = f.store.readRequests().back();
        EXPECT_EQ(c.several, request.find("iEthIndex:2") != std::string::npos)
            << "interface 2 is channel 131074 only with several interfaces";
        ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 36, 2, &config, sizeof config, kWait); }));
        const std::string written = f.store.writes().back().block;
        EXPECT_EQ(kMobileExtra, f.store.writes().back().extra);
        EXPECT_EQ(0u, written.find(c.several ? "iEthIndex:2\r\niEnable:1\r\n" : "iEnable:1\r\n")) << written;
    }
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    QXDEV_CDMAGPRS_CFG config{};
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.GetDevConfig_GPRSCDMACfg(f.device, &config, 0, kWait); }));
    f.store.setFunctionList("NWDevType:1:NWDEV_3G");
    f.store.put(131, "", kMobileExtra);
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_GPRSCDMACfg(f.device, &config, 0, kWait); }));
}

TEST(MobileConfig, OlderCallersStructureCopiedAsFarAsItReaches)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.setFunctionList("NWDevType:1:NWDEV_3G");
    f.store.put(131, mobileReply("szPinShow:1\r\n"), kMobileExtra);
    const unsigned int older = offsetof(QXDEV_CDMAGPRS_CFG, dwFurther) + 4;
    std::string caller(sizeof(QXDEV_CDMAGPRS_CFG), '\x5A');
    memset(&caller[0], 0, 4);
    unsigned int returned = 0;
    EXPECT_EQ(kBadParam, f.serve([&] { return f.config.GetDevConfig(f.device, 36, 0, &caller[0], older - 1, &returned, kWait); }));
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 36, 0, &caller[0], older, &returned, kWait); }));
    EXPECT_EQ(older, returned);
    QXDEV_CDMAGPRS_CFG seen;
    memcpy(&seen, caller.data(), sizeof seen);
    EXPECT_EQ(older, seen.dwSize) << "a size of 0 becomes the buffer's length";
    EXPECT_STREQ("apn.example", seen.szAPN);
    EXPECT_EQ(caller.substr(older), std::string(sizeof seen - older, '\x5A')) << "nothing past the older form";
    EXPECT_EQ(0u, seen.dwFurther) << "the older form ends with the further value";

    // A size field beyond the buffer is refused rather than copied past it.
    seen.dwSize = sizeof seen;
    memcpy(&caller[0], &seen, sizeof seen);
    EXPECT_EQ(kBadParam, f.serve([&] { return f.config.GetDevConfig(f.device, 36, 0, &caller[0], older, &returned, kWait); }));

    QXDEV_CDMAGPRS_CFG source{}, target{};
    source.dwSize = sizeof source;
    target.dwSize = sizeof target;
    memset(source.szDevIP, 'i', sizeof source.szDevIP);
    InterfaceParamConvert(&source, &target);
    EXPECT_EQ(std::string(15, 'i'), target.szDevIP) << "texts cut to their width less one";
}

TEST(WirelessSecrets, KeysAndPasswordsNeverReachTheLog)
{
    char directory[] = "/tmp/devsdk_wireless_log_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/sdk.log";
    {
        StoreFixture f;
        ASSERT_NE(nullptr, f.device);
        ASSERT_EQ(0, cfgtest::OpenSdkLog(f.manager, path));
        offerWireless(f);
        f.store.setFunctionList("NWDevType:1:NWDEV_3G");
        f.store.put(131, wlanBlock(2, "Wk-secret-1&&Wk-secret-2"));
        f.store.put(131, mobileReply(), kMobileExtra);
        QXDEV_WLAN_INFO wlan{};
        QXDEV_CDMAGPRS_CFG mobile{};
        ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_WLANCfg(f.device, &wlan, kWait); }));
        ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_WLANCfg(f.device, &wlan, kWait); }));
        ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_GPRSCDMACfg(f.device, &mobile, 0, kWait); }));
        ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_GPRSCDMACfg(f.device, &mobile, 0, kWait); }));
        // Failures log too: a short block and a text past its room.
        f.store.put(131, wlanBlock(2, "Wk-secret-1").substr(0, 150));
        EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_WLANCfg(f.device, &wlan, kWait); }));
        f.manager.LogClose();
    }
    std::ifstream file(path);
    const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, logged.find("expectedLen=200")) << "the log was written";
    for (const char* secret : {"Wk-secret", "Pw-mobile-9"}) EXPECT_EQ(std::string::npos, logged.find(secret)) << secret;
    remove(path.c_str());
    rmdir(directory);
}
