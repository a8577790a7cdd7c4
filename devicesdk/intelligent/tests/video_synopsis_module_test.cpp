// The video synopsis module over the scripted device: task requests and
// their checks, queries, the object and state subscriptions ended task by
// task, the file search pages, the download road and the module's ends.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "IntelligentTestSupport.h"
#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "devicesdk/SdkCodes.h"
#include "intelligent/ReqVideoSynopsis.h"
#include "intelligent/VideoSynopsis.h"
#include "media/record/AnalyseFind.h"
#include "media/record/FileOPerate.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/MatrixFunMdl.h"

namespace {

unsigned int findObject(CManager&, long, const char* factory, int, int)
{
    return std::string(factory) == "mediaFileFind.factory.create" ? 77 : 0;
}

struct SynopsisPushes {
    std::mutex mutex;
    std::condition_variable changed;
    int objects = 0;
    int states = 0;
    int stateCount = 0;
    uint32_t taskId = 0;
    std::string snapshot;
    bool waitUntil(const std::function<bool(SynopsisPushes&)>& done)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return done(*this); });
    }
};
SynopsisPushes* g_synopsisPushes = nullptr;

int onSynopsisObject(long, tagNET_VIDEOSYNOPSIS_OBJECT_DATA* data, char* binary, uint32_t length, long long, void*)
{
    std::lock_guard<std::mutex> lock(g_synopsisPushes->mutex);
    ++g_synopsisPushes->objects;
    g_synopsisPushes->taskId = data->nTaskID;
    g_synopsisPushes->snapshot.assign(binary, length);
    g_synopsisPushes->changed.notify_all();
    return 0;
}

int onSynopsisState(long, tagNET_VIDEOSYNOPSIS_STATE_INFO*, int count, long long, void*)
{
    std::lock_guard<std::mutex> lock(g_synopsisPushes->mutex);
    ++g_synopsisPushes->states;
    g_synopsisPushes->stateCount = count;
    g_synopsisPushes->changed.notify_all();
    return 0;
}

int g_addFileStates = 0;
std::string g_addedFile;
void onAddFile(long, long, tagNET_CB_ADDFILE_STATE* state, int, long)
{
    std::lock_guard<std::mutex> lock(g_synopsisPushes->mutex);
    ++g_addFileStates;
    g_addedFile = state->pszFileName ? state->pszFileName : "";
    g_synopsisPushes->changed.notify_all();
}

struct Synopsis : ::testing::Test {
    Synopsis() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::DevNewConfig, std::make_unique<CDevNewConfig>(&device.manager));
        device.manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<inteltest::OpenSessions>());
        device.manager.ModuleHooks().GetInstance = &findObject;
        int olderProtocol = 5;
        device.device->set_info(device.device, 1, &olderProtocol);
        g_synopsisPushes = &pushes;
        for (const char* method : {"videoSynopsisServer.attachObject", "videoSynopsisServer.attachState",
                                   "videoSynopsisServer.pause", "videoSynopsisServer.detachObject",
                                   "videoSynopsisServer.detachState", "mediaFileFind.findFile", "mediaFileFind.close"})
            scripted.answerJson(method, R"({"result": true})");
        scripted.answerJson("videoSynopsisServer.add", R"({"result": true, "params": {"taskID": [7, 8, 9]}})");
        scripted.answerJson("videoSynopsisServer.addPreTask", R"({"result": true, "params": {"taskID": [7, 8, 9]}})");
    }
    ~Synopsis() override
    {
        module.Uninit();
        g_synopsisPushes = nullptr;
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }
    long loadObjects(uint32_t* ids, int count)
    {
        tagNET_IN_REALLOAD_OBJECTDATA in{sizeof in, count, ids, 1, 5000, &onSynopsisObject, 0};
        tagNET_OUT_REALLOAD_OBJECTDATA out{};
        out.dwSize = sizeof out;
        const long handle = module.RealLoadObjectData(login(), &in, &out);
        EXPECT_EQ(handle, static_cast<long>(out.lRealLoadHandle));
        return handle;
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    SynopsisPushes pushes;
    CVideoSynopsis module{&device.manager};
};

} // namespace

