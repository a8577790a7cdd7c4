// Downloads of the stand-in device's recordings made by ffmpeg, by file and
// by time: the local file equals the served one and ffprobe and ffmpeg
// read it whole; progress runs through the files' indexes to the end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "RecordTestSupport.h"

using devsdktest::waitFor;
using recordtest::at;
using recordtest::Recorder;

namespace {

struct Progress {
    std::mutex lock;
    std::vector<std::pair<int, uint32_t>> calls; // (index, done)
    std::string data;
    bool ended()
    {
        std::lock_guard<std::mutex> guard(lock);
        return !calls.empty() && calls.back().second == 0xFFFFFFFF;
    }
};

void onFilePos(long, uint32_t, uint32_t done, long user)
{
    auto* p = reinterpret_cast<Progress*>(user);
    std::lock_guard<std::mutex> guard(p->lock);
    p->calls.emplace_back(0, done);
}

void onTimePos(long, uint32_t, uint32_t done, int index, NET_RECORDFILE_INFO, long user)
{
    auto* p = reinterpret_cast<Progress*>(user);
    std::lock_guard<std::mutex> guard(p->lock);
    p->calls.emplace_back(index, done);
}

int collectDownloaded(long, uint32_t, unsigned char* data, uint32_t length, long user)
{
    auto* p = reinterpret_cast<Progress*>(user);
    std::lock_guard<std::mutex> guard(p->lock);
    p->data.append(reinterpret_cast<char*>(data), length);
    return 1;
}

std::string probe(const std::string& path)
{
    return mediatest::Run("ffprobe -v error -show_entries format=duration -of csv=p=0 '" + path + "' 2>&1");
}

} // namespace

TEST(RecordDownload, OneFileIsWrittenWholeAndReadsLikeTheSource)
{
    const std::vector<std::string> paths = recordtest::RecordingFiles(false);
    const std::vector<std::string> contents = recordtest::Contents(paths);
    ASSERT_FALSE(contents[0].empty());
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf(contents, 2));
    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    std::vector<NET_RECORDFILE_INFO> files(4);
    int count = 0;
    ASSERT_TRUE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, files.data(), 4 * 196, &count, 5000,
                                            0, 0));
    ASSERT_EQ(3, count);
    std::string saved = mediatest::BuildDir() + "/downloaded_one.ts";
    Progress p;
    const long handle = d.records().DownloadByRecordFile(d.login(), &files[0], &saved[0], &onFilePos,
                                                         reinterpret_cast<long>(&p), nullptr, 0);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(waitFor([&] { return p.ended(); }, 30000));
    int total = 0, done = 0;
    EXPECT_EQ(0, d.records().GetDownloadPos(handle, &total, &done));
    EXPECT_EQ(total, done);
    EXPECT_EQ(static_cast<int>(files[0].size), total);
    EXPECT_EQ(0, d.records().StopDownload(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), d.records().StopDownload(handle));
    // Taken at its length first (the kilobytes counted as bytes), then
    // overwritten from the start.
    EXPECT_EQ(mediatest::Run("cmp '" + saved + "' '" + paths[0] + "' 2>&1"), "");
    EXPECT_NEAR(2.0, atof(probe(saved).c_str()), 0.2);
    EXPECT_EQ("", mediatest::Run("ffmpeg -nostdin -v error -i '" + saved + "' -f null - 2>&1"));
    {
        std::lock_guard<std::mutex> guard(p.lock);
        ASSERT_GE(p.calls.size(), 2u);
        for (size_t i = 1; i + 1 < p.calls.size(); ++i) EXPECT_GE(p.calls[i].second, p.calls[i - 1].second);
        EXPECT_EQ(1, std::count_if(p.calls.begin(), p.calls.end(),
                                   [](const std::pair<int, uint32_t>& c) { return c.second == 0xFFFFFFFF; }));
    }
    // An entry of no size is refused.
    NET_RECORDFILE_INFO empty = files[0];
    empty.size = 0;
    EXPECT_EQ(0, d.records().DownloadByRecordFile(d.login(), &empty, &saved[0], nullptr, 0, nullptr, 0));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
}

