// Multi-file downloads from the stand-in device's file reader of recordings
// made by ffmpeg: by name one file at a time, by a path list and by search
// conditions over a data link of their own. Each local file equals the
// served one and ffprobe and ffmpeg read it whole; progress ends each file
// once; a refused file, a local file that cannot be made and a lost chunk
// are reported and the download goes on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "FakeDeviceFileReader.h"
#include "RecordTestSupport.h"
#include "SizedCallerRecord.h"
#include "media/record/MultiFileDownload.h"

using devsdktest::FakeFileReader;
using devsdktest::waitFor;
using recordtest::Recorder;

namespace {

struct Call {
    long handle;
    uint32_t first, second;
    int position, state;
};

struct MultiFileProgress {
    std::mutex lock;
    std::vector<Call> calls;
    std::vector<Call> all()
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }
    size_t ends()
    {
        const auto got = all();
        return static_cast<size_t>(
            std::count_if(got.begin(), got.end(), [](const Call& c) { return c.state == 0 && c.position == -1; }));
    }
    bool saw(int state)
    {
        const auto got = all();
        return std::any_of(got.begin(), got.end(), [&](const Call& c) { return c.state == state; });
    }
};

void onProgress(long handle, uint32_t first, uint32_t second, int position, int state, long user, long)
{
    auto* p = reinterpret_cast<MultiFileProgress*>(user);
    std::lock_guard<std::mutex> guard(p->lock);
    p->calls.push_back({handle, first, second, position, state});
}

std::string localPath(const std::string& name)
{
    return mediatest::BuildDir() + "/multi_" + std::to_string(getpid()) + "_" + name;
}

// The local file is the served one, and the tools read it as a recording.
void expectSameRecording(const std::string& saved, const std::string& source)
{
    EXPECT_EQ("", mediatest::Run("cmp '" + saved + "' '" + source + "' 2>&1"));
    const std::string duration =
        mediatest::Run("ffprobe -v error -show_entries format=duration -of csv=p=0 '" + saved + "' 2>&1");
    EXPECT_NEAR(2.0, atof(duration.c_str()), 0.2) << duration;
    EXPECT_EQ("", mediatest::Run("ffmpeg -nostdin -v error -i '" + saved + "' -f null - 2>&1"));
}

CFileOPerate& files(Recorder& d)
{
    return *dynamic_cast<CFileOPerate*>(d.manager.Module(ModuleSlot::FileOPerate));
}

tagNET_DOWNLOADFILE_INFO fileEntry(uint32_t id, const std::string& remote, const std::string& local)
{
    tagNET_DOWNLOADFILE_INFO entry{};
    entry.dwSize = sizeof entry;
    entry.nFileID = id;
    entry.nChannelID = 100 + id;
    snprintf(entry.szRemoteFile, sizeof entry.szRemoteFile, "%s", remote.c_str());
    snprintf(entry.szLocalFile, sizeof entry.szLocalFile, "%s", local.c_str());
    return entry;
}

tagNET_IN_DOWNLOAD_MULTI_FILE byFiles(std::vector<tagNET_DOWNLOADFILE_INFO>& entries, MultiFileProgress& p)
{
    tagNET_IN_DOWNLOAD_MULTI_FILE in{};
    in.dwSize = sizeof in;
    in.nFileCount = static_cast<int>(entries.size());
    in.pFileInfos = entries.data();
    in.cbDownLoadPos = &onProgress;
    in.dwUserData = reinterpret_cast<long>(&p);
    return in;
}

} // namespace

