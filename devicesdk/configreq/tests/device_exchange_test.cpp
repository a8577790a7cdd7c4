// The configuration requests against the stand-in device: the four secure
// tables inside the encrypted call (the device side opens the envelope with
// openssl pkeyutl and openssl enc and answers through openssl enc), packs
// after the JSON text, and a restore inside a configuration instance.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <unistd.h>
#include <cstdint>

#include "AdapterTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "RpcTestSupport.h"
#include "configreq/ReqConfigInstance.h"
#include "configreq/ReqConfigPack.h"
#include "configreq/ReqConfigRestore.h"
#include "configreq/ReqSecureConfig.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "manager/Manager.h"
#include "rpc/RpcObject.h"

using rpctest::LoggedInSdk;

namespace {

// What the device's side of one encrypted exchange saw.
struct Opened {
    std::string envelope;  // the request as it travelled
    std::string params;    // its "params", decrypted
    std::string sessionKey;
    devsdktest::FakeDevice::JsonRequest request;
};

DuzADE::Json::Value parsed(const std::string& text)
{
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << text;
    return value;
}

// Answers the key query when it comes, then opens the configuration request.
Opened openNext(LoggedInSdk& d)
{
    Opened opened;
    for (int i = 0; i < 2; ++i) {
        opened.request = d.fake.readJsonRequest();
        EXPECT_TRUE(opened.request.ok);
        if (parsed(opened.request.json)["method"].asString() != "Security.getEncryptInfo") break;
        d.fake.sendJsonReply(opened.request, rpctest::keyReply(""));
    }
    opened.envelope = opened.request.json;
    const DuzADE::Json::Value sent = parsed(opened.envelope);
    opened.sessionKey =
        devsdktest::opensslRsaDecrypt(devsdktest::hexToBytes(sent["params"]["salt"].asString()), "pkcs1");
    opened.params = devsdktest::opensslAesDecrypt(sent["params"]["content"].asString(), opened.sessionKey, false);
    while (!opened.params.empty() && opened.params.back() == '\0') opened.params.pop_back();
    return opened;
}

struct SecureTable {
    int type;
    const char* name;
    void* record;
    const char* tableSent;  // jq filter over the decrypted "params" of the set
    const char* tableReply; // what the device answers to the get
    std::function<bool()> filled;
};

bool cmpFiles(const std::string& a, const std::string& b)
{
    const std::string fa = devsdktest::writeTempFile(a), fb = devsdktest::writeTempFile(b);
    bool ok = false;
    devsdktest::runCommand("cmp -s " + fa + " " + fb + " && echo same", ok);
    unlink(fa.c_str());
    unlink(fb.c_str());
    return ok;
}

} // namespace

TEST(ConfigDeviceExchange, SecureTablesThroughTheEncryptedCall)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    auto* device = reinterpret_cast<afk_device_s*>(d.device);

    tagNET_NAS_INFO nas{};
    nas.dwSize = sizeof nas;
    setText(nas.szPassword, "nas-secret");
    nas.emProtocol = 2;
    tagNET_PPPOE_INFO pppoe{sizeof pppoe, 1, "dial", "ppp-secret"};
    tagNET_EMAIL_INFO mail{};
    mail.dwSize = sizeof mail;
    setText(mail.szPassword, "mail-secret");
    auto ddns = std::make_unique<tagNET_DDNS_INFO>();
    ddns->dwSize = sizeof *ddns;
    ddns->nDDNSServerNum = 1;
    setText(ddns->stuDDNSServer[0].szUserPsw, "ddns-secret");
    setText(ddns->stuDDNSServer[0].szServerType, "VELKOR DDNS");

    const SecureTable tables[] = {
        {NET_EM_CFG_NAS, "NAS", &nas, R"(.table[0].Password == "nas-secret" and .table[0].Protocol == "SMB")",
         R"([{"Password":"from-device","Protocol":"NFS"}])", [&] { return nas.emProtocol == 3; }},
        {NET_EM_CFG_PPPOE, "PPPoE", &pppoe, R"(.table == [{"Enable":true,"UserName":"dial","Password":"ppp-secret"}])",
         R"({"UserName":"other","Password":"from-device"})", [&] { return std::string(pppoe.szUserName) == "other"; }},
        {NET_EM_CFG_EMAIL, "Email", &mail, R"(.table[0].Password == "mail-secret")",
         R"({"Password":"from-device","Port":465})", [&] { return mail.nPort == 465; }},
        {NET_EM_CFG_DDNS, "DDNS", ddns.get(), R"(.table[0].Password == "ddns-secret" and .table[0].Protocol == "QXDDNS")",
         R"([{"Password":"from-device","Protocol":"velkor ddns"},{"Port":2}])",
         [&] { return ddns->nDDNSServerNum == 2 && std::string(ddns->stuDDNSServer[0].szServerType) == "QXDDNS"; }},
    };
    for (const SecureTable& t : tables) {
        SCOPED_TRACE(t.name);
        CConfigSetSecureReq set;
        set.SetParam(t.type);
        ASSERT_EQ(set.SetRequestInfo({9, 1 * 256 + 43, 0}, t.record, 1), 0);
        auto call = std::async(std::launch::async,
                               [&] { return g_Manager.JsonRpcCall(device, &set, 5000, nullptr, 0, nullptr, 1); });
        Opened opened = openNext(d);
        EXPECT_EQ(parsed(opened.envelope)["method"].asString(), "Security.setConfig");
        EXPECT_EQ(opened.envelope.find("secret"), std::string::npos) << "the password travels encrypted only";
        EXPECT_TRUE(jqTrue(opened.params, std::string(".name == \"") + t.name + "\" and " + t.tableSent)) << opened.params;
        d.fake.sendJsonReply(opened.request, R"({"result":true,"params":null})");
        EXPECT_EQ(call.get(), 0);

        CConfigGetSecureReq get;
        get.SetParam(t.type);
        get.SetRequestInfo({9, 2 * 256 + 43, 0}, t.record, 1);
        call = std::async(std::launch::async,
                          [&] { return g_Manager.JsonRpcCall(device, &get, 5000, nullptr, 0, nullptr, 1); });
        opened = openNext(d);
        EXPECT_TRUE(jqTrue(opened.params, std::string(". == {\"name\":\"") + t.name + "\"}")) << opened.params;
        const std::string content = devsdktest::opensslAesEncrypt(std::string(R"({"table":)") + t.tableReply + "}", opened.sessionKey, false);
        d.fake.sendJsonReply(opened.request, R"({"result":true,"params":{"content":")" + content + "\"}}");
        EXPECT_EQ(call.get(), 0);
        EXPECT_TRUE(t.filled());
    }
}

