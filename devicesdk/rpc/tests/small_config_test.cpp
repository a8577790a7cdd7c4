// Audio capability replies and the small configuration entries in their JSON
// forms, with the lenient reads a device's odd values get.
#include <gtest/gtest.h>

#include <string>

#include "JsonText.h"
#include "rpc/SmallConfigSerializers.h"

using rpctest::json;

TEST(DevSdkSmallConfig, AudioCapabilities)
{
    tagNET_OUT_AUDIO_ENCODE_CAPS caps{};
    deserialize(json("{ \"caps\" : { \"SupportSourceSelect\" : true } }"), caps);
    EXPECT_EQ(1, caps.bSupportSourceSelect);
    EXPECT_EQ(0, caps.nSourceTypeNum);
    std::string forty = "[";
    for (int i = 0; i < 40; ++i) forty += std::string(i ? ", " : "") + "\"" + std::string(i == 0 ? 40 : 3, 's') + "\"";
    deserialize(json("{ \"caps\" : { \"SourceType\" : " + forty + "] } }"), caps);
    EXPECT_EQ(32, caps.nSourceTypeNum);
    EXPECT_EQ(31u, strlen(caps.szSourceType[0]));
    EXPECT_EQ(1, caps.bSupportSourceSelect);

    tagNET_IN_AUDIO_OUT_CAPS input{sizeof input, 7, 7};
    deserialize(json("{ \"caps\" : { \"Mic\" : 2 } }"), input);
    EXPECT_EQ(2, input.nMicNum);
    EXPECT_EQ(7, input.nLineInNum);
}

TEST(DevSdkSmallConfig, Entries)
{
    DuzADE::Json::Value out;
    tagCFG_SENSORMODE_INFO sensor{7};
    serialize(sensor, out);
    EXPECT_EQ("{\"SensorMode\":\"\"}", DuzADE::Json::WriteText(out));
    deserialize(json("{ \"SensorMode\" : \"FourState\" }"), sensor);
    EXPECT_EQ(2, sensor.emSensorMode);
    deserialize(json("{ \"SensorMode\" : \"fourstate\" }"), sensor);
    EXPECT_EQ(0, sensor.emSensorMode);

    tagCFG_ALARMLAMP_INFO lamp{9};
    EXPECT_FALSE(serialize(tagCFG_ALARMLAMP_INFO{3}, out = DuzADE::Json::Value()));
    EXPECT_TRUE(out.isNull());
    EXPECT_FALSE(serialize(tagCFG_ALARMLAMP_INFO{-1}, out));
    EXPECT_TRUE(serialize(tagCFG_ALARMLAMP_INFO{2}, out));
    EXPECT_EQ(2, out["Mode"].asInt());
    for (const char* entry : {"{ \"Mode\" : 5 }", "{}"}) {
        deserialize(json(entry), lamp);
        EXPECT_EQ(-1, lamp.emAlarmLamp) << entry;
    }
    deserialize(json("{ \"Mode\" : 1 }"), lamp);
    EXPECT_EQ(1, lamp.emAlarmLamp);

    tagCFG_NET_AUTO_ADAPT_ENCODE adapt{};
    deserialize(json("{ \"MainFormat\" : [ { \"IPSmooth\" : 3 } ], \"ExtraFormat\" : [ { \"AdaptEnable\" : true },"
                     " { \"AdaptEnable\" : \"yes\" } ] }"),
                adapt);
    EXPECT_EQ(3, adapt.nMainIPSmooth);
    EXPECT_EQ(1, adapt.stuExtra[0].bAdaptEnable);
    EXPECT_EQ(0, adapt.stuExtra[1].bAdaptEnable);
    adapt.stuExtra[3].bAdaptEnable = 5;
    serialize(adapt, out = DuzADE::Json::Value());
    EXPECT_EQ(4u, out["ExtraFormat"].size());
    EXPECT_EQ(1, out["ExtraFormat"].subscript(3)["AdaptEnable"].asInt());

    tagCFG_CALLFORWARD_INFO forward{1, "1001", 0, "", 1, "1003"};
    serialize(forward, out = DuzADE::Json::Value());
    EXPECT_EQ(true, out["AlwaysForwardEnable"].asBool());
    EXPECT_EQ("1003", out["NoAnswerForwardNumber"].asString());
    tagCFG_CALLFORWARD_INFO back{};
    deserialize(out, back);
    EXPECT_STREQ("1001", back.szAlwaysForwardNumber);
    EXPECT_EQ(0, back.bBusyForwardEnable);

    tagCFG_LASER_DIST_MEASURE_INFO laser{1, 0};
    serialize(laser, out = DuzADE::Json::Value());
    EXPECT_EQ("{\"Enable\":false,\"EncodeBlend\":true}", DuzADE::Json::WriteText(out));
    tagCFG_RADAR_SPEED_MEASURE_INFO radar{};
    deserialize(json("{ \"SpeedMeasureLimit\" : 1e300, \"SpeedUpperLimit\" : 120.5 }"), radar);
    EXPECT_FLOAT_EQ(120.5f, radar.fSpeedUpperLimit);
    tagCFG_DEFENCE_ARMMODE_INFO arm{};
    deserialize(json("{ \"EnableDefenceArm\" : 1 }"), arm);
    EXPECT_EQ(1, arm.bEnableDefenceArm);
}
