// Detected objects, traffic vehicles and flow records, persons, candidates,
// pictures and position reports read from the devices' JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JsonText.h"
#include "rpc/DetectedObjects.h"
#include "rpc/PersonReaders.h"

using rpctest::json;

namespace {
std::string points(int count)
{
    std::string s = "[";
    for (int i = 0; i < count; ++i) s += std::string(i ? ", " : "") + "[" + std::to_string(i) + ", 1]";
    return s + "]";
}

template <class T>
std::unique_ptr<T> zeroed()
{
    auto p = std::make_unique<T>();
    memset(static_cast<void*>(p.get()), 0, sizeof(T));
    return p;
}
} // namespace

TEST(DevSdkEventReaders, DetectedObject)
{
    auto object = zeroed<QX_MSG_OBJECT>();
    struct {
        const char* action;
        int code;
    } actions[] = {{"Appear", 1}, {"appear", 1}, {"Walk", 0}};
    for (const auto& a : actions) {
        ParseStrtoObject(json(std::string("{ \"Action\" : \"") + a.action + "\" }"), object.get());
        EXPECT_EQ(a.code, object->nAction) << a.action;
    }
    EXPECT_EQ(0, ParseStrtoObject(json("{ \"Contour\" : " + points(20) +
                                       ", \"MainColor\" : [255, 0, 0, 0], \"StartTimeStamp\" : { \"UTC\" : 0, "
                                       "\"UTCMS\" : 250 }, \"CurrentTimeStamp\" : { \"UTCMS\" : 9 }, "
                                       "\"ObjectType\" : \"" + std::string(200, 'h') + "\", \"BoundingBox\" : [-1, 2, 3, 4],"
                                       " \"Image\" : { \"FilePath\" : \"/a/b.jpg\", \"Width\" : 70000 },"
                                       " \"ColorSimilar\" : { \"Red\" : 9, \"White\" : 7 }, \"TimeType\" : \"relative\" }"),
                                  object.get()));
    EXPECT_EQ(16, object->nPolygonNum);
    EXPECT_EQ(15, object->Contour[15].nx);
    EXPECT_EQ(0xff000000u, object->rgbaMainColor);
    EXPECT_EQ(1, object->bColor);
    EXPECT_EQ(1970u, object->stuStartTime.dwYear);
    EXPECT_EQ(250u, object->stuStartTime.dwMillisecond);
    EXPECT_EQ(9u, object->stuCurrentTime.dwMillisecond);
    EXPECT_EQ(0u, object->stuCurrentTime.dwYear);
    EXPECT_EQ(127u, strlen(object->szObjectType));
    const QX_RECT box = object->BoundingBox;
    EXPECT_EQ(-1, box.nLeft);
    EXPECT_EQ(1, object->bPicEnble);
    const QX_PIC_INFO picture = object->stPicInfo; // an aligned copy of the packed member
    ASSERT_NE(nullptr, picture.pszFilePath);
    EXPECT_STREQ("/a/b.jpg", picture.pszFilePath);
    delete[] picture.pszFilePath;
    EXPECT_EQ(static_cast<uint16_t>(70000), picture.wWidth);
    EXPECT_EQ(9, object->byColorSimilar[0]);
    EXPECT_EQ(7, object->byColorSimilar[7]);
    EXPECT_EQ(1, object->byTimeType);

    ParseStrtoObject(json("{ \"MainColor\" : [1, 2] }"), object.get());
    EXPECT_EQ(0u, object->rgbaMainColor);
    EXPECT_EQ(0, object->bColor);
    EXPECT_EQ(-1, ParseStrtoObject(json("{}"), static_cast<QX_MSG_OBJECT*>(nullptr)));

    auto ex2 = zeroed<tagQX_MSG_OBJECT_EX2>();
    ex2->dwSize = sizeof *ex2;
    EXPECT_EQ(1, ParseStrtoObject(json("{ \"SynopsisExtra\" : { \"Speed\" : 4, \"Direction\" : [[1, 2], [3, 4], [5, 6]] },"
                                       " \"Person\" : { \"Stature\" : 170, \"Direction\" : \"RightToLeft\" },"
                                       " \"LowerBodyColor\" : [1, 2, 3, 4] }"),
                                  ex2.get()));
    EXPECT_EQ(sizeof *ex2, ex2->dwSize);
    EXPECT_EQ(0, ex2->bEnableDirection);
    EXPECT_EQ(4, ex2->nSynopsisSpeed);
    EXPECT_EQ(170, ex2->nPersonStature);
    EXPECT_EQ(2, ex2->emPersonDirection);
    EXPECT_EQ(0x01020304u, ex2->rgbaLowerBodyColor);
    ParseStrtoObject(json("{ \"SynopsisExtra\" : { \"Direction\" : [[1, 2], [3, 4]] } }"), ex2.get());
    EXPECT_EQ(1, ex2->bEnableDirection);
    EXPECT_EQ(4, ex2->stuSynopsisEndLocation.ny);
    EXPECT_EQ(0, ParseStrtoObject(json("{}"), static_cast<tagQX_MSG_OBJECT_EX2*>(nullptr)));
}

