// Intelligent-picture subscriptions over the scripted device: the attach
// texts, the events of a push handed on in order with the picture bytes,
// the end of an off-line transfer, the upload acknowledgement, pause, stop
// and the refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "IntelligentTestSupport.h"
#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "PushesBehindAnswers.h"
#include "ScriptedDevice.h"
#include "SubLinkSessions.h"
#include "Utils/NameTables.h"
#include "devicesdk/SdkCodes.h"
#include "manager/ManagerModule.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrinterface.h"
#include "manager/TransferSessions.h"
#include "intelligent/IntelligentDevice.h"
#include "rpc/JsonTime.h"
#include "rpc/MatrixFunMdl.h"
#include "status/SnapshotRequests.h"

namespace {

struct Call {
    long handle;
    unsigned int type;
    bool hasInfo;
    std::string bytes;
    long user;
    int sequence;
    long state;
};

struct Calls {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Call> seen;
    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return seen.size() >= n; });
    }
};
Calls* g_calls = nullptr;

int onPicture(long handle, unsigned int type, void* info, unsigned char* buffer, unsigned int size, long user,
              int sequence, void* reserved)
{
    std::lock_guard<std::mutex> lock(g_calls->mutex);
    g_calls->seen.push_back({handle, type, info != nullptr,
                             buffer ? std::string(reinterpret_cast<char*>(buffer), size) : std::string(), user,
                             sequence, reinterpret_cast<long>(reserved)});
    g_calls->changed.notify_all();
    return 0;
}

const char* const kAttach = "snapManager.attachFileProc";

struct Pictures : ::testing::Test {
    Pictures() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<inteltest::OpenSessions>());
        g_calls = &calls;
        int olderProtocol = 5;
        device.device->set_info(device.device, 1, &olderProtocol);
        scripted.answerJson(kAttach, R"({"result": true})");
        scripted.answerJson("snapManager.ackUpload", R"({"result": true})");
    }
    ~Pictures() override
    {
        module.Uninit();
        g_calls = nullptr;
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    long live(unsigned int needData = kNeedDataUnset, LOADPIC_EXTRA* extra = nullptr)
    {
        return module.RealLoadPicture(login(), 3, snapManual, needData, &onPicture, 77, extra);
    }
    DuzADE::Json::Value lastAttach() { return scripted.sentOf(kAttach).back().first; }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    Calls calls;
    CIntelligentDevice module{&device.manager};
    const unsigned int snapManual = CosIndependent::GetCosIndependentInstance()->AlarmStrToCode("SnapManual");
};

} // namespace

TEST_F(Pictures, LiveAttachTextNeedDataAndStop)
{
    scripted.start();
    const struct {
        unsigned int needData;
        const char* filter;
    } cases[] = {{kNeedDataUnset, R"(.params.filter | has("NeedData") | not)"},
                 {0, ".params.filter.NeedData == false"},
                 {5, ".params.filter.NeedData == true"}};
    for (const auto& c : cases) {
        const long handle = live(c.needData);
        ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
        const std::string text = lastAttach().toStyledString();
        EXPECT_TRUE(devsdktest::jqHolds(text, c.filter)) << text;
        EXPECT_TRUE(devsdktest::jqHolds(
            text, R"(.params.filter | .Events == ["SnapManual"] and .Channels == [3] and .Transfer == ["Realtime"])"
                  R"( and .Support == ["Ack"] and (.ClientID | test("^([0-9a-f]{2}:){5}[0-9a-f]{2}$")))"
                  R"( and .OfflineParam.ClientID == .ClientID and has("ClientIP"))"))
            << text;
        EXPECT_EQ(21u, lastAttach()["id"].asUInt() % 256);
        EXPECT_EQ(lastAttach()["params"]["proc"].asUInt(), lastAttach()["id"].asUInt() >> 8);
        EXPECT_EQ(0, module.StopLoadPic(handle));
        EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopLoadPic(handle));
    }
    devsdktest::waitFor([&] { return scripted.sentOf("snapManager.detachFileProc").size() >= 3; });
    const auto detaches = scripted.sentOf("snapManager.detachFileProc");
    ASSERT_EQ(3u, detaches.size());
    // The detach repeats the attach's filter and proc.
    EXPECT_EQ(lastAttach()["params"], detaches.back().first["params"]);
    EXPECT_EQ(0u, module.PictureCount());
}

