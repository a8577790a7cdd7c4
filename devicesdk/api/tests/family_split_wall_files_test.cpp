// The split, monitor-wall, matrix, record-information, file-stream and
// backup-restore exports: their frame over unknown and bridge logins and
// unknown handles, the login's use count on every refusal, their entry and
// leave lines, and one file stream read end to end on the stand-in device.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "display/MonitorWallDisplay.h"
#include "display/SplitOsd.h"
#include "media/record/FileStream.h"
#include "media/record/RecBakRestoreMdl.h"
#include "qxdvr/dvrinterface.h"

using apitest::hex;

namespace {

// The login the bridge tests make the bridge claim (its checks are wrapped
// at link time for the whole test program).
const LLONG kClaimedBridgeLogin = static_cast<LLONG>(0x5a5a00000000a5a5LL);
const LLONG kUnknownWallHandle = static_cast<LLONG>(0x7f0000001234LL);

struct WallFileCall {
    const char* name;
    std::function<long(LLONG)> call;
    bool bridgeRefused = false; // the AV network library's logins get 0x80000017
};

#define LOGIN_ROW(name, ...) WallFileCall{#name, [](LLONG login) { return static_cast<long>(name(__VA_ARGS__)); }}
#define RECORDS_ROW(name) LOGIN_ROW(name, login, nullptr, nullptr, 300)

std::vector<WallFileCall> wallFileCalls()
{
    std::vector<WallFileCall> rows = {
        LOGIN_ROW(CLIENT_GetSplitCaps, login, 0, nullptr, 300),
        LOGIN_ROW(CLIENT_GetSplitMode, login, 0, nullptr, 300),
        LOGIN_ROW(CLIENT_SetSplitMode, login, 0, nullptr, 300),
        LOGIN_ROW(CLIENT_GetSplitGroupCount, login, 0, 1, nullptr, 300),
        LOGIN_ROW(CLIENT_GetVideoOutCaps, login, 0, nullptr, 300),
        LOGIN_ROW(CLIENT_SetVideoOutOption, login, 0, nullptr, 300),
        LOGIN_ROW(CLIENT_QueryVideoOutWindows, login, 0, nullptr, 0, nullptr, 300),
        RECORDS_ROW(CLIENT_OpenSplitWindow),
        RECORDS_ROW(CLIENT_CloseSplitWindow),
        RECORDS_ROW(CLIENT_SetSplitWindowRect),
        RECORDS_ROW(CLIENT_GetSplitWindowRect),
        RECORDS_ROW(CLIENT_SetSplitTopWindow),
        RECORDS_ROW(CLIENT_GetSplitWindowsInfo),
        RECORDS_ROW(CLIENT_LoadSplitCollection),
        RECORDS_ROW(CLIENT_SaveSplitCollection),
        RECORDS_ROW(CLIENT_GetSplitCollections),
        RECORDS_ROW(CLIENT_RenameSplitCollection),
        RECORDS_ROW(CLIENT_DeleteSplitCollection),
        RECORDS_ROW(CLIENT_SetDecodePolicy),
        RECORDS_ROW(CLIENT_GetDecodePolicy),
        RECORDS_ROW(CLIENT_SetSplitAudioOuput),
        RECORDS_ROW(CLIENT_GetSplitAudioOuput),
        LOGIN_ROW(CLIENT_OperateSplitPlayer, login, 0, nullptr, nullptr, 300),
        RECORDS_ROW(CLIENT_EnumVideoOutModes),
        RECORDS_ROW(CLIENT_PowerControl),
        RECORDS_ROW(CLIENT_LoadMonitorWallCollection),
        RECORDS_ROW(CLIENT_SaveMonitorWallCollection),
        RECORDS_ROW(CLIENT_GetMonitorWallCollections),
        RECORDS_ROW(CLIENT_RenameMonitorWallCollection),
        RECORDS_ROW(CLIENT_SetDisplayMode),
        RECORDS_ROW(CLIENT_GetDisplayMode),
        RECORDS_ROW(CLIENT_MonitorWallGetScene),
        LOGIN_ROW(CLIENT_QueryProductionDefinition, login, nullptr, 300),
        LOGIN_ROW(CLIENT_QuerySystemStatus, login, nullptr, 300),
        LOGIN_ROW(CLIENT_QueryMatrixCardInfo, login, nullptr, 300),
        RECORDS_ROW(CLIENT_GetISCSITargets),
        LOGIN_ROW(CLIENT_GetStorageDeviceInfo, login, nullptr, nullptr, 300),
        LOGIN_ROW(CLIENT_GetStorageDeviceNames, login, nullptr, 0, nullptr, 300),
        RECORDS_ROW(CLIENT_OrganizationAddNodes),
        RECORDS_ROW(CLIENT_OrganizationDeleteNodes),
        RECORDS_ROW(CLIENT_OrganizationGetNodes),
        RECORDS_ROW(CLIENT_OrganizationSetNode),
        RECORDS_ROW(CLIENT_MatrixGetCameras),
        RECORDS_ROW(CLIENT_MatrixSetCameras),
        RECORDS_ROW(CLIENT_MonitorWallSetScene),
        RECORDS_ROW(CLIENT_MonitorWallGetAttributeCaps),
        RECORDS_ROW(CLIENT_MonitorWallAutoAdjust),
        RECORDS_ROW(CLIENT_MonitorWallSetAttribute),
        RECORDS_ROW(CLIENT_MonitorWallSetBackLight),
        RECORDS_ROW(CLIENT_MonitorWallGetPowerSchedule),
        RECORDS_ROW(CLIENT_MonitorWallSetPowerSchedule),
        RECORDS_ROW(CLIENT_MonitorWallGetScrnCtrlParam),
        RECORDS_ROW(CLIENT_MonitorWallSetScrnCtrlParam),
        RECORDS_ROW(CLIENT_MonitorWallGetBackgroudColor),
        RECORDS_ROW(CLIENT_MonitorWallSetBackgroudColor),
        RECORDS_ROW(CLIENT_MonitorWallSwitchDisplaySignal),
        LOGIN_ROW(CLIENT_OperateMonitorWall, login, 0, nullptr, nullptr, 300),
        RECORDS_ROW(CLIENT_MonitorWallAttachTour),
        RECORDS_ROW(CLIENT_GetSplitOSD),
        RECORDS_ROW(CLIENT_SetSplitOSD),
        RECORDS_ROW(CLIENT_GetSplitOSDEx),
        RECORDS_ROW(CLIENT_SetSplitOSDEx),
        LOGIN_ROW(CLIENT_OperateSplit, login, 0, nullptr, nullptr, 300),
        RECORDS_ROW(CLIENT_SetBackupSources),
        RECORDS_ROW(CLIENT_MatrixSearch),
        RECORDS_ROW(CLIENT_GetMatrixTree),
        RECORDS_ROW(CLIENT_GetSuperiorMatrixList),
        RECORDS_ROW(CLIENT_MatrixAddCameras),
        RECORDS_ROW(CLIENT_MatrixAddCamerasByDevice),
        RECORDS_ROW(CLIENT_MatrixSwitch),
        RECORDS_ROW(CLIENT_AttachRecordInfo),
        LOGIN_ROW(CLIENT_StartQueryRecordFile, login, nullptr, nullptr),
        RECORDS_ROW(CLIENT_PlayAudioFile),
        RECORDS_ROW(CLIENT_DownLoadMultiFile),
        RECORDS_ROW(CLIENT_FindFrameInfo),
        RECORDS_ROW(CLIENT_FileStreamMotionMatch),
        LOGIN_ROW(CLIENT_StartRecordBackupRestore, login),
        LOGIN_ROW(CLIENT_GetSplitSource, login, 0, 0, nullptr, 0, nullptr, 300),
        LOGIN_ROW(CLIENT_SetSplitSource, login, 0, 0, nullptr, 0, 300),
        RECORDS_ROW(CLIENT_SetTourSource),
        RECORDS_ROW(CLIENT_GetTourSource),
        RECORDS_ROW(CLIENT_SetSplitSourceEx),
        RECORDS_ROW(CLIENT_SplitSetMultiSource),
        RECORDS_ROW(CLIENT_AttachSplitTour),
        RECORDS_ROW(CLIENT_AttachWindowsSource),
    };
    WallFileCall multi = LOGIN_ROW(CLIENT_MultiPlayBack, login, nullptr);
    multi.bridgeRefused = true;
    rows.push_back(multi);
    return rows;
}

#undef RECORDS_ROW
#undef LOGIN_ROW

using apitest::useCount;

// A logged-in stand-in device that lists no methods: the modules refuse
// what it would be asked before waiting for it.
struct SilentDevice {
    SilentDevice()
    {
        script.offer({});
        script.start();
    }
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script{fake};
    const LLONG login = sdk.Login(fake);
};

} // namespace

