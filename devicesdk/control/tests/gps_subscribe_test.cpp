// Position reports on the stand-in device: the subscription request byte by
// byte, the reports it pushes reaching the callbacks, one channel per device
// and type, the report texts' edge cases, and the position text calls.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "Utils/NameTables.h"
#include "control/GPSSubcrible.h"
#include "qxdvr/dvrinterface.h"

namespace {

const char kExampleReport[] = "30.25,120.5,60,10,90,20170102030405,1,0,7,0,1|2";

struct Seen {
    std::mutex lock;
    std::vector<_GPS_Info> gps;
    std::vector<ALARM_STATE_INFO> alarms;
    std::vector<_GPS_TEMP_HUMIDITY_INFO> climate;
    std::vector<long> logins;
    size_t gpsCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return gps.size();
    }
    size_t climateCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return climate.size();
    }
};

void onGps(long login, _GPS_Info info, long user)
{
    auto* seen = reinterpret_cast<Seen*>(user);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->gps.push_back(info);
    seen->logins.push_back(login);
}

void onGpsEx(long, _GPS_Info, ALARM_STATE_INFO alarms, long user, void*)
{
    auto* seen = reinterpret_cast<Seen*>(user);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->alarms.push_back(alarms);
}

void onClimate(long, _GPS_TEMP_HUMIDITY_INFO climate, long user)
{
    auto* seen = reinterpret_cast<Seen*>(user);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->climate.push_back(climate);
}

std::string le32Signed(int value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes;
}

struct Gps : ::testing::Test {
    void SetUp() override
    {
        ASSERT_NE(nullptr, c.device);
        auto module = std::make_unique<CGPSSubcrible>(&c.manager);
        gps = module.get();
        c.manager.ReplaceModule(ModuleSlot::GPSSubcrible, std::move(module));
        gps->SetGpsRevCallBack(&onGps, reinterpret_cast<long>(&seen));
        gps->SetGpsRevCallBackEx(&onGpsEx, reinterpret_cast<long>(&seen));
        gps->SetGpsTHRevCallBack(&onClimate, reinterpret_cast<long>(&seen));
        // Every start is answered with the reports queued for its type.
        c.script.answerBinary(0x68, [this](const std::string& packet) {
            {
                std::lock_guard<std::mutex> guard(c.mutex);
                c.packets.push_back(packet);
            }
            std::vector<std::string> replies;
            if (ctltest::byteOf(packet, 8) != 2) return replies;
            const int type = ctltest::byteOf(packet, 12);
            for (const std::string& report : type == 0x9B ? gpsReports : climateReports)
                replies.push_back(devsdktest::makePacket(0x69, report, {{8, 2}, {12, static_cast<unsigned char>(type)}}));
            return replies;
        });
        c.script.offer({"PositionManager.setPosition", "PositionManager.getPosition"});
        c.script.answerJson("PositionManager.factory.instance", R"({"result":41})");
        c.script.answerJson("PositionManager.setPosition", R"({"result":true})");
        c.script.answerJson("PositionManager.getPosition",
                            R"({"result":true,"params":{"position":{"Address":")" + std::string(600, 'a') + R"("}}})");
        c.script.answerJson("PositionManager.destroy", R"({"result":true})");
        c.script.start();
    }

    ctltest::Controlled c;
    CGPSSubcrible* gps = nullptr;
    Seen seen;
    std::vector<std::string> gpsReports, climateReports;
};

} // namespace

TEST_F(Gps, SubscriptionHeaderAndTheExampleReport)
{
    gpsReports = {kExampleReport};
    ASSERT_EQ(1, gps->SendGpsSubcrible(c.login(), 1, 0x01020304, 0x0A0B0C0D));
    ASSERT_TRUE(devsdktest::waitFor([&] { return seen.gpsCount() == 1; }));

    const std::vector<std::string> sent = c.seen();
    ASSERT_EQ(1u, sent.size());
    std::string expected(32, '\0');
    expected[0] = 0x68;
    expected[8] = 2;
    expected[12] = static_cast<char>(0x9B);
    expected.replace(24, 4, le32Signed(0x0A0B0C0D));
    expected.replace(28, 4, le32Signed(0x01020304));
    EXPECT_EQ(expected, sent[0]);

    std::lock_guard<std::mutex> guard(seen.lock);
    const _GPS_Info& g = seen.gps[0];
    EXPECT_EQ(c.login(), seen.logins[0]);
    EXPECT_EQ(2017, g.revTime_year);
    EXPECT_EQ(1, g.revTime_month);
    EXPECT_EQ(2, g.revTime_day);
    EXPECT_EQ(3, g.revTime_hour);
    EXPECT_EQ(4, g.revTime_minute);
    EXPECT_EQ(5, g.revTime_second);
    EXPECT_EQ((std::vector<double>{120.5, 30.25, 10, 90, 60}),
              (std::vector<double>{g.dLongitude, g.dLatitude, g.dAltitude, g.dBearing, g.dSpeed}));
    EXPECT_EQ(7, g.wCount);
    EXPECT_EQ(1, g.bFirstFlag);
    EXPECT_EQ(0, g.bSecondFlag);
    EXPECT_EQ(std::string(56, '\0'), std::string(g.byUnfilled, sizeof g.byUnfilled));
    ASSERT_EQ(1u, seen.alarms.size());
    EXPECT_EQ(2, seen.alarms[0].nAlarmCount);
    EXPECT_EQ(static_cast<int>(TranslateAlarmType(1)), seen.alarms[0].nAlarmState[0]);
    EXPECT_EQ(static_cast<int>(TranslateAlarmType(2)), seen.alarms[0].nAlarmState[1]);
}

