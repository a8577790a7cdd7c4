// The device's own alarm configurations through the codec's entry points:
// round trips of hand-written tables, the one-way words and the frames'
// failure rules.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AlarmCodecTables.h"
#include "CodecTestSupport.h"
#include "codec/LocalAlarmConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// A zeroed record on the heap, as big as the codec's.
template <class Record>
std::unique_ptr<Record> blankAlarm()
{
    std::unique_ptr<Record> record(new Record);
    // Clearing the bytes also covers padding, which initialising the members need not do. The cast
    // to void pointer states that overwriting the object as raw bytes is intended.
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    return record;
}

using alarmtest::Table;

TEST(LocalAlarmCodec, TablesPackBackByteForByte)
{
    // LossDetect and the four abnormal events share this one shape, so a change to how it is
    // packed shows up in five rows at once.
    const std::string loss = "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + " }\n";
    // MotionDetect appears twice because its two versions lay out regions differently: V1.0 has
    // one grid with Row and Col beside the windows, and V3.0 has a region inside each window. The
    // number 4194303 is 2 to the power 22 less 1, a row with all 22 columns set.
    const Table tables[] = {
        {"Alarm", sizeof(CFG_ALARMINPUT_INFO),
         "{ \"DefenceAreaType\" : \"Fire\", \"DisableDelay\" : 5, \"Enable\" : true, \"EnableControl\" : "
         "\"DisableOnce\", \"EnableDelay\" : 3, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"ID\" : \"dev-1\", "
         "\"Level1\" : 2, \"Level2\" : 0, \"Name\" : \"Door\", \"SenseMethod\" : \"GasSensor\", "
         "\"SensorType\" : \"NO\", \"Slot\" : 1 }\n"},
        {"NetAlarm", sizeof(CFG_NETALARM_INFO),
         "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"Name\" : \"n\", \"SensorType\" : \"NC\" }\n"},
        {"LossDetect", sizeof(CFG_LOSSDETECT_INFO), loss},
        {"BlindDetect", sizeof(CFG_BLINDDETECT_INFO),
         "{ \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"Level\" : 4 }\n"},
        {"IPConflict", sizeof(CFG_ABNORMAL_EVENT_INFO), loss},
        {"NetAbort", sizeof(CFG_ABNORMAL_EVENT_INFO), loss},
        {"StorageNotExist", sizeof(CFG_ABNORMAL_EVENT_INFO), loss},
        {"StorageFailure", sizeof(CFG_ABNORMAL_EVENT_INFO), loss},
        {"StorageLowSpace", sizeof(CFG_STORAGELOWSPACE_INFO),
         "{ \"Enable\" : false, \"EventHandler\" : " + alarmtest::legacyHandler() + ", \"LowerLimit\" : 10 }\n"},
        {"FetchMoneyOverTime", sizeof(CFG_FETCHMONEYOVERTIME_INFO), "{ \"FetchMoneyOverTime\" : { \"TimeLimit\" : 30 } }\n",
         0, false},
        {"MotionDetect", sizeof(CFG_MOTIONDETECT_INFO),
         "{ \"Col\" : 22, \"DetectVersion\" : \"V1.0\", \"Enable\" : true, \"EventHandler\" : " + alarmtest::legacyHandler() +
             ", \"Level\" : 3, \"MotionDetectWindow\" : [ { \"Sensitive\" : 2, \"Threshold\" : 1, \"Window\" : "
             "[ 0, 0, 10, 10 ] } ], \"Region\" : [ 5, 0 ], \"Row\" : 2, \"SubRatio\" : 7, \"VolumeRatio\" : 8 }\n"},
        {"MotionDetect", sizeof(CFG_MOTIONDETECT_INFO),
         "{ \"DetectVersion\" : \"V3.0\", \"Enable\" : false, \"EventHandler\" : " + alarmtest::legacyHandler() +
             ", \"MotionDetectWindow\" : [ { \"Id\" : 0, \"Name\" : \"w\", \"Region\" : [ 1, 4194303 ], "
             "\"Sensitive\" : 5, \"Threshold\" : 6 } ] }\n"},
    };
    alarmtest::expectRoundTrips(tables);
}

