// The record module's further exports through the C interface: the record
// bitmap against the scripted device, and on the stand-in recorder the smart
// search and play port of a running playback and playback of a synopsis file.
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "media/record/SearchRecordAndPlayBack.h"

#include "ApiTestSupport.h"
#include "PlayedSink.h"
#include "FakeDeviceMedia.h"
#include "RecordTestSupport.h"
#include "ScriptedDevice.h"

using devsdktest::waitFor;
using apitest::onData;
using apitest::onPosition;
using apitest::Played;
using recordtest::at;

namespace {

uint32_t deviceTime(const NET_TIME& t)
{
    return (t.dwYear - 2000) << 26 | t.dwMonth << 22 | t.dwDay << 17 | t.dwHour << 12 | t.dwMinute << 6 | t.dwSecond;
}

using apitest::le32;

} // namespace

TEST(FamilyRecordServices, BitmapThroughTheExport)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("storage.getBitmap", R"({"result":true,"params":{"bitmapInfos":[
        {"Channel":1,"Bitmap":"0000000011"},{"Channel":2,"Bitmap":"1"}]}})");
    script.start();
    tagQX_IN_BITMAP in{};
    in.dwSize = sizeof in;
    in.stuStartTime = NET_TIME{2026, 12, 17, 0, 0, 0};
    in.stuEndTime = NET_TIME{2026, 12, 17, 23, 59, 59};
    in.nChannels[0] = 1;
    in.nChannels[1] = 2;
    in.emAccuracy = 1;
    tagQX_BITMAP_INFO entries[4] = {};
    entries[0].dwSize = sizeof entries[0];
    tagQX_OUT_BITMAP out{sizeof out, entries, 4, 0};
    ASSERT_TRUE(CLIENT_GetBitmap(login, &in, &out, 5000)) << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(2, out.nRetBitmapNum);
    EXPECT_EQ(1, entries[0].nChannel);
    EXPECT_EQ(10, entries[0].nBitNum);
    EXPECT_EQ(0x03, entries[0].byBitmap[1]);
    EXPECT_EQ(2, entries[1].nChannel);
    std::vector<std::string> sent;
    for (const std::string& json : script.jsonRequests())
        if (json.find("storage.getBitmap") != std::string::npos) sent.push_back(json);
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqTrue(sent[0], R"(.method == "storage.getBitmap" and .object == 0 and
        .params.channelList == [1,2] and .params.accuracy == "Hour")"))
        << sent[0];

    tagQX_OUT_BITMAP noArray{sizeof out, nullptr, 4, 0};
    EXPECT_FALSE(CLIENT_GetBitmap(login, &in, &noArray, 5000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_GetBitmap(0, &in, &out, 5000));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
    EXPECT_NE(std::string::npos, sdk.Log().find("Leave CLIENT_GetBitmap."));
}