TEST(DevSdkEventReaders, TrafficCarAndFlow)
{
    auto car = zeroed<tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO>();
    DuzADE::Json::Value v = json("{ \"VehicleSize\" : \"medium\", \"VehicleColorRGB\" : [1, 2, 3], "
                                 "\"MovingDirection\" : 3, \"EleTagInfoUTC\" : 86400, \"UTC\" : 0, "
                                 "\"DeviceAddress\" : \"" + std::string(500, 'a') + "\", \"Redundance\" : [1, 257, 3],"
                                 " \"DrivingDirection\" : [\"a\", \"b\", \"c\", \"d\"] }");
    EXPECT_EQ(0, ParseStrtoTrafficCar(v, car.get()));
    EXPECT_EQ(8, car->byDirection);
    EXPECT_EQ(-1, car->nVehicleSize);
    EXPECT_EQ(0u, car->stuRGBA[0] | car->stuRGBA[1] | car->stuRGBA[2] | car->stuRGBA[3]);
    EXPECT_EQ(3u, car->emMovingDirection);
    EXPECT_EQ(2u, car->stuEleTagInfoUTC.dwDay);
    EXPECT_EQ(1970u, car->stuSnapTime.dwYear);
    EXPECT_EQ(1u, car->stuSnapTime.dwDay);
    ASSERT_NE(nullptr, car->szDeviceAddress);
    EXPECT_EQ(500u, strlen(car->szDeviceAddress));
    delete[] car->szDeviceAddress;
    EXPECT_EQ(1, car->byRedundance[1]);
    EXPECT_STREQ("c", car->szDrivingDirection[2]);
    v = json("{ \"VehicleSize\" : \"Medium\", \"Direction\" : 2, \"VehicleColorRGB\" : [1, 2, 3, 4] }");
    ParseStrtoTrafficCar(v, car.get());
    EXPECT_EQ(2, car->nVehicleSize);
    EXPECT_EQ(2, car->byDirection);
    EXPECT_EQ(4u, car->stuRGBA[3]);

    int type = 99;
    GetJsonPlateType(json("\"other\""), type);
    EXPECT_EQ(0, type);
    GetJsonVehicleType(json("\"Passerby\""), type);
    EXPECT_EQ(36, type);
    GetJsonVehicleColorType(json("\"Spotted\""), type);
    EXPECT_EQ(36, type);
    GetJsonPlateColorType(json("\"yellowgreen\""), type);
    EXPECT_EQ(9, type);

    auto flow = zeroed<tagNET_TRAFFICFLOWSTATINFO>();
    EXPECT_EQ(0, ParseTrafficStatInfoEx(json("{ \"Rank\" : \"Trunk\", \"UTC\" : 60, \"UTCMS\" : 5, \"Vehicles\" : 12,"
                                             " \"Density\" : 0.5, \"DrivingDirection\" : [\"" + std::string(40, 'd') + "\"] }"),
                                        flow.get()));
    EXPECT_EQ(2, flow->emRank);
    EXPECT_EQ(1u, flow->stuTrafficFlowStat.UTC.dwMinute);
    EXPECT_EQ(5u, flow->stuTrafficFlowStat.UTC.dwMillisecond);
    EXPECT_EQ(12, flow->stuTrafficFlowStat.nVehicles);
    EXPECT_FLOAT_EQ(0.5f, flow->stuTrafficFlowStat.fDensity);
    EXPECT_EQ(31u, strlen(flow->stuTrafficFlowStat.szDrivingDirection[0]));
    ParseTrafficStatInfoEx(json("{ \"Rank\" : \"Highway\" }"), flow.get());
    EXPECT_EQ(0, flow->emRank);
    EXPECT_EQ(12, flow->stuTrafficFlowStat.nVehicles); // the record is not cleared
    EXPECT_EQ(-1, ParseTrafficStatInfo(json("{}"), nullptr));

    tagNET_BULLET_HOLES_INFO hole;
    memset(&hole, 0x55, sizeof hole);
    EXPECT_EQ(1, ParseBulletHolesInfo(json("{ \"Score\" : 8, \"Center\" : [1] }"), &hole));
    EXPECT_EQ(8, hole.nScore);
    EXPECT_EQ(0, hole.stuCenter.nx);
}