TEST(MultiFileDownload, OneByNameAtATimeWithARefusedFileAndALocalFileThatCannotBeMade)
{
    const std::vector<std::string> sources = recordtest::RecordingFiles(false);
    const std::vector<std::string> contents = recordtest::Contents(sources);
    ASSERT_FALSE(contents[2].empty()) << "ffmpeg made no recordings";
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    FakeFileReader reader(d.fake, {{"/mnt/sd/a.ts", contents[0]}, {"/mnt/sd/b.ts", contents[1]},
                                   {"/mnt/sd/c.ts", contents[2]}});
    reader.setListedMethods({"mediaFileReader.factory.create", "mediaFileReader.attach", "mediaFileReader.start",
                             "mediaFileReader.stop"});
    reader.setChunk(7000);
    std::vector<tagNET_DOWNLOADFILE_INFO> entries = {
        fileEntry(1, "/mnt/sd/a.ts", localPath("a.ts")),
        fileEntry(2, "/mnt/sd/missing.ts", localPath("missing.ts")),
        fileEntry(3, "/mnt/sd/b.ts", mediatest::BuildDir() + "/no such folder/b.ts"),
        fileEntry(4, "/mnt/sd/c.ts", localPath("c.ts")),
    };
    MultiFileProgress p;
    tagNET_IN_DOWNLOAD_MULTI_FILE in = byFiles(entries, p);
    tagNET_OUT_DOWNLOAD_MULTI_FILE out{sizeof out, 0};
    const long handle = files(d).DownLoadMultiFile(d.login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
    EXPECT_EQ(handle, out.lDownLoadHandle);
    ASSERT_TRUE(waitFor([&] { return p.ends() == 3; }, 30000));

    expectSameRecording(localPath("a.ts"), sources[0]);
    expectSameRecording(localPath("c.ts"), sources[2]);
    const auto calls = p.all();
    // Each file's own values, positions rising to its single end; every
    // report, the first file's earliest ones too, names the download.
    std::vector<uint32_t> ended;
    for (const Call& c : calls) {
        if (c.state == 0 && c.position == -1) ended.push_back(c.first);
        EXPECT_EQ(c.first + 100, c.second);
        EXPECT_EQ(handle, c.handle);
    }
    EXPECT_EQ((std::vector<uint32_t>{1, 3, 4}), ended);
    const auto refused = std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.state == 3; });
    ASSERT_NE(calls.end(), refused);
    EXPECT_EQ(2u, refused->first);
    const auto unmade = std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.state == 4; });
    ASSERT_NE(calls.end(), unmade);
    EXPECT_EQ(3u, unmade->first);
    // Every file is asked for by name, after a stop.
    const auto starts = reader.requestsOf("mediaFileReader.start");
    ASSERT_EQ(4u, starts.size());
    EXPECT_TRUE(devsdktest::jqTrue(starts[1], ".params.fileName == \"/mnt/sd/missing.ts\"")) << starts[1];
    EXPECT_EQ(4u, reader.requestsOf("mediaFileReader.stop").size());
    const auto attach = reader.requestsOf("mediaFileReader.attach");
    ASSERT_EQ(1u, attach.size());
    EXPECT_TRUE(devsdktest::jqTrue(attach[0], ".object == 41 and .params == {} and (.id % 256) == 36")) << attach[0];

    EXPECT_EQ(1u, files(d).DownloadCount());
    EXPECT_EQ(0, files(d).StopLoadMultiFile(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), files(d).StopLoadMultiFile(handle));
    ASSERT_TRUE(waitFor([&] { return reader.requestsOf("mediaFileReader.destroy").size() == 1; }));
    EXPECT_EQ(1u, reader.requestsOf("mediaFileReader.detach").size());
}

TEST(MultiFileDownload, ByPathListOverTheDataLinkInSplitChunks)
{
    const std::vector<std::string> sources = recordtest::RecordingFiles(true);
    const std::vector<std::string> contents = recordtest::Contents(sources);
    ASSERT_FALSE(contents[1].empty()) << "ffmpeg made no recordings";
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    FakeFileReader reader(d.fake, {{"/mnt/sd/A.ps", contents[0]}, {"/mnt/sd/B.ps", contents[1]}});
    reader.setSplit(true);
    // The device names its files in its own case.
    std::vector<tagNET_DOWNLOADFILE_INFO> entries = {fileEntry(7, "/mnt/sd/b.ps", localPath("b.ps")),
                                                     fileEntry(8, "/mnt/sd/a.ps", localPath("a.ps"))};
    MultiFileProgress p;
    tagNET_IN_DOWNLOAD_MULTI_FILE in = byFiles(entries, p);
    // An output one byte short of the handle gets none and is not written
    // past its size; the handle is still the call's result.
    const tagNET_OUT_DOWNLOAD_MULTI_FILE out{sizeof out, 0};
    devsdktest::SizedCallerRecord<tagNET_OUT_DOWNLOAD_MULTI_FILE> cut(out, sizeof out - 1);
    const long handle = files(d).DownLoadMultiFile(d.login(), &in, cut.get(), 5000);
    ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
    EXPECT_EQ(0, cut.value().lDownLoadHandle);
    // The files come as the device sends them: A, then B, both matched.
    ASSERT_TRUE(waitFor([&] { return p.ends() == 2; }, 30000));
    const auto starts = reader.requestsOf("mediaFileReader.startEx");
    ASSERT_EQ(1u, starts.size());
    EXPECT_TRUE(devsdktest::jqTrue(starts[0], ".params.filePaths == [\"/mnt/sd/b.ps\", \"/mnt/sd/a.ps\"]")) << starts[0];
    expectSameRecording(localPath("a.ps"), sources[0]);
    expectSameRecording(localPath("b.ps"), sources[1]);
    const auto auth = reader.requestsOf("mediaFileReader.auth");
    ASSERT_EQ(1u, auth.size());
    EXPECT_TRUE(devsdktest::jqTrue(auth[0], ".params.authInfo == \"reader-data-7\" and .object == 41")) << auth[0];
    EXPECT_TRUE(devsdktest::jqTrue(reader.requestsOf("mediaFileReader.attach")[0], ".params.connFlag == true"));

    // The device's going ends the download.
    files(d).CloseChannelOfDevice(d.device);
    EXPECT_EQ(0u, files(d).DownloadCount());
    EXPECT_EQ(static_cast<int>(0x80000004), files(d).StopLoadMultiFile(handle));
}