TEST(LocalAlarmCodec, AlarmInputWords)
{
    struct Case {
        const char* member;
        // A pointer to an int member lets one loop check fields of different names. It compiles
        // just as long as the fields listed, the enumerated ones included, are declared as int.
        int CFG_ALARMINPUT_INFO::*field;
        int value;
        const char* packed; // the member as packed, or null when left out
    };
    // Words are matched without regard to case and packed in their standard spelling. Unknown
    // words end differently: DefenceAreaType becomes 0 and SenseMethod -1, both left out when
    // packed, while EnableControl becomes 0 and comes back as Normal. Pole is read but not packed.
    const Case cases[] = {
        {"\"SensorType\" : \"nc\"", &CFG_ALARMINPUT_INFO::nAlarmType, 0, "\"SensorType\" : \"NC\""},
        {"\"SensorType\" : 5", &CFG_ALARMINPUT_INFO::nAlarmType, 1, "\"SensorType\" : \"NO\""},
        {"\"DefenceAreaType\" : \"fire\"", &CFG_ALARMINPUT_INFO::emDefenceAreaType, 7, "\"DefenceAreaType\" : \"Fire\""},
        {"\"DefenceAreaType\" : \"panic\"", &CFG_ALARMINPUT_INFO::emDefenceAreaType, 0, nullptr},
        {"\"DefenceAreaType\" : \"PeopleDetect\"", &CFG_ALARMINPUT_INFO::emDefenceAreaType, 14, "\"DefenceAreaType\" : \"PeopleDetect\""},
        {"\"SenseMethod\" : \"gassensor\"", &CFG_ALARMINPUT_INFO::emSense, 2, "\"SenseMethod\" : \"GasSensor\""},
        {"\"SenseMethod\" : \"Telepathy\"", &CFG_ALARMINPUT_INFO::emSense, -1, nullptr},
        {"\"SenseMethod\" : \"AmbientLight\"", &CFG_ALARMINPUT_INFO::emSense, 26, "\"SenseMethod\" : \"AmbientLight\""},
        {"\"EnableControl\" : \"DISABLEONCE\"", &CFG_ALARMINPUT_INFO::emCtrl, 2, "\"EnableControl\" : \"DisableOnce\""},
        {"\"EnableControl\" : \"sometimes\"", &CFG_ALARMINPUT_INFO::emCtrl, 0, "\"EnableControl\" : \"Normal\""},
        {"\"Pole\" : 3", &CFG_ALARMINPUT_INFO::nPole, 3, nullptr},
    };
    for (const Case& c : cases) {
        // A new record for each case, so that no word read earlier can satisfy the check.
        auto record = blankAlarm<CFG_ALARMINPUT_INFO>();
        ASSERT_EQ(parse("Alarm", reply(std::string("{") + c.member + "}"), record.get(), sizeof *record), 1) << c.member;
        EXPECT_EQ((*record).*c.field, c.value) << c.member;
        const std::string text = pack("Alarm", record.get(), sizeof *record, 1 << 20);
        // The name keeps its quotes, so the search below cannot be met by a longer member name
        // that merely contains it.
        const std::string name = std::string(c.member).substr(0, std::string(c.member).find(" :"));
        if (c.packed)
            EXPECT_NE(text.find(c.packed), std::string::npos) << c.member << "\n" << text;
        else
            EXPECT_EQ(text.find(name), std::string::npos) << c.member << "\n" << text;
    }

    // Absent numbered members read as -1 and are left out; an absent ID packs empty.
    auto record = blankAlarm<CFG_ALARMINPUT_INFO>();
    // Alarm reads its table even though the result is false, and takes the channel number from
    // beside the table, not from within it.
    ASSERT_EQ(parse("Alarm", "{\"result\":false,\"params\":{\"channel\":4,\"table\":{}}}", record.get(), sizeof *record), 1);
    EXPECT_EQ(record->nChannelID, 4);
    EXPECT_EQ(record->nSlot, -1);
    EXPECT_EQ(record->nLevel1, -1);
    // The flag is what tells an absent level from a stored one; the -1 goes along with it.
    EXPECT_FALSE(record->abLevel2);
    EXPECT_EQ(record->nLevel2, -1);
    // The flag is 1 although the table has no EventHandler. A MotionDetect reply without any table
    // leaves the same flag at 0.
    EXPECT_EQ(record->stuEventHandler.abRecordEnable, 1);
    const std::string text = pack("Alarm", record.get(), sizeof *record, 1 << 20);
    for (const char* absent : {"\"Slot\"", "\"Level1\"", "\"Level2\""}) EXPECT_EQ(text.find(absent), std::string::npos);
    EXPECT_NE(text.find("\"ID\" : \"\""), std::string::npos);
    // An absent method stays at 0, which is itself a valid method and is packed by name. An
    // unknown word gives -1 and is left out, so the two cases do not pack alike.
    EXPECT_NE(text.find("\"SenseMethod\" : \"DoorMagnetism\""), std::string::npos);
}

