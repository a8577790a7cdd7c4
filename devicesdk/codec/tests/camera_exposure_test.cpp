// Metering, exposure, fisheye, defog and backlight tables parse and pack
// back byte for byte; the capability and focus replies as tables of fields;
// the edge cases of counts, shapes and words.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/CameraExposure.h"
#include "codec/ConfigCodec.h"

namespace {

using codectest::pack;
using codectest::parse;

using Triple = tagCFG_VIDEOIN_BACKLIGHT_INFO[3];

// Parses each table into its record, then packs that same record, so one string comparison covers
// both directions. The tables must therefore be written just as the packer writes them: members in
// alphabetical order, spaces inside brackets and around colons, doubles with sixteen significant
// digits, and a closing newline.
TEST(CameraExposure, HandWrittenTablesPackBackByteForByte)
{
    // The second entry lacks Regions and the third lacks Mode. They can come back without them
    // only because the record notes, per entry, which members were present, in bModeValid and
    // bRegionValid.
    const std::string metering =
        "[ { \"Mode\" : \"Partial\", \"Regions\" : [ [ 0, 0, 4096, 4096 ], [ 10, 20, 30, 40 ] ] }, "
        "{ \"Mode\" : \"Average\" }, { \"Regions\" : [ [ 1, 2, 3, 4 ] ] } ]\n";
    const std::string exposure =
        "[ { \"AntiFlicker\" : 1, \"AutoGainMax\" : 2, \"Backlight\" : 3, \"BacklightRegion\" : [ 1, 2, 3, 4 ], "
        "\"Compensation\" : 50, \"DoubleExposure\" : 0, \"Gain\" : 44, \"GainMax\" : 100, \"GainMin\" : 5, "
        "\"GlareInhibition\" : 1, \"Iris\" : 60, \"IrisMax\" : 90, \"IrisMin\" : 10, \"Mode\" : 4, "
        "\"RecoveryTime\" : 900, \"SlowAutoExposure\" : 7, \"SlowShutter\" : true, \"SlowSpeed\" : 8, "
        "\"Speed\" : -1, \"Value1\" : 0.5000000000000000, \"Value2\" : 40.00000000000000, \"WideDynamicRange\" : 64, "
        "\"WideDynamicRangeMode\" : 2 } ]\n";
    const std::string fishEye =
        "{ \"Position\" : { \"DoublePanorama\" : [ { \"HorizontalAngle\" : 90, \"VerticalAngle\" : -45, "
        "\"WinID\" : 1, \"X\" : 100, \"Y\" : 200 } ], \"Original\" : [ { \"HorizontalAngle\" : 0, \"VerticalAngle\" : 0, "
        "\"WinID\" : 0, \"X\" : 0, \"Y\" : 0 }, { \"HorizontalAngle\" : 1, \"VerticalAngle\" : 2, \"WinID\" : 7, "
        "\"X\" : 3, \"Y\" : 4 } ] } }\n";
    // "Manul" is the spelling the codec reads and writes, so respelling it here would break the
    // round trip. CamDefogEnable goes out as 1 or 0, not as a JSON boolean.
    const std::string defog =
        "[ { \"CamDefogEnable\" : 1, \"Intensity\" : 50, \"LightIntensityLevel\" : 3, \"LightIntensityMode\" : \"Manul\", "
        "\"Mode\" : \"Auto\" }, { \"CamDefogEnable\" : 0, \"Intensity\" : 0, \"LightIntensityLevel\" : 0, "
        "\"LightIntensityMode\" : \"Auto\", \"Mode\" : \"Off\" } ]\n";
    // Entries carry only the members their modes call for: a region for Region, a range for
    // WideDynamic, an intensity for ManualIntensity. DefogAndBacklightEdgeCases shows such fields
    // being left out.
    const std::string backlight =
        "[ { \"BacklightMode\" : \"Region\", \"BacklightRegion\" : [ 8, 16, 24, 32 ], \"Mode\" : \"Backlight\" }, "
        "{ \"Mode\" : \"WideDynamic\", \"WideDynamicRange\" : 50 }, { \"Intensity\" : 9, \"IntensityMode\" : "
        "\"ManualIntensity\", \"Mode\" : \"SSA\" } ]\n";

    auto meteringList = std::make_unique<tagCFG_VIDEOIN_METERING_LIST>();
    std::vector<tagCFG_VIDEOIN_EXPOSURE_INFO> entries(4);
    // The list points at the caller's array instead of holding the entries: 4 is the capacity, 0
    // the count that parsing replaces and packing reads. The vector has to outlive both calls, and
    // sizeof exposureList covers only this small header.
    tagCFG_VIDEOIN_EXPOSURE_LIST exposureList{4, 0, entries.data()};
    tagCFG_FISHEYE_DETAIL_INFO fishEyeRecord{};
    tagCFG_VIDEOINDEFOG_LIST defogList{};
    Triple triple{};
    const struct {
        const char* name;
        const std::string& table;
        void* record;
        unsigned size;
    } cases[] = {
        {"VideoInMetering", metering, meteringList.get(), sizeof *meteringList},
        {"VideoInExposure", exposure, &exposureList, sizeof exposureList},
        {"FishEye", fishEye, &fishEyeRecord, sizeof fishEyeRecord},
        {"VideoInDefog", defog, &defogList, sizeof defogList},
        {"VideoInBacklight", backlight, &triple, sizeof triple},
    };
    for (const auto& c : cases) {
        unsigned retLen = 0;
        ASSERT_EQ(parse(c.name, codectest::reply(c.table), c.record, c.size, &retLen), 1) << c.name;
        EXPECT_EQ(retLen, c.size) << c.name;
        const std::string packed = pack(c.name, c.record, c.size);
        EXPECT_EQ(packed, c.table) << c.name;
        EXPECT_TRUE(codectest::jqAccepts(packed)) << c.name;
    }
    EXPECT_EQ(meteringList->nCount, 3);
    EXPECT_EQ(meteringList->stuMetering[0].dwRegions[1][3], 40u);
    // One entry was read although there is room for four: the count follows the table, not the
    // capacity.
    EXPECT_EQ(exposureList.nRetExposureNum, 1u);
    EXPECT_EQ(entries[0].nSpeed, -1);
    EXPECT_EQ(fishEyeRecord.stuPosition[0].emCalibrateMode, 4); // "DoublePanorama" sorts first
    EXPECT_EQ(fishEyeRecord.stuPosition[1].stuWindows[1].nWinID, 7);
    EXPECT_EQ(defogList.stuDefog[0].emLightIntensityMode, 2);
    EXPECT_EQ(triple[2].emIntensityMode, 3);
}

TEST(CameraExposure, CapabilityAndFocusTables)
{
    tagCFG_VIDEOINPUT_CAPS caps;
    // The 0x5a fill makes a field that the parser neither sets nor clears show up as a wrong
    // number; the other two records in this test are prepared the same way.
    memset(&caps, 0x5a, sizeof caps);
    unsigned retLen = 0;
    // This reply has no result member and still parses, while the explicit false further down is
    // refused. getFocusStatus is stricter: its last case lacks result and fails.
    ASSERT_EQ(parse("devVideoInput.getCaps",
                    R"({"params":{"caps":{"MeteringRegionCount":8,"FishEye":true,"ElectricFocus":1,"ExposureMode":3,)"
                    R"("WideDynamicRange":false,"GlareInhibition":2}}})",
                    &caps, sizeof caps, &retLen), 1);
    EXPECT_EQ(retLen, sizeof caps);
    // The first six ints of the record, with true stored as 1 and false as 0. The memcmp ties the
    // test to that layout, so a field inserted among them breaks it.
    const int want[] = {8, 1, 1, 3, 0, 2};
    EXPECT_EQ(0, memcmp(&caps, want, sizeof want));
    EXPECT_EQ(parse("devVideoInput.getCaps", R"({"result":false,"params":{"caps":{}}})", &caps, sizeof caps), 0);

    struct ExCase {
        const char* caps;
        int defog, killShut, maxKill, color, hue, focus, lighting;
    };
    // The rows differ in what counts as support. KillShutLine and VideoInFocus turn the numbers 1
    // and 2 into 1, but VideoInColor needs a JSON true: Support 1 in the second row gives 0 and
    // takes Hue down with it, and Hue 1 in the third row gives 0 beside a valid Support.
    // KillShutLine in the second row has no Support, so its maximum of 9 is not taken over and
    // stays 0.
    const ExCase exCases[] = {
        {R"({"Defog":{"Support":true},"KillShutLine":{"Support":1,"MaxKillShutLine":9,"MinKillShutLine":2},)"
         R"("VideoInFocus":{"Support":2},"LightingControl":{"Support":false}})", 1, 1, 9, 0, 0, 1, 0},
        {R"({"KillShutLine":{"MaxKillShutLine":9},"VideoInColor":{"Support":1,"Hue":true}})", 0, 0, 0, 0, 0, 0, 0},
        {R"({"VideoInColor":{"Support":true,"Hue":1,"Brightness":true}})", 0, 0, 0, 1, 0, 0, 0},
        {R"({"VideoInColor":{"Support":true,"Hue":true}})", 0, 0, 0, 1, 1, 0, 0},
    };
    for (const ExCase& c : exCases) {
        tagCFG_VIDEOINPUT_CAPS_EX ex;
        memset(&ex, 0x5a, sizeof ex);
        ASSERT_EQ(parse("devVideoInput.getCapsEx", std::string(R"({"params":{"caps":)") + c.caps + "}}", &ex, sizeof ex,
                        &retLen), 1) << c.caps;
        EXPECT_EQ(ex.bSupportDefog, c.defog) << c.caps;
        EXPECT_EQ(ex.bSupportKillShutLine, c.killShut) << c.caps;
        EXPECT_EQ(ex.nMaxKillShutLine, c.maxKill) << c.caps;
        EXPECT_EQ(ex.bSupportVideoInColor, c.color) << c.caps;
        EXPECT_EQ(ex.bSupportHue, c.hue) << c.caps;
        EXPECT_EQ(ex.bSupportVideoInFocus, c.focus) << c.caps;
        EXPECT_EQ(ex.bSupportLightingControl, c.lighting) << c.caps;
        EXPECT_EQ(ex.nReserved, 0) << c.caps; // cleared with the buffer
    }

    struct FocusCase {
        const char* text;
        int result, peak, status;
        double focus;
    };
    // The last row is refused for want of a result, yet its fields must be 0 and not 0x5a: the
    // record is cleared even when the reply fails. A missing status object, as in the third row,
    // is a success with zeros. "autofocus" in small letters still gives 1.
    const FocusCase focusCases[] = {
        {R"({"result":true,"params":{"status":{"AutofocusPeak":12,"Focus":0.25,"Zoom":3,"Status":"autofocus"}}})", 1, 12, 1, 0.25},
        {R"({"result":true,"params":{"status":{"Status":"Normal"}}})", 1, 0, 0, 0},
        {R"({"result":true,"params":{}})", 1, 0, 0, 0},
        {R"({"params":{"status":{"AutofocusPeak":12}}})", 0, 0, 0, 0},
    };
    for (const FocusCase& c : focusCases) {
        tagCFG_VIDEOIN_FOCUS_STATUS focus;
        memset(&focus, 0x5a, sizeof focus);
        EXPECT_EQ(parse("devVideoInput.getFocusStatus", c.text, &focus, sizeof focus), c.result) << c.text;
        EXPECT_EQ(focus.nAutofocusPeak, c.peak) << c.text;
        EXPECT_EQ(focus.emStatus, c.status) << c.text;
        EXPECT_EQ(focus.dFocus, c.focus) << c.text;
    }
}

TEST(CameraExposure, MeteringEdgeCases)
{
    constexpr unsigned S = sizeof(tagCFG_VIDEOIN_METERING_LIST);
    auto list = std::make_unique<tagCFG_VIDEOIN_METERING_LIST>();
    unsigned retLen = 0;
    // Ten regions are given where an entry keeps eight, each with one number instead of four, so
    // the last one kept starts 8, 0. AVERAGE in capitals still reads as 0, the value that packs as
    // "Average".
    std::string table = "[{\"Mode\":\"AVERAGE\",\"Regions\":[[1],[2],[3],[4],[5],[6],[7],[8],[9],[10]]},{\"Mode\":\"\"}";
    // Adds 298 empty entries to the two above, 300 in all, to run past the 256 the list holds.
    for (int i = 2; i < 300; ++i) table += ",{}";
    ASSERT_EQ(parse("VideoInMetering", codectest::reply(table + "]"), list.get(), S, &retLen), 1);
    EXPECT_EQ(list->nCount, 256);
    EXPECT_EQ(list->stuMetering[0].byMode, 0);
    EXPECT_EQ(list->stuMetering[0].nRegionNum, 8);
    EXPECT_EQ(list->stuMetering[0].dwRegions[7][0], 8u);
    EXPECT_EQ(list->stuMetering[0].dwRegions[7][1], 0u);
    EXPECT_EQ(list->stuMetering[1].byMode, 1);
    retLen = 0;
    ASSERT_EQ(parse("VideoInMetering", R"({"params":{}})", list.get(), S, &retLen), 1);
    EXPECT_EQ(list->nCount, 0);
    EXPECT_EQ(retLen, S);
    EXPECT_EQ(pack("VideoInMetering", list.get(), S), "null\n");
    EXPECT_EQ(pack("VideoInMetering", list.get(), S - 1), "<failed>");
    // Entry 1 has neither flag set and packs as null, so entry 2 keeps its index. Entry 0 held
    // eight regions before; their absence from the expected text shows that parsing the reply
    // without a table also cleared bRegionValid.
    list->nCount = 3;
    list->stuMetering[0].bModeValid = true;
    list->stuMetering[2].bModeValid = true;
    list->stuMetering[2].byMode = 1;
    EXPECT_EQ(pack("VideoInMetering", list.get(), S), "[ { \"Mode\" : \"Average\" }, null, { \"Mode\" : \"Partial\" } ]\n");
    list->nCount = 1000; // bounded by the array
    list->stuMetering[0].bRegionValid = true;
    // 50 regions are claimed where eight fit. The length jq prints must be 8, or the packer has
    // gone past dwRegions.
    list->stuMetering[0].nRegionNum = 50;
    const std::string packed = pack("VideoInMetering", list.get(), S);
    EXPECT_TRUE(codectest::jqAccepts(packed));
    EXPECT_EQ(codectest::runTool("jq -c '.[0].Regions | length'", packed), "8\n");
}

// The parser writes through the caller's pointer and knows the room only from the capacity. The
// list therefore admits to two of the three real entries, and the 0x11 fill shows whether the
// third was touched.
TEST(CameraExposure, ExposureListEdgeCases)
{
    std::vector<tagCFG_VIDEOIN_EXPOSURE_INFO> entries(3);
    memset(entries.data(), 0x11, entries.size() * sizeof entries[0]);
    tagCFG_VIDEOIN_EXPOSURE_LIST list{2, 9, entries.data()};
    unsigned retLen = 0;
    // Gain is stored in a byte and wraps: 300 - 256 = 44. The three entries beyond the capacity
    // are dropped without failing the call.
    const std::string five = codectest::reply("[{\"Gain\":300},{\"Speed\":5},{\"Gain\":1},{},{}]");
    ASSERT_EQ(parse("VideoInExposure", five, &list, sizeof list, &retLen), 1);
    EXPECT_EQ(list.nRetExposureNum, 2u);
    EXPECT_EQ(retLen, sizeof list);
    EXPECT_EQ(entries[0].byGain, 44);
    EXPECT_EQ(entries[0].byIris, 0x11); // absent members keep the caller's value
    EXPECT_EQ(entries[1].nSpeed, 5);
    EXPECT_EQ(entries[2].byGain, 0x11); // beyond the capacity
    // An object in place of the array is accepted but changes nothing: the count stays at this 7,
    // and Gain at 44 instead of 3.
    list.nRetExposureNum = 7;
    ASSERT_EQ(parse("VideoInExposure", codectest::reply("{\"Gain\":3}"), &list, sizeof list, &retLen), 1);
    EXPECT_EQ(list.nRetExposureNum, 7u);
    EXPECT_EQ(entries[0].byGain, 44);
    // No capacity, no array: refused.
    tagCFG_VIDEOIN_EXPOSURE_LIST none{0, 0, entries.data()};
    EXPECT_EQ(parse("VideoInExposure", five, &none, sizeof none), 0);
    tagCFG_VIDEOIN_EXPOSURE_LIST null{2, 0, nullptr};
    EXPECT_EQ(parse("VideoInExposure", five, &null, sizeof null), 0);
    EXPECT_EQ(pack("VideoInExposure", &null, sizeof null), "<failed>");
    // The packer accepts a count from 1 up to the capacity. 3 over a capacity of 2 fails, and so
    // does 0, unlike an empty metering list, which packs as null.
    list.nRetExposureNum = 3;
    EXPECT_EQ(pack("VideoInExposure", &list, sizeof list), "<failed>");
    list.nRetExposureNum = 0;
    EXPECT_EQ(pack("VideoInExposure", &list, sizeof list), "<failed>");
    list.nRetExposureNum = 2;
    entries[1].bSlowShutter = 2; // only 1 is true
    // No reply named SlowShutter, so entry 0 still has the 0x11 fill there. Both entries thus hold
    // a non-zero value other than 1 and must come out false.
    const std::string packed = pack("VideoInExposure", &list, sizeof list);
    EXPECT_EQ(codectest::runTool("jq -c '[.[].SlowShutter]'", packed), "[false,false]\n");
}

TEST(CameraExposure, FishEyeEdgeCases)
{
    constexpr unsigned S = sizeof(tagCFG_FISHEYE_DETAIL_INFO);
    std::vector<tagCFG_FISHEYE_DETAIL_INFO> records(3);
    memset(records.data(), 0, 3 * S);
    // Marks the third record, which the call below is not told about: it offers two records, fills
    // both, and still reports the size of one.
    records[2].nPositionNum = 77;
    unsigned retLen = 0;
    // Positions follow the sorted names, not the order written here: Bogus, Original and Panorama
    // become positions 0, 1 and 2, with modes 0, 1 and 3.
    const std::string three =
        R"([{"Position":{"Panorama":[{"WinID":2}],"Original":[{"X":5}],"Bogus":[]}},{"Position":{"Single":[]}},{"Position":{"Normal":[]}}])";
    ASSERT_EQ(parse("FishEye", codectest::reply(three), records.data(), 2 * S, &retLen), 1);
    EXPECT_EQ(retLen, S);
    EXPECT_EQ(records[0].nPositionNum, 3);
    EXPECT_EQ(records[0].stuPosition[0].emCalibrateMode, 0); // "Bogus" sorts first, not in the table
    EXPECT_EQ(records[0].stuPosition[1].emCalibrateMode, 1);
    EXPECT_EQ(records[0].stuPosition[1].stuWindows[0].nX, 5);
    EXPECT_EQ(records[0].stuPosition[2].emCalibrateMode, 3);
    EXPECT_EQ(records[1].stuPosition[0].emCalibrateMode, 6);
    EXPECT_EQ(records[2].nPositionNum, 77);
    // The unknown name packs back under the empty name; a position without windows stays null.
    records[0].nPositionNum = 2;
    // Three records are offered, but only the first is packed, as a plain object and not an array.
    EXPECT_EQ(pack("FishEye", records.data(), 3 * S),
              "{ \"Position\" : { \"\" : null, \"Original\" : [ { \"HorizontalAngle\" : 0, \"VerticalAngle\" : 0, "
              "\"WinID\" : 0, \"X\" : 5, \"Y\" : 0 } ] } }\n");
    // A window number is written unsigned.
    records[0].stuPosition[1].stuWindows[0].nWinID = -1;
    EXPECT_NE(pack("FishEye", records.data(), S).find("\"WinID\" : 4294967295"), std::string::npos);
    records[0].nPositionNum = 0;
    EXPECT_EQ(pack("FishEye", records.data(), S), "null\n");
    // Counts past the arrays are bounded.
    records[0].nPositionNum = 40;
    records[0].stuPosition[1].nWindowNum = 1000;
    EXPECT_TRUE(codectest::jqAccepts(pack("FishEye", records.data(), S)));
}

// Both tables may nest one list per channel, but they treat a lack of room differently: defog
// refuses four lists where three fit, while backlight fills three and succeeds. For a nested table
// both report a length of 0.
TEST(CameraExposure, DefogAndBacklightEdgeCases)
{
    constexpr unsigned D = sizeof(tagCFG_VIDEOINDEFOG_LIST);
    constexpr unsigned B = sizeof(Triple);
    std::vector<tagCFG_VIDEOINDEFOG_LIST> lists(4);
    unsigned retLen = 9;
    // "Manual" is no known name and gives 0, while "Manul" gives 3. The true in the last channel
    // is stored as 1 and packs as a number.
    const std::string fourChannels = codectest::reply(R"([[{"Mode":"Manual"}],[{"Mode":"Manul"}],[],[{"CamDefogEnable":true}]])");
    EXPECT_EQ(parse("VideoInDefog", fourChannels, lists.data(), 3 * D, &retLen), 0);
    ASSERT_EQ(parse("VideoInDefog", fourChannels, lists.data(), 4 * D, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(lists[0].stuDefog[0].emDefogMode, 0);
    EXPECT_EQ(lists[1].stuDefog[0].emDefogMode, 3);
    EXPECT_EQ(lists[3].stuDefog[0].bCamDefogEnable, 1);
    EXPECT_NE(pack("VideoInDefog", &lists[3], D).find("\"CamDefogEnable\" : 1"), std::string::npos);
    // Two lists and more: an array of their arrays; an empty list is null.
    EXPECT_EQ(pack("VideoInDefog", lists.data(), 3 * D).substr(0, 18), "[ [ { \"CamDefogEna");
    EXPECT_EQ(pack("VideoInDefog", &lists[2], D), "null\n");
    retLen = 9;
    // An object in place of the array sets the length to 0, whereas the next reply, without a
    // table, leaves the caller's 9. Both count as success.
    ASSERT_EQ(parse("VideoInDefog", codectest::reply("{}"), lists.data(), D, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    retLen = 9;
    ASSERT_EQ(parse("VideoInDefog", R"({"result":true,"params":{}})", lists.data(), D, &retLen), 1);
    EXPECT_EQ(retLen, 9u);
    EXPECT_EQ(parse("VideoInDefog", codectest::reply("[]", "false"), lists.data(), D, &retLen), 0);

    std::vector<Triple> triples(4);
    const std::string fourTriples = codectest::reply(R"([[{"Mode":"SSA"}],[{"Mode":"Off"}],[{"Mode":"Backlight"}],[{"Mode":"x"}]])");
    ASSERT_EQ(parse("VideoInBacklight", fourTriples, triples.data(), 3 * B, &retLen), 1);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(triples[2][0].emMode, 2);
    EXPECT_EQ(triples[3][0].emMode, 0); // beyond the buffer: untouched
    // The region in entry 0 is dropped because its BacklightMode is Default, and the 7 in entry 2
    // because its mode is AutoIntensity. Mode 9 in entry 1 has no name and packs as an empty one.
    Triple one{};
    one[0].emMode = 2;
    one[0].emBacklightMode = 1;
    one[0].stuBacklightRegion = {1, 2, 3, 4};
    one[1].emMode = 9;
    one[2].emMode = 5;
    one[2].emIntensityMode = 2;
    one[2].nIntensity = 7;
    EXPECT_EQ(pack("VideoInBacklight", &one, B),
              "[ { \"BacklightMode\" : \"Default\", \"Mode\" : \"Backlight\" }, { \"Mode\" : \"\" }, "
              "{ \"IntensityMode\" : \"AutoIntensity\", \"Mode\" : \"SSA\" } ]\n");
    EXPECT_EQ(pack("VideoInBacklight", triples.data(), 2 * B).substr(0, 4), "[ [ ");
    EXPECT_EQ(pack("VideoInBacklight", &one, B - 1), "<failed>");
    EXPECT_EQ(ConvertDefogModeIntToStr(-1), "");
    EXPECT_EQ(ConvertLightIntensityModeIntToStr(2), "Manul");
}

// Text from another JSON writer, with its own spacing and member order, must read the same. The
// single channel is nested in an outer array and still fills the one list offered.
TEST(CameraExposure, PythonTextsParseAlike)
{
    const std::string text = codectest::runTool(
        "python3 -c 'import json; print(json.dumps({\"result\": True, \"params\": {\"table\": [[{\"Mode\": \"Auto\", "
        "\"Intensity\": 30, \"CamDefogEnable\": False}]]}}))'", "");
    ASSERT_FALSE(text.empty()) << "python3 missing";
    tagCFG_VIDEOINDEFOG_LIST list{};
    ASSERT_EQ(parse("VideoInDefog", text, &list, sizeof list), 1) << text;
    EXPECT_EQ(list.nDefogNum, 1);
    EXPECT_EQ(list.stuDefog[0].emDefogMode, 2);
    EXPECT_EQ(list.stuDefog[0].nIntensity, 30);
}

} // namespace