// Logins the manager does not hold fail before any module with 0x80000004
// and no leave line; the AV network library's are not served here either.
TEST(FamilySplitWallFiles, UnknownAndBridgeLoginsAreRefusedByTheFrame)
{
    apitest::Session sdk;
    for (const WallFileCall& row : wallFileCalls()) {
        for (const LLONG login : {LLONG{0}, kUnknownWallHandle, kClaimedBridgeLogin}) {
            const bool refusedAsBridge = row.bridgeRefused && login == kClaimedBridgeLogin;
            g_Manager.SetLastError(1);
            sdk.NewLog();
            EXPECT_EQ(0, row.call(login)) << row.name << " " << login;
            EXPECT_EQ(hex(refusedAsBridge ? 0x80000017 : 0x80000004), hex(g_Manager.GetLastError()))
                << row.name << " " << login;
            const std::string log = sdk.NewLog();
            EXPECT_NE(std::string::npos, log.find(std::string("Enter ") + row.name + ".")) << log;
            EXPECT_EQ(std::string::npos, log.find("Leave ")) << row.name << '\n' << log;
            EXPECT_EQ(!refusedAsBridge, log.find("Invalid login handle:" + apitest::pointerText(login)) !=
                                            std::string::npos)
                << row.name << '\n'
                << log;
        }
    }
}

