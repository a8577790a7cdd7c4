// Telemetry pushes as a device sends them: the JSON of client.notifyUAVInfo
// with one frame, made by python's struct and crcmod, as its binary part.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "UavTestSupport.h"
#include "mavlink/ReqNotifyUAVInfo.h"

namespace {


// The push parsed and its frame decoded; the record's structure as T, or
// null when no record came.
struct Push {
    explicit Push(const std::string& frame, const std::string& method = "client.notifyUAVInfo")
    {
        const std::string json = R"({"method":")" + method + R"(","params":{"length":)" +
                                 std::to_string(frame.size()) + "}}";
        parsed = parser.Deserialize(json.c_str(), static_cast<int>(json.size())) == 0;
        decoded = parsed && parser.OnDesUAVInfo(frame.data(), static_cast<int>(frame.size()));
        parser.GetResponse(info);
    }
    template <class T>
    const T* as(tagEM_UAVINFO_TYPE type) const
    {
        EXPECT_TRUE(decoded);
        EXPECT_EQ(type, info.emType);
        EXPECT_EQ(static_cast<int>(sizeof(T)), info.nInfoSize);
        return decoded && info.emType == type ? static_cast<const T*>(info.pInfo) : nullptr;
    }
    CReqNotifyUAVInfo parser;
    bool parsed = false, decoded = false;
    tagNET_UAVINFO info{};
};

} // namespace

TEST(UAVTelemetry, HeartbeatFlightModeAndFlags)
{
    struct Case {
        int type, mode, baseMode;
        int wantVehicle, wantMode;
    };
    const Case cases[] = {{2, 5, 0x81, 2, 105}, {2, 14, 0, 2, 0}, {13, 5, 0, 13, 0}, {30, 5, 0, 0, 0},
                          {1, 9, 0, 1, 0},      {1, 15, 0, 1, 15}, {10, 4, 0, 10, 204}, {10, 5, 0, 10, 0}};
    for (const Case& c : cases) {
        // custom_mode, type, autopilot, base_mode, system_status, mavlink_version
        Push push(uavtest::frame(0, "<IBBBBB",
                                 "[" + std::to_string(c.mode) + ", " + std::to_string(c.type) + ", 3, " +
                                     std::to_string(c.baseMode) + ", 4, 3]"));
        const auto* beat = push.as<NET_UAV_HEARTBEAT>(EM_UAVINFO_TYPE_HEARTBEAT);
        ASSERT_TRUE(beat);
        EXPECT_EQ(c.wantVehicle, beat->nVehicleType) << c.type;
        EXPECT_EQ(c.wantMode, beat->emUAVMode) << c.type << "/" << c.mode;
        EXPECT_EQ(4, beat->nSystemStatus);
        EXPECT_EQ(c.baseMode >> 7, beat->bArmed);
        EXPECT_EQ(0, beat->bManualInput + beat->bHILEnabled + beat->bStabilizeEnabled + beat->bGuidedEnabled +
                         beat->bAutoEnabled + beat->bTestEnabled);
    }
    EXPECT_EQ(5, CUAVHeartBeat::ConverCustomMode(105));
    EXPECT_EQ(0, CUAVHeartBeat::ConverCustomMode(217));
}