TEST_F(Synopsis, TasksAddedPreparedPausedAndTheirChecks)
{
    scripted.start();
    tagNET_FILEPATH_INFO file{};
    file.bFileType = 1;
    strcpy(file.stuLocalFile.szFilePath, "/a.dav");
    auto add = std::make_unique<tagNET_IN_ADD_VIDEOSYNOPSIS>();
    add->dwSize = sizeof *add;
    add->pFilePathInfo = &file;
    add->nFileCount = 1;
    add->nWaitTime = 5000;
    uint32_t ids[2] = {};
    tagNET_OUT_ADD_VIDEOSYNOPSIS added{sizeof added, ids, 2};
    device.manager.SetLastError(0);
    EXPECT_EQ(0, module.addTask(login(), add.get(), &added)) << "three ids do not fit two";
    EXPECT_EQ(0u, device.manager.GetLastError()) << "a reply that came leaves no error";
    const auto sent = scripted.sentOf("videoSynopsisServer.add");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(20u, sent[0].first["id"].asUInt() % 256);
    EXPECT_EQ("/a.dav", sent[0].first["params"]["fileList"][0u]["LocalFilePath"].asString());

    tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS pre{sizeof pre, &file, 1, 0, ""};
    tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS prepared{sizeof prepared, ids, 2};
    EXPECT_EQ(1, module.preTask(login(), &pre, &prepared)) << "a wait of 0 takes the network wait";
    EXPECT_EQ(2u, prepared.nTaskIDCount);
    EXPECT_EQ(8u, ids[1]);

    tagNET_IN_PAUSE_VIDEOSYNOPSIS resume{sizeof resume, 0, ids, 2, 0};
    EXPECT_EQ(0, module.resumeTask(login(), &resume));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, device.manager.GetLastError());
    tagNET_IN_REMOVE_VIDEOSYNOPSIS remove{sizeof remove, ids, 2, 0, 1};
    EXPECT_EQ(0, module.removeTask(login(), &remove));
    EXPECT_TRUE(scripted.sentOf("videoSynopsisServer.resume").empty()) << "a wait of 0 is not sent";
    EXPECT_TRUE(scripted.sentOf("videoSynopsisServer.remove").empty());
    tagNET_IN_PAUSE_VIDEOSYNOPSIS pause{sizeof pause, 1, ids, 2, 3000};
    EXPECT_EQ(1, module.pauseTask(login(), &pause));
    EXPECT_EQ(1u, scripted.sentOf("videoSynopsisServer.pause").size());

    tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS noFiles{sizeof noFiles, nullptr, 0, 0, ""};
    EXPECT_EQ(0, module.preTask(login(), &noFiles, &prepared));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, device.manager.GetLastError());
    EXPECT_EQ(0, module.preTask(0, &pre, &prepared));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
}

TEST_F(Synopsis, QueryWithoutRoomReturnsOnlyTheCounts)
{
    scripted.answerJson("videoSynopsisServer.doFindTaskInfo",
                        R"({"result": true, "params": {"found": 2, "totalCount": 9, "results": [{"RecNo": 1}, {"RecNo": 2}]}})");
    scripted.start();
    tagNET_QUERY_VSTASK_INFO task{sizeof task, 3};
    tagNET_IN_QUERY_VIDEOSYNOPSIS in{sizeof in, 0, 2, 0, &task, 5000};
    tagNET_OUT_QUERY_VIDEOSYNOPSIS out{sizeof out, 0, 0, nullptr, 0};
    ASSERT_EQ(1, module.queryTaskInfo(login(), &in, &out));
    EXPECT_EQ(9u, out.nTotalCount);
    EXPECT_EQ(2u, out.nFoundCount);
    EXPECT_EQ(3u, scripted.sentOf("videoSynopsisServer.doFindTaskInfo")[0].first["params"]["condition"]["taskID"].asUInt());

    // Records stepped by the caller's own (older) record size both ways.
    const uint32_t older = offsetof(tagNET_VSTASK_INFO, stuModuleInfo);
    std::vector<char> records(2 * older, '\0');
    for (int i = 0; i < 2; ++i) reinterpret_cast<tagNET_VSTASK_INFO*>(&records[i * older])->dwSize = older;
    out = {sizeof out, 0, 0, records.data(), 2};
    ASSERT_EQ(1, module.queryTaskInfo(login(), &in, &out));
    EXPECT_EQ(2u, reinterpret_cast<tagNET_VSTASK_INFO*>(&records[older])->nTaskID);
    in.nCount = 0;
    EXPECT_EQ(0, module.queryTaskInfo(login(), &in, &out));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, device.manager.GetLastError());
}

