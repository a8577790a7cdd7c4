// The push-receiver registration: the table the device receives, compared
// with the expected JSON by jq, for current and older caller structures.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <unistd.h>

#include "NewConfigTestSupport.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/AlarmSdk.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::parse;

namespace {

struct PushDevice : ncfgtest::Device {
    PushDevice()
        : ncfgtest::Device([](const ConfigRequest& r) -> std::vector<std::string> {
              if (r.command != 0xF6) return {};
              return {jsonReplyPacket(r, "{\"result\":true}")};
          })
    {
    }
    // The "params" of the last write.
    DuzADE::Json::Value lastParams()
    {
        const std::vector<std::string> sent = responder->requestsFor("configManager.setConfig");
        return sent.empty() ? DuzADE::Json::Value() : parse(sent.back())["params"];
    }
};

// The members both push structures share.
template <class Cfg>
std::unique_ptr<Cfg> filledReceiver(int serverType, int period)
{
    auto cfg = std::make_unique<Cfg>();
    memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    strcpy(cfg->szRegisterID, "reg-1");
    cfg->emServerType = serverType;
    cfg->nPeriodOfValidity = period;
    strcpy(cfg->szAuthServerAddr, "auth.example");
    cfg->nAuthServerPort = 443;
    strcpy(cfg->szPushServerAddr, "push.example");
    cfg->nPushServerPort = 2195;
    strcpy(cfg->stuPushServerMain.szAddress, "main.example");
    cfg->stuPushServerMain.nPort = 80;
    strcpy(cfg->stuPushRedirectServer.szAddress, "redirect.example");
    strcpy(cfg->szDevName, "Gate");
    strcpy(cfg->szDevID, "SN1");
    strcpy(cfg->szUser, "admin");
    strcpy(cfg->szPassword, "pass-word-1");
    strcpy(cfg->szCertificate, "CERT");
    strcpy(cfg->szSecretKey, "KEY");
    return cfg;
}

std::unique_ptr<tagNET_MOBILE_PUSH_NOTIFY> receiver() { return filledReceiver<tagNET_MOBILE_PUSH_NOTIFY>(2, 3600); }

} // namespace

TEST(DevNewConfigMobileSubscribe, TablesEqualTheExpectedJson)
{
    PushDevice d;
    // Everything the SDK logs meanwhile goes to a file: the secrets must not.
    char directory[] = "/tmp/ncfg_push_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string logPath = std::string(directory) + "/push.log";
    tagLogSetPrintInfo log{};
    log.dwSize = sizeof log;
    log.bSetFilePath = 1;
    snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s", logPath.c_str());
    ASSERT_EQ(0, g_Manager.LogOpen(&log));
    std::vector<tagNET_PUSH_SUBSCRIBE_ITEM> items(2);
    memset(items.data(), 0, items.size() * sizeof items[0]);
    items[0] = {0x11C, -1, 4, {0, 1, 2, 3}, "", ""};
    items[1].nCode = 0x11C;
    items[1].emSubCode = 2;
    items[1].nIndexCount = 300;
    for (int i = 0; i < 256; ++i) items[1].nIndexs[i] = i;
    std::string many;
    for (int i = 0; i < 256; ++i) many += (i ? "," : "") + std::to_string(i);

    struct Case {
        const char* what;
        size_t size;       // the caller's dwSize
        int serverType;
        int count;
        bool withItems;
        std::string table; // what "table" must equal
    } cases[] = {
        {"current structure", sizeof(tagNET_MOBILE_PUSH_NOTIFY), 2, 2, true,
         R"({"reg-1":{"ServerType":"Android","PeriodOfValidity":3600,"AuthServerAddr":"auth.example","AuthServerPort":443,
            "PushServerAddr":"push.example","PushServerPort":2195,"PushServerMain":{"Address":"main.example","Port":80},
            "DevName":"Gate","DevID":"SN1","User":"admin","Password":"pass-word-1","Certificate":"CERT","SecretKey":"KEY",
            "Subscribes":[{"Code":"VideoMotion","Indexs":[0,1,2,3]},
                          {"Code":"VideoMotion","SubCode":"Frozen","Indexs":[)" + many + "]}]}}"},
        {"no subscriptions, unknown server type", sizeof(tagNET_MOBILE_PUSH_NOTIFY), 4, 0, false,
         R"({"reg-1":{"ServerType":"","PeriodOfValidity":3600,"AuthServerAddr":"auth.example","AuthServerPort":443,
            "PushServerAddr":"push.example","PushServerPort":2195,"PushServerMain":{"Address":"main.example","Port":80},
            "DevName":"Gate","DevID":"SN1","User":"admin","Password":"pass-word-1","Certificate":"CERT","SecretKey":"KEY"}})"},
        {"older structure ending inside the device name", offsetof(tagNET_MOBILE_PUSH_NOTIFY, szDevName) + 10, 2, 2, true,
         R"({"reg-1":{"ServerType":"Android","PeriodOfValidity":3600,"AuthServerAddr":"auth.example","AuthServerPort":443,
            "PushServerAddr":"push.example","PushServerPort":2195,"PushServerMain":{"Address":"main.example","Port":80},
            "DevName":"","DevID":"","User":"","Password":"","Certificate":"","SecretKey":""}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto cfg = receiver();
        cfg->dwSize = static_cast<uint32_t>(c.size);
        cfg->emServerType = c.serverType;
        cfg->nSubscribeNum = c.count;
        cfg->pstuSubscribes = c.withItems ? items.data() : nullptr;
        int error = -5, restart = -5;
        ASSERT_EQ(0, d.module.SetMobileSubscribe(d.sdk.device, cfg.get(), &error, &restart, 0));
        const DuzADE::Json::Value params = d.lastParams();
        EXPECT_EQ("MobilePushNotification", params["name"].asString());
        EXPECT_FALSE(params.isMember("channel"));
        EXPECT_TRUE(ncfgtest::jqEqual(c.table, DuzADE::Json::WriteText(params["table"]))) << DuzADE::Json::WriteText(params["table"]);
    }
    d.expectRequestsAcceptedByJq();
    g_Manager.LogClose();
    std::ifstream written(logPath);
    const std::string all((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, all.find("IsSupportF6")) << "the module's lines reach the log";
    for (const char* secret : {"pass-word-1", "CERT", "KEY"}) EXPECT_EQ(std::string::npos, all.find(secret)) << secret;
    std::remove(logPath.c_str());
    rmdir(directory);
}

