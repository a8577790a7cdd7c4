// The encoder's smaller configurations: hand-written tables pack back byte
// for byte, the one-way cases, and the bounds of each list.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/EncodeExtras.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// One loop serves seven configurations. Each case carries both the packed form and the reply to
// parse, since the watermark text is its own reply while the others sit inside a "table".
TEST(EncodeExtras, HandWrittenTablesPackBackByteForByte)
{
    struct Case {
        const char* name;
        std::string table; // in the writer's form
        std::string text;  // the reply around it
        size_t size;
    };
    // The accented letter is two UTF-8 bytes, which have to pass through unescaped. The blank
    // after it also ends the hexadecimal escape; a digit directly behind it would be read as part
    // of the same escape.
    const std::string watermark =
        "{ \"WaterMark\" : { \"Chn\" : 3, \"En\" : 1, \"Key\" : 7, \"Stream\" : 2, \"String\" : \"Gate \xC3\xA9 2\" } }\n";
    const std::string roi = "{ \"Extra1\" : true, \"Extra2\" : false, \"Extra3\" : false, \"Main\" : true, \"Quality\" : "
                            "5, \"Regions\" : [ [ 0, 0, 100, 80 ], [ 4, 5, 6, 7 ] ], \"Snapshot\" : true }\n";
    // The leading null stands for a plan that is switched off. It has to be written so that the
    // plans after it keep their index.
    const std::string plan = "[ null, { \"BitRate\" : 2048, \"ExpectTime\" : 3600, \"Resolution\" : \"1_3M\" }, { "
                             "\"BitRate\" : 0, \"ExpectTime\" : 1, \"Resolution\" : \"\" } ]\n";
    const std::string adapt = "[ { \"FluencyMode\" : \"Slowsync\", \"Policy\" : \"Quality\" }, { \"Policy\" : \"None\" } ]\n";
    const std::string compress = "{ \"BitRate\" : 512, \"Enable\" : true, \"Resolution\" : \"CIF\" }\n";
    const std::string smart = "[ { \"Enable\" : true }, { \"Enable\" : false } ]\n";
    // The second lamp has no ports, and its "Port" member is left out instead of being written as
    // an empty list. Its other zero values are written.
    const std::string lamps =
        "[ { \"DelayTime\" : 4, \"DutyCycle\" : 50, \"Frequency\" : 25, \"FrequencyMultiple\" : 2, \"Mode\" : 1, "
        "\"Pole\" : 0, \"Port\" : [ 1, 3 ], \"PreTime\" : 9, \"PreValue\" : 8, \"PulseWidth\" : 100, "
        "\"StroboscopicMode\" : 2, \"Value\" : 200 }, { \"DelayTime\" : 0, \"DutyCycle\" : 0, \"Frequency\" : 0, "
        "\"FrequencyMultiple\" : 0, \"Mode\" : 0, \"Pole\" : 1, \"PreTime\" : 0, \"PreValue\" : 0, \"PulseWidth\" : 0, "
        "\"StroboscopicMode\" : 0, \"Value\" : 0 } ]\n";
    // The plan's third entry names no known resolution: it reads 33 and so
    // packs the empty name.
    const Case cases[] = {
        {"WaterMark", watermark, watermark, sizeof(tagCFG_WATERMARK_INFO)},
        {"VideoEncodeROI", roi, reply(roi), sizeof(tagCFG_VIDEO_ENCODE_ROI_INFO)},
        {"EncodePlan", plan, reply(plan), 3 * sizeof(tagCFG_ENCODE_PLAN_INFO)},
        {"EncodeAdapt", adapt, reply(adapt), 2 * sizeof(tagCFG_ENCODE_ADAPT_INFO)},
        {"CompressPlay", compress, reply(compress), sizeof(tagCFG_COMPRESS_PLAY_INFO)},
        {"SmartEncode", smart, reply(smart), 2 * sizeof(tagCFG_SMART_ENCODE_INFO)},
        {"StroboscopicLamp", lamps, reply(lamps), sizeof(tagCFG_STROBOSCOPIC_LAMP_INFO)},
    };
    for (const Case& c : cases) {
        // A cleared buffer matters for the entries that leave members out: old bytes could
        // otherwise appear as values the table never had.
        std::vector<unsigned char> buffer(c.size, 0);
        unsigned retLen = 0;
        ASSERT_TRUE(parse(c.name, c.text, buffer.data(), static_cast<unsigned>(c.size), &retLen)) << c.name;
        EXPECT_EQ(retLen, c.size) << c.name;
        const std::string packed = pack(c.name, buffer.data(), static_cast<unsigned>(c.size));
        EXPECT_EQ(packed, c.table) << c.name;
        EXPECT_TRUE(codectest::jqAccepts(packed)) << c.name;
        // Exactly the text's length leaves no room for its zero.
        EXPECT_EQ(pack(c.name, buffer.data(), static_cast<unsigned>(c.size), static_cast<unsigned>(packed.size())),
                  "<failed>")
            << c.name;
    }
}

