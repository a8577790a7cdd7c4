// Every export of the configuration, state, log, push, control, record,
// playback and download families that takes a login handle: an unknown handle (zero, never issued, logged
// out) gives FALSE or 0 with 0x80000004 and no leave line; the functions
// whose module is not built answer 0x80000017 for a valid login; a failure
// is never TRUE.
#include <functional>
#include <string>
#include <vector>

#include "config/IOControlTypes.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "newconfig/DeviceRequests.h"
#include "rpc/JsonTime.h"

#include "ApiTestSupport.h"

namespace {

struct LoginHandleCall {
    const char* name;
    std::function<LLONG(LLONG)> call;
    bool standIn; // module not built: 0x80000017 for a valid login
};

std::vector<LoginHandleCall> rows()
{
    static char buffer[8192];
    static int length;
    static unsigned int returned;
    static NET_TIME time;
    static NET_TIME_EX timeEx;
    static NET_DEV_WORKSTATE state;
    static int error, restart;
    static NET_RECORDFILE_INFO file[1];
    static NET_RECORD_STATUS status;
    static NET_FURTHEST_RECORD_TIME furthest;
    static tagQX_IN_GET_ENCODE_PLAN plan;
    static tagQX_OUT_GET_ENCODE_PLAN planOut;
    static tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION byResolution;
    static tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION byResolutionOut;
    char* b = buffer;
    const int n = sizeof buffer;
    return {
        {"CLIENT_QueryConfig", [=](LLONG h) { return CLIENT_QueryConfig(h, 1, b, n, &length, 100); }, false},
        {"CLIENT_SetupConfig", [=](LLONG h) { return CLIENT_SetupConfig(h, 1, b, 16); }, false},
        {"CLIENT_QueryChannelName", [=](LLONG h) { return CLIENT_QueryChannelName(h, b, n, &length, 100); }, false},
        {"CLIENT_QueryRecordState", [=](LLONG h) { return CLIENT_QueryRecordState(h, b, n, &length, 100); }, false},
        {"CLIENT_QueryExtraRecordState",
         [=](LLONG h) { return CLIENT_QueryExtraRecordState(h, b, n, &length, nullptr, 100); }, false},
        {"CLIENT_SetupRecordState", [=](LLONG h) { return CLIENT_SetupRecordState(h, b, 4); }, false},
        {"CLIENT_SetupExtraRecordState", [=](LLONG h) { return CLIENT_SetupExtraRecordState(h, b, 4, nullptr); },
         false},
        {"CLIENT_QueryDeviceTime", [=](LLONG h) { return CLIENT_QueryDeviceTime(h, &time, 100); }, false},
        {"CLIENT_SetupDeviceTime", [=](LLONG h) { return CLIENT_SetupDeviceTime(h, &time); }, false},
        {"CLIENT_QueryDeviceTimeEx", [=](LLONG h) { return CLIENT_QueryDeviceTimeEx(h, &timeEx, 100); }, false},
        {"CLIENT_SetupDeviceTimeEx", [=](LLONG h) { return CLIENT_SetupDeviceTimeEx(h, &timeEx); }, false},
        {"CLIENT_QueryComProtocol", [=](LLONG h) { return CLIENT_QueryComProtocol(h, 0, b, n, &length, 100); },
         false},
        {"CLIENT_QuerySystemInfo", [=](LLONG h) { return CLIENT_QuerySystemInfo(h, 1, b, n, &length, 100); }, false},
        {"CLIENT_QueryIOControlState", [=](LLONG h) { return CLIENT_QueryIOControlState(h, 1, b, n, &length, 100); },
         false},
        {"CLIENT_IOControl", [=](LLONG h) { return CLIENT_IOControl(h, 1, b, 4); }, false},
        {"CLIENT_GetDEVWorkState", [=](LLONG h) { return CLIENT_GetDEVWorkState(h, &state, 100); }, false},
        {"CLIENT_QueryUserInfo", [=](LLONG h) { return CLIENT_QueryUserInfo(h, b, 100); }, false},
        {"CLIENT_QueryUserInfoEx", [=](LLONG h) { return CLIENT_QueryUserInfoEx(h, b, 100); }, false},
        {"CLIENT_QueryUserInfoNew", [=](LLONG h) { return CLIENT_QueryUserInfoNew(h, b, nullptr, 100); }, false},
        {"CLIENT_OperateUserInfoNew",
         [=](LLONG h) { return CLIENT_OperateUserInfoNew(h, 0, b, b, nullptr, 100); }, false},
        {"CLIENT_OperateUserInfoEx", [=](LLONG h) { return CLIENT_OperateUserInfoEx(h, 0, b, b, 100); }, false},
        {"CLIENT_OperateUserInfo", [=](LLONG h) { return CLIENT_OperateUserInfo(h, 0, b, b, 100); }, false},
        {"CLIENT_QueryLogCallback", [=](LLONG h) { return CLIENT_QueryLogCallback(h, nullptr, nullptr); }, false},
        {"CLIENT_QueryLog", [=](LLONG h) { return CLIENT_QueryLog(h, b, n, &length, 100); }, false},
        {"CLIENT_QueryLogEx", [=](LLONG h) { return CLIENT_QueryLogEx(h, 0, b, n, &length, nullptr, 100); }, false},
        {"CLIENT_QueryDeviceLog", [=](LLONG h) { return CLIENT_QueryDeviceLog(h, b, b, n, &length, 100); }, false},
        {"CLIENT_QueryGPSLog", [=](LLONG h) { return CLIENT_QueryGPSLog(h, b, b, n, &length, nullptr, 100); }, false},
        {"CLIENT_GetDevConfig", [=](LLONG h) { return CLIENT_GetDevConfig(h, 121, 0, b, n, &returned, 100); }, false},
        {"CLIENT_SetDevConfig", [=](LLONG h) { return CLIENT_SetDevConfig(h, 121, 0, b, 16, 100); }, false},
        {"CLIENT_SetupChannelName", [=](LLONG h) { return CLIENT_SetupChannelName(h, b, 32); }, false},
        {"CLIENT_QueryDevState", [=](LLONG h) { return CLIENT_QueryDevState(h, 82, b, 60, &length, 100); }, false},
        {"CLIENT_QueryRemotDevState",
         [=](LLONG h) { return CLIENT_QueryRemotDevState(h, 82, 0, b, 60, &length, 100); }, false},
        {"CLIENT_SetupChannelOsdString", [=](LLONG h) { return CLIENT_SetupChannelOsdString(h, 0, b, 16); }, false},
        {"CLIENT_GetPlatFormInfo",
         [=](LLONG h) { return CLIENT_GetPlatFormInfo(h, 1, 0, 0, b, n, &returned, 100); }, false},
        {"CLIENT_SetPlatFormInfo", [=](LLONG h) { return CLIENT_SetPlatFormInfo(h, 1, 0, 0, b, 16, 100); }, false},
        {"CLIENT_GetPtzOptAttr", [=](LLONG h) { return CLIENT_GetPtzOptAttr(h, 0, b, 56, &length, 100); }, false},
        {"CLIENT_QueryTransComParams", [=](LLONG h) { return CLIENT_QueryTransComParams(h, 0, b, 100); }, false},
        {"CLIENT_GetNewDevConfig",
         [=](LLONG h) { return CLIENT_GetNewDevConfig(h, const_cast<char*>("ChannelTitle"), -1, b, n, &error, 100); },
         false},
        {"CLIENT_SetNewDevConfig",
         [=](LLONG h) {
             return CLIENT_SetNewDevConfig(h, const_cast<char*>("ChannelTitle"), -1, b, 16, &error, &restart, 100);
         },
         false},
        {"CLIENT_DeleteDevConfig", [=](LLONG h) { return CLIENT_DeleteDevConfig(h, nullptr, nullptr, 100); }, false},
        {"CLIENT_GetMemberNames", [=](LLONG h) { return CLIENT_GetMemberNames(h, nullptr, nullptr, 100); }, false},
        {"CLIENT_QueryNewSystemInfo",
         [=](LLONG h) { return CLIENT_QueryNewSystemInfo(h, const_cast<char*>("x"), 0, b, n, &error, 100); }, false},
        {"CLIENT_GetVideoInAnalyse",
         [=](LLONG h) { return CLIENT_GetVideoInAnalyse(h, const_cast<char*>("x"), 0, 0, b, n, &error, 100); },
         false},
        {"CLIENT_QueryNetStat", [=](LLONG h) { return CLIENT_QueryNetStat(h, 0, b, 16, b, 16, &error, 100); }, false},
        {"CLIENT_GetEncodePlan", [=](LLONG h) { return CLIENT_GetEncodePlan(h, &plan, &planOut, 100); }, false},
        {"CLIENT_GetEncodePlanByResolution",
         [=](LLONG h) { return CLIENT_GetEncodePlanByResolution(h, &byResolution, &byResolutionOut, 100); }, false},
        {"CLIENT_AlarmReset", [=](LLONG h) { return CLIENT_AlarmReset(h, 0, 0, nullptr, 100); }, false},
        {"CLIENT_SetMobilePushNotify",
         [=](LLONG h) { return CLIENT_SetMobilePushNotify(h, nullptr, &error, &restart, 100); }, false},
        {"CLIENT_DelMobilePushNotify", [=](LLONG h) { return CLIENT_DelMobilePushNotify(h, nullptr, nullptr, 100); },
         false},
        {"CLIENT_SetMobilePushNotifyCfg",
         [=](LLONG h) { return CLIENT_SetMobilePushNotifyCfg(h, nullptr, &error, &restart, 100); }, false},
        {"CLIENT_DelMobilePushNotifyCfg",
         [=](LLONG h) { return CLIENT_DelMobilePushNotifyCfg(h, nullptr, nullptr, 100); }, false},
        {"CLIENT_SetMobileSubscribe",
         [=](LLONG h) { return CLIENT_SetMobileSubscribe(h, nullptr, &error, &restart, 100); }, false},
        {"CLIENT_DelMobileSubscribe", [=](LLONG h) { return CLIENT_DelMobileSubscribe(h, nullptr, nullptr, 100); },
         false},
        {"CLIENT_SetMobileSubscribeCfg",
         [=](LLONG h) { return CLIENT_SetMobileSubscribeCfg(h, nullptr, &error, &restart, 100); }, false},
        {"CLIENT_DelMobileSubscribeCfg",
         [=](LLONG h) { return CLIENT_DelMobileSubscribeCfg(h, nullptr, nullptr, 100); }, false},
        {"CLIENT_ControlDevice", [=](LLONG h) { return CLIENT_ControlDevice(h, 0, nullptr, 100); }, false},
        {"CLIENT_StartControlDevice", [=](LLONG h) { return CLIENT_StartControlDevice(h, 0, nullptr); }, false},
        {"CLIENT_RebootDev", [=](LLONG h) { return CLIENT_RebootDev(h); }, false},
        {"CLIENT_ShutDownDev", [=](LLONG h) { return CLIENT_ShutDownDev(h); }, false},
        {"CLIENT_Reset", [=](LLONG h) { return CLIENT_Reset(h, TRUE); }, false},
        {"CLIENT_MakeKeyFrame", [=](LLONG h) { return CLIENT_MakeKeyFrame(h, 0, 0); }, false},
        {"CLIENT_SetMaxFlux", [=](LLONG h) { return CLIENT_SetMaxFlux(h, 100); }, false},
        {"CLIENT_StartUpgrade", [=](LLONG h) { return CLIENT_StartUpgrade(h, b, nullptr, 0); }, false},
        {"CLIENT_StartUpgradeEx", [=](LLONG h) { return CLIENT_StartUpgradeEx(h, 0, b, nullptr, 0); }, false},
        {"CLIENT_CreateTransComChannel",
         [=](LLONG h) { return CLIENT_CreateTransComChannel(h, 0, 9600, 8, 1, 0, nullptr, 0); }, false},
        {"CLIENT_StartListen", [=](LLONG h) { return CLIENT_StartListen(h); }, false},
        {"CLIENT_StartListenEx", [=](LLONG h) { return CLIENT_StartListenEx(h); }, false},
        {"CLIENT_StopListen", [=](LLONG h) { return CLIENT_StopListen(h); }, false},
        {"CLIENT_ResetWebPwd", [=](LLONG h) { return CLIENT_ResetWebPwd(h, b, b, 100); }, false},
        {"CLIENT_QueryRecordFile",
         [=](LLONG h) { return CLIENT_QueryRecordFile(h, 0, 0, &time, &time, nullptr, file, 196, &length, 100, 0); },
         false},
        {"CLIENT_QuickQueryRecordFile",
         [=](LLONG h) {
             return CLIENT_QuickQueryRecordFile(h, 0, 0, &time, &time, nullptr, file, 196, &length, 100, 0);
         },
         false},
        {"CLIENT_QueryRecordTime",
         [=](LLONG h) { return CLIENT_QueryRecordTime(h, 0, 0, &time, &time, nullptr, &length, 100); }, false},
        {"CLIENT_QueryRecordStatus",
         [=](LLONG h) { return CLIENT_QueryRecordStatus(h, 0, 0, &time, nullptr, &status, 100); }, false},
        {"CLIENT_QueryFurthestRecordTime",
         [=](LLONG h) { return CLIENT_QueryFurthestRecordTime(h, 0, nullptr, &furthest, 100); }, false},
        {"CLIENT_FindFile", [=](LLONG h) { return CLIENT_FindFile(h, 0, 0, nullptr, &time, &time, 0, 100); }, false},
        {"CLIENT_PlayBackByRecordFile",
         [=](LLONG h) { return CLIENT_PlayBackByRecordFile(h, file, nullptr, nullptr, 0); }, false},
        {"CLIENT_PlayBackByRecordFileEx",
         [=](LLONG h) { return CLIENT_PlayBackByRecordFileEx(h, file, nullptr, nullptr, 0, nullptr, 0); }, false},
        {"CLIENT_StartPlayBackByRecordFile",
         [=](LLONG h) {
             return CLIENT_StartPlayBackByRecordFile(h, file, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 100);
         },
         false},
        {"CLIENT_FramCotrolPlayBackByRecordFile",
         [=](LLONG h) { return CLIENT_FramCotrolPlayBackByRecordFile(h, file, nullptr, nullptr, 0, nullptr, 0, 1); },
         false},
        {"CLIENT_PlayBackByRecordFileProxy",
         [=](LLONG h) { return CLIENT_PlayBackByRecordFileProxy(h, nullptr, nullptr); }, false},
        {"CLIENT_PlayBackByTimeProxy", [=](LLONG h) { return CLIENT_PlayBackByTimeProxy(h, nullptr, nullptr); },
         false},
        {"CLIENT_PlayBackBySynopsisFile",
         [=](LLONG h) { return CLIENT_PlayBackBySynopsisFile(h, nullptr, nullptr, nullptr, 0, nullptr, 0, 0); },
         false},
        {"CLIENT_PlayBackByTime",
         [=](LLONG h) { return CLIENT_PlayBackByTime(h, 0, &time, &time, nullptr, nullptr, 0); }, false},
        {"CLIENT_PlayBackByTimeEx",
         [=](LLONG h) { return CLIENT_PlayBackByTimeEx(h, 0, &time, &time, nullptr, nullptr, 0, nullptr, 0); },
         false},
        {"CLIENT_PlayBackByTimeEx2", [=](LLONG h) { return CLIENT_PlayBackByTimeEx2(h, 0, nullptr, nullptr); }, false},
        {"CLIENT_StartPlayBackByTime",
         [=](LLONG h) {
             return CLIENT_StartPlayBackByTime(h, 0, &time, &time, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 100);
         },
         false},
        {"CLIENT_FramCotrolPlayBackByTime",
         [=](LLONG h) {
             return CLIENT_FramCotrolPlayBackByTime(h, 0, &time, &time, nullptr, nullptr, 0, nullptr, 0, 1);
         },
         false},
        {"CLIENT_GetBitmap", [=](LLONG h) { return CLIENT_GetBitmap(h, nullptr, nullptr, 100); }, false},
        {"CLIENT_DownloadByRecordFile",
         [=](LLONG h) { return CLIENT_DownloadByRecordFile(h, file, b, nullptr, 0); }, false},
        {"CLIENT_DownloadByRecordFileEx",
         [=](LLONG h) { return CLIENT_DownloadByRecordFileEx(h, file, b, nullptr, 0, nullptr, 0, nullptr); }, false},
        {"CLIENT_DownloadByRecordFileEx2",
         [=](LLONG h) { return CLIENT_DownloadByRecordFileEx2(h, file, b, nullptr, 0, nullptr, 0, 2); }, false},
        {"CLIENT_DownloadByTime",
         [=](LLONG h) { return CLIENT_DownloadByTime(h, 0, 0, &time, &time, b, nullptr, 0); }, false},
        {"CLIENT_DownloadByTimeEx",
         [=](LLONG h) { return CLIENT_DownloadByTimeEx(h, 0, 0, &time, &time, b, nullptr, 0, nullptr, 0, nullptr); },
         false},
        {"CLIENT_DownloadByTimeEx2",
         [=](LLONG h) { return CLIENT_DownloadByTimeEx2(h, 0, 0, &time, &time, b, nullptr, 0, nullptr, 0, -1); },
         false},
    };
}

using apitest::count;

} // namespace