TEST(DevNewConfigMobileSubscribe, Refusals)
{
    CDevNewConfig module(&g_Manager);
    auto cfg = receiver();
    EXPECT_EQ(0x80000004u, static_cast<unsigned int>(module.SetMobileSubscribe(0, cfg.get(), nullptr, nullptr, 100)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.SetMobileSubscribe(1, nullptr, nullptr, nullptr, 100)));
    cfg->nSubscribeNum = 1; // and no array
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.SetMobileSubscribe(1, cfg.get(), nullptr, nullptr, 100)));
    cfg->dwSize = 0;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(module.SetMobileSubscribe(1, cfg.get(), nullptr, nullptr, 100)));
}

TEST(DevNewConfigMobileSubscribe, NotifyFormIsAConfigurationOfItsOwn)
{
    PushDevice d;
    tagNET_PUSH_SUBSCRIBE_ITEM item{};
    item = {0x11C, -1, 2, {5, 6}, "", ""};
    auto cfg = receiver();
    cfg->nSubscribeNum = 1;
    cfg->pstuSubscribes = &item;
    ASSERT_EQ(0, d.module.SetMobilePushNotification(d.sdk.device, cfg.get(), nullptr, nullptr, 5000));
    const DuzADE::Json::Value params = d.lastParams();
    EXPECT_EQ("MobilePushNotification.reg-1", params["name"].asString());
    const DuzADE::Json::Value table = params["table"];
    EXPECT_TRUE(ncfgtest::jqEqual(R"({"Code":"VideoMotion","SubCode":"","Indexs":[5,6]})",
                        DuzADE::Json::WriteText(table["Subscribes"][0u])));
    EXPECT_EQ("redirect.example", table["PushRedirectServer"]["Address"].asString());

    // The notify form needs the array even with nothing to subscribe.
    cfg->nSubscribeNum = 0;
    cfg->pstuSubscribes = nullptr;
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(
                               d.module.SetMobilePushNotification(d.sdk.device, cfg.get(), nullptr, nullptr, 5000)));
    // A long identifier is cut to 255 characters before it names the entry.
    cfg->pstuSubscribes = &item;
    memset(cfg->szRegisterID, 'r', sizeof cfg->szRegisterID);
    ASSERT_EQ(0, d.module.SetMobilePushNotification(d.sdk.device, cfg.get(), nullptr, nullptr, 5000));
    EXPECT_EQ("MobilePushNotification." + std::string(255, 'r'), d.lastParams()["name"].asString());
    d.expectRequestsAcceptedByJq();
}

namespace {

std::unique_ptr<tagNET_MOBILE_PUSH_NOTIFY_CFG> settingsReceiver()
{
    auto cfg = filledReceiver<tagNET_MOBILE_PUSH_NOTIFY_CFG>(3, 60);
    strcpy(cfg->szAppID, "app-9");
    cfg->emPushGatewayType = 4;
    cfg->stuPushRedirectServer.nPort = 81;
    return cfg;
}

const char kSettingsHead[] =
    R"("RegisterID":"reg-1","AppID":"app-9","ServerType":"VELKOR_CLOUD","PushGatewayType":"AndroidGCM",)"
    R"("PeriodOfValidity":60,"AuthServerAddr":"auth.example","AuthServerPort":443,"PushServerAddr":"push.example",)"
    R"("PushServerPort":2195,"PushServerMain":{"Address":"main.example","Port":80},)"
    R"("PushRedirectServer":{"Address":"redirect.example","Port":81},"DevName":"Gate","DevID":"SN1","User":"admin",)"
    R"("Password":"pass-word-1","Certificate":"CERT","SecretKey":"KEY")";

} // namespace