TEST_F(Synopsis, ObjectDataEndsWhenItsLastTaskStops)
{
    scripted.start();
    uint32_t ids[] = {1, 2};
    const long handle = loadObjects(ids, 2);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    const auto attach = scripted.sentOf("videoSynopsisServer.attachObject");
    ASSERT_EQ(1u, attach.size());
    EXPECT_TRUE(devsdktest::jqHolds(attach[0].first.toStyledString(),
                                    R"(.params | .taskID == [1, 2] and .objectSnapshotFile == true and (.proc | type == "number"))"));
    EXPECT_EQ(32u, attach[0].first["id"].asUInt() % 256);
    ASSERT_TRUE(scripted.push("videoSynopsisServer.attachObject",
                              R"({"method": "client.notifyObject", "params": {"taskID": 2, "object": {"ObjectID": 5}}})",
                              "SNAP"));
    ASSERT_TRUE(pushes.waitUntil([](SynopsisPushes& p) { return p.objects == 1; }));
    EXPECT_EQ(2u, pushes.taskId);
    EXPECT_EQ("SNAP", pushes.snapshot);

    uint32_t first[] = {1}, second[] = {2};
    tagNET_IN_STOPLOAD_OBJECTDATA stop{sizeof stop, 1, first};
    EXPECT_EQ(0, module.StopLoadObjectData(handle, &stop));
    ASSERT_EQ(1u, sentCount("videoSynopsisServer.detachObject", 1));
    EXPECT_EQ(1u, scripted.sentOf("videoSynopsisServer.detachObject")[0].first["params"]["taskID"][0u].asUInt());
    EXPECT_EQ(1u, module.ObjectDataCount()) << "task 2 keeps the handle";
    stop.pnTaskID = second;
    EXPECT_EQ(0, module.StopLoadObjectData(handle, &stop));
    EXPECT_EQ(0u, module.ObjectDataCount());
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopLoadObjectData(handle, &stop)) << "a third stop";
    stop.dwSize = 0;
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.StopLoadObjectData(handle, &stop));
}

TEST_F(Synopsis, StateWaitDefaultsAndSixtyFourSources)
{
    scripted.start();
    uint32_t ids[] = {4};
    tagNET_IN_REALLAOD_SYNOPSISSTATE in{sizeof in, 1, ids, -5, &onSynopsisState, 0};
    tagNET_OUT_REALLOAD_SYNOPSISSTATE out{};
    out.dwSize = sizeof out;
    const long handle = module.RealLoadSynopsisState(login(), &in, &out);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(1000, in.nWaitTime) << "the default wait reaches the caller's input";
    std::string seventy;
    for (int i = 0; i < 70; ++i) seventy += std::string(i ? "," : "") + R"({"taskID": 4})";
    ASSERT_TRUE(scripted.push("videoSynopsisServer.attachState",
                              R"({"method": "client.notifyState", "params": {"synopsisSource": [)" + seventy + "]}}"));
    ASSERT_TRUE(pushes.waitUntil([](SynopsisPushes& p) { return p.states == 1; }));
    EXPECT_EQ(64, pushes.stateCount);
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_PARAM), module.StopLoadSynopsisState(0, nullptr));
    EXPECT_EQ(0, module.CloseChannelOfDevice(device.device));
    EXPECT_EQ(0u, module.StateCount());
    tagNET_IN_STOPLOAD_SYNOPSISSTATE stop{sizeof stop, 1, ids};
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.StopLoadSynopsisState(handle, &stop));
}

TEST_F(Synopsis, RefusedAttachLeavesNothing)
{
    scripted.answerJson("videoSynopsisServer.attachObject", R"({"result": false})");
    scripted.start();
    uint32_t ids[] = {1};
    EXPECT_EQ(0, loadObjects(ids, 1));
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError());
    EXPECT_EQ(0u, module.ObjectDataCount());
}

