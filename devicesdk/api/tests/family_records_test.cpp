// Record queries, the find handle, playback by time with pause and a
// download through the exported functions, against the stand-in device's
// recordings made by ffmpeg: the files found, the bytes played in order, the pause the device
// received, a file downloaded whole, and the refusals of handles that are
// not (or no longer) known.
#include <functional>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "media/record/SearchRecordAndPlayBack.h"

#include "ApiTestSupport.h"
#include "PlayedSink.h"
#include "FakeDeviceMedia.h"
#include "RecordTestSupport.h"

using devsdktest::waitFor;
using apitest::onData;
using apitest::onPosition;
using apitest::Played;
using recordtest::at;

namespace {

// The function information the recorder answers (system information 26):
// continued binary queries and playback control.
std::string recorderFunctions()
{
    std::string block(2048, '\0');
    block[0] = 1;
    block[88] = 1;
    block[132] = 1;
    return block;
}

} // namespace

// The decoder controls that ask the live view first and the playback
// module second, each failing on `handle` with the playback module's code:
// 0x80000004 for a handle it does not hold, else its code for a playback
// without a render (`windowless`), which the sound opening words as an
// unknown handle.
void expectDecoderAnswers(LLONG handle, bool windowless)
{
    unsigned char b = 0, c = 0, h = 0, sat = 0;
    unsigned char jpeg[64];
    unsigned int jpegSize = 0;
    const struct {
        const char* name;
        std::function<BOOL()> call;
        unsigned int noRender;
    } rows[] = {
        {"CLIENT_ClientSetVideoEffect", [&] { return CLIENT_ClientSetVideoEffect(handle, 10, 20, 30, 40); },
         0x80000001},
        {"CLIENT_ClientGetVideoEffect", [&] { return CLIENT_ClientGetVideoEffect(handle, &b, &c, &h, &sat); },
         0x80000001},
        {"CLIENT_OpenSound", [&] { return CLIENT_OpenSound(handle); }, 0x80000004},
        {"CLIENT_SetVolume", [&] { return CLIENT_SetVolume(handle, 100); }, 0x80000001},
        {"CLIENT_PlayEnableLargePicAdjustment", [&] { return CLIENT_PlayEnableLargePicAdjustment(handle, TRUE); },
         0x80000001},
        {"CLIENT_CapturePictureEx", [&] { return CLIENT_CapturePictureEx(handle, "/nonexistent/x.bmp", 0); },
         0x80000001},
        {"CLIENT_GetPicJPEG", [&] { return CLIENT_GetPicJPEG(handle, jpeg, sizeof jpeg, &jpegSize, 80); }, 0x80000001},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(row.call()) << row.name;
        EXPECT_EQ(windowless ? row.noRender : 0x80000004u, CLIENT_GetLastError()) << row.name;
    }
}

TEST(FamilyRecords, QueryFindAndPlayByTimeWithPause)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    ASSERT_FALSE(contents[2].empty()) << "ffmpeg made no recordings";
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::FakeRecorder recorder(fake, devsdktest::recordingsOf(contents, 2));
    recorder.answerSystemInfo(26, recorderFunctions());
    recorder.setChunk(2048);
    recorder.holdBeforeEnd(true); // still running while it is paused

    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    NET_RECORDFILE_INFO files[8] = {};
    int count = 0;
    ASSERT_TRUE(CLIENT_QueryRecordFile(login, 0, 0, &from, &to, nullptr, files, sizeof files, &count, 5000, FALSE))
        << std::hex << CLIENT_GetLastError();
    ASSERT_EQ(3, count);
    EXPECT_EQ(8u, files[0].starttime.dwHour);
    EXPECT_EQ(4u, files[1].starttime.dwSecond);

    // The same files through a find handle, which is unknown once closed.
    const LLONG find = CLIENT_FindFile(login, 0, 0, nullptr, &from, &to, FALSE, 5000);
    ASSERT_NE(0, find) << std::hex << CLIENT_GetLastError();
    NET_RECORDFILE_INFO next{};
    int found = 0;
    while (CLIENT_FindNextFile(find, &next) == 1) ++found;
    EXPECT_EQ(3, found);
    EXPECT_TRUE(CLIENT_FindClose(find));
    EXPECT_FALSE(CLIENT_FindClose(find));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError()) << "the module's answer for a handle it does not hold";

    // Playback by time as the client starts it, paused and resumed.
    Played played;
    const LLONG play = CLIENT_StartPlayBackByTime(login, 0, &from, &to, nullptr, &onPosition,
                                                  reinterpret_cast<LLONG>(&played), &onData,
                                                  reinterpret_cast<LLONG>(&played), nullptr, 0, 5000);
    ASSERT_NE(0, play) << std::hex << CLIENT_GetLastError();
    EXPECT_TRUE(CLIENT_PausePlayBack(play, TRUE));
    EXPECT_TRUE(CLIENT_PausePlayBack(play, FALSE));
    ASSERT_TRUE(waitFor([&] { return recorder.texts("PlayBack.Pause").size() >= 2; }));
    // The decoder controls reach the playback module for its handle; a
    // playback without a window has no render to act on.
    expectDecoderAnswers(play, true);
    const auto pauses = recorder.texts("PlayBack.Pause");
    EXPECT_EQ("0", devsdktest::textValue(pauses[0], "Pause:"));
    EXPECT_EQ("1", devsdktest::textValue(pauses[1], "Pause:"));
    std::string all;
    for (const std::string& c : contents) all += c;
    recorder.holdBeforeEnd(false);
    ASSERT_TRUE(waitFor([&] { return played.ended.load(); }, 30000)) << played.size() << " of " << all.size();
    EXPECT_TRUE(played.text() == all) << "the recordings' bytes, in order";
    EXPECT_TRUE(CLIENT_StopPlayBack(play));
    EXPECT_FALSE(CLIENT_StopPlayBack(play));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_PausePlayBack(play, TRUE));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // A handle neither module holds: the playback module's answer is the last error.
    expectDecoderAnswers(play, false);

    // The first file downloaded: a conversion type other than 1 and 3
    // writes the stream as it came, byte for byte.
    const std::string saved = mediatest::BuildDir() + "/family_download.ts";
    std::remove(saved.c_str());
    Played downloaded;
    const LLONG download = CLIENT_DownloadByRecordFileEx2(login, &files[0], const_cast<char*>(saved.c_str()),
                                                          &onPosition, reinterpret_cast<LLONG>(&downloaded), nullptr,
                                                          0, 2);
    ASSERT_NE(0, download) << std::hex << CLIENT_GetLastError();
    ASSERT_TRUE(waitFor([&] { return downloaded.ended.load(); }, 30000));
    int total = 0, done = 0;
    EXPECT_TRUE(CLIENT_GetDownloadPos(download, &total, &done));
    EXPECT_EQ(total, done);
    EXPECT_TRUE(CLIENT_StopDownload(download));
    EXPECT_FALSE(CLIENT_StopDownload(download));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_TRUE(mediatest::ReadFile(saved) == contents[0]);

    // The second form of the time start checks its record after the login.
    EXPECT_EQ(0, CLIENT_PlayBackByTimeEx2(login, 0, nullptr, nullptr));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    // Retired functions answer the same whatever they get.
    EXPECT_EQ(0, CLIENT_GetFileByTime(login, 0, &from, &to, nullptr));
    EXPECT_EQ(0x80000017u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_PlayBackControl(play, 0, 0, nullptr));
    EXPECT_EQ(0x80000017u, CLIENT_GetLastError());

    EXPECT_TRUE(CLIENT_Logout(login));
    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos,
              log.find("Enter CLIENT_QueryRecordFile. [lLoginID=" + std::to_string(login) +
                       ". nChannelId=0, nRecordFileType=0, StartTime:2026-12-17 08:00:00 EndTime:2026-12-17 08:00:20"));
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_StartPlayBackByTime."));
}