TEST(DevNewConfigMobileSubscribe, SettingsFormsPerRegistrationAndApplication)
{
    PushDevice d;
    tagNET_PUSH_SUBSCRIBE_ITEM item{0x11C, -1, 2, {5, 6}, "110", "ring"};
    auto cfg = settingsReceiver();
    cfg->nSubscribeNum = 1;
    cfg->pstuSubscribes = &item;
    const std::string items = R"("Subscribes":[{"Code":"VideoMotion","Indexs":[5,6],"Sound":"ring",)"
                              R"("CallNoAnswered":{"Number":"110"}})";

    ASSERT_EQ(0, d.module.SetMobileSubscribeCfg(d.sdk.device, cfg.get(), nullptr, nullptr, 5000));
    DuzADE::Json::Value params = d.lastParams();
    EXPECT_EQ("MobilePushNotificationCfg", params["name"].asString());
    EXPECT_TRUE(ncfgtest::jqEqual(std::string(R"({"reg-1+app-9":{)") + kSettingsHead + "," + items + "]}}",
                                  DuzADE::Json::WriteText(params["table"])))
        << DuzADE::Json::WriteText(params["table"]);

    ASSERT_EQ(0, d.module.SetMobilePushNotificationCfg(d.sdk.device, cfg.get(), nullptr, nullptr, 5000));
    params = d.lastParams();
    EXPECT_EQ("MobilePushNotificationCfg.reg-1+app-9", params["name"].asString());
    const std::string notifyItems = R"("Subscribes":[{"Code":"VideoMotion","SubCode":"","Indexs":[5,6],"Sound":"ring",)"
                                    R"("CallNoAnswered":{"Number":"110"}})";
    EXPECT_TRUE(ncfgtest::jqEqual(std::string("{") + kSettingsHead + "," + notifyItems + "]}",
                                  DuzADE::Json::WriteText(params["table"])))
        << DuzADE::Json::WriteText(params["table"]);

    // An older caller ending inside the device name: the servers at the end
    // of the structure are not reached either.
    cfg->dwSize = static_cast<uint32_t>(offsetof(tagNET_MOBILE_PUSH_NOTIFY_CFG, szDevName) + 10);
    ASSERT_EQ(0, d.module.SetMobileSubscribeCfg(d.sdk.device, cfg.get(), nullptr, nullptr, 5000));
    const DuzADE::Json::Value older = d.lastParams()["table"]["reg-1+app-9"];
    EXPECT_FALSE(older.isMember("Subscribes"));
    EXPECT_EQ("", older["DevName"].asString());
    EXPECT_EQ("", older["PushServerMain"]["Address"].asString());
    EXPECT_EQ(0, older["PushRedirectServer"]["Port"].asInt());
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.SetMobilePushNotificationCfg(d.sdk.device, cfg.get(),
                                                                                             nullptr, nullptr, 5000)))
        << "the notify form needs the subscription array";
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigMobileSubscribe, DeletingTheEntries)
{
    PushDevice d;
    tagNET_MOBILE_PUSH_NOTIFY_DEL plain{sizeof plain, "reg-1"};
    tagNET_OUT_DELETECFG out{sizeof out, 0, 0, 0};
    ASSERT_EQ(0, d.module.DelMobilePushNotify(d.sdk.device, &plain, &out, 5000));
    auto sent = d.responder->requestsFor("configManager.deleteConfig");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(ncfgtest::requestIs(
        sent[0], R"({"method":"configManager.deleteConfig","params":{"name":"MobilePushNotification.reg-1"},"object":1})"))
        << sent[0];

    tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL settings{sizeof settings, "reg-1", "app-9"};
    ASSERT_EQ(0, d.module.DelMobilePushNotifyCfg(d.sdk.device, &settings, &out, 5000));
    sent = d.responder->requestsFor("configManager.deleteConfig");
    ASSERT_EQ(2u, sent.size());
    EXPECT_TRUE(ncfgtest::requestIs(sent[1], R"({"method":"configManager.deleteConfig",)"
                                             R"("params":{"name":"MobilePushNotificationCfg.reg-1+app-9"},"object":1})"))
        << sent[1];
    // An older settings record without the application.
    settings.dwSize = 4 + 256;
    ASSERT_EQ(0, d.module.DelMobilePushNotifyCfg(d.sdk.device, &settings, &out, 5000));
    EXPECT_EQ("MobilePushNotificationCfg.reg-1+",
              parse(d.responder->requestsFor("configManager.deleteConfig").back())["params"]["name"].asString());

    settings.dwSize = 0;
    EXPECT_EQ(0x80000007u,
              static_cast<unsigned int>(d.module.DelMobilePushNotifyCfg(d.sdk.device, &settings, &out, 5000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.DelMobilePushNotify(d.sdk.device, nullptr, &out, 5000)));
    d.expectRequestsAcceptedByJq();
}
