// Burned-file uploads against the scripted stand-in device: the chunks the
// device receives rebuild the file, the progress the callback sees, and the
// handles' failure table.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "storage/Burn.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::ScriptedDevice;

namespace {

using sdktest::kWait;

struct Progress {
    std::mutex mutex;
    std::vector<int> seen;
    long handle = 0;
    // Set: the callback tries to stop its own upload and keeps the answer.
    CBurn* stopper = nullptr;
    int selfStop = 1;
    std::vector<int> values()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    // Waits, with a generous bound, for the thread's last report.
    std::vector<int> finished()
    {
        for (int i = 0; i < 3000; ++i) {
            std::vector<int> now = values();
            if (!now.empty() && now.back() < 0) return now;
            usleep(10000);
        }
        return values();
    }
};

void onProgress(long, long handle, int, int progress, long user)
{
    auto* report = reinterpret_cast<Progress*>(user);
    if (report->stopper && report->selfStop == 1) report->selfStop = report->stopper->StopUploadFileBurned(handle);
    std::lock_guard<std::mutex> lock(report->mutex);
    report->handle = handle;
    report->seen.push_back(progress);
}

struct Uploader {
    Uploader() : device(fake)
    {
        login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
        device.offer({"BurnerSession.factory.instance", "BurnerSession.destroy", "BurnerSession.fileUploadStart",
                      "BurnerSession.fileUpload", "BurnerSession.fileUploadStop"});
        device.answerJson("BurnerSession.factory.instance", "{\"result\": 12}");
        for (const char* method : {"BurnerSession.destroy", "BurnerSession.fileUploadStart", "BurnerSession.fileUpload",
                                   "BurnerSession.fileUploadStop"})
            device.answerJson(method, "{\"result\": true}");
        device.start();
        tagNET_IN_START_BURN_SESSION in{sizeof in, 0};
        session = burn.StartBurnSession(login, &in, nullptr, kWait);
    }
    ~Uploader()
    {
        burn.Uninit();
        g_Manager.Uninit();
    }
    long start(const std::string& path, Progress* progress)
    {
        tagNET_IN_FILEBURNED_START in{};
        in.dwSize = sizeof in;
        in.szFileName = path.c_str();
        in.cbUpload = &onProgress;
        in.dwUser = reinterpret_cast<long>(progress);
        in.lBurnSession = session;
        return burn.StartUploadFileBurned(login, &in, nullptr, kWait);
    }
    std::vector<std::pair<DuzADE::Json::Value, std::string>> sent(const std::string& method) const
    {
        return device.sentOf(method);
    }

    devsdktest::FakeDevice fake;
    ScriptedDevice device;
    CBurn burn{&g_Manager};
    long login = 0;
    long session = 0;
};

std::string randomFile(size_t bytes)
{
    const std::string path = testing::TempDir() + "burn-upload-" + std::to_string(bytes) + "-" + std::to_string(getpid());
    const std::string command = "head -c " + std::to_string(bytes) + " /dev/urandom > " + path;
    EXPECT_EQ(0, std::system(command.c_str()));
    return path;
}

bool sameFile(const std::string& a, const std::string& b)
{
    return std::system(("cmp -s " + a + " " + b).c_str()) == 0;
}

} // namespace

TEST(BurnUpload, ChunksRebuildTheFileAndProgressEndsWithMinusOne)
{
    struct Case {
        size_t bytes;
        std::vector<int> progress;
        std::vector<unsigned int> lengths;
    };
    for (const Case& c : {Case{30720, {30720, -1}, {30720}}, Case{30721, {30720, 30721, -1}, {30720, 1}}}) {
        Uploader u;
        ASSERT_NE(0, u.session);
        const std::string path = randomFile(c.bytes);
        Progress progress;
        const long upload = u.start(path, &progress);
        ASSERT_NE(0, upload) << c.bytes;
        const DuzADE::Json::Value announced = u.sent("BurnerSession.fileUploadStart").at(0).first;
        EXPECT_EQ("append", announced["params"]["mode"].asString());
        EXPECT_EQ(path, announced["params"]["filename"].asString());
        EXPECT_EQ(c.bytes, announced["params"]["filelength"].asUInt64());
        EXPECT_EQ(12u, announced["object"].asUInt());
        EXPECT_TRUE(u.sent("BurnerSession.fileUpload").empty()) << "nothing travels before the send";

        EXPECT_EQ(0, u.burn.SendFileBurned(upload));
        EXPECT_EQ(c.progress, progress.finished()) << c.bytes;
        EXPECT_EQ(upload, progress.handle);
        const auto chunks = u.sent("BurnerSession.fileUpload");
        ASSERT_EQ(c.lengths.size(), chunks.size());
        const std::string joined = path + ".joined";
        std::ofstream out(joined, std::ios::binary);
        for (size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(c.lengths[i], chunks[i].first["params"]["length"].asUInt());
            EXPECT_EQ(12u, chunks[i].first["object"].asUInt());
            out << chunks[i].second;
        }
        out.close();
        EXPECT_TRUE(sameFile(path, joined)) << c.bytes;

        // The thread ran once and cannot run again.
        EXPECT_EQ(static_cast<int>(0x80000001), u.burn.SendFileBurned(upload));
        EXPECT_EQ(0, u.burn.StopUploadFileBurned(upload));
        // The stop is handed over without waiting: let it arrive.
        for (int i = 0; i < 500 && u.sent("BurnerSession.fileUploadStop").empty(); ++i) usleep(10000);
        EXPECT_EQ(1u, u.sent("BurnerSession.fileUploadStop").size());
        std::string failed;
        EXPECT_TRUE(devsdktest::jqAccepts(u.device.jsonRequests(), &failed)) << failed;
        unlink(path.c_str());
        unlink(joined.c_str());
    }
}

