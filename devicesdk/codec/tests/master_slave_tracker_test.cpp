// Master-slave tracking: the global settings and both calibration layouts
// parse and pack back byte for byte; the read-only count and capabilities as
// tables; the one-way conversions and the layout choice by buffer size.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/MasterSlaveTracker.h"

namespace {

using codectest::pack;
using codectest::parse;

// Cleared record whose nStructSize announces size bytes, the full record by default. The
// allocation is full-sized whatever size says, so a test can announce a shorter record and still
// look at the fields behind its announced end.
template <class Record>
std::unique_ptr<Record> blankTracker(int size = sizeof(Record))
{
    auto record = std::make_unique<Record>();
    memset(record.get(), 0, sizeof(Record));
    record->nStructSize = size;
    return record;
}

// The text has to match the packer's own output to the byte: members in name order, slashes and
// spaces as it puts them, and the three track times with sixteen significant digits. 10, 2.5 and
// 0.75 have exact binary forms, so passing through a float field does not disturb the digits.
const char kGlobal[] =
    "{ \"CameraInfo\" : { \"Camera\" : [ { \"SceneType\" : \"Indoor\", \"Type\" : \"Bullet\" } ], \"Dome\" : null }, "
    "\"ExpectMultiple\" : 3, \"ExpectMultipleEngleX\" : 30, \"ExpectMultipleEngleY\" : -15, \"ManualSelectObjectTrackTime\" : "
    "10.00000000000000, \"MaxFocus\" : 900, \"MaxZoom\" : 20, \"MinFocus\" : 10, \"MinZoom\" : 1, \"PollTrackTime\" : "
    "2.500000000000000, \"ReturnPtzPreset\" : true, \"SelectPointTrackTime\" : 0.7500000000000000, \"TargetFaceSize\" : [ 64, "
    "80 ], \"TrackZoomLevel\" : 5, \"TrackingMode\" : \"MixTrack\", \"ZoomType\" : \"ExpectMultipleAdaptive\" }\n";

// Each table is parsed into a cleared record and that same record is packed again, so a field lost
// on either way shows up as a difference in the text. The expectations in between pin single
// fields, which a matching pair of mistakes in parser and packer would otherwise hide.
TEST(MasterSlaveTracker, HandWrittenTablesPackBackByteForByte)
{
    auto global = blankTracker<tagCFG_MASTERSLAVE_GLOBAL_INFO>();
    unsigned retLen = 0;
    ASSERT_EQ(parse("MasterSlaveTrackerGlobal", codectest::reply(kGlobal), global.get(), sizeof *global, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *global);
    EXPECT_EQ(global->emZoomType, ZOOM_TYPE_EXPECT_MULTIPLE_ADAPTIVE);
    EXPECT_EQ(global->emTrackingMode, TRACKING_MODE_MIX);
    EXPECT_STREQ(global->stuCameraInfo.stuCameraType[0].szSceneType, "Indoor");
    // A null "Dome" reads as a count of zero, and a count of zero has to come back as null for the
    // text comparison below to hold.
    EXPECT_EQ(global->stuDomeInfo.nCameraTypeNum, 0);
    std::string packed = pack("MasterSlaveTrackerGlobal", global.get(), sizeof *global);
    EXPECT_EQ(packed, kGlobal);
    EXPECT_TRUE(codectest::jqAccepts(packed));

    // 4294967295 is 2^32 - 1, so the matrix values must stay unsigned on both ways. The rows hold
    // 3 and 8 values to show that each record keeps its own count, and the slash in the second
    // serial number comes back escaped.
    const std::string matrices = "[ { \"Matrix\" : [ 1, 2, 4294967295 ], \"SlaveSN\" : \"SN-1\" }, "
                                 "{ \"Matrix\" : [ 9, 8, 7, 6, 5, 4, 3, 2 ], \"SlaveSN\" : \"SN\\/2\" } ]\n";
    std::vector<tagCFG_CALIBRATE_MATRIX_INFO> records(2);
    // The same configuration name serves two layouts. Two whole matrix records as the buffer size
    // select the plain array, while the size of the list header, used further down, selects the
    // list form.
    ASSERT_EQ(parse("CalibrateMatrix", codectest::reply(matrices), records.data(), sizeof(records[0]) * 2, &retLen), 1);
    EXPECT_EQ(retLen, 2 * sizeof records[0]);
    EXPECT_EQ(pack("CalibrateMatrix", records.data(), 2 * sizeof records[0]), matrices);

    // The second element has only its two serial numbers. "ExpectRatio", "Matrix" and "pointPair"
    // must therefore be left out when packing, not written as empty or null.
    const std::string elements =
        "{ \"CalibrateMatrix\" : [ { \"ExpectRatio\" : [ 1.500000000000000, 2.000000000000000 ], \"MasterSN\" : \"M1\", "
        "\"Matrix\" : [ 10, 20 ], \"SlaveSN\" : \"S1\", \"pointPair\" : [ { \"masterPoint\" : [ 100, -200 ], "
        "\"slavePoint\" : [ 0.2500000000000000, 0.5000000000000000, 4.000000000000000 ] } ] }, { \"MasterSN\" : \"M2\", "
        "\"SlaveSN\" : \"S2\" } ] }\n";
    std::vector<tagCFG_CALIBRATE_MATRIX_ELEMENT> array(3);
    memset(array.data(), 0, 3 * sizeof array[0]);
    // Capacity 3, returned count 0, then the caller's array. The parser fills the array through
    // this pointer, so the vector has to outlive every use of the list.
    tagCFG_CALIBRATE_MATRIX_EX_INFO list{3, 0, array.data()};
    ASSERT_EQ(parse("CalibrateMatrix", codectest::reply(elements), &list, sizeof list, &retLen), 1);
    EXPECT_EQ(retLen, sizeof list);
    // Two elements arrive in a list with room for three. Packing goes by this returned count and
    // not by the capacity, or a third, blank element would appear in the text.
    EXPECT_EQ(list.nRetNum, 2);
    EXPECT_EQ(array[0].bExpectRatio, 1);
    EXPECT_EQ(array[0].stuPointPair[0].nMasterPoint[1], -200);
    packed = pack("CalibrateMatrix", &list, sizeof list);
    EXPECT_EQ(packed, elements);
    EXPECT_TRUE(codectest::jqAccepts(packed));
}

// Conversions that lose something, so the packed text differs from the text read: fractions cut
// from zoom values, names matched by exact case, and values without a name dropped.
TEST(MasterSlaveTracker, OneWayConversions)
{
    auto global = blankTracker<tagCFG_MASTERSLAVE_GLOBAL_INFO>();
    // The zoom limit goes through an integer, so 4.7 is cut to 4 and not rounded to 5. The poll
    // time keeps its fraction.
    ASSERT_EQ(parse("MasterSlaveTrackerGlobal",
                    codectest::reply(R"({"MaxZoom":4.7,"PollTrackTime":2.5,"ZoomType":"StationaryExpectMultiple"})"),
                    global.get(), sizeof *global), 1);
    EXPECT_EQ(global->fMaxZoom, 4.0f);
    EXPECT_EQ(global->fPollTrackTime, 2.5f);
    // 0 is also what the cleared record held, so this line alone does not show that the name was
    // recognised. The packed name checked below ties 0 to "StationaryExpectMultiple".
    EXPECT_EQ(global->emZoomType, 0);
    const std::string packed = pack("MasterSlaveTrackerGlobal", global.get(), sizeof *global);
    EXPECT_NE(packed.find("\"MaxZoom\" : 4,"), std::string::npos);
    EXPECT_NE(packed.find("\"ZoomType\" : \"StationaryExpectMultiple\""), std::string::npos);
    struct Zoom {
        const char* json;
        int want;
    };
    // Three outcomes for "ZoomType": the exact spelling gives its value, a spelling in the wrong
    // case gives -1, and a number in place of a string ends as 0.
    for (const Zoom& z : {Zoom{"\"IVSAdaptive\"", 1}, Zoom{"\"ivsadaptive\"", -1}, Zoom{"7", 0}}) {
        // A new record for each case, so that the value of the case before cannot pass for a
        // result.
        auto g = blankTracker<tagCFG_MASTERSLAVE_GLOBAL_INFO>();
        ASSERT_EQ(parse("MasterSlaveTrackerGlobal", codectest::reply(std::string("{\"ZoomType\":") + z.json + "}"),
                        g.get(), sizeof *g), 1);
        EXPECT_EQ(g->emZoomType, z.want) << z.json;
    }
    // Neither 5 nor -1 has a name. The packer leaves such a member out altogether, so a reader of
    // the text sees it as absent and not as null.
    global->emZoomType = static_cast<tagCFG_ZOOM_TYPE>(5);
    global->emTrackingMode = static_cast<tagCFG_TRACKING_MODE>(-1);
    global->fMinZoom = 1e30f; // no int holds it
    const std::string other = pack("MasterSlaveTrackerGlobal", global.get(), sizeof *global);
    EXPECT_EQ(other.find("ZoomType"), std::string::npos);
    EXPECT_EQ(other.find("TrackingMode"), std::string::npos);
    // Converting 1e30 to int is undefined in C++, so the packer must check the range first. A zoom
    // value that does not fit is written as 0.
    EXPECT_NE(other.find("\"MinZoom\" : 0,"), std::string::npos);
    // Failures: no table, "result" false, a size field beyond the input.
    EXPECT_EQ(parse("MasterSlaveTrackerGlobal", R"({"result":true,"params":{}})", global.get(), sizeof *global), 0);
    EXPECT_EQ(parse("MasterSlaveTrackerGlobal", codectest::reply("{}", "false"), global.get(), sizeof *global), 0);
    // nStructSize still announces the whole record while the length passed is one byte shorter.
    // Both directions refuse that mismatch.
    EXPECT_EQ(pack("MasterSlaveTrackerGlobal", global.get(), sizeof *global - 1), "<failed>");
    EXPECT_EQ(parse("MasterSlaveTrackerGlobal", codectest::reply("{}"), global.get(), sizeof *global - 1), 0);
}

// The record's own size field decides which fields exist for the caller, even when the buffer
// passed is longer.
TEST(MasterSlaveTracker, OlderCallerRecords)
{
    // A caller whose record ends after the three zoom values.
    const int older = offsetof(tagCFG_MASTERSLAVE_GLOBAL_INFO, fPollTrackTime);
    auto global = blankTracker<tagCFG_MASTERSLAVE_GLOBAL_INFO>(older);
    // A mark behind the announced end. If the parser wrote there, the 2.5 from the reply would
    // replace it.
    global->fPollTrackTime = 99.0f;
    unsigned retLen = 0;
    ASSERT_EQ(parse("MasterSlaveTrackerGlobal", codectest::reply(R"({"MaxZoom":8,"PollTrackTime":2.5})"), global.get(),
                    sizeof *global, &retLen), 1);
    // The length reported is the announced one, not the sizeof *global that was passed in.
    EXPECT_EQ(retLen, static_cast<unsigned>(older));
    EXPECT_EQ(global->fMaxZoom, 8.0f);
    EXPECT_EQ(global->fPollTrackTime, 99.0f);
    // The mark of 99 is still in memory, but the packer treats a field behind the announced end as
    // zero and writes 0.0.
    EXPECT_NE(pack("MasterSlaveTrackerGlobal", global.get(), older).find("\"PollTrackTime\" : 0.0"), std::string::npos);
}

// Replies that are only read: the channel count, and the capabilities with their flag bytes and
// flattened camera lists.
TEST(MasterSlaveTracker, CountAndCapabilityTables)
{
    struct Collect {
        const char* text;
        int result, num;
    };
    // Only a "result" of false fails the call. The string "no" and a missing "result" both pass, a
    // missing "channels" counts as 0, and the failing reply leaves the -7 set below in place.
    const Collect collects[] = {
        {R"({"result":true,"params":{"channels":4}})", 1, 4},
        {R"({"result":"no","params":{"channels":2}})", 1, 2},
        {R"({"params":{}})", 1, 0},
        {R"({"result":false,"params":{"channels":4}})", 0, -7},
    };
    for (const Collect& c : collects) {
        auto info = blankTracker<tagCFG_MASTERSLAVETRACKER_INFO>();
        // No reply carries -7, so finding it afterwards means the parser did not touch the field.
        info->nNum = -7;
        unsigned retLen = 0;
        EXPECT_EQ(parse("masterSlaveTracker.factory.getCollect", c.text, info.get(), sizeof *info, &retLen), c.result);
        EXPECT_EQ(info->nNum, c.num) << c.text;
    }
    auto caps = blankTracker<tagCFG_CAP_MASTERSLAVE_INFO>();
    unsigned retLen = 0;
    ASSERT_EQ(parse("capsManager.get&MasterSlaveTracker",
                    R"({"params":{"caps":{"SupportedTrackingMode":["MixTrack","Unknown","AlarmTrack"],)"
                    R"("SupportedCameraInfo":{"Camera":[{"Type":"Bullet","SceneType":["A","B","C"]},{"Type":"Box"}],)"
                    R"("Dome":[{"Type":"PTZ"}]}}}})",
                    caps.get(), sizeof *caps, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *caps);
    // Known mode names set one flag byte each, and "Unknown" sets none. The place of a flag
    // belongs to the mode and not to the order in the reply: the first and third names set bytes 0
    // and 4.
    const unsigned char modes[6] = {1, 0, 0, 0, 1, 0};
    EXPECT_EQ(0, memcmp(caps->bySupportedTrackingMode, modes, 6));
    // Each pair of camera type and scene type takes an entry of its own. "Bullet" with three
    // scenes gives entries 0 to 2, and "Box" without scenes still gives one with an empty scene, 3
    // + 1 = 4.
    EXPECT_EQ(caps->stuCameraInfo.nCameraTypeNum, 4);
    EXPECT_STREQ(caps->stuCameraInfo.stuCameraType[2].szType, "Bullet");
    EXPECT_STREQ(caps->stuCameraInfo.stuCameraType[2].szSceneType, "C");
    EXPECT_STREQ(caps->stuCameraInfo.stuCameraType[3].szType, "Box");
    EXPECT_STREQ(caps->stuCameraInfo.stuCameraType[3].szSceneType, "");
    EXPECT_EQ(caps->stuDomeInfo.nCameraTypeNum, 1);
    // Appending stops at the 64th entry.
    std::string many = "[";
    // Thirty cameras with three scenes each would need 90 entries, so the limit of 64 is reached
    // inside a camera's scene list and not between two cameras.
    for (int i = 0; i < 30; ++i) many += std::string(i ? "," : "") + "{\"Type\":\"t\",\"SceneType\":[\"a\",\"b\",\"c\"]}";
    auto full = blankTracker<tagCFG_CAP_MASTERSLAVE_INFO>();
    ASSERT_EQ(parse("capsManager.get&MasterSlaveTracker",
                    R"({"params":{"caps":{"SupportedCameraInfo":{"Camera":)" + many + "]}}}}", full.get(), sizeof *full), 1);
    EXPECT_EQ(full->stuCameraInfo.nCameraTypeNum, 64);
    EXPECT_EQ(parse("capsManager.get&MasterSlaveTracker", R"({"result":false,"params":{}})", full.get(), sizeof *full), 0);
}

// Edges of both layouts: more elements than room, sizes that fit neither layout, stale counts, and
// counts outside what a record can hold.
TEST(MasterSlaveTracker, CalibrationLayouts)
{
    constexpr unsigned S = sizeof(tagCFG_CALIBRATE_MATRIX_INFO);
    std::vector<tagCFG_CALIBRATE_MATRIX_INFO> records(3);
    unsigned retLen = 0;
    const std::string three = codectest::reply(R"([{"SlaveSN":"a"},{"SlaveSN":"b"},{"SlaveSN":"c"}])");
    // Room for two of the three elements. The third record is real memory but outside the length
    // passed, so it must stay blank.
    ASSERT_EQ(parse("CalibrateMatrix", three, records.data(), 2 * S, &retLen), 1);
    EXPECT_EQ(retLen, 2 * S);
    EXPECT_STREQ(records[1].szSlaveSN, "b");
    EXPECT_STREQ(records[2].szSlaveSN, "");
    // One byte less than a record, and 17 bytes below, match neither layout, so parsing fails.
    EXPECT_EQ(parse("CalibrateMatrix", three, records.data(), S - 1), 0);
    EXPECT_EQ(parse("CalibrateMatrix", three, records.data(), 17), 0);
    // The list form: at most the capacity, never through a null array.
    std::vector<tagCFG_CALIBRATE_MATRIX_ELEMENT> array(2);
    // The returned count starts at a stale 9 so that the parser has to set it.
    tagCFG_CALIBRATE_MATRIX_EX_INFO list{2, 9, array.data()};
    const std::string five = codectest::reply(
        R"({"CalibrateMatrix":[{"MasterSN":"1","pointPair":[null,{"masterPoint":[1,2]}]},{"MasterSN":"2"},{},{},{}]})");
    ASSERT_EQ(parse("CalibrateMatrix", five, &list, sizeof list, &retLen), 1);
    EXPECT_EQ(list.nRetNum, 2);
    // The null in front still takes a place among the point pairs, so the pair that has a
    // "masterPoint" lands at index 1.
    EXPECT_EQ(array[0].nPointPairNum, 2);
    EXPECT_EQ(array[0].stuPointPair[1].nMasterPoint[1], 2);
    // A capacity of 5 without an array counts as no room. The call succeeds and replaces the stale
    // 9 by 0.
    tagCFG_CALIBRATE_MATRIX_EX_INFO nowhere{5, 9, nullptr};
    ASSERT_EQ(parse("CalibrateMatrix", five, &nowhere, sizeof nowhere, &retLen), 1);
    EXPECT_EQ(nowhere.nRetNum, 0);
    tagCFG_CALIBRATE_MATRIX_EX_INFO kept{2, 9, array.data()};
    ASSERT_EQ(parse("CalibrateMatrix", codectest::reply("{}"), &kept, sizeof kept, &retLen), 1);
    // Without the "CalibrateMatrix" member the call still succeeds but leaves the count alone. A
    // caller that wants 0 in this case must set it before parsing.
    EXPECT_EQ(kept.nRetNum, 9);
    // Packing: nothing to pack still writes the member; a negative count gives way to the capacity.
    list.nRetNum = 0;
    EXPECT_EQ(pack("CalibrateMatrix", &list, sizeof list), "{ \"CalibrateMatrix\" : null }\n");
    // -1 falls back to the capacity of 2, so both elements are written.
    list.nRetNum = -1;
    EXPECT_EQ(codectest::runTool("jq -c '.CalibrateMatrix | length'", pack("CalibrateMatrix", &list, sizeof list)), "2\n");
    array[0].nMatrixNum = 99; // outside 0-32: the whole matrix
    // The point pairs have a bound too: 50 is cut to the 10 an element holds, next to the 32
    // matrix values.
    array[0].nPointPairNum = 50;
    EXPECT_EQ(codectest::runTool("jq -c '[.CalibrateMatrix[0].Matrix, .CalibrateMatrix[0].pointPair] | map(length)'",
                                 pack("CalibrateMatrix", &list, sizeof list)),
              "[32,10]\n");
    // The record of the plain layout has 8 matrix values, not 32, so a negative count writes 8
    // here.
    records[0].nMatrixNum = -3;
    EXPECT_EQ(codectest::runTool("jq -c '.Matrix | length'", pack("CalibrateMatrix", records.data(), S)), "8\n");
    // Zero is a valid count, unlike -3, and leaves "Matrix" out.
    records[0].nMatrixNum = 0;
    EXPECT_EQ(pack("CalibrateMatrix", records.data(), S), "{ \"SlaveSN\" : \"a\" }\n");
    // With less than one whole record the packer still succeeds and writes null, where parsing the
    // same length fails.
    EXPECT_EQ(pack("CalibrateMatrix", records.data(), S - 1), "null\n");
}

// json.dumps puts its own spacing and keeps the members in the order given, so this shows that the
// parser does not depend on the layout the packer writes. "SceneType" is also a plain string here,
// not a list.
TEST(MasterSlaveTracker, PythonTextsParseAlike)
{
    const std::string text = codectest::runTool(
        "python3 -c 'import json; print(json.dumps({\"result\": True, \"params\": {\"table\": {\"MaxZoom\": 4.7, "
        "\"TrackingMode\": \"SelectPointTrack\", \"ReturnPtzPreset\": False, \"CameraInfo\": {\"Dome\": "
        "[{\"Type\": \"PTZ\", \"SceneType\": \"Road\"}]}}}}))'", "");
    ASSERT_FALSE(text.empty()) << "python3 missing";
    auto global = blankTracker<tagCFG_MASTERSLAVE_GLOBAL_INFO>();
    ASSERT_EQ(parse("MasterSlaveTrackerGlobal", text, global.get(), sizeof *global), 1) << text;
    EXPECT_EQ(global->fMaxZoom, 4.0f);
    EXPECT_EQ(global->emTrackingMode, TRACKING_MODE_SELECT_POINT);
    EXPECT_STREQ(global->stuDomeInfo.stuCameraType[0].szSceneType, "Road");
}

} // namespace
