// The position and GPS-status serializers: the address both ways by jq, and
// the status fields with their absent-member rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JsonText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "JqRequest.h"
#include "Utils/NameTables.h"
#include "rpc/PositionSerializers.h"

using rpctest::json;

TEST(PositionSerializers, AddressBothWaysAndChannel)
{
    tagNET_IN_SET_DEVICE_POSITION in{sizeof in, {}};
    strcpy(in.szAddress, "12 Harbour Rd, \"dock\" 3");
    DuzADE::Json::Value params;
    ASSERT_TRUE(serialize(in, params));
    const std::string text = DuzADE::Json::WriteFastText(params);
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(. == {"position":{"Address":"12 Harbour Rd, \"dock\" 3"}})")) << text;
    tagNET_OUT_GET_DEVICE_POSITION out{sizeof out, {}};
    ASSERT_TRUE(deserialize(params, out));
    EXPECT_STREQ(in.szAddress, out.szAddress);
    ASSERT_TRUE(deserialize(json(R"({"position":{"Address":")" + std::string(600, 'a') + "\"}}"), out));
    EXPECT_EQ(511u, strlen(out.szAddress));

    DuzADE::Json::Value gps;
    ASSERT_TRUE(serialize(tagNET_IN_DEV_GPS_INFO{8, 3}, gps));
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(gps), R"(. == {"channel":3})"));
}

TEST(PositionSerializers, GpsStatusFieldsAndAbsentMembers)
{
    tagNET_OUT_DEV_GPS_INFO out{};
    ASSERT_TRUE(deserialize(json(R"({"status":{"Time":[2026,12,19,8,30,5],"Longitude":[120,30,0],
        "Latitude":[30,15,36],"Speed":12.5,"Bearing":90,"Altitude":-3.5,"AntennasStatus":true,
        "PositioningResult":false,"SatelliteCount":9,"WorkStatus":6,"AlarmPoints":[1,2],"HDOP":0.75}})"),
                            out));
    EXPECT_EQ(2026u, out.stuTime.dwYear);
    EXPECT_EQ(5u, out.stuTime.dwSecond);
    EXPECT_DOUBLE_EQ(120500000.0, out.dLongitude);
    EXPECT_DOUBLE_EQ(30260000.0, out.dLatitude);
    EXPECT_DOUBLE_EQ(12.5, out.dSpeed);
    EXPECT_DOUBLE_EQ(-3.5, out.dAltitude);
    EXPECT_EQ(1, out.emAntennasStatus);
    EXPECT_EQ(0, out.emPositioningResult);
    EXPECT_EQ(9, out.nSatelliteCount);
    EXPECT_EQ(5, out.emWorkStatus);
    EXPECT_EQ(2, out.nAlarmCount);
    EXPECT_EQ(static_cast<int>(TranslateAlarmType(2)), out.anAlarmType[1]);
    EXPECT_FLOAT_EQ(0.75f, out.fHDOP);

    // Absent members leave their fields, except the flags and the status.
    ASSERT_TRUE(deserialize(json(R"({"status":{"Time":[2000,1,1,0,0],"WorkStatus":4}})"), out));
    EXPECT_EQ(2026u, out.stuTime.dwYear) << "five time elements change nothing";
    EXPECT_DOUBLE_EQ(12.5, out.dSpeed);
    EXPECT_EQ(2, out.emAntennasStatus);
    EXPECT_EQ(2, out.emPositioningResult);
    EXPECT_EQ(0, out.emWorkStatus);
    EXPECT_EQ(2, out.nAlarmCount);
    struct Case {
        const char* status;
        int work;
    } const cases[] = {{"0", 1}, {"3", 4}, {"5", 0}, {"-1", 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(deserialize(json(std::string(R"({"status":{"WorkStatus":)") + c.status + "}}"), out));
        EXPECT_EQ(c.work, out.emWorkStatus) << c.status;
    }
    std::string many;
    for (int i = 0; i < 200; ++i) many += (i ? "," : "") + std::to_string(i % 3);
    ASSERT_TRUE(deserialize(json(R"({"status":{"AlarmPoints":[)" + many + "]}}"), out));
    EXPECT_EQ(128, out.nAlarmCount);
}