TEST(GpsReport, TextEdgeCases)
{
    std::string many;
    for (int i = 1; i <= 200; ++i) many += (i > 1 ? "|" : "") + std::to_string(i % 7);
    struct Case {
        const char* name;
        std::string text;
        bool kept;
        int year, month, second, alarms;
        double longitude;
    } cases[] = {
        {"doubled commas", "30.25,,120.5,60,,10,90,20170102030405,1,0,7,0,1|2", true, 2017, 1, 5, 2, 120.5},
        {"ten values", "30.25,120.5,60,10,90,20170102030405,1,0,7,0", true, 2017, 1, 5, 0, 120.5},
        {"nine values", "30.25,120.5,60,10,90,20170102030405,1,0,7", false, 0, 0, 0, 0, 0},
        {"four-digit date", "1,2,3,4,5,2017,1,0,7,0", true, 2017, 0, 0, 0, 2},
        {"200 alarms", "1,2,3,4,5,20170102030405,1,0,7,0," + many, true, 2017, 1, 5, kGpsAlarmCodesMax, 2},
        {"empty", "", false, 0, 0, 0, 0, 0},
        {"commas only", ",,,,,,,,,,,,", false, 0, 0, 0, 0, 0},
    };
    for (const Case& t : cases) {
        _GPS_Info gps{};
        ALARM_STATE_INFO alarms{};
        // The report has no terminator of its own: a copy sized to the text.
        const std::unique_ptr<char[]> exact(new char[t.text.size() + 1]);
        memcpy(exact.get(), t.text.data(), t.text.size());
        EXPECT_EQ(t.kept, ParseGpsReport(exact.get(), t.text.size(), gps, alarms)) << t.name;
        if (!t.kept) continue;
        EXPECT_EQ(t.year, gps.revTime_year) << t.name;
        EXPECT_EQ(t.month, gps.revTime_month) << t.name;
        EXPECT_EQ(t.second, gps.revTime_second) << t.name;
        EXPECT_EQ(t.alarms, alarms.nAlarmCount) << t.name;
        EXPECT_DOUBLE_EQ(t.longitude, gps.dLongitude) << t.name;
    }
    _GPS_Info gps{};
    ALARM_STATE_INFO alarms{};
    ParseGpsReport(("1,2,3,4,5,20170102030405,1,0,7,0," + many).c_str(), 1000, gps, alarms);
    EXPECT_EQ(static_cast<int>(TranslateAlarmType(1 % 7)), alarms.nAlarmState[0]);
    EXPECT_EQ(static_cast<int>(TranslateAlarmType(160 % 7)), alarms.nAlarmState[159]);
    // The count keeps its low 16 bits.
    ASSERT_TRUE(ParseGpsReport("1,2,3,4,5,2017,1,1,65543,0", 26, gps, alarms));
    EXPECT_EQ(7, gps.wCount);
    EXPECT_EQ(1, gps.bSecondFlag);
}

TEST_F(Gps, ClimateReportsNeedTheirFullLength)
{
    climateReports = {le32Signed(11) + le32Signed(22) + std::string(119, '\0'), le32Signed(25) + le32Signed(60) + std::string(120, '\0')};
    ASSERT_EQ(1, gps->SendGpsSubcribleTempHumidity(c.login(), 1, 0x0304, nullptr));
    ASSERT_TRUE(devsdktest::waitFor([&] { return seen.climateCount() == 1; }));
    const std::vector<std::string> sent = c.seen();
    ASSERT_EQ(1u, sent.size());
    std::string expected(32, '\0');
    expected[0] = 0x68;
    expected[8] = 2;
    expected[12] = static_cast<char>(0xA3);
    expected[26] = 0x04;
    expected[27] = 0x03;
    EXPECT_EQ(expected, sent[0]);
    std::lock_guard<std::mutex> guard(seen.lock);
    EXPECT_EQ(25.0, seen.climate[0].dTemperature);
    EXPECT_EQ(60.0, seen.climate[0].dHumidity);
    EXPECT_EQ(0.0, seen.climate[0].dReserved[15]);
    EXPECT_TRUE(seen.gps.empty());
}