TEST(RecordDownload, ByTimeGoesThroughEveryFileToTheEnd)
{
    for (bool programStream : {false, true}) {
        SCOPED_TRACE(programStream ? "program stream" : "transport stream");
        const std::vector<std::string> paths = recordtest::RecordingFiles(programStream);
        const std::vector<std::string> contents = recordtest::Contents(paths);
        Recorder d;
        ASSERT_NE(nullptr, d.device);
        d.serve(devsdktest::recordingsOf(contents, 2));
        NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
        std::string saved = mediatest::BuildDir() + (programStream ? "/downloaded_day.ps" : "/downloaded_day.ts");
        Progress p;
        const long handle = d.records().DownloadByTime(d.login(), 0, 0, &from, &to, &saved[0], &onTimePos,
                                                       reinterpret_cast<long>(&p), &collectDownloaded, reinterpret_cast<long>(&p));
        ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
        ASSERT_TRUE(waitFor([&] { return p.ended(); }, 30000));
        std::string all;
        for (const std::string& c : contents) all += c;
        EXPECT_TRUE(all == mediatest::ReadFile(saved));
        {
            std::lock_guard<std::mutex> guard(p.lock);
            EXPECT_TRUE(all == p.data);
            std::vector<int> indexes;
            for (const auto& call : p.calls)
                if (indexes.empty() || indexes.back() != call.first) indexes.push_back(call.first);
            EXPECT_EQ((std::vector<int>{0, 1, 2}), indexes);
            EXPECT_EQ(std::make_pair(2, 0xFFFFFFFFu), p.calls.back());
        }
        EXPECT_NEAR(6.0, atof(probe(saved).c_str()), 1.0);
        EXPECT_EQ("", mediatest::Run("ffmpeg -nostdin -v error -i '" + saved + "' -f null - 2>&1"));
        EXPECT_EQ(1u, d.records().DownloadCount());
        EXPECT_EQ(0, d.records().StopDownload(handle));
    }
}

TEST(RecordDownload, CallbackOnlyAndFailedStarts)
{
    const std::vector<std::string> contents = recordtest::Contents(recordtest::RecordingFiles(false));
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::recordingsOf(contents, 2));
    NET_TIME from = at(8, 0, 0), to = at(8, 0, 20);
    Progress p;
    const long handle = d.records().DownloadByTime(d.login(), 0, 0, &from, &to, nullptr, &onTimePos,
                                                   reinterpret_cast<long>(&p), &collectDownloaded, reinterpret_cast<long>(&p));
    ASSERT_NE(0, handle);
    ASSERT_TRUE(waitFor([&] { return p.ended(); }, 30000));
    EXPECT_EQ(contents[0] + contents[1] + contents[2], p.data);

    // No files in the window, no output at all, an unwritable path.
    NET_TIME late = at(20, 0, 0), later = at(21, 0, 0);
    std::string saved = mediatest::BuildDir() + "/never.ts";
    EXPECT_EQ(0, d.records().DownloadByTime(d.login(), 0, 0, &late, &later, &saved[0], nullptr, 0,
                                            nullptr, 0));
    EXPECT_EQ(0x80000018u, d.manager.GetLastError());
    EXPECT_EQ(0, d.records().DownloadByTime(d.login(), 0, 0, &from, &to, nullptr, nullptr, 0, nullptr, 0));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    std::string nowhere = "/nonexistent-dir/x.ts";
    EXPECT_EQ(0, d.records().DownloadByTime(d.login(), 0, 0, &from, &to, &nowhere[0], nullptr, 0, nullptr, 0));
    EXPECT_EQ(0x80000013u, d.manager.GetLastError());
    // Closing the device ends the download left running.
    EXPECT_EQ(1u, d.records().DownloadCount());
    d.manager.Logout_Dev(d.login());
    EXPECT_EQ(0u, d.records().DownloadCount());
}
