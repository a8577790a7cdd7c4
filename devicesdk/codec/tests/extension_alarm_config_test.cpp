// Extension alarm modules, their capability replies and the smaller host
// alarms through the codec's entry points.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlarmCodecTables.h"
#include "CodecTestSupport.h"
#include "codec/ExtensionAlarmConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

using alarmtest::Table;

TEST(ExtensionAlarmCodec, TablesPackBackByteForByte)
{
    const std::string onOff = "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + " }\n";
    const Table tables[] = {
        {"ExAlarm", sizeof(CFG_ALARMINPUT_INFO),
         "{ \"DefenceAreaType\" : \"Panic\", \"DisableDelay\" : 1, \"Enable\" : true, \"EnableControl\" : \"EnableAlways\", "
         "\"EnableDelay\" : 2, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"ID\" : \"x1\", \"Name\" : \"ex\", \"SenseMethod\" : "
         "\"SF6\", \"SensorType\" : \"NC\" }\n"},
        {"ExAlarmOut", sizeof(CFG_EXALARMOUTPUT_INFO), "{ \"Mode\" : 2, \"Name\" : \"siren\" }\n"},
        {"ExAlarmBox", 2 * sizeof(tagCFG_EXALARMBOX_INFO),
         "[ { \"Address\" : 1, \"Attribute\" : [ 9600, 8, \"None\", \"1\" ], \"Enable\" : true, \"Port\" : 0, \"ProtocolName\" : "
         "\"box\" }, { \"Address\" : 2, \"Attribute\" : [ 115200, 7, \"Even\", \"2\" ], \"Enable\" : false, \"Port\" : 1, "
         "\"ProtocolName\" : \"\" } ]\n"},
        {"SensorSampling", sizeof(CFG_SENSORSAMPLING_INFO), "{ \"DetectionPeriod\" : 5, \"StorageItem\" : 100 }\n"},
        {"AlarmSubSystem", sizeof(tagCFG_ALARM_SUBSYSTEM_INFO),
         "{ \"DisableDelay\" : 10, \"EnableDelay\" : 20, \"ExZone\" : [ 8 ], \"IsPublic\" : true, \"Name\" : \"hall\", "
         "\"PublicSubSystem\" : [ 1, 2 ], \"Zone\" : [ 0, 1, 2 ] }\n"},
        {"BatteryLowPowerAlarm", sizeof(CFG_BATTERYLOWPOWER_INFO), onOff},
        {"SnapLinkage", sizeof(CFG_SNAPLINKAGE_INFO), "{ \"AnalogAlarm\" : [ 3, 4 ] }\n"},
        {"MacConflict", sizeof(CFG_ABNORMAL_EVENT_INFO), onOff},
        {"PSTNBreakLine", sizeof(CFG_ABNORMAL_EVENT_INFO), onOff},
        {"UserLockAlarm", sizeof(tagCFG_ALARM_MSG_HANDLE), "{ \"EventHandler\" : " + alarmtest::legacyHandler() + " }\n"},
    };
    alarmtest::expectRoundTrips(tables);
}

