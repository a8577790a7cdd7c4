// The asynchronous upload of a local file through the exported calls: the
// begin, chunk and end requests the stand-in device gets (their bytes
// cmp-equal to the file), the progress reports, and the stop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "devicesdk/ClientSdk.h"

namespace {

struct Progress {
    std::mutex mutex;
    std::vector<int> sent;
    std::vector<int> totals;
    static void onUpload(long, int total, int sent, long user)
    {
        auto* p = reinterpret_cast<Progress*>(user);
        std::lock_guard<std::mutex> lock(p->mutex);
        p->sent.push_back(sent);
        p->totals.push_back(total);
    }
};

// The caller's input, in the layout the upload reads.
struct UploadIn {
    uint32_t dwSize;
    const char* pszFileSrc;
    const char* pszFileDst;
    const char* pszFolderDst;
    uint32_t nPacketLen;
};
struct UploadOut {
    uint32_t dwSize;
};

std::string writeFile(const std::string& name, const std::string& bytes)
{
    const std::string path = testing::TempDir() + name + "-" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

struct Uploads : ::testing::Test {
    void SetUp() override
    {
        login = sdk.Login(fake);
        ASSERT_NE(0, login);
        script.offer({"FileManager.uploadFile"});
        script.answerJson("FileManager.uploadFile", R"({"result":true})");
        script.start();
    }
    // The "FileManager.uploadFile" requests, once the end came.
    std::vector<std::pair<DuzADE::Json::Value, std::string>> untilEnd(size_t ends)
    {
        EXPECT_TRUE(devsdktest::waitFor([&] {
            size_t seen = 0;
            for (const auto& r : script.sentOf("FileManager.uploadFile")) seen += r.first["params"]["Status"] == "End";
            return seen == ends;
        }));
        return script.sentOf("FileManager.uploadFile");
    }
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script{fake};
    LLONG login = 0;
};

} // namespace

TEST_F(Uploads, ChunksFollowTheBeginAndTheEndFollowsThem)
{
    const std::string bytes = "0123456789";
    const std::string path = writeFile("upload-ten", bytes);
    const std::string folder(300, 'f');
    Progress progress;
    UploadIn in{sizeof in, path.c_str(), "ten.bin", folder.c_str(), 4};
    UploadOut out{sizeof out};
    const LLONG handle =
        CLIENT_StartUploadRemoteFile(login, &in, &out, &Progress::onUpload, reinterpret_cast<long>(&progress));
    ASSERT_NE(0, handle) << apitest::hex(CLIENT_GetLastError());
    const auto sent = untilEnd(1);
    ASSERT_EQ(5u, sent.size());
    EXPECT_EQ("Begin", sent[0].first["params"]["Status"].asString());
    EXPECT_EQ(0, sent[0].first["params"]["fileLength"].asInt());
    EXPECT_EQ(folder, sent[0].first["params"]["Path"].asString()); // the caller's whole text
    std::string received;
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ("Uploading", sent[i].first["params"]["Status"].asString());
        EXPECT_EQ("ten.bin", sent[i].first["params"]["fileName"].asString());
        EXPECT_EQ(folder.substr(0, 259), sent[i].first["params"]["Path"].asString());
        EXPECT_EQ(static_cast<int>(sent[i].second.size()), sent[i].first["params"]["fileLength"].asInt());
        received += sent[i].second;
    }
    EXPECT_EQ("End", sent[4].first["params"]["Status"].asString());
    EXPECT_EQ("", sent[4].second);
    const std::string copy = writeFile("upload-ten-received", received);
    EXPECT_EQ(0, std::system(("cmp -s " + path + " " + copy).c_str()));
    {
        std::lock_guard<std::mutex> lock(progress.mutex);
        EXPECT_EQ((std::vector<int>{4, 8, 10}), progress.sent);
        EXPECT_EQ((std::vector<int>{10, 10, 10}), progress.totals);
    }
    EXPECT_TRUE(CLIENT_StopUploadRemoteFile(handle));
    EXPECT_FALSE(CLIENT_StopUploadRemoteFile(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    unlink(path.c_str());
    unlink(copy.c_str());
}

TEST_F(Uploads, WholeFilesEmptyFilesAndMissingOnes)
{
    const std::string path = writeFile("upload-whole", std::string(5000, 'w'));
    const std::string empty = writeFile("upload-empty", "");
    Progress progress;
    UploadIn whole{sizeof whole, path.c_str(), "whole.bin", nullptr, 0};
    UploadOut out{sizeof out};
    const LLONG first = CLIENT_StartUploadRemoteFile(login, &whole, &out, &Progress::onUpload,
                                                     reinterpret_cast<long>(&progress));
    ASSERT_NE(0, first);
    auto sent = untilEnd(1);
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(5000u, sent[1].second.size());
    EXPECT_FALSE(sent[1].first["params"].isMember("Path"));
    UploadIn none{sizeof none, empty.c_str(), "empty.bin", nullptr, 4};
    const LLONG second =
        CLIENT_StartUploadRemoteFile(login, &none, &out, &Progress::onUpload, reinterpret_cast<long>(&progress));
    ASSERT_NE(0, second);
    sent = untilEnd(2);
    ASSERT_EQ(5u, sent.size());
    EXPECT_EQ("Begin", sent[3].first["params"]["Status"].asString());
    EXPECT_EQ("End", sent[4].first["params"]["Status"].asString());
    {
        std::lock_guard<std::mutex> lock(progress.mutex);
        EXPECT_EQ((std::vector<int>{5000}), progress.sent);
    }
    UploadIn missing{sizeof missing, "/nonexistent/upload", "x.bin", nullptr, 4};
    EXPECT_EQ(0, CLIENT_StartUploadRemoteFile(login, &missing, &out, nullptr, 0));
    EXPECT_EQ(0x80000013u, CLIENT_GetLastError());
    UploadIn unsized{0, path.c_str(), "x.bin", nullptr, 4};
    EXPECT_EQ(0, CLIENT_StartUploadRemoteFile(login, &unsized, &out, nullptr, 0));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    EXPECT_EQ(5u, script.sentOf("FileManager.uploadFile").size());
    EXPECT_TRUE(CLIENT_StopUploadRemoteFile(first));
    EXPECT_TRUE(CLIENT_StopUploadRemoteFile(second));
    unlink(path.c_str());
    unlink(empty.c_str());
}
