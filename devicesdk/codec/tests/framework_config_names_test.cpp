// Configurations whose entries the request framework's serializers convert,
// through the exported entry points: packing writes the device's members,
// and parsing the packedNamed text gives the record back.
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "rpc/CabinLedSerializers.h"
#include "rpc/CustomAudioConfig.h"
#include "rpc/DoorIntercomSerializers.h"
#include "rpc/PtzConfigSerializers.h"
#include "rpc/VideoAnalysisSerializers.h"
#include "rpc/OsdWidgetSerializers.h"
#include "rpc/DeviceIdentitySerializers.h"
#include "rpc/NetworkServiceSerializers.h"
#include "rpc/PoliceTerminalSerializers.h"
#include "rpc/TrafficRadarSerializers.h"
#include "rpc/VideoChannelConfigSerializers.h"
#include "rpc/VideoTalkHomeConfig.h"
#include "Utils/NameTables.h"

namespace {

template <class T>
std::string packedNamed(const char* name, const T& in)
{
    return codectest::pack(name, &in, sizeof in);
}

template <class T>
T parsedNamed(const char* name, const std::string& text, T out = T{})
{
    EXPECT_EQ(1, codectest::parse(name, codectest::reply(text), &out, sizeof out)) << name << ": " << text;
    return out;
}

template <class T>
std::unique_ptr<T> zeroed()
{
    auto p = std::make_unique<T>();
    memset(static_cast<void*>(p.get()), 0, sizeof(T));
    return p;
}

} // namespace

TEST(FrameworkConfigNames, DoorBellSoundBothWays)
{
    tagCFG_DOOR_BELLSOUND_INFO bell{1, 80, {}};
    memset(bell.szRingFile, 'r', sizeof bell.szRingFile); // full width, no terminator
    const std::string text = packedNamed("DoorBellSound", bell);
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
    EXPECT_NE(std::string::npos, text.find("\"RingVolume\" : 80")) << text;
    const auto back = parsedNamed<tagCFG_DOOR_BELLSOUND_INFO>("DoorBellSound", text);
    EXPECT_EQ(1, back.bSilenceEnable);
    EXPECT_EQ(80u, back.nRingVolume);
    EXPECT_EQ(std::string(63, 'r'), back.szRingFile); // read into its width with the terminator
}

TEST(FrameworkConfigNames, VtoCallInfoBothWaysAndItsRoomRule)
{
    tagCFG_VTO_CALL_INFO_EXTEND call{};
    strcpy(call.szMainVtoIP, "10.0.0.8");
    call.bGroupCallEnable = 1;
    strcpy(call.szManagerNumber, "888");
    strcpy(call.szUrgentNumber, "999");
    call.stuTimeSection = {1, 8, 0, 0, 18, 30, 0};
    call.nMaxExtensionIndex = 5;
    call.emRoomRule = 2;
    const std::string text = packedNamed("VTOCallInfo", call);
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
    EXPECT_NE(std::string::npos, text.find("\"TimeSection\" : \"1 08:00:00-18:30:00\"")) << text;
    EXPECT_NE(std::string::npos, text.find("\"RoomRule\" : \"Noserial\"")) << text;
    const auto back = parsedNamed<tagCFG_VTO_CALL_INFO_EXTEND>("VTOCallInfo", text);
    EXPECT_EQ(0, memcmp(&call, &back, sizeof call));

    for (int rule : {0, 3, -1}) {
        call.emRoomRule = rule;
        EXPECT_NE(std::string::npos, packedNamed("VTOCallInfo", call).find("\"RoomRule\" : \"\"")) << rule;
    }
    EXPECT_EQ(0, parsedNamed<tagCFG_VTO_CALL_INFO_EXTEND>("VTOCallInfo", R"({"RoomRule":"Mixed"})").emRoomRule);
    EXPECT_EQ(1, parsedNamed<tagCFG_VTO_CALL_INFO_EXTEND>("VTOCallInfo", R"({"RoomRule":"Serial"})").emRoomRule);
}

