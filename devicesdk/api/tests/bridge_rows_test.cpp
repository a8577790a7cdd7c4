// The frame's bridge variants, with the bridge made to claim one login and
// one service handle (its checks are wrapped at link time, see
// CMakeLists.txt); the library behind it stays absent, so every operation it
// is asked for fails with 0x80000017.
#include <functional>

#include "avbridge/AVDuzADEMgr.h"
#include "ApiTestSupport.h"

using apitest::hex;

namespace {
const LLONG kBridgeLogin = static_cast<LLONG>(0x5a5a00000000a5a5LL);
const LLONG kBridgeService = static_cast<LLONG>(0x6b6b00000000b6b6LL);
} // namespace

extern "C" {
BOOL __real__ZN12CAVDuzADEMgr13IsDeviceValidEl(CAVDuzADEMgr*, LLONG);
BOOL __wrap__ZN12CAVDuzADEMgr13IsDeviceValidEl(CAVDuzADEMgr* bridge, LLONG login)
{
    return login == kBridgeLogin ? TRUE : __real__ZN12CAVDuzADEMgr13IsDeviceValidEl(bridge, login);
}
BOOL __real__ZN12CAVDuzADEMgr14IsServiceValidEli(CAVDuzADEMgr*, LLONG, int);
BOOL __wrap__ZN12CAVDuzADEMgr14IsServiceValidEli(CAVDuzADEMgr* bridge, LLONG handle, int type)
{
    return handle == kBridgeService ? TRUE : __real__ZN12CAVDuzADEMgr14IsServiceValidEli(bridge, handle, type);
}
}

TEST(DevSdkApiBridge, EachVariantTreatsABridgeHandleItsOwnWay)
{
    apitest::Session sdk;
    struct Row {
        const char* name;
        std::function<long()> call;
        long result;
        unsigned int lastError; // 1: untouched
        bool leaves;
    };
    const Row rows[] = {
        // A: the bridge's operation answers, with a leave line.
        {"CLIENT_RealPlay", [] { return CLIENT_RealPlay(kBridgeLogin, 0, nullptr); }, 0, 0x80000017, true},
        {"CLIENT_StopRealPlay", [] { return long{CLIENT_StopRealPlay(kBridgeService)}; }, 0, 0x80000017, true},
        {"CLIENT_ControlDevice", [] { return long{CLIENT_ControlDevice(kBridgeLogin, 0, nullptr, 10)}; }, 0,
         0x80000017, true},
        {"CLIENT_SetDoorWorkMode", [] { return long{CLIENT_SetDoorWorkMode(kBridgeLogin, nullptr, nullptr, 10)}; }, 0,
         0x80000017, true},
        // B: refused at once with 0x80000017, no leave line.
        {"CLIENT_StartRealPlay",
         [] { return CLIENT_StartRealPlay(kBridgeLogin, 0, nullptr, 0, nullptr, nullptr, 0, 10); }, 0, 0x80000017,
         false},
        {"CLIENT_PTZControl", [] { return long{CLIENT_PTZControl(kBridgeLogin, 0, 0, 1, 0)}; }, 0, 0x80000017, false},
        {"CLIENT_PlayEnableLargePicAdjustment",
         [] { return long{CLIENT_PlayEnableLargePicAdjustment(kBridgeService, 1)}; }, 0, 0x80000017, false},
        // C: the bridge's answer at once, no leave line.
        {"CLIENT_QXPTZControlEx", [] { return long{CLIENT_QXPTZControlEx(kBridgeLogin, 0, 6, 1, 1, 0, 0)}; }, 0,
         0x80000017, false},
        // M: no bridge test, so the manager refuses the handle.
        {"CLIENT_QXPTZAreaScan",
         [] { return long{CLIENT_QXPTZAreaScan(kBridgeLogin, 0, nullptr, 0, nullptr, 0, 10)}; }, 0, 0x80000004,
         false},
        {"CLIENT_StartTalkChannel", [] { return CLIENT_StartTalkChannel(kBridgeLogin, nullptr, nullptr, 10); }, 0,
         0x80000004, false},
        // V: the bridge's stop of recording counts as done whatever it says,
        // and stores no error even without the library.
        {"CLIENT_RecordStopEx", [] { return long{CLIENT_RecordStopEx(kBridgeLogin)}; }, 1, 1, true},
        // The bridge keeps no record for the handle: FALSE, nothing else.
        {"CLIENT_SetRealDataCallBack", [] { return long{CLIENT_SetRealDataCallBack(kBridgeService, nullptr, 0)}; },
         0, 1, false},
        // Talk data to a bridge talk handle: -1 when the bridge does not take it.
        {"CLIENT_TalkSendData", [] { return CLIENT_TalkSendData(kBridgeService, const_cast<char*>("ab"), 2); }, -1,
         0x80000017, false},
        {"CLIENT_Logout", [] { return long{CLIENT_Logout(kBridgeLogin)}; }, 0, 0x80000017, true},
    };
    for (const Row& row : rows) {
        g_Manager.SetLastError(1);
        sdk.NewLog();
        EXPECT_EQ(row.result, row.call()) << row.name;
        EXPECT_EQ(hex(row.lastError), hex(g_Manager.GetLastError())) << row.name;
        const std::string log = sdk.NewLog();
        EXPECT_EQ(row.leaves, log.find(std::string("Leave ") + row.name + ".") != std::string::npos)
            << row.name << '\n'
            << log;
    }
    EXPECT_NE(std::string::npos, sdk.Log().find("[90010005] Failed to logout, id:" + std::to_string(kBridgeLogin)));
    EXPECT_EQ(std::string::npos, sdk.Log().find("Enter CLIENT_TalkSendData")) << "talk data is never logged";
}

