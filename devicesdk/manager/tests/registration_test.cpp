// Devices that register themselves on a listening server: the registration
// packet, the text with a token and the address notice reach the listen
// callback from the auto-register worker; the application answers, closes
// or logs in over the device's own link (type 2); a device's further link
// with a connection id becomes its sub-connection; a registered device that
// goes is reported once.
#include "devicesdk/CoreManager.h"
#include "devicesdk/LoginSdk.h"
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "FakeDevice.h"
#include "RegistrationFixture.h"
#include "manager/Manager.h"

using devsdktest::FakeDevice;
using devsdktest::waitFor;
using regtest::Listening;
using regtest::serialIn;

namespace {

const unsigned int kBadParam = 0x80000007;
const unsigned int kNoRegisteredSocket = 0x80000053;

afk_device_s* loginRegistered(CManager& manager, FakeDevice& device, const char* serial, int* error)
{
    auto login = std::async(std::launch::async, [&] {
        NET_DEVICEINFO_Ex info{};
        return manager.Login_DevEx2("127.0.0.1", device.clientPort(), "admin", "secret", 2,
                                    const_cast<char*>(serial), &info, error, nullptr, 4);
    });
    device.serveLoginOnLink(regtest::loginReply());
    return login.get();
}

} // namespace

TEST(DevSdkRegistration, ListenServerRefusesWhatCannotListen)
{
    devsdktest::CoreManager stopped;
    EXPECT_EQ(nullptr, stopped.ListenServer(const_cast<char*>("127.0.0.1"), 1234, &regtest::ListenRecorder::onListen, 0));
    EXPECT_EQ(0x8000001du, stopped.GetLastError());

    Listening s;
    ASSERT_NE(nullptr, s.server);
    const struct {
        const char* ip;
        int port;
        bool callback;
    } cases[] = {{"", 5000, true}, {nullptr, 5000, true}, {"127.0.0.1", 0, true}, {"127.0.0.1", 5000, false}};
    for (const auto& c : cases) {
        s.manager.SetLastError(0);
        EXPECT_EQ(nullptr, s.manager.ListenServer(const_cast<char*>(c.ip), c.port,
                                                  c.callback ? &regtest::ListenRecorder::onListen : nullptr, 0));
        EXPECT_EQ(kBadParam, s.manager.GetLastError());
    }
    EXPECT_EQ(1, s.manager.StopListenServer(s.handle()));
    EXPECT_EQ(0, s.manager.StopListenServer(s.handle()));
    EXPECT_EQ(0x80000004u, s.manager.GetLastError());
}

TEST(DevSdkRegistration, RegisteredDeviceLogsInOverItsOwnLinkAndTakesItsSubConnection)
{
    Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice device;
    ASSERT_TRUE(s.registerDevice(device, "SN-REG-1"));
    const regtest::ListenEvent registered = s.recorder.events().at(0);
    EXPECT_EQ(s.handle(), registered.server);
    EXPECT_EQ("127.0.0.1", registered.address);
    EXPECT_EQ(device.clientPort(), registered.port);
    EXPECT_EQ(1, registered.command);
    ASSERT_EQ(48u, registered.param.size());
    EXPECT_EQ("SN-REG-1", serialIn(registered.param));

    EXPECT_EQ(1, s.manager.ResponseDevReg(const_cast<char*>("sn-reg-1"), const_cast<char*>("127.0.0.1"),
                                          device.clientPort(), 1));
    // Serial number found regardless of case.
    int error = -1;
    afk_device_s* logged = loginRegistered(s.manager, device, "Sn-Reg-1", &error);
    ASSERT_NE(nullptr, logged);
    EXPECT_EQ(0, error);
    EXPECT_EQ(0, s.manager.IsDeviceValid(logged, 0));
    // The registered connection was consumed by the login.
    EXPECT_EQ(nullptr, s.manager.Login_DevEx2("127.0.0.1", device.clientPort(), "admin", "secret", 2,
                                              const_cast<char*>("SN-REG-1"), nullptr, nullptr, nullptr, 4));
    EXPECT_EQ(kNoRegisteredSocket, s.manager.GetLastError());

    // A further link naming the device's serial and connection id 5 is the
    // device's sub-connection: kept open, and the application hears nothing.
    FakeDevice sub, repeat, stranger;
    ASSERT_TRUE(sub.connectTo(s.port));
    ASSERT_TRUE(sub.sendRegistration("sn-reg-1", 5));
    // The same connection id again is refused by the device; a serial no
    // logged-in device has closes the link.
    ASSERT_TRUE(repeat.connectTo(s.port));
    ASSERT_TRUE(repeat.sendRegistration("SN-REG-1", 5));
    ASSERT_TRUE(stranger.connectTo(s.port));
    ASSERT_TRUE(stranger.sendRegistration("SN-NOBODY", 0, 3));
    EXPECT_TRUE(repeat.closedBySdk());
    EXPECT_TRUE(stranger.closedBySdk());
    EXPECT_FALSE(sub.closedBySdk(200));
    EXPECT_EQ(1u, s.recorder.events().size());
    EXPECT_EQ(0, s.manager.Logout_Dev(reinterpret_cast<long>(logged)));
}

