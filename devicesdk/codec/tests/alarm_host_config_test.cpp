// Alarm-panel configurations through the codec's entry points: round trips
// of hand-written tables, the words read one way only and the frames that
// succeed or fail on what the reply holds.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlarmCodecTables.h"
#include "CodecTestSupport.h"
#include "codec/AlarmHostConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

using alarmtest::Table;

TEST(AlarmHostCodec, TablesPackBackByteForByte)
{
    const std::string server = "{ \"Address\" : \"b\", \"Connection\" : \"\", \"Enable\" : false, \"Password\" : \"\", "
                               "\"Port\" : 0, \"Protocol\" : \"\", \"ReportTime\" : \"00:00:00\", \"ReportWeekDay\" : 0, "
                               "\"UserName\" : \"\" }";
    const std::string output = "{ \"Level1\" : 1, \"Level2\" : 2, \"Mode\" : 0, \"Name\" : \"o1\", \"PulseDelay\" : 5, "
                               "\"Slot\" : 0, \"Type\" : \"Relay\" }";
    const std::string keypad = "{ \"Address\" : 2, \"Attribute\" : [ 9600, 8, \"None\", \"1\" ], \"Enable\" : true, "
                               "\"Port\" : 1, \"ProtocolName\" : \"kb\" }";
    const std::string onOff = "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + " }\n";
    const Table tables[] = {
        {"Wireless", sizeof(tagCFG_WIRELESS_INFO),
         "{ \"3G\" : { \"APN\" : \"CTNET\", \"Day3GFluxAction\" : \"3GNetDown\", \"Day3GFluxTactic\" : \"ByTime\", "
         "\"Day3GFluxUp\" : 1024, \"Day3GFluxUse\" : 12, \"Enable\" : true, \"KeepAlive\" : 30, \"Password\" : \"pw\", "
         "\"TimeSection\" : " + codectest::zeroSectionRows() + ", \"UserName\" : \"u\" } }\n"},
        {"AlarmServer", sizeof(CFG_ALARMSERVER_TABLE_INFO),
         "{ \"Address\" : \"10.0.0.9\", \"BackupAlarmServers\" : [ " + server + " ], \"Connection\" : \"TCP\", "
         "\"Enable\" : true, \"Password\" : \"p\", \"Port\" : 7000, \"Protocol\" : \"CID\", \"ReportTime\" : \"08:30:05\", "
         "\"ReportWeekDay\" : 2, \"UserName\" : \"u\" }\n"},
        {"CommGlobal", sizeof(CFG_COMMGLOBAL_INFO),
         "{ \"AlarmEnable\" : true, \"CurrentProfile\" : \"Whole\", \"ProfileEnable\" : false, \"Profiles\" : [ { "
         "\"AlarmInChannels\" : null, \"Name\" : \"AtHome\" } ] }\n"},
        {"AnalogAlarm", sizeof(tagCFG_ANALOGALARM_INFO),
         "{ \"AlarmInterval\" : 5, \"AlarmLimit\" : [ 1.500000000000000, 2.000000000000000 ], \"Compensation\" : "
         "0.5000000000000000, \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"Level1\" : -1, \"LowerLimit\" : "
         "-10.00000000000000, \"Mode\" : 11, \"Name\" : \"a1\", \"NotifyInterval\" : 3, \"SenseMethod\" : \"TempSensor\", "
         "\"Sensitivity\" : 4, \"Slot\" : -1, \"Type\" : \"PT100\", \"UpperLimit\" : 80.00000000000000 }\n",
         0, true, false}, // python writes its reals shorter
        {"AlarmOut", sizeof(tagCFG_ALARMOUT_INFO), output + "\n"},
        {"AlarmOut", 2 * sizeof(tagCFG_ALARMOUT_INFO),
         "[ " + output + ", " + output + " ]\n"},
        {"PSTNAlarmServer", sizeof(CFG_PSTNALARMSERVER_TABLE_INFO),
         "{ \"Enable\" : true, \"Servers\" : [ { \"Account\" : \"a\", \"Delay\" : 1, \"Mode\" : \"DTMF 10\\/S\", \"Name\" : "
         "\"c\", \"Number\" : \"110\", \"Protocol\" : \"CID\", \"TryCount\" : 3 } ] }\n"},
        {"AlarmKeyboard", 2 * sizeof(tagCFG_ALARMKEYBOARD_INFO),
         "[ " + keypad + ", " + keypad + " ]\n"},
        {"PowerFault", sizeof(CFG_POWERFAULT_INFO),
         "[ { \"CheckInterval\" : 5, \"Enable\" : true, \"EncodeBlend\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() +
             ", \"Rect\" : [ 0, 0, 100, 50 ] } ]\n"},
        {"ChassisIntrusion", sizeof(CFG_CHASSISINTRUSION_INFO), onOff},
        {"Emergency", sizeof(CFG_EMERGENCY_INFO), onOff},
    };
    alarmtest::expectRoundTrips(tables);
}

