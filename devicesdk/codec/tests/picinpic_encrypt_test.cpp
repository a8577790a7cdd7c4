// Picture-in-picture layouts and stream encryption: hand-written tables pack
// back byte for byte through the caller's arrays, the capacities hold, and
// the two recorder-encryption layouts.
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/PicInPicEncrypt.h"
#include "rpc/LegacyOperationTypes.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// A stand-in for the split requests' names: "SplitN" is mode N.
bool pipSplitText(int mode, std::string& text)
{
    if (mode < 1 || mode > 9) return false;
    text = "Split" + std::to_string(mode);
    return true;
}
bool pipSplitMode(const std::string& text, int& mode)
{
    if (text.size() != 6 || text.compare(0, 5, "Split") != 0) return false;
    mode = text[5] - '0';
    return true;
}
const SplitModeNames kPipSplits{pipSplitText, pipSplitMode};

// The arrays a caller hands in for each layout: 3 splits of 3 channels of
// 2 small pictures.
struct Layouts {
    tagCFG_PICINPIC_SMALLPIC_INFO pics[4][3][3][2] = {};
    tagCFG_PICINPIC_CHANNEL_INFO channels[4][3][3] = {};
    tagCFG_PICINPIC_SPLIT_INFO splits[4][3] = {};
    tagCFG_PICINPIC_INFO records[4] = {};
    Layouts()
    {
        for (int l = 0; l < 4; ++l) {
            records[l] = {3, 0, splits[l]};
            for (int s = 0; s < 3; ++s) {
                splits[l][s].nMaxChannels = 3;
                splits[l][s].pChannels = channels[l][s];
                for (int c = 0; c < 3; ++c) {
                    channels[l][s][c].nMaxSmallPics = 2;
                    channels[l][s][c].pSmallPics = pics[l][s][c];
                }
            }
        }
    }
};

TEST(PicInPic, LayoutsPackBackByteForByteThroughCallerArrays)
{
    RegisterSplitModeNames(&kPipSplits);
    const std::string channel =
        "{ \"Channel\" : 2, \"DeviceID\" : \"cam-\\/7\", \"Enable\" : true, \"SmallPic\" : [ { \"Audio\" : true, "
        "\"Channel\" : 0, \"DeviceID\" : \"door\", \"Position\" : [ 0, 0, 4096, 2048 ] }, { \"Audio\" : false, "
        "\"Channel\" : 5, \"DeviceID\" : \"\", \"Position\" : [ 1, 2, 3, 4 ] } ] }";
    const std::string table = "{ \"Extend\" : [ { \"Split4\" : [ " + channel + " ] }, { \"Split1\" : [ " + channel +
                              ", " + channel + " ] } ], \"Split1\" : [ " + channel + " ], \"Split9\" : [ " + channel +
                              " ] }\n";
    Layouts layouts;
    unsigned retLen = 0;
    ASSERT_TRUE(parse("PicInPic", reply(table), layouts.records, sizeof layouts.records, &retLen));
    EXPECT_EQ(retLen, 3 * sizeof(tagCFG_PICINPIC_INFO));
    EXPECT_EQ(layouts.records[0].nReturnSplit, 2u);
    EXPECT_EQ(layouts.splits[0][1].emSplitMode, 9);
    EXPECT_EQ(layouts.pics[2][0][1][0].stuPosition.nRight, 4096);
    EXPECT_EQ(pack("PicInPic", layouts.records, 3 * sizeof(tagCFG_PICINPIC_INFO)), table);
    RegisterSplitModeNames(nullptr);
}