TEST(LocalAlarmCodec, FrameFailures)
{
    auto record = blankAlarm<CFG_ALARMINPUT_INFO>();
    // Three ways to have no table: the member is absent, the text is not JSON, or the table is
    // null.
    for (const std::string& refused : {std::string("{\"result\":true,\"params\":{}}"), std::string("not json"),
                                       reply("null")}) {
        // Filled anew each time, so the zero found afterwards proves that a failing Alarm parse
        // still clears the record.
        std::memset(static_cast<void*>(record.get()), 0x5a, sizeof *record);
        EXPECT_EQ(parse("Alarm", refused, record.get(), sizeof *record), 0) << refused;
        EXPECT_EQ(record->bEnable, 0) << refused;
    }
    EXPECT_EQ(parse("Alarm", reply("{}"), record.get(), sizeof *record - 1), 0);
    // A table array reads as an object whose members are all absent.
    ASSERT_EQ(parse("Alarm", reply("[{\"Enable\":true}]"), record.get(), sizeof *record), 1);
    EXPECT_EQ(record->bEnable, 0);
    EXPECT_EQ(record->nSlot, -1);

    // The packed text with its NUL must fit: outSize equal to its length fails
    // and leaves the buffer cleared.
    const std::string text = pack("Alarm", record.get(), sizeof *record, 1 << 20);
    std::vector<char> out(text.size(), 'x');
    EXPECT_EQ(CLIENT_PacketData("Alarm", record.get(), sizeof *record, out.data(), text.size()), 0);
    EXPECT_EQ(out[0], 0);
    // One byte more than in the failing call, for the NUL, is enough.
    EXPECT_EQ(pack("Alarm", record.get(), sizeof *record, text.size() + 1), text);

    auto loss = blankAlarm<CFG_LOSSDETECT_INFO>();
    loss->bEnable = 2;
    // The value 2 packs as false here, so LossDetect does not treat every non-zero number as set.
    // Store 1 for enabled.
    EXPECT_NE(pack("LossDetect", loss.get(), sizeof *loss).find("\"Enable\" : false"), std::string::npos);

    CFG_FETCHMONEYOVERTIME_INFO money{};
    unsigned retLen = 0;
    // This configuration reports success and a full length even for text it cannot read. The
    // second reply does carry a limit of 30, but it lacks a result, so the stored limit is 0;
    // callers cannot tell that from a device that sent 0.
    for (const char* zero : {"not json", "{\"params\":{\"table\":{\"FetchMoneyOverTime\":{\"TimeLimit\":30}}}}"}) {
        money.nTimeLimit = 9;
        EXPECT_EQ(parse("FetchMoneyOverTime", zero, &money, sizeof money, &retLen), 1) << zero;
        EXPECT_EQ(money.nTimeLimit, 0) << zero;
        EXPECT_EQ(retLen, sizeof money);
    }
}