// A known login whose call fails in its module (missing records, a device
// that lists none of the methods) writes the leave line and gives the use
// reference back, so a logout right after does not wait.
TEST(FamilySplitWallFiles, ModuleRefusalsGiveTheLoginBack)
{
    SilentDevice device;
    apitest::Session& sdk = device.sdk;
    devsdktest::ScriptedDevice& script = device.script;
    const LLONG login = device.login;
    ASSERT_NE(0, login);
    const int before = useCount(login);
    for (const WallFileCall& row : wallFileCalls()) {
        g_Manager.SetLastError(1);
        sdk.NewLog();
        EXPECT_EQ(0, row.call(login)) << row.name;
        EXPECT_EQ(0x80000000u, g_Manager.GetLastError() & 0xffff0000u) << row.name << " " << hex(g_Manager.GetLastError());
        EXPECT_EQ(before, useCount(login)) << row.name;
        const std::string log = sdk.NewLog();
        EXPECT_NE(std::string::npos, log.find(std::string("Leave ") + row.name + ".")) << row.name << '\n' << log;
    }
    // Without somewhere to write the capabilities the module is not asked.
    const size_t sent = script.jsonRequests().size();
    EXPECT_FALSE(CLIENT_GetVideoOutCaps(login, 0, nullptr, 300));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    EXPECT_EQ(sent, script.jsonRequests().size());
    EXPECT_EQ(before, useCount(login));
    EXPECT_TRUE(CLIENT_Logout(login));
}

