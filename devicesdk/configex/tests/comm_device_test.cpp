// Peripheral commands through a channel's "devComm" object, with the typed
// configuration's object and transport operations standing in: the request
// text (checked by jq), the reply's data block and the refusals.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <string>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "configex/DevConfigEx.h"
#include "rpc/CommDeviceRequest.h"

namespace {

unsigned int g_object = 0;
int g_instanceChannel = -1;
std::string g_request;
std::string g_reply;

unsigned int instance(CManager&, long, const char* factory, int channel, int)
{
    g_instanceChannel = channel;
    return std::string(factory) == "devComm.factory.instance" ? g_object : 0;
}

int transport(CManager&, long, const char* request, unsigned int, char* answer, int size, int* length, int)
{
    g_request = request;
    snprintf(answer, static_cast<size_t>(size), "%s", g_reply.c_str());
    *length = static_cast<int>(g_reply.size());
    return 0;
}

struct CommDevice : ::testing::Test {
    CommDevice()
    {
        manager.ModuleHooks().GetInstance = &instance;
        manager.ModuleHooks().SysConfigInfo_Json = &transport;
        g_object = 33;
        g_request.clear();
        out.dwSize = sizeof out;
        strcpy(out.szData, "before");
    }
    int run(const char* command = "DEVCOMM.getExternalData")
    {
        return config.OperateCommDevice(reinterpret_cast<long>(&device), 2, const_cast<char*>(command), &in, &out, 1000);
    }
    devsdktest::CoreManager manager;
    mgrtest::DeviceDouble device;
    CDevConfigEx config{&manager};
    __COMMDEV_IN_GET_EXTERNDATA in{sizeof in};
    __COMMDEV_OUT_GET_EXTERNDATA out{};
};

} // namespace

TEST_F(CommDevice, ExternalDataLandsAsTheCompactParams)
{
    g_reply = R"({ "result" : true, "params" : { "data" : "0A1B" } })";
    EXPECT_EQ(0, run());
    EXPECT_EQ(2, g_instanceChannel);
    EXPECT_TRUE(devsdktest::jqRequestIs(g_request, R"({"method":"devComm.getExternalData","object":33,"params":null})"))
        << g_request;
    EXPECT_TRUE(devsdktest::jqHolds(g_request, ".id % 256 == 20"));
    EXPECT_STREQ(R"({"data":"0A1B"})", out.szData);

    // A refusal reaches the caller as the device's error, its data untouched.
    struct Case {
        const char* reply;
        int result;
    } const cases[] = {
        {R"({"result":true,"params":{"data":null}})", 0},
        {R"({"result":false,"params":{"data":"FF"}})", static_cast<int>(0x80000015)},
        {R"({"result":false,"error":{"code":285409282}})", static_cast<int>(0x80000198)},
    };
    for (const Case& c : cases) {
        g_reply = c.reply;
        strcpy(out.szData, "kept");
        EXPECT_EQ(c.result, run()) << c.reply;
        EXPECT_STREQ("kept", out.szData) << c.reply;
    }
    g_reply = "not json";
    EXPECT_EQ(static_cast<int>(0x80000183), run());

    g_reply = R"({"result":true,"params":{"data":")" + std::string(3000, 'd') + "\"}}";
    EXPECT_EQ(0, run());
    EXPECT_EQ(2047u, strlen(out.szData));
    out.dwSize = 100;
    strcpy(out.szData, "small");
    EXPECT_EQ(0, run());
    EXPECT_STREQ("small", out.szData);
}

TEST_F(CommDevice, Refusals)
{
    EXPECT_EQ(static_cast<int>(0x80000007), run("devComm.setExternalData"));
    EXPECT_EQ(-1, config.GetCommDevieReqCmd("devComm"));
    EXPECT_EQ(0, config.GetCommDevieReqCmd("devcomm.getexternaldata"));
    in.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), run());
    in.dwSize = sizeof in;
    EXPECT_EQ(static_cast<int>(0x80000007),
              config.OperateCommDevice(reinterpret_cast<long>(&device), 0, nullptr, &in, &out, 1000));
    g_object = 0;
    EXPECT_EQ(static_cast<int>(0x80000181), run());
    EXPECT_TRUE(g_request.empty());
}