TEST_F(Gps, OneChannelPerTypeUntilStopOrLogout)
{
    ASSERT_EQ(1, gps->SendGpsSubcrible(c.login(), 1, 5, 1));
    ASSERT_EQ(1, gps->SendGpsSubcrible(c.login(), 1, 5, 2));
    EXPECT_EQ(1u, gps->SubscriptionCount());
    ASSERT_EQ(1, gps->SendGpsSubcribleTempHumidity(c.login(), 1, 9, nullptr));
    EXPECT_EQ(2u, gps->SubscriptionCount());

    ASSERT_EQ(1, gps->SendGpsSubcrible(c.login(), 0, 5, 2));
    EXPECT_EQ(1u, gps->SubscriptionCount());
    EXPECT_EQ(nullptr, c.device->get_channel(c.device, 18, 1, 0));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.seen().size() == 4; }));
    EXPECT_EQ(3, ctltest::byteOf(c.seen()[3], 8));

    // A stop with nothing running still tells the device.
    ASSERT_EQ(1, gps->SendGpsSubcrible(c.login(), 0, 0, 0));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.seen().size() == 5; }));

    EXPECT_EQ(0, gps->CloseChannelOfDevice(c.device));
    EXPECT_EQ(0u, gps->SubscriptionCount());
    EXPECT_EQ(nullptr, c.device->get_channel(c.device, 18, 2, 0));

    EXPECT_EQ(0, gps->SendGpsSubcrible(0x1234, 1, 0, 0));
    EXPECT_EQ(0x80000004u, static_cast<unsigned int>(c.manager.GetLastError()));
}

TEST_F(Gps, SilencedCallbacksAndCleanUp)
{
    gpsReports = {kExampleReport, kExampleReport};
    gps->SetGpsRevCallBack(nullptr, 0);
    ASSERT_EQ(1, gps->SendGpsSubcrible(c.login(), 1, 0, 0));
    // The extended callback alone still receives both.
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        return seen.alarms.size() == 2;
    }));
    EXPECT_EQ(0u, seen.gpsCount());
    EXPECT_EQ(0, gps->Uninit());
    EXPECT_EQ(0u, gps->SubscriptionCount());
}

TEST_F(Gps, PositionTextBothWays)
{
    tagNET_IN_SET_DEVICE_POSITION in{sizeof in, {}};
    strcpy(in.szAddress, "12 Harbour Rd, \"dock\" 3");
    tagNET_OUT_SET_DEVICE_POSITION setOut{sizeof setOut};
    ASSERT_EQ(0, gps->SetDevicePosition(c.login(), &in, &setOut, 3000));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        c.script.lastSent("PositionManager.setPosition"),
        R"({"method":"PositionManager.setPosition","params":{"position":{"Address":"12 Harbour Rd, \"dock\" 3"}},"object":41})"))
        << c.script.lastSent("PositionManager.setPosition");
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.lastSent("PositionManager.destroy"),
                                        R"({"method":"PositionManager.destroy","params":null,"object":41})"))
        << c.script.lastSent("PositionManager.destroy");

    tagNET_IN_GET_DEVICE_POSITION getIn{sizeof getIn};
    tagNET_OUT_GET_DEVICE_POSITION getOut{sizeof getOut, {}};
    ASSERT_EQ(0, gps->GetDevicePosition(c.login(), &getIn, &getOut, 3000));
    EXPECT_EQ(std::string(511, 'a'), getOut.szAddress);
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.lastSent("PositionManager.getPosition"),
                                        R"({"method":"PositionManager.getPosition","params":null,"object":41})"))
        << c.script.lastSent("PositionManager.getPosition");

    const size_t before = c.script.jsonRequests().size();
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(gps->SetDevicePosition(c.login(), nullptr, &setOut, 3000)));
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(gps->GetDevicePosition(c.login(), &getIn, nullptr, 3000)));
    tagNET_OUT_GET_DEVICE_POSITION tooSmall{2, {}};
    EXPECT_EQ(0x800001a7u, static_cast<unsigned int>(gps->GetDevicePosition(c.login(), &getIn, &tooSmall, 3000)));
    std::vector<std::string> later = c.script.methods();
    later.erase(later.begin(), later.begin() + static_cast<long>(before));
    for (const std::string& method : later) EXPECT_NE("PositionManager.getPosition", method);
}

// Callbacks replaced while reports arrive on the network thread (a race
// the thread sanitizer would name).
TEST_F(Gps, CallbacksReplacedWhileReportsArrive)
{
    gpsReports.assign(20, kExampleReport);
    ASSERT_EQ(1, gps->SendGpsSubcrible(c.login(), 1, 0, 0));
    for (int i = 0; i < 2000; ++i) gps->SetGpsRevCallBack(i % 2 ? &onGps : nullptr, reinterpret_cast<long>(&seen));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        return seen.alarms.size() == 20;
    }));
    EXPECT_LE(seen.gpsCount(), 20u);
}
