// Traffic peripherals: hand-written tables back byte for byte, the shared
// record frame (objects, arrays, null elements), the words both ways and
// each record's bounds.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/TrafficPeripherals.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Gives a zeroed byte buffer for `count` records laid end to end. Its length matters as much as
// its content, since the codec takes the number of records to pack from the buffer size.
template <class Record>
std::vector<unsigned char> peripheralRecords(int count = 1)
{
    return std::vector<unsigned char>(sizeof(Record) * count, 0);
}

TEST(TrafficPeripherals, HandWrittenTablesPackBackByteForByte)
{
    // `record` has to be sized for the table beside it. The screen table has two elements and
    // needs two records, while the voice table also has two elements but needs one, as a single
    // voice record holds its own element array and count.
    struct Case {
        const char* name;
        std::string table;
        std::vector<unsigned char> record;
    };
    std::vector<Case> cases = {
        {"WorkState", "{ \"MatchMode\" : 2, \"State\" : 1 }\n", peripheralRecords<CFG_WORKSTATE_INFO>()},
        {"ParkingSpaceScreen",
         "[ { \"authorization\" : \"Basic a2V5\", \"deviceNo\" : \"P-07\", \"enable\" : true, \"ipAddr\" : "
         "\"10.1.2.3\", \"port\" : 8080 }, { \"authorization\" : \"\", \"deviceNo\" : \"\", \"enable\" : false, "
         "\"ipAddr\" : \"\", \"port\" : 0 } ]\n",
         peripheralRecords<tagCFG_PARKINGSPACE_SCREEN_INFO>(2)},
        {"ParkingSpaceCellStatus", "[ { \"cellNumber\" : 12, \"cellType\" : 3 } ]\n",
         peripheralRecords<tagCFG_PARKINGSPACE_STATUS_INFO>()},
        {"TrafficVoiceBroadcast",
         "[ { \"Enable\" : [ \"Tips\", \"Plate\" ], \"NormalCar\" : \"welcome\", \"SuspiciousCar\" : \"stop\", "
         "\"TrustCar\" : \"go on\" }, { \"Enable\" : null, \"NormalCar\" : \"\", \"SuspiciousCar\" : \"\", "
         "\"TrustCar\" : \"\" } ]\n",
         peripheralRecords<CFG_TRAFFICVOICEBROADCAST_INFO>()},
        {"LanesStateReport", "{ \"Enable\" : true, \"Period\" : 30 }\n", peripheralRecords<CFG_LANESSTATEREPORT_INFO>()},
        {"RainBrushMode", "{ \"EnableMode\" : 1, \"Mode\" : \"Timing\", \"Port\" : 2 }\n",
         peripheralRecords<tagCFG_RAINBRUSHMODE_INFO>()},
    };
    for (Case& c : cases) {
        codectest::expectPacksBack(c.name, reply(c.table), c.table, c.record);
        // The second pass parses the same reply as rewritten by Python, so that reading does not
        // depend on the packer's own text form. An empty string means the rewriting itself failed,
        // which has to stop the test before the parser is blamed.
        const std::string python = codectest::pythonRewritten(reply(c.table));
        ASSERT_FALSE(python.empty()) << c.name;
        // A fresh zeroed buffer keeps values left by the first pass from hiding a member that the
        // second parse misses.
        std::vector<unsigned char> again(c.record.size(), 0);
        ASSERT_TRUE(parse(c.name, python, again.data(), static_cast<unsigned>(again.size()))) << c.name;
        EXPECT_EQ(pack(c.name, again.data(), static_cast<unsigned>(again.size())), c.table) << c.name;
    }
    // The strobe carries two event handlers: once read, they come back as
    // they were.
    tagCFG_TRAFFICSTROBE_INFO strobe{};
    strobe.bEnable = 1;
    strobe.nCtrlTypeCount = 3;
    strobe.emCtrlType[0] = EM_CFG_CTRTYPE_ORDER;
    strobe.emCtrlType[1] = EM_CFG_CTRTYPE_TRAFFICTRUSTLIST;
    strobe.emCtrlType[2] = EM_CFG_CTRTYPE_ALLSNAPCAR;
    const std::string text = pack("TrafficStrobe", &strobe, sizeof strobe);
    // Position 0 means the packed text begins with these members. The comparison stops at the
    // opening brace of "EventHandler", so the contents of the handlers are left to the round trip
    // below.
    EXPECT_EQ(text.find("{ \"ControlType\" : [ \"Order\", \"TrafficTrustList\", \"AllSnapCar\" ], \"Enable\" : true, "
                        "\"EventHandler\" : {"),
              0u)
        << text;
    EXPECT_NE(text.find("\"EventHandlerClose\" : {"), std::string::npos);
    tagCFG_TRAFFICSTROBE_INFO read{};
    ASSERT_TRUE(parse("TrafficStrobe", reply(text), &read, sizeof read));
    // The text packed after one read becomes the reference, not the text packed from the hand-set
    // structure. What is asked is that another parse and pack change nothing more.
    const std::string settled = pack("TrafficStrobe", &read, sizeof read);
    std::vector<unsigned char> again = peripheralRecords<tagCFG_TRAFFICSTROBE_INFO>();
    codectest::expectPacksBack("TrafficStrobe", reply(settled), settled, again);
}

