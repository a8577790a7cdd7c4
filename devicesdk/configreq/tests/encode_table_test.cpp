#include <gtest/gtest.h>

#include "AdapterTestSupport.h"
#include "rpc/LegacyEncodeStructures.h"

namespace {

QX_ENCODE_BUFFER blankEncode()
{
    QX_ENCODE_BUFFER b{};
    b.stChannel.dwSize = sizeof b.stChannel;
    for (QX_VIDEOENC_OPT& o : b.stChannel.stMainVideoEncOpt) o.byH264Profile = 255;
    for (QX_VIDEOENC_OPT& o : b.stChannel.stAssiVideoEncOpt) o.byH264Profile = 255;
    return b;
}

std::string readTable(const QX_ENCODE_BUFFER& b, int size = sizeof(QX_ENCODE_BUFFER), int standard = 0)
{
    PROTOCOL_FIX_INFO info = binaryReadRaw("Encode", &b, static_cast<size_t>(size));
    info.nVideoStandard = standard;
    return serializeText(info);
}

int writeTable(QX_ENCODE_BUFFER& b, const std::string& table, int size = sizeof(QX_ENCODE_BUFFER))
{
    PROTOCOL_FIX_INFO info = binaryWrite("Encode", b);
    info.dwOutBufferSize = size;
    return deserialize(info, table);
}

} // namespace

TEST(AdapterEncode, StreamCodes)
{
    QX_ENCODE_BUFFER b = blankEncode();
    QX_VIDEOENC_OPT& main = b.stChannel.stMainVideoEncOpt[0];
    main.byImageQlty = 0x85;
    main.byEncodeMode = 10;
    main.byH264Profile = 5;
    b.stChannel.stAssiVideoEncOpt[1].byH264Profile = 2;
    const std::string reply = readTable(b);
    EXPECT_TRUE(jqTrue(reply, R"(.params.table.MainFormat[0] | .QualityRange == 100 and .Video.Quality == 5 and)"
                              R"( .Video.Compression == "" and (.Video | has("Profile") | not))"))
        << reply;
    EXPECT_TRUE(jqTrue(reply, R"(.params.table.ExtraFormat[1].Video.Profile == "Main")"));

    EXPECT_EQ(writeTable(b, R"({"MainFormat":[{"Video":{"Quality":3,"Compression":"h.264","Profile":"high",)"
                            R"("BitRateControl":"cbr"}}],"ExtraFormat":[null,{"Video":{"Profile":"High"}}]})"),
              1);
    EXPECT_EQ(main.byImageQlty, 0x83);
    EXPECT_EQ(main.byEncodeMode, 10); // names match with their case
    EXPECT_EQ(main.byH264Profile, 4);
    EXPECT_EQ(main.byBitRateControl, 255);
    EXPECT_EQ(b.stChannel.stAssiVideoEncOpt[1].byH264Profile, 2); // extra streams' profile is not read back
    // Missing entries keep their records; a fourth entry is ignored.
    const QX_ENCODE_BUFFER before = b;
    EXPECT_EQ(writeTable(b, R"({"MainFormat":[null,null,null,{"VideoEnable":true}],"SnapFormat":[{"SnapEnable":1}]})"), 1);
    EXPECT_EQ(memcmp(&b.stChannel, &before.stChannel, sizeof b.stChannel), 0);
}

TEST(AdapterEncode, SnapshotQualityAndRate)
{
    QX_ENCODE_BUFFER b = blankEncode();
    QX_VIDEOENC_OPT& snap = b.stSnap.stSnapOpt[0];
    snap.byImageQlty = 50;
    snap.byFramesPerSec = static_cast<uint8_t>(-4);
    b.stSnap.bySnapEnable = 7;
    EXPECT_TRUE(jqTrue(readTable(b), R"(.params.table.SnapFormat[0] | .Video.Quality == 3 and .Video.FPS == 0.25)"
                                     R"( and .Video.QualityRange == 6 and .SnapEnable == true)"));

    struct {
        const char* video;
        int quality;
        int rate;
    } cases[] = {
        {R"({"Quality":4,"FPS":0.25})", 60, -4}, {R"({"Quality":7,"FPS":0.2})", 50, -5},
        {R"({"FPS":0.3})", 50, -3},              {R"({"FPS":0})", 50, 0},
        {R"({"FPS":-2})", 50, 0},                {R"({"FPS":25.9})", 50, 25},
    };
    for (const auto& c : cases) {
        snap.byImageQlty = 50;
        EXPECT_EQ(writeTable(b, std::string(R"({"SnapFormat":[{"SnapEnable":1,"Video":)") + c.video + "}]}"), 1);
        EXPECT_EQ(snap.byImageQlty, c.quality) << c.video;
        EXPECT_EQ(static_cast<int8_t>(snap.byFramesPerSec), c.rate) << c.video;
    }
    snap.byImageQlty = 0x80 | 40;
    EXPECT_EQ(writeTable(b, R"({"SnapFormat":[{"Video":{"Quality":4}}]})"), 1);
    EXPECT_EQ(snap.byImageQlty, 0x84);
    EXPECT_EQ(b.stSnap.bySnapEnable, 0); // a table without it turns snapshots off
}

