// The generic text requests of the decoder module against the stand-in
// device: buffer limits, silence, refusals, the restart answer, the
// connection-id query and the digital-channel count.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "DecoderTestSupport.h"
#include "ManagerTestSupport.h"
#include "manager/DecoderDevice.h"

using devsdktest::makePacket;
using devsdktest::waitFor;
using dectest::lineValue;
using dectest::replyTo;
using dectest::serveOne;

namespace {

const int kVideoOutNames = 270;       // a query with a reply body
const int kRegisterChoose = 268;      // a setting
const int kPassiveConnection = 277;   // the connection-id query
const int kInfoDigitalChannels = 63;
const int kInfoReconnectGeneration = 57;

struct DecoderFixture : mgrtest::LoggedIn {
    CDecoderDevice& decoder() { return *dynamic_cast<CDecoderDevice*>(manager.Module(ModuleSlot::DecoderDevice)); }
    long handle() const { return reinterpret_cast<long>(device); }
};

std::atomic<int> g_restartEvents{0};
int onMessage(int command, long, char*, unsigned int, char*, int, long long)
{
    if (command == 0x3001) ++g_restartEvents;
    return 0;
}

} // namespace

TEST(DevSdkDecoderRequests, QueriesGatherTheReplyOrSayWhyNot)
{
    DecoderFixture f;
    ASSERT_NE(nullptr, f.device);
    const int kRoom = 300;
    const struct {
        const char* name;
        std::string lines; // empty: the device stays silent
        size_t replySize;
        unsigned int expected;
    } cases[] = {
        {"fits exactly", "FaultCode:OK\r\nDefaultItem:1\r\n", kRoom, 0},
        {"one byte over", "FaultCode:OK\r\nDefaultItem:1\r\n", kRoom + 1, 0x80000206},
        {"refused", "FaultCode:Error\r\n", 0, 0x80000015},
        {"silent", "", 0, 0x80000002},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(kRoom, 'z');
        int received = -1;
        auto served = serveOne(f.fake, c.lines, c.replySize);
        const unsigned int result =
            f.decoder().SysQueryInfo(f.handle(), kVideoOutNames, nullptr, buffer.data(), kRoom, &received, 1500);
        EXPECT_EQ(c.expected, result) << c.name;
        const std::string request = served.get();
        EXPECT_NE(std::string::npos, request.find("ParameterName:Velkor.Device.VideoOut.General")) << c.name;
        if (c.expected == 0) {
            EXPECT_EQ(kRoom, received) << c.name;
            // The device link ends the text where its closing empty line begins.
            EXPECT_EQ(replyTo(request, c.lines, c.replySize).substr(0, kRoom - 2), std::string(buffer.data(), kRoom - 2))
                << c.name;
        } else {
            EXPECT_EQ(0, received) << c.name;
        }
    }
    char buffer[8];
    EXPECT_EQ(0x80000007u, f.decoder().SysQueryInfo(0, kVideoOutNames, nullptr, buffer, 8, nullptr, 100));
    EXPECT_EQ(0x80000007u, f.decoder().SysQueryInfo(f.handle(), kVideoOutNames, nullptr, nullptr, 8, nullptr, 100));
    // A kind without a text sends nothing and says so.
    EXPECT_EQ(0x90002008u, f.decoder().SysQueryInfo(f.handle(), 23, nullptr, buffer, 8, nullptr, 100));
}

TEST(DevSdkDecoderRequests, SettingsReportRestartAndRefusal)
{
    DecoderFixture f;
    ASSERT_NE(nullptr, f.device);
    g_restartEvents = 0;
    f.manager.SetDVRMessCallBack(&onMessage, 0);
    // These kinds take the integer itself as their parameter.
    void* connection = reinterpret_cast<void*>(static_cast<intptr_t>(5));
    const struct {
        std::string lines;
        unsigned int expected;
        int restarts;
    } cases[] = {
        {"FaultCode:OK\r\n", 0, 0},
        {"FaultCode:OK_Restart\r\n", 1, 1},
        {"FaultCode:Busy\r\n", 0x80000015, 1},
        {"", 0x80000002, 1},
    };
    for (const auto& c : cases) {
        auto served = serveOne(f.fake, c.lines);
        EXPECT_EQ(c.expected, f.decoder().SysSetupInfo(f.handle(), kRegisterChoose, connection, 1500)) << c.lines;
        EXPECT_NE(std::string::npos, served.get().find("ConnectionID:5\r\n"));
        EXPECT_TRUE(waitFor([&] { return g_restartEvents == c.restarts; })) << c.lines;
    }
    EXPECT_EQ(0x80000007u, f.decoder().SysSetupInfo(0, kRegisterChoose, connection, 100));

    // The asynchronous setting only sends.
    auto served = serveOne(f.fake, "");
    EXPECT_EQ(0u, f.decoder().AsyncSysSetupInfo(f.handle(), 278, reinterpret_cast<void*>(intptr_t{0x1234567})));
    EXPECT_NE(std::string::npos, served.get().find("ConnectionID:" + std::to_string(0x234567) + "\r\n"));
}

