// The client's configuration road through the exported functions against
// the stand-in device: channel counts (state 82), channel titles read by
// name and parsed with CLIENT_ParseData, the channel names of the legacy
// protocol, two push receivers and the deletion of one, the talk formats
// (state 9); the requests the device saw, in order, and a log without the
// receivers' secrets.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <cstdint>
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "config/DevStateTypes.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"

#include "ApiTestSupport.h"
#include "ConfigRoadDevice.h"

namespace {

std::unique_ptr<tagNET_MOBILE_PUSH_NOTIFY> receiver(const char* id)
{
    auto cfg = std::make_unique<tagNET_MOBILE_PUSH_NOTIFY>();
    memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    strcpy(cfg->szRegisterID, id);
    cfg->emServerType = 3;
    cfg->nPeriodOfValidity = 3600;
    strcpy(cfg->szPushServerAddr, "push.example");
    cfg->nPushServerPort = 2195;
    strcpy(cfg->szDevName, "Gate");
    strcpy(cfg->szUser, "admin");
    strcpy(cfg->szPassword, "Pu5h-secret");
    strcpy(cfg->szCertificate, "CERT-TEXT");
    strcpy(cfg->szSecretKey, "KEY-TEXT");
    return cfg;
}

} // namespace

TEST(FamilyConfigDevice, TheClientsConfigurationRoad)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ConfigResponder device(fake, devsdktest::standardDevice({roaddevice::kInputs, roaddevice::kOutputs}, roaddevice::configAnswer));
    device.setPacketHandler(roaddevice::binaryAnswer);

    // State 82: the channel counts.
    tagNET_DEV_CHN_COUNT_INFO counts{};
    counts.dwSize = sizeof counts;
    int returned = 0;
    ASSERT_TRUE(CLIENT_QueryDevState(login, 82, reinterpret_cast<char*>(&counts), sizeof counts, &returned, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(60, returned);
    EXPECT_EQ(8, counts.stuVideoIn.nMaxTotal);
    EXPECT_EQ(2, counts.stuVideoIn.nCurRemote);
    EXPECT_EQ(1, counts.stuVideoOut.nCurTotal);

    // "ChannelTitle" by name, as the client reads it, then parsed.
    std::vector<char> reply(1024 * 1024);
    int error = -1;
    ASSERT_TRUE(CLIENT_GetNewDevConfig(login, const_cast<char*>("ChannelTitle"), -1, reply.data(),
                                       static_cast<unsigned int>(reply.size()), &error, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(0, error);
    AV_CFG_ChannelName names[4];
    memset(names, 0, sizeof names);
    for (AV_CFG_ChannelName& n : names) n.nStructSize = sizeof n;
    unsigned int parsed = 0;
    ASSERT_TRUE(CLIENT_ParseData("ChannelTitle", reply.data(), names, sizeof names, &parsed));
    EXPECT_EQ(2 * sizeof names[0], parsed);
    EXPECT_STREQ("Gate", names[0].szName);
    EXPECT_STREQ("Yard", names[1].szName);

    // The legacy protocol's names, in 32-byte slots.
    char slots[32 * 16] = {};
    int channels = 0;
    ASSERT_TRUE(CLIENT_QueryChannelName(login, slots, sizeof slots, &channels, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(2, channels);
    EXPECT_STREQ("Yard", slots + 32);

    // Two push receivers, then the deletion of one.
    int restart = 0;
    for (const char* id : {"reg-1", "reg-2"}) {
        const auto cfg = receiver(id);
        EXPECT_TRUE(CLIENT_SetMobileSubscribe(login, cfg.get(), &error, &restart, 5000)) << id;
    }
    tagNET_MOBILE_PUSH_NOTIFY_DEL gone{};
    gone.dwSize = sizeof gone;
    strcpy(gone.szRegisterID, "reg-1");
    tagNET_OUT_DELETECFG deleted{};
    deleted.dwSize = sizeof deleted;
    EXPECT_TRUE(CLIENT_DelMobileSubscribe(login, &gone, &deleted, 5000)) << std::hex << CLIENT_GetLastError();
    // A receiver record without its size is refused before anything is sent.
    auto empty = receiver("reg-3");
    empty->dwSize = 0;
    EXPECT_FALSE(CLIENT_SetMobileSubscribe(login, empty.get(), &error, &restart, 5000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());

    // State 9: the talk formats.
    QXDEV_TALKFORMAT_LIST formats;
    memset(&formats, 0x5A, sizeof formats);
    ASSERT_TRUE(CLIENT_QueryDevState(login, 9, reinterpret_cast<char*>(&formats), sizeof formats, &returned, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(4932, returned);
    EXPECT_EQ(1, formats.nSupportNum);
    EXPECT_EQ(14, formats.type[0].encodeType);
    EXPECT_EQ(16000u, formats.type[0].dwSampleRate);

    // What the device saw: the JSON-RPC calls in order (method lists and the
    // protocol probe left out), then the binary queries.
    std::vector<std::string> calls = roaddevice::roadCalls();
    calls.insert(calls.end(), {"configManager.factory.instance", "configManager.deleteConfig MobilePushNotification.reg-1"});
    EXPECT_EQ(calls, roaddevice::configCalls(device));
    EXPECT_EQ(roaddevice::roadQueries(), roaddevice::binaryQueries(device));

    EXPECT_TRUE(CLIENT_Logout(login));
    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_SetMobileSubscribe."));
    for (const char* secret : {"Pu5h-secret", "CERT-TEXT", "KEY-TEXT", "secret"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}
