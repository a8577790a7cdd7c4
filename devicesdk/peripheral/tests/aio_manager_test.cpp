// The all-in-one screen module against the scripted stand-in device: the
// upload's requests and chunks, file-processing pushes, adverts, the screen
// name, the debug bridge and the failure table; the requests' texts as jq
// reads them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "DetachProbe.h"
#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "peripheral/AIOManager.h"
#include "peripheral/AIOManagerRequests.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::ScriptedDevice;

using devsdktest::waitFor;

namespace {

using sdktest::kWait;
const int kInvalidHandle = static_cast<int>(0x80000004);
using sdktest::kBadParam;
const int kNotSupported = static_cast<int>(0x8000004f);

const std::vector<std::string> kAllMethods = {"AIOManager.uploadFile", "AIOManager.setAdvert", "AIOManager.screen",
                                              "AIOManager.attachFileproc", "AIOManager.detachFileproc",
                                              "AIOManager.androidAdb"};

struct Screen {
    explicit Screen(const std::vector<std::string>& methods = kAllMethods) : device(fake)
    {
        login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
        device.offer(methods);
        for (const char* method : {"AIOManager.uploadFile", "AIOManager.setAdvert", "AIOManager.attachFileproc",
                                   "AIOManager.detachFileproc", "AIOManager.androidAdb"})
            device.answerJson(method, "{\"result\": true}");
        device.answerJson("AIOManager.screen", "{\"result\": true, \"params\": {\"name\": \"Lobby " +
                                                   std::string(300, 'n') + "\"}}");
        device.start();
    }
    ~Screen()
    {
        aio.Uninit();
        g_Manager.Uninit();
    }
    std::vector<std::pair<DuzADE::Json::Value, std::string>> sent(const std::string& method) const
    {
        return device.sentOf(method);
    }
    // The last request with this method, as sent.
    std::string lastText(const std::string& method) const
    {
        std::string found;
        for (const std::string& text : device.jsonRequests()) {
            DuzADE::Json::Value value;
            if (DuzADE::Json::ReadText(text.data(), text.size(), value) && value["method"].asString() == method)
                found = text;
        }
        return found;
    }

    devsdktest::FakeDevice fake;
    ScriptedDevice device;
    CAIOManager aio{&g_Manager};
    long login = 0;
};

struct Progress {
    std::mutex mutex;
    std::vector<int> offsets, results;
    long handle = 0;
    int fileSize = 0;
    CAIOManager* stopper = nullptr;
    int selfStop = -1;
    std::vector<int> seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return offsets;
    }
};

void onProgress(long handle, int fileSize, int done, long user, int result)
{
    auto* progress = reinterpret_cast<Progress*>(user);
    if (progress->stopper && progress->selfStop == -1) progress->selfStop = progress->stopper->StopUploadAIOFile(handle);
    std::lock_guard<std::mutex> lock(progress->mutex);
    progress->handle = handle;
    progress->fileSize = fileSize;
    progress->offsets.push_back(done);
    progress->results.push_back(result);
}

std::string fileOf(const std::string& bytes)
{
    const std::string path = testing::TempDir() + "aio-upload-" + std::to_string(getpid()) + "-" +
                             std::to_string(bytes.size());
    FILE* file = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    return path;
}

tagNET_IN_UPLOAD_AIO_FILE uploadInput(const std::string& path, unsigned int packet, const char* extra = nullptr)
{
    tagNET_IN_UPLOAD_AIO_FILE in{};
    in.dwSize = sizeof in;
    in.pszFilePath = path.c_str();
    in.pszFileName = "update.apk";
    in.pszExtraInfo = extra;
    in.nPacketLen = packet;
    in.emType = 2;
    return in;
}

struct Notices {
    std::mutex mutex;
    std::vector<tagNET_CB_AIOFILEPROC> records;
    std::vector<std::string> binaries;
    std::vector<int> sizes;
    long handle = 0;
};