TEST(PicInPic, CapacitiesAndEarlyStops)
{
    RegisterSplitModeNames(&kPipSplits);
    const std::string five = codectest::arrayOf(R"({"Channel":1,"SmallPic":[{},{},{}]})", 5);
    Layouts layouts;
    layouts.records[0].nMaxSplit = 2;
    // "Extend" sorts first and takes one of the two places.
    ASSERT_TRUE(parse("PicInPic", reply("{\"Extend\":[],\"Split2\":" + five + ",\"Split3\":[]}"), layouts.records,
                      sizeof layouts.records));
    EXPECT_EQ(layouts.records[0].nReturnSplit, 1u);
    EXPECT_EQ(layouts.splits[0][0].emSplitMode, 2);
    EXPECT_EQ(layouts.splits[0][0].nReturnChannels, 3);
    EXPECT_EQ(layouts.channels[0][0][2].nChannel, 1);
    EXPECT_EQ(layouts.channels[0][0][2].nReturnSmallPics, 2);

    // Without a channel array the count is still given, nothing else written.
    Layouts bare;
    bare.splits[0][0].pChannels = nullptr;
    ASSERT_TRUE(parse("PicInPic", reply("{\"Split2\":" + five + "}"), bare.records, sizeof bare.records[0]));
    EXPECT_EQ(bare.splits[0][0].nReturnChannels, 3);

    // Enable other than exactly 1 packs false; a channel without small
    // pictures stops the layout after its own three members, yet packs.
    layouts.channels[0][0][0].bEnable = 2;
    layouts.channels[0][0][1].pSmallPics = nullptr;
    EXPECT_EQ(pack("PicInPic", layouts.records, sizeof layouts.records[0]),
              "{ \"Split2\" : [ { \"Channel\" : 1, \"DeviceID\" : \"\", \"Enable\" : false, \"SmallPic\" : [ { \"Audio\" : "
              "false, \"Channel\" : 0, \"DeviceID\" : \"\", \"Position\" : [ 0, 0, 0, 0 ] }, { \"Audio\" : false, "
              "\"Channel\" : 0, \"DeviceID\" : \"\", \"Position\" : [ 0, 0, 0, 0 ] } ] }, { \"Channel\" : 1, "
              "\"DeviceID\" : \"\", \"Enable\" : false } ] }\n");
    DuzADE::Json::Value stopped;
    EXPECT_EQ(PacketPicInPic(layouts.records[0], stopped), 0);

    // Four "Extend" layouts into three records: two of them taken.
    Layouts extend;
    unsigned retLen = 0;
    ASSERT_TRUE(parse("PicInPic", reply("{\"Extend\":[{\"Split1\":[]},{\"Split2\":[]},{},{}]}"), extend.records,
                      3 * sizeof(tagCFG_PICINPIC_INFO), &retLen));
    EXPECT_EQ(retLen, 3 * sizeof(tagCFG_PICINPIC_INFO));
    EXPECT_EQ(extend.splits[2][0].emSplitMode, 2);
    EXPECT_EQ(extend.records[3].nReturnSplit, 0u);
    EXPECT_FALSE(parse("PicInPic", reply("{}", "false"), extend.records, sizeof extend.records));
    RegisterSplitModeNames(nullptr);
}

