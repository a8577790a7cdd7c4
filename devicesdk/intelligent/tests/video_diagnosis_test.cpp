// Video diagnosis over the scripted device: the real-time subscription and
// its pushed results, the search of stored results, the real-time project
// requests, which server object each uses, and every refusal.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"
#include "devicesdk/SdkCodes.h"
#include "intelligent/IntelligentDevice.h"
#include "rpc/MatrixFunMdl.h"

namespace {

struct Results {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> projects;
    std::vector<std::string> texts;
    std::vector<long> handles;
    std::vector<long> users;

    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return projects.size() >= count; });
    }
};
Results* g_results = nullptr;

int onResult(long handle, tagNET_REALTIME_DIAGNOSIS_RESULT* result, void* text, int length, long user)
{
    std::lock_guard<std::mutex> lock(g_results->mutex);
    const tagNET_VIDEODIAGNOSIS_COMMON_INFO* common = result->pstDiagnosisCommonInfo;
    g_results->projects.push_back(common && common->stProject.pArray ? common->stProject.pArray : "");
    g_results->texts.emplace_back(static_cast<const char*>(text), static_cast<size_t>(length));
    g_results->handles.push_back(handle);
    g_results->users.push_back(user);
    g_results->changed.notify_all();
    return 0;
}

const std::string kPush = R"({"method": "client.notifyVideoDiagnosis", "params": {"result": {"Project": "p1",)"
                          R"( "Detail": {"VideoBlurDetection": {"Value": 3}}}}})";

struct Diagnosis : ::testing::Test {
    Diagnosis() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        g_results = &results;
        for (const char* server : {"videoDiagnosisServer", "videoDiagnosisServerManager"}) {
            const std::string name = server;
            scripted.answerJson(name + ".factory.instance", name == "videoDiagnosisServer" ? R"({"result": 5})"
                                                                                            : R"({"result": 6})");
            scripted.answerJson(name + ".attach", R"({"result": true})");
            scripted.answerJson(name + ".startFind", R"({"result": true, "params": {"token": 8, "totalCount": 40}})");
            scripted.answerJson(name + ".stopFind", R"({"result": true})");
        }
        scripted.answerJson("videoDiagnosisServerManager.stopRealTimeProject", R"({"result": true})");
        scripted.answerJson("videoDiagnosisServerManager.startRealTimeProject", R"({"result": true})");
    }
    ~Diagnosis() override
    {
        module.Uninit();
        g_results = nullptr;
    }
    void start(std::vector<std::string> offered = {"videoDiagnosisServerManager.factory.instance",
                                                   "videoDiagnosisServerManager.startRealTimeProject",
                                                   "videoDiagnosisServerManager.stopRealTimeProject"})
    {
        scripted.offer(offered);
        scripted.start();
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    long attach(int id = 2, unsigned int wait = 5000)
    {
        tagNET_IN_VIDEODIAGNOSIS in{sizeof in, id, wait, &onResult, 77};
        out = tagNET_OUT_ATTACH_REALDIAGNOSIS{sizeof out, 0};
        return module.StartVideoDiagnosis(login(), &in, &out);
    }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    Results results;
    CIntelligentDevice module{&device.manager};
    tagNET_OUT_ATTACH_REALDIAGNOSIS out{};
};

} // namespace

TEST_F(Diagnosis, AResultBeforeTheAttachReplyIsStillDeliveredAndTheDetachGoesOnTheChannel)
{
    scripted.silence("videoDiagnosisServer.attach");
    start();
    std::thread device([&] {
        sentCount("videoDiagnosisServer.attach", 1);
        scripted.push("videoDiagnosisServer.attach", kPush);
        scripted.push("videoDiagnosisServer.attach", R"({"result": true})");
    });
    ASSERT_EQ(1, attach()) << std::hex << this->device.manager.GetLastError();
    device.join();
    ASSERT_TRUE(results.waitFor(1));
    {
        std::lock_guard<std::mutex> lock(results.mutex);
        EXPECT_EQ("p1", results.projects[0]);
        EXPECT_EQ(kPush, results.texts[0]);
        EXPECT_EQ(out.lDiagnosisHandle, results.handles[0]);
        EXPECT_EQ(77, results.users[0]);
    }
    EXPECT_EQ(1u, module.VideoDiagnosisCount());
    const auto sent = scripted.sentOf("videoDiagnosisServer.attach")[0].first;
    EXPECT_EQ(5u, sent["object"].asUInt());
    EXPECT_EQ(30u, sent["id"].asUInt() % 256);
    EXPECT_EQ(sent["params"]["object"], sent["params"]["proc"]);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("videoDiagnosisServer.factory.instance"),
                                        R"({"method":"videoDiagnosisServer.factory.instance","params":{"channel":2}})"));

    // Later results arrive too; the stop sends the detach and ends them.
    ASSERT_TRUE(scripted.push("videoDiagnosisServer.attach", kPush));
    ASSERT_TRUE(results.waitFor(2));
    EXPECT_EQ(0, module.StopVideoDiagnosis(out.lDiagnosisHandle));
    // The module's detach names the subscription; the channel's own close
    // follows with a bare one.
    ASSERT_EQ(2u, sentCount("videoDiagnosisServer.detach", 2));
    const auto detach = scripted.sentOf("videoDiagnosisServer.detach")[0].first;
    EXPECT_EQ(5u, detach["object"].asUInt());
    EXPECT_EQ(sent["params"], detach["params"]);
    EXPECT_EQ(0u, scripted.sentOf("videoDiagnosisServer.detach")[1].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopVideoDiagnosis(out.lDiagnosisHandle));
    EXPECT_EQ(static_cast<int>(0x80000007), module.StopVideoDiagnosis(0));
    EXPECT_EQ(0u, module.VideoDiagnosisCount());
}

