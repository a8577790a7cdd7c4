// Serial subscriptions, air conditioners, fuel tank and platform access
// through the codec's entry points.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/PeripheralAccessConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

TEST(PeripheralAccessCodec, SubscriptionsAndAirConditioners)
{
    tagCFG_COMM_SUBSCRIBE_SETTING subscribe{};
    const char table[] = "[ { \"ReadCycle\" : 5 }, { \"ReadCycle\" : 60 } ]\n";
    ASSERT_EQ(parse("CommSubscribe", reply(table), &subscribe, sizeof subscribe), 1);
    EXPECT_EQ(pack("CommSubscribe", &subscribe, sizeof subscribe), table);
    subscribe.nReadCycle[1] = 77;
    ASSERT_EQ(parse("CommSubscribe", reply(codectest::arrayOf("{}", 20)), &subscribe, sizeof subscribe), 1);
    EXPECT_EQ(subscribe.nSubscribeNum, 16);
    EXPECT_EQ(subscribe.nReadCycle[1], 77);
    ASSERT_EQ(parse("CommSubscribe", reply("{}"), &subscribe, sizeof subscribe), 1);
    EXPECT_EQ(subscribe.nSubscribeNum, 16);
    subscribe.nSubscribeNum = 0;
    EXPECT_EQ(pack("CommSubscribe", &subscribe, sizeof subscribe), "null\n");

    const char air[] = "[ { \"Brand\" : \"b\", \"Comm\" : { \"Address\" : [ 1, 2 ] }, \"DeviceID\" : \"ac1\", \"Mode\" : "
                       "\"Cold\", \"Name\" : \"hall\", \"Range\" : 26, \"State\" : \"Open\", \"WindMode\" : \"Low\" } ]\n";
    auto conditioners = std::make_unique<tagCFG_AIRCONDITION_LIST>();
    ASSERT_EQ(parse("AirCondition", reply(air), conditioners.get(), sizeof *conditioners), 1);
    EXPECT_EQ(pack("AirCondition", conditioners.get(), sizeof *conditioners), air);
    ASSERT_EQ(parse("AirCondition", reply("[{\"Mode\":\"COLD\",\"State\":\"oPeN\",\"WindMode\":\"gale\",\"Comm\":"
                                          "{\"Address\":" + codectest::arrayOf("3", 20) + "}}]"), conditioners.get(),
                    sizeof *conditioners), 1);
    const tagCFG_AIRCONDITION_DEVICE& first = conditioners->stuAirConditions[0];
    EXPECT_EQ(first.emMode, EM_CFG_AIRCONDITION_MODE_COLD);
    EXPECT_EQ(first.nState, 1);
    EXPECT_EQ(first.emWindMode, EM_CFG_AIRCONDITION_WINDMODE_UNKNOWN);
    EXPECT_EQ(first.stuComm.nAddressNum, 16);
    conditioners->stuAirConditions[0].emWindMode = 9;
    conditioners->stuAirConditions[0].stuComm.nAddressNum = 0;
    const std::string packed = pack("AirCondition", conditioners.get(), sizeof *conditioners);
    EXPECT_NE(packed.find("\"WindMode\" : \"\""), std::string::npos);
    EXPECT_EQ(packed.find("Comm"), std::string::npos);
}

TEST(PeripheralAccessCodec, OilMassAndPlatformAccess)
{
    tagCFG_OILMASS_SETTING oil{};
    const char table[] = "{ \"AlarmInterval\" : 60, \"LowOil\" : 10, \"NotifyInterval\" : 30, \"TankVolume\" : 400 }\n";
    ASSERT_EQ(parse("OilMassInfo", reply(table), &oil, sizeof oil), 1);
    EXPECT_EQ(pack("OilMassInfo", &oil, sizeof oil), table);
    EXPECT_EQ(parse("OilMassInfo", reply(table), &oil, sizeof oil - 1), 0);

    const std::string vspTable =
        "{ \"Enable\" : true, \"alarmInSum\" : 1, \"alarmInfo\" : [ { \"alarmLevel\" : 2, \"id\" : \"a1\" } ], "
        "\"channelInfo\" : [ { \"alarmLevel\" : 1, \"id\" : \"c1\" } ], \"channelSum\" : 1, \"civilCode\" : "
        "\"3402\", \"deviceId\" : \"dev\", \"domain\" : \"3402000000\", \"intervideoID\" : \"iv\", "
        "\"keepAliveCircle\" : 60, \"localSipPort\" : 5060, \"maxTimeoutTimes\" : 3, \"password\" : \"s3cret\", "
        "\"sipRegExpires\" : 3600, \"sipRuvId\" : \"srv\", \"sipRuvIp\" : \"10.0.0.1\", \"sipRuvPort\" : 5061 }\n";
    auto vsp = std::make_unique<tagCFG_VSP_GAYS_SETTING>();
    ASSERT_EQ(parse("VSP_GAYS", reply(vspTable), vsp.get(), sizeof *vsp), 1);
    EXPECT_EQ(pack("VSP_GAYS", vsp.get(), sizeof *vsp), vspTable);
    EXPECT_TRUE(codectest::jqAccepts(vspTable));

    ASSERT_EQ(parse("VSP_GAYS", reply("{\"localSipPort\":70000,\"sipRuvPort\":\"1\",\"channelInfo\":" +
                                      codectest::arrayOf("{}", 300) + "}"), vsp.get(), sizeof *vsp), 1);
    EXPECT_EQ(vsp->nLocalSipPort, 4464);
    EXPECT_EQ(vsp->nSipRuvPort, 5061);
    EXPECT_EQ(vsp->nChannelNum, 256);
    vsp->nChannelNum = 0;
    const std::string packed = pack("VSP_GAYS", vsp.get(), sizeof *vsp, 1 << 20);
    EXPECT_NE(packed.find("\"channelSum\" : 0"), std::string::npos);
    EXPECT_EQ(packed.find("channelInfo"), std::string::npos);

    // A text one byte too long for the buffer leaves it cleared.
    std::vector<char> out(packed.size(), 'x');
    EXPECT_EQ(CLIENT_PacketData("VSP_GAYS", vsp.get(), sizeof *vsp, out.data(), out.size()), 0);
    EXPECT_EQ(std::string(out.data(), out.size()), std::string(out.size(), '\0'));
}

} // namespace
