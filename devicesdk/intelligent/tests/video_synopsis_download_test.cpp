// A synopsis video downloaded end to end: the module hands the file list to
// the multi-file download, which fetches the file from the stand-in
// device's file reader; the local file is the served one byte for byte
// (cmp), its progress ends once, and the stop ends the download.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "FakeDeviceFileReader.h"
#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "configex/DevConfigEx.h"
#include "intelligent/VideoSynopsis.h"
#include "media/record/FileOPerate.h"
#include "rpc/MatrixFunMdl.h"

namespace {

struct Progress {
    std::mutex lock;
    std::vector<std::pair<int, int>> positionsAndStates;
    uint32_t fileId = 0;
    size_t ends()
    {
        std::lock_guard<std::mutex> guard(lock);
        size_t count = 0;
        for (const auto& [position, state] : positionsAndStates) count += position == -1 && state == 0;
        return count;
    }
};

void onProgress(long, uint32_t fileId, uint32_t, int position, int state, long user, long)
{
    auto* progress = reinterpret_cast<Progress*>(user);
    std::lock_guard<std::mutex> guard(progress->lock);
    progress->positionsAndStates.emplace_back(position, state);
    progress->fileId = fileId;
}

std::string pathOf(const std::string& name)
{
    return ::testing::TempDir() + "synopsis_" + std::to_string(getpid()) + "_" + name;
}

std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(SynopsisDownload, SynopsisVideoArrivesWholeThroughTheMultiFileDownload)
{
    // A synopsis video as a device stores it, made by ffmpeg.
    const std::string source = pathOf("source.ts");
    ASSERT_EQ(0, std::system(("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=320x240:rate=25 -t 2 "
                              "-c:v mpeg2video -f mpegts '" + source + "'").c_str()));
    const std::string served = contentOf(source);
    ASSERT_GT(served.size(), 50000u);

    mgrtest::LoggedIn device;
    ASSERT_NE(nullptr, device.device);
    device.manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&device.manager));
    device.manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&device.manager));
    device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
    devsdktest::FakeFileReader reader(device.fake, {{"/mnt/synopsis/task7.ts", served}});
    reader.setChunk(7000);
    CVideoSynopsis module(&device.manager);
    const long login = reinterpret_cast<long>(device.device);

    const std::string local = pathOf("task7.ts");
    tagNET_DOWNLOADFILE_INFO file{};
    file.dwSize = sizeof file;
    file.nFileID = 7;
    file.nChannelID = 1;
    snprintf(file.szRemoteFile, sizeof file.szRemoteFile, "/mnt/synopsis/task7.ts");
    snprintf(file.szLocalFile, sizeof file.szLocalFile, "%s", local.c_str());
    Progress progress;
    tagNET_IN_DOWNLOAD_SYNOPSISFILE in{sizeof in, 1, &file, &onProgress, reinterpret_cast<long long>(&progress), 5000};
    tagNET_OUT_DOWNLOAD_SYNOPSISFILE out{};
    out.dwSize = sizeof out;
    const long handle = module.DownLoadSynosisFile(login, &in, &out);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(handle, static_cast<long>(out.lDownLoadHandle));

    ASSERT_TRUE(devsdktest::waitFor([&] { return progress.ends() == 1; }, 30000));
    EXPECT_EQ(0, std::system(("cmp '" + local + "' '" + source + "'").c_str()));
    EXPECT_EQ(7u, progress.fileId);
    // A device that lists the path-list start gets the file by path.
    const auto starts = reader.requestsOf("mediaFileReader.startEx");
    ASSERT_EQ(1u, starts.size());
    EXPECT_TRUE(devsdktest::jqHolds(starts[0], "[.. | strings] | index(\"/mnt/synopsis/task7.ts\") != null"))
        << starts[0];

    EXPECT_EQ(0, module.StopLoadSynosisFile(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), module.StopLoadSynosisFile(handle)) << "a second stop";
    EXPECT_TRUE(devsdktest::waitFor([&] { return reader.requestsOf("mediaFileReader.destroy").size() == 1; }));
    module.Uninit();
    std::remove(local.c_str());
    std::remove(source.c_str());
}