void onNotify(long handle, tagNET_CB_AIOFILEPROC* info, int size, long user)
{
    auto* notices = reinterpret_cast<Notices*>(user);
    std::lock_guard<std::mutex> lock(notices->mutex);
    notices->handle = handle;
    notices->records.push_back(*info);
    notices->binaries.emplace_back(info->pData, static_cast<size_t>(info->nDataLen));
    notices->sizes.push_back(size);
}

} // namespace

TEST(AIOUpload, ChunksTravelAsBinaryPartsBetweenBeginAndEnd)
{
    struct Case {
        unsigned int packet;
        std::vector<unsigned int> lengths;
        std::vector<int> offsets;
    };
    const std::string bytes = "0123456789";
    for (const Case& c : {Case{4, {4, 4, 2}, {4, 8, 10}}, Case{0, {10}, {10}}}) {
        Screen s;
        const std::string path = fileOf(bytes);
        Progress progress;
        tagNET_IN_UPLOAD_AIO_FILE in = uploadInput(path, c.packet, "v2");
        tagNET_OUT_UPLOAD_AIO_FILE out{sizeof out};
        const long upload = s.aio.StartUploadAIOFile(s.login, &in, &out, onProgress, reinterpret_cast<long>(&progress));
        ASSERT_NE(0, upload) << std::hex << g_Manager.GetLastError();
        ASSERT_TRUE(waitFor([&] { return s.sent("AIOManager.uploadFile").size() == c.lengths.size() + 2; }));

        const auto steps = s.sent("AIOManager.uploadFile");
        std::string joined;
        for (size_t i = 0; i < steps.size(); ++i) {
            const DuzADE::Json::Value& params = steps[i].first["params"];
            const bool chunk = i > 0 && i + 1 < steps.size();
            EXPECT_EQ(i == 0 ? "Begin" : chunk ? "Uploading" : "End", params["status"].asString()) << i;
            EXPECT_EQ(chunk ? c.lengths[i - 1] : 0u, params["length"].asUInt()) << i;
            EXPECT_EQ("upApp", params["type"].asString());
            EXPECT_EQ(chunk ? c.lengths[i - 1] : 0u, steps[i].second.size()) << i;
            joined += steps[i].second;
        }
        EXPECT_EQ(bytes, joined);
        EXPECT_TRUE(devsdktest::jqRequestIs(s.lastText("AIOManager.uploadFile"),
                                            R"({"method":"AIOManager.uploadFile","params":{"length":0,"status":"End","type":"upApp"}})"));
        EXPECT_EQ(c.offsets, progress.seen());
        EXPECT_EQ(upload, progress.handle);
        EXPECT_EQ(10, progress.fileSize);
        EXPECT_EQ(std::vector<int>(c.offsets.size(), 0), progress.results);
        // A finished upload stays registered until it is stopped, once.
        EXPECT_EQ(1, s.aio.StopUploadAIOFile(upload));
        EXPECT_EQ(0, s.aio.StopUploadAIOFile(upload));
        EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
        unlink(path.c_str());
    }
}

TEST(AIOUpload, StopFromItsOwnCallbackFailsAndAStopElsewhereEndsIt)
{
    Screen s;
    const std::string path = fileOf("abcdefgh");
    Progress progress;
    progress.stopper = &s.aio;
    tagNET_IN_UPLOAD_AIO_FILE in = uploadInput(path, 4);
    tagNET_OUT_UPLOAD_AIO_FILE out{sizeof out};
    const long upload = s.aio.StartUploadAIOFile(s.login, &in, &out, onProgress, reinterpret_cast<long>(&progress));
    ASSERT_NE(0, upload);
    ASSERT_TRUE(waitFor([&] { return progress.seen().size() == 2; }));
    EXPECT_EQ(0, progress.selfStop);
    EXPECT_EQ(1, s.aio.StopUploadAIOFile(upload));
    unlink(path.c_str());
}

// Holds the first progress report until the test has begun its stop.
struct Gate {
    std::atomic<bool> stopping{false};
    std::atomic<int> reports{0};
};

void onGatedProgress(long, int, int, long user, int)
{
    auto* gate = reinterpret_cast<Gate*>(user);
    if (gate->reports++ == 0)
        for (int i = 0; i < 500 && !gate->stopping; ++i) usleep(10000);
}

