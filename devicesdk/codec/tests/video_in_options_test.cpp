// "VideoInOptions": a hand-written table parses and packs back byte for byte,
// the one-way members, and the edge cases of its words, sizes and shapes.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/VideoInOptions.h"
#include "VideoInOptionsTable.h"

namespace {

// Size of one record. The tests below state capacities as multiples of it, plus or minus a few
// bytes, to reach the edges of the size checks.
constexpr unsigned kOptionsSize = sizeof(tagCFG_VIDEO_IN_OPTIONS);
// Parses a writable copy, as the call takes a non-const pointer. Callers that leave out retLen
// pass null, so the call is used both with and without a place for the returned length.
int parseOptions(const std::string& text, void* out, unsigned outSize, unsigned* retLen = nullptr)
{
    std::string copy = text;
    return CLIENT_ParseData("VideoInOptions", &copy[0], out, outSize, retLen);
}

// The buffer is filled with 'x' and read back up to its first zero byte, so the packer has to
// write the terminator itself. A failed call yields "<failed>", which cannot be mistaken for
// packed JSON.
std::string packOptions(const void* in, unsigned inSize, unsigned outSize = 1 << 16)
{
    std::vector<char> out(outSize, 'x');
    if (!CLIENT_PacketData("VideoInOptions", const_cast<void*>(in), inSize, out.data(), outSize)) return "<failed>";
    return out.data();
}

// Returns adjacent records with every byte zero, so a member the parser leaves alone reads as 0.
// The cast to void pointer keeps compilers from warning about memset on a class type.
std::vector<tagCFG_VIDEO_IN_OPTIONS> zeroedOptions(size_t count)
{
    std::vector<tagCFG_VIDEO_IN_OPTIONS> out(count);
    memset(static_cast<void*>(out.data()), 0, count * kOptionsSize);
    return out;
}

TEST(VideoInOptions, HandWrittenTablePacksBackByteForByte)
{
    // The packer ends its text with a newline, so the table gets one here to make the comparison
    // below exact, spacing and member order included.
    const std::string table = videoinoptions::optionsTable() + "\n";
    auto records = zeroedOptions(1);
    unsigned retLen = 0;
    ASSERT_EQ(parseOptions(codectest::reply(table), records.data(), kOptionsSize, &retLen), 1);
    EXPECT_EQ(retLen, kOptionsSize);
    const tagCFG_VIDEO_IN_OPTIONS& r = records[0];
    EXPECT_EQ(r.byWhiteBalance, 1);
    EXPECT_EQ(r.bySignalFormat, 5);
    EXPECT_FLOAT_EQ(r.fExternalSyncPhase, 180.0f);
    EXPECT_EQ(r.stuNightOptions.bySunsetMinute, 45);
    EXPECT_EQ(r.stuNightOptions.byWhiteBalance, 7);
    EXPECT_EQ(r.stuNightOptions.stuBacklightRegion.nBottom, 8);
    EXPECT_EQ(r.stuSnapshot.byWhiteBalance, 11);
    EXPECT_EQ(r.stuFishEye.nCenterY, -540);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the radius has to be
    // held unsigned, while the centre next to it takes negative numbers.
    EXPECT_EQ(r.stuFishEye.nRadius, 4000000000u);
    EXPECT_EQ(r.stuFishEye.byCalibrateMode, 4);
    EXPECT_EQ(r.stuFlash.byValue, 99);
    const std::string packed = packOptions(records.data(), kOptionsSize);
    EXPECT_EQ(packed, table);
    EXPECT_TRUE(codectest::jqAccepts(packed));
}

TEST(VideoInOptions, OneWayMembers)
{
    auto records = zeroedOptions(1);
    ASSERT_EQ(parseOptions(codectest::reply(R"({"NightOptions":{"SwitchMode":4},"NormalOptions":{"ExternalSyncPhase":2.5}})"),
                    records.data(), kOptionsSize), 1);
    // One "SwitchMode" inside "NightOptions" fills two members, the record's own and the night
    // one. The packer uses only the first of them.
    EXPECT_EQ(records[0].bySwitchMode, 4);
    EXPECT_EQ(records[0].stuNightOptions.bySwitchMode, 4);
    EXPECT_EQ(records[0].stuNormalOptions.fExternalSyncPhase, 0.0f); // never read
    // Only the record's switching mode is packed; the normal phase is.
    records[0].stuNightOptions.bySwitchMode = 9;
    records[0].stuNormalOptions.fExternalSyncPhase = 2.5f;
    // The two switching modes now differ, 4 in the record and 9 in the night options, so the text
    // shows which of them was packed.
    const std::string packed = packOptions(records.data(), kOptionsSize);
    EXPECT_NE(packed.find("\"SwitchMode\" : 4"), std::string::npos);
    EXPECT_NE(packed.find("\"ExternalSyncPhase\" : 2.500000000000000"), std::string::npos);
}

TEST(VideoInOptions, MemberEdgeCases)
{
    // Names a member by its byte offset, so one loop can check different members. Only a single
    // byte is compared, which suits the byte-sized members and the first byte of stuFlash.
    struct Case {
        const char* table;
        size_t offset;
        unsigned char want;
    };
    // Numbers keep their low eight bits: 300 becomes 300 - 256 = 44, -1 becomes 255, and mode 258
    // becomes 2. Words must match exactly, so "auto" in lower case and the unlisted "PAL" both
    // give 0. In the last row "FishEye" is an array where an object belongs, and the flash member
    // after it is still read.
    const Case cases[] = {
        {R"({"Gain":300})", offsetof(tagCFG_VIDEO_IN_OPTIONS, byGain), 44},
        {R"({"Gain":-1})", offsetof(tagCFG_VIDEO_IN_OPTIONS, byGain), 255},
        {R"({"WhiteBalance":"auto"})", offsetof(tagCFG_VIDEO_IN_OPTIONS, byWhiteBalance), 0},
        {R"({"WhiteBalance":"Custom"})", offsetof(tagCFG_VIDEO_IN_OPTIONS, byWhiteBalance), 2},
        {R"({"SignalFormat":"PAL"})", offsetof(tagCFG_VIDEO_IN_OPTIONS, bySignalFormat), 0},
        {R"({"SignalFormat":"720p"})", offsetof(tagCFG_VIDEO_IN_OPTIONS, bySignalFormat), 2},
        {R"({"FishEye":[1,2],"FlashControl":{"Mode":258}})", offsetof(tagCFG_VIDEO_IN_OPTIONS, stuFlash), 2},
    };
    // Each case gets a fresh zeroed record so no value carries over from the one before, and
    // prints its table when it fails.
    for (const Case& c : cases) {
        auto records = zeroedOptions(1);
        ASSERT_EQ(parseOptions(codectest::reply(c.table), records.data(), kOptionsSize), 1) << c.table;
        EXPECT_EQ(reinterpret_cast<unsigned char*>(records.data())[c.offset], c.want) << c.table;
    }
    auto records = zeroedOptions(1);
    // A region needs at least four numbers. Three leave it at zero, while of five the first four
    // are taken, so nBottom is 4 and the 5 is ignored.
    ASSERT_EQ(parseOptions(codectest::reply(R"({"Gain":300,"BacklightRegion":[1,2,3],"NightOptions":{"BacklightRegion":[1,2,3,4,5]}})"),
                    records.data(), kOptionsSize), 1);
    // The narrowed 44 is what gets packed; the 300 from the table cannot be recovered.
    EXPECT_NE(packOptions(records.data(), kOptionsSize).find("\"Gain\" : 44"), std::string::npos);
    EXPECT_EQ(records[0].stuBacklightRegion.nLeft, 0);
    EXPECT_EQ(records[0].stuNightOptions.stuBacklightRegion.nBottom, 4);
    // Words outside the tables; flash mode 3 leaves the flash out.
    records[0].byWhiteBalance = 12;
    records[0].bySignalFormat = 200;
    records[0].stuFlash.byMode = 3;
    // A caller's flag byte that is neither 0 nor 1 still means on.
    reinterpret_cast<unsigned char*>(records.data())[offsetof(tagCFG_VIDEO_IN_OPTIONS, bInfraRed)] = 28;
    // The flag was set through a raw byte pointer because assigning 28 to a bool member would turn
    // it into 1 before the packer saw it.
    const std::string packed = packOptions(records.data(), kOptionsSize);
    EXPECT_NE(packed.find("\"SignalFormat\" : \"Inside\""), std::string::npos);
    // The search text runs on into the next member, so it matches only a "WhiteBalance" that
    // stands directly before "WideDynamicRange".
    EXPECT_NE(packed.find("\"WhiteBalance\" : \"Disable\", \"WideDynamicRange\""), std::string::npos);
    EXPECT_NE(packed.find("\"CalibrateMode\" : \"\""), std::string::npos);
    EXPECT_EQ(packed.find("FlashControl"), std::string::npos);
    EXPECT_NE(packed.find("\"InfraRed\" : true"), std::string::npos);
    // -1 and 9 lie outside the calibration table, 9 being one past the code of "Normal", and both
    // give an empty word. The mode left at zero above packs as an empty word too.
    EXPECT_EQ(ConvertCalibrateModeIntToStr(-1), "");
    EXPECT_EQ(ConvertCalibrateModeIntToStr(9), "");
    EXPECT_EQ(ConvertCalibrateModeStrToInt("Normal"), 8);
}

TEST(VideoInOptions, SizesAndShapes)
{
    auto records = zeroedOptions(4);
    std::vector<unsigned char> raw(4 * kOptionsSize);
    unsigned retLen = 0;
    const std::string three = codectest::reply("[{\"Gain\":1},{\"Gain\":2},{\"Gain\":3}]");
    // Capacity is rounded down to whole records: room for two and 100 bytes takes two of the three
    // entries. The third record stays zero and the returned length counts only the two.
    ASSERT_EQ(parseOptions(three, records.data(), 2 * kOptionsSize + 100, &retLen), 1);
    EXPECT_EQ(retLen, 2 * kOptionsSize);
    EXPECT_EQ(records[1].byGain, 2);
    EXPECT_EQ(records[2].byGain, 0);
    // One byte short: untouched. Not JSON: cleared. A number or no params: cleared, retLen kept.
    memset(raw.data(), 0x5a, raw.size());
    // The order of checks shows in what is left behind. Too small a buffer is refused before
    // anything is written, while text that is not JSON is refused after the record has been
    // cleared.
    EXPECT_EQ(parseOptions(three, raw.data(), kOptionsSize - 1, &retLen), 0);
    EXPECT_EQ(raw[0], 0x5a);
    EXPECT_EQ(parseOptions("not json", raw.data(), kOptionsSize, &retLen), 0);
    EXPECT_EQ(raw[kOptionsSize - 1], 0);
    // Both texts succeed without yielding a record. The 7 in retLen outlives the call, so a caller
    // that wants to spot this case has to preset the length, as is done here.
    for (const std::string& text : {codectest::reply("12"), std::string(R"({"result":true})")}) {
        memset(raw.data(), 0x5a, raw.size());
        retLen = 7;
        EXPECT_EQ(parseOptions(text, raw.data(), kOptionsSize, &retLen), 1) << text;
        EXPECT_EQ(retLen, 7u);
        EXPECT_EQ(raw[kOptionsSize / 2], 0);
    }
    // 2S-1 packs one object, 2S an array of two, 3S+10 an array of three.
    EXPECT_EQ(packOptions(records.data(), 2 * kOptionsSize - 1).substr(0, 3), "{ \"");
    const std::string two = packOptions(records.data(), 2 * kOptionsSize);
    EXPECT_EQ(two.substr(0, 4), "[ { ");
    // Looks for the seam between two objects a second time, starting just past the first hit.
    // Finding none means the array ends after two records.
    EXPECT_EQ(two.find("}, { \"AntiFlicker\"", two.find("}, { \"AntiFlicker\"") + 1), std::string::npos);
    const std::string threeRecords = packOptions(records.data(), 3 * kOptionsSize + 10);
    size_t objects = 0;
    // Counts "DoubleExposure" to count the objects, moving on one character after each hit so the
    // same one is not found again.
    for (size_t at = threeRecords.find("\"DoubleExposure\""); at != std::string::npos;
         at = threeRecords.find("\"DoubleExposure\"", at + 1))
        ++objects;
    EXPECT_EQ(objects, 3u);
    EXPECT_TRUE(codectest::jqAccepts(threeRecords));
    EXPECT_EQ(packOptions(records.data(), kOptionsSize - 1), "<failed>");
    const std::string one = packOptions(records.data(), kOptionsSize);
    // The size of the packed text leaves out its terminating zero, so a buffer of just that length
    // is one byte short and the call fails.
    EXPECT_EQ(packOptions(records.data(), kOptionsSize, static_cast<unsigned>(one.size())), "<failed>");
}

// Feeds the parser JSON written by another program, with its own spacing and member order, to show
// that parsing does not lean on the packer's layout.
TEST(VideoInOptions, PythonTextsParseAlike)
{
    const std::string text = codectest::runTool(
        "python3 -c 'import json; print(json.dumps({\"result\": True, \"params\": {\"table\": [{\"Gain\": 300, "
        "\"ExposureValue1\": 0.1, \"WhiteBalance\": \"Office\", \"NightOptions\": {\"SwitchMode\": 2, "
        "\"SunriseHour\": 7}, \"FishEye\": {\"Center\": [10, None], \"CalibrateMode\": \"Single\"}}]}}))'", "");
    ASSERT_FALSE(text.empty()) << "python3 missing";
    // Declared without an initialiser, so the 0 expected for nCenterY, whose entry is null, does
    // not come from a zeroed buffer as in the tests above.
    tagCFG_VIDEO_IN_OPTIONS record;
    ASSERT_EQ(parseOptions(text, &record, kOptionsSize), 1) << text;
    EXPECT_EQ(record.byGain, 44);
    EXPECT_FLOAT_EQ(record.fExposureValue1, 0.1f);
    EXPECT_EQ(record.byWhiteBalance, 6);
    EXPECT_EQ(record.bySwitchMode, 2);
    EXPECT_EQ(record.stuNightOptions.bySunriseHour, 7);
    EXPECT_EQ(record.stuFishEye.nCenterX, 10);
    EXPECT_EQ(record.stuFishEye.nCenterY, 0);
    EXPECT_EQ(record.stuFishEye.byCalibrateMode, 6);
}

} // namespace