TEST(FamilyLoginHandles, UnknownHandlesAndStandIns)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake, gone;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    const LLONG loggedOut = sdk.Login(gone);
    ASSERT_NE(0, loggedOut);
    ASSERT_TRUE(CLIENT_Logout(loggedOut));
    int never = 0;
    const LLONG unknown = reinterpret_cast<LLONG>(&never);

    const std::vector<LoginHandleCall> table = rows();
    sdk.NewLog();
    for (const LoginHandleCall& row : table) {
        for (const LLONG handle : {LLONG{0}, unknown, loggedOut}) {
            g_Manager.SetLastError(0);
            EXPECT_EQ(0, row.call(handle)) << row.name << " handle " << handle;
            EXPECT_EQ(0x80000004u, CLIENT_GetLastError()) << row.name << " handle " << handle;
        }
    }
    const std::string refusals = sdk.NewLog();
    for (const LoginHandleCall& row : table)
        EXPECT_EQ(0u, count(refusals, std::string("Leave ") + row.name + ".")) << row.name;
    // One error line per refused call; the control start has its own spelling.
    EXPECT_EQ(3 * (table.size() - 1), count(refusals, "Invalid login handle:"));
    EXPECT_EQ(3u, count(refusals, "Invalid  login handle:"));
    EXPECT_NE(std::string::npos, refusals.find("Invalid login handle:" + apitest::pointerText(unknown)));

    for (const LoginHandleCall& row : table) {
        if (!row.standIn) continue;
        g_Manager.SetLastError(0);
        EXPECT_EQ(0, row.call(login)) << row.name;
        EXPECT_EQ(0x80000017u, CLIENT_GetLastError()) << row.name;
    }
    // The channel-name and OSD-line writes reach the legacy module, which refuses short buffers.
    for (const LoginHandleCall& row : table) {
        const std::string name = row.name;
        if (name != "CLIENT_SetupChannelName" && name != "CLIENT_SetupChannelOsdString") continue;
        g_Manager.SetLastError(0);
        EXPECT_EQ(0, row.call(login)) << row.name;
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << row.name;
    }
    const std::string answered = sdk.NewLog();
    for (const LoginHandleCall& row : table) {
        // The start functions give a handle line; the numbered configuration
        // writes at the debug level, below what the log keeps by default.
        const std::string name = row.name;
        if (row.standIn && name.rfind("CLIENT_Start", 0) != 0 && name.find("DevConfig") == std::string::npos) {
            EXPECT_NE(std::string::npos, answered.find(std::string("Leave ") + row.name + ".")) << row.name;
        }
    }
    EXPECT_TRUE(CLIENT_Logout(login));
}

