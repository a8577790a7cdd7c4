// A C program built from the exported headers alone reads device states
// into their records against the stand-in device: the device's text answers
// of the legacy state road and a JSON answer, each member checked by the
// program.
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "CCaller.h"
#include "JqRequest.h"

namespace {

// A state reply of the 0x69 form: byte 8 and byte 12 echo the request's.
std::string stateReply(const std::string& packet, const std::string& text)
{
    return devsdktest::makePacket(0x69, text, {{8, static_cast<unsigned char>(packet[8])},
                                               {12, static_cast<unsigned char>(packet[12])}});
}

} // namespace

TEST(CCallerDeviceStates, RecordsFilledFromTheDevicesAnswers)
{
    devsdktest::FakeDevice fake;
    apitest::CCaller program(DEVICE_STATE_CALLS_PATH, fake, "device_state_calls");
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    std::mutex mutex;
    std::vector<std::string> linkRequests;
    // The state requests by their argument (byte 12).
    script.answerBinary(0x68, [](const std::string& packet) {
        std::vector<std::string> replies;
        if (packet.size() < 32 || packet[8] != 1) return replies;
        switch (static_cast<unsigned char>(packet[12])) {
        case 194: replies.push_back(stateReply(packet, "State:Timeout\r\nLock:1\r\nInfrared:3\r\n")); break;
        case 33:
            replies.push_back(stateReply(packet, "SpeedAlarm:over\r\nSpeedLimit:80\r\nSpeed:95\r\nCrossingID:X7\r\n"));
            break;
        case 174: replies.push_back(stateReply(packet, "Channel:3,5,9\r\n")); break;
        }
        return replies;
    });
    // The remote channel's link: everything it knows, the device type too.
    script.answerBinary(0xA1, [&](const std::string& packet) {
        std::vector<std::string> replies;
        if (packet.size() < 32 || packet[8] != 0x12) return replies;
        std::lock_guard<std::mutex> guard(mutex);
        linkRequests.push_back(packet.substr(32));
        replies.push_back(devsdktest::makePacket(
            0xB1, "DisChn:2\r\nLinkState:Connected\r\nPOEPort:4\r\nDeviceName:gate camera\r\nDeviceType:box\r\n",
            {{8, 0x12}}));
        return replies;
    });
    script.offer({"alarm.getInState"});
    script.answerJson("alarm.getInState", R"({"result": true, "params": {"state": 5}})");
    script.answerJson("eventManager.getEventData", R"({"result": true, "params": {"data": {"State": 7}}})");
    script.start();
    std::string methods;
    for (const std::string& m : script.methods()) methods += m + " ";
    EXPECT_EQ(0, program.waitExit(60)) << program.said() << "\nthe device got: " << methods;
    std::lock_guard<std::mutex> guard(mutex);
    EXPECT_EQ(std::vector<std::string>{"DisChn:2\r\n"}, linkRequests);
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("eventManager.getEventData"),
                                    R"(.params == {"code": "TrafficWorkState", "index": 3, "name": ""})"))
        << script.lastSent("eventManager.getEventData");
}