TEST(AlarmHostCodec, AnalogModeFormulasAsWritten)
{
    // Read: bit i is the low bit of i ^ (Mode / 10). Written: the sum of
    // i ^ 10 for set bits and i for clear ones. The two are not inverse.
    struct Case {
        int mode;
        int limits;
        uint8_t bits;
        int packed;
    };
    const Case cases[] = {{0, 3, 0x2, 0 + 11 + 2}, {1, 2, 0x2, 0 + 11}, {10, 3, 0x5, 10 + 1 + 8},
                          {25, 4, 0xa, 0 + 11 + 2 + 9}, {7, 0, 0x0, 0}};
    for (const Case& c : cases) {
        auto analog = std::make_unique<tagCFG_ANALOGALARM_INFO>();
        std::memset(static_cast<void*>(analog.get()), 0, sizeof *analog);
        const std::string limits = codectest::arrayOf("1", c.limits);
        ASSERT_EQ(parse("AnalogAlarm", reply("{\"AlarmLimit\":" + limits + ",\"Mode\":" + std::to_string(c.mode) + "}"),
                        analog.get(), sizeof *analog), 1);
        EXPECT_EQ(analog->byMode, c.bits) << c.mode;
        EXPECT_NE(pack("AnalogAlarm", analog.get(), sizeof *analog, 1 << 20).find("\"Mode\" : " + std::to_string(c.packed) + ","),
                  std::string::npos) << c.mode;
    }
}

TEST(AlarmHostCodec, WordsProfilesAndCallerArrays)
{
    CFG_COMMGLOBAL_INFO global{};
    int channels[2] = {};
    global.stuProfiles[0].nAlarmInChannels = 2;
    global.stuProfiles[0].pnAlarmInChannels = channels;
    ASSERT_EQ(parse("CommGlobal", reply("{\"CurrentProfile\":\"whole\",\"Profiles\":[{\"Name\":\"Whole\","
                                        "\"AlarmInChannels\":[1,2,3]},{\"Name\":\"Custom\",\"AlarmInChannels\":[4]}]}"),
                    &global, sizeof global), 1);
    EXPECT_EQ(global.emCurrentProfile, 3);
    EXPECT_EQ(global.stuProfiles[0].emName, 0);
    EXPECT_EQ(global.stuProfiles[0].nAlarmInChannels, 2);
    EXPECT_EQ(global.stuProfiles[0].nRetAlarmInChannels, 3);
    EXPECT_EQ(channels[1], 2);
    EXPECT_EQ(global.stuProfiles[1].emName, 8);
    EXPECT_EQ(global.stuProfiles[1].nAlarmInChannels, 0) << "no caller array";
    global.stuProfiles[0].emName = 3;
    global.emCurrentProfile = 12;
    const std::string packed = pack("CommGlobal", &global, sizeof global);
    EXPECT_NE(packed.find("\"CurrentProfile\" : null"), std::string::npos) << packed;
    EXPECT_NE(packed.find("{ \"AlarmInChannels\" : [ 1, 2 ], \"Name\" : \"Whole\" }"), std::string::npos) << packed;
    for (const char* none : {"\"\"", "\"Nowhere\""}) {
        ASSERT_EQ(parse("CommGlobal", reply(std::string("{\"CurrentProfile\":") + none + "}"), &global, sizeof global), 1);
        EXPECT_EQ(global.emCurrentProfile, 0) << none;
    }

    auto servers = std::make_unique<CFG_ALARMSERVER_TABLE_INFO>();
    std::memset(static_cast<void*>(servers.get()), 0, sizeof *servers);
    ASSERT_EQ(parse("AlarmServer", reply("{\"BackupAlarmServers\":" + codectest::arrayOf("{\"Port\":1}", 10) + "}"),
                    servers.get(), sizeof *servers), 1);
    EXPECT_EQ(servers->nBackupAlarmServerNum, 8);

    tagCFG_WIRELESS_INFO wireless{};
    wireless.emAPN = 5;
    ASSERT_EQ(parse("Wireless", reply("{\"3G\":{\"APN\":\"CMNET\"}}"), &wireless, sizeof wireless), 1);
    EXPECT_EQ(wireless.emAPN, 5);
    EXPECT_EQ(pack("Wireless", &wireless, sizeof wireless).find("APN"), std::string::npos);
    unsigned retLen = 0;
    ASSERT_EQ(parse("Wireless", reply("null"), &wireless, sizeof wireless, &retLen), 1);
    EXPECT_EQ(retLen, sizeof wireless);

    tagCFG_ALARMKEYBOARD_INFO keypad{};
    keypad.byParity = 2;
    ASSERT_EQ(parse("AlarmKeyboard", reply("{\"Attribute\":[9600,8,\"none\",\"1\"]}"), &keypad, sizeof keypad), 1);
    EXPECT_EQ(keypad.byBaudRate, 5);
    EXPECT_EQ(keypad.byDataBit, 3);
    EXPECT_EQ(keypad.byParity, 2);
    keypad.byBaudRate = 10;
    EXPECT_NE(pack("AlarmKeyboard", &keypad, sizeof keypad).find("\"Attribute\" : [ null, 8, \"Even\", \"1\" ]"),
              std::string::npos);

    CFG_PSTNALARMSERVER_TABLE_INFO pstn{};
    ASSERT_EQ(parse("PSTNAlarmServer", reply("{\"Servers\":" + codectest::arrayOf("{\"Protocol\":\"cid\",\"Mode\":\"Pulse\"}", 12) + "}"),
                    &pstn, sizeof pstn), 1);
    EXPECT_EQ(pstn.nServerCount, 8);
    EXPECT_EQ(pstn.stuPSTNAlarmServer[7].emProtocol, 1);
    EXPECT_NE(pack("PSTNAlarmServer", &pstn, sizeof pstn).find("\"Mode\" : \"\", \"Name\" : \"\", \"Number\" : \"\", "
                                                                "\"Protocol\" : \"CID\""),
              std::string::npos);
    EXPECT_EQ(parse("PSTNAlarmServer", reply("{\"Enable\":true}"), &pstn, sizeof pstn), 0);
    EXPECT_EQ(pstn.bEnable, 1);

    // Caller counts beyond their arrays are bounded; negative ones write nothing.
    pstn.nServerCount = -3;
    EXPECT_EQ(pack("PSTNAlarmServer", &pstn, sizeof pstn), "{ \"Enable\" : true }\n");
    auto power = std::make_unique<CFG_POWERFAULT_INFO>();
    std::memset(static_cast<void*>(power.get()), 0, sizeof *power);
    power->nPowerCount = 1000;
    EXPECT_EQ(codectest::jsonOf(pack("PowerFault", power.get(), sizeof *power, 1 << 22)).size(), 8u);
    power->nPowerCount = 0;
    EXPECT_EQ(pack("PowerFault", power.get(), sizeof *power), "null\n");
}

