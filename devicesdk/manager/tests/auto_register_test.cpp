// The device side of active registration over a logged-in stand-in device:
// its registration servers and their states, switching one on and off, and
// the temporary registration to another server; missing arguments and
// refusals as codes.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "RegServerTexts.h"
#include "DecoderTestSupport.h"
#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "manager/AutoRegister.h"

using dectest::lineValue;
using dectest::serveOne;

namespace {

struct AutoRegisterFixture : mgrtest::LoggedIn {
    CAutoRegister& module() { return *dynamic_cast<CAutoRegister*>(manager.Module(ModuleSlot::AutoRegister)); }
    long handle() const { return reinterpret_cast<long>(device); }
    unsigned int generation()
    {
        int value = 0;
        device->get_info(device, 57, &value);
        return static_cast<unsigned int>(value) << 24;
    }
};

// Serves text requests one after another with these lines each (empty: silent).
std::future<std::vector<std::string>> serveSeries(devsdktest::FakeDevice& fake, std::vector<std::string> answers)
{
    return std::async(std::launch::async, [&fake, answers] {
        std::vector<std::string> requests;
        for (const std::string& lines : answers) {
            const std::string request = dectest::nextTextRequest(fake);
            requests.push_back(request);
            if (!request.empty() && !lines.empty())
                fake.sendBytes(devsdktest::makePacket(0xF4, dectest::replyTo(request, lines)));
        }
        return requests;
    });
}

} // namespace

// A server's id keeps what atoi cast into it gave (-1 is all ones, where the
// generation's bits change nothing); only a number past int's range is bounded.
TEST(DevSdkAutoRegister, ServerIdsKeepTheirFieldsConversion)
{
    const std::string reply = "ConnectionID:-1\r\nConnectionID:0\r\nConnectionID:4294967295\r\n"
                              "ConnectionID:99999999999\r\nConnectionID:-2\r\n";
    const regservers::ServerList list = regservers::readServerList(reply.c_str(), reply.size(), 3);
    EXPECT_EQ((std::vector<unsigned>{0xFFFFFFFFu, 3u << 24, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFEu}), list.ids);
}

TEST(DevSdkAutoRegister, ServersAndTheirStatesAreRead)
{
    AutoRegisterFixture f;
    ASSERT_NE(nullptr, f.device);
    auto served = serveSeries(f.fake, {"FaultCode:OK\r\nConnectionID:3\r\nConnectionID:4\r\nConnectionID:6\r\n"
                                       "RegState:Success\r\nRegState:Connecting\r\nRegState:Success\r\n",
                                       "FaultCode:OK\r\nAddr:192.168.100.200.17\r\nport:7000\r\nState:Success\r\n",
                                       "FaultCode:Error\r\n",
                                       "FaultCode:OK\r\nAddr:10.0.0.9\r\nport:7001\r\nState:Offline\r\n"});
    __DEV_SERVER_AUTOREGISTER out{};
    EXPECT_EQ(0, f.module().QueryRegServerInfo(f.handle(), &out, 1500));
    const std::vector<std::string> requests = served.get();
    ASSERT_EQ(4u, requests.size());
    EXPECT_EQ("Velkor.Device.Network.CtrolRegister.Choose", lineValue(requests[0], "ParameterName:"));
    EXPECT_EQ("Velkor.Device.Network.ControlConnection.Port", lineValue(requests[1], "ParameterName:"));
    EXPECT_EQ("3", lineValue(requests[1], "ConnectionID:"));
    EXPECT_EQ("6", lineValue(requests[3], "ConnectionID:"));
    EXPECT_EQ(2, out.nRegisterServerCount);
    const DEV_SERVER_AUTOREGISTER_ENTRY& first = out.stuServerInfo[0];
    EXPECT_EQ(static_cast<int>(3 | f.generation()), first.nConnectionID);
    EXPECT_STREQ("192.168.100.200", first.szServerIp);
    EXPECT_EQ(7000, first.nServerPort);
    EXPECT_EQ(1, first.nState);
    // Its query failed: only the state of the list is known.
    EXPECT_EQ(0, out.stuServerInfo[1].nConnectionID);
    EXPECT_EQ(0, out.stuServerInfo[1].nState);
    EXPECT_EQ(static_cast<int>(6 | f.generation()), out.stuServerInfo[2].nConnectionID);
    EXPECT_EQ(2, out.stuServerInfo[2].nState);

    // An answer without "State:" is unusable; a refused list is its own code.
    auto lacking = serveSeries(f.fake, {"FaultCode:OK\r\nConnectionID:1\r\n", "FaultCode:OK\r\nAddr:1.2.3.4\r\nport:1\r\n"});
    EXPECT_EQ(0x80000015, f.module().QueryRegServerInfo(f.handle(), &out, 1500));
    lacking.get();
    auto refused = serveOne(f.fake, "FaultCode:Error\r\n");
    EXPECT_EQ(0x80000144, f.module().QueryRegServerInfo(f.handle(), &out, 1500));
    refused.get();
    EXPECT_EQ(0x80000007, f.module().QueryRegServerInfo(f.handle(), nullptr, 100));
    EXPECT_EQ(0x80000007, f.module().QueryRegServerInfo(0, &out, 100));
}