TEST(AdapterEncode, BufferSizes)
{
    QX_ENCODE_BUFFER b = blankEncode();
    b.stSnap.bySnapEnable = 1;
    EXPECT_TRUE(jqTrue(readTable(b, 463), R"(.result == false and (.params.table.MainFormat | length) == 3)"
                                          R"( and (.params.table | has("SnapFormat") | not))"));
    EXPECT_TRUE(jqTrue(readTable(b, 408), ".result == false and .params.table == null"));
    EXPECT_TRUE(jqTrue(readTable(b, 464), ".result == true"));
    EXPECT_EQ(writeTable(b, R"({"MainFormat":[{"VideoEnable":true}]})", 464), -1);
    EXPECT_EQ(b.stChannel.stMainVideoEncOpt[0].byVideoEnable, 1);
    EXPECT_EQ(b.stSnap.bySnapEnable, 1);
    EXPECT_EQ(writeTable(b, "{}", 408), -1);
}

TEST(AdapterEncode, ImageSizeFollowsTheStandard)
{
    QX_ENCODE_BUFFER b = blankEncode();
    b.stChannel.stMainVideoEncOpt[0].byImageSize = 28;
    EXPECT_TRUE(jqTrue(readTable(b, sizeof b, 1), ".params.table.MainFormat[0].Video | .Width == 960 and .Height == 576"));
    PROTOCOL_FIX_INFO info = binaryWrite("Encode", b);
    info.nVideoStandard = 1;
    EXPECT_EQ(deserialize(info, R"({"MainFormat":[{"Video":{"Width":704,"Height":480}},{"Video":{"Width":1}}]})"), 1);
    EXPECT_EQ(b.stChannel.stMainVideoEncOpt[0].byImageSize, 0);
}

TEST(AdapterEncode, OlderTextForm)
{
    const std::string device =
        R"({"Encode":{"Audio":{"Format":"G711A"},"MainFormat":[{"VideoEn":1,"AudioEn":0,"Video":{"Compression":"H.264",)"
        R"("Width":704,"FPS":25,"GOP":50}}],"ExtraFormat":[{"Video":{"GOP":12}}],"SnapFormat":[{"Video":{"FPS":-4,"Quality":3}}]},)"
        R"("Other":true})";
    const std::string reply = serializeText(olderTextRead("Encode", device));
    EXPECT_TRUE(jqTrue(reply, R"(.params.table | [.MainFormat[], .ExtraFormat[] | .Audio.Compression] | unique == ["G.711A"])"))
        << reply;
    EXPECT_TRUE(jqTrue(reply, R"(.params.table | .MainFormat[0].VideoEnable and .MainFormat[0].Video.Height == null and)"
                              R"( .SnapFormat[0].Video.FPS == 0.25 and (.SnapFormat[0] | has("SnapEnable") | not))"));

    const auto merged = olderTextMerged("Encode", device,
                                        R"({"MainFormat":[{"VideoEnable":false,"Video":{"FPS":12.7,"GOP":"30"},)"
                                        R"("Audio":{"Compression":"G.711Mu"}}],"ExtraFormat":[{"Video":{"GOP":99}}],)"
                                        R"("SnapFormat":[{"Video":{"FPS":0.2}}]})");
    EXPECT_EQ(merged.first, 1);
    EXPECT_TRUE(jqTrue(merged.second, R"(.Encode | .Audio.Format == "G711U" and .MainFormat[0].VideoEn == 0 and)"
                                      R"( .MainFormat[0].Video.FPS == 12 and .MainFormat[0].Video.GOP == 0 and)"
                                      R"( .ExtraFormat[0].Video.GOP == 12 and .SnapFormat[0].Video.FPS == -5)"))
        << merged.second;
    EXPECT_TRUE(jqTrue(merged.second, ".Other == true"));

    // A merged text that no longer fits leaves the device's text.
    const auto tight = olderTextMerged("Encode", merged.second, R"({"MainFormat":[{"Video":{"BitRate":123456}}]})",
                                       merged.second.size() + 1);
    EXPECT_EQ(tight.first, -1);
    EXPECT_EQ(tight.second, merged.second);
}
