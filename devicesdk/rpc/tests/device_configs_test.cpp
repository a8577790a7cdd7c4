// Radar bounds carried by their switches, parking-space lights, the police
// map, device identity, lock selection, HTTPS texts and mobile-data
// counters: each against the cases that decide what is carried.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "JsonText.h"
#include "rpc/DeviceIdentitySerializers.h"
#include "rpc/NetworkServiceSerializers.h"
#include "rpc/PoliceTerminalSerializers.h"
#include "rpc/TrafficRadarSerializers.h"

using rpctest::json;
using rpctest::text;

namespace {

tagCFG_VELKOR_RADAR radarWith(int lowSpeed, int forSize)
{
    tagCFG_VELKOR_RADAR radar{};
    radar.bLowSpeed = lowSpeed;
    radar.bSpeedForSize = forSize;
    int* bounds = &radar.nSmallTriggerLow;
    for (int i = 0; i < 12; ++i) bounds[i] = 10 + i;
    radar.nDetectMode = 2;
    return radar;
}

} // namespace

TEST(DevSdkDeviceConfigs, RadarBoundsFollowTheirSwitches)
{
    struct Case {
        int lowSpeed, forSize;
        const char* smallTrigger;
        const char* mediumLimit;
        const char* bigTrigger;
    } cases[] = {
        {0, 0, "[null,11]", "null", "null"},
        {1, 0, "[10,11]", "null", "null"},
        {0, 1, "[null,11]", "[null,17]", "[null,19]"},
        {1, 1, "[10,11]", "[16,17]", "[null,19]"}, // the medium and big trigger lows never travel
    };
    for (const Case& c : cases) {
        DuzADE::Json::Value value;
        ASSERT_TRUE(serialize(radarWith(c.lowSpeed, c.forSize), value));
        EXPECT_EQ(c.smallTrigger, text(value["SmallCarTriggerSpeed"])) << c.lowSpeed << c.forSize;
        EXPECT_EQ(c.mediumLimit, text(value["MediumCarSpeedLimit"])) << c.lowSpeed << c.forSize;
        EXPECT_EQ(c.bigTrigger, text(value["BigCarTriggerSpeed"])) << c.lowSpeed << c.forSize;
        tagCFG_VELKOR_RADAR back{};
        ASSERT_TRUE(deserialize(value, back));
        tagCFG_VELKOR_RADAR want = radarWith(c.lowSpeed, c.forSize);
        want.nMediumTriggerLow = want.nBigTriggerLow = 0;
        if (!c.lowSpeed) want.nSmallTriggerLow = want.nSmallLimitLow = want.nMediumLimitLow = want.nBigLimitLow = 0;
        if (!c.forSize) want.nMediumTriggerUp = want.nMediumLimitUp = want.nBigTriggerUp = want.nBigLimitUp = 0;
        if (!c.forSize) want.nMediumLimitLow = want.nBigLimitLow = 0;
        EXPECT_EQ(0, memcmp(&want, &back, sizeof want)) << c.lowSpeed << c.forSize;
    }
    tagCFG_VELKOR_RADAR none{};
    deserialize(json(R"({"Angle":3})"), none);
    EXPECT_EQ(-1, none.nDetectMode);
    deserialize(json(R"({"DetectMode":null})"), none);
    EXPECT_EQ(-1, none.nDetectMode);
}

TEST(DevSdkDeviceConfigs, SpaceLightsSpellBlueAsTheWireDoes)
{
    tagCFG_PARK_SPACE_OUT_LIGHT_INFO lights{};
    lights.stuSpecialOrder.nState[2] = 1;
    lights.stuNormalFree.nState[7] = 9; // not carried
    DuzADE::Json::Value value;
    serialize(lights, value);
    EXPECT_EQ(1, value["SpecialSpace"]["SpaceOrder"]["Bule"].asInt());
    EXPECT_EQ(6u, value["NormalSpace"]["SpaceFree"].size());
    tagCFG_PARK_SPACE_OUT_LIGHT_INFO back{};
    deserialize(value, back);
    EXPECT_EQ(1, back.stuSpecialOrder.nState[2]);
    EXPECT_EQ(0, back.stuNormalFree.nState[7]);
}