TEST(FrameworkConfigNames, PowerUpActions)
{
    struct Case {
        int function;
        const char* name;
    } cases[] = {{-1, "Auto"}, {0, ""}, {1, "Scan"}, {4, "Tour"}, {5, ""}, {-2, ""}};
    for (const Case& c : cases) {
        tagCFG_PTZ_POWERUP_INFO in{1, c.function, 3, 4, 5, 6};
        const std::string text = packedNamed("PowerUp", in);
        EXPECT_NE(std::string::npos, text.find(std::string("\"Function\" : \"") + c.name + "\"")) << text;
        const auto back = parsedNamed<tagCFG_PTZ_POWERUP_INFO>("PowerUp", text);
        EXPECT_EQ(c.name[0] || c.function == 0 ? c.function : 0, back.nFunction) << text;
        EXPECT_EQ(6, back.nTourId);
        EXPECT_EQ(3, back.nScanId);
    }
    EXPECT_EQ(0, parsedNamed<tagCFG_PTZ_POWERUP_INFO>("PowerUp", R"({"Function":"Home"})").nFunction);
}

TEST(FrameworkConfigNames, PrivacyMasksRoundTripExceptShapeAndPosition)
{
    auto in = zeroed<tagCFG_PRIVACY_MASKING_INFO>();
    in->nMaskingNum = 2;
    tagCFG_PRIVACY_MASKING& first = in->stuMasking[0];
    first.bEnable = 1;
    first.fPosition[0] = 1.5f;
    first.emShapeType = 2;
    first.stuRect = {-1, 2, 300, 400};
    first.nPolygonPoint = 2;
    first.stuPolygon[0] = {10, 20};
    first.stuPolygon[1] = {30, 40};
    first.stuColor = {20, 1, 2, 3, 4};
    first.emMosaicType = 3;
    in->stuMasking[1].emMosaicType = 6;
    const std::string text = packedNamed("PrivacyMasking", *in);
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
    EXPECT_NE(std::string::npos, text.find("\"Mosaic\" : 16")) << text;
    EXPECT_NE(std::string::npos, text.find("\"ShapeType\" : { \"ShapeType\" : \"Polygon\" }")) << text;
    EXPECT_NE(std::string::npos, text.find("\"Color\" : null")) << text; // the second mask's size is 0

    // Read back: all but the two members the writer and reader spell apart,
    // and the colour, which is read only into a mask whose colour size is
    // already set (the entry point clears the record first).
    auto expected = zeroed<tagCFG_PRIVACY_MASKING_INFO>();
    ASSERT_EQ(1, codectest::parse("PrivacyMasking", codectest::reply(text), expected.get(), sizeof *expected));
    auto want = zeroed<tagCFG_PRIVACY_MASKING_INFO>();
    *want = *in;
    want->stuMasking[0].fPosition[0] = 0;
    want->stuMasking[0].emShapeType = 0;
    want->stuMasking[1].emMosaicType = 0; // not written, left as it was
    want->stuMasking[0].stuColor = {};
    EXPECT_EQ(0, memcmp(want.get(), expected.get(), sizeof *want));

    // The reader's own spellings.
    auto spelled = zeroed<tagCFG_PRIVACY_MASKING_INFO>();
    ASSERT_EQ(1, codectest::parse("PrivacyMasking", codectest::reply(R"([{"Enable":1,"ShapeType":{"ShapType":"Rect"},
        "Postion":[0,0,0],"Position":[0.5,1,2],"Mosaic":12}])"), spelled.get(), sizeof *spelled));
    EXPECT_EQ(1, spelled->stuMasking[0].emShapeType);
    EXPECT_FLOAT_EQ(0.5f, spelled->stuMasking[0].fPosition[0]);
    EXPECT_EQ(0, spelled->stuMasking[0].bEnable); // a number is no boolean here
    EXPECT_EQ(0, spelled->stuMasking[0].emMosaicType);

    // A colour is taken where the caller set its size.
    DuzADE::Json::Value masks;
    ASSERT_TRUE(DuzADE::Json::ReadText(R"([{"Color":[9,8,7,6]}])", 22, masks));
    spelled->stuMasking[0].stuColor.nStructSize = 20;
    ASSERT_TRUE(deserialize(masks, *spelled));
    EXPECT_EQ(6, spelled->stuMasking[0].stuColor.nAlpha);

    EXPECT_EQ(1, codectest::parse("PrivacyMasking", codectest::reply("[]"), spelled.get(), sizeof *spelled));
    EXPECT_EQ(0, spelled->nMaskingNum);
    DuzADE::Json::Value tooMany(::Json::arrayValue);
    for (int i = 0; i < 65; ++i) tooMany.append(DuzADE::Json::Value(::Json::objectValue));
    spelled->nMaskingNum = 3;
    EXPECT_FALSE(deserialize(tooMany, *spelled));
    EXPECT_EQ(3, spelled->nMaskingNum);
    EXPECT_FALSE(deserialize(DuzADE::Json::Value(::Json::objectValue), *spelled));
}