// Handles the modules never made, or made and closed: FALSE with
// 0x80000004 from the module, and the leave line with ret 0.
TEST(FamilySplitWallFiles, UnknownServiceHandlesFailInTheirModule)
{
    apitest::Session sdk;
    __NET_IN_FINDNEXT_FRAMEINFO_PRAM next{sizeof next, 10};
    __NET_OUT_FINDNEXT_FRAMEINFO_PRAM frames{sizeof frames, nullptr, 0, 0};
    tagNET_FILE_STREAM_TAG_INFO tag{};
    tag.dwSize = sizeof tag;
    tagNET_IN_FILE_STREAM_TAGS_INFO tags{sizeof tags, 1, &tag};
    tagNET_OUT_FILE_STREAM_TAGS_INFO tagsOut{sizeof tagsOut};
    tagNET_FILE_STREAM_TAG_INFO_EX read[2] = {};
    for (auto& one : read) one.dwSize = sizeof one;
    tagNET_IN_FILE_STREAM_GET_TAGS_INFO get{sizeof get};
    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO got{sizeof got, 2, 0, read};
    tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO filter{};
    filter.dwSize = sizeof filter;
    tagQX_IN_ADD_RECORD_BACKUP_RESTORE_TASK add{};
    add.dwSize = sizeof add;
    tagQX_IN_REMOVE_RECORD_BACKUP_RESTORE_TASK remove{};
    remove.dwSize = sizeof remove;
    tagQX_IN_QUERY_RECORD_BACKUP_RESTORE_TASK query{};
    query.dwSize = sizeof query;
    tagQX_OUT_QUERY_RECORD_BACKUP_RESTORE_TASK tasks{};
    tasks.dwSize = sizeof tasks;
    struct Row {
        const char* name;
        std::function<BOOL(LLONG)> call;
        // The file-stream module reads a handle of 0 as a missing argument.
        unsigned int zeroCode = 0x80000004;
    };
    const Row rows[] = {
        {"CLIENT_MonitorWallDetachTour", [](LLONG h) { return CLIENT_MonitorWallDetachTour(h); }},
        {"CLIENT_DetachRecordInfo", [](LLONG h) { return CLIENT_DetachRecordInfo(h); }},
        {"CLIENT_StopLoadMultiFile", [](LLONG h) { return CLIENT_StopLoadMultiFile(h); }},
        {"CLIENT_FindNextFrameInfo", [&](LLONG h) { return CLIENT_FindNextFrameInfo(h, &next, &frames, 300); },
         0x80000007},
        {"CLIENT_FileStreamSetTags", [&](LLONG h) { return CLIENT_FileStreamSetTags(h, &tags, &tagsOut, 300); }},
        {"CLIENT_FileStreamGetTags", [&](LLONG h) { return CLIENT_FileStreamGetTags(h, &get, &got, 300); }},
        {"CLIENT_FileStreamClearTags", [&](LLONG h) { return CLIENT_FileStreamClearTags(h, &tags, &tagsOut, 300); }},
        {"CLIENT_FileStreamFilterTags", [&](LLONG h) { return CLIENT_FileStreamFilterTags(h, &filter, &got, 300); }},
        {"CLIENT_FindFrameInfoClose", [](LLONG h) { return CLIENT_FindFrameInfoClose(h); }, 0x80000007},
        {"CLIENT_AddRecordBackupRestoreTask", [&](LLONG h) { return CLIENT_AddRecordBackupRestoreTask(h, &add, 300); }},
        {"CLIENT_RemoveRecordBackupRestoreTask",
         [&](LLONG h) { return CLIENT_RemoveRecordBackupRestoreTask(h, &remove, 300); }},
        {"CLIENT_QueryRecordBackupRestoreTask",
         [&](LLONG h) { return CLIENT_QueryRecordBackupRestoreTask(h, &query, &tasks, 300); }},
    };
    for (const Row& row : rows) {
        for (const LLONG handle : {LLONG{0}, kUnknownWallHandle}) {
            g_Manager.SetLastError(1);
            sdk.NewLog();
            EXPECT_FALSE(row.call(handle)) << row.name;
            EXPECT_EQ(hex(handle ? 0x80000004 : row.zeroCode), hex(g_Manager.GetLastError())) << row.name << " " << handle;
            const std::string log = sdk.NewLog();
            EXPECT_NE(std::string::npos, log.find(std::string("Leave ") + row.name + ". [ret=0]"))
                << row.name << '\n'
                << log;
        }
    }
    // The stop of a restore session answers nothing, its failure is the last error.
    g_Manager.SetLastError(1);
    sdk.NewLog();
    CLIENT_StopRecordBackupRestore(kUnknownWallHandle);
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    const std::string stopped = sdk.NewLog();
    EXPECT_NE(std::string::npos, stopped.find("Leave CLIENT_StopRecordBackupRestore.")) << stopped;
    EXPECT_EQ(std::string::npos, stopped.find("Leave CLIENT_StopRecordBackupRestore. [")) << stopped;
    // A play handle that neither the live view nor the playback holds.
    for (const BOOL done : {CLIENT_SetDisplayRegion(kUnknownWallHandle, 1, nullptr, nullptr, TRUE),
                            CLIENT_SetPlayMethod(kUnknownWallHandle, 1, 2, 3, 4)}) {
        EXPECT_FALSE(done);
        EXPECT_NE(0u, g_Manager.GetLastError());
    }
}

