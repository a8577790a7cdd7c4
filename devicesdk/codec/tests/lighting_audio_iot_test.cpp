// Lighting, emergency recording, RTMP, audio processing, telnet and the IoT
// reactions: hand-written tables pack back byte for byte, and the counts,
// skipped elements and reply rules that differ between them.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/LightingAudioIotConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Two channels, the outer array, with one and two details. Details without lights leave FarLight
// and NearLight out altogether, so the second channel checks that the packer does not write empty
// lists.
const std::string kLighting =
    "[ [ { \"Correction\" : 3, \"FarLight\" : [ { \"Angle\" : 30, \"Enable\" : true, \"Light\" : 50 } ], \"Mode\" : "
    "\"ZoomPrio\", \"NearLight\" : [ { \"Angle\" : 10, \"Enable\" : false, \"Light\" : 80 }, { \"Angle\" : 0, "
    "\"Enable\" : true, \"Light\" : 1 } ], \"Sensitive\" : 4 } ], [ { \"Correction\" : 1, \"Mode\" : \"Off\", "
    "\"Sensitive\" : 2 }, { \"Correction\" : 0, \"Mode\" : \"\", \"Sensitive\" : 0 } ] ]\n";
const std::string kEmergency =
    "{ \"Disk\" : { \"Enable\" : true, \"MaxTime\" : 60 }, \"Net\" : { \"Enable\" : false, \"MaxTime\" : 5 } }\n";
const std::string kRtmp = "{ \"Address\" : \"rtmp.example\", \"CustomPath\" : \"live\\/x\", \"Enable\" : true, "
                          "\"ExtraChannels\" : [ 1 ], \"MainChannels\" : [ 0, 2 ], \"Port\" : 1935, \"StreamPath\" : "
                          "\"s1\" }\n";
// A channel without steps packs as null, and that null must read back as a channel, or the second
// entry would vanish on the way.
const std::string kEqualizer = "[ { \"EqualizerStep\" : [ { \"Gain\" : -3, \"MaxFrequency\" : 200, \"MinFrequency\" : "
                               "20 }, { \"Gain\" : 6, \"MaxFrequency\" : 8000, \"MinFrequency\" : 4000 } ] }, { "
                               "\"EqualizerStep\" : null } ]\n";
// The null in the middle is a channel with no entry. It must be written to keep the third entry at
// position 2.
const std::string kSuppression = "[ { \"AutoEchoCancellation\" : true, \"AutoFrequencyControl\" : false }, null, { "
                                 "\"AutoEchoCancellation\" : false, \"AutoFrequencyControl\" : true } ]\n";
const std::string kInControl = "[ { \"Power\" : true, \"SquishSuppression\" : false } ]\n";
// Eight flags with the first and last set, so a shift by one or a reversed order in either list
// would show.
const std::string kInfrared = "[ { \"DetectRadius\" : 5, \"Enable\" : [ true, false, false, false, false, false, false, "
                              "true ] }, { \"DetectRadius\" : 0, \"Enable\" : [ false, false, false, false, false, "
                              "false, false, false ] } ]\n";