TEST_F(Synopsis, FileSearchConditionsPagesAndClose)
{
    scripted.answerJson("mediaFileFind.findNextFile",
                        R"({"result": true, "params": {"infos": [{"FilePath": "/s1.dav", "Length": 10},)"
                        R"({"FilePath": "/s2.dav"}, {"FilePath": "/s3.dav"}]}})");
    scripted.start();
    auto query = std::make_unique<__NET_SYNOPSIS_QUERY_VIDEO_PARAM>();
    query->dwSize = sizeof *query;
    query->nQueryMask = 3;
    query->stuStartTime = {2026, 12, 1, 0, 0, 0};
    query->stuEndTime = {2026, 12, 2, 0, 0, 0};
    query->nFileNameNum = 12;
    for (int i = 0; i < 10; ++i) snprintf(query->szFileName[i], sizeof query->szFileName[i], "/f%d.dav", i);
    tagNET_IN_FIND_SYNOPSISFILE in{sizeof in, 0, query.get(), 5000};
    tagNET_OUT_FIND_SYNOPSISFILE out{};
    out.dwSize = sizeof out;
    const long handle = module.FindSynopsisFile(login(), &in, &out);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(handle, static_cast<long>(out.lFindHandle));
    const std::string first = scripted.sentOf("mediaFileFind.findFile")[0].first.toStyledString();
    EXPECT_TRUE(devsdktest::jqHolds(first, R"(.object == 77 and .id % 256 == 35)"));
    EXPECT_TRUE(devsdktest::jqHolds(first, R"(.params.condition | (.File | length == 10) and .StartTime == "2026-12-01 00:00:00" and .Flags == ["OriginalVideo"])"))
        << "twelve names send ten";

    query->stuEndTime = {2026, 11, 30, 0, 0, 0};
    const long backwards = module.FindSynopsisFile(login(), &in, &out);
    ASSERT_NE(0, backwards);
    EXPECT_TRUE(devsdktest::jqHolds(scripted.sentOf("mediaFileFind.findFile")[1].first.toStyledString(),
                                    R"(.params.condition | has("StartTime") or has("EndTime") | not)"))
        << "an end before the start sends no times";
    in.emQueryType = 7;
    const long other = module.FindSynopsisFile(login(), &in, &out);
    ASSERT_NE(0, other);
    EXPECT_TRUE(devsdktest::jqHolds(scripted.sentOf("mediaFileFind.findFile")[2].first.toStyledString(),
                                    R"(.params.condition == null)"));
    EXPECT_EQ(3u, module.FileSearchCount());

    // Synopsis videos (type 1) come as short records.
    __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM synopsisVideos{sizeof synopsisVideos, 12};
    tagNET_IN_FIND_SYNOPSISFILE videos{sizeof videos, 1, &synopsisVideos, 5000};
    const long shortHandle = module.FindSynopsisFile(login(), &videos, &out);
    ASSERT_NE(0, shortHandle);
    ShortSynopsisFileRecord files[4]{};
    tagNET_IN_FINDNEXT_SYNOPSISFILE next{sizeof next, 4, 0, files, sizeof files, 5000};
    tagNET_OUT_FINDNEXT_SYNOPSISFILE page{sizeof page, -1};
    EXPECT_EQ(3, module.FindNextFile(shortHandle, &next, &page));
    EXPECT_EQ(3, page.nRetFileCount);
    EXPECT_STREQ("/s2.dav", files[1].szFilePath);
    EXPECT_EQ(77u, scripted.sentOf("mediaFileFind.findNextFile")[0].first["object"].asUInt());
    next.nBufLen = sizeof(ShortSynopsisFileRecord);
    EXPECT_EQ(-1, module.FindNextFile(shortHandle, &next, &page));
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError()) << "three records do not fit one";

    EXPECT_EQ(0, module.FindClose(shortHandle));
    EXPECT_EQ(1u, sentCount("mediaFileFind.close", 1));
    EXPECT_EQ(static_cast<int>(CLIENT_ERR_INVALID_HANDLE), module.FindClose(shortHandle)) << "a second close";
    EXPECT_EQ(-1, module.FindNextFile(shortHandle, &next, &page));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
    EXPECT_EQ(0, page.nRetFileCount);
    EXPECT_EQ(0, module.CloseChannelOfDevice(device.device));
    EXPECT_EQ(0u, module.FileSearchCount());
    EXPECT_EQ(1u, scripted.sentOf("mediaFileFind.close").size()) << "a removed device's searches are dropped silently";
}

