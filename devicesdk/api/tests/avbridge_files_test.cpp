// Remote files of a bridge login through the exports, with the stand-in AV
// library bound: downloads and uploads compared byte for byte with files
// openssl made, listings and removals.
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include "BridgeLoginFixture.h"
#include "manager/RemoteFileTypes.h"

namespace {

class DevSdkApiBridgeFiles : public BridgeLoginTest {
protected:
    void SetUp() override
    {
        char directory[] = "/tmp/avbridge_files_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(directory));
        dir = directory;
        BridgeLoginTest::SetUp();
    }
    void TearDown() override
    {
        BridgeLoginTest::TearDown();
        EXPECT_EQ(0, std::system(("rm -rf " + dir).c_str()));
    }
    // `bytes` random bytes from openssl in a file of the test's folder.
    std::string randomFile(const std::string& name, int bytes)
    {
        const std::string path = dir + "/" + name;
        EXPECT_EQ(0, std::system(("openssl rand -out " + path + " " + std::to_string(bytes)).c_str()));
        return path;
    }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool same(const std::string& a, const std::string& b)
    {
        return std::system(("cmp -s " + a + " " + b).c_str()) == 0;
    }
    BOOL download(const char* remote, const std::string& local)
    {
        tagQX_IN_DOWNLOAD_REMOTE_FILE in{sizeof(in), remote, local.c_str()};
        tagQX_OUT_DOWNLOAD_REMOTE_FILE out{sizeof(out)};
        return CLIENT_DownloadRemoteFile(login, &in, &out, 1000);
    }
    BOOL upload(const char* local, const char* remote)
    {
        tagQX_IN_UPLOAD_REMOTE_FILE in{sizeof(in), local, remote, nullptr, 0};
        tagQX_OUT_UPLOAD_REMOTE_FILE out{sizeof(out)};
        return CLIENT_UploadRemoteFile(login, &in, &out, 1000);
    }
    std::string dir;
};

TEST_F(DevSdkApiBridgeFiles, DownloadWritesEveryChunkTheLibraryDelivers)
{
    const std::string source = randomFile("device.dav", 70001);
    const std::string data = contents(source);
    control.downloadData = data.data();
    control.downloadLength = static_cast<unsigned int>(data.size());
    control.downloadChunk = 1000; // 71 chunks, the last one short

    const std::string local = dir + "/local.dav";
    ASSERT_TRUE(download("/mnt/sd/device.dav", local));
    EXPECT_TRUE(same(source, local));
    EXPECT_STREQ(control.downloadName, "/mnt/sd/device.dav");

    // The file is closed and the bridge's slot free for the next download.
    control.downloadChunk = 65536;
    const std::string again = dir + "/again.dav";
    ASSERT_TRUE(download("/mnt/sd/device.dav", again));
    EXPECT_TRUE(same(source, again));

    tagQX_IN_DOWNLOAD_REMOTE_FILE noTarget{sizeof(noTarget), "/mnt/sd/device.dav", nullptr};
    tagQX_OUT_DOWNLOAD_REMOTE_FILE out{sizeof(out)};
    EXPECT_FALSE(CLIENT_DownloadRemoteFile(login, &noTarget, &out, 1000));
    EXPECT_EQ(control.downloadStarts, 2) << "a download without a local file asks nothing";
}

TEST_F(DevSdkApiBridgeFiles, ASecondDownloadWhileOneRunsIsRefused)
{
    const std::string source = randomFile("long.dav", 30000);
    const std::string data = contents(source);
    control.downloadData = data.data();
    control.downloadLength = static_cast<unsigned int>(data.size());
    control.downloadGo = false; // the first download's stream waits

    const std::string first = dir + "/first.dav";
    auto running = std::async(std::launch::async, [&] { return download("/mnt/sd/long.dav", first); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (control.downloadStarts < 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_EQ(control.downloadStarts, 1);

    const std::string second = dir + "/second.dav";
    EXPECT_FALSE(download("/mnt/sd/other.dav", second));
    tagQX_IN_DOWNLOAD_REMOTE_FILE in{sizeof(in), "/mnt/sd/other.dav", second.c_str()};
    tagQX_OUT_DOWNLOAD_REMOTE_FILE out{sizeof(out)};
    EXPECT_EQ(g_AVDuzADEMgr.DownloadRemoteFile(login, &in, &out, 1000), 0);
    EXPECT_EQ(CLIENT_GetLastError(), 0x800001ffu) << "the bridge's own answer: busy";
    EXPECT_EQ(control.downloadStarts, 1) << "the library is not asked";
    EXPECT_NE(0, access(second.c_str(), F_OK)) << "no local file is made for the refused download";

    control.downloadGo = true;
    ASSERT_TRUE(running.get());
    EXPECT_TRUE(same(source, first)) << "the running download loses nothing";
}

TEST_F(DevSdkApiBridgeFiles, UploadHandsTheWholeLocalFileToTheLibrary)
{
    const std::string source = randomFile("firmware.bin", 50000);
    const std::string sink = dir + "/received.bin";
    control.uploadSink = sink.c_str();
    ASSERT_TRUE(upload(source.c_str(), "/mnt/sd/firmware.bin"));
    EXPECT_TRUE(same(source, sink));
    EXPECT_STREQ(control.uploadName, "/mnt/sd/firmware.bin");
    EXPECT_EQ(control.uploadStops, 1) << "the transfer is stopped at once";

    EXPECT_FALSE(upload((dir + "/missing.bin").c_str(), "/mnt/sd/missing.bin"));
    EXPECT_FALSE(upload(nullptr, "/mnt/sd/none.bin"));
    EXPECT_EQ(control.uploadStarts, 1) << "an upload without its local file calls nothing";
    EXPECT_EQ(control.uploadStops, 1);
}

TEST_F(DevSdkApiBridgeFiles, ListingsFillPathsOnlyAndRemovalsPassTheNamesOn)
{
    const char* const names[] = {"/a/0.dav", "/a/1.dav", "/a/2.dav", "/a/3.dav",
                                 "/a/4.dav", "/a/5.dav", "/a/6.dav", "/a/7.dav"};
    control.files = names;
    control.fileCount = 8;
    control.fileRet = 8;
    tagQX_REMOTE_FILE_INFO entries[6]{};
    for (tagQX_REMOTE_FILE_INFO& entry : entries) entry.bDirectory = 7;
    tagQX_IN_LIST_REMOTE_FILE in{sizeof(in), "/a", 0, 0};
    tagQX_OUT_LIST_REMOTE_FILE out{sizeof(out), entries, 5, -1};
    ASSERT_TRUE(CLIENT_ListRemoteFile(login, &in, &out, 1000));
    EXPECT_STREQ(control.listPath, "/a");
    EXPECT_EQ(out.nRetFileCount, 8) << "the library's count, though five were written";
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(entries[i].szPath, names[i]);
        EXPECT_EQ(entries[i].bDirectory, 7) << "only the path is written";
    }
    EXPECT_STREQ(entries[5].szPath, "") << "nothing past the capacity";

    control.listResult = 0;
    control.fileRet = 3;
    EXPECT_FALSE(CLIENT_ListRemoteFile(login, &in, &out, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80001005u);
    EXPECT_EQ(out.nRetFileCount, 3) << "a refused listing still reports the library's count";

    out.nMaxFileCount = 0;
    EXPECT_FALSE(CLIENT_ListRemoteFile(login, &in, &out, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);

    const char* removed[] = {"/a/1.dav", "/a/2.dav"};
    tagQX_IN_REMOVE_REMOTE_FILES remove{sizeof(remove), removed, 2};
    tagQX_OUT_REMOVE_REMOTE_FILES removeOut{sizeof(removeOut)};
    ASSERT_TRUE(CLIENT_RemoveRemoteFiles(login, &remove, &removeOut, 1000));
    EXPECT_EQ(control.removedCount, 2);
    EXPECT_STREQ(control.removedFirst, "/a/1.dav");
    EXPECT_FALSE(CLIENT_RemoveRemoteFiles(login, nullptr, &removeOut, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);
}

} // namespace