TEST(LightingAudioIot, HandWrittenTablesPackBackByteForByte)
{
    struct Case {
        const char* name;
        std::string table;
        // Bytes of record to offer. Lighting and IOT_InfraredDetect hold one entry per record and
        // so need two; the other tables fit in one.
        size_t size;
    };
    const Case cases[] = {
        {"Lighting", kLighting, 2 * sizeof(tagCFG_LIGHTING_INFO)},
        {"EmergencyRecordForPull", kEmergency, sizeof(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO)},
        {"RTMP", kRtmp, sizeof(tagCFG_RTMP_INFO)},
        {"AudioOutEqualizer", kEqualizer, sizeof(tagCFG_AUDIO_OUT_EQUALIZER_INFO)},
        {"AudioOutSuppression", kSuppression, sizeof(tagCFG_AUDIO_OUT_SUPPRESSION_INFO)},
        {"AudioInControl", kInControl, sizeof(tagCFG_AUDIO_IN_CONTROL_INFO)},
        {"Telnet", "{ \"Enable\" : true }\n", sizeof(tagCFG_TELNET_INFO)},
        {"IOT_InfraredDetect", kInfrared, 2 * sizeof(tagCFG_IOT_INFRARED_DETECT_INFO)},
        {"IOT_RecordHandle", "{ \"Enable\" : true, \"RecordTime\" : 30 }\n", sizeof(tagCFG_IOT_RECORD_HANDLE_INFO)},
        {"IOT_SnapHandle", "{ \"Enable\" : false, \"SnapNum\" : 3 }\n", sizeof(tagCFG_IOT_SNAP_HANDLE_INFO)},
    };
    for (const Case& c : cases) {
        // The second text carries the same table as written by another JSON writer, so reading
        // cannot depend on the codec's own spacing while packing must still return to it.
        for (const std::string& text : {reply(c.table), codectest::pythonRewritten(reply(c.table))}) {
            ASSERT_FALSE(text.empty()) << c.name;
            // A new zeroed buffer for each text keeps values read from the first one from covering
            // up a failure on the second.
            std::vector<unsigned char> record(c.size, 0);
            codectest::expectPacksBack(c.name, text, c.table, record);
        }
    }
}

TEST(LightingAudioIot, LightingChannelsModesAndRecordCounts)
{
    std::vector<tagCFG_LIGHTING_INFO> records(5);
    // With this pattern in place a field that was not written reads 0x5A5A5A5A, which sets it
    // apart from one that was set to 0.
    memset(records.data(), 0x5A, records.size() * sizeof records[0]);
    const unsigned record = sizeof(tagCFG_LIGHTING_INFO);
    unsigned retLen = 0;
    ASSERT_TRUE(parse("Lighting", reply(R"([[{"Mode":"auto","Correction":3.5,"Sensitive":1}],[{"Mode":"Auto"}]])"),
                      records.data(), 5 * record, &retLen));
    // The length covers all five records offered although the table has two channels. It does not
    // say how many were filled; record 2 below still holds the pattern.
    EXPECT_EQ(retLen, 5 * record);
    // An unknown mode is stored as 0, where a value of the wrong type leaves the field alone, as
    // the correction does.
    EXPECT_EQ(records[0].stuLightingDetail[0].emMode, 0);             // case matters
    EXPECT_EQ(records[0].stuLightingDetail[0].nCorrection, 0x5A5A5A5A); // a real is not an integer
    EXPECT_EQ(records[0].stuLightingDetail[0].nSensitive, 1);
    EXPECT_EQ(records[1].stuLightingDetail[0].emMode, EM_CFG_LIGHTING_MODE_AUTO);
    EXPECT_EQ(records[2].nLightingDetailNum, 0x5A5A5A5A);

    // One channel's array alone fills record 0 only.
    ASSERT_TRUE(parse("Lighting", reply(R"([{"Mode":"Timing"}])"), records.data(), 5 * record, &retLen));
    EXPECT_EQ(retLen, record);
    EXPECT_EQ(records[0].stuLightingDetail[0].emMode, EM_CFG_LIGHTING_MODE_TIMING);
    // Unlike the audio tables, an empty lighting array is a failure.
    EXPECT_FALSE(parse("Lighting", reply("[]"), records.data(), record));
    EXPECT_FALSE(parse("Lighting", reply("[[]]"), records.data(), record - 1));

    std::vector<tagCFG_LIGHTING_INFO> two(2);
    memset(two.data(), 0, 2 * record);
    two[0].nLightingDetailNum = 1;
    two[0].stuLightingDetail[0].emMode = 9; // outside the table: empty text
    const std::string one = "[ { \"Correction\" : 0, \"Mode\" : \"\", \"Sensitive\" : 0 } ]\n";
    // One and a half records count as one, and a single record is packed as its own array of
    // details with no channel array around it.
    EXPECT_EQ(pack("Lighting", two.data(), record + record / 2), one);
    // From two records on, the channel array appears. The second record has no details and becomes
    // null; the newline is cut from the first text because it now stands inside.
    EXPECT_EQ(pack("Lighting", two.data(), 2 * record), "[ " + one.substr(0, one.size() - 1) + ", null ]\n");
    // Counts past the arrays, or below zero, never read outside the record.
    two[0].nLightingDetailNum = -3;
    EXPECT_EQ(pack("Lighting", two.data(), record), "null\n");
    two[0].nLightingDetailNum = 1000;
    two[0].stuLightingDetail[0].nNearLightNum = 1000;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("Lighting", two.data(), record));
    // Both oversized counts are cut to 16, the number of details and, inside the first one, the
    // number of near lights.
    EXPECT_EQ(packed.size(), 16u);
    EXPECT_EQ(packed[0u]["NearLight"].size(), 16u);
}