TEST(DevSdkEventReaders, PersonsAndCandidates)
{
    auto person = zeroed<tagFACERECOGNITION_PERSON_INFO>();
    std::string images = "[";
    for (int i = 0; i < 60; ++i) images += std::string(i ? ", " : "") + "{ \"Offset\" : " + std::to_string(i) + " }";
    EXPECT_FALSE(ParsePersonInfo(json("{ \"Sex\" : \"female\", \"Birthday\" : \"1990-07-05\", \"Image\" : " + images +
                                      "], \"Country\" : \"CHN\", \"IsCustomType\" : 1, \"Type\" : \"Guest\" }"),
                                 *person));
    EXPECT_EQ(2, person->bySex);
    EXPECT_EQ(1990, person->wYear);
    EXPECT_EQ(7, person->byMonth);
    EXPECT_EQ(5, person->byDay);
    EXPECT_EQ(48, person->wFacePicNum);
    EXPECT_EQ(47u, person->szFacePicInfo[47].dwOffSet);
    EXPECT_STREQ("CH", person->szCountry);
    EXPECT_STREQ("Guest", person->szPersonName);
    EXPECT_EQ(0, person->byType);
    ParsePersonInfo(json("{ \"Sex\" : \"F\" }"), *person);
    EXPECT_EQ(2, person->bySex);

    DuzADE::Json::Value out;
    auto writer = zeroed<tagFACERECOGNITION_PERSON_INFO>();
    strcpy(writer->szPersonName, "Li");
    writer->wYear = 1990;
    writer->byMonth = 7;
    writer->byDay = 5;
    writer->bySex = 1;
    writer->byType = 4;
    writer->wFacePicNum = 500; // more than the record holds: 48 are written
    PacketPersonInfo(out, *writer);
    EXPECT_EQ("Li", out["Name"].asString());
    EXPECT_EQ("1990-7-5", out["Birthday"].asString());
    EXPECT_EQ("Male", out["Sex"].asString());
    EXPECT_EQ("VIP", out["Type"].asString());
    EXPECT_EQ(48u, out["Image"].size());
    EXPECT_FALSE(out.isMember("Comment"));

    auto candidate = zeroed<tagCANDIDATE_INFO>();
    ParseCandidate(json("{ \"Similarity\" : 300, \"Time\" : \"2017-01-02 03:04:05\", \"IsHit\" : true,"
                        " \"Person\" : { \"Comment\" : \"note\" }, \"SceneImage\" : { \"FilePath\" : \"" +
                        std::string(100, 'p') + "\" } }"),
                   *candidate);
    EXPECT_EQ(static_cast<uint8_t>(300), candidate->bySimilarity);
    EXPECT_EQ(5u, candidate->stTime.dwSecond);
    EXPECT_EQ(1, candidate->bIsHit);
    ASSERT_NE(nullptr, candidate->stPersonInfo.pszComment);
    EXPECT_STREQ("note", candidate->stPersonInfo.pszComment);
    delete[] candidate->stPersonInfo.pszComment;
    EXPECT_EQ(63u, strlen(candidate->stuSceneImage.szFilePath));
}