TEST(AIOUpload, StopDuringTheChunksEndsTheLoopAndStillSendsTheEnd)
{
    Screen s;
    const std::string path = fileOf(std::string(4000, 'x'));
    Gate gate;
    tagNET_IN_UPLOAD_AIO_FILE in = uploadInput(path, 100);
    tagNET_OUT_UPLOAD_AIO_FILE out{sizeof out};
    const long upload = s.aio.StartUploadAIOFile(s.login, &in, &out, onGatedProgress, reinterpret_cast<long>(&gate));
    ASSERT_NE(0, upload);
    ASSERT_TRUE(waitFor([&] { return gate.reports > 0; }));
    gate.stopping = true;
    EXPECT_EQ(1, s.aio.StopUploadAIOFile(upload));
    const int reported = gate.reports;
    const auto steps = s.sent("AIOManager.uploadFile");
    ASSERT_GE(steps.size(), 3u);
    EXPECT_LT(steps.size(), 42u) << "stopped before the file's end";
    EXPECT_EQ("End", steps.back().first["params"]["status"].asString());
    EXPECT_EQ(static_cast<size_t>(reported), steps.size() - 2) << "one report per chunk sent";
    unlink(path.c_str());
}

TEST(AIOUpload, FailureTable)
{
    Screen s({"AIOManager.screen"});
    const std::string path = fileOf("abc");
    tagNET_OUT_UPLOAD_AIO_FILE out{sizeof out};
    struct Case {
        const char* what;
        tagNET_IN_UPLOAD_AIO_FILE in;
        bool withOut;
        unsigned int outSize;
        unsigned int error;
    };
    tagNET_IN_UPLOAD_AIO_FILE good = uploadInput(path, 2);
    tagNET_IN_UPLOAD_AIO_FILE zeroSize = good, noPath = good, noName = good, missing = good;
    zeroSize.dwSize = 0;
    noPath.pszFilePath = nullptr;
    noName.pszFileName = nullptr;
    missing.pszFilePath = "/nonexistent/aio.bin";
    for (const Case& c : {Case{"no output", good, false, 0, 0x80000007}, Case{"input size 0", zeroSize, true, 4, 0x800001a7},
                          Case{"output size 0", good, true, 0, 0x800001a7}, Case{"no path", noPath, true, 4, 0x80000007},
                          Case{"no name", noName, true, 4, 0x80000007},
                          // The device lists no upload method.
                          Case{"unlisted", good, true, 4, 0x8000004f}}) {
        out.dwSize = c.outSize;
        EXPECT_EQ(0, s.aio.StartUploadAIOFile(s.login, &c.in, c.withOut ? &out : nullptr, onProgress, 0)) << c.what;
        EXPECT_EQ(c.error, g_Manager.GetLastError()) << c.what;
    }
    EXPECT_EQ(0, s.aio.StopUploadAIOFile(0));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    EXPECT_TRUE(s.sent("AIOManager.uploadFile").empty());

    Screen listed;
    out.dwSize = sizeof out;
    EXPECT_EQ(0, listed.aio.StartUploadAIOFile(listed.login, &missing, &out, onProgress, 0));
    EXPECT_EQ(0x80000013u, g_Manager.GetLastError());
    unlink(path.c_str());
}