TEST(DevSdkDecoderRequests, ConnectionIdQueryFallsBackToTheDevicesAddress)
{
    DecoderFixture f;
    ASSERT_NE(nullptr, f.device);
    int generation = 0;
    f.device->get_info(f.device, kInfoReconnectGeneration, &generation);
    const struct {
        std::string lines;
        std::string address;
        int port;
        int id;
    } cases[] = {
        {"FaultCode:OK\r\nIP:0.0.0.0\r\nPort:0\r\nConnectionID:12\r\n", "127.0.0.1", f.fake.port(), 12},
        {"FaultCode:OK\r\nIP:10.9.8.7\r\nPort:4000\r\nConnectID:13\r\n", "10.9.8.7", 4000, 13},
        // The low 24 bits of the id as atoi's cast gave them: -1 keeps all ones.
        {"FaultCode:OK\r\nIP:10.9.8.7\r\nPort:4000\r\nConnectionID:-1\r\n", "10.9.8.7", 4000, 0xFFFFFF},
        {"FaultCode:OK\r\nIP:10.9.8.7\r\nPort:4000\r\nConnectionID:4294967294\r\n", "10.9.8.7", 4000, 0xFFFFFE},
    };
    for (const auto& c : cases) {
        unsigned char request[344] = {};
        auto served = serveOne(f.fake, c.lines);
        ConnectIdQuery* query = f.decoder().StartQueryConnetID(f.handle(), request, kPassiveConnection);
        ASSERT_NE(nullptr, query);
        EXPECT_EQ(0, WaitForSingleObjectEx(query->event, 5000));
        EXPECT_NE(std::string::npos, served.get().find("Method:AddObject"));
        EXPECT_EQ(0, query->result);
        EXPECT_EQ(c.address, query->address);
        EXPECT_EQ(c.port, query->port);
        EXPECT_EQ(static_cast<int>((static_cast<unsigned>(generation) << 24) | c.id), query->connectionId);
        f.decoder().StopQueryConnetID(query);
    }
    // A handle not in the list changes nothing; a query left open goes with its device.
    ConnectIdQuery stranger;
    EXPECT_EQ(-1, f.decoder().StopQueryConnetID(&stranger));
    unsigned char request[344] = {};
    auto served = serveOne(f.fake, "");
    ASSERT_NE(nullptr, f.decoder().StartQueryConnetID(f.handle(), request, kPassiveConnection));
    served.get();
    EXPECT_EQ(0, f.decoder().CloseChannelOfDevice(f.device));
    EXPECT_EQ(nullptr, f.decoder().StartQueryConnetID(0, request, kPassiveConnection));
    EXPECT_EQ(0x80000007u, f.manager.GetLastError());
}

TEST(DevSdkDecoderRequests, DigitalChannelCountLandsOnTheDevice)
{
    DecoderFixture f;
    ASSERT_NE(nullptr, f.device);
    for (const auto& c : {std::make_pair(std::string("FaultCode:OK\r\nChannelNum:16\r\n"), 16),
                          std::make_pair(std::string("FaultCode:OK_Restart\r\n"), 0)}) {
        int marker = -7;
        f.device->set_info(f.device, kInfoDigitalChannels, &marker);
        auto served = serveOne(f.fake, c.first);
        f.decoder().GetDigitalChannelCountAsync(f.handle());
        EXPECT_NE(std::string::npos, served.get().find("ParameterName:Velkor.Device.Decode.Cfg"));
        EXPECT_TRUE(waitFor([&] {
            int count = -1;
            f.device->get_info(f.device, kInfoDigitalChannels, &count);
            return count == c.second;
        })) << c.first;
    }
}