// What the entry and leave lines show of the records and counts.
TEST(FamilySplitWallFiles, EntryAndLeaveLinesShowTheirFields)
{
    SilentDevice device;
    apitest::Session& sdk = device.sdk;
    const LLONG login = device.login;
    ASSERT_NE(0, login);

    tagQX_IN_WM_SET_DISPLAY_MODE mode{sizeof mode, 3, nullptr, 7, 1};
    sdk.NewLog();
    CLIENT_SetDisplayMode(login, &mode, nullptr, 300);
    EXPECT_NE(std::string::npos, sdk.NewLog().find("nMonitorWallID=3, pszBlockID=NULL, nTVID=7, nDisplayMode=1"));
    mode.pszBlockID = "block-2";
    CLIENT_SetDisplayMode(login, &mode, nullptr, 300);
    EXPECT_NE(std::string::npos, sdk.NewLog().find("pszBlockID=block-2"));
    // No record: the pointer form, and the module refuses it.
    EXPECT_FALSE(CLIENT_SetDisplayMode(login, nullptr, nullptr, 300));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    EXPECT_NE(std::string::npos, sdk.NewLog().find("pInParam=(nil)"));

    int count = 42;
    CLIENT_GetStorageDeviceNames(login, nullptr, 0, &count, 300);
    std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_GetStorageDeviceNames. [ret=0, pnRetCount=" +
                                          std::to_string(count) + ".]"))
        << log;
    CLIENT_GetStorageDeviceNames(login, nullptr, 0, nullptr, 300);
    log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_GetStorageDeviceNames. [ret=0]")) << log;
    CLIENT_GetStorageDeviceInfo(login, nullptr, nullptr, 300);
    EXPECT_NE(std::string::npos, sdk.NewLog().find("pszDevName=NULL"));
    EXPECT_TRUE(CLIENT_Logout(login));
}