TEST_F(Pictures, ExtraParametersChooseEventsFlagsAndPaths)
{
    scripted.start();
    LOADPIC_EVENT_LIST none{0, nullptr, 4};
    LOADPIC_EXTRA list{1, &none};
    ASSERT_NE(0, live(kNeedDataUnset, &list));
    EXPECT_TRUE(devsdktest::jqHolds(lastAttach().toStyledString(),
                                    R"(.params.filter | .Internal == 4 and (has("Events") | not))"));

    LOADPIC_PATH_KINDS paths{20, {}};
    for (int i = 0; i < 16; ++i) paths.nKinds[i] = i % 4; // 3 is no path kind
    LOADPIC_EXTRA pathExtra{256, &paths};
    ASSERT_NE(0, live(kNeedDataUnset, &pathExtra));
    EXPECT_EQ(16, paths.nCount);
    const DuzADE::Json::Value sent = lastAttach()["params"]["filter"];
    ASSERT_EQ(15u, sent["Paths"].size()); // the last kind is 3: nothing at its index
    EXPECT_EQ("FTPPath", sent["Paths"][1u].asString());
    EXPECT_TRUE(sent["Paths"][3u].isNull());
    EXPECT_EQ("VideoPath", sent["Paths"][14u].asString());
    EXPECT_EQ("SnapManual", sent["Events"][0u].asString());

    uint32_t codes[] = {snapManual, snapManual};
    LOADPIC_EVENT_LIST two{2, codes, 1};
    LOADPIC_FLAG_FILTER flags{sizeof flags, &two, 0x45};
    LOADPIC_EXTRA flagExtra{16, &flags};
    ASSERT_NE(0, live(kNeedDataUnset, &flagExtra));
    EXPECT_TRUE(devsdktest::jqHolds(
        lastAttach().toStyledString(),
        R"(.params.filter | .Flags == ["*","Manual","Cutout"] and .Internal == 1 and (.Events | length) == 2)"));
}

TEST_F(Pictures, PushEventsArriveInOrderWithThePictureBytes)
{
    scripted.start();
    const long handle = live();
    ASSERT_NE(0, handle);
    ASSERT_TRUE(scripted.push(kAttach,
                              R"({"method":"client.notifyFileProc","params":{"info":{"Events":[)"
                              R"({"Code":"SnapManual"},{"Code":"SnapManual"},{"Code":"SnapManual"}]}}})",
                              "JPEG!"));
    ASSERT_TRUE(calls.waitFor(3));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(handle, calls.seen[i].handle);
        EXPECT_EQ(snapManual, calls.seen[i].type);
        EXPECT_TRUE(calls.seen[i].hasInfo);
        EXPECT_EQ("JPEG!", calls.seen[i].bytes);
        EXPECT_EQ(77, calls.seen[i].user);
        EXPECT_EQ(i, calls.seen[i].sequence);
        EXPECT_EQ(0, calls.seen[i].state);
    }
    // One event is also the last; an upload asking for an acknowledgement gets one.
    ASSERT_TRUE(scripted.push(kAttach, R"({"method":"client.notifyFileProc","params":{"info":{"Ack":true,)"
                                       R"("PicID":[9,16777218],"Events":[{"Code":"SnapManual"}]}}})"));
    ASSERT_TRUE(calls.waitFor(4));
    EXPECT_EQ(2, calls.seen[3].sequence);
    EXPECT_EQ("", calls.seen[3].bytes);
    devsdktest::waitFor([&] { return !scripted.sentOf("snapManager.ackUpload").empty(); });
    const auto acks = scripted.sentOf("snapManager.ackUpload");
    ASSERT_EQ(1u, acks.size());
    EXPECT_TRUE(devsdktest::jqHolds(acks[0].first.toStyledString(),
                                    ".params | .result == true and .PicID == [9,16777218] and (.ClientID | length) == 17"))
        << acks[0].first.toStyledString();
    EXPECT_EQ(43u, acks[0].first["id"].asUInt() % 256);
}