TEST(AIONotify, PushesFillTheRecordWithTheirBinaryPart)
{
    Screen s;
    Notices notices;
    tagNET_IN_ATTACH_AIO in{sizeof in, onNotify, reinterpret_cast<long>(&notices)};
    tagNET_OUT_ATTACH_AIO out{sizeof out};
    const long attach = s.aio.AttachAIOFileproc(s.login, &in, &out, kWait);
    ASSERT_NE(0, attach) << std::hex << g_Manager.GetLastError();
    const DuzADE::Json::Value sent = s.sent("AIOManager.attachFileproc").at(0).first;
    EXPECT_EQ(sent["session"].asUInt(), sent["params"]["proc"].asUInt());
    EXPECT_EQ(43u, sent["id"].asUInt() & 0xFF);

    const char* kinds[][2] = {{"End", "upApp"}, {"begin", "upSystem"}, {"Uploading", "other"}};
    for (const auto& kind : kinds)
        ASSERT_TRUE(s.device.push("AIOManager.attachFileproc",
                                  std::string(R"({"method":"client.notifyAIOFile","params":{"info":{"length":77,"status":")") +
                                      kind[0] + R"(","type":")" + kind[1] + R"("}}})",
                                  std::string("\x01\x00\x02", 3) + kind[0]));
    // Another notification's push reaches nobody.
    ASSERT_TRUE(s.device.push("AIOManager.attachFileproc", R"({"method":"client.notifyBurnSessionCase","params":{}})"));
    ASSERT_TRUE(s.device.push("AIOManager.attachFileproc", R"({"method":"client.notifyAIOFile","params":{"info":{"length":5}}})"));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(notices.mutex);
        return notices.records.size() == 4;
    }));
    std::lock_guard<std::mutex> lock(notices.mutex);
    // status, type, length, binary length
    const int expected[][4] = {{3, 2, 77, 3 + 3}, {0, 1, 77, 3 + 5}, {2, 0, 77, 3 + 9}, {0, 0, 5, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(0u, notices.records[i].dwSize);
        EXPECT_EQ(expected[i][0], notices.records[i].emStatus) << i;
        EXPECT_EQ(expected[i][1], notices.records[i].emType) << i;
        EXPECT_EQ(expected[i][2], notices.records[i].nLength) << i;
        EXPECT_EQ(expected[i][3], notices.records[i].nDataLen) << i;
        EXPECT_EQ(32, notices.sizes[i]);
    }
    EXPECT_EQ(std::string("\x01\x00\x02", 3) + "End", notices.binaries[0]);
    EXPECT_EQ(std::string("\x01\x00\x02", 3) + "Uploading", notices.binaries[2]);
    EXPECT_EQ(attach, notices.handle);

    EXPECT_EQ(0, s.aio.DetachAIOFileproc(attach));
    // Sent without waiting for the answer.
    EXPECT_TRUE(waitFor([&] { return s.sent("AIOManager.detachFileproc").size() == 1; }));
    EXPECT_EQ(kInvalidHandle, s.aio.DetachAIOFileproc(attach));
    EXPECT_EQ(kInvalidHandle, s.aio.DetachAIOFileproc(0));
}

TEST(AIONotify, AttachFailures)
{
    Screen s;
    tagNET_IN_ATTACH_AIO noCallback{sizeof noCallback, nullptr, 0};
    tagNET_IN_ATTACH_AIO shortRecord{3, onNotify, 0};
    const tagNET_IN_ATTACH_AIO* const refused[] = {nullptr, &noCallback, &shortRecord};
    for (const tagNET_IN_ATTACH_AIO* in : refused) {
        EXPECT_EQ(0, s.aio.AttachAIOFileproc(s.login, in, nullptr, kWait));
        EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    }
    // A refused attach leaves nothing registered.
    s.device.answerJson("AIOManager.attachFileproc", R"({"result": false, "error": {"code": 268894209}})");
    tagNET_IN_ATTACH_AIO in{sizeof in, onNotify, 0};
    EXPECT_EQ(0, s.aio.AttachAIOFileproc(s.login, &in, nullptr, kWait));
    EXPECT_NE(0u, g_Manager.GetLastError());
}