// One recorded file opened as a "fileStream" on the stand-in device: its
// tags read through the handle the find wrote, then the stream closed once;
// the handle is unknown afterwards.
TEST(FamilySplitWallFiles, FileStreamTagsReadThroughTheFindHandle)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script(fake);
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    script.offer({"fileStream.factory.create", "fileStream.destroy", "fileStream.getTags", "fileStream.getFrameInfo"});
    script.answerJson("fileStream.factory.create", R"({"result":88})");
    script.answerJson("fileStream.destroy", R"({"result":true})");
    script.answerJson("fileStream.getTags",
                      R"({"result":true,"params":{"tags":[{"Time":"2026-12-17 08:00:01","Context":"door"}]}})");
    script.start();

    __NET_IN_FIND_FRAMEINFO_PRAM in{};
    in.dwSize = sizeof in;
    in.stuCondition.ch = 2;
    in.stuCondition.starttime = NET_TIME{2026, 12, 17, 8, 0, 0};
    in.stuCondition.endtime = NET_TIME{2026, 12, 17, 8, 1, 0};
    __NET_OUT_FIND_FRAMEINFO_PRAM out{sizeof out, 0};
    ASSERT_TRUE(CLIENT_FindFrameInfo(login, &in, &out, 5000)) << hex(g_Manager.GetLastError());
    ASSERT_NE(0, out.lFindHandle);

    tagNET_FILE_STREAM_TAG_INFO_EX read[4] = {};
    for (auto& tag : read) tag.dwSize = sizeof tag;
    tagNET_IN_FILE_STREAM_GET_TAGS_INFO get{sizeof get};
    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO got{sizeof got, 4, 0, read};
    ASSERT_TRUE(CLIENT_FileStreamGetTags(out.lFindHandle, &get, &got, 5000)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(1, got.nRetTagsCount);
    EXPECT_STREQ("door", read[0].szContext);
    EXPECT_EQ(8u, read[0].stuTime.dwHour);
    EXPECT_TRUE(devsdktest::jqAccepts({script.lastSent("fileStream.getTags")}));
    EXPECT_NE(std::string::npos, script.lastSent("fileStream.getTags").find("\"object\" : 88"))
        << script.lastSent("fileStream.getTags");

    EXPECT_TRUE(CLIENT_FindFrameInfoClose(out.lFindHandle));
    EXPECT_EQ(1u, script.sentOf("fileStream.destroy").size());
    EXPECT_FALSE(CLIENT_FindFrameInfoClose(out.lFindHandle));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    __NET_IN_FINDNEXT_FRAMEINFO_PRAM next{sizeof next, 10};
    __NET_OUT_FINDNEXT_FRAMEINFO_PRAM frames{sizeof frames, nullptr, 0, 0};
    EXPECT_FALSE(CLIENT_FindNextFrameInfo(out.lFindHandle, &next, &frames, 300));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    EXPECT_EQ(1u, script.sentOf("fileStream.destroy").size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

// The burn and all-in-one rows whose frame differs from their neighbours':
// the burn-state attach refuses an unknown login without the invalid-login
// line, the all-in-one upload serves no login of the AV network library and
// leaves the user value out of its entry line, the pause writes its flag's type.
TEST(FamilySplitWallFiles, BurnAndAllInOneRowsOfTheirOwn)
{
    apitest::Session sdk;
    sdk.NewLog();
    EXPECT_EQ(0, CLIENT_AttachBurnState(kUnknownWallHandle, nullptr, nullptr, 300));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_AttachBurnState.")) << log;
    EXPECT_EQ(std::string::npos, log.find("Invalid login handle")) << log;

    EXPECT_EQ(0, CLIENT_StartUploadAIOFile(kClaimedBridgeLogin, nullptr, nullptr, nullptr, 77));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("pOutParam=(nil), cbUploadFile=(nil)]")) << log;
    // The user value would be a field ("=77"); the time stamps may hold the digits.
    EXPECT_EQ(std::string::npos, log.find("=77")) << log;

    EXPECT_FALSE(CLIENT_PauseBurn(kUnknownWallHandle, TRUE));
    EXPECT_NE(std::string::npos, sdk.NewLog().find("Enter CLIENT_PauseBurn. [lBurnSession=" +
                                                   std::to_string(kUnknownWallHandle) + ", BOOL bPause=1.]"));
}

namespace {

template <class T>
std::unique_ptr<T> osdRecord()
{
    auto record = std::make_unique<T>();
    memset(record.get(), 0, sizeof *record);
    record->dwSize = sizeof *record;
    for (auto& osd : record->stuOSD) osd.dwSize = sizeof osd;
    return record;
}

} // namespace

// The older and the extended overlay reads reach the device as the same
// request on a split object of the call; the two operate functions refuse
// a type their tables do not hold before anything is sent.
TEST(FamilySplitWallFiles, SplitOverlaysAndOperationsReachTheMatrixModule)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script(fake);
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    script.offer({"split.getOSD", "split.factory.instance", "split.destroy"});
    script.answerJson("split.factory.instance", R"({"result":17})");
    script.answerJson("split.destroy", R"({"result":true})");
    script.answerJson("split.getOSD", R"({"result":true,"params":{"OSD":[{"Enable":true,"Content":"gate"}]}})");
    script.start();

    tagQX_IN_SPLIT_GET_OSD in{sizeof in, 1, 4};
    auto out = osdRecord<tagQX_OUT_SPLIT_GET_OSD>();
    ASSERT_TRUE(CLIENT_GetSplitOSD(login, &in, out.get(), 5000)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(1, out->nOSDNum);
    EXPECT_STREQ("gate", out->stuOSD[0].szContent);
    tagNET_IN_SPLIT_GET_OSD_EX exIn{sizeof exIn, 1, 4};
    auto ex = osdRecord<tagNET_OUT_SPLIT_GET_OSD_EX>();
    ASSERT_TRUE(CLIENT_GetSplitOSDEx(login, &exIn, ex.get(), 5000)) << hex(g_Manager.GetLastError());
    EXPECT_STREQ("gate", ex->stuOSD[0].szContent);
    const auto sent = script.sentOf("split.getOSD");
    ASSERT_EQ(2u, sent.size());
    for (const auto& request : sent)
        EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(request.first),
                                        R"(.params.window == 4 and .object == 17)"));
    EXPECT_EQ(2u, script.sentOf("split.destroy").size());

    const size_t before = script.jsonRequests().size();
    for (const int type : {-1, 21}) {
        EXPECT_FALSE(CLIENT_OperateSplit(login, type, nullptr, nullptr, 300)) << type;
        EXPECT_EQ(0x80000007u, g_Manager.GetLastError()) << type;
    }
    for (const int type : {-1, 10}) {
        EXPECT_FALSE(CLIENT_OperateMonitorWall(login, type, nullptr, nullptr, 300)) << type;
        EXPECT_EQ(0x80000007u, g_Manager.GetLastError()) << type;
    }
    EXPECT_EQ(before, script.jsonRequests().size());
    EXPECT_TRUE(CLIENT_Logout(login));
}
