// Uploads to a burner's own object: a busy device gets the same chunk
// again, and a stop ends a device that stays busy.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "storage/BurnerObjectRoad.h"

namespace {

// The mutex is needed because the upload's callback appends to seen while the test reads it, so
// readers go through values(), which returns a copy.
struct UploadProgress {
    std::mutex mutex;
    std::vector<int> seen;
    std::vector<int> values()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    // Waits, with a generous bound, for `count` reports.
    std::vector<int> awaited(size_t count)
    {
        // At most 3000 polls of 10 ms, about 30 seconds. On a timeout it returns what has arrived,
        // so the caller's comparison fails instead of hanging.
        for (int i = 0; i < 3000 && values().size() < count; ++i) usleep(10000);
        return values();
    }
};

void onUploadProgress(long, long, int, int progress, long user)
{
    // The user value is the address that list() passed in, so the UploadProgress has to outlive
    // the upload that reports to it.
    auto* report = reinterpret_cast<UploadProgress*>(user);
    std::lock_guard<std::mutex> lock(report->mutex);
    report->seen.push_back(progress);
}

std::string patterned(size_t bytes)
{
    std::string data(bytes, '\0');
    // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0 and byte 256
    // is 1. Byte 32768 is 130, so two full chunks differ and a swapped or repeated one would show.
    for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>(i * 7 + i / 251);
    return data;
}

FILE* fileOf(const std::string& data)
{
    FILE* file = tmpfile();
    fwrite(data.data(), 1, data.size(), file);
    // Writing leaves the position at the end; without this a reader starting there would find no
    // data.
    rewind(file);
    return file;
}

struct BurnerUploads : ::testing::Test {
    void SetUp() override
    {
        device = reinterpret_cast<afk_device_s*>(mgrtest::loginOverFake(g_Manager, fake));
        script.answerJsonWith("DevBurner.fileUpload", [this](const DuzADE::Json::Value&) {
            // The count includes the current request, so busyFirst = 3 gives "busy" to requests 1
            // to 3 and "start" to the fourth.
            const int answered = ++uploads;
            const bool busy = busyForEver || answered <= busyFirst;
            return std::string(R"({"result":true,"params":{"state":")") + (busy ? "busy" : "start") + "\"}}";
        });
        script.start();
    }
    void TearDown() override
    {
        // The road holds a pointer to g_Manager, so it is shut down first.
        road.Uninit();
        g_Manager.Uninit();
    }
    long list(const std::string& data, UploadProgress& progress)
    {
        return road.ListUpload(device, fileOf(data), static_cast<uint32_t>(data.size()), 77, &onUploadProgress,
                               reinterpret_cast<long>(&progress));
    }
    std::string received()
    {
        std::string all;
        // The second half of each recorded pair is the chunk's bytes; joined in sending order they
        // should give the file again.
        for (const auto& sent : script.sentOf("DevBurner.fileUpload")) all += sent.second;
        return all;
    }

    devsdktest::FakeDevice fake;
    // Members are built in declaration order, so fake must stay above script, which is constructed
    // from it.
    devsdktest::ScriptedDevice script{fake};
    CBurnerObjectRoad road{&g_Manager};
    afk_device_s* device = nullptr;
    std::atomic<int> uploads{0};
    int busyFirst = 0;
    std::atomic<bool> busyForEver{false};
};

} // namespace

TEST_F(BurnerUploads, BusyResendsTheSameChunk)
{
    busyFirst = 3;
    const std::string data = patterned(300);
    UploadProgress progress;
    const long handle = list(data, progress);
    ASSERT_NE(0, handle);
    ASSERT_EQ(1, road.SendFileBurned(handle));
    // Four sends give a single report: a busy answer adds no progress.
    EXPECT_EQ((std::vector<int>{300}), progress.awaited(1));
    const auto sent = script.sentOf("DevBurner.fileUpload");
    ASSERT_EQ(4u, sent.size());
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(data, sent[i].second) << i;
    EXPECT_EQ(300u, sent[0].first["params"]["length"].asUInt());
    EXPECT_EQ(77u, sent[0].first["object"].asUInt());
    EXPECT_EQ(1, road.StopUploadFileBurned(handle));
}

TEST_F(BurnerUploads, StopEndsADeviceThatStaysBusy)
{
    busyForEver = true;
    UploadProgress progress;
    const long handle = list(patterned(100), progress);
    ASSERT_EQ(1, road.SendFileBurned(handle));
    // Waiting for three requests makes sure that the stop lands while the chunk is being resent.
    for (int i = 0; i < 3000 && uploads < 3; ++i) usleep(10000);
    ASSERT_GE(uploads.load(), 3);
    EXPECT_EQ(1, road.StopUploadFileBurned(handle));
    // Read without waiting: the closing -2 has to be there by the time the stop returns.
    EXPECT_EQ((std::vector<int>{-2}), progress.values());
}

TEST_F(BurnerUploads, EmptyFileEndsAtOnceAndUnknownHandles)
{
    UploadProgress progress;
    const long handle = list("", progress);
    ASSERT_EQ(1, road.SendFileBurned(handle));
    EXPECT_EQ((std::vector<int>{-2}), progress.awaited(1));
    EXPECT_TRUE(script.sentOf("DevBurner.fileUpload").empty());
    // Sending on an unknown nonzero handle still returns 1; the stop is the call that refuses it
    // with 0 and sets the last error. Handle 0 is refused by the send itself.
    EXPECT_EQ(1, road.SendFileBurned(handle + 8));
    EXPECT_EQ(0, road.StopUploadFileBurned(handle + 8));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    EXPECT_EQ(0, road.SendFileBurned(0));
    EXPECT_EQ(1, road.StopUploadFileBurned(handle));
}

// A file of whole chunks: each chunk's request outgrows one packet of the link.
TEST_F(BurnerUploads, FullChunksRebuildTheFile)
{
    const std::string data = patterned(2 * 32768);
    UploadProgress progress;
    const long handle = list(data, progress);
    ASSERT_EQ(1, road.SendFileBurned(handle));
    // Progress is the running total of bytes, not the size of each chunk.
    EXPECT_EQ((std::vector<int>{32768, 65536}), progress.awaited(2));
    const auto sent = script.sentOf("DevBurner.fileUpload");
    ASSERT_EQ(2u, sent.size());
    for (const auto& chunk : sent) EXPECT_EQ(32768u, chunk.first["params"]["length"].asUInt());
    // Each chunk is bigger than one packet, so this also shows the device got every packet of it.
    EXPECT_TRUE(data == received());
    EXPECT_EQ(1, road.StopUploadFileBurned(handle));
}