TEST(FrameworkConfigNames, CabinLedScheduleSwitch)
{
    EXPECT_EQ(1, parsedNamed<tagCFG_CABINLED_TIME_SCHEDULE>("CabinLedTimeSchedule",
                                                       packedNamed("CabinLedTimeSchedule", tagCFG_CABINLED_TIME_SCHEDULE{7}))
                     .bEnable);
    EXPECT_EQ(0, parsedNamed<tagCFG_CABINLED_TIME_SCHEDULE>("CabinLedTimeSchedule", R"({"Enable":false})",
                                                       tagCFG_CABINLED_TIME_SCHEDULE{1})
                     .bEnable);
}

TEST(FrameworkConfigNames, TrafficMosaicAndSceneSnapshotsRoundTrip)
{
    const tagCFG_TRAFFIC_SNAP_MOSAIC_INFO mosaic{1, 40, 1};
    const auto mosaicBack = parsedNamed<tagCFG_TRAFFIC_SNAP_MOSAIC_INFO>("TrafficSnapMosaic", packedNamed("TrafficSnapMosaic", mosaic));
    EXPECT_EQ(0, memcmp(&mosaic, &mosaicBack, sizeof mosaic));

    auto scene = zeroed<tagCFG_SCENE_SNAPSHOT_RULE_INFO>();
    scene->nPresetNum = 2;
    scene->stuPreset[1].nPresetID = 4;
    scene->stuPreset[1].nRetSnapShotRuleNum = 1;
    tagCFG_SNAPSHOT_RULE& rule = scene->stuPreset[1].stuSnapShotRule[0];
    rule.dwRuleType = AlarmTypeToInt("CrossLineDetection");
    rule.nRepeatInterval = 30;
    rule.emSnapShotType[0] = 2;
    rule.nSingleInterval[3] = 5;
    const std::string text = packedNamed("SceneSnapShotWithRule", *scene);
    EXPECT_TRUE(codectest::jqAccepts(text)) << text;
    EXPECT_NE(std::string::npos, text.find("\"RuleType\" : \"CrossLineDetection\"")) << text;
    auto back = zeroed<tagCFG_SCENE_SNAPSHOT_RULE_INFO>();
    ASSERT_EQ(1, codectest::parse("SceneSnapShotWithRule", codectest::reply(text), back.get(), sizeof *back));
    EXPECT_EQ(0, memcmp(scene.get(), back.get(), sizeof *scene));
}

TEST(FrameworkConfigNames, ChannelAndOsdEntriesRoundTrip)
{
    const tagCFG_VIDEOIN_DAYNIGHT_INFO dayNight{{{1, 7, 3, 4}, {2, 1, 0, 9}, {0, 0, 1, 2}}};
    const auto dayNightBack = parsedNamed<tagCFG_VIDEOIN_DAYNIGHT_INFO>("VideoInDayNight", packedNamed("VideoInDayNight", dayNight));
    EXPECT_EQ(0, memcmp(&dayNight, &dayNightBack, sizeof dayNight));

    tagCFG_OSD_SYSABNORMAL_INFO abnormal{};
    abnormal.bEncodeBlend = 1;
    abnormal.nDisplayTime = 30;
    abnormal.bSDFailure = 1;
    const std::string abnormalText = packedNamed("OSDSysAbnormal", abnormal);
    EXPECT_TRUE(codectest::jqAccepts(abnormalText)) << abnormalText;
    const auto abnormalBack = parsedNamed<tagCFG_OSD_SYSABNORMAL_INFO>("OSDSysAbnormal", abnormalText);
    EXPECT_EQ(0, memcmp(&abnormal, &abnormalBack, sizeof abnormal));

    tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO stat{1, {20, 1, 2, 3, 4}, {20, 5, 6, 7, 8}, 9, {20, 0, 0, 100, 50}, 1, 0};
    const auto statBack = parsedNamed<tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO>("VideoWidgetNumberStat",
                                                                     packedNamed("VideoWidgetNumberStat", stat));
    EXPECT_EQ(0, memcmp(&stat, &statBack, sizeof stat));

    EXPECT_EQ(12, parsedNamed<tagCFG_VIDEO_WIDGET2_INFO>("VideoWidget2", packedNamed("VideoWidget2", tagCFG_VIDEO_WIDGET2_INFO{12}))
                      .nOSDLineSpacing);
    const tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO weather{1, 0x80000001u};
    const auto weatherBack = parsedNamed<tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO>("AtmosphereOSD", packedNamed("AtmosphereOSD", weather));
    EXPECT_EQ(0, memcmp(&weather, &weatherBack, sizeof weather));
}