TEST(MultiFileDownload, ByConditionsEachIntoItsOwnFileAndALostChunkReported)
{
    const std::vector<std::string> sources = recordtest::RecordingFiles(false);
    const std::vector<std::string> contents = recordtest::Contents(sources);
    ASSERT_FALSE(contents[1].empty()) << "ffmpeg made no recordings";
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    FakeFileReader reader(d.fake, {{"/mnt/sd/0.ts", contents[0]}, {"/mnt/sd/1.ts", contents[1]}});
    reader.setChunk(5000);
    reader.loseNextFirstChunk();
    tagNET_DOWNLOAD_CONDITION_INFO conditions[2] = {};
    for (int i = 0; i < 2; ++i) {
        conditions[i].dwSize = sizeof conditions[i];
        conditions[i].nID = 50 + i;
        conditions[i].nChannel = 3 + i;
        conditions[i].stuStartTime = recordtest::at(8, i, 0);
        conditions[i].stuEndTime = recordtest::at(8, i, 59);
        conditions[i].nTimeType = 1;
        conditions[i].nDataType = 0;
        snprintf(conditions[i].szLocalFile, sizeof conditions[i].szLocalFile, "%s",
                 localPath("condition" + std::to_string(i) + ".ts").c_str());
        // What the local file held before is replaced, even though the
        // piece that starts condition 0 is lost.
        std::ofstream(conditions[i].szLocalFile, std::ios::binary) << "left from before";
    }
    MultiFileProgress p;
    tagNET_IN_DOWNLOAD_MULTI_FILE in{};
    in.dwSize = sizeof in;
    in.cbDownLoadPos = &onProgress;
    in.dwUserData = reinterpret_cast<long>(&p);
    in.emDownloadType = EM_MULTI_FILE_DOWNLOAD_BY_CONDITION;
    in.nConditionCount = 2;
    in.pConditionInfos = conditions;
    tagNET_OUT_DOWNLOAD_MULTI_FILE out{sizeof out, 0};
    const long handle = files(d).DownLoadMultiFile(d.login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
    ASSERT_TRUE(waitFor([&] { return p.ends() == 2; }, 30000));
    const auto starts = reader.requestsOf("mediaFileReader.startEx2");
    ASSERT_EQ(1u, starts.size());
    EXPECT_TRUE(devsdktest::jqTrue(starts[0], ".params.info[1] == {\"Channel\":4,\"TimeType\":\"Storage\","
                                              "\"DataType\":\"kav\",\"StartTime\":\"2026-12-17 08:01:00\","
                                              "\"EndTime\":\"2026-12-17 08:01:59\"} and .params.options == null"))
        << starts[0];

    // The first piece of condition 0 was lost: reported, dropped, the rest kept.
    EXPECT_TRUE(p.saw(2));
    const std::string first = mediatest::ReadFile(localPath("condition0.ts"));
    EXPECT_EQ(contents[0].substr(5000), first);
    expectSameRecording(localPath("condition1.ts"), sources[1]);
    for (const Call& c : p.all())
        if (c.state == 0 && c.position > 0) {
            EXPECT_TRUE(c.first == 50 || c.first == 51);
            EXPECT_EQ(contents[c.first - 50].size(), c.second);
        }
    EXPECT_EQ(0, files(d).StopLoadMultiFile(handle));
}

TEST(MultiFileDownload, RefusedBeforeOrAtTheDevice)
{
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    FakeFileReader reader(d.fake, {{"/mnt/sd/a.ts", "abc"}});
    MultiFileProgress p;
    std::vector<tagNET_DOWNLOADFILE_INFO> entries = {fileEntry(1, "/mnt/sd/a.ts", localPath("refused.ts"))};
    tagNET_DOWNLOAD_CONDITION_INFO condition{};
    condition.dwSize = sizeof condition;
    const tagNET_IN_DOWNLOAD_MULTI_FILE good = byFiles(entries, p);
    struct Case {
        const char* what;
        tagNET_IN_DOWNLOAD_MULTI_FILE in;
        unsigned int error;
    };
    std::vector<Case> cases;
    auto with = [&](const char* what, unsigned int error, auto change) {
        Case c{what, good, error};
        change(c.in);
        cases.push_back(c);
    };
    with("no size", 0x80000007, [](tagNET_IN_DOWNLOAD_MULTI_FILE& in) { in.dwSize = 0; });
    with("no files", 0x80000007, [](tagNET_IN_DOWNLOAD_MULTI_FILE& in) { in.nFileCount = 0; });
    with("no list", 0x80000007, [](tagNET_IN_DOWNLOAD_MULTI_FILE& in) { in.pFileInfos = nullptr; });
    with("unknown type", 0x80000007, [](tagNET_IN_DOWNLOAD_MULTI_FILE& in) { in.emDownloadType = 2; });
    with("no conditions", 0x80000007, [&](tagNET_IN_DOWNLOAD_MULTI_FILE& in) {
        in.emDownloadType = EM_MULTI_FILE_DOWNLOAD_BY_CONDITION;
        in.pConditionInfos = &condition;
    });
    for (const Case& c : cases) {
        EXPECT_EQ(0, files(d).DownLoadMultiFile(d.login(), &c.in, nullptr, 2000)) << c.what;
        EXPECT_EQ(c.error, d.manager.GetLastError()) << c.what;
    }
    EXPECT_EQ(0, files(d).DownLoadMultiFile(0, &good, nullptr, 2000));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_TRUE(reader.requests().empty()) << "nothing is sent for a bad input";

}

TEST(MultiFileDownload, DevicesThatCannotServeTheDownload)
{
    const std::set<std::string> noStart = {"mediaFileReader.factory.create", "mediaFileReader.attach"};
    const struct {
        const char* what;
        std::set<std::string> listed; // empty: the service's all
        unsigned int objectId;
        uint32_t entrySize;
        unsigned int error;
        bool created;
    } cases[] = {
        {"no start method", noStart, 41, sizeof(tagNET_DOWNLOADFILE_INFO), 0x8000004F, false},
        {"no object made", {}, 0, sizeof(tagNET_DOWNLOADFILE_INFO), 0x80000181, true},
        {"entry of no size", {}, 41, 0, 0x800001A7, false},
    };
    for (const auto& c : cases) {
        Recorder d;
        ASSERT_NE(nullptr, d.device);
        FakeFileReader reader(d.fake, {{"/mnt/sd/a.ts", "abc"}}, c.objectId);
        if (!c.listed.empty()) reader.setListedMethods(c.listed);
        MultiFileProgress p;
        std::vector<tagNET_DOWNLOADFILE_INFO> entries = {fileEntry(1, "/mnt/sd/a.ts", localPath("never.ts"))};
        entries[0].dwSize = c.entrySize;
        const tagNET_IN_DOWNLOAD_MULTI_FILE in = byFiles(entries, p);
        EXPECT_EQ(0, files(d).DownLoadMultiFile(d.login(), &in, nullptr, 2000)) << c.what;
        EXPECT_EQ(c.error, d.manager.GetLastError()) << c.what;
        EXPECT_EQ(c.created, !reader.requestsOf("mediaFileReader.factory.create").empty()) << c.what;
        EXPECT_TRUE(reader.requestsOf("mediaFileReader.attach").empty()) << c.what;
        EXPECT_EQ(0u, files(d).DownloadCount());
    }
}
