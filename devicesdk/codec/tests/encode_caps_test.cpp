// Encoder capabilities: each reply read, the DSP capabilities packed back
// byte for byte, the snapshot lists and masks, and each reply's "result" rule.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/EncodeCaps.h"

namespace {

using codectest::pack;
using codectest::parse;

// The result argument is pasted in as raw JSON, not as a string value. That lets a test pass true,
// false, the number 1 or a quoted "true" and so probe how strictly each reply checks it.
std::string encodeCapsReply(const std::string& caps, const std::string& result = "true")
{
    return "{\"id\":9,\"result\":" + result + ",\"params\":{\"caps\":" + caps + "}}";
}

// "[ f(0), f(1), ... ]" as the writer lays it out.
std::string listOf(int count, const std::function<int(int)>& f)
{
    // An empty list would come out with two blanks between the brackets, which is also how the
    // table below spells its empty inner list.
    std::string text = "[ ";
    for (int i = 0; i < count; ++i) text += (i ? ", " : "") + std::to_string(f(i));
    return text + " ]";
}

// Parses the table, compares a few fields with the text and packs the same structure again. Later
// steps reuse that structure to look at the size tables, which can come from lists or from bit
// masks.
TEST(EncodeCaps, DspCapabilitiesPackBackByteForByte)
{
    // The list and the mask agree: sizes 0, 7 and 19 are bits worth 1 + 128 + 524288 = 524417. The
    // power value is the largest 32-bit unsigned number, so reading it as signed would show up.
    // The inner size lists include an empty one, which must keep its place.
    const std::string table =
        "{ \"DspEncodeCap\" : { \"ChannelMaxSetSync\" : 3, \"EncodeCap\" : 1, \"EncodeModeMask\" : 6, \"ImageSize\" : "
        "[ 0, 7, 19 ], \"ImageSizeMask\" : 524417, \"ImageSizeMask_Assi\" : " +
        listOf(32, [](int i) { return i * 3; }) + ", \"ImageSize_Assi\" : [ [ 3, 4 ], [  ], [ 2 ] ], "
        "\"MaxEncodePower\" : 4294967295, \"MaxFrameOfImageSize\" : " + listOf(256, [](int i) { return i % 31; }) +
        ", \"MaxSupportChannel\" : 16, \"Resolution\" : " + listOf(256, [](int i) { return i < 4 ? i + 1 : 0; }) +
        ", \"ResolutionNum\" : 4, \"ResolutionNum_1\" : 0, \"Resolution_1\" : " + listOf(256, [](int) { return 0; }) +
        ", \"StreamCap\" : 3, \"VideoStandardMask\" : 2 } }\n";
    auto caps = std::make_unique<tagCFG_DSP_ENCODE_CAPS>();
    unsigned retLen = 0;
    ASSERT_TRUE(parse("DspEncodeCap", table, caps.get(), sizeof *caps, &retLen));
    EXPECT_EQ(retLen, sizeof *caps);
    EXPECT_EQ(caps->dwMaxEncodePower, 4294967295u);
    // The byte 255 ends a size list. Three sizes fill positions 0 to 2, so the mark stands at 3,
    // and the two sizes of the first inner list put theirs at 2.
    EXPECT_EQ(caps->bImageSize[3], 255);
    EXPECT_EQ(caps->bImageSize_Assi[0][2], 255);
    // The text holds several lists of 256 numbers, so an output size of 1 << 20 bytes is asked for
    // explicitly.
    EXPECT_EQ(pack("DspEncodeCap", caps.get(), sizeof *caps, 1 << 20), table);
    EXPECT_EQ(pack("DspEncodeCap", caps.get(), sizeof *caps - 1), "<failed>");

    // Without "ImageSize" the tables come from the masks.
    ASSERT_TRUE(parse("DspEncodeCap", R"({"DspEncodeCap":{"ImageSizeMask":5,"ImageSizeMask_Assi":[6,0,1]}})",
                      caps.get(), sizeof *caps));
    // Mask 5 has bits 0 and 2 set, which become sizes 0 and 2 followed by the end mark.
    EXPECT_EQ(std::vector<int>(caps->bImageSize, caps->bImageSize + 3), (std::vector<int>{0, 2, 255}));
    // Mask 6 is 2 + 4, so bits 1 and 2 give sizes 1 and 2.
    EXPECT_EQ(std::vector<int>(caps->bImageSize_Assi[0], caps->bImageSize_Assi[0] + 3), (std::vector<int>{1, 2, 255}));
    // The second list comes from the third mask, 1, whose bit 0 gives size 0. The zero mask
    // between them yields no list here, so a mask's index and its list's index can differ.
    EXPECT_EQ(std::vector<int>(caps->bImageSize_Assi[1], caps->bImageSize_Assi[1] + 2), (std::vector<int>{0, 255}));

    // No main sizes: neither size list is written.
    memset(caps->bImageSize, 255, sizeof caps->bImageSize);
    const std::string packed = pack("DspEncodeCap", caps.get(), sizeof *caps, 1 << 20);
    // The quotes around the key matter: without them the search would also find "ImageSizeMask",
    // which is still written.
    EXPECT_EQ(packed.find("\"ImageSize\""), std::string::npos);
    EXPECT_EQ(packed.find("ImageSize_Assi"), std::string::npos);
    EXPECT_TRUE(codectest::jqAccepts(packed));
}

// Covers the texts in which numbers are separated by colons. Some become lists with a count and
// others become bit masks, and a member of the wrong kind fails the whole parse.
TEST(EncodeCaps, SnapshotListsAndMasks)
{
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        int channel;
        uint32_t modes;
        int sizes;
    };
    // "Chn" counts from 1 and the structure from 0, so 3 becomes 2, and a missing one gives 0.
    // Mode "0:1:3" sets bits 1 + 2 + 8 = 11. A trailing colon adds an item, so "1:" counts as two
    // sizes. An empty "Quality" is refused even though "Mode" is good.
    const Case cases[] = {
        {"lists and masks", R"({"SnapInfo":{"Chn":1,"Mode":"0:1:3","Size":" 2 : 3 :x","Format":"33"}})", true, 0, 11, 3},
        {"no Chn, no result", R"({"SnapInfo":{"Size":"1:"}})", true, 0, 0, 2},
        {"Chn 3", R"({"result":true,"SnapInfo":{"Chn":3}})", true, 2, 0, 0},
        {"result false", R"({"result":false,"SnapInfo":{"Chn":3}})", false, 0, 0, 0},
        {"empty Quality", R"({"SnapInfo":{"Mode":"1","Quality":""}})", false, 0, 0, 0},
        {"Size as a number", R"({"SnapInfo":{"Size":4}})", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        tagCFG_SNAP_CAPS snap;
        // The filler lets the failing cases prove that the structure is cleared, since an
        // untouched channel would read 0x11111111.
        memset(&snap, 0x11, sizeof snap);
        EXPECT_EQ(parse("SnapInfo", c.text, &snap, sizeof snap) != 0, c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(snap.nChannelID, 0) << c.what; // cleared, whatever failed
            continue;
        }
        EXPECT_EQ(snap.nChannelID, c.channel) << c.what;
        EXPECT_EQ(snap.dwModeMask, c.modes) << c.what;
        EXPECT_EQ(snap.nSizeNum, c.sizes) << c.what;
    }
    tagCFG_SNAP_CAPS snap{};
    ASSERT_TRUE(parse("SnapInfo", R"({"SnapInfo":{"Size":" 2 : 3 :x","Format":"33"}})", &snap, sizeof snap));
    // Blanks around a number are ignored, and the item x, which is no number, is kept as 0 instead
    // of being skipped.
    EXPECT_EQ(std::vector<int>(snap.nSizes, snap.nSizes + 3), (std::vector<int>{2, 3, 0}));
    // Format 33 lies beyond a 32-bit mask and lands on bit 33 - 32 = 1, which is worth 2.
    EXPECT_EQ(snap.dwFormatMask, 2u);
    std::string fps;
    // Offers 1100 items to a list that holds 1024. The last one kept has index 1023 and the value
    // 1023 % 30 = 3.
    for (int i = 0; i < 1100; ++i) fps += (i ? ":" : "") + std::to_string(i % 30);
    ASSERT_TRUE(parse("SnapInfo", "{\"SnapInfo\":{\"FPS\":\"" + fps + "\"}}", &snap, sizeof snap));
    EXPECT_EQ(snap.nFpsNum, 1024);
    EXPECT_EQ(snap.nFps[1023], 1023 % 30);
    // The structure was just parsed successfully, yet it cannot be packed: this name works in the
    // reading direction only.
    EXPECT_EQ(pack("SnapInfo", &snap, sizeof snap), "<failed>");
}

// Walks through the capability replies one after another. They share the outer layout but differ
// in two ways that callers notice: which "result" values they accept, and whether absent members
// are cleared or kept.
TEST(EncodeCaps, CapabilityRepliesAndResultRules)
{
    tagCFG_ENCODE_CAPS enc;
    unsigned retLen = 0;
    // Three hundred devices are more than the 256 the structure holds, so the last slot must be
    // filled and the rest dropped.
    std::string devices = codectest::arrayOf(R"({"MaxCIFPFrameSize":80,"MinCIFPFrameSize":7})", 300);
    ASSERT_TRUE(parse("encode.getCaps", encodeCapsReply("{\"VideoEncodeDevices\":" + devices +
                                                  ",\"PreviewMode\":\"SplitEncode\",\"Other\":1}"),
                      &enc, sizeof enc, &retLen));
    EXPECT_EQ(retLen, sizeof enc);
    EXPECT_EQ(enc.nEncodeDeviceNum, 256);
    EXPECT_EQ(enc.stuEncodeDevices[255].nMinCIFPFrameSize, 7);
    EXPECT_EQ(enc.emPreviewMode, 2);
    // Without a split list the count is 1 and the single entry is -1, so a reader always finds one
    // entry here rather than an empty list.
    EXPECT_EQ(enc.nSplitNumCount, 1);
    EXPECT_EQ(enc.nSplitNum[0], -1);
    // A "result" of false does not stop this reply. The unknown mode word gives 0, and of the ten
    // split numbers eight are kept, the last being 64.
    ASSERT_TRUE(parse("encode.getCaps",
                      encodeCapsReply(R"({"PreviewMode":"Mosaic","PreviewSplitNumList":[1,4,9,16,25,36,49,64,81,100]})", "false"),
                      &enc, sizeof enc));
    EXPECT_EQ(enc.emPreviewMode, 0);
    EXPECT_EQ(enc.nSplitNumCount, 8);
    EXPECT_EQ(enc.nSplitNum[7], 64);

    // "result": any boolean for the adaptive caps (the buffer otherwise kept),
    // true for the crop caps.
    tagCFG_ENCODE_NAA_CAPS naa;
    // The filler shows which members the parser leaves alone, as this structure is not cleared
    // beforehand.
    memset(&naa, 0x22, sizeof naa);
    const std::string naaCaps = R"({"MainIPSmooth":[5],"ExtraAdapt":[1,0,1,1,1],"ExtraIPSmooth":[2,3]})";
    ASSERT_TRUE(parse("encode.getNAACaps", encodeCapsReply(naaCaps, "false"), &naa, sizeof naa, &retLen));
    EXPECT_EQ(naa.stuMainStream[0].nIPSmooth, 5);
    // An absent list leaves its members as they were, here the filler. A list that is present but
    // short differs: "ExtraIPSmooth" has two numbers, so the third stream is set to 0.
    EXPECT_EQ(naa.stuMainStream[0].nAdapt, 0x22222222);
    EXPECT_EQ(naa.stuExtraStream[1].nIPSmooth, 3);
    EXPECT_EQ(naa.stuExtraStream[2].nIPSmooth, 0);
    EXPECT_EQ(naa.stuExtraStream[3].nAdapt, 1);
    // A reply without any "result" is refused and the length becomes 0. The number 1 is refused as
    // well, since it is not a boolean.
    EXPECT_FALSE(parse("encode.getNAACaps", "{\"params\":{\"caps\":" + naaCaps + "}}", &naa, sizeof naa, &retLen));
    EXPECT_EQ(retLen, 0u);
    EXPECT_FALSE(parse("encode.getNAACaps", encodeCapsReply(naaCaps, "1"), &naa, sizeof naa));

    tagCFG_ENCODE_CROP_CAPS crop;
    ASSERT_TRUE(parse("encode.getCropCaps", encodeCapsReply(R"({"Extra1":{"Support":true},"Extra2":{}})"), &crop, sizeof crop));
    EXPECT_EQ(crop.nExtra1Support, 1);
    EXPECT_EQ(crop.nExtra2Support, 0);
    EXPECT_FALSE(parse("encode.getCropCaps", encodeCapsReply(R"({"Extra1":{"Support":1}})", "false"), &crop, sizeof crop));

    tagCFG_OSD_MANAGER_CAPS osd;
    ASSERT_TRUE(parse("OSDManager.getCaps",
                      encodeCapsReply(R"({"OSDSysAbnormal":{"SDFailure":true},"OSDPicture":{"MaxWidth":640}})", "false"), &osd,
                      sizeof osd));
    EXPECT_EQ(osd.bSDFailure, 1);
    // Adding the four flags checks them in one line. They belong to members the reply does not
    // name, so each should be 0.
    EXPECT_EQ(osd.bSysAbnormal + osd.bNetAbort + osd.bSDLowSpace + osd.bOutputPowerOvercurrent, 0);
    EXPECT_EQ(osd.nPictureMaxWidth, 640);
    EXPECT_FALSE(parse("OSDManager.getCaps", encodeCapsReply("{}", "\"true\""), &osd, sizeof osd));

    tagCFG_OSD_CUSTOM_CAPS custom;
    ASSERT_TRUE(parse("OSDManager.getCustomCaps", encodeCapsReply(R"({"Geography":{"Support":false,"TitleLine":3}})"), &custom,
                      sizeof custom));
    // The ab fields record that a member was present, apart from its value. "Support" is given as
    // false, so its presence flag is 1 while the value is 0.
    EXPECT_EQ(custom.abGeographySupport, 1);
    EXPECT_EQ(custom.bGeographySupport, 0);
    EXPECT_EQ(custom.abTitleLine, 1);
    EXPECT_EQ(custom.nTitleLine, 3);
    // The same structure is parsed into again, so this also proves that presence flags from the
    // previous reply do not linger.
    ASSERT_TRUE(parse("OSDManager.getCustomCaps", encodeCapsReply(R"({"Geography":{}})"), &custom, sizeof custom));
    EXPECT_EQ(custom.abGeographySupport + custom.abTitleLine, 0);
}

} // namespace