TEST(DevSdkRegistration, TextRegistrationHandsTheTokenToTheApplicationOnly)
{
    char directory[] = "/tmp/devsdk_registration_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/sdk.log";
    const std::string token = "T0ken-S3cr3t";
    {
        Listening s;
        ASSERT_NE(nullptr, s.server);
        tagLogSetPrintInfo log{};
        log.dwSize = sizeof log;
        log.bSetFilePath = 1;
        snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s", path.c_str());
        ASSERT_EQ(0, s.manager.LogOpen(&log));
        FakeDevice device;
        ASSERT_TRUE(device.connectTo(s.port));
        ASSERT_TRUE(device.sendRegistrationText("SN-TEXT-7", token));
        ASSERT_TRUE(s.recorder.waitForCount(1));
        const regtest::ListenEvent event = s.recorder.events().at(0);
        EXPECT_EQ(2, event.command);
        ASSERT_EQ(312u, event.param.size());
        uint32_t size = 0;
        memcpy(&size, event.param.data(), 4);
        EXPECT_EQ(312u, size);
        EXPECT_EQ("SN-TEXT-7", std::string(event.param.c_str() + 4));
        EXPECT_EQ(token, std::string(event.param.c_str() + 52));
        // A text registration counts as registered: the device may be answered.
        EXPECT_EQ(1, s.manager.ResponseDevReg(const_cast<char*>("SN-TEXT-7"), const_cast<char*>("127.0.0.1"),
                                              device.clientPort(), 1));
        s.manager.LogClose();
    }
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("SN-TEXT-7"));
    EXPECT_EQ(std::string::npos, text.find(token));
    unlink(path.c_str());
    rmdir(directory);
}

TEST(DevSdkRegistration, AddressNoticeIsAnsweredOnTheDevicesLink)
{
    Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice device;
    ASSERT_TRUE(device.connectTo(s.port));
    ASSERT_TRUE(device.sendAddressNotice("SN-NOTICE"));
    const std::string answer = device.readPacket();
    ASSERT_EQ(32u, answer.size());
    EXPECT_EQ(0xA4, static_cast<unsigned char>(answer[0]));
    EXPECT_EQ(0x69, static_cast<unsigned char>(answer[8]));
    EXPECT_EQ(std::string(23, '\0'), answer.substr(9));
    ASSERT_TRUE(s.recorder.waitForCount(1));
    EXPECT_EQ(3, s.recorder.events().at(0).command);
    EXPECT_EQ("SN-NOTICE", serialIn(s.recorder.events().at(0).param));
    // Registered after a notice, not by a registration: not closed by serial.
    EXPECT_EQ(0x8000018f, s.manager.CloseRegConnect(s.handle(), const_cast<char*>("127.0.0.1"), device.clientPort(),
                                                    const_cast<char*>("SN-NOTICE")));
}

