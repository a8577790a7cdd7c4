// The configurations the generic codec converts with its own serializers and
// with the request framework's, through the exported entry points.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/OwnSerializers.h"
#include "rpc/SmallConfigSerializers.h"

namespace {

template <class T>
int parseRecord(const char* name, const std::string& table, T& out, unsigned* retLen = nullptr)
{
    std::string text = codectest::reply(table);
    return CLIENT_ParseData(name, &text[0], &out, sizeof out, retLen);
}

template <class T>
std::string packRecord(const char* name, const T& in, unsigned inSize = sizeof(T))
{
    std::vector<char> out(1 << 16, 0);
    if (!CLIENT_PacketData(name, const_cast<T*>(&in), inSize, out.data(), static_cast<unsigned>(out.size())))
        return "<failed>";
    return out.data();
}

TEST(OwnSerializers, GpsModulesAndModes)
{
    std::string modules = "[";
    for (int i = 0; i < 20; ++i)
        modules += std::string(i ? "," : "") +
                   R"({"Enable":true,"SampleInterval":5,"CurMode":"beidou","SupportModes":["GPS","BEIDOU","GLONASS",)"
                   R"("MIX","x","GPS","MIX"],"CurModule":"m8","TransferPlatform":["JTBB","Halvex","", "JTBB"]})";
    modules += "]";
    auto gps = std::make_unique<tagCFG_GPS_INFO_ALL>();
    unsigned retLen = 0;
    ASSERT_EQ(parseRecord("GPS", modules, *gps, &retLen), 1);
    EXPECT_EQ(retLen, sizeof(tagCFG_GPS_INFO_ALL));
    EXPECT_EQ(gps->nCfgNum, 16);
    const tagCFG_GPS_INFO& first = gps->stuGpsInfo[0];
    EXPECT_EQ(first.emCurMode, 0); // the lists compare exactly
    EXPECT_EQ(first.nSupportModeNum, 5);
    EXPECT_EQ(first.emSupportModes[3], 4);
    EXPECT_EQ(first.emSupportModes[4], 0);
    EXPECT_EQ(first.nTransferPlatformNum, 3);
    EXPECT_EQ(first.emTransferPlatform[0], 2);
    EXPECT_STREQ(first.szCurModule, "m8");

    tagCFG_GPS_INFO_ALL one{};
    one.nCfgNum = 1;
    one.stuGpsInfo[0] = {2, 1, 2, 0, 5, 2, {1, 9}, "m/8", 1, 30, 1, {2}};
    EXPECT_EQ(packRecord("GPS", one),
              "[ { \"CurMode\" : \"\", \"CurModule\" : \"m\\/8\", \"Enable\" : true, \"NotifyInterval\" : 2, "
              "\"SampleInterval\" : 1, \"SaveDays\" : 30, \"ShowLocation\" : true, \"SupportModes\" : [ \"GPS\", "
              "\"\" ], \"SyncTime\" : false, \"TransferPlatform\" : [ \"JTBB\" ] } ]\n");
    one.nCfgNum = 0;
    EXPECT_EQ(packRecord("GPS", one), "null\n");
}

TEST(OwnSerializers, VtoBasicInformation)
{
    tagCFG_VTO_BASIC_INFO vto{};
    strcpy(vto.szAnalogVersion, "kept");
    ASSERT_EQ(parseRecord("VTOBasicInfo", R"({"DeviceType":4,"Type":2,"Position":3})", vto), 1);
    // The codec zeroes the buffer first, so "kept" is gone even though
    // "AnalogVersion" was absent.
    EXPECT_STREQ(vto.szAnalogVersion, "");
    EXPECT_EQ(vto.emDeviceType, 0);
    EXPECT_EQ(vto.emType, 2);
    EXPECT_EQ(vto.nPosition, 3);
    vto.emDeviceType = 4;
    vto.bFaceDetect = 2;
    EXPECT_EQ(packRecord("VTOBasicInfo", vto), "{ \"AnalogVersion\" : \"\", \"DeviceType\" : 4, \"FaceDetect\" : true, "
                                         "\"Number\" : \"\", \"Position\" : 3, \"Type\" : 2 }\n");
}

TEST(OwnSerializers, WorkTimeAndWifiTruthIsOneOnly)
{
    tagCFG_WORK_TIME_INFO work{};
    ASSERT_EQ(parseRecord("WorkTime", R"({"Enable":true,"WorkTimeStart":"08:30:00","WorkTimeEnd":"17:05:09","OutTimeEnd":9})",
                    work),
              1);
    EXPECT_EQ(work.stuWorkTimeEnd.dwMinute, 5);
    EXPECT_EQ(work.dwOutTimeEnd, 9u);
    work.bEnable = 2;
    EXPECT_EQ(packRecord("WorkTime", work), "{ \"Enable\" : false, \"OutTimeEnd\" : 9, \"OutTimeStart\" : 0, "
                                      "\"WorkTimeEnd\" : \"17:05:09\", \"WorkTimeStart\" : \"08:30:00\" }\n");

    tagCFG_WIFI_SEARCH_INFO wifi[2] = {};
    unsigned retLen = 0;
    std::string text = codectest::reply(R"([{"Enable":true,"Period":4},{"OptimizNotification":1}])");
    ASSERT_EQ(CLIENT_ParseData("AroudWifiSearch", &text[0], wifi, sizeof wifi, &retLen), 1);
    EXPECT_EQ(retLen, sizeof wifi);
    EXPECT_EQ(wifi[0].nPeriod, 4);
    EXPECT_EQ(wifi[1].bOptimizNotification, 1);
    // An array of arrays is one element for dimension 0 and fills nothing.
    text = codectest::reply(R"([[{"Period":4}]])");
    ASSERT_EQ(CLIENT_ParseData("AroudWifiSearch", &text[0], wifi, sizeof wifi, nullptr), 1);
    EXPECT_EQ(wifi[0].nPeriod, 0);
    wifi[0] = {1, 4, 0};
    wifi[1] = {2, 5, 1};
    EXPECT_EQ(packRecord("AroudWifiSearch", wifi[0], sizeof wifi),
              "[ { \"Enable\" : true, \"OptimizNotification\" : false, \"Period\" : 4 }, "
              "{ \"Enable\" : false, \"OptimizNotification\" : true, \"Period\" : 5 } ]\n");
}

TEST(OwnSerializers, LocationVersionAndLightingSchedule)
{
    tagCFG_LOCATION_VER_INFO version{};
    ASSERT_EQ(parseRecord("GPSLocationVersion", R"({"Version":4294967295})", version), 1);
    EXPECT_EQ(version.nVersion, 4294967295u);
    EXPECT_EQ(packRecord("GPSLocationVersion", version), "{ \"Version\" : 4294967295 }\n");

    tagCFG_LIGHTINGSCHEDULE_INFO schedule{};
    std::string rows;
    for (int r = 0; r < 6; ++r) rows += std::string(r ? "," : "") + R"(["1 08:00:00-09:30:00"])";
    ASSERT_EQ(parseRecord("LightingSchedule", R"({"TimeSchedule":[)" + rows + "]}", schedule), 1);
    EXPECT_EQ(schedule.stuTimeSchedule.stuTimeSection[5][0].nEndMin, 30);
    EXPECT_EQ(schedule.stuTimeSchedule.bEnableHoliday, 0);
    const std::string packed = packRecord("LightingSchedule", schedule);
    EXPECT_NE(packed.find("\"1 08:00:00-09:30:00\""), std::string::npos);
    EXPECT_TRUE(codectest::jqAccepts(packed));
}

TEST(OwnSerializers, FrameworkSerializersWork)
{
    tagCFG_CALLFORWARD_INFO forward{};
    forward.bBusyForwardEnable = 1;
    strcpy(forward.szBusyForwardNumber, "8001");
    const std::string text = packRecord("CallForward", forward);
    ASSERT_NE(text, "<failed>");
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
    tagCFG_CALLFORWARD_INFO back{};
    ASSERT_EQ(parseRecord("callforward", text, back), 1);
    EXPECT_STREQ(back.szBusyForwardNumber, "8001");
    EXPECT_EQ(back.bBusyForwardEnable, 1);

    // Array mode with nothing in the input is refused: no record, no text.
    tagCFG_LASER_DIST_MEASURE_INFO laser{1, 1};
    EXPECT_EQ(packRecord("LaserDistMeasure", laser, 0), "<failed>");
    EXPECT_EQ(packRecord("LaserDistMeasure", laser), "{ \"Enable\" : true, \"EncodeBlend\" : true }\n");

    tagCFG_SENSORMODE_INFO mode{2};
    tagCFG_SENSORMODE_INFO modeBack{};
    ASSERT_EQ(parseRecord("SensorMode", packRecord("SensorMode", mode), modeBack), 1);
    EXPECT_EQ(modeBack.emSensorMode, 2);
}

} // namespace