TEST(LightingAudioIot, EmergencyEntriesSortAndNeedNames)
{
    std::string table = "{";
    // The names run from e9 down to e0, so finding e0 first proves that entries are ordered by
    // name and not by their place in the reply.
    for (int i = 9; i >= 0; --i) table += "\"e" + std::to_string(i) + "\":{\"Enable\":true}" + (i ? "," : "}");
    tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO info;
    memset(&info, 0x5A, sizeof info);
    ASSERT_TRUE(parse("EmergencyRecordForPull", reply(table), &info, sizeof info));
    // Ten are offered and eight fit. The cut follows the sorting, so e8 and e9 are lost, not the
    // two that came last in the text.
    EXPECT_EQ(info.nEntryNum, 8);
    EXPECT_STREQ(info.stuEntries[0].szName, "e0");
    EXPECT_STREQ(info.stuEntries[7].szName, "e7");
    EXPECT_EQ(info.stuEntries[7].nMaxTime, 0); // cleared once the reply is accepted

    // One entry without a name within the count makes the whole pack fail instead of being
    // skipped.
    info.stuEntries[3].szName[0] = 0;
    EXPECT_EQ(pack("EmergencyRecordForPull", &info, sizeof info), "<failed>");
    info.nEntryNum = -1; // as unsigned: all eight, and so the unnamed one too
    EXPECT_EQ(pack("EmergencyRecordForPull", &info, sizeof info), "<failed>");
    // With the count at 2 the unnamed entry 3 is no longer looked at, and packing succeeds again.
    info.nEntryNum = 2;
    EXPECT_EQ(pack("EmergencyRecordForPull", &info, sizeof info),
              "{ \"e0\" : { \"Enable\" : true, \"MaxTime\" : 0 }, \"e1\" : { \"Enable\" : true, \"MaxTime\" : 0 } }\n");
}

TEST(LightingAudioIot, RtmpChannelLists)
{
    // On the heap because the channel lists hold 1024 numbers, which makes the record large.
    auto info = std::make_unique<tagCFG_RTMP_INFO>();
    std::string channels = "[";
    for (int i = 0; i < 2000; ++i) channels += std::to_string(i) + (i < 1999 ? "," : "]");
    unsigned retLen = 0;
    ASSERT_TRUE(parse("RTMP", reply("{\"MainChannels\":" + channels + ",\"Port\":\"1935\"}"), info.get(), sizeof *info,
                      &retLen));
    EXPECT_EQ(retLen, sizeof *info);
    // Channels 0 to 1023 are kept in order and the other 976 are dropped without failing the
    // parse.
    EXPECT_EQ(info->nMainChnNum, 1024);
    EXPECT_EQ(info->nMainChannels[1023], 1023);
    EXPECT_EQ(info->nExtraChnNum, 0);
    EXPECT_EQ(info->nPort, 0); // a text is not a port
    // A table without any member is refused, although a single channel list and a port of the
    // wrong type were enough above.
    EXPECT_FALSE(parse("RTMP", reply("{}"), info.get(), sizeof *info));

    info->nMainChnNum = 5000;
    info->nExtraChnNum = -4;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("RTMP", info.get(), sizeof *info));
    // A count too large is cut to the array and a negative one counts as none, which leaves the
    // member out instead of packing an empty list.
    EXPECT_EQ(packed["MainChannels"].size(), 1024u);
    EXPECT_FALSE(packed.isMember("ExtraChannels"));
}

