// Encoding options: a hand-written table parses and packs back byte for byte,
// the one-way words, the two channel forms, the list bounds, and the word
// converters with the resolution names.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/EncodeConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Reals come out of the writer with sixteen significant digits.
const std::string kFullVideo = "\"Video\" : { \"BitRate\" : 4096, \"BitRateControl\" : \"VBR\", \"Compression\" : "
                               "\"H.265\", \"FPS\" : 12.50000000000000, \"GOP\" : 50, \"Height\" : 1080, \"Pack\" : \"PS\", "
                               "\"Profile\" : \"High\", \"Quality\" : 6, \"Width\" : 1920 }";
// Kept apart from the channel text so that the long table stays readable. Keys are in the writer's
// alphabetical order, and "G.711Mu" needs this exact spelling to be recognised.
const std::string kAudio = "\"Audio\" : { \"Compression\" : \"G.711Mu\", \"Depth\" : 16, \"Frequency\" : 8000, "
                           "\"Mode\" : 0, \"Pack\" : \"QXAV\", \"PacketPeriod\" : 20 }";
// Every member once, a format without audio, a null format and a snapshot
// format with a single video member.
const std::string kEncodeChannel =
    "{ \"ExtraFormat\" : [ { \"AudioEnable\" : false, \"Video\" : { \"BitRate\" : 512, \"BitRateControl\" : "
    "\"CBR\", \"Compression\" : \"H.264\", \"Profile\" : \"Main\" }, \"VideoEnable\" : true }, null ], "
    "\"MainFormat\" : [ { " + kAudio + ", \"AudioEnable\" : true, \"SnapEnable\" : false, " + kFullVideo +
    ", \"VideoEnable\" : true } ], \"SnapFormat\" : [ { \"SnapEnable\" : true, \"Video\" : { \"Compression\" : "
    "\"MJPG\" } } ] }";

// Returns count records with each byte zero, so presence flags start out unset and a member is
// packed only if a parse or the test turned it on.
std::vector<tagCFG_ENCODE_INFO> encodeRecords(size_t count)
{
    std::vector<tagCFG_ENCODE_INFO> out(count);
    // The cast to void* states that overwriting the objects as raw bytes is intended, and it keeps
    // compilers from warning about it.
    memset(static_cast<void*>(out.data()), 0, count * sizeof(tagCFG_ENCODE_INFO));
    return out;
}

// Sizes below are built from this, because pack and parse tell one record from several by the byte
// count alone.
constexpr unsigned kEncodeSize = sizeof(tagCFG_ENCODE_INFO);

// Checks the single-channel form first and then the form for all channels. In both, what comes
// back is the bare table with a line feed, without the reply that surrounded it.
TEST(EncodeConfig, HandWrittenTablesPackBackByteForByte)
{
    auto one = encodeRecords(1);
    unsigned retLen = 0;
    // The channel number stands beside "result", outside the table, and ends up in the record. The
    // table itself is one object, not an array.
    ASSERT_TRUE(parse("Encode", "{\"channel\":2,\"result\":true,\"params\":{\"table\":" + kEncodeChannel + "}}", one.data(),
                      kEncodeSize, &retLen));
    EXPECT_EQ(retLen, kEncodeSize);
    EXPECT_EQ(one[0].nChannelID, 2);
    EXPECT_EQ(one[0].nFillMark, 3);
    EXPECT_EQ(one[0].nMainStreamNum, 1);
    // The null entry counts as a format, so there are two. It is packed as null again, which keeps
    // later formats at their index.
    EXPECT_EQ(one[0].nExtraStreamNum, 2);
    const tagCFG_VIDEOENC_OPT& main = one[0].stuMainStream[0];
    EXPECT_EQ(main.emCompression, VIDEO_FORMAT_H265);
    EXPECT_FLOAT_EQ(main.fFrameRate, 12.5f);
    EXPECT_EQ(main.nFrameType, 1);
    EXPECT_EQ(main.emProfile, PROFILE_HIGH);
    EXPECT_EQ(main.emAudioCompression, AUDIO_FORMAT_G711U);
    const std::string packed = pack("Encode", one.data(), kEncodeSize);
    EXPECT_EQ(packed, kEncodeChannel + "\n");
    EXPECT_TRUE(codectest::jqAccepts(packed));

    // All channels: an array of encodeRecords, and a reply another JSON library wrote.
    const std::string all = "[ " + kEncodeChannel + ", { \"MainFormat\" : [ { \"VideoEnable\" : false } ] } ]";
    // The same table in another library's layout. Parsing it must give records that pack to the
    // writer's own form, whatever spacing came in.
    const std::string compact = codectest::pythonRewritten(all);
    ASSERT_FALSE(compact.empty());
    for (const std::string& table : {all, compact}) {
        auto two = encodeRecords(2);
        // Channel -1 asks for all channels, and the table must then be an array. Each record takes
        // its position as its channel number, hence 1 for the second.
        ASSERT_TRUE(parse("Encode", "{\"channel\":-1,\"result\":true,\"params\":{\"table\":" + table + "}}",
                          two.data(), 2 * kEncodeSize, &retLen));
        EXPECT_EQ(retLen, 2 * kEncodeSize);
        EXPECT_EQ(two[1].nChannelID, 1);
        EXPECT_EQ(pack("Encode", two.data(), 2 * kEncodeSize), all + "\n");
    }
}