TEST(FrameworkConfigNames, RadarLightsPoliceAndHttpsRoundTrip)
{
    tagCFG_VELKOR_RADAR radar{};
    radar.nAngle = 30;
    radar.bLowSpeed = 1;
    radar.nSmallTriggerLow = 5;
    radar.nSmallLimitUp = 60;
    strcpy(radar.szName, "front");
    radar.nDetectMode = 1;
    const std::string radarText = packedNamed("VelkorRadar", radar);
    EXPECT_TRUE(codectest::jqAccepts(radarText)) << radarText;
    const auto radarBack = parsedNamed<tagCFG_VELKOR_RADAR>("VelkorRadar", radarText);
    EXPECT_EQ(0, memcmp(&radar, &radarBack, sizeof radar));

    tagCFG_PARK_SPACE_OUT_LIGHT_INFO lights{};
    lights.stuNormalFull.nState[0] = 1;
    lights.stuSpecialFree.nState[5] = 2;
    const auto lightsBack = parsedNamed<tagCFG_PARK_SPACE_OUT_LIGHT_INFO>("ParkSpaceOutLight", packedNamed("ParkSpaceOutLight", lights));
    EXPECT_EQ(0, memcmp(&lights, &lightsBack, sizeof lights));

    auto police = zeroed<tagCFG_POLICEID_MAP_INFO>();
    police->nIDCount = 2;
    strcpy(police->szPoliceID[0], "010203");
    memset(police->szPoliceID[1], '9', 31);
    const auto policeBack = parsedNamed<tagCFG_POLICEID_MAP_INFO>("PoliceMap", packedNamed("PoliceMap", *police));
    EXPECT_EQ(0, memcmp(police.get(), &policeBack, sizeof *police));

    tagCFG_HTTPS_INFO https{};
    https.bEnable = 1;
    https.nPort = 443;
    strcpy(https.szCountry, "XY");
    strcpy(https.szLocatity, "Town");
    strcpy(https.szPath, "/cert/server.pem");
    https.nUsefulLife = 730;
    const std::string httpsText = packedNamed("Https", https);
    EXPECT_NE(std::string::npos, httpsText.find("\"Locatity\" : \"Town\"")) << httpsText;
    const auto httpsBack = parsedNamed<tagCFG_HTTPS_INFO>("Https", httpsText);
    EXPECT_EQ(0, memcmp(&https, &httpsBack, sizeof https));
}

TEST(FrameworkConfigNames, IdentityIsReadOnly)
{
    const auto info = parsedNamed<tagCFG_DEVICE_INFO>("DeviceInfo", R"({"Serial":"SN1","Mode":"M","Resolution":"720P"})");
    EXPECT_STREQ("SN1", info.szSerial);
    EXPECT_STREQ("720P", info.szResolution);
    EXPECT_EQ("<failed>", packedNamed("DeviceInfo", info));
}

// The device class is a method's reply, read from its "params" as the device
// sends it, not from a configuration table.
TEST(FrameworkConfigNames, DeviceClassFromTheMethodReply)
{
    const struct {
        const char* reply;
        int deviceClass;
    } cases[] = {
        {R"({"result":true,"params":{"type":"NVR"}})", DeviceClassOf("NVR")},
        {R"({"result":true,"params":{"type":"VTO"}})", DeviceClassOf("VTO")},
        {R"({"result":true,"params":{"type":"Toaster"}})", 0},
        {R"({"result":true,"params":{"table":{"type":"NVR"}}})", 0},
    };
    for (const auto& c : cases) {
        tagCFG_DEVICE_CLASS_INFO out;
        memset(&out, 0x5a, sizeof out);
        unsigned retLen = 0;
        ASSERT_EQ(1, codectest::parse("magicBox.getDeviceClass", c.reply, &out, sizeof out, &retLen)) << c.reply;
        EXPECT_EQ(c.deviceClass, out.emDeviceClass) << c.reply;
        EXPECT_EQ(sizeof out, retLen);
    }
    EXPECT_NE(0, DeviceClassOf("NVR"));
    tagCFG_DEVICE_CLASS_INFO out{};
    EXPECT_EQ(0, codectest::parse("magicBox.getDeviceClass", R"({"result":false,"params":{"type":"NVR"}})", &out,
                                  sizeof out));
    EXPECT_EQ(0, codectest::parse("magicBox.getDeviceClass", R"({"result":true,"params":{"type":"NVR"}})", &out,
                                  sizeof out - 1));
}