// A page waiting on a silent device holds up no other login's search: its
// pages and its close go on while the first caller still waits.
TEST_F(Synopsis, ASilentDeviceHoldsUpNoOtherLoginsSearch)
{
    const char* page = R"({"result": true, "params": {"infos": [{"FilePath": "/s1.dav"}, {"FilePath": "/s2.dav"}]}})";
    scripted.silence("mediaFileFind.findNextFile");
    scripted.start();
    devsdktest::FakeDevice saneFake;
    afk_device_s* sane = mgrtest::loginTo(device.manager, saneFake);
    ASSERT_NE(nullptr, sane);
    devsdktest::ScriptedDevice saneScripted(saneFake);
    for (const char* method : {"mediaFileFind.findFile", "mediaFileFind.close"})
        saneScripted.answerJson(method, R"({"result": true})");
    saneScripted.answerJson("mediaFileFind.findNextFile", page);
    saneScripted.start();

    __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM videos{sizeof videos, 12};
    tagNET_IN_FIND_SYNOPSISFILE find{sizeof find, 1, &videos, 5000};
    tagNET_OUT_FIND_SYNOPSISFILE found{};
    found.dwSize = sizeof found;
    const long stalled = module.FindSynopsisFile(login(), &find, &found);
    const long other = module.FindSynopsisFile(reinterpret_cast<long>(sane), &find, &found);
    ASSERT_NE(0, stalled);
    ASSERT_NE(0, other);

    std::atomic<bool> stalledDone{false};
    auto waiting = std::async(std::launch::async, [&] {
        ShortSynopsisFileRecord files[4]{};
        tagNET_IN_FINDNEXT_SYNOPSISFILE next{sizeof next, 4, 0, files, sizeof files, 12000};
        tagNET_OUT_FINDNEXT_SYNOPSISFILE count{sizeof count, -1};
        const int result = module.FindNextFile(stalled, &next, &count);
        stalledDone = true;
        return result;
    });
    ASSERT_TRUE(devsdktest::waitFor([&] { return !scripted.sentOf("mediaFileFind.findNextFile").empty(); }));

    ShortSynopsisFileRecord files[4]{};
    tagNET_IN_FINDNEXT_SYNOPSISFILE next{sizeof next, 4, 0, files, sizeof files, 5000};
    tagNET_OUT_FINDNEXT_SYNOPSISFILE count{sizeof count, -1};
    EXPECT_EQ(2, module.FindNextFile(other, &next, &count));
    EXPECT_STREQ("/s2.dav", files[1].szFilePath);
    EXPECT_EQ(0, module.FindClose(other));
    EXPECT_FALSE(stalledDone) << "the other login's search waited for the silent device";

    EXPECT_EQ(-1, waiting.get());
    EXPECT_EQ(0, module.FindClose(stalled));
    device.manager.Logout_Dev(reinterpret_cast<long>(sane));
}

TEST_F(Synopsis, DownloadGoesThroughTheMultiFileDownload)
{
    device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
    device.manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&device.manager));
    scripted.offer({});
    scripted.start();
    tagNET_DOWNLOADFILE_INFO file{};
    file.dwSize = sizeof file;
    tagNET_IN_DOWNLOAD_SYNOPSISFILE in{sizeof in, 1, &file, nullptr, 0, 3000};
    tagNET_OUT_DOWNLOAD_SYNOPSISFILE out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, module.DownLoadSynosisFile(login(), &in, &out));
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError()) << "a device without the file reader";
    EXPECT_FALSE(scripted.methods().empty()) << "the multi-file download asked the device";
    in.nFileCount = 0;
    EXPECT_EQ(0, module.DownLoadSynosisFile(login(), &in, &out));
    EXPECT_EQ(CLIENT_ERR_INVALID_PARAM, device.manager.GetLastError());
}