TEST(LightingAudioIot, AudioChannelsByPosition)
{
    tagCFG_AUDIO_OUT_EQUALIZER_INFO equalizer{};
    ASSERT_TRUE(parse("AudioOutEqualizer",
                      reply(R"([{"EqualizerStep":[{"Gain":1}]},{"EqualizerStep":{"Gain":2}},{"EqualizerStep":[]}])"),
                      &equalizer, sizeof equalizer));
    // The middle channel has an object where the step list should be and is skipped. Entries move
    // up, so entry 1 is channel 2: find a channel through nChannel, not through its index. The
    // empty list still counts as a channel with no steps.
    EXPECT_EQ(equalizer.nChannelNum, 2);
    EXPECT_EQ(equalizer.stuChannels[0].nChannel, 0);
    EXPECT_EQ(equalizer.stuChannels[1].nChannel, 2);
    EXPECT_EQ(equalizer.stuChannels[1].nStepNum, 0);
    // An empty array is accepted and resets the count from the previous parse.
    ASSERT_TRUE(parse("AudioOutEqualizer", reply("[]"), &equalizer, sizeof equalizer));
    EXPECT_EQ(equalizer.nChannelNum, 0);

    tagCFG_AUDIO_OUT_SUPPRESSION_INFO suppression{};
    suppression.nChannelNum = 2;
    suppression.stuChannels[0].nChannel = 3;
    suppression.stuChannels[0].bAutoEchoCancellation = 7;
    suppression.stuChannels[1].nChannel = 17; // past the outputs: skipped
    // The entry is written at position nChannel, here 3, with nulls before it. The flag value 7
    // packs as true, so any non-zero number is taken as set.
    EXPECT_EQ(pack("AudioOutSuppression", &suppression, sizeof suppression),
              "[ null, null, null, { \"AutoEchoCancellation\" : true, \"AutoFrequencyControl\" : false } ]\n");

    tagCFG_AUDIO_IN_CONTROL_INFO control{};
    std::string table = codectest::arrayOf(R"({"Power":true})", 40);
    ASSERT_TRUE(parse("AudioInControl", reply(table), &control, sizeof control));
    // Forty channels are cut to the 32 the record can hold.
    EXPECT_EQ(control.nChannelNum, 32);
    EXPECT_EQ(control.stuChannels[31].bPower, 1);
}

TEST(LightingAudioIot, IotReplyRulesAndRecordCounts)
{
    tagCFG_IOT_RECORD_HANDLE_INFO records[3] = {};
    // A starting value that no outcome below would produce, so a length left unwritten is noticed.
    unsigned retLen = 99;
    const std::string five = codectest::arrayOf(R"({"Enable":true,"RecordTime":9})", 5);
    // The false result does not stop this parse. An absent result and the number 1 are refused
    // below, so what matters is that a boolean is present, not which one.
    ASSERT_TRUE(parse("IOT_RecordHandle", reply(five, "false"), records, sizeof records, &retLen));
    // Five elements meet three records: the surplus is dropped, and the length covers just what
    // fits.
    EXPECT_EQ(retLen, sizeof records);
    EXPECT_EQ(records[2].nRecordTime, 9);
    EXPECT_FALSE(parse("IOT_RecordHandle", R"({"params":{"table":{}}})", records, sizeof records));
    EXPECT_FALSE(parse("IOT_RecordHandle", reply("{}", "1"), records, sizeof records));
    ASSERT_TRUE(parse("IOT_SnapHandle", reply("\"x\""), records, sizeof records, &retLen));
    // A table of the wrong kind is still a success, with a length of 0 as the one sign that
    // nothing was read.
    EXPECT_EQ(retLen, 0u);

    tagCFG_IOT_INFRARED_DETECT_INFO infrared{};
    // A single object serves as one record. Ten flags are cut to eight, and the number 1 counts as
    // true.
    ASSERT_TRUE(parse("IOT_InfraredDetect", reply(R"({"Enable":[1,1,1,1,1,1,1,1,1,1]})"), &infrared, sizeof infrared,
                      &retLen));
    EXPECT_EQ(retLen, sizeof infrared);
    EXPECT_EQ(infrared.bEnable[7], 1);
    EXPECT_EQ(infrared.nDetectRadius, 0);
}

} // namespace
