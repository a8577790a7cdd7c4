// The typed configuration through the exported functions against the
// stand-in device: a system query by method name, an analysis template,
// both encode plans and the settings form of the push receivers (set by
// both packers, deleted by both functions). Every request the device got is
// compared with the expected one by jq; refusals send nothing; the
// receivers' secrets stay out of the log.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <cstdint>
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "newconfig/DeviceRequests.h"
#include "devicesdk/AlarmSdk.h"

#include "ApiTestSupport.h"
#include "FakeConfigDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "JqRequest.h"

namespace {

using devsdktest::ConfigRequest;
using devsdktest::jqRequestIs;
using devsdktest::jsonReplyPacket;

std::string requestMethod(const std::string& text)
{
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(text.data(), text.size(), root);
    return root.isObject() && root["method"].isString() ? root["method"].asString() : std::string();
}

const char kCpuCount[] = R"({"result":true,"params":{"count":4}})";
const char kTemplate[] = R"({"result":true,"params":{"rules":["CrossLine"]}})";

std::vector<std::string> typedConfigAnswer(const ConfigRequest& r)
{
    if (r.command != 0xF6) return {};
    const std::string method = requestMethod(r.text);
    if (method == "magicBox.getCPUCount") return {jsonReplyPacket(r, kCpuCount)};
    if (method == "VideoInAnalyse.getTemplateRule") return {jsonReplyPacket(r, kTemplate)};
    if (method == "encode.getEncodePlan")
        return {jsonReplyPacket(r, R"({"result":true,"params":{"BitRate":2048,"Resolution":"D1",)"
                                   R"("ResolutionTypes":["CIF","D1"]}})")};
    if (method == "encode.getEncodePlanByResolution")
        return {jsonReplyPacket(r, R"({"result":true,"params":{"ExpectTime":77}})")};
    if (method == "configManager.factory.instance") return {jsonReplyPacket(r, R"({"result":21})")};
    // The protocol probe: a configuration the device does not know.
    if (method == "configManager.getConfig") return {jsonReplyPacket(r, R"({"result":false})", 1)};
    if (method == "configManager.setConfig") return {jsonReplyPacket(r, R"({"result":true})", 0, 1)};
    if (method == "configManager.deleteConfig") return {jsonReplyPacket(r, R"({"result":true})")};
    return {};
}

std::unique_ptr<tagNET_MOBILE_PUSH_NOTIFY_CFG> settingsReceiver()
{
    auto cfg = std::make_unique<tagNET_MOBILE_PUSH_NOTIFY_CFG>();
    memset(cfg.get(), 0, sizeof *cfg);
    cfg->dwSize = sizeof *cfg;
    strcpy(cfg->szRegisterID, "reg-1");
    strcpy(cfg->szAppID, "app-9");
    cfg->emServerType = 3;
    cfg->emPushGatewayType = 4;
    cfg->nPeriodOfValidity = 60;
    strcpy(cfg->szPushServerAddr, "push.example");
    cfg->nPushServerPort = 2195;
    strcpy(cfg->szDevName, "Gate");
    strcpy(cfg->szUser, "admin");
    strcpy(cfg->szPassword, "Cfg-pa55");
    strcpy(cfg->szCertificate, "CFG-CERT");
    strcpy(cfg->szSecretKey, "CFG-KEY");
    return cfg;
}

// The entry both packers write for the receiver above with one subscription.
const char kEntry[] =
    R"("RegisterID":"reg-1","AppID":"app-9","ServerType":"VELKOR_CLOUD","PushGatewayType":"AndroidGCM",)"
    R"("PeriodOfValidity":60,"AuthServerAddr":"","AuthServerPort":0,"PushServerAddr":"push.example",)"
    R"("PushServerPort":2195,"PushServerMain":{"Address":"","Port":0},"PushRedirectServer":{"Address":"","Port":0},)"
    R"("DevName":"Gate","DevID":"","User":"admin","Password":"Cfg-pa55","Certificate":"CFG-CERT",)"
    R"("SecretKey":"CFG-KEY")";

} // namespace

