// The traffic global configuration read from the stand-in device, converted
// to its structure and back, and written again: the table the device is
// sent equals the one it gave (jq compares them as JSON values).
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codec/ConfigCodec.h"
#include "codec/TrafficGlobal.h"

#include "ApiTestSupport.h"
#include "FakeConfigDevice.h"
#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "TrafficGlobalTable.h"

namespace {

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;

std::vector<std::string> trafficAnswer(const ConfigRequest& r)
{
    if (r.command != 0xF6) return {};
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(r.text.data(), r.text.size(), root);
    const std::string method = root["method"].asString();
    if (method == "configManager.getConfig" && root["params"]["name"] == "TrafficGlobal")
        return {jsonReplyPacket(r, R"({"id":1,"result":true,"params":{"table":)" + trafficglobal::fullTable() + "}}")};
    if (method == "configManager.getConfig") return {jsonReplyPacket(r, R"({"result":false})", 1)};
    if (method == "configManager.factory.instance") return {jsonReplyPacket(r, R"({"result":21})")};
    if (method == "configManager.setConfig") return {jsonReplyPacket(r, R"({"result":true})")};
    return {};
}

class FamilyTrafficReplay : public ::testing::Test {
protected:
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    LLONG login = sdk.Login(fake);
    devsdktest::ConfigResponder device{fake, devsdktest::standardDevice({}, trafficAnswer)};
};

} // namespace

TEST_F(FamilyTrafficReplay, TrafficGlobalWrittenBackUnchanged)
{
    ASSERT_NE(0, login);
    std::vector<char> reply(256 * 1024);
    int error = -1;
    ASSERT_TRUE(CLIENT_GetNewDevConfig(login, const_cast<char*>("TrafficGlobal"), 0, reply.data(),
                                       static_cast<unsigned int>(reply.size()), &error, 5000))
        << std::hex << CLIENT_GetLastError();
    auto info = std::make_unique<CFG_TRAFFICGLOBAL_INFO>();
    ASSERT_TRUE(CLIENT_ParseData("TrafficGlobal", reply.data(), info.get(), sizeof *info, nullptr));
    EXPECT_EQ(info->nPriorityNum, 2);
    std::vector<char> packed(256 * 1024);
    ASSERT_TRUE(CLIENT_PacketData("TrafficGlobal", info.get(), sizeof *info, packed.data(),
                                  static_cast<unsigned int>(packed.size())));
    int restart = 0;
    ASSERT_TRUE(CLIENT_SetNewDevConfig(login, const_cast<char*>("TrafficGlobal"), 0, packed.data(),
                                       static_cast<unsigned int>(strlen(packed.data())), &error, &restart, 5000))
        << std::hex << CLIENT_GetLastError();
    const std::vector<std::string> written = device.requestsFor("configManager.setConfig");
    ASSERT_EQ(1u, written.size());
    EXPECT_TRUE(devsdktest::jqHolds(written.back(), ".params.name == \"TrafficGlobal\" and .params.table == " +
                                                        trafficglobal::fullTable()));
    EXPECT_TRUE(CLIENT_Logout(login));
}