TEST(TrafficPeripherals, RecordFrameObjectsArraysAndNulls)
{
    CFG_WORKSTATE_INFO states[2];
    // The filler makes untouched memory visible: without clearing, nState of the second record
    // would read 0x55555555 and not 0.
    memset(states, 0x55, sizeof states);
    unsigned retLen = 99;
    ASSERT_TRUE(parse("WorkState", reply("[null,{\"State\":1}]"), states, sizeof states, &retLen));
    // The null element yields no record of its own. The 1 of the second element is found in
    // states[0], and the returned length covers one record although the buffer holds two.
    EXPECT_EQ(retLen, sizeof(CFG_WORKSTATE_INFO));
    EXPECT_EQ(states[0].nState, 1);
    EXPECT_EQ(states[1].nState, 0); // the whole buffer was cleared
    // Three refusals follow: an empty array, a reply whose "result" is false, and "params" without
    // a table.
    EXPECT_FALSE(parse("WorkState", reply("[]"), states, sizeof states));
    EXPECT_FALSE(parse("WorkState", reply("{\"State\":1}", "false"), states, sizeof states));
    EXPECT_FALSE(parse("WorkState", "{\"result\":true,\"params\":{}}", states, sizeof states));
    // One record exactly, nothing else packs.
    EXPECT_EQ(pack("WorkState", states, sizeof states), "<failed>");

    tagCFG_TRAFFICSTROBE_INFO strobe{};
    retLen = 99;
    // An empty array is accepted for the strobe, unlike the work state above. The length drops
    // from the preset 99 to 0, which shows that it was written and that no record was read.
    ASSERT_TRUE(parse("TrafficStrobe", reply("[]"), &strobe, sizeof strobe, &retLen));
    EXPECT_EQ(retLen, 0u);

    // A null screen element reads as an empty record and still counts.
    tagCFG_PARKINGSPACE_SCREEN_INFO screens[3] = {};
    ASSERT_TRUE(parse("ParkingSpaceScreen", reply("[{\"authorization\":\"tok\",\"port\":7},null]"), screens,
                      sizeof screens, &retLen));
    // Two elements give two records' length out of a buffer for three, so a caller can learn the
    // number of records by dividing by the record size.
    EXPECT_EQ(retLen, 2 * sizeof(tagCFG_PARKINGSPACE_SCREEN_INFO));
    EXPECT_STREQ(screens[0].szAuthorization, "tok");
    // The length has to be a whole number of records: one byte less than three is refused and not
    // rounded down to two. A single record is accepted and still packs as an array.
    EXPECT_EQ(pack("ParkingSpaceScreen", screens, sizeof screens - 1), "<failed>");
    EXPECT_EQ(pack("ParkingSpaceScreen", screens, sizeof screens[0]).front(), '[');
    // A null rain-brush element gives the "no port" mark.
    tagCFG_RAINBRUSHMODE_INFO brushes[2] = {};
    ASSERT_TRUE(parse("RainBrushMode", reply("[null,{\"Mode\":\"manual\",\"Port\":\"3\"}]"), brushes, sizeof brushes));
    // -2 marks a missing port. The text "3" in the next element gives the same mark, since a port
    // sent as text is not converted. When packing, -2 drops the "Port" key, and the unset enable
    // mode is left out as well.
    EXPECT_EQ(brushes[0].nPort, -2);
    EXPECT_EQ(brushes[1].emMode, EM_RAINBRUSH_MANUAL);
    EXPECT_EQ(brushes[1].nPort, -2);
    EXPECT_EQ(pack("RainBrushMode", brushes, sizeof brushes), "[ { \"Mode\" : \"Unknown\" }, { \"Mode\" : \"Manual\" } ]\n");
}