TEST(DevSdkRegistration, CloseAndAnswerFindOnlyTheRegisteredConnection)
{
    Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice kept, refused, silent, longName;
    ASSERT_TRUE(s.registerDevice(kept, "SN-KEPT"));
    ASSERT_TRUE(s.registerDevice(refused, "SN-REFUSED"));
    ASSERT_TRUE(silent.connectTo(s.port));
    char* loopback = const_cast<char*>("127.0.0.1");
    const unsigned short keptPort = static_cast<unsigned short>(kept.clientPort());

    const struct {
        const char* name;
        long server;
        const char* address;
        unsigned short port;
        const char* serial;
        int expected;
    } closes[] = {
        {"no server", 0, "127.0.0.1", keptPort, "SN-KEPT", static_cast<int>(kBadParam)},
        {"no address", s.handle(), nullptr, keptPort, "SN-KEPT", static_cast<int>(kBadParam)},
        {"no serial", s.handle(), "127.0.0.1", keptPort, nullptr, static_cast<int>(kBadParam)},
        {"not a server", s.handle() + 8, "127.0.0.1", keptPort, "SN-KEPT", static_cast<int>(0x80000004)},
        {"other port", s.handle(), "127.0.0.1", static_cast<unsigned short>(keptPort + 1), "SN-KEPT",
         static_cast<int>(0x8000001f)},
        {"empty address", s.handle(), "", keptPort, "SN-KEPT", static_cast<int>(0x8000001f)},
        {"other serial", s.handle(), "127.0.0.1", keptPort, "SN-OTHER", static_cast<int>(0x8000018f)},
    };
    for (const auto& c : closes)
        EXPECT_EQ(c.expected, s.manager.CloseRegConnect(c.server, const_cast<char*>(c.address), c.port,
                                                        const_cast<char*>(c.serial)))
            << c.name;
    EXPECT_FALSE(kept.closedBySdk(100));

    // Not yet registered (state 0): nothing to answer.
    EXPECT_EQ(0, s.manager.ResponseDevReg(const_cast<char*>(""), loopback, silent.clientPort(), 1));
    EXPECT_EQ(kBadParam, s.manager.GetLastError());
    EXPECT_EQ(0, s.manager.ResponseDevReg(nullptr, loopback, kept.clientPort(), 1));
    const std::string tooLong(49, 'S');
    EXPECT_EQ(0, s.manager.ResponseDevReg(const_cast<char*>(tooLong.c_str()), loopback, kept.clientPort(), 1));

    // Refused: the link goes and the connection with it.
    EXPECT_EQ(1, s.manager.ResponseDevReg(const_cast<char*>("sn-refused"), loopback, refused.clientPort(), 0));
    EXPECT_TRUE(refused.closedBySdk());
    EXPECT_EQ(0, s.manager.ResponseDevReg(const_cast<char*>("SN-REFUSED"), loopback, refused.clientPort(), 0));

    EXPECT_EQ(0, s.manager.CloseRegConnect(s.handle(), loopback, keptPort, const_cast<char*>("sn-kept")));
    EXPECT_TRUE(kept.closedBySdk());
    EXPECT_EQ(0x8000001f, s.manager.CloseRegConnect(s.handle(), loopback, keptPort, const_cast<char*>("SN-KEPT")));

    // A first line of 70 characters: the serial number is its first 47.
    const std::string name = std::string(40, 'A') + std::string(30, 'B');
    ASSERT_TRUE(s.registerDevice(longName, name));
    EXPECT_EQ(name.substr(0, 47), serialIn(s.recorder.events().back().param));
}