// Pushes right behind the attach's answer go on through the channel while
// the call reads the answer's outcome: the call's own record is written by
// the answer alone (the thread sanitizer sees any write of a push into it).
TEST_F(Pictures, PushesBehindTheAttachsAnswerLeaveItsOutcomeAlone)
{
    const std::string push =
        R"({"method":"client.notifyFileProc","params":{"info":{"Events":[{"Code":"SnapManual"}]}}})";
    const int kBehind = 8;
    // Each answer is followed at once by its pushes.
    devsdktest::PushesBehindAnswers behind(scripted, kAttach, R"({"result": true})", push, kBehind);
    scripted.start();
    for (int round = 0; round < 10; ++round) {
        const long handle = live();
        ASSERT_NE(0, handle) << "round " << round << std::hex << " " << device.manager.GetLastError();
        EXPECT_TRUE(calls.waitFor(size_t(kBehind) * size_t(round + 1))) << "round " << round;
        EXPECT_EQ(0, module.StopLoadPic(handle));
    }
}

TEST_F(Pictures, OfflineTransferEndsBeforeItsLastEvents)
{
    scripted.start();
    NET_TIME_EX from{2024, 1, 2, 3, 4, 5, 0, 0, 0};
    NET_TIME_EX to{2024, 1, 2, 23, 59, 59, 0, 0, 0};
    EXPECT_EQ(0, module.LoadOffLineFile(login(), 1, snapManual, &from, nullptr, &onPicture, 5));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    const long handle = module.LoadOffLineFile(login(), 1, snapManual, &from, &to, &onPicture, 5);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqHolds(lastAttach().toStyledString(),
                                    R"(.params.filter | .Transfer == ["Offline"] and .Events == ["SnapManual"])"
                                    R"( and .OfflineParam.StartTime == "2024-01-02 03:04:05")"
                                    R"( and .OfflineParam.EndTime == "2024-01-02 23:59:59" and (has("Support") | not))"));
    ASSERT_TRUE(scripted.push(kAttach, R"({"method":"client.notifyFileProc","params":{"info":{"Transfer":)"
                                       R"("OfflineOver","Ack":true,"Events":[{"Code":"SnapManual"}]}}})"));
    ASSERT_TRUE(calls.waitFor(2));
    EXPECT_EQ(0xFFFFFFFFu, calls.seen[0].type);
    EXPECT_EQ(-1, calls.seen[0].sequence);
    EXPECT_EQ(2, calls.seen[0].state);
    EXPECT_FALSE(calls.seen[0].hasInfo);
    EXPECT_EQ(2, calls.seen[1].sequence);
    EXPECT_EQ(2, calls.seen[1].state);
    // Off-line pictures are never acknowledged; the subscription stays until stopped.
    EXPECT_TRUE(scripted.sentOf("snapManager.ackUpload").empty());
    EXPECT_EQ(1u, module.PictureCount());
    EXPECT_EQ(0, module.StopLoadPic(handle));
}

TEST_F(Pictures, PauseResumeAndRefusals)
{
    scripted.start();
    const long handle = live();
    ASSERT_NE(0, handle);
    EXPECT_EQ(1, module.PauseLoadPic(handle, 1));
    EXPECT_EQ(1, module.PauseLoadPic(handle, 0));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.PauseLoadPic(handle + 1, 1));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopLoadPic(0));
    devsdktest::waitFor([&] { return !scripted.sentOf("snapManager.resumeFileProc").empty(); });
    const auto pauses = scripted.sentOf("snapManager.pauseFileProc");
    ASSERT_EQ(1u, pauses.size());
    EXPECT_EQ(lastAttach()["params"]["proc"], pauses[0].first["params"]["proc"]);
    EXPECT_EQ(1u, scripted.sentOf("snapManager.resumeFileProc").size());
    EXPECT_EQ(0, module.StopLoadPic(handle));

    scripted.answerJson(kAttach, R"({"result": false})");
    EXPECT_EQ(0, live());
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError());
    scripted.silence(kAttach);
    EXPECT_EQ(0, live());
    EXPECT_EQ(0x80000002u, device.manager.GetLastError());
    EXPECT_EQ(0, module.RealLoadPicture(login() + 8, 3, snapManual, 0, &onPicture, 0, nullptr));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
    EXPECT_EQ(0u, module.PictureCount());
}