TEST_F(Diagnosis, TheManagerObjectServesIdMinusOneWhereTheDeviceHasIt)
{
    start();
    ASSERT_EQ(1, attach(-1));
    EXPECT_EQ(6u, scripted.sentOf("videoDiagnosisServerManager.attach")[0].first["object"].asUInt());
    EXPECT_TRUE(scripted.sentOf("videoDiagnosisServer.factory.instance").empty());
    EXPECT_EQ(0, module.StopVideoDiagnosis(out.lDiagnosisHandle));
    EXPECT_EQ(1u, sentCount("videoDiagnosisServerManager.detach", 1));
}

TEST_F(Diagnosis, WithoutTheManagerIdMinusOneGoesToTheServerAsChannelMinusOne)
{
    start({});
    ASSERT_EQ(1, attach(-1));
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("videoDiagnosisServer.factory.instance"),
                                        R"({"method":"videoDiagnosisServer.factory.instance","params":{"channel":-1}})"));
}

TEST_F(Diagnosis, RefusedSubscriptionsLeaveNothing)
{
    scripted.answerJson("videoDiagnosisServerManager.factory.instance", R"({"result": 0})");
    scripted.answerJson("videoDiagnosisServer.attach", R"({"result": false})");
    start();
    struct Case {
        const char* why;
        tagNET_IN_VIDEODIAGNOSIS in;
        uint32_t outSize;
        unsigned int error;
    } cases[] = {
        {"no wait time", {sizeof(tagNET_IN_VIDEODIAGNOSIS), 2, 0, &onResult, 0}, 16, 0x80000007},
        {"no callback", {sizeof(tagNET_IN_VIDEODIAGNOSIS), 2, 500, nullptr, 0}, 16, 0x80000007},
        {"an unsized input", {0, 2, 500, &onResult, 0}, 16, 0x80000007},
        {"an input cut inside its callback",
         {offsetof(tagNET_IN_VIDEODIAGNOSIS, cbVideoDiagnosis) + sizeof(void*) - 1, 2, 500, &onResult, 0}, 16,
         0x80000007},
        {"an output without room for the handle", {sizeof(tagNET_IN_VIDEODIAGNOSIS), 2, 500, &onResult, 0}, 4,
         0x80000007},
        {"an output cut inside the handle", {sizeof(tagNET_IN_VIDEODIAGNOSIS), 2, 500, &onResult, 0}, 15,
         0x80000007},
        {"an input larger than known", {sizeof(tagNET_IN_VIDEODIAGNOSIS) + 4, 2, 500, &onResult, 0}, 16, 0x80000184},
        {"an output larger than known", {sizeof(tagNET_IN_VIDEODIAGNOSIS), 2, 500, &onResult, 0}, 20, 0x80000184},
        {"no manager object made", {sizeof(tagNET_IN_VIDEODIAGNOSIS), -1, 500, &onResult, 0}, 16, 0x80000181},
        {"the device refuses", {sizeof(tagNET_IN_VIDEODIAGNOSIS), 2, 500, &onResult, 0}, 16, 0x8000004f},
    };
    for (Case& c : cases) {
        tagNET_OUT_ATTACH_REALDIAGNOSIS output{c.outSize, 0};
        EXPECT_EQ(0, module.StartVideoDiagnosis(login(), &c.in, &output)) << c.why;
        EXPECT_EQ(c.error, device.manager.GetLastError()) << c.why;
        EXPECT_EQ(0, output.lDiagnosisHandle) << c.why;
    }
    const size_t attaches = scripted.sentOf("videoDiagnosisServer.attach").size();
    EXPECT_EQ(1u, attaches) << "only the refused one reached the device";
    scripted.silence("videoDiagnosisServer.attach");
    EXPECT_EQ(0, attach(2, 300));
    EXPECT_EQ(0x80000002u, device.manager.GetLastError());
    EXPECT_EQ(0u, module.VideoDiagnosisCount());
}