namespace {

struct Random {
    std::mt19937 engine{20261219};
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    template <size_t N>
    void text(char (&field)[N])
    {
        memset(field, 0, N);
        const int length = number(0, static_cast<int>(N) - 1);
        for (int i = 0; i < length; ++i) field[i] = static_cast<char>(number('!', '~'));
    }
};

template <class T>
void expectNamedRoundTrip(const char* name, const T& in)
{
    const std::string text = packedNamed(name, in);
    auto back = zeroed<T>();
    ASSERT_EQ(1, codectest::parse(name, codectest::reply(text), back.get(), sizeof *back)) << text;
    EXPECT_EQ(0, memcmp(&in, back.get(), sizeof in)) << name << ": " << text;
}

} // namespace

// Random records of the entries without asymmetries come back whole.
TEST(FrameworkConfigNames, RandomRecordsRoundTrip)
{
    Random r;
    for (int round = 0; round < 40; ++round) {
        tagCFG_DOOR_BELLSOUND_INFO bell{r.number(0, 1), static_cast<uint32_t>(r.number(0, 100)), {}};
        r.text(bell.szRingFile);
        expectNamedRoundTrip("DoorBellSound", bell);

        auto radar = zeroed<tagCFG_VELKOR_RADAR>();
        radar->bLowSpeed = radar->bSpeedForSize = 1;
        for (int* bound = &radar->nSmallTriggerLow; bound <= &radar->nBigLimitUp; ++bound) *bound = r.number(-5, 300);
        radar->nMediumTriggerLow = radar->nBigTriggerLow = 0; // never carried
        r.text(radar->szName);
        radar->nAngle = r.number(-90, 90);
        radar->nDetectMode = r.number(-1, 3);
        expectNamedRoundTrip("VelkorRadar", *radar);

        tagCFG_PARK_SPACE_OUT_LIGHT_INFO lights{};
        for (tagCFG_PARK_SPACE_LIGHT_STATE* group = &lights.stuNormalFree; group <= &lights.stuSpecialOrder; ++group)
            for (int c = 0; c < 6; ++c) group->nState[c] = r.number(0, 3);
        expectNamedRoundTrip("ParkSpaceOutLight", lights);

        auto https = zeroed<tagCFG_HTTPS_INFO>();
        https->bEnable = r.number(0, 1);
        https->nPort = r.number(1, 65535);
        r.text(https->szCountry);
        r.text(https->szCommonName);
        r.text(https->szLocatity);
        r.text(https->szRootCertificatePath);
        expectNamedRoundTrip("Https", *https);

        tagCFG_VIDEOIN_DAYNIGHT_INFO dayNight{};
        for (auto& entry : dayNight.stuSection)
            entry = {r.number(0, 2), r.number(0, 7), r.number(-10, 10), r.number(0, 600)};
        expectNamedRoundTrip("VideoInDayNight", dayNight);

        auto police = zeroed<tagCFG_POLICEID_MAP_INFO>();
        police->nIDCount = r.number(0, 64);
        for (int i = 0; i < police->nIDCount; ++i) r.text(police->szPoliceID[i]);
        expectNamedRoundTrip("PoliceMap", *police);
    }
}

TEST(FrameworkConfigNames, TouchScreenPointsBothWays)
{
    const auto points = parsedNamed<tagCFG_TSPOINT_INFO>(
        "TSPoint", R"({"Display":[10,20,300,40,50,600],"Screen":[1,2,3,4,4294967295,6]})");
    EXPECT_EQ(300u, points.stuDisplay[1].nX);
    EXPECT_EQ(600u, points.stuDisplay[2].nY);
    EXPECT_EQ(4294967295u, points.stuScreen[2].nX);
    const std::string text = packedNamed("TSPoint", points);
    EXPECT_TRUE(codectest::jqHolds(
        text, R"(.Display == [10,20,300,40,50,600] and .Screen == [1,2,3,4,4294967295,6] and (keys | length) == 2)"))
        << text;

    // Only six numbers are three points: any other count leaves that member's
    // points as the zeroed buffer had them, the other member still read.
    for (const char* display : {"[1,2,3,4,5]", "[1,2,3,4,5,6,7]", "7", "[]"}) {
        tagCFG_TSPOINT_INFO filled;
        memset(&filled, 0xff, sizeof filled);
        const auto read = parsedNamed("TSPoint", std::string(R"({"Display":)") + display + R"(,"Screen":[1,2,3,4,5,6]})",
                                 filled);
        EXPECT_EQ(0u, read.stuDisplay[0].nX) << display;
        EXPECT_EQ(0u, read.stuDisplay[2].nY) << display;
        EXPECT_EQ(6u, read.stuScreen[2].nY) << display;
    }
}