TEST(EncodeExtras, WatermarkChannelTextAndResult)
{
    tagCFG_WATERMARK_INFO mark;
    // The channel goes from 1 in the text to 0 in the structure. The text of 5000 letters is cut
    // to 4095, leaving the last byte of the field for its zero.
    ASSERT_TRUE(parse("WaterMark", R"({"result":true,"WaterMark":{"Chn":1,"String":")" + std::string(5000, 'w') + "\"}}",
                      &mark, sizeof mark));
    EXPECT_EQ(mark.nChannelID, 0);
    EXPECT_EQ(strlen(mark.szString), 4095u);
    EXPECT_FALSE(parse("WaterMark", R"({"result":false,"WaterMark":{"Chn":1}})", &mark, sizeof mark));
    // An unterminated text is packed up to the field's end, never past it.
    memset(mark.szString, 'k', sizeof mark.szString);
    // An output of 1 << 14 = 16384 bytes has ample room for the 4096 letters and the members
    // around them.
    const std::string packed = pack("WaterMark", &mark, sizeof mark, 1 << 14);
    // The packer adds the 1 back, so channel 0 in the structure is written as 1.
    EXPECT_NE(packed.find("\"Chn\" : 1"), std::string::npos);
    EXPECT_NE(packed.find(std::string(4096, 'k') + "\""), std::string::npos);
}