TEST(DevSdkRegistration, RegisteredDeviceThatGoesIsReportedOnce)
{
    Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice registered, connectedOnly;
    ASSERT_TRUE(connectedOnly.connectTo(s.port));
    const int onlyPort = connectedOnly.clientPort();
    ASSERT_TRUE(s.registerDevice(registered, "SN-GONE"));
    const int registeredPort = registered.clientPort();
    connectedOnly.dropClient();
    registered.dropClient();
    ASSERT_TRUE(s.recorder.waitForCount(2));
    const regtest::ListenEvent gone = s.recorder.events().at(1);
    EXPECT_EQ(-1, gone.command);
    EXPECT_EQ(registeredPort, gone.port);
    ASSERT_EQ(48u, gone.param.size());
    EXPECT_EQ("SN-GONE", serialIn(gone.param));
    // The connection that never registered was dropped without a report.
    EXPECT_TRUE(waitFor([&] {
        return s.manager.CloseRegConnect(s.handle(), const_cast<char*>("127.0.0.1"),
                                         static_cast<unsigned short>(onlyPort), const_cast<char*>("")) ==
               static_cast<int>(0x8000001f);
    }));
    EXPECT_EQ(2u, s.recorder.events().size());
}

TEST(DevSdkRegistration, TypeTwoLoginNeedsARegisteredSerial)
{
    Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice device;
    ASSERT_TRUE(s.registerDevice(device, "SN-ONLY"));
    const std::string tooLong(49, 'S');
    const struct {
        const char* serial;
        int port;
        unsigned int expected;
    } cases[] = {
        {nullptr, device.clientPort(), kBadParam},
        {tooLong.c_str(), device.clientPort(), kBadParam},
        {"SN-ELSE", device.clientPort(), kNoRegisteredSocket},
        {"SN-ONLY", device.clientPort() + 1, kNoRegisteredSocket},
    };
    for (const auto& c : cases) {
        s.manager.SetLastError(0);
        int error = -1;
        EXPECT_EQ(nullptr, s.manager.Login_DevEx2("127.0.0.1", c.port, "admin", "secret", 2,
                                                  const_cast<char*>(c.serial), nullptr, &error, nullptr, 4));
        EXPECT_EQ(c.expected, s.manager.GetLastError()) << (c.serial ? c.serial : "null");
    }
    // The connection is still there for the right serial number.
    EXPECT_FALSE(device.closedBySdk(50));
}

TEST(DevSdkRegistration, StoppingTheServerClosesWhatItHeld)
{
    Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice device;
    ASSERT_TRUE(s.registerDevice(device, "SN-HELD"));
    EXPECT_EQ(1, s.manager.StopListenServer(s.handle()));
    EXPECT_TRUE(device.closedBySdk());
    FakeDevice late;
    EXPECT_FALSE(late.connectTo(s.port));
}

TEST(DevSdkRegistration, RegisteredLoginRefusesATwinAndAnUnsupportedType)
{
    Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice first, twin, old;
    ASSERT_TRUE(s.registerDevice(first, "SN-TWIN"));
    int error = -1;
    afk_device_s* logged = loginRegistered(s.manager, first, "SN-TWIN", &error);
    ASSERT_NE(nullptr, logged);
    // A second link naming the same serial number logs in to nothing: the
    // device list keeps registered devices unique by serial number.
    ASSERT_TRUE(s.registerDevice(twin, "SN-TWIN"));
    EXPECT_EQ(nullptr, s.manager.Login_DevEx2("127.0.0.1", twin.clientPort(), "admin", "secret", 2,
                                              const_cast<char*>("SN-TWIN"), nullptr, &error, nullptr, 4));
    EXPECT_EQ(7, error);
    EXPECT_EQ(0x8000006au, s.manager.GetLastError());
    EXPECT_TRUE(twin.closedBySdk());
    EXPECT_EQ(1u, s.manager.DeviceCount());

    // A device whose reply names an older product class (type 1) is not logged in.
    ASSERT_TRUE(s.registerDevice(old, "SN-OLD"));
    auto unsupported = std::async(std::launch::async, [&] {
        return s.manager.Login_DevEx2("127.0.0.1", old.clientPort(), "admin", "secret", 2,
                                      const_cast<char*>("SN-OLD"), nullptr, &error, nullptr, 4);
    });
    old.serveLoginOnLink(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 0}, {16, 9}}));
    EXPECT_EQ(nullptr, unsupported.get());
    EXPECT_TRUE(old.closedBySdk());
    EXPECT_EQ(1u, s.manager.DeviceCount());
    EXPECT_EQ(0, s.manager.Logout_Dev(reinterpret_cast<long>(logged)));
}