TEST_F(Pictures, LogoutAndShutDownEndSubscriptions)
{
    scripted.start();
    ASSERT_NE(0, live());
    ASSERT_NE(0, live());
    EXPECT_EQ(0, module.CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(login() + 8)));
    EXPECT_EQ(2u, module.PictureCount());
    EXPECT_EQ(0, module.CloseChannelOfDevice(device.device));
    EXPECT_EQ(0u, module.PictureCount());
    ASSERT_NE(0, live());
    module.Uninit();
    EXPECT_EQ(0u, module.PictureCount());
    devsdktest::waitFor([&] { return scripted.sentOf("snapManager.detachFileProc").size() >= 3; });
    EXPECT_EQ(3u, scripted.sentOf("snapManager.detachFileProc").size());
}

TEST_F(Pictures, NetworkSnapshotTextsAndAnswers)
{
    scripted.answerJson("trafficSnap.snapshot", R"({"result": true})");
    scripted.start();
    uint32_t periods[7] = {1, 2, 3, 4, 5, 6, 7};
    __NET_FLASHCONTROL flashes[6] = {{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}};
    auto snapshot = [](int trigger) {
        auto in = std::make_unique<__NET_IN_SNAPSHOT>();
        in->dwSize = sizeof *in;
        in->nTriggerType = trigger;
        in->stuClientInfo.dwSize = sizeof in->stuClientInfo;
        return in;
    };
    auto traffic = snapshot(1);
    traffic->nPeriodCount = 7;
    traffic->pPeriods = periods;
    traffic->nFlashControlCount = 6;
    traffic->pFlashControls = flashes;
    traffic->nSpeed = 61;
    auto noPeriods = snapshot(1);
    noPeriods->nPeriodCount = 3;
    auto client = snapshot(2);
    client->stuClientInfo.emClientType = 2;
    client->stuClientInfo.nCardNum = 20;
    snprintf(client->stuClientInfo.stuCardInfo[15].szCardNumber, 32, "C15");
    snprintf(client->stuClientInfo.szUserDefinedInfo, 1024, "mine");
    auto other = snapshot(3);
    const struct {
        const char* what;
        const __NET_IN_SNAPSHOT* in;
        const char* filter;
    } cases[] = {
        {"periods and flashes capped", traffic.get(),
         R"(.params.SnapInfo | .Periods == [1,2,3,4] and ([.FlashControl[].Mode] == [1,2,3,4,5]) and .Speed == 61)"},
        {"no periods without their array", noPeriods.get(), R"(.params.SnapInfo | has("Periods") | not)"},
        {"client snapshot", client.get(),
         R"(.params.SnapInfo | (has("ClientType") | not) and (.CardInfo | length) == 16 and)"
         R"( .CardInfo[15].CardNumber == "C15" and .UserDefinedInfo == "mine")"},
        {"other trigger", other.get(), R"(.params == {"TriggerType": 3})"},
    };
    __NET_OUT_SNAPSHOT out{sizeof out};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(1, module.TrafficSnapByNetwork(login(), 2, c.in, &out)) << std::hex << device.manager.GetLastError();
        const std::string text = scripted.sentOf("trafficSnap.snapshot").back().first.toStyledString();
        EXPECT_TRUE(devsdktest::jqHolds(text, c.filter)) << text;
        EXPECT_TRUE(devsdktest::jqHolds(text, ".id % 256 == 24 and (has(\"object\") | not)")) << text;
    }
    scripted.answerJson("trafficSnap.snapshot", R"({"result": false})");
    EXPECT_EQ(0, module.TrafficSnapByNetwork(login(), 2, other.get(), &out));
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError());
    scripted.silence("trafficSnap.snapshot");
    EXPECT_EQ(0, module.TrafficSnapByNetwork(login(), 2, other.get(), &out));
    EXPECT_EQ(0x80000002u, device.manager.GetLastError());
    out.dwSize = 0;
    EXPECT_EQ(0, module.TrafficSnapByNetwork(login(), 2, other.get(), &out));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
}

