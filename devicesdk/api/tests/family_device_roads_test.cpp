// The snapshot, listening-server and decoder exports against the stand-in
// device: what it receives, what comes back to the caller's callbacks, and
// the handles crossing whole.
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "DecoderTestSupport.h"
#include "FakeDeviceRecords.h"
#include "RegistrationFixture.h"
#include "ScriptedDevice.h"
#include "TakenUnderLock.h"

using apitest::hex;

namespace {

struct Seen {
    LLONG login = 0;
    std::string bytes;
    unsigned int serial = 0;
    int calls = 0;
};

// Written on the link's thread, read by the test: under its lock.
using Picture = devsdktest::TakenUnderLock<Seen>;

void onPicture(LLONG login, unsigned char* buf, unsigned int length, unsigned int, unsigned int serial, LLONG user)
{
    auto* picture = reinterpret_cast<Picture*>(user);
    std::lock_guard<std::mutex> guard(picture->lock);
    picture->seen.login = login;
    picture->seen.bytes.assign(reinterpret_cast<char*>(buf), length);
    picture->seen.serial = serial;
    ++picture->seen.calls;
}

using apitest::le32;

struct Positions {
    std::mutex lock;
    std::vector<LLONG> plain, extended;
    std::vector<double> longitudes;
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return plain.size() + extended.size();
    }
};

void onGps(LLONG login, _GPS_Info info, LLONG user)
{
    auto* seen = reinterpret_cast<Positions*>(user);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->plain.push_back(login);
    seen->longitudes.push_back(info.dLongitude);
}

void onGpsEx(LLONG login, _GPS_Info, ALARM_STATE_INFO, LLONG user, void*)
{
    auto* seen = reinterpret_cast<Positions*>(user);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->extended.push_back(login);
}

} // namespace

TEST(FamilyDeviceRoads, GpsReportsReachBothCallbacksAndAStopIsSent)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script(fake);
    std::mutex mutex;
    std::vector<std::string> subscriptions;
    // Every start (byte 8 is 2) is answered with one position report.
    script.answerBinary(0x68, [&](const std::string& packet) {
        std::lock_guard<std::mutex> guard(mutex);
        subscriptions.push_back(packet);
        std::vector<std::string> replies;
        if (packet.size() > 12 && packet[8] == 2)
            replies.push_back(devsdktest::makePacket(0x69, "30.25,120.5,60,10,90,20170102030405,1,0,7,0,1|2",
                                                     {{8, 2}, {12, static_cast<unsigned char>(packet[12])}}));
        return replies;
    });
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    script.start();
    Positions seen;
    // Three slots: setting one leaves the others as they were.
    CLIENT_SetSubcribeGPSCallBack(&onGps, reinterpret_cast<LLONG>(&seen));
    CLIENT_SetSubcribeGPSCallBackEX(&onGpsEx, reinterpret_cast<LLONG>(&seen));
    CLIENT_SetSubcribeGPSTHCallBack(nullptr, 0);

    ASSERT_TRUE(CLIENT_SubcribeGPS(login, TRUE, 5, 1)) << hex(CLIENT_GetLastError());
    ASSERT_TRUE(devsdktest::waitFor([&] { return seen.count() >= 2; }));
    {
        std::lock_guard<std::mutex> guard(seen.lock);
        EXPECT_EQ(std::vector<LLONG>{login}, seen.plain);
        EXPECT_EQ(std::vector<LLONG>{login}, seen.extended);
        EXPECT_EQ(std::vector<double>{120.5}, seen.longitudes);
    }
    EXPECT_TRUE(CLIENT_SubcribeGPS(login, FALSE, 0, 0));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> guard(mutex);
        return subscriptions.size() >= 2;
    }));
    std::lock_guard<std::mutex> guard(mutex);
    EXPECT_NE(2, subscriptions.back()[8]) << "the last request is the stop";
    CLIENT_SetSubcribeGPSCallBack(nullptr, 0);
    CLIENT_SetSubcribeGPSCallBackEX(nullptr, 0);
}