namespace {

int onService(LLONG, char*, uint16_t, int, void*, unsigned int, LDWORD)
{
    return 0;
}

} // namespace

TEST(FamilyLoginHandles, ServiceHandlesAndFluxOfUnknownHandles)
{
    apitest::Session sdk;
    struct {
        const char* name;
        std::function<LLONG()> call;
        unsigned int code;
    } cases[] = {
        {"CLIENT_QueryNextLog", [] { return LLONG{CLIENT_QueryNextLog(77, nullptr, nullptr, 100)}; }, 0x80000004},
        {"CLIENT_StopQueryLog", [] { return LLONG{CLIENT_StopQueryLog(77)}; }, 0x80000004},
        {"CLIENT_SendUpgrade", [] { return LLONG{CLIENT_SendUpgrade(77)}; }, 0x80000004},
        {"CLIENT_StopUpgrade", [] { return LLONG{CLIENT_StopUpgrade(77)}; }, 0x80000004},
        {"CLIENT_SendTransComData", [] { return LLONG{CLIENT_SendTransComData(77, nullptr, 0)}; }, 0x80000007},
        {"CLIENT_DestroyTransComChannel", [] { return LLONG{CLIENT_DestroyTransComChannel(77)}; }, 0x80000004},
        {"CLIENT_StopService", [] { return LLONG{CLIENT_StopService(77)}; }, 0x80000004},
    };
    for (const auto& c : cases) {
        g_Manager.SetLastError(0);
        EXPECT_EQ(0, c.call()) << c.name;
        EXPECT_EQ(c.code, CLIENT_GetLastError()) << c.name;
    }
    // One alarm server at a time: a second start, its null address passed
    // on, is refused while the first runs.
    const LLONG service =
        CLIENT_StartService(0, const_cast<char*>("127.0.0.1"), &onService, 100, 0);
    ASSERT_NE(0, service);
    EXPECT_EQ(0, CLIENT_StartService(0, nullptr, &onService, 100, 0));
    EXPECT_EQ(0x90060002u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_StopService(service));
    EXPECT_FALSE(CLIENT_StopService(service));
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Invalid login lLogID:0x4d handle:(nil)")) << log;
    EXPECT_NE(std::string::npos, log.find("Use cut function!"));
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_StartService. [wPort=0, pIp=NULL,"));
    EXPECT_EQ(std::string::npos, log.find("CLIENT_SendTransComData")) << "serial data calls are quiet";

    // The flux of an unknown login is the manager's negative code itself.
    g_Manager.SetLastError(0);
    const LLONG flux = CLIENT_GetStatiscFlux(0, 0);
    EXPECT_LT(flux, 0);
    EXPECT_EQ(static_cast<unsigned int>(flux), CLIENT_GetLastError());
}