TEST_F(Pictures, UploadConfirmationInsideItsObject)
{
    device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
    scripted.answerJson("snapManager.factory.instance", R"({"result": 4})");
    scripted.answerJson("snapManager.confirmUpload", R"({"result": true})");
    scripted.answerJson("snapManager.destroy", R"({"result": true})");
    scripted.offer({"snapManager.confirmUpload"});
    scripted.start();
    tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD in{};
    in.dwSize = sizeof in;
    memset(in.szFilePath, 'p', sizeof in.szFilePath); // unterminated: 255 characters go
    in.bResult = 3;
    tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD out{sizeof out};
    EXPECT_LE(0, module.SnapManagerConfirmUpload(login(), &in, &out, 3000));
    const auto sent = scripted.sentOf("snapManager.confirmUpload");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(4u, sent[0].first["object"].asUInt());
    EXPECT_TRUE(sent[0].first["params"]["result"].asBool());
    EXPECT_EQ(std::string(255, 'p'), sent[0].first["params"]["filePath"].asString());
    devsdktest::waitFor([&] { return !scripted.sentOf("snapManager.destroy").empty(); });
    EXPECT_EQ(1u, scripted.sentOf("snapManager.destroy").size());

    out.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), module.SnapManagerConfirmUpload(login(), &in, &out, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), module.SnapManagerConfirmUpload(login(), nullptr, &out, 3000));
    EXPECT_EQ(1u, scripted.sentOf("snapManager.confirmUpload").size());
}

// A newer device sends a subscription's pictures over a link of the
// channel's own, bound to the login by its connection id; the snapshot's
// answer comes on the login link.
TEST(PicturesOverSubLinks, LiveAndSnapshotChannelsAnswerOnTheirOwnLinks)
{
    mgrtest::LoggedIn device;
    int protocol = 0;
    device.device->get_info(device.device, 1, &protocol);
    ASSERT_GE(protocol, 6);
    device.manager.ReplaceModule(ModuleSlot::DevConfigEx,
                                 std::make_unique<inteltest::SubLinkSessions>(device.fake.port()));
    devsdktest::ScriptedDevice scripted(device.fake);
    scripted.acceptSubLinks();
    scripted.answerJson(kAttach, R"({"result": true})");
    scripted.answerJson("trafficSnap.snapshot", R"({"result": true})");
    scripted.start();
    Calls calls;
    g_calls = &calls;
    CIntelligentDevice module{&device.manager};
    const unsigned int snapManual = CosIndependent::GetCosIndependentInstance()->AlarmStrToCode("SnapManual");
    const long login = reinterpret_cast<long>(device.device);

    const long handle = module.RealLoadPicture(login, 3, snapManual, kNeedDataUnset, &onPicture, 77, nullptr);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    // Answered only because the attach named the acknowledged link's id.
    EXPECT_EQ(1u, scripted.subLinkCount());
    const auto acks = scripted.textRequests();
    ASSERT_FALSE(acks.empty());
    EXPECT_NE(std::string::npos, acks.back().find("ConnectionID:9\r\n")) << acks.back();
    // The push comes over the sub-link only, and still reaches the callback whole.
    ASSERT_TRUE(scripted.push(kAttach, R"({"method":"client.notifyFileProc","params":{"info":{"Events":[)"
                                       R"({"Code":"SnapManual"},{"Code":"SnapManual"}]}}})",
                              "JPEG!"));
    ASSERT_TRUE(calls.waitFor(2));
    EXPECT_EQ("JPEG!", calls.seen[1].bytes);
    EXPECT_EQ(2, calls.seen[1].sequence);

    __NET_IN_SNAPSHOT in{};
    in.dwSize = sizeof in;
    in.nTriggerType = 3;
    in.stuClientInfo.dwSize = sizeof in.stuClientInfo;
    __NET_OUT_SNAPSHOT out{sizeof out};
    // The snapshot keeps to the login link.
    EXPECT_EQ(1, module.TrafficSnapByNetwork(login, 2, &in, &out)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(1u, scripted.subLinkCount());

    EXPECT_EQ(0, module.StopLoadPic(handle));
    EXPECT_TRUE(devsdktest::waitFor([&] { return !scripted.sentOf("snapManager.detachFileProc").empty(); }));
    module.Uninit();
    g_calls = nullptr;
}