TEST(LocalAlarmCodec, MotionDetectRegionsAndWindows)
{
    auto motion = blankAlarm<CFG_MOTIONDETECT_INFO>();
    const unsigned size = sizeof *motion;

    ASSERT_EQ(parse("MotionDetect", reply("{\"Region\":[5]}"), motion.get(), size), 1);
    // The row count comes from the number of entries in Region, and the columns are 22 when Col is
    // absent.
    EXPECT_EQ(motion->nRow, 1);
    EXPECT_EQ(motion->nCol, 22);
    // 5 is binary 101: in this grid the lowest bit is column 0, so columns 0 and 2 are set and
    // column 1 is not.
    EXPECT_EQ(motion->byRegion[0][0], 1);
    EXPECT_EQ(motion->byRegion[0][1], 0);
    EXPECT_EQ(motion->byRegion[0][2], 1);
    EXPECT_EQ(motion->bTextRead, 1);
    const std::string older = pack("MotionDetect", motion.get(), size);
    EXPECT_NE(older.find("\"Col\" : 22, \"DetectVersion\" : \"V1.0\""), std::string::npos) << older;
    EXPECT_NE(older.find("\"Region\" : [ 5 ], \"Row\" : 1"), std::string::npos) << older;
    // Equal positions mean that the first handler opens with TimeSection as its first member.
    EXPECT_EQ(older.find("\"EventHandler\" : { \"TimeSection\""), older.find("\"EventHandler\"")) << older;

    ASSERT_EQ(parse("MotionDetect", reply("{\"MotionDetectWindow\":[{\"Region\":[1]}]}"), motion.get(), size), 1);
    // Regions inside a window run the other way: the lowest bit is the last column, 21, and not
    // column 0 as in the grid above. Code that handles both forms must not share one bit order.
    EXPECT_EQ(motion->stuRegion[0].byRegion[0][21], 1);
    EXPECT_EQ(motion->stuRegion[0].byRegion[0][0], 0);
    EXPECT_NE(pack("MotionDetect", motion.get(), size).find("\"Region\" : [ 1 ]"), std::string::npos);

    ASSERT_EQ(parse("MotionDetect", reply("{\"MotionDetectWindow\":" + codectest::arrayOf("{\"Window\":[1,2,3,4]}", 12) + "}"),
                    motion.get(), size), 1);
    // Twelve windows are cut to ten, and the last one kept is read in full.
    EXPECT_EQ(motion->nWindowCount, 10);
    EXPECT_EQ(motion->stuWindows[9].nWindow[3], 4);

    motion->nWindowCount = 0;
    // No windows gives an empty array here, not null and not an absent member.
    EXPECT_NE(pack("MotionDetect", motion.get(), size).find("\"MotionDetectWindow\" : [  ]"), std::string::npos);
    motion->nWindowCount = -3;
    motion->nRow = 1000;
    motion->nCol = -1;
    // All three counts are out of range at once. The rows are cut to 32 and the negative columns
    // become 0, so the loops stay within the grid.
    const std::string bounded = pack("MotionDetect", motion.get(), size);
    EXPECT_NE(bounded.find("\"Col\" : 0"), std::string::npos) << bounded;
    EXPECT_NE(bounded.find("\"Row\" : 32"), std::string::npos) << bounded;

    // "result" false fails; no table is an empty record that was read.
    EXPECT_EQ(parse("MotionDetect", reply("{\"Enable\":true}", "false"), motion.get(), size), 0);
    EXPECT_EQ(motion->bEnable, 0);
    ASSERT_EQ(parse("MotionDetect", "{\"result\":true}", motion.get(), size), 1);
    EXPECT_EQ(motion->bTextRead, 1);
    EXPECT_EQ(motion->stuEventHandler.abRecordEnable, 0);

    // The packer leaves a buffer that is too small as it was.
    std::vector<char> out(16, 'x');
    EXPECT_EQ(CLIENT_PacketData("MotionDetect", motion.get(), size, out.data(), out.size()), 0);
    // The opposite of Alarm, which clears the buffer when the text does not fit. After a failure
    // the contents depend on the configuration.
    EXPECT_EQ(out[0], 'x');
}

TEST(LocalAlarmCodec, EnumerationFunctions)
{
    char buffer[8];
    // The text returned fills the eight bytes exactly, seven characters and the NUL.
    EXPECT_EQ(SenseMethodEmToStr(11, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "TempSen");
    // The valid numbers run from 0 to 26, the value of AmbientLight above, so these two lie just
    // outside either end.
    for (int refused : {-1, 27}) EXPECT_EQ(SenseMethodEmToStr(refused, buffer, sizeof buffer), 0);
    EXPECT_EQ(SenseMethodEmToStr(0, buffer, 0), 0);
    // Null gives the same answer as an unknown word, which is -1 for the sense method but 0, the
    // normal mode, for the enable control.
    EXPECT_EQ(SenseMethodStrToEm(nullptr), -1);
    EXPECT_EQ(EnableControlStr2Em(nullptr), 0);
    // The call passes no size, so the array must have room for the word: DisableAlways takes 14
    // bytes with its NUL.
    char word[16];
    EXPECT_EQ(EnableControlEm2Str(3, word), 1);
    EXPECT_STREQ(word, "DisableAlways");
    EXPECT_EQ(EnableControlEm2Str(4, word), 0);
}

} // namespace