TEST(AlarmHostCodec, FramesByConfiguration)
{
    std::vector<tagCFG_ALARMOUT_INFO> outputs(3);
    const unsigned two = 2 * sizeof(tagCFG_ALARMOUT_INFO) + sizeof(tagCFG_ALARMOUT_INFO) / 2;
    unsigned retLen = 0;
    ASSERT_EQ(parse("AlarmOut", reply(codectest::arrayOf("{\"Name\":\"x\"}", 3)), outputs.data(), two, &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof(tagCFG_ALARMOUT_INFO));
    EXPECT_EQ(outputs[1].nSlot, -1);
    EXPECT_EQ(outputs[1].nLevel1, -1);
    EXPECT_FALSE(outputs[1].abLevel2);
    EXPECT_EQ(outputs[1].nLevel2, -1);
    EXPECT_EQ(outputs[2].szChnName[0], 0);
    EXPECT_EQ(pack("AlarmOut", outputs.data(), sizeof outputs[0]).find("Level2"), std::string::npos);
    EXPECT_EQ(parse("AlarmOut", reply("null"), outputs.data(), two), 0);
    EXPECT_EQ(parse("AlarmOut", reply("7"), outputs.data(), two), 0);

    auto power = std::make_unique<CFG_POWERFAULT_INFO>();
    retLen = 9;
    EXPECT_EQ(parse("PowerFault", reply("null"), power.get(), sizeof *power, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(parse("PowerFault", reply("{}"), power.get(), sizeof *power, &retLen), 0);
    auto chassis = std::make_unique<CFG_CHASSISINTRUSION_INFO>();
    for (const char* name : {"ChassisIntrusion", "Emergency"}) {
        retLen = 9;
        EXPECT_EQ(parse(name, reply("null"), chassis.get(), sizeof *chassis, &retLen), 0) << name;
        EXPECT_EQ(retLen, 0u) << name;
    }

    // These two succeed whatever the reply says and then write nothing.
    auto analog = std::make_unique<tagCFG_ANALOGALARM_INFO>();
    std::memset(static_cast<void*>(analog.get()), 0x11, sizeof *analog);
    tagCFG_ALARMKEYBOARD_INFO keypad;
    std::memset(&keypad, 0x11, sizeof keypad);
    for (const std::string& nothing : {reply("{\"Enable\":false}", "false"), std::string("not json"), reply("null")}) {
        retLen = 9;
        EXPECT_EQ(parse("AnalogAlarm", nothing, analog.get(), sizeof *analog, &retLen), 1) << nothing;
        EXPECT_EQ(parse("AlarmKeyboard", nothing, &keypad, sizeof keypad, &retLen), 1) << nothing;
        EXPECT_EQ(retLen, 9u);
        EXPECT_EQ(analog->bEnable, 0x11111111);
        EXPECT_EQ(keypad.bEnable, 0x11111111);
    }
    EXPECT_EQ(parse("AnalogAlarm", reply("\"text\""), analog.get(), sizeof *analog), 0);
    for (int method : {27, -1}) {
        analog->emSense = method;
        analog->nAlarmLimitNum = 0;
        EXPECT_EQ(pack("AnalogAlarm", analog.get(), sizeof *analog, 1 << 20).find("SenseMethod"), std::string::npos);
    }
}

} // namespace