// Feeds each list more entries than it holds and each byte field more than it can store. It also
// pins how the configurations differ when the table is missing or of the wrong kind.
TEST(EncodeExtras, ListBoundsAndOneWayValues)
{
    tagCFG_VIDEO_ENCODE_ROI_INFO roi;
    // Of ten regions eight are kept. Each has three numbers, so the fourth side reads 0, and a
    // quality of 300 is reduced to one byte: 300 - 256 = 44.
    ASSERT_TRUE(parse("VideoEncodeROI", reply("{\"Quality\":300,\"Regions\":" + codectest::arrayOf("[1,2,3]", 10) + "}"),
                      &roi, sizeof roi));
    EXPECT_EQ(roi.nRegionNum, 8);
    EXPECT_EQ(roi.stuRegions[7].nRight, 3);
    EXPECT_EQ(roi.stuRegions[7].nBottom, 0);
    EXPECT_EQ(roi.byQuality, 44);
    // A negative count writes no region list at all. For the lamps below, a negative count means
    // the opposite.
    roi.nRegionNum = -4;
    EXPECT_EQ(pack("VideoEncodeROI", &roi, sizeof roi).find("Regions"), std::string::npos);

    tagCFG_ENCODE_PLAN_INFO plans[3];
    unsigned retLen = 0;
    ASSERT_TRUE(parse("EncodePlan", reply(codectest::arrayOf("{\"BitRate\":1}", 5)), plans, sizeof plans, &retLen));
    EXPECT_EQ(retLen, sizeof plans);
    // An object where an array is expected succeeds with length 0. The bit rate of 0 packed next,
    // instead of the earlier 1, shows that the records were cleared all the same.
    ASSERT_TRUE(parse("EncodePlan", reply("{}"), plans, sizeof plans, &retLen));
    EXPECT_EQ(retLen, 0u);
    // Only the first of three plans is switched on, and the result has one entry: plans that are
    // off at the end are dropped, not written as null.
    plans[0].bEnable = 1;
    EXPECT_EQ(pack("EncodePlan", plans, sizeof plans),
              "[ { \"BitRate\" : 0, \"ExpectTime\" : 0, \"Resolution\" : \"D1\" } ]\n");
    plans[0].bEnable = 0;
    EXPECT_EQ(pack("EncodePlan", plans, sizeof plans), "null\n");

    tagCFG_ENCODE_ADAPT_INFO adapt[3] = {};
    // A single object fills one record, so the length is that of one. "fluency" is not recognised
    // and gives 0, after which the policy is not written.
    ASSERT_TRUE(parse("EncodeAdapt", reply(R"({"Policy":"fluency","FluencyMode":"Fast"})"), adapt, sizeof adapt, &retLen));
    EXPECT_EQ(adapt[0].emPolicy, 0);
    EXPECT_EQ(retLen, sizeof adapt[0]);
    EXPECT_EQ(pack("EncodeAdapt", adapt, sizeof adapt[0]), "{ \"FluencyMode\" : \"Fast\" }\n");
    // The byte count decides the form: one record gives an object, three give an array. Records
    // with nothing to write become null and keep their place.
    EXPECT_EQ(pack("EncodeAdapt", adapt, sizeof adapt), "[ { \"FluencyMode\" : \"Fast\" }, null, null ]\n");
    EXPECT_EQ(pack("EncodeAdapt", adapt, sizeof adapt[0] / 2), "<failed>");
    // A missing table is a failure here, but for "SmartEncode" below it is a success with length
    // 0.
    EXPECT_FALSE(parse("EncodeAdapt", "{\"result\":true,\"params\":{}}", adapt, sizeof adapt));
    EXPECT_FALSE(parse("EncodeAdapt", reply("7"), adapt, sizeof adapt));

    tagCFG_COMPRESS_PLAY_INFO play;
    memset(&play, 0x33, sizeof play);
    retLen = 99;
    // A table that is a plain number is accepted without effect: the filler and the length of 99
    // both stay. A successful result therefore does not prove that the record was filled.
    EXPECT_TRUE(parse("CompressPlay", reply("12"), &play, sizeof play, &retLen));
    EXPECT_EQ(play.bEnable, 0x33333333);
    EXPECT_EQ(retLen, 99u);
    EXPECT_FALSE(parse("CompressPlay", "{\"result\":true,\"params\":{}}", &play, sizeof play));

    tagCFG_SMART_ENCODE_INFO smart;
    EXPECT_TRUE(parse("SmartEncode", "{\"result\":true,\"params\":{}}", &smart, sizeof smart, &retLen));
    EXPECT_EQ(retLen, 0u);
    EXPECT_FALSE(parse("SmartEncode", reply("{}", "false"), &smart, sizeof smart));

    tagCFG_STROBOSCOPIC_LAMP_INFO lamps;
    memset(&lamps, 0x44, sizeof lamps);
    // Mode 260 does not fit in a byte and is stored as 260 - 256 = 4. Eleven lamps with twelve
    // ports each exceed both limits, which are eight.
    const std::string lamp = "{\"Mode\":260,\"Port\":" + codectest::arrayOf("5", 12) + "}";
    ASSERT_TRUE(parse("StroboscopicLamp", reply(codectest::arrayOf(lamp, 11)), &lamps, sizeof lamps));
    EXPECT_EQ(lamps.nCount, 8);
    EXPECT_EQ(lamps.stuLamp[7].byMode, 4);
    EXPECT_EQ(lamps.stuLamp[7].nPortNum, 8);
    // The filler is gone from the reserved bytes, so this structure is cleared before it is
    // filled.
    EXPECT_EQ(lamps.stuLamp[7].byReserved[0], 0);
    lamps.nCount = 0;
    EXPECT_EQ(pack("StroboscopicLamp", &lamps, sizeof lamps), "null\n");
    lamps.nCount = -1; // the whole capacity
    // The same rule holds one level down: -1 ports writes the lamp's full list of eight.
    lamps.stuLamp[0].nPortNum = -1;
    const DuzADE::Json::Value all = codectest::jsonOf(pack("StroboscopicLamp", &lamps, sizeof lamps));
    EXPECT_EQ(all.size(), 8u);
    // The index is written 0u because a plain 0 could also be taken as a null key pointer, which
    // would make the call ambiguous.
    EXPECT_EQ(all[0u]["Port"].size(), 8u);
}

} // namespace
