// The speak requests: texts checked with jq, the start-channel reply's
// audio format, the play status, and the "CustomAudio" pair.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/SpeakRequests.h"

using devsdktest::jqRequestIs;

namespace {


const tagReqPublicParam kSpeakParam{5, 3 * 256 + 43, 0};
const tagReqPublicParam kSpeakObjectParam{5, 4 * 256 + 43, 12};

} // namespace

TEST(SpeakRequests, TalkChannelTextsAndTheAnsweredFormat)
{
    tagNET_IN_START_CHANNEL_INFO in{};
    in.dwSize = sizeof in;
    for (int i = 0; i < 32; ++i) in.nChannels[i] = i + 1;
    struct Case {
        int count;
        const char* expected;
    };
    std::string all;
    for (int i = 1; i <= 32; ++i) all += std::string(i > 1 ? "," : "") + std::to_string(i);
    const std::string allText = R"({"method":"speak.startChannel","params":{"channels":[)" + all + "]}}";
    for (const Case& c : {Case{2, R"({"method":"speak.startChannel","params":{"channels":[1,2]}})"},
                          Case{0, R"({"method":"speak.startChannel","params":null})"},
                          Case{40, allText.c_str()}}) {
        in.nCount = c.count;
        CReqStartChannel start;
        start.SetRequestInfo(kSpeakParam, in);
        EXPECT_TRUE(jqRequestIs(devsdktest::requestText(start), c.expected)) << c.count;
    }

    struct Answer {
        const char* compression;
        int index;
    };
    for (const Answer& a : {Answer{"G.711Mu", 4}, Answer{"g.711mu", 0}, Answer{"MP3", 22}, Answer{"", 0},
                            Answer{"ADPCM", 21}}) {
        CReqStartChannel start;
        ASSERT_EQ(0, devsdktest::replyTo(start, std::string(R"({"result":true,"params":{"token":77,"formats":{"Frequency":8000,
            "Depth":16,"Compression":")") + a.compression + "\"}}}"));
        EXPECT_EQ(a.index, start.GetOutput().emCompression) << a.compression;
        EXPECT_EQ(77, start.GetOutput().nToken);
        EXPECT_EQ(8000, start.GetOutput().nFrequency);
        EXPECT_EQ(16, start.GetOutput().nDepth);
    }
    CReqStartChannel refused;
    EXPECT_NE(0, devsdktest::replyTo(refused, R"({"result":false,"params":{"token":77}})"));
    EXPECT_EQ(0, refused.GetOutput().nToken);

    CReqTalkChannelSendData send;
    send.SetRequestInfo(kSpeakParam, 77);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(send), R"({"method":"speak.sendChannel","params":{"token":77}})"));
    CReqStopTalkChannel stop;
    stop.SetRequestInfo(kSpeakParam, 77);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(stop), R"({"method":"speak.stopChannel","params":{"token":77}})"));
}

TEST(SpeakRequests, PlayAndUpkeepTexts)
{
    auto ex = std::make_unique<tagNET_CTRL_START_PLAYAUDIOEX>();
    ex->dwSize = sizeof *ex;
    ex->nCount = 20;
    for (int i = 0; i < 16; ++i) {
        ex->stuInfo[i].dwSize = sizeof ex->stuInfo[i];
        ex->stuInfo[i].emType = i % 9;
        snprintf(ex->stuInfo[i].szDetail, sizeof ex->stuInfo[i].szDetail, "d%d", i);
    }
    CReqSpeakStartPlayEx playEx;
    playEx.SetRequestInfo(kSpeakObjectParam, *ex);
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(playEx), R"(.object == 12 and (.params.info | length) == 16 and
        .params.info[0] == {"Type":"","Detail":"d0"} and .params.info[7].Type == "Empty" and .params.info[8].Type == "")"));

    CReqSpeakStartPlay play;
    play.SetRequestInfo(kSpeakObjectParam, "/mnt/audio/welcome.wav");
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(play),
                            R"({"method":"speak.startPlay","object":12,"params":{"path":"/mnt/audio/welcome.wav"}})"));
    EXPECT_EQ(0, devsdktest::replyTo(play, R"({"result":true})"));
    EXPECT_STREQ("OK", play.GetStatus()) << "no status reads OK";
    EXPECT_EQ(0, devsdktest::replyTo(play, R"({"result":true,"params":{"Status":"Busy"}})"));
    EXPECT_STREQ("Busy", play.GetStatus());
    EXPECT_EQ(0, devsdktest::replyTo(play, R"({"result":true,"params":{"Status":3}})"));
    EXPECT_STREQ("", play.GetStatus());

    auto files = std::make_unique<tagNET_CTRL_UPDATE_FILES>();
    files->dwSize = sizeof *files;
    files->nFileCount = 2;
    strcpy(files->stuFiles[0].szFilePath, "/a.wav");
    files->stuFiles[0].emAction = 1;
    files->stuFiles[0].nSaveFlag = 1;
    strcpy(files->stuFiles[1].szFilePath, "/b.wav");
    files->stuFiles[1].emAction = 5;
    files->stuFiles[1].nSaveFlag = 2;
    CReqSpeakUpdateFiles update;
    update.SetRequestInfo(kSpeakObjectParam, *files);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(update), R"({"method":"speak.updateFiles","object":12,"params":{"info":[
        {"Path":"/a.wav","Action":"Add","SaveFlag":true},{"Path":"/b.wav","Action":"","SaveFlag":false}]}})"));

    CReqSpeakStopPlay stopEx(1);
    stopEx.SetRequestInfo(kSpeakObjectParam);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(stopEx), R"({"method":"speak.stopPlayEx","object":12,"params":null})"));
    CReqSpeakInstance instance;
    EXPECT_EQ(0, devsdktest::replyTo(instance, R"({"result":9})"));
    EXPECT_EQ(9u, instance.GetRequestInfo().nObjectId);
}

TEST(SpeakRequests, CustomAudioRoundTrip)
{
    for (const std::string& path : {std::string("/mnt/audio/plate not in db.wav"), std::string(300, 'p'),
                                    std::string()}) {
        tagCFG_CUSTOM_AUDIO in{};
        strncpy(in.szPlateNotInDB, path.c_str(), sizeof in.szPlateNotInDB - 1);
        DuzADE::Json::Value table;
        ASSERT_TRUE(serialize(in, table));
        EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(table), ".PlateNotInDB | type == \"string\""));
        tagCFG_CUSTOM_AUDIO out;
        memset(&out, 0x5A, sizeof out);
        ASSERT_TRUE(deserialize(table, out));
        EXPECT_EQ(0, memcmp(&in, &out, strlen(in.szPlateNotInDB) + 1)) << path.size();
    }
    tagCFG_CUSTOM_AUDIO out{};
    strcpy(out.szPlateNotInDB, "old");
    deserialize(DuzADE::Json::Value(7), out);
    EXPECT_STREQ("", out.szPlateNotInDB) << "a missing member gives the empty text";
}