TEST(TrafficPeripherals, WordsAndBounds)
{
    tagCFG_RAINBRUSHMODE_INFO brush{};
    // The word is matched without regard to case, but packing gives the fixed spelling "Timing".
    // The enable mode travels as a plain number in both directions.
    ASSERT_TRUE(parse("RainBrushMode", reply("{\"Mode\":\"TIMING\",\"EnableMode\":1}"), &brush, sizeof brush));
    EXPECT_EQ(brush.emMode, EM_RAINBRUSH_TIMING);
    EXPECT_EQ(brush.emEnableMode, EM_RAINBRUSH_ENABLEMODE_HIGH);
    EXPECT_EQ(brush.nPort, -2);
    EXPECT_EQ(pack("RainBrushMode", &brush, sizeof brush), "{ \"EnableMode\" : 1, \"Mode\" : \"Timing\" }\n");

    std::string twenty = "[";
    // The loop leaves the list open; the closing bracket is added where the reply is built.
    for (int i = 0; i < 20; ++i) twenty += std::string(i ? "," : "") + "\"order\"";
    tagCFG_TRAFFICSTROBE_INFO strobe{};
    // The stale 99 has to be replaced, not added to. Of the 20 words 16 are kept, and checking
    // slot 15 shows that the last one was filled.
    strobe.nCtrlTypeCount = 99;
    ASSERT_TRUE(parse("TrafficStrobe", reply("{\"ControlType\":" + twenty + "]}"), &strobe, sizeof strobe));
    EXPECT_EQ(strobe.nCtrlTypeCount, 16);
    EXPECT_EQ(strobe.emCtrlType[15], EM_CFG_CTRTYPE_ORDER);
    strobe.nCtrlTypeCount = 1;
    // A control type with no word of its own packs as an empty text. The element is not dropped,
    // so the packed list keeps the length given by the count.
    strobe.emCtrlType[0] = static_cast<tagEM_CFG_TRAFFICSTROBE_CTRTYPE>(7);
    EXPECT_NE(pack("TrafficStrobe", &strobe, sizeof strobe).find("\"ControlType\" : [ \"\" ]"), std::string::npos);

    auto voice = std::make_unique<CFG_TRAFFICVOICEBROADCAST_INFO>();
    // Ten elements are offered and eight kept. The record goes on the heap here, and its size is
    // passed from the pointed-to type, not from the pointer.
    ASSERT_TRUE(parse("TrafficVoiceBroadcast", reply(codectest::arrayOf("{\"TrustCar\":\"ok\"}", 10)), voice.get(),
                      sizeof *voice));
    EXPECT_EQ(voice->nElementCount, 8);
    EXPECT_STREQ(voice->stuElement[7].szTrustCar, "ok");
    // The voice table has to be an array, so an object is refused even when empty. A record with
    // no elements packs as null, not as an empty list.
    EXPECT_FALSE(parse("TrafficVoiceBroadcast", reply("{}"), voice.get(), sizeof *voice));
    voice->nElementCount = 0;
    EXPECT_EQ(pack("TrafficVoiceBroadcast", voice.get(), sizeof *voice), "null\n");

    // Kept-record parsers leave absent members as the caller set them.
    CFG_LANESSTATEREPORT_INFO lanes{7, 9};
    ASSERT_TRUE(parse("LanesStateReport", reply("{\"Enable\":2}"), &lanes, sizeof lanes));
    EXPECT_EQ(lanes.bEnable, 2);
    EXPECT_EQ(lanes.nPeriod, 9);
    EXPECT_EQ(pack("LanesStateReport", &lanes, sizeof lanes), "{ \"Enable\" : false, \"Period\" : 9 }\n");
}

} // namespace