TEST(DevSdkEventReaders, PositionsSourcesAndSmallTables)
{
    EXPECT_EQ(120500000L, TransLongitudetoUInt(json("[120, 30, 0.0]")));
    EXPECT_EQ(0L, TransLongitudetoUInt(json("[120, 30]")));
    EXPECT_EQ(1016666L, TransLongitudetoUInt(json("[1, 1, 1e300]"))) << "seconds past a float read as 0";

    _NET_GPS_STATUS_INFO gps;
    memset(&gps, 0, sizeof gps);
    gps.revTime = NET_TIME{2000, 1, 1, 0, 0, 0};
    EXPECT_EQ(0, ParseGPSStatusInfo(json("{ \"Source\" : \"gps\", \"Time\" : [2017, 1, 2, 3, 4], \"SNR\" : 300,"
                                         " \"Longitude\" : [120, 30, 0.0] }"),
                                    &gps));
    EXPECT_EQ(2, gps.antennaState);
    EXPECT_EQ(2, gps.orientationState);
    EXPECT_EQ(2000u, gps.revTime.dwYear);
    EXPECT_EQ(static_cast<uint8_t>(300), gps.bSNR);
    EXPECT_DOUBLE_EQ(120500000.0, gps.longitude);
    EXPECT_EQ(1, ParseGPSStatusInfo(json("{ \"Source\" : \"InertialNavigation\", \"AntennasStatus\" : true,"
                                         " \"Time\" : [2017, 1, 2, 3, 4, 5] }"),
                                    &gps));
    EXPECT_EQ(1, gps.antennaState);
    EXPECT_EQ(2017u, gps.revTime.dwYear);

    tagDEV_SRC_INFO source{};
    ParseSrcInfo(json("{ \"SrcEvent\" : \"VideoMotion\", \"SrcTime\" : \"2017-01-02 03:04:05.7\", \"SrcChannel\" : 3 }"),
                 &source);
    EXPECT_STREQ("VideoMotion", source.szSrcEvent);
    EXPECT_EQ(7u, source.stuSrcTime.dwMillisecond);
    EXPECT_EQ(3, source.nSrcChannel);

    tagEM_VEHICLE_DATA_TYPE data = EM_VEHICLE_DATA_HISTORY;
    ParseVehicleDataType(json("{ \"DataType\" : \"realtime\" }"), data);
    EXPECT_EQ(EM_VEHICLE_DATA_REALTIME, data);
    ParseVehicleDataType(json("{}"), data);
    EXPECT_EQ(EM_VEHICLE_DATA_UNKNOWN, data);
    tagALARM_TALKING_INVITE_INFO invite{};
    invite.emCaller = 5;
    ParseTalkingCallerType(json("{ \"Caller\" : \"PLATFORM\" }"), &invite);
    EXPECT_EQ(1, invite.emCaller);
    tagEVENT_JUNCTION_CUSTOM_INFO weights{9, 9, 9};
    EXPECT_TRUE(ParseCustomInfo(json("{ \"WeighInfo\" : { \"Rough\" : 3000, \"Tare\" : 1000 } }"), weights));
    EXPECT_EQ(3000u, weights.nRoughWeight);
    EXPECT_EQ(0u, weights.nNetWeight);
}

// The vehicle size is a bit of its own per exact name; anything else, or no
// size at all, is unknown.
TEST(DevSdkEventReaders, TrafficCarVehicleSizes)
{
    const struct {
        const char* member;
        int size;
    } cases[] = {
        {"", -1},
        {R"("VehicleSize" : "Light-duty")", 1},
        {R"("VehicleSize" : "Medium")", 2},
        {R"("VehicleSize" : "Oversize")", 4},
        {R"("VehicleSize" : "Minisize")", 8},
        {R"("VehicleSize" : "Largesize")", 16},
        {R"("VehicleSize" : "largesize")", -1},
        {R"("VehicleSize" : 2)", -1},
        {R"("VehicleSize" : null)", -1},
    };
    auto car = zeroed<tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO>();
    for (const auto& c : cases) {
        DuzADE::Json::Value v = json(std::string("{ ") + c.member + " }");
        EXPECT_EQ(0, ParseStrtoTrafficCar(v, car.get()));
        EXPECT_EQ(c.size, car->nVehicleSize) << c.member;
    }
}

// Plate type, event, violation code and the first driving direction are the
// device's own codes: each lands whole in its field, cut to the field.
TEST(DevSdkEventReaders, TrafficCarCodesAsSent)
{
    auto car = zeroed<tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO>();
    DuzADE::Json::Value v = json(R"({ "PlateType" : "Yellow\u00e9", "Event" : "TrafficJunction",
        "ViolationCode" : ")" + std::string(40, '7') + R"(", "DrivingDirection" : ["Approach", "East", null] })");
    ASSERT_EQ(0, ParseStrtoTrafficCar(v, car.get()));
    EXPECT_STREQ("Yellow\xc3\xa9", car->szPlateType);
    EXPECT_STREQ("TrafficJunction", car->szEvent);
    EXPECT_EQ(std::string(31, '7'), car->szViolationCode);
    EXPECT_STREQ("Approach", car->szDrivingDirection[0]);
    EXPECT_STREQ("East", car->szDrivingDirection[1]);
    EXPECT_STREQ("", car->szDrivingDirection[2]);
}
