// Vehicle, transport and peripheral alarms through the codec's entry points.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlarmCodecTables.h"
#include "CodecTestSupport.h"
#include "codec/VehiclePeripheralAlarm.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

using alarmtest::Table;

TEST(VehiclePeripheralAlarmCodec, TablesPackBackByteForByte)
{
    const std::string notification = "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"NotifyTimes\" : 3 }\n";
    const Table tables[] = {
        {"ParkingCard", sizeof(CFG_PARKING_CARD_INFO), "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + " }\n"},
        {"RCEmergencyCall", sizeof(CFG_RCEMERGENCY_CALL_INFO),
         "{ \"AlarmType\" : \"Medical\", \"Enable\" : false, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"Mode\" : \"WirelessControl\" }\n"},
        {"SCADADev", sizeof(tagCFG_SCADA_DEV_INFO),
         "{ \"DevName\" : \"pump\", \"DevType\" : \"UPS\", \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() +
             ", \"Level\" : 2, \"Slot\" : 1 }\n"},
        {"DefenceAreaDelay", sizeof(CFG_DEFENCE_AREA_DELAY_INFO),
         "{ \"EnterDelay1\" : 10, \"EnterDelay2\" : 20, \"ExitDelay\" : 30 }\n", alarmtest::kLengthUntouched},
        {"AlarmShieldRule", sizeof(CFG_ALARM_SHIELD_RULE_INFO),
         "{ \"HighFrequency\" : { \"MaxCount\" : 5, \"Period\" : 60 } }\n", alarmtest::kLengthUntouched},
        {"UnFocusDetect", sizeof(CFG_UNFOCUS_DETECT_INFO),
         "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"Sensitivity\" : 4 }\n"},
        {"HighSpeed", sizeof(CFG_VEHICLE_HIGHSPEED_INFO),
         "{ \"AlertSpeed\" : 100, \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() +
             ", \"InstantSpeed\" : 130, \"SpeedHighLine\" : 120, \"Time\" : 10 }\n"},
        {"LowSpeed", sizeof(CFG_VEHICLE_LOWSPEED_INFO),
         "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"SpeedLowLine\" : 20, \"SpeedMotion\" : 5, \"Time\" : 60 }\n"},
        {"Oil4GFlow", sizeof(CFG_OIL_4G_FLOW_INFO), "{ \"FlowRateMax\" : 2048, \"FlowRateMode\" : 1 }\n"},
        {"VideoWidget4GFlow", sizeof(CFG_VIDEOWIDGET_4G_FLOW_INFO),
         "{ \"EncodeBlend\" : true, \"Rect\" : [ 0, 0, 8191, 8191 ] }\n"},
        {"GpsNotAligned", sizeof(CFG_GPS_NOT_ALIGNED_INFO), notification},
        {"WireLessNotConnected", sizeof(CFG_WIRELESS_NOT_CONNECTED_INFO), notification},
    };
    alarmtest::expectRoundTrips(tables);
}

TEST(VehiclePeripheralAlarmCodec, WordsFramesAndLengths)
{
    auto call = std::make_unique<CFG_RCEMERGENCY_CALL_INFO>();
    ASSERT_EQ(parse("RCEmergencyCall", reply("{\"Mode\":\"keyboard\",\"AlarmType\":\"Flood\"}"), call.get(), sizeof *call), 1);
    EXPECT_EQ(call->emMode, 1);
    EXPECT_EQ(call->emAlarmType, 0);
    for (int mode : {0, 3}) {
        call->emMode = mode;
        call->emAlarmType = mode == 0 ? 4 : 5;
        const std::string text = pack("RCEmergencyCall", call.get(), sizeof *call);
        EXPECT_NE(text.find("\"Mode\" : null"), std::string::npos) << mode;
        EXPECT_NE(text.find(mode == 0 ? "\"AlarmType\" : \"Medical\"" : "\"AlarmType\" : null"), std::string::npos);
    }

    auto card = std::make_unique<CFG_PARKING_CARD_INFO>();
    std::memset(static_cast<void*>(card.get()), 0x5a, sizeof *card);
    EXPECT_EQ(parse("ParkingCard", reply("null"), card.get(), sizeof *card), 0);
    EXPECT_EQ(card->bEnable, 0);

    CFG_VIDEOWIDGET_4G_FLOW_INFO widget{};
    ASSERT_EQ(parse("VideoWidget4GFlow", reply("{\"Rect\":[1,2]}"), &widget, sizeof widget), 1);
    EXPECT_EQ(widget.stuRect[0], 1);
    EXPECT_EQ(widget.stuRect[1], 2);
    EXPECT_EQ(widget.stuRect[3], 0);

    std::vector<CFG_VEHICLE_LOWSPEED_INFO> low(2);
    std::memset(static_cast<void*>(&low[1]), 0x5a, sizeof low[1]);
    unsigned retLen = 0;
    ASSERT_EQ(parse("LowSpeed", reply("{\"Time\":3}"), low.data(), sizeof low[0], &retLen), 1);
    EXPECT_EQ(retLen, sizeof low[0]);
    EXPECT_EQ(low[1].bEnable, 0x5a5a5a5a);

    // A buffer of the text's length takes it without its line feed.
    CFG_GPS_NOT_ALIGNED_INFO gps{};
    ASSERT_EQ(parse("GpsNotAligned", reply("{\"NotifyTimes\":2}"), &gps, sizeof gps), 1);
    const std::string text = pack("GpsNotAligned", &gps, sizeof gps);
    std::vector<char> out(text.size());
    ASSERT_EQ(CLIENT_PacketData("GpsNotAligned", &gps, sizeof gps, out.data(), text.size()), 1);
    EXPECT_EQ(std::string(out.data()), text.substr(0, text.size() - 1));
    EXPECT_EQ(CLIENT_PacketData("GpsNotAligned", &gps, sizeof gps, out.data(), text.size() - 1), 0);
    EXPECT_EQ(parse("GpsNotAligned", "{\"params\":{\"table\":{}}}", &gps, sizeof gps), 0);
}

TEST(VehiclePeripheralAlarmCodec, ScadaDeviceLists)
{
    std::vector<tagCFG_SCADA_DEV_INFO> devices(2);
    std::memset(static_cast<void*>(devices.data()), 0, 2 * sizeof devices[0]);
    devices[0].stuEventHandler.dwRecordMask[0] = 0x10;
    unsigned retLen = 0;
    ASSERT_EQ(parse("SCADADev", reply(codectest::arrayOf("{\"DevName\":\"d\"}", 3)), devices.data(), 2 * sizeof devices[0],
                    &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof devices[0]);
    EXPECT_STREQ(devices[1].szDevName, "d");
    EXPECT_EQ(devices[0].stuEventHandler.dwRecordMask[0], 0x10u) << "no handler member: the caller's stays";

    const DuzADE::Json::Value two = codectest::jsonOf(pack("SCADADev", devices.data(), 2 * sizeof devices[0], 1 << 20));
    EXPECT_TRUE(two.isArray());
    EXPECT_EQ(two.size(), 2u);
    const unsigned oneAndAHalf = sizeof devices[0] + sizeof devices[0] / 2;
    EXPECT_TRUE(codectest::jsonOf(pack("SCADADev", devices.data(), oneAndAHalf, 1 << 20)).isObject());
    EXPECT_EQ(parse("SCADADev", reply("5"), devices.data(), sizeof devices[0]), 0);
    EXPECT_EQ(parse("SCADADev", "", devices.data(), sizeof devices[0]), 0);
}

} // namespace