TEST_F(Diagnosis, StoredResultsAreFoundPageByPage)
{
    tagNET_VIDEODIAGNOSIS_COMMON_INFO commons[3]{};
    tagNET_DIAGNOSIS_RESULT_ITEM items[3]{};
    for (int i = 0; i < 3; ++i) {
        items[i].dwSize = sizeof items[i];
        items[i].pstDiagnosisCommonInfo = &commons[i];
    }
    std::string found;
    for (int i = 0; i < 5; ++i) found += std::string(i ? "," : "") + R"({"VideoChannel": )" + std::to_string(i) + "}";
    scripted.answerJson("videoDiagnosisServer.doFind",
                        R"({"result": true, "params": {"found": 5, "results": [)" + found + "]}}");
    start();
    tagNET_IN_FIND_DIAGNOSIS condition{};
    condition.dwSize = sizeof condition;
    condition.nDiagnosisID = 1;
    condition.dwWaitTime = 5000;
    strcpy(condition.szProjectName, "night");
    tagNET_OUT_FIND_DIAGNOSIS started{sizeof started, 0, 0};
    const long handle = module.StartFindDiagnosisResult(login(), &condition, &started);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(handle, started.lFindHandle);
    EXPECT_EQ(40u, started.dwTotalCount);
    const auto sent = scripted.sentOf("videoDiagnosisServer.startFind")[0].first;
    EXPECT_EQ(31u, sent["id"].asUInt() % 256);
    EXPECT_EQ("night", sent["params"]["condition"]["Project"].asString());

    tagNET_IN_DIAGNOSIS_INFO fetch{sizeof fetch, 1, 5000, 5, 0};
    tagNET_OUT_DIAGNOSIS_INFO page{sizeof page, 3, 0, items};
    ASSERT_EQ(1, module.DoFindDiagnosisResult(handle, &fetch, &page)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(3, page.nReturnNum);
    EXPECT_EQ(2, commons[2].nVideoChannelID);
    EXPECT_EQ(8u, scripted.sentOf("videoDiagnosisServer.doFind")[0].first["params"]["token"].asUInt());

    device.manager.SetLastError(0x1234);
    EXPECT_EQ(0, module.DoFindDiagnosisResult(handle + 8, &fetch, &page));
    EXPECT_EQ(0x80000004u, device.manager.GetLastError()) << "an unknown search is an invalid handle";
    // Records whose declared size does not hold the count, the start or the
    // result array are refused before those are read.
    using In = tagNET_IN_DIAGNOSIS_INFO;
    using Out = tagNET_OUT_DIAGNOSIS_INFO;
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof(In) - 1)}) {
        devsdktest::SizedCallerRecord<In> sized(fetch, size);
        EXPECT_EQ(0, module.DoFindDiagnosisResult(handle, sized.get(), &page)) << size;
        EXPECT_EQ(0x80000007u, device.manager.GetLastError()) << size;
    }
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof(Out) - 1)}) {
        devsdktest::SizedCallerRecord<Out> sized(page, size);
        EXPECT_EQ(0, module.DoFindDiagnosisResult(handle, &fetch, sized.get())) << size;
        EXPECT_EQ(0x80000007u, device.manager.GetLastError()) << size;
    }
    fetch.nBeginNumber = -1;
    EXPECT_EQ(0, module.DoFindDiagnosisResult(handle, &fetch, &page));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());

    EXPECT_EQ(0, module.StopFindDiagnosis(handle));
    ASSERT_EQ(1u, sentCount("videoDiagnosisServer.stopFind", 1));
    EXPECT_EQ(8u, scripted.sentOf("videoDiagnosisServer.stopFind")[0].first["params"]["token"].asUInt());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopFindDiagnosis(handle));
    EXPECT_EQ(0u, module.DiagnosisFindCount());
}