TEST(FrameworkConfigNames, HomeUnitNumbersBothWays)
{
    const auto number = parsedNamed<tagCFG_VTH_NUMBER_INFO>(
        "VTHNumberInfo", R"({"ShortNumber":"9901","MiddleNumber":"1#2#9901","VirtualNumber":"8001","Type":"Sub",)"
                         R"("MainNumber":"9901","SubNumber":"9901-1","MainDeviceIP":"192.168.1.108",)"
                         R"("AppType":"Manager","LockState":1,"Username":"admin","Password":"unit-pass"})");
    EXPECT_STREQ("1#2#9901", number.szMiddleNumber);
    EXPECT_EQ(2, number.emVthType);
    EXPECT_STREQ("192.168.1.108", number.szMainDeviceIP);
    EXPECT_EQ(2, number.emVthAppType);
    EXPECT_EQ(1, number.nLockState);
    EXPECT_STREQ("unit-pass", number.szPassword);
    const std::string text = packedNamed("VTHNumberInfo", number);
    EXPECT_TRUE(codectest::jqHolds(
        text, R"(keys == (["ShortNumber","MiddleNumber","VirtualNumber","Type","MainNumber","SubNumber",)"
              R"("MainDeviceIP","AppType","LockState","Username","Password"] | sort) and .Type == "Sub" and )"
              R"(.AppType == "Manager" and .LockState == 1 and .SubNumber == "9901-1")"))
        << text;
    const auto back = parsedNamed<tagCFG_VTH_NUMBER_INFO>("VTHNumberInfo", text);
    EXPECT_EQ(0, memcmp(&number, &back, sizeof number));

    // Roles outside 1 and 2 travel as the empty text; names compare exactly.
    tagCFG_VTH_NUMBER_INFO odd = number;
    odd.emVthType = 3;
    odd.emVthAppType = -1;
    EXPECT_TRUE(codectest::jqHolds(packedNamed("VTHNumberInfo", odd), R"(.Type == "" and .AppType == "")"));
    const auto lower = parsedNamed<tagCFG_VTH_NUMBER_INFO>("VTHNumberInfo", R"({"Type":"sub","AppType":"Common"})");
    EXPECT_EQ(0, lower.emVthType);
    EXPECT_EQ(1, lower.emVthAppType);
}

TEST(FrameworkConfigNames, CustomAudioBothWaysAndItsWidth)
{
    const auto audio = parsedNamed<tagCFG_CUSTOM_AUDIO>("CustomAudio", R"({"PlateNotInDB":"/mnt/audio/unknown_plate.wav"})");
    EXPECT_STREQ("/mnt/audio/unknown_plate.wav", audio.szPlateNotInDB);
    EXPECT_TRUE(codectest::jqHolds(packedNamed("CustomAudio", audio), R"(. == {"PlateNotInDB":"/mnt/audio/unknown_plate.wav"})"));

    const std::string longPath(300, 'p');
    const auto cut = parsedNamed<tagCFG_CUSTOM_AUDIO>("CustomAudio", R"({"PlateNotInDB":")" + longPath + R"("})");
    EXPECT_EQ(std::string(259, 'p'), cut.szPlateNotInDB);
    tagCFG_CUSTOM_AUDIO full;
    memset(full.szPlateNotInDB, 'q', sizeof full.szPlateNotInDB); // no terminator
    EXPECT_TRUE(codectest::jqHolds(packedNamed("CustomAudio", full), R"(.PlateNotInDB | length == 260)"));

    tagCFG_CUSTOM_AUDIO kept;
    strcpy(kept.szPlateNotInDB, "old");
    EXPECT_STREQ("", parsedNamed("CustomAudio", R"({"PlateNotInDB":17})", kept).szPlateNotInDB);
    // One whole record or nothing: a short input is refused.
    EXPECT_EQ("<failed>", codectest::pack("CustomAudio", &audio, sizeof audio - 1));
}