TEST(DevSdkApiBridge, SnapshotConfigurationDecoderAndMultiPlayRows)
{
    apitest::Session sdk;
    struct Row {
        const char* name;
        std::function<long()> call;
        unsigned int lastError; // 1: untouched
        const char* line;       // an error line the refusal writes, or null
    };
    LLONG handles[] = {0x1234, kBridgeService};
    char pack[8] = {};
    const Row rows[] = {
        {"CLIENT_SnapPictureToFile", [] { return long{CLIENT_SnapPictureToFile(kBridgeLogin, nullptr, nullptr, 10)}; },
         0x80000017, "[90000010] avduzade do not support!"},
        {"CLIENT_ImportConfigFile", [] { return CLIENT_ImportConfigFile(kBridgeLogin, nullptr, nullptr, 0, 0); },
         0x80000017, nullptr},
        {"CLIENT_ImportConfigFileJson",
         [&] { return long{CLIENT_ImportConfigFileJson(kBridgeLogin, pack, sizeof pack, nullptr, 10)}; }, 0x80000017,
         nullptr},
        // Not routed to the bridge: the manager refuses its logins.
        {"CLIENT_ExportConfigFile", [] { return CLIENT_ExportConfigFile(kBridgeLogin, 0, nullptr, nullptr, 0); },
         0x80000004, "Invalid login handle"},
        {"CLIENT_QueryDecoderInfo", [] { return long{CLIENT_QueryDecoderInfo(kBridgeLogin, nullptr, 10)}; },
         0x80000004, "Invalid login handle"},
        {"CLIENT_AttachTransmitInfo", [] { return CLIENT_AttachTransmitInfo(kBridgeLogin, nullptr, nullptr, 10); },
         0x80000004, "Invalid login handle: "},
        {"CLIENT_FindFileEx", [] { return CLIENT_FindFileEx(kBridgeLogin, 0, nullptr, nullptr, 10); }, 0x80000004,
         "Invalid login handle"},
        // Batch live view refuses a bridge login without a code, and its stop
        // refuses a list holding a bridge handle.
        {"CLIENT_MultiRealPlay",
         [] { return long{CLIENT_MultiRealPlay(kBridgeLogin, nullptr, 0, nullptr, 0, nullptr)}; }, 1, nullptr},
        {"CLIENT_StopMultiRealPlay", [&] { return long{CLIENT_StopMultiRealPlay(handles, 2)}; }, 0x80000017, nullptr},
        // Radiometry is served by the manager alone.
        {"CLIENT_RadiometryAttach", [] { return CLIENT_RadiometryAttach(kBridgeLogin, nullptr, nullptr, 10); },
         0x80000004, "Invalid login handle"},
        {"CLIENT_RadiometryFetch", [] { return long{CLIENT_RadiometryFetch(kBridgeLogin, nullptr, nullptr, 10)}; },
         0x80000004, "Invalid login handle"},
    };
    for (const Row& row : rows) {
        g_Manager.SetLastError(1);
        sdk.NewLog();
        EXPECT_EQ(0, row.call()) << row.name;
        EXPECT_EQ(hex(row.lastError), hex(g_Manager.GetLastError())) << row.name;
        const std::string log = sdk.NewLog();
        EXPECT_EQ(std::string::npos, log.find(std::string("Leave ") + row.name + ".")) << row.name << '\n' << log;
        if (row.line) {
            EXPECT_NE(std::string::npos, log.find(row.line)) << row.name << '\n' << log;
        }
    }
}