TEST(UAVTelemetry, RecordsOfTheOtherMessages)
{
    {
        // present, enabled, health, load, voltage, current, drop, errors_comm, errors 1-4, remaining
        Push push(uavtest::frame(1, "<IIIHHhHHHHHHb", "[11, 9, 1, 500, 12000, -5, 0, 0, 1, 2, 3, 4, 80]"));
        const auto* status = push.as<NET_UAV_SYS_STATUS>(EM_UAVINFO_TYPE_SYS_STATUS);
        ASSERT_TRUE(status);
        ASSERT_EQ(3, status->nSensorCount);
        const int want[3][3] = {{1, 1, 1}, {2, 0, 0}, {4, 1, 0}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(want[i][0], status->stuSensors[i].nSensorNumber);
            EXPECT_EQ(want[i][1], status->stuSensors[i].bEnabled);
            EXPECT_EQ(want[i][2], status->stuSensors[i].bHealthy);
        }
        EXPECT_EQ(0, status->stuSensors[3].nSensorNumber);
        EXPECT_EQ(12000, status->nBatteryVoltage);
        EXPECT_EQ(-5, status->nBatteryCurrent);
        EXPECT_EQ(2, status->nErrorCount[0]);
        EXPECT_EQ(4, status->nErrorCount[2]);
        EXPECT_EQ(80, status->nBatteryRemaining);
    }
    {
        // visible, prn[20], used[20], elevation[20], azimuth[20], snr[20]
        std::string values = "[9";
        for (int block = 0; block < 5; ++block)
            for (int i = 0; i < 20; ++i) values += ", " + std::to_string(i == 0 ? (block == 1 ? 1 : 200) : 0);
        Push push(uavtest::frame(25, "<B100B", values + "]"));
        const auto* gps = push.as<NET_UAV_GPS_STATUS>(EM_UAVINFO_TYPE_GPS_STATUS);
        ASSERT_TRUE(gps);
        EXPECT_EQ(9, gps->nVisibleSatellites);
        EXPECT_EQ(200, gps->stuSatellites[0].nAzimuth);
        EXPECT_EQ(1, gps->stuSatellites[0].bUsed);
        EXPECT_EQ(200, gps->stuSatellites[0].nPRN);
        EXPECT_EQ(0, gps->stuSatellites[1].bUsed);
    }
    {
        Push push(uavtest::frame(158, "<iiiBB", "[-4500, 1000, 250, 1, 1]"));
        const auto* mount = push.as<NET_UAV_MOUNT_STATUS>(EM_UAVINFO_TYPE_MOUNT_STATUS);
        ASSERT_TRUE(mount);
        EXPECT_FLOAT_EQ(10.0f, mount->fPointingB);
        EXPECT_FLOAT_EQ(-45.0f, mount->fPointingA);
        EXPECT_FLOAT_EQ(2.5f, mount->fPointingC);
        EXPECT_EQ(1, mount->nValue[0]);
        EXPECT_EQ(0, mount->nValue[1]) << "past the 14 bytes that came";
    }
    {
        // time_boot_ms, lat, lon, alt, relative_alt, vx, vy, vz, hdg
        Push push(uavtest::frame(33, "<IiiiihhhH", "[0, 301000000, 1202000000, -15, 52345, -3, 4, 5, 90]"));
        const auto* position = push.as<NET_UAV_GLOBAL_POSITION>(EM_UAVINFO_TYPE_GLOBAL_POSITION);
        ASSERT_TRUE(position);
        EXPECT_FLOAT_EQ(30.1f, position->fLatitude);
        EXPECT_FLOAT_EQ(120.2f, position->fLongitude);
        EXPECT_EQ(-1, position->nAltitude);
        EXPECT_EQ(5234, position->nRelativeAltitude);
        EXPECT_EQ(-3, position->nVx);
        EXPECT_EQ(5, position->nVz);
    }
    {
        Push push(uavtest::frame(253, "<B50s", "[3, \"" + std::string(50, 'W') + "\"]"));
        const auto* text = push.as<NET_UAV_STATUSTEXT>(EM_UAVINFO_TYPE_STATUSTEXT);
        ASSERT_TRUE(text);
        EXPECT_EQ(3, text->nSeverity);
        EXPECT_EQ(std::string(50, 'W'), std::string(text->szText));
        EXPECT_EQ(std::string(14, '\0'), std::string(text->szText + 50, 14));
    }
    {
        // time_usec, lat, lon, alt, eph, epv, vel, cog, fix_type, satellites_visible
        Push push(uavtest::frame(24, "<QiiiHHHHBB", "[0, 1, 2, 3, 65535, 7, 1234, 9, 3, 11]"));
        const auto* raw = push.as<NET_UAV_GPS_RAW>(EM_UAVINFO_TYPE_GPS_RAW);
        ASSERT_TRUE(raw);
        EXPECT_EQ(-1, raw->nEph);
        EXPECT_EQ(1234, raw->nVel);
        EXPECT_EQ(11, raw->nVisibleSatellites);
    }
    {
        // time_boot_ms, roll, pitch, yaw (radians), then the speeds
        Push push(uavtest::frame(30, "<7f", "[0, 3.14159265, -1.5707963, 0.5, 9, 9, 9]"));
        const auto* attitude = push.as<NET_UAV_ATTITUDE>(EM_UAVINFO_TYPE_ATTITUDE);
        ASSERT_TRUE(attitude);
        EXPECT_NEAR(180.0, attitude->fRoll, 1e-4);
        EXPECT_NEAR(-90.0, attitude->fPitch, 1e-4);
        EXPECT_NEAR(28.6478898, attitude->fYaw, 1e-4);
    }
    {
        Push hud(uavtest::frame(74, "<ffffhH", "[1, 2.5, 100.25, -0.5, 90, 50]"));
        const auto* vfr = hud.as<NET_UAV_VFR_HUD>(EM_UAVINFO_TYPE_VFR_HUD);
        ASSERT_TRUE(vfr);
        EXPECT_FLOAT_EQ(2.5f, vfr->fGroundSpeed);
        EXPECT_FLOAT_EQ(100.25f, vfr->fAltitude);
        EXPECT_FLOAT_EQ(-0.5f, vfr->fClimbRate);
        Push current(uavtest::frame(42, "<H", "[513]"));
        const auto* mission = current.as<NET_UAV_MISSION_CURRENT>(EM_UAVINFO_TYPE_MISSION_CURRENT);
        ASSERT_TRUE(mission);
        EXPECT_EQ(513, mission->nSequence);
        // time_boot_ms, chancount, 18 channels, rssi
        std::string channels = "[0, 18";
        for (int i = 0; i < 18; ++i) channels += ", 1500";
        Push rc(uavtest::frame(65, "<IB18HB", channels + ", 77]"));
        const auto* radio = rc.as<NET_UAV_RC_CHANNELS>(EM_UAVINFO_TYPE_RC_CHANNELS);
        ASSERT_TRUE(radio);
        EXPECT_EQ(77, radio->nRSSI);
    }
}