TEST(ConfigDeviceExchange, PacksTravelAfterTheJsonText)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    auto* device = reinterpret_cast<afk_device_s*>(d.device);
    std::string pack(3000, '\0');
    for (size_t i = 0; i < pack.size(); ++i) pack[i] = static_cast<char>(i * 7 + 3);

    CReqConfigPackImport imported;
    imported.SetRequestInfo({9, 3 * 256 + 43, 0}, static_cast<int>(pack.size()));
    auto call = std::async(std::launch::async, [&] {
        return g_Manager.JsonRpcCall(device, &imported, 5000, reinterpret_cast<unsigned char*>(&pack[0]),
                                     static_cast<unsigned int>(pack.size()), nullptr, 0);
    });
    const devsdktest::FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    EXPECT_TRUE(jqTrue(request.json, R"(.method == "configManager.importPackConfig" and .params.length == 3000)"));
    EXPECT_TRUE(cmpFiles(request.binary, pack));
    d.fake.sendJsonReply(request, R"({"result":true})");
    EXPECT_EQ(call.get(), 0);

    CReqConfigPackExport exported;
    std::vector<char> target(4096);
    exported.SetRequestInfo({9, 4 * 256 + 43, 0}, target.data(), static_cast<int>(target.size()));
    std::vector<unsigned char> arrived(4096);
    tagNET_JSON_PRC_BIN_OUT binary{arrived.data(), static_cast<unsigned int>(arrived.size()), 0, 0};
    call = std::async(std::launch::async,
                      [&] { return g_Manager.JsonRpcCall(device, &exported, 5000, nullptr, 0, &binary, 0); });
    const devsdktest::FakeDevice::JsonRequest exportRequest = d.fake.readJsonRequest();
    EXPECT_TRUE(jqTrue(exportRequest.json, R"(.method == "configManager.exportPackConfig")"));
    const std::string replyText = R"({"result":true,"params":{"length":3000}})";
    d.fake.sendJsonReply(exportRequest, replyText, pack);
    call.get();
    ASSERT_EQ(binary.nBinLen, 3000u);
    EXPECT_TRUE(cmpFiles(std::string(reinterpret_cast<char*>(arrived.data()), binary.nBinLen), pack));

    // The whole reply as the device lays it out: the JSON text, the pack and
    // one closing byte.
    const std::string whole = replyText + pack + '\0';
    EXPECT_EQ(exported.Deserialize(whole.data(), static_cast<int>(whole.size())), 0);
    EXPECT_TRUE(cmpFiles(std::string(target.data(), 3000), pack));
}

TEST(ConfigDeviceExchange, RestoreInsideAnInstance)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    auto* device = reinterpret_cast<afk_device_s*>(d.device);
    CReqConfigInstanceNew instance;
    CReqConfigDestroyNew destroy;
    auto restored = std::async(std::launch::async, [&] {
        CRpcObject object(d.device, &g_Manager, &instance, &destroy, 5000);
        if (!object.GetObjectId()) return -1;
        CReqConfigRestore restore;
        restore.SetRequestInfo({9, 5 * 256 + 43, object.GetObjectId()}, "Encode && Record");
        return g_Manager.JsonRpcCall(device, &restore, 5000, nullptr, 0, nullptr, 0);
    });
    DuzADE::Json::Value sent = d.answer("configManager.factory.instance", R"({"result":4660})");
    const devsdktest::FakeDevice::JsonRequest restore = d.fake.readJsonRequest();
    EXPECT_TRUE(jqTrue(restore.json, R"(.method == "configManager.restore" and .object == 4660 and .params.names == ["Encode","Record"])"))
        << restore.json;
    d.fake.sendJsonReply(restore, R"({"result":true})");
    EXPECT_EQ(restored.get(), 0);
    sent = d.answer("configManager.destroy", "");
    EXPECT_EQ(sent["object"].asUInt(), 4660u);
}