TEST(FamilyDeviceRoads, SnapshotReachesTheOneCallbackEveryDeviceShares)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    Picture first, second;
    CLIENT_SetSnapRevCallBack(&onPicture, reinterpret_cast<LLONG>(&first));
    // A new registration replaces the callback's user value for every device.
    CLIENT_SetSnapRevCallBack(&onPicture, reinterpret_cast<LLONG>(&second));
    _snap_param par{};
    par.Channel = 1;
    par.Quality = 3;
    par.CmdSerial = 21;
    ASSERT_TRUE(CLIENT_SnapPicture(login, par)) << hex(CLIENT_GetLastError());
    const std::string request = devsdktest::readSnapRequest(fake);
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(21u, le32(request, 52));
    ASSERT_TRUE(devsdktest::sendPicture(fake, 1, "not really a jpeg", 0, 21));
    ASSERT_TRUE(devsdktest::waitFor([&] { return second.taken().calls > 0; }));
    const Seen answered = second.taken();
    EXPECT_EQ(login, answered.login);
    EXPECT_EQ("not really a jpeg", answered.bytes);
    EXPECT_EQ(21u, answered.serial);
    EXPECT_EQ(0, first.taken().calls);
    EXPECT_NE(std::string::npos,
              sdk.Log().find("Enter CLIENT_SnapPicture. [lLoginID=" + std::to_string(login) +
                             ", Channel=1, Quality=3, ImageSize=0, mode=0, InterSnap=0, CmdSerial=21.]"));
    CLIENT_SetSnapRevCallBack(nullptr, 0);
}

TEST(FamilyDeviceRoads, ListenServerHearsARegisteringDeviceAndStopsOnce)
{
    apitest::Session sdk;
    regtest::ListenRecorder recorder;
    const int port = regtest::freePort();
    char loopback[] = "127.0.0.1";
    // The time-out is not used: a server with any time-out listens alike.
    const LLONG server = CLIENT_ListenServer(loopback, static_cast<uint16_t>(port), -5, &regtest::ListenRecorder::onListen,
                                             reinterpret_cast<LLONG>(&recorder));
    ASSERT_NE(0, server) << hex(CLIENT_GetLastError());
    devsdktest::FakeDevice device;
    ASSERT_TRUE(device.connectTo(port));
    ASSERT_TRUE(device.sendRegistration("SN-ROAD"));
    ASSERT_TRUE(recorder.waitForCount(1));
    const regtest::ListenEvent heard = recorder.events()[0];
    // The handle the callback names is the one the caller holds, all 64 bits.
    EXPECT_EQ(server, heard.server);
    EXPECT_EQ(1, heard.command);
    EXPECT_EQ("SN-ROAD", regtest::serialIn(heard.param));

    char serial[] = "SN-ROAD";
    EXPECT_TRUE(CLIENT_ResponseDevReg(serial, loopback, static_cast<uint16_t>(device.clientPort()), TRUE));
    char other[] = "SN-OTHER";
    EXPECT_FALSE(CLIENT_ResponseDevReg(other, loopback, static_cast<uint16_t>(device.clientPort()), TRUE));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));

    EXPECT_TRUE(CLIENT_StopListenServer(server));
    EXPECT_FALSE(CLIENT_StopListenServer(server));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    EXPECT_FALSE(CLIENT_StopListenServer(0));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    EXPECT_NE(std::string::npos, sdk.Log().find("Leave CLIENT_StopListenServer. [ret=0]"));

    // The manager's own checks answer bad arguments.
    EXPECT_EQ(0, CLIENT_ListenServer(nullptr, static_cast<uint16_t>(port), 0, &regtest::ListenRecorder::onListen, 0));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
}

TEST(FamilyDeviceRoads, DecoderTourTextsAndACombinationsOwnCode)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    auto tour = dectest::serveOne(fake, "Result:OK\r\n");
    EXPECT_TRUE(CLIENT_CtrlDecoderTour(login, 1, 2, 5000)) << hex(CLIENT_GetLastError());
    EXPECT_NE(std::string::npos, tour.get().find("OperateType:Tour\r\nAction:Pause\r\nDisChn:2\r\n\r\n"));

    // A refused combination answers its negative code and keeps it out of
    // the last error.
    g_Manager.SetLastError(1);
    EXPECT_EQ(static_cast<int>(0x80000007), CLIENT_AddTourCombin(login, 0, 1, nullptr, 0, 5000));
    EXPECT_EQ(1u, CLIENT_GetLastError());

    // An encoder's password travels to the decoder but never reaches the log.
    __DEV_ENCODER_INFO encoder{};
    strcpy(encoder.szDevIp, "10.0.0.9");
    strcpy(encoder.szDevUser, "admin");
    strcpy(encoder.szDevPwd, "Enc-Pw-93x");
    encoder.wDevPort = 37777;
    encoder.bDevChnEnable = 1;
    // The switch is a configuration setting (0xC1), left unanswered here.
    auto switched = std::async(std::launch::async, [&] { return dectest::nextPacket(fake, 0xC1); });
    EXPECT_NE(0, CLIENT_SwitchDecTVEncoder(login, 0, &encoder, nullptr)) << hex(CLIENT_GetLastError());
    EXPECT_NE(std::string::npos, switched.get().find("PassWord:Enc-Pw-93x\r\n"));
    EXPECT_EQ(std::string::npos, sdk.Log().find("Enc-Pw-93x"));
}