TEST(DevSdkAutoRegister, SwitchingAServerOnAndOffNamesItsConnection)
{
    AutoRegisterFixture f;
    ASSERT_NE(nullptr, f.device);
    const struct {
        bool on;
        int id;
        const char* lines;
        int expected;
        const char* parameter; // empty: nothing is sent
    } cases[] = {
        {true, 5, "FaultCode:OK\r\n", 0, "Velkor.Device.Network.CtrolRegister.Choose"},
        {true, 5, "FaultCode:Error\r\n", static_cast<int>(0x80000145), "Velkor.Device.Network.CtrolRegister.Choose"},
        {true, 0, "", static_cast<int>(0x80000007), ""},
        {false, 0, "FaultCode:OK\r\n", 0, "Velkor.Device.Network.ControlConnection.Passive"},
        {false, 9, "FaultCode:Error\r\n", static_cast<int>(0x80000146), "Velkor.Device.Network.ControlConnection.Passive"},
        {false, -1, "", static_cast<int>(0x80000007), ""},
    };
    for (const auto& c : cases) {
        const bool sends = c.parameter[0] != '\0';
        std::future<std::string> served;
        if (sends) served = serveOne(f.fake, c.lines);
        f.manager.SetLastError(0);
        const int result = c.on ? f.module().ControlRegister(f.handle(), c.id, 1500)
                                : f.module().DisConnectRegServer(f.handle(), c.id);
        EXPECT_EQ(c.expected, result) << c.on << c.id;
        if (!sends) {
            EXPECT_EQ(0x80000007u, f.manager.GetLastError());
            continue;
        }
        const std::string request = served.get();
        EXPECT_EQ(c.parameter, lineValue(request, "ParameterName:"));
        EXPECT_EQ(std::to_string(c.id), lineValue(request, "ConnectionID:"));
    }
    f.manager.SetLastError(0);
    EXPECT_EQ(0, f.module().ConnectRegServer(f.handle(), const_cast<char*>("1.2.3.4"), 1, 100));
    EXPECT_EQ(0x80000190u, f.manager.GetLastError());
}

TEST(DevSdkAutoRegister, TemporaryRegistrationSendsTheOtherServer)
{
    AutoRegisterFixture f;
    ASSERT_NE(nullptr, f.device);
    // An older caller's record without the port reaches the device as port 0.
    tagNET_IN_REGISTER_INFO in{};
    in.dwSize = sizeof in;
    snprintf(in.szAddress, sizeof in.szAddress, "%s", "172.16.5.9");
    in.nPort = 7000;
    const struct {
        uint32_t size;
        const char* reply;
        const char* expected;
        int result;
    } cases[] = {
        {sizeof in, "{\"id\":1,\"result\":true}",
         R"({"method":"AutoRegister.registerTemp","params":{"info":{"Address":"172.16.5.9","Port":7000}}})",
         0},
        {44, "{\"id\":1,\"result\":true}",
         R"({"method":"AutoRegister.registerTemp","params":{"info":{"Address":"172.16.5.9","Port":0}}})",
         0},
        {sizeof in, "{\"id\":1}",
         R"({"method":"AutoRegister.registerTemp","params":{"info":{"Address":"172.16.5.9","Port":7000}}})",
         static_cast<int>(0x80000015)},
    };
    for (const auto& c : cases) {
        in.dwSize = c.size;
        auto served = std::async(std::launch::async, [&] {
            const devsdktest::FakeDevice::JsonRequest request = f.fake.readJsonRequest();
            if (request.ok) f.fake.sendJsonReply(request, c.reply);
            return request;
        });
        tagNET_OUT_REGISTER_INFO out{sizeof out};
        EXPECT_EQ(c.result, f.module().ControlRegOtherServer(f.handle(), &in, &out, 1500)) << c.size;
        const devsdktest::FakeDevice::JsonRequest request = served.get();
        ASSERT_TRUE(request.ok);
        EXPECT_TRUE(devsdktest::jqRequestIs(request.json, c.expected)) << request.json;
    }
    in.dwSize = 0;
    EXPECT_EQ(0x80000007, f.module().ControlRegOtherServer(f.handle(), &in, nullptr, 100));
    EXPECT_EQ(0x80000007, f.module().ControlRegOtherServer(f.handle(), nullptr, nullptr, 100));
    EXPECT_EQ(0x80000007, f.module().ControlRegOtherServer(0, &in, nullptr, 100));
}