// Shows values that do not survive a round trip. Absent members keep what the buffer held, and
// words that are not recognised turn into defaults that are then written out.
TEST(EncodeConfig, OneWayWordsAndPresence)
{
    auto one = encodeRecords(1);
    one[0].stuMainStream[0].nAudioDepth = 77; // no "Audio": kept
    one[0].byReserved1[0] = 0x5a;             // the buffer is never cleared
    // These words are in the wrong case. "vbr" is accepted regardless, while the other three are
    // not: compression becomes unknown, the pack word falls to 0 and the profile to baseline.
    const std::string table = "{ \"MainFormat\" : [ { \"Video\" : { \"BitRateControl\" : \"vbr\", \"Compression\" : "
                              "\"h.264\", \"Pack\" : \"ps\", \"Profile\" : \"high\" } } ] }";
    ASSERT_TRUE(parse("Encode", reply(table), one.data(), kEncodeSize));
    const tagCFG_VIDEOENC_OPT& opt = one[0].stuMainStream[0];
    EXPECT_EQ(opt.emCompression, VIDEO_FORMAT_UNKNOWN);
    EXPECT_EQ(opt.emBitRateControl, BITRATE_VBR);
    EXPECT_EQ(opt.nFrameType, 0);
    EXPECT_EQ(opt.emProfile, PROFILE_BASELINE);
    // The presence flag is reset although the depth next to it is kept, so the old 77 is not
    // written by the pack below.
    EXPECT_EQ(opt.abAudioFormat, 0);
    EXPECT_EQ(opt.nAudioDepth, 77);
    EXPECT_EQ(one[0].byReserved1[0], 0x5a);
    // The defaults are written as real words: frame type 0 as "QXAV" and the profile as
    // "Baseline". An unknown compression becomes an empty text rather than disappearing.
    EXPECT_EQ(pack("Encode", one.data(), kEncodeSize),
              "{ \"MainFormat\" : [ { \"Video\" : { \"BitRateControl\" : \"VBR\", \"Compression\" : \"\", \"Pack\" : "
              "\"QXAV\", \"Profile\" : \"Baseline\" } } ] }\n");

    // Values outside the word tables: no "Pack", empty compression.
    tagCFG_VIDEOENC_OPT& out = one[0].stuMainStream[0];
    out.nFrameType = 7;
    out.emCompression = -3;
    // Clearing the presence flags is enough to leave these members out, whatever values they still
    // hold.
    out.abBitRateControl = out.abProfile = 0;
    EXPECT_EQ(pack("Encode", one.data(), kEncodeSize), "{ \"MainFormat\" : [ { \"Video\" : { \"Compression\" : \"\" } } ] }\n");
}

TEST(EncodeConfig, ChannelFormsAndListBounds)
{
    const std::string format = "{ \"Video\" : { \"Width\" : 704 } }";
    // The buffer is counted in records, and 0 stands for one byte less than a single record.
    struct Case {
        const char* what;
        std::string text;
        size_t buffer;
        bool ok;
        unsigned retLen;
    };
    const std::string three = "[ {}, {}, {} ]";
    // Three channels offered to a buffer of two give two records and a length to match. A missing
    // table is a success with length 0, so a caller has to look at the length and not just at the
    // result.
    const Case cases[] = {
        {"no channel: channel 0", reply("{}"), 1, true, kEncodeSize},
        {"all channels, buffer of two", "{\"channel\":-1,\"result\":true,\"params\":{\"table\":" + three + "}}", 2,
         true, 2 * kEncodeSize},
        {"all channels need an array", "{\"channel\":-1,\"result\":true,\"params\":{\"table\":{}}}", 2, false, 0},
        {"missing table", "{\"result\":true,\"params\":{}}", 1, true, 0},
        {"result false", reply("{}", "false"), 1, false, 0},
        {"buffer below one record", reply("{}"), 0, false, 0},
    };
    for (const Case& c : cases) {
        auto buffer = encodeRecords(2);
        unsigned retLen = 99;
        // Turning 0 into kEncodeSize - 1 tests the exact limit, which a size of zero bytes would
        // not.
        const unsigned size = c.buffer ? static_cast<unsigned>(c.buffer * kEncodeSize) : kEncodeSize - 1;
        EXPECT_EQ(parse("Encode", c.text, buffer.data(), size, &retLen) != 0, c.ok) << c.what;
        // The length is compared for successful cases only. The numbers in the failing rows are
        // not checked.
        if (c.ok) {
            EXPECT_EQ(retLen, c.retLen) << c.what;
        }
    }

    // Five main formats: four converted, the device's count kept, four packed.
    auto one = encodeRecords(1);
    ASSERT_TRUE(parse("Encode", reply("{ \"MainFormat\" : " + codectest::arrayOf(format, 5) + " }"), one.data(), kEncodeSize));
    // The count is what the device reported, not the number of filled slots. Code that loops up to
    // it has to stop at four by itself, as the packer does just below.
    EXPECT_EQ(one[0].nMainStreamNum, 5);
    EXPECT_EQ(one[0].stuMainStream[3].nWidth, 704);
    const std::string four = "{ \"Video\" : { \"Width\" : 704 } }";
    EXPECT_EQ(pack("Encode", one.data(), kEncodeSize),
              "{ \"MainFormat\" : [ " + four + ", " + four + ", " + four + ", " + four + " ] }\n");
    // A negative count is treated as no formats. The channel then has no members at all, and an
    // object that was never given any is written as null.
    one[0].nMainStreamNum = -2;
    EXPECT_EQ(pack("Encode", one.data(), kEncodeSize), "null\n");

    // Input sizes: one and a half encodeRecords is an array of one, half is null.
    one[0].nMainStreamNum = 1;
    auto two = encodeRecords(2);
    two[0] = one[0];
    // One and a half records hold one whole record. As the size is not exactly one record, the
    // result is an array, unlike the single object packed above.
    EXPECT_EQ(pack("Encode", two.data(), kEncodeSize + kEncodeSize / 2), "[ { \"MainFormat\" : [ " + four + " ] } ]\n");
    EXPECT_EQ(pack("Encode", two.data(), kEncodeSize / 2), "<failed>");

    // A text exactly the buffer's size leaves no room for its zero.
    const std::string text = pack("Encode", one.data(), kEncodeSize);
    // Unlike the server tables, which may lose their line feed to fit, this text is refused unless
    // the line feed and the zero both have room.
    EXPECT_EQ(pack("Encode", one.data(), kEncodeSize, static_cast<unsigned>(text.size())), "<failed>");
    EXPECT_EQ(pack("Encode", one.data(), kEncodeSize, static_cast<unsigned>(text.size() + 1)), text);
}

