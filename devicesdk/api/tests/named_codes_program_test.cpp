// The C caller of tests/client/named_codes_calls.c, which meets the SDK's
// numbers only by their names in the exported header. This side is the
// closed port and the stand-in device the program logs in to, steers and
// alarms; the program says each failure's name, and so must its log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ApiTestSupport.h"
#include "FakeDevice.h"
#include "SpawnedProcess.h"

namespace {

// The next packet of `command` on the device's link, others passed over;
// empty when none came in time.
std::string nextOf(devsdktest::FakeDevice& fake, unsigned char command)
{
    for (int i = 0; i < 50; ++i) {
        const std::string packet = fake.readPacket(10000);
        if (packet.empty() || static_cast<unsigned char>(packet[0]) == command) return packet;
    }
    return std::string();
}

using apitest::byteAt;

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const unsigned char kPtzCommand = 0x12;
const unsigned char kAlarmSubscription = 0x68;

} // namespace

TEST(NamedCodesProgram, ACallerInCNamesEachFailureAndTheAlarm)
{
    devsdktest::FakeDevice fake;
    const apitest::CallerLog log("named_codes_calls");
    MediaTools::SpawnedProcess program({NAMED_CODES_CALLS_PATH, "127.0.0.1", std::to_string(fake.port()),
                                        std::to_string(devsdktest::FakeDevice::refusingPort())},
                                       log);
    ASSERT_TRUE(program.running());
    // The password refused (reply code 0) with three attempts left, then
    // the login with the right one.
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{8, 1}, {9, 0}, {29, 3}}));
    fake.serveLogin(apitest::newerDeviceLogin());

    // Up on channel 0 at speed 4 (the second argument), then its stop.
    std::string ptz = nextOf(fake, kPtzCommand);
    EXPECT_EQ(0, byteAt(ptz, 9));
    EXPECT_EQ(0, byteAt(ptz, 10));
    EXPECT_EQ(4, byteAt(ptz, 12));
    EXPECT_EQ(0, byteAt(ptz, 8));
    do ptz = nextOf(fake, kPtzCommand);
    while (!ptz.empty() && byteAt(ptz, 8) != 1);
    ASSERT_FALSE(ptz.empty()) << "no stop came";
    EXPECT_EQ(0, byteAt(ptz, 10));

    ASSERT_FALSE(nextOf(fake, kAlarmSubscription).empty()) << "no alarm subscription came";
    // Alarm kind 5 (type 105): inputs 0 and 1 alarmed.
    ASSERT_TRUE(fake.sendBytes(devsdktest::makePacket(0x69, std::string("\x03\x00\x00\x00", 4), {{12, 5}})));

    EXPECT_EQ(0, program.waitExit(60)) << readText(log);
    const std::string said = readText(log);
    for (const char* line : {"closed port: CLIENT_LOGIN_FAIL_DISCONNECTED, CLIENT_ERR_LOGIN_DISCONNECTED",
                             "wrong password: CLIENT_LOGIN_FAIL_PASSWORD, CLIENT_ERR_LOGIN_PASSWORD",
                             "alarm: CLIENT_ALARM_AUDIO_DETECT", "a second stop: CLIENT_ERR_INVALID_HANDLE"})
        EXPECT_NE(std::string::npos, said.find(line)) << said;
}