TEST(FamilyTypedConfig, QueriesPlansAndPushSettingsThroughTheExports)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ConfigResponder device(fake, devsdktest::standardDevice({}, typedConfigAnswer));
    const auto last = [&](const std::string& method) {
        const auto texts = device.requestsFor(method);
        return texts.empty() ? std::string() : texts.back();
    };

    // A system query by method name: the device's whole reply.
    char reply[256];
    int error = -1;
    ASSERT_TRUE(CLIENT_QueryNewSystemInfo(login, const_cast<char*>("magicBox.getCPUCount"), -1, reply, sizeof reply,
                                          &error, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_STREQ(kCpuCount, reply);
    EXPECT_EQ(0, error);
    EXPECT_TRUE(jqRequestIs(last("magicBox.getCPUCount"), R"({"method":"magicBox.getCPUCount","params":null})"))
        << last("magicBox.getCPUCount");

    // An analysis template of scene class 1.
    error = -1;
    ASSERT_TRUE(CLIENT_GetVideoInAnalyse(login, const_cast<char*>("VideoInAnalyse.getTemplateRule"), -1, 1, reply,
                                         sizeof reply, &error, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_STREQ(kTemplate, reply);
    EXPECT_TRUE(jqRequestIs(last("VideoInAnalyse.getTemplateRule"),
                          R"({"method":"VideoInAnalyse.getTemplateRule","params":{"channel":-1,"class":"Normal"}})"))
        << last("VideoInAnalyse.getTemplateRule");

    // The encode plans, both ways.
    tagQX_IN_GET_ENCODE_PLAN plan{sizeof plan, 1, 30, 500};
    tagQX_OUT_GET_ENCODE_PLAN planOut{};
    planOut.dwSize = sizeof planOut;
    ASSERT_TRUE(CLIENT_GetEncodePlan(login, &plan, &planOut, 5000)) << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(2048u, planOut.nBitRate);
    EXPECT_EQ(0, planOut.emResolution); // "D1"
    EXPECT_EQ(2, planOut.nResolutionTypeNum);
    EXPECT_EQ(3, planOut.emResolutionTypes[0]); // "CIF"
    EXPECT_TRUE(jqRequestIs(last("encode.getEncodePlan"),
                          R"({"method":"encode.getEncodePlan","params":{"Channel":1,"ExpectTime":30,"Capacity":500}})"))
        << last("encode.getEncodePlan");
    tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION byResolution{sizeof byResolution, 2, 3, 1024, 4000};
    tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION expected{sizeof expected, 5};
    ASSERT_TRUE(CLIENT_GetEncodePlanByResolution(login, &byResolution, &expected, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(77u, expected.nExpectTime);
    EXPECT_TRUE(jqRequestIs(last("encode.getEncodePlanByResolution"),
                          R"({"method":"encode.getEncodePlanByResolution","params":{"Channel":2,"BitRate":1024,)"
                          R"("Capacity":4000,"Resolution":"CIF"}})"))
        << last("encode.getEncodePlanByResolution");

    // The settings form of a push receiver, by the subscription packer and
    // by the notification packer, then deleted through both functions.
    tagNET_PUSH_SUBSCRIBE_ITEM item{0x11C, -1, 2, {5, 6}, "", ""};
    auto cfg = settingsReceiver();
    cfg->nSubscribeNum = 1;
    cfg->pstuSubscribes = &item;
    int restart = -1;
    error = -1;
    ASSERT_TRUE(CLIENT_SetMobileSubscribeCfg(login, cfg.get(), &error, &restart, 5000))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(0, error);
    EXPECT_EQ(1, restart);
    std::vector<std::string> sets = device.requestsFor("configManager.setConfig");
    ASSERT_EQ(1u, sets.size());
    EXPECT_TRUE(jqRequestIs(sets[0], std::string(R"({"method":"configManager.setConfig","params":{)"
                                               R"("name":"MobilePushNotificationCfg","table":{"reg-1+app-9":{)") +
                                       kEntry + R"(,"Subscribes":[{"Code":"VideoMotion","Indexs":[5,6],"Sound":"",)"
                                       R"("CallNoAnswered":{"Number":""}}]}}}})"))
        << sets[0];
    ASSERT_TRUE(CLIENT_SetMobilePushNotifyCfg(login, cfg.get(), &error, &restart, 5000))
        << std::hex << CLIENT_GetLastError();
    sets = device.requestsFor("configManager.setConfig");
    ASSERT_EQ(2u, sets.size());
    EXPECT_TRUE(jqRequestIs(sets[1], std::string(R"({"method":"configManager.setConfig","params":{)"
                                               R"("name":"MobilePushNotificationCfg.reg-1+app-9","table":{)") +
                                       kEntry + R"(,"Subscribes":[{"Code":"VideoMotion","SubCode":"","Indexs":[5,6],)"
                                       R"("Sound":"","CallNoAnswered":{"Number":""}}]}}})"))
        << sets[1];
    tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL gone{sizeof gone, "reg-1", "app-9"};
    tagNET_OUT_DELETECFG deleted{sizeof deleted, -1, -1, 0};
    ASSERT_TRUE(CLIENT_DelMobilePushNotifyCfg(login, &gone, &deleted, 5000)) << std::hex << CLIENT_GetLastError();
    ASSERT_TRUE(CLIENT_DelMobileSubscribeCfg(login, &gone, &deleted, 5000)) << std::hex << CLIENT_GetLastError();
    const std::vector<std::string> deletes = device.requestsFor("configManager.deleteConfig");
    ASSERT_EQ(2u, deletes.size());
    for (const std::string& d : deletes)
        EXPECT_TRUE(jqRequestIs(d, R"({"method":"configManager.deleteConfig",)"
                                 R"("params":{"name":"MobilePushNotificationCfg.reg-1+app-9"},"object":21})"))
            << d;

    // Refusals before anything is sent: records without their size.
    const size_t seen = device.seen().size();
    cfg->dwSize = 0;
    EXPECT_FALSE(CLIENT_SetMobileSubscribeCfg(login, cfg.get(), &error, &restart, 5000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    tagQX_OUT_GET_ENCODE_PLAN unsized{};
    EXPECT_FALSE(CLIENT_GetEncodePlan(login, &plan, &unsized, 5000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(seen, device.seen().size());

    EXPECT_TRUE(CLIENT_Logout(login));
    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_SetMobileSubscribeCfg. [ret=1]")) << log;
    for (const char* secret : {"Cfg-pa55", "CFG-CERT", "CFG-KEY"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}