TEST_F(Synopsis, AddFileStateUntilTheDetach)
{
    scripted.answerJson("storage.factory.instance", R"({"result": 5})");
    for (const char* method : {"storage.attachAddFileInfoState", "storage.detachAddFileInfoState", "storage.destroy"})
        scripted.answerJson(method, R"({"result": true})");
    scripted.start();
    g_addFileStates = 0;
    tagNET_IN_ADDFILE_STATE in{sizeof in, &onAddFile, 0};
    tagNET_OUT_ADDFILE_STATE out{sizeof out};
    const long handle = module.AttachAddFileState(login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(5u, scripted.sentOf("storage.attachAddFileInfoState").at(0).first["object"].asUInt());
    ASSERT_TRUE(scripted.push("storage.attachAddFileInfoState",
                              R"({"method": "client.notifyAddFileInfoState", "params": {"files": [{"fileName": "/a.dav", "state": "Done"}]}})"));
    ASSERT_TRUE(pushes.waitUntil([](SynopsisPushes&) { return g_addFileStates == 1; }));
    EXPECT_EQ("/a.dav", g_addedFile);
    EXPECT_EQ(1, module.DetachAddFileState(handle));
    EXPECT_EQ(1u, sentCount("storage.detachAddFileInfoState", 1));
    EXPECT_EQ(1u, sentCount("storage.destroy", 1));
    EXPECT_EQ(0, module.DetachAddFileState(handle));
    EXPECT_EQ(CLIENT_ERR_INVALID_HANDLE, device.manager.GetLastError());
    EXPECT_EQ(0u, module.AddFileCount());
}

namespace {

// A subscriber that ends its add-file subscription from inside the callback.
struct SelfDetach {
    CVideoSynopsis* module = nullptr;
    long handle = 0;
    std::atomic<int> calls{0};
    std::atomic<int> detached{-1};
};
SelfDetach* g_selfDetach = nullptr;

void detachFromCallback(long, long attach, tagNET_CB_ADDFILE_STATE*, int, long)
{
    ++g_selfDetach->calls;
    g_selfDetach->detached = g_selfDetach->module->DetachAddFileState(attach);
}

} // namespace

TEST_F(Synopsis, AddFileStateDetachedFromItsOwnCallback)
{
    scripted.answerJson("storage.factory.instance", R"({"result": 5})");
    for (const char* method : {"storage.attachAddFileInfoState", "storage.detachAddFileInfoState", "storage.destroy"})
        scripted.answerJson(method, R"({"result": true})");
    scripted.start();
    SelfDetach self;
    self.module = &module;
    g_selfDetach = &self;
    tagNET_IN_ADDFILE_STATE in{sizeof in, &detachFromCallback, 0};
    tagNET_OUT_ADDFILE_STATE out{sizeof out};
    const long handle = module.AttachAddFileState(login(), &in, &out, 5000);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    ASSERT_TRUE(scripted.push("storage.attachAddFileInfoState",
                              R"({"method": "client.notifyAddFileInfoState", "params": {"files": [{"fileName": "/a.dav"}]}})"));
    // The detach returns inside the callback instead of waiting for it.
    ASSERT_TRUE(devsdktest::waitFor([&] { return self.detached.load() != -1; }, 20000));
    EXPECT_EQ(1, self.detached.load());
    EXPECT_EQ(1u, sentCount("storage.detachAddFileInfoState", 1));
    EXPECT_EQ(1u, sentCount("storage.destroy", 1));
    EXPECT_EQ(0u, module.AddFileCount());
    scripted.push("storage.attachAddFileInfoState",
                  R"({"method": "client.notifyAddFileInfoState", "params": {"files": [{"fileName": "/b.dav"}]}})");
    // The receive thread still serves the login: a later exchange, answered
    // after that push on the same link, goes through.
    uint32_t ids[] = {6};
    EXPECT_NE(0, loadObjects(ids, 1));
    EXPECT_EQ(1, self.calls.load()) << "no callback after the detach";
    module.Uninit();
    g_selfDetach = nullptr;
}