TEST(AIOControl, AdvertScreenAndDebugBridgeRequests)
{
    Screen s;
    struct Advert {
        tagNET_IN_SET_ADVERT in;
        const char* params;
    };
    for (const Advert& a : {Advert{{16, 1, 5, 3}, R"({"action":"start","speed":5,"Position":"bottom"})"},
                            Advert{{16, 2, 0, 2}, R"({"action":"stop","speed":0,"Position":"middle"})"},
                            Advert{{16, 0, 7, 4}, R"({"speed":7})"}}) {
        EXPECT_EQ(0, s.aio.SetAIOAdvert(s.login, &a.in, nullptr, kWait));
        EXPECT_TRUE(devsdktest::jqRequestIs(s.lastText("AIOManager.setAdvert"),
                                            std::string(R"({"method":"AIOManager.setAdvert","params":)") + a.params + "}"))
            << a.params;
    }

    tagNET_IN_AIO_SCREEN screenIn{sizeof screenIn};
    tagNET_OUT_AIO_SCREEN screenOut{};
    screenOut.dwSize = sizeof screenOut;
    EXPECT_EQ(0, s.aio.AIOScreen(s.login, &screenIn, &screenOut, kWait));
    EXPECT_EQ("Lobby " + std::string(249, 'n'), screenOut.szName);
    EXPECT_TRUE(devsdktest::jqRequestIs(s.lastText("AIOManager.screen"), R"({"method":"AIOManager.screen","params":null})"));
    // A record too short for the name keeps it untouched.
    tagNET_OUT_AIO_SCREEN shortOut{};
    shortOut.dwSize = 259;
    EXPECT_EQ(0, s.aio.AIOScreen(s.login, &screenIn, &shortOut, kWait));
    EXPECT_EQ('\0', shortOut.szName[0]);

    struct Adb {
        tagNET_IN_CONTROL_ANDROID_ADB in;
        const char* enable;
    };
    tagNET_OUT_CONTROL_ANDROID_ADB adbOut{sizeof adbOut};
    for (const Adb& a : {Adb{{8, 5}, "true"}, Adb{{8, 0}, "false"}, Adb{{3, 1}, "false"}}) {
        EXPECT_EQ(0, s.aio.ControlAndroidAdb(s.login, &a.in, &adbOut, kWait));
        EXPECT_TRUE(devsdktest::jqRequestIs(s.lastText("AIOManager.androidAdb"),
                                            std::string(R"({"method":"AIOManager.androidAdb","params":{"Enable":)") +
                                                a.enable + "}}"));
    }
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(s.device.jsonRequests(), &failed)) << failed;
}

TEST(AIOControl, FailureTable)
{
    Screen s({"AIOManager.androidAdb"});
    tagNET_IN_SET_ADVERT advert{sizeof advert, 1, 1, 1}, advertZero{0, 1, 1, 1};
    tagNET_IN_AIO_SCREEN screen{sizeof screen}, screenZero{0};
    tagNET_IN_CONTROL_ANDROID_ADB adb{sizeof adb, 1}, adbZero{0, 1};
    tagNET_OUT_CONTROL_ANDROID_ADB adbOut{sizeof adbOut}, adbOutZero{0};
    EXPECT_EQ(kInvalidHandle, s.aio.SetAIOAdvert(0, &advert, nullptr, kWait));
    EXPECT_EQ(kBadParam, s.aio.SetAIOAdvert(s.login, nullptr, nullptr, kWait));
    EXPECT_EQ(kBadParam, s.aio.SetAIOAdvert(s.login, &advertZero, nullptr, kWait));
    EXPECT_EQ(kNotSupported, s.aio.SetAIOAdvert(s.login, &advert, nullptr, kWait));
    EXPECT_EQ(0x8000004fu, g_Manager.GetLastError());
    EXPECT_EQ(kInvalidHandle, s.aio.AIOScreen(0, &screen, nullptr, kWait));
    EXPECT_EQ(kBadParam, s.aio.AIOScreen(s.login, &screenZero, nullptr, kWait));
    EXPECT_EQ(kNotSupported, s.aio.AIOScreen(s.login, &screen, nullptr, kWait));
    EXPECT_EQ(kInvalidHandle, s.aio.ControlAndroidAdb(0, &adb, &adbOut, kWait));
    EXPECT_EQ(kBadParam, s.aio.ControlAndroidAdb(s.login, &adbZero, &adbOut, kWait));
    EXPECT_EQ(kBadParam, s.aio.ControlAndroidAdb(s.login, &adb, &adbOutZero, kWait));
    EXPECT_EQ(kBadParam, s.aio.ControlAndroidAdb(s.login, &adb, nullptr, kWait));
    EXPECT_TRUE(s.sent("AIOManager.setAdvert").empty());
    EXPECT_TRUE(s.sent("AIOManager.screen").empty());
}