TEST(BurnUpload, FailureTable)
{
    Uploader u;
    ASSERT_NE(0, u.session);
    Progress progress;
    // An empty file cannot be announced: the start request is never built.
    const std::string empty = randomFile(0);
    EXPECT_EQ(0, u.start(empty, &progress));
    EXPECT_TRUE(u.sent("BurnerSession.fileUploadStart").empty());
    EXPECT_EQ(0, u.start(empty + ".missing", &progress));
    EXPECT_EQ(0x80000013u, g_Manager.GetLastError());
    unlink(empty.c_str());

    tagNET_IN_FILEBURNED_START in{};
    EXPECT_EQ(0, u.burn.StartUploadFileBurned(u.login, &in, nullptr, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    in.dwSize = sizeof in;
    in.szFileName = "";
    EXPECT_EQ(0, u.burn.StartUploadFileBurned(u.login, &in, nullptr, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    in.szFileName = "/etc/hostname";
    EXPECT_EQ(0, u.burn.StartUploadFileBurned(u.login, &in, nullptr, kWait)) << "no session, no burner";
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    in.lBurnSession = u.session + 1;
    EXPECT_EQ(0, u.burn.StartUploadFileBurned(u.login, &in, nullptr, kWait));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());

    // The burner-object road and unknown handles belong to the device-control
    // module, not registered here.
    in.lBurnSession = 0;
    in.szBurnerName = "cd0";
    EXPECT_EQ(0, u.burn.StartUploadFileBurned(u.login, &in, nullptr, kWait));
    EXPECT_EQ(0x80000017u, g_Manager.GetLastError());
    EXPECT_EQ(0, u.burn.SendFileBurned(12345));
    EXPECT_EQ(0, u.burn.StopUploadFileBurned(12345));
}

// Holds the first progress report until the test has begun its stop.
struct Gate {
    std::atomic<bool> stopping{false};
    std::atomic<int> reports{0};
    std::atomic<int> last{0};
};

void onGatedProgress(long, long, int, int progress, long user)
{
    auto* gate = reinterpret_cast<Gate*>(user);
    gate->last = progress;
    if (gate->reports++ == 0)
        for (int i = 0; i < 500 && !gate->stopping; ++i) usleep(10000);
}

TEST(BurnUpload, StopDuringATransferEndsItWithoutAFurtherReport)
{
    Uploader u;
    ASSERT_NE(0, u.session);
    const size_t chunks = 40;
    const std::string path = randomFile(chunks * 30720);
    Gate gate;
    tagNET_IN_FILEBURNED_START in{};
    in.dwSize = sizeof in;
    in.szFileName = path.c_str();
    in.cbUpload = &onGatedProgress;
    in.dwUser = reinterpret_cast<long>(&gate);
    in.lBurnSession = u.session;
    const long upload = u.burn.StartUploadFileBurned(u.login, &in, nullptr, kWait);
    ASSERT_NE(0, upload);
    EXPECT_EQ(0, u.burn.SendFileBurned(upload));
    ASSERT_TRUE(devsdktest::waitFor([&] { return gate.reports > 0; }));
    gate.stopping = true;
    EXPECT_EQ(0, u.burn.StopUploadFileBurned(upload));
    // The thread is joined: what it reported is all it will report.
    const int reported = gate.reports;
    EXPECT_LT(static_cast<size_t>(reported), chunks);
    EXPECT_GT(gate.last.load(), 0) << "ended by the stop, not by the file's end";
    EXPECT_EQ(static_cast<size_t>(reported), u.sent("BurnerSession.fileUpload").size());
    for (int i = 0; i < 500 && u.sent("BurnerSession.fileUploadStop").empty(); ++i) usleep(10000);
    EXPECT_EQ(1u, u.sent("BurnerSession.fileUploadStop").size());
    // Its handle is gone; the older road answers for it now.
    EXPECT_EQ(0, u.burn.StopUploadFileBurned(upload));
    unlink(path.c_str());
}

TEST(BurnUpload, StopFromItsOwnCallbackIsRefusedNotHung)
{
    Uploader u;
    ASSERT_NE(0, u.session);
    const std::string path = randomFile(100);
    Progress progress;
    progress.stopper = &u.burn;
    const long upload = u.start(path, &progress);
    ASSERT_NE(0, upload);
    EXPECT_EQ(0, u.burn.SendFileBurned(upload));
    EXPECT_EQ((std::vector<int>{100, -1}), progress.finished());
    EXPECT_EQ(static_cast<int>(0x80000007), progress.selfStop);
    // Still registered: another thread stops it.
    EXPECT_EQ(0, u.burn.StopUploadFileBurned(upload));
    unlink(path.c_str());
}