TEST(ExtensionAlarmCodec, ExtensionInputsAndBoxes)
{
    auto input = std::make_unique<CFG_ALARMINPUT_INFO>();
    ASSERT_EQ(parse("ExAlarm", reply("{\"DefenceAreaType\":\"Fire\",\"Pole\":3,\"Slot\":4}", "false"), input.get(),
                    sizeof *input), 1);
    EXPECT_EQ(input->emDefenceAreaType, 0);
    EXPECT_EQ(input->nPole, 3);
    EXPECT_EQ(input->nSlot, 0);
    const std::string text = pack("ExAlarm", input.get(), sizeof *input);
    for (const char* absent : {"DefenceAreaType", "Pole", "Slot", "Level"}) EXPECT_EQ(text.find(absent), std::string::npos);
    EXPECT_EQ(parse("ExAlarm", reply("null"), input.get(), sizeof *input), 0);

    CFG_EXALARMOUTPUT_INFO output{};
    unsigned retLen = 9;
    EXPECT_EQ(parse("ExAlarmOut", reply("null"), &output, sizeof output, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(parse("ExAlarmOut", reply("[]"), &output, sizeof output), 0);

    std::vector<tagCFG_EXALARMBOX_INFO> boxes(3);
    ASSERT_EQ(parse("ExAlarmBox", reply(codectest::arrayOf("{\"Port\":7}", 5)), boxes.data(), 3 * sizeof boxes[0], &retLen), 1);
    EXPECT_EQ(retLen, 3 * sizeof boxes[0]);
    EXPECT_EQ(boxes[2].nPort, 7);
    retLen = 9;
    EXPECT_EQ(parse("ExAlarmBox", reply("[{}]", "false"), boxes.data(), sizeof boxes[0], &retLen), 1);
    EXPECT_EQ(retLen, 9u);
    EXPECT_EQ(pack("ExAlarmBox", boxes.data(), sizeof boxes[0]).substr(0, 4), "[ { ");
}

TEST(ExtensionAlarmCodec, CapabilityReplies)
{
    auto caps = std::make_unique<CFG_CAP_EXALARM_INFO>();
    const std::string body = "\"params\":{\"caps\":{\"AlarmIn\":8,\"ProtocolList\":[\"QX_AlarmBox\",\"Other\"],"
                             "\"SupportSenseMethod\":[[\"DoorMagnetism\",\"GasSensor\",\"Telepathy\"],null],"
                             "\"DefenceAreaTypes\":[\"Delay\",\"Fire\"]}}";
    for (const std::string& accepted : {"{\"result\":\"TRUE\"," + body + "}", "{" + body + "}"}) {
        ASSERT_EQ(parse("alarm.getExAlarmCaps", accepted, caps.get(), sizeof *caps), 1) << accepted;
        EXPECT_EQ(caps->nAlarmInCount, 8);
        EXPECT_EQ(caps->nProtocolNum, 2);
        EXPECT_EQ(caps->nAlarmBoxProtocol[0], 1);
        EXPECT_EQ(caps->nAlarmBoxProtocol[1], 0);
        EXPECT_EQ(caps->nExAlarmChannelNum, 2);
        EXPECT_EQ(caps->stuExAlarmChannel[0].nSupportSenseMethodNum, 3);
        EXPECT_EQ(caps->stuExAlarmChannel[0].emSupportSenseMethod[1], 2);
        EXPECT_EQ(caps->stuExAlarmChannel[0].emSupportSenseMethod[2], -1);
        EXPECT_EQ(caps->stuExAlarmChannel[1].nSupportSenseMethodNum, 0);
        EXPECT_EQ(caps->emDefenceAreaType[0], 2);
        EXPECT_EQ(caps->emDefenceAreaType[1], 0);
    }
    EXPECT_EQ(parse("alarm.getExAlarmCaps", "{\"result\":false," + body + "}", caps.get(), sizeof *caps), 0);
    EXPECT_EQ(caps->nAlarmInCount, 0);

    CFG_CAP_EXALARMBOX_INFO box{3, 4};
    ASSERT_EQ(parse("alarm.getExAlarmBoxCaps", "{\"result\":true}", &box, sizeof box), 1);
    EXPECT_EQ(box.nAlarmInCount, 0);
    EXPECT_EQ(box.nAlarmOutCount, 0);
    auto analog = std::make_unique<CFG_CAP_ANALOGALARM_INFO>();
    EXPECT_EQ(parse("AnalogAlarm.getCaps", "{\"result\":\"true\",\"params\":{\"caps\":{\"LocalAnalogs\":2}}}", analog.get(),
                    sizeof *analog), 1);
    EXPECT_EQ(analog->nLocalNum, 2);
}

TEST(ExtensionAlarmCodec, SubsystemsAndSnapshotLinks)
{
    auto system = std::make_unique<tagCFG_ALARM_SUBSYSTEM_INFO>();
    std::memset(static_cast<void*>(system.get()), 0, sizeof *system);
    const std::string many = codectest::arrayOf("1", 300);
    ASSERT_EQ(parse("AlarmSubSystem", reply("{\"Zone\":" + many + ",\"PublicSubSystem\":" + many + "}"), system.get(),
                    sizeof *system), 1);
    EXPECT_EQ(system->nZoneNum, 256);
    EXPECT_EQ(system->nPublicSubSystem, 256);
    EXPECT_EQ(pack("AlarmSubSystem", system.get(), sizeof *system, 1 << 20).find("PublicSubSystem"), std::string::npos);
    EXPECT_EQ(parse("AlarmSubSystem", reply("null"), system.get(), sizeof *system), 0);

    std::vector<CFG_SNAPLINKAGE_INFO> links(2);
    std::memset(static_cast<void*>(links.data()), 0, 2 * sizeof links[0]);
    unsigned retLen = 9;
    EXPECT_EQ(parse("SnapLinkage", reply("{}"), links.data(), sizeof links[0], &retLen), 1);
    EXPECT_EQ(retLen, 9u);
    EXPECT_EQ(parse("SnapLinkage", reply("[{\"AnalogAlarm\":[5]},{}]"), links.data(), 2 * sizeof links[0]), 0);
    EXPECT_EQ(links[0].nAnalogAlarm, 1);
    EXPECT_EQ(links[0].anAnalogAlarm[0], 5);
    links[1].nAnalogAlarm = 0;
    EXPECT_EQ(pack("SnapLinkage", links.data(), 2 * sizeof links[0]), "[ { \"AnalogAlarm\" : [ 5 ] } ]\n");
    links[0].nAnalogAlarm = -1;
    EXPECT_EQ(pack("SnapLinkage", links.data(), sizeof links[0]), "null\n");

    CFG_SENSORSAMPLING_INFO sampling{4, 5};
    ASSERT_EQ(parse("SensorSampling", reply("null"), &sampling, sizeof sampling, &retLen), 1);
    EXPECT_EQ(retLen, sizeof sampling);
    EXPECT_EQ(sampling.nDetectionPeriod, 4);
    auto handle = std::make_unique<tagCFG_ALARM_MSG_HANDLE>();
    ASSERT_EQ(parse("UserLockAlarm", reply("{}"), handle.get(), sizeof *handle, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *handle);
}

} // namespace