TEST(FamilyRecordServices, SmartSearchPlayPortAndSynopsisPlayback)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    ASSERT_FALSE(contents[2].empty()) << "ffmpeg made no recordings";
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::FakeRecorder recorder(fake, devsdktest::recordingsOf(contents, 2));
    recorder.setChunk(2048);
    recorder.holdBeforeEnd(true); // still running while it is steered

    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    Played played;
    const LLONG play = CLIENT_StartPlayBackByTime(login, 0, &from, &to, nullptr, &onPosition,
                                                  reinterpret_cast<LLONG>(&played), &onData,
                                                  reinterpret_cast<LLONG>(&played), nullptr, 0, 5000);
    ASSERT_NE(0, play) << std::hex << CLIENT_GetLastError();
    // No window, so no render and no play port; an unknown handle is named so.
    EXPECT_EQ(-1, CLIENT_GetPlayBackPort(play));
    EXPECT_EQ(0x80000001u, CLIENT_GetLastError());
    EXPECT_EQ(-1, CLIENT_GetPlayBackPort(play + 8));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());

    IntelligentSearchPlay search{};
    search.nLeft = 10;
    search.nRight = 300;
    search.nTop = -20;
    search.nBottom = 200;
    search.stStartTime = at(8, 0, 2);
    search.stEndTime = at(8, 0, 9);
    search.bStart = 1;
    ASSERT_TRUE(CLIENT_SmartSearchPlayBack(play, &search)) << std::hex << CLIENT_GetLastError();
    ASSERT_TRUE(waitFor([&] { return !recorder.packetsOf(0xCE).empty(); }));
    const std::string packet = recorder.packetsOf(0xCE)[0];
    ASSERT_EQ(32u + 132u, packet.size());
    EXPECT_EQ(132u, le32(packet, 4));
    EXPECT_EQ(1, packet[15]) << "the start flag";
    int16_t region[4];
    memcpy(region, packet.data() + 32, sizeof region);
    EXPECT_EQ(10, region[0]);
    EXPECT_EQ(300, region[1]);
    EXPECT_EQ(-20, region[2]);
    EXPECT_EQ(200, region[3]);
    EXPECT_EQ(deviceTime(search.stStartTime), le32(packet, 40));
    EXPECT_EQ(deviceTime(search.stEndTime), le32(packet, 44));
    EXPECT_FALSE(CLIENT_SmartSearchPlayBack(play, nullptr));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_SmartSearchPlayBack(play + 8, &search));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_StopPlayBack(play));

    // The second recording as a synopsis file, played between two offsets.
    recorder.holdBeforeEnd(false);
    tagNET_SynopsisFileInfo synopsis{};
    synopsis.dwSize = sizeof synopsis;
    snprintf(synopsis.szFilePath, sizeof synopsis.szFilePath, "%s", "/mnt/synopsis/task42/result.dav");
    synopsis.stuStartTime = at(8, 0, 4);
    synopsis.stuEndTime = at(8, 0, 6);
    synopsis.nFileLength = 999;
    synopsis.byMode = 2;
    synopsis.byFileType = 1;
    synopsis.nStartOffset = 3;
    synopsis.nEndOffset = 10;
    synopsis.nTaskID = 42;
    Played shown;
    const LLONG replay = CLIENT_PlayBackBySynopsisFile(login, &synopsis, nullptr, &onPosition,
                                                       reinterpret_cast<LLONG>(&shown), &onData,
                                                       reinterpret_cast<LLONG>(&shown), 77);
    ASSERT_NE(0, replay) << std::hex << CLIENT_GetLastError();
    ASSERT_TRUE(waitFor([&] { return shown.ended.load(); }, 30000));
    EXPECT_TRUE(shown.text() == contents[1]) << shown.text().size() << " of " << contents[1].size();
    {
        std::lock_guard<std::mutex> guard(shown.lock);
        ASSERT_FALSE(shown.totals.empty());
        EXPECT_EQ(7u, shown.totals.back()) << "the size between the offsets";
    }
    bool asked = false;
    for (const std::string& text : recorder.texts("PlayBack.General")) {
        if (text.find("Type:SynopsisRecord") == std::string::npos) continue;
        asked = true;
        EXPECT_EQ("42", devsdktest::textValue(text, "TaskID:"));
        EXPECT_EQ("2", devsdktest::textValue(text, "IsTime:"));
        EXPECT_EQ("2026&12&17&8&0&4", devsdktest::textValue(text, "StartTime:"));
        EXPECT_EQ(std::to_string(3 * 1024), devsdktest::textValue(text, "StartFileOffset:"));
        EXPECT_EQ(std::to_string(10 * 1024), devsdktest::textValue(text, "EndFileOffset:"));
    }
    EXPECT_TRUE(asked) << "the device was asked for the synopsis record";
    EXPECT_TRUE(CLIENT_StopPlayBack(replay));
    tagNET_SynopsisFileInfo unsized{};
    EXPECT_EQ(0, CLIENT_PlayBackBySynopsisFile(login, &unsized, nullptr, nullptr, 0, &onData, 0, 0));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_SmartSearchPlayBack. [lPlayHandle=" + std::to_string(play) +
                                          ", bStart=1, left=10, top=-20, right=300, bottom=200, "
                                          "StartTime:2026-12-17 08:00:02 EndTime:2026-12-17 08:00:09.]"));
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_PlayBackBySynopsisFile."));
}
