// Capability 353: the device's stream-media protocol, asked by the legacy
// configuration module through the extended configuration's text query.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "FakeDeviceMedia.h"
#include "MediaTestSupport.h"
#include "config/DevConfig.h"

TEST(StreamMediaAbility, ProtocolIndexFromTheDevicesText)
{
    const struct {
        const char* lines; // the device's reply lines
        int result;
        int index;
    } cases[] = {
        {"FaultCode:OK\r\nProtocolType:RTSP\r\n", 1, 2},
        {"FaultCode:OK\r\nProtocolType:sip\r\n", 1, 1},
        {"FaultCode:OK\r\nProtocolType:\r\n", 1, 0},
        {"FaultCode:OK\r\nProtocolType:H323\r\n", -1, 0},
        {"FaultCode:OK\r\nOther:1\r\n", -1, 0},
        {"FaultCode:Error\r\nProtocolType:RTSP\r\n", -1, 0},
    };
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    auto& config = *dynamic_cast<CDevConfig*>(d.manager.Module(ModuleSlot::DevConfig));
    for (const auto& c : cases) {
        std::vector<char> buffer(20, '\x55');
        int returned = -5;
        auto query = std::async(std::launch::async, [&] {
            return config.GetDevFunctionInfo(d.device, 353, buffer.data(), 20, &returned, 5000);
        });
        const std::string request = devsdktest::nextTextRequest(d.fake);
        EXPECT_EQ("GetParameterNames", devsdktest::textValue(request, "Method:")) << request;
        EXPECT_EQ("Velkor.Device.StreamMedia.Info", devsdktest::textValue(request, "ParameterName:")) << request;
        devsdktest::answerText(d.fake, request, c.lines);
        EXPECT_EQ(c.result, query.get()) << c.lines;
        if (c.result == 1) {
            EXPECT_EQ(20, returned);
            int index = -1;
            memcpy(&index, buffer.data(), sizeof index);
            EXPECT_EQ(c.index, index) << c.lines;
            EXPECT_EQ(std::string(16, '\0'), std::string(buffer.data() + 4, 16));
        } else {
            EXPECT_EQ(0, returned) << c.lines;
        }
    }
    std::vector<char> small(19);
    int returned = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), config.GetDevFunctionInfo(d.device, 353, small.data(), 19, &returned, 5000));
    // A wait of 0 asks nothing and fails.
    std::vector<char> buffer(20);
    EXPECT_EQ(-1, config.GetDevFunctionInfo(d.device, 353, buffer.data(), 20, &returned, 0));
}