TEST(UAVTelemetry, SystemTimeIsUtcAsDateSaysIt)
{
    bool ok = false;
    const std::string date = devsdktest::runCommand("date -u -d @1 '+%Y %m %d %H %M %S'", ok);
    ASSERT_TRUE(ok);
    unsigned year, month, day, hour, minute, second;
    ASSERT_EQ(6, sscanf(date.c_str(), "%u %u %u %u %u %u", &year, &month, &day, &hour, &minute, &second));
    Push push(uavtest::frame(2, "<QI", "[1000000, 77]"));
    const auto* time = push.as<NET_UAV_SYS_TIME>(EM_UAVINFO_TYPE_SYS_TIME);
    ASSERT_TRUE(time);
    const unsigned got[6] = {time->stuUTC.dwYear, time->stuUTC.dwMonth,  time->stuUTC.dwDay,
                             time->stuUTC.dwHour, time->stuUTC.dwMinute, time->stuUTC.dwSecond};
    const unsigned want[6] = {year, month, day, hour, minute, second};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(want[i], got[i]) << i;
    EXPECT_EQ(77u, time->nBootTime);

    Push epoch(uavtest::frame(2, "<QI", "[0, 5]"));
    const auto* zero = epoch.as<NET_UAV_SYS_TIME>(EM_UAVINFO_TYPE_SYS_TIME);
    ASSERT_TRUE(zero);
    EXPECT_EQ(0u, zero->stuUTC.dwYear + zero->stuUTC.dwMonth + zero->stuUTC.dwDay + zero->stuUTC.dwSecond);
}

TEST(UAVTelemetry, PushesThatGiveNoRecord)
{
    Push other(uavtest::frame(36, "<IHH", "[1, 2, 3]"));
    EXPECT_TRUE(other.parsed);
    EXPECT_FALSE(other.decoded) << "an id outside the twelve";
    EXPECT_EQ(0, other.info.emType);

    std::string broken = uavtest::frame(0, "<IBBBBB", "[5, 2, 3, 129, 4, 3]");
    broken[8] ^= 1;
    EXPECT_FALSE(Push(broken).decoded) << "checksum";
    EXPECT_FALSE(Push(uavtest::frame(0, "<IBBBBB", "[5, 2, 3, 129, 4, 3]"), "client.notifyOther").parsed);

    // A shortened payload decodes only what came: the rest reads 0.
    Push shortHud(uavtest::frame(74, "<ff", "[1, 2.5]"));
    const auto* vfr = shortHud.as<NET_UAV_VFR_HUD>(EM_UAVINFO_TYPE_VFR_HUD);
    ASSERT_TRUE(vfr);
    EXPECT_FLOAT_EQ(2.5f, vfr->fGroundSpeed);
    EXPECT_EQ(0.0f, vfr->fAltitude);

    CReqNotifyUAVInfo parser;
    EXPECT_FALSE(parser.OnDesUAVInfo(nullptr, 10));
    EXPECT_FALSE(parser.OnDesUAVInfo("x", -1));
}