TEST_F(Diagnosis, AStartFindReplyWithoutResultLetsTheWaitRunOut)
{
    scripted.answerJson("videoDiagnosisServer.startFind", R"({"params": {"token": 8}})");
    start();
    tagNET_IN_FIND_DIAGNOSIS condition{};
    condition.dwSize = sizeof condition;
    condition.dwWaitTime = 300;
    tagNET_OUT_FIND_DIAGNOSIS started{sizeof started, 0, 0};
    EXPECT_EQ(0, module.StartFindDiagnosisResult(login(), &condition, &started));
    EXPECT_EQ(0x80000002u, device.manager.GetLastError());
    EXPECT_EQ(0, started.lFindHandle);
    EXPECT_EQ(0u, module.DiagnosisFindCount());

    // Records whose size stops short of what the start reads or writes: an
    // output without room for the handle is refused before anything is
    // sent; an input cut inside the device id record or the type list gives
    // them as absent, read no further than its size.
    using In = tagNET_IN_FIND_DIAGNOSIS;
    using Out = tagNET_OUT_FIND_DIAGNOSIS;
    const size_t sent = scripted.sentOf("videoDiagnosisServer.startFind").size();
    for (uint32_t size : {4u, static_cast<uint32_t>(offsetof(Out, lFindHandle) + 7)}) {
        devsdktest::SizedCallerRecord<Out> cut(started, size);
        EXPECT_EQ(0, module.StartFindDiagnosisResult(login(), &condition, cut.get())) << size;
        EXPECT_EQ(0x80000007u, device.manager.GetLastError()) << size;
    }
    EXPECT_EQ(sent, scripted.sentOf("videoDiagnosisServer.startFind").size());
    for (uint32_t size : {static_cast<uint32_t>(offsetof(In, stuDeviceID) + 2),
                          static_cast<uint32_t>(offsetof(In, pstDiagnosisTypes) + 7)}) {
        devsdktest::SizedCallerRecord<In> cut(condition, size);
        EXPECT_EQ(0, module.StartFindDiagnosisResult(login(), cut.get(), &started)) << size;
        EXPECT_EQ(0x80000002u, device.manager.GetLastError()) << size;
    }
}

TEST_F(Diagnosis, RealTimeProjects)
{
    start();
    char names[] = "a,b";
    tagNET_IN_STOP_RT_PROJECT_INFO stop{sizeof stop, names};
    tagNET_OUT_STOP_RT_PROJECT_INFO stopped{sizeof stopped};
    EXPECT_EQ(0, module.StopRealTimeProject(login(), &stop, &stopped, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("videoDiagnosisServerManager.stopRealTimeProject"),
                                        R"({"method":"videoDiagnosisServerManager.stopRealTimeProject","object":6,)"
                                        R"("params":{"projectInfo":[{"Project":"a"},{"Project":"b"}]}})"));
    char json[] = R"({"Name": "n"})";
    tagNET_IN_START_RT_PROJECT_INFO begin{sizeof begin, json};
    tagNET_OUT_START_RT_PROJECT_INFO unsized{0};
    EXPECT_EQ(static_cast<int>(0x80000007), module.StartRealTimeProject(login(), &begin, &unsized, 5000));
    tagNET_OUT_START_RT_PROJECT_INFO begun{sizeof begun};
    EXPECT_EQ(0, module.StartRealTimeProject(login(), &begin, &begun, 5000));
    EXPECT_TRUE(devsdktest::jqHolds(scripted.lastSent("videoDiagnosisServerManager.startRealTimeProject"),
                                    ".params.projectInfo.Name == \"n\" and .id % 256 == 43"));
}

TEST_F(Diagnosis, UnlistedProjectMethod)
{
    start({});
    char names[] = "a";
    tagNET_IN_STOP_RT_PROJECT_INFO stop{sizeof stop, names};
    tagNET_OUT_STOP_RT_PROJECT_INFO stopped{sizeof stopped};
    EXPECT_EQ(static_cast<int>(0x8000004f), module.StopRealTimeProject(login(), &stop, &stopped, 5000));
    EXPECT_TRUE(scripted.sentOf("videoDiagnosisServerManager.stopRealTimeProject").empty());
}

TEST_F(Diagnosis, LogoutAndShutDownWhilePushing)
{
    start();
    ASSERT_EQ(1, attach());
    tagNET_IN_FIND_DIAGNOSIS condition{};
    condition.dwSize = sizeof condition;
    condition.dwWaitTime = 5000;
    tagNET_OUT_FIND_DIAGNOSIS started{sizeof started, 0, 0};
    ASSERT_NE(0, module.StartFindDiagnosisResult(login(), &condition, &started));
    module.CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(&results));
    EXPECT_EQ(1u, module.VideoDiagnosisCount());
    EXPECT_EQ(1u, module.DiagnosisFindCount());
    module.CloseChannelOfDevice(device.device);
    EXPECT_EQ(0u, module.VideoDiagnosisCount());
    EXPECT_EQ(0u, module.DiagnosisFindCount());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopFindDiagnosis(started.lFindHandle));

    ASSERT_EQ(1, attach());
    std::thread pusher([&] {
        for (int i = 0; i < 50; ++i) scripted.push("videoDiagnosisServer.attach", kPush);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    module.Uninit();
    pusher.join();
    EXPECT_EQ(0u, module.VideoDiagnosisCount());
}