namespace {

struct Probe {
    double duration = 0;
    std::string streams; // codec names, one a line
    std::string decodeErrors;
};

Probe probe(const std::string& path)
{
    Probe p;
    const std::string quoted = "'" + path + "'";
    const std::string duration =
        mediatest::Run("ffprobe -v error -show_entries format=duration -of csv=p=0 " + quoted + " 2>&1");
    p.duration = std::atof(duration.c_str());
    p.streams = mediatest::Run("ffprobe -v error -show_entries stream=codec_name -of csv=p=0 " + quoted + " 2>&1");
    p.decodeErrors = mediatest::Run("ffmpeg -nostdin -v error -i " + quoted + " -f null - 2>&1");
    return p;
}

} // namespace

// Ex2 downloads asking for a program stream (1) or MP4 (3) write the
// device's stream through the stream converter: a file of that container
// that ffprobe reads with the recording's length and ffmpeg decodes cleanly.
TEST(FamilyRecords, Ex2DownloadsConvertToProgramStreamAndMp4)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    ASSERT_FALSE(contents[2].empty()) << "ffmpeg made no recordings";
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::FakeRecorder recorder(fake, devsdktest::recordingsOf(contents, 2));
    recorder.answerSystemInfo(26, recorderFunctions());
    recorder.setChunk(4096);

    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    NET_RECORDFILE_INFO files[8] = {};
    int count = 0;
    ASSERT_TRUE(CLIENT_QueryRecordFile(login, 0, 0, &from, &to, nullptr, files, sizeof files, &count, 5000, FALSE));
    ASSERT_EQ(3, count);

    const struct {
        int scType;
        bool byTime;
        const char* name;
        const char* format; // ffprobe's format name
        double seconds;
    } rows[] = {
        {1, false, "ex2_file.ps", "mpeg", 2.0},
        {3, false, "ex2_file.mp4", "mov,mp4,m4a,3gp,3g2,mj2", 2.0},
        {3, true, "ex2_window.mp4", "mov,mp4,m4a,3gp,3g2,mj2", 6.0},
    };
    for (const auto& row : rows) {
        const std::string path = mediatest::BuildDir() + "/" + row.name;
        std::remove(path.c_str());
        Played downloaded;
        char* saved = const_cast<char*>(path.c_str());
        const LLONG download =
            row.byTime ? CLIENT_DownloadByTimeEx2(login, 0, 0, &from, &to, saved, nullptr, 0, nullptr, 0, row.scType)
                       : CLIENT_DownloadByRecordFileEx2(login, &files[0], saved, &onPosition,
                                                        reinterpret_cast<LLONG>(&downloaded), nullptr, 0, row.scType);
        ASSERT_NE(0, download) << row.name << std::hex << CLIENT_GetLastError();
        int total = 0, done = 0;
        ASSERT_TRUE(waitFor([&] { return CLIENT_GetDownloadPos(download, &total, &done) && total == done; }, 30000))
            << row.name;
        EXPECT_TRUE(CLIENT_StopDownload(download));
        const Probe p = probe(path);
        EXPECT_EQ(row.format + std::string("\n"),
                  mediatest::Run("ffprobe -v error -show_entries format=format_name -of default=nw=1:nk=1 '" + path + "'"))
            << row.name;
        EXPECT_NEAR(row.seconds, p.duration, 0.25) << row.name;
        EXPECT_NE(std::string::npos, p.streams.find("h264")) << row.name << ": " << p.streams;
        EXPECT_EQ("", p.decodeErrors) << row.name;
    }
    EXPECT_TRUE(CLIENT_Logout(login));
}