TEST(StreamEncryption, EncodeEncryptRoundTripAndBounds)
{
    const std::string table = "[ { \"EncryptEnable\" : true, \"Key\" : \"0123456789abcdef\", \"Length\" : 128, "
                              "\"Mode\" : \"CBC\", \"Time\" : \"2026-12-19 14:00:05\", \"Type\" : \"AES\" }, { "
                              "\"EncryptEnable\" : false, \"Key\" : \"\", \"Length\" : 256, \"Mode\" : \"OFB\", \"Time\" : "
                              "\"2000-01-02 03:04:05\", \"Type\" : \"AES\" } ]\n";
    tagCFG_ENCODE_ENCRYPT_INFO records[3] = {};
    for (auto& r : records) r.stuTime.nStructSize = sizeof(tagCFG_NET_TIME);
    tagCFG_ENCODE_ENCRYPT_CHN_INFO info{0, records, 2, 0};
    unsigned retLen = 0;
    ASSERT_TRUE(parse("EncodeEncrypt", "{\"params\":{\"channel\":3,\"table\":" + table + "}}", &info, sizeof info, &retLen));
    EXPECT_EQ(retLen, sizeof info);
    EXPECT_EQ(info.nChannelID, 3);
    EXPECT_EQ(info.nRetEncryptNum, 2);
    EXPECT_EQ(pack("EncodeEncrypt", &info, sizeof info), table);

    // Three entries, room for two; a foreign type keeps its key unread, a
    // lower-case mode is unknown; no time without its size field.
    tagCFG_ENCODE_ENCRYPT_INFO fresh[2] = {};
    strcpy(fresh[0].szKey, "kept");
    tagCFG_ENCODE_ENCRYPT_CHN_INFO two{0, fresh, 2, 0};
    ASSERT_TRUE(parse("EncodeEncrypt",
                      reply(R"([{"Type":"SM4","Mode":"cbc","Key":"secret","Time":"2026-01-01 00:00:00"},{},{}])"), &two,
                      sizeof two));
    EXPECT_EQ(two.nRetEncryptNum, 2);
    EXPECT_EQ(fresh[0].emType, 1);
    EXPECT_EQ(fresh[0].emMode, 4);
    EXPECT_STREQ(fresh[0].szKey, "kept");
    EXPECT_EQ(fresh[0].stuTime.dwYear, 0u);
    EXPECT_FALSE(parse("EncodeEncrypt", "{\"params\":{}}", &two, sizeof two));
    two.pEncryptInfo = nullptr;
    EXPECT_EQ(pack("EncodeEncrypt", &two, sizeof two), "[  ]\n");
}

TEST(StreamEncryption, RecorderLayoutsForOneAndAllChannels)
{
    const std::string entry = "{ \"DevID\" : \"NVR-0042\", \"Enable\" : true, \"MatchNvrEnable\" : false, \"MatchPort\" : "
                              "37777, \"NvrAddress\" : \"10.0.0.12\", \"TalkPort\" : 37778 }";
    const std::string flat = "[ " + entry + ", " + entry + " ]\n";
    const std::string all = "[ [ " + entry + " ], [ " + entry + ", " + entry + " ], [  ] ]\n";
    tagCFG_NETNVR_ENCRYPT_INFO records[3];
    unsigned retLen = 0;
    const auto replyFor = [](int channel, const std::string& table) {
        return "{\"result\":true,\"params\":{\"channel\":" + std::to_string(channel) + ",\"table\":" + table + "}}";
    };
    ASSERT_TRUE(parse("NvrEncrypt", replyFor(2, flat), records, sizeof records[0], &retLen));
    EXPECT_EQ(retLen, sizeof records[0]);
    EXPECT_EQ(records[0].nChannelID, 2);
    EXPECT_EQ(pack("NvrEncrypt", records, sizeof records[0]), flat);
    ASSERT_TRUE(parse("NvrEncrypt", replyFor(2, codectest::arrayOf(entry, 5)), records, sizeof records[0]));
    EXPECT_EQ(records[0].nNvrNum, 4);

    ASSERT_TRUE(parse("NvrEncrypt", replyFor(-1, all), records, sizeof records, &retLen));
    EXPECT_EQ(retLen, sizeof records);
    EXPECT_EQ(records[0].nChannelID, -1);
    EXPECT_EQ(pack("NvrEncrypt", records, sizeof records), all);
    records[1].nChannelID = 7;
    EXPECT_EQ(pack("NvrEncrypt", &records[0], sizeof records[0]), "[ [ " + entry + " ] ]\n");
    EXPECT_EQ(pack("NvrEncrypt", &records[1], sizeof records[1]), "[ " + entry + ", " + entry + " ]\n");

    // Three channels into two records: refused, only record 0's channel set.
    memset(records, 0x55, sizeof records);
    EXPECT_FALSE(parse("NvrEncrypt", replyFor(-1, all), records, 2 * sizeof records[0]));
    EXPECT_EQ(records[0].nChannelID, -1);
    EXPECT_EQ(records[0].nNvrNum, 0x55555555);
    EXPECT_EQ(records[1].nChannelID, 0x55555555);
}

} // namespace