TEST(DevSdkDeviceConfigs, PoliceMapAndIdentity)
{
    DuzADE::Json::Value seventy(::Json::arrayValue);
    for (int i = 0; i < 70; ++i) seventy.append("P" + std::to_string(i));
    auto map = std::make_unique<tagCFG_POLICEID_MAP_INFO>();
    memset(map.get(), 0, sizeof *map);
    ASSERT_TRUE(deserialize(seventy, *map));
    EXPECT_EQ(64, map->nIDCount);
    EXPECT_STREQ("P63", map->szPoliceID[63]);
    DuzADE::Json::Value written;
    serialize(*map, written);
    EXPECT_EQ(64u, written.size());

    tagCFG_DEVICE_CLASS_INFO cls{};
    deserialize(json(R"({"type":"VTO"})"), cls);
    EXPECT_EQ(DeviceClassOf("VTO"), cls.emDeviceClass);
    EXPECT_NE(0, cls.emDeviceClass);
    deserialize(json(R"({"type":"Toaster"})"), cls);
    EXPECT_EQ(0, cls.emDeviceClass);
    EXPECT_EQ(0, DeviceClassOf(""));

    tagCFG_DEVICE_INFO info{};
    deserialize(json(R"({"Serial":"ABC123","Mode":"X1","Resolution":"1080P","CameraID":")" + std::string(20, 'c') +
                     "\"}"),
                info);
    EXPECT_STREQ("ABC123", info.szSerial);
    EXPECT_EQ(std::string(15, 'c'), info.szCameraID);

    tagNET_IN_SELECT_UPDATE_LOCK_INFO locks{};
    locks.nLockNum = 40;
    locks.nChannel[31] = 7;
    DuzADE::Json::Value params;
    serialize(locks, params);
    EXPECT_EQ(32u, params["channel"].size());
    EXPECT_EQ(7, params["channel"][31u].asInt());
    DuzADE::Json::Value empty;
    locks.nLockNum = 0;
    serialize(locks, empty);
    EXPECT_FALSE(empty.isMember("channel"));
}

TEST(DevSdkDeviceConfigs, HttpsAndMobileData)
{
    tagCFG_HTTPS_INFO https{};
    deserialize(json(R"({"Enable":true,"Port":443,"ServerCertificate":{"Country":"ABCDEFGHIJ","Locatity":"Town",
        "UsefulLife":365},"RootCertificate":{"Path":"/etc/ca.pem"}})"),
                https);
    EXPECT_STREQ("ABCDEFG", https.szCountry);
    EXPECT_STREQ("Town", https.szLocatity);
    EXPECT_STREQ("/etc/ca.pem", https.szRootCertificatePath);
    EXPECT_EQ(365, https.nUsefulLife);

    DuzADE::Json::Value card;
    serialize(tagNET_IN_SIM_CARD_FLUX_INFO{8, 4}, card);
    EXPECT_EQ(R"({"card":""})", text(card));
    serialize(tagNET_IN_SIM_CARD_FLUX_INFO{8, 2}, card);
    EXPECT_EQ("3G2", card["card"].asString());

    std::string nine = "[";
    for (int i = 0; i < 9; ++i) nine += std::string(i ? "," : "") + R"({"Date":"2020-03-0)" + std::to_string(i + 1) +
                                        R"(","DaySendFlux":)" + std::to_string(i) + "}";
    auto flux = std::make_unique<tagNET_OUT_SIM_CARD_FLUX_INFO>();
    memset(flux.get(), 0, sizeof *flux);
    ASSERT_TRUE(deserialize(json(R"({"info":{"TotalFlux":4000000000,"Time":"2020-03-09 10:11:12","Record":)" + nine +
                                 "]}}"),
                            *flux));
    EXPECT_EQ(4000000000u, flux->nTotalFlux);
    EXPECT_EQ(7, flux->nRecordNum);
    EXPECT_EQ(7u, flux->stuRecord[6].stuDate.dwDay);
    EXPECT_EQ(6u, flux->stuRecord[6].nDaySendFlux);
    EXPECT_EQ(12u, flux->stuTime.dwSecond);
    EXPECT_FALSE(deserialize(json(R"({"info":{"Time":"2020-03-09"}})"), *flux));
}