// Calls the converters directly. They differ in whether case matters, in what an unknown value
// becomes and in what they return, so one cannot simply replace another.
TEST(EncodeConfig, WordConvertersAndResolutions)
{
    struct Resolution {
        const char* name;
        int value;
    };
    // Two names may share a value, as "2cif" and "bcif" do, and case is ignored. Unknown names and
    // null both give 33, which keeps them apart from "D1", whose value is 0.
    for (const Resolution& r : std::vector<Resolution>{{"2cif", 2}, {"bcif", 2}, {"1280x960", 19}, {"1_3m", 19},
                                                        {"2592x2048", 32}, {"D1", 0}, {"4K", 33}, {nullptr, 33}})
        EXPECT_EQ(ParseResolution(r.name), r.value) << (r.name ? r.name : "null");
    // Going back from the number yields one fixed name, so a text that said 2CIF returns as BCIF.
    EXPECT_EQ(ParseResolution(2), "BCIF");
    EXPECT_EQ(ParseResolution(19), "1_3M");
    EXPECT_EQ(ParseResolution(40), "");
    EXPECT_EQ(ParseResolution(-1), "");

    EXPECT_EQ(PreviewModeStrToEm("splitsnap"), 3);
    EXPECT_EQ(PreviewModeStrToEm(""), 0);
    EXPECT_EQ(PreviewModeStrToEm(nullptr), 0);
    EXPECT_EQ(AudioFormatStrtoInt("g711u"), 2);
    EXPECT_EQ(AudioFormatStrtoInt("MP3"), 0);
    EXPECT_EQ(AudioCompressionStrToInt("g.711Mu"), 0); // exact words only
    // A number outside the table falls back to "G.711A" here, whereas an unknown resolution gives
    // an empty name.
    EXPECT_EQ(AudioCompressionIntToStr(9), "G.711A");
    EXPECT_EQ(ProfileIntToStr(0), "Baseline");
    EXPECT_EQ(BitRateControlStrtoInt("vbr"), 1);
    EXPECT_EQ(FrameTypeStrtoInt("ps"), 1);

    // Eight bytes are enough for the words written below; the longest, "G711A", needs six with its
    // zero.
    char word[8];
    EXPECT_EQ(AudioFormatInttoStr(4, word), 0);
    EXPECT_STREQ(word, "AAC");
    // An out-of-range number still counts as success and writes the first word. The return value
    // reports a missing buffer, not a bad number.
    EXPECT_EQ(AudioFormatInttoStr(-1, word), 0);
    EXPECT_STREQ(word, "G711A");
    EXPECT_EQ(AudioFormatInttoStr(1, nullptr), -1);
    // The return values run the other way here: 1 for success and 0 for a null buffer, where the
    // audio and frame type converters use 0 and -1.
    EXPECT_EQ(BitRateControlInttoStr(5, word), 1);
    EXPECT_STREQ(word, "CBR");
    EXPECT_EQ(BitRateControlInttoStr(1, nullptr), 0);
    EXPECT_EQ(FrameTypeInttoStr(0, word), 0);
    EXPECT_STREQ(word, "QXAV");
    EXPECT_EQ(FrameTypeInttoStr(1, nullptr), -1);
}

} // namespace