TEST(AIORequests, UploadWithoutANameSendsNothing)
{
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        CReqAIOManagerUpload request;
        request.SetRequestInfo({9, 5 * 256 + 43, 0}, QX_AIO_UPLOAD{name, nullptr, 0, nullptr, 1},
                               NET_EM_AIO_FILE_STATUS_BEGIN);
        int length = -1;
        EXPECT_EQ(nullptr, request.Serialize(length));
    }
}

TEST(AIOModule, ClosingOneDeviceEndsItsSubscriptionsAndUploadsOnly)
{
    Screen one, two;
    Notices notices;
    tagNET_IN_ATTACH_AIO in{sizeof in, onNotify, reinterpret_cast<long>(&notices)};
    CAIOManager aio(&g_Manager);
    const long first = aio.AttachAIOFileproc(one.login, &in, nullptr, kWait);
    const long second = aio.AttachAIOFileproc(two.login, &in, nullptr, kWait);
    ASSERT_NE(0, first);
    ASSERT_NE(0, second);
    EXPECT_EQ(0, aio.CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(one.login)));
    EXPECT_EQ(kInvalidHandle, aio.DetachAIOFileproc(first));
    EXPECT_TRUE(waitFor([&] { return one.sent("AIOManager.detachFileproc").size() == 1; }));
    EXPECT_EQ(0, aio.DetachAIOFileproc(second));
}

namespace {

// An AIO subscriber whose callback reports to its probe.
struct Detaching : devsdktest::DetachProbe {
    CAIOManager* aio = nullptr;
    static void on(long handle, tagNET_CB_AIOFILEPROC*, int, long user)
    {
        auto* d = reinterpret_cast<Detaching*>(user);
        d->called([&] { return d->aio->DetachAIOFileproc(handle); });
    }
    long attach(Screen& s)
    {
        aio = &s.aio;
        tagNET_IN_ATTACH_AIO in{sizeof in, &Detaching::on, reinterpret_cast<long>(this)};
        return s.aio.AttachAIOFileproc(s.login, &in, nullptr, kWait);
    }
};

const char* const kAIOPush = R"({"method":"client.notifyAIOFile","params":{"info":{"length":5}}})";

} // namespace

// The detach made inside the subscription's own callback returns on the
// receiving thread; the holder outlives that callback (address sanitizer).
TEST(AIONotify, ACallbackDetachingItsOwnSubscription)
{
    Screen s;
    Detaching d;
    d.selfDetach = true;
    const long attach = d.attach(s);
    ASSERT_NE(0, attach) << std::hex << g_Manager.GetLastError();
    ASSERT_TRUE(s.device.push("AIOManager.attachFileproc", kAIOPush));
    ASSERT_TRUE(waitFor([&] { return s.sent("AIOManager.detachFileproc").size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return d.ownDetach.load() != 1; }));
    EXPECT_EQ(0, d.ownDetach.load());
    EXPECT_EQ(1, d.calls.load());
    EXPECT_EQ(kInvalidHandle, s.aio.DetachAIOFileproc(attach));
}

// Pushes keep coming while a detach, the device's removal or the shut-down
// ends the subscription: no callback runs once that call returned.
TEST(AIONotify, PushesRacingTheirEnd)
{
    Screen s;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Detaching d;
        const long attach = d.attach(s);
        ASSERT_NE(0, attach) << std::hex << g_Manager.GetLastError();
        EXPECT_TRUE(d.endWhilePushing([&] { s.device.push("AIOManager.attachFileproc", kAIOPush); },
                                      [&] {
                                          if (round == 0)
                                              EXPECT_EQ(0, s.aio.DetachAIOFileproc(attach));
                                          else if (round == 1)
                                              s.aio.CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(s.login));
                                          else
                                              s.aio.Uninit();
                                      }));
        EXPECT_EQ(0, d.late.load());
        EXPECT_EQ(kInvalidHandle, s.aio.DetachAIOFileproc(attach));
    }
}
