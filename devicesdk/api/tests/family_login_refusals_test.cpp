// The snapshot, GPS, configuration-file, registration, decoder and
// intelligent exports over logins the manager does not hold, over the
// handles of their modules that no module holds, and their own refusals:
// the failure value, the last error, the lines written, and the login's use
// count as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ApiTestSupport.h"
#include "FakeDevice.h"
#include "qxdvr/dvrinterface.h"

using apitest::hex;

namespace {

using apitest::useCount;

struct RefusedLoginCall {
    const char* name;
    std::function<long(LLONG)> call;
};

// Every export of these families that takes a login handle, with arguments
// that the module would refuse or serve harmlessly.
const RefusedLoginCall kLoginRows[] = {
    {"CLIENT_SnapPicture", [](LLONG l) { return long{CLIENT_SnapPicture(l, _snap_param{})}; }},
    {"CLIENT_SnapPictureEx", [](LLONG l) {
         _snap_param par{};
         return long{CLIENT_SnapPictureEx(l, &par, nullptr)};
     }},
    {"CLIENT_SnapPictureToFile", [](LLONG l) { return long{CLIENT_SnapPictureToFile(l, nullptr, nullptr, 10)}; }},
    {"CLIENT_SubcribeGPS", [](LLONG l) { return long{CLIENT_SubcribeGPS(l, TRUE, 10, 5)}; }},
    {"CLIENT_SubcribeGPSTempHumidity",
     [](LLONG l) { return long{CLIENT_SubcribeGPSTempHumidity(l, TRUE, 5, nullptr)}; }},
    {"CLIENT_MultiRealPlay",
     [](LLONG l) { return long{CLIENT_MultiRealPlay(l, nullptr, 0, nullptr, 0, nullptr)}; }},
    {"CLIENT_ExportConfigFile", [](LLONG l) { return CLIENT_ExportConfigFile(l, 0, nullptr, nullptr, 0); }},
    {"CLIENT_ImportConfigFile", [](LLONG l) { return CLIENT_ImportConfigFile(l, nullptr, nullptr, 0, 0); }},
    {"CLIENT_TransmitInfoForWebEx",
     [](LLONG l) { return long{CLIENT_TransmitInfoForWebEx(l, nullptr, nullptr, 10)}; }},
    {"CLIENT_ControlConnectServer",
     [](LLONG l) { return CLIENT_ControlConnectServer(l, const_cast<char*>("10.0.0.1"), 9500, 10); }},
    {"CLIENT_ControlRegisterServer", [](LLONG l) { return long{CLIENT_ControlRegisterServer(l, 1, 10)}; }},
    {"CLIENT_ControlDisconnectRegServer", [](LLONG l) { return long{CLIENT_ControlDisconnectRegServer(l, 1)}; }},
    {"CLIENT_QueryControlRegServerInfo",
     [](LLONG l) { return long{CLIENT_QueryControlRegServerInfo(l, nullptr, 10)}; }},
    {"CLIENT_ControlRegisterOtherServer",
     [](LLONG l) { return long{CLIENT_ControlRegisterOtherServer(l, nullptr, nullptr, 10)}; }},
    {"CLIENT_QueryDecoderInfo", [](LLONG l) { return long{CLIENT_QueryDecoderInfo(l, nullptr, 10)}; }},
    {"CLIENT_QueryDecoderTVInfo", [](LLONG l) { return long{CLIENT_QueryDecoderTVInfo(l, 0, nullptr, 10)}; }},
    {"CLIENT_QueryDecEncoderInfo", [](LLONG l) { return long{CLIENT_QueryDecEncoderInfo(l, 0, nullptr, 10)}; }},
    {"CLIENT_SetDecTVOutEnable", [](LLONG l) { return long{CLIENT_SetDecTVOutEnable(l, nullptr, 0, 10)}; }},
    {"CLIENT_SetDecLayOutEnable", [](LLONG l) { return long{CLIENT_SetDecLayOutEnable(l, 1, 0, 10)}; }},
    {"CLIENT_GetDecLayOutEnable", [](LLONG l) { return long{CLIENT_GetDecLayOutEnable(l, nullptr, 0, 10)}; }},
    {"CLIENT_SetOperateCallBack", [](LLONG l) { return long{CLIENT_SetOperateCallBack(l, nullptr, 0)}; }},
    {"CLIENT_CtrlDecTVScreen", [](LLONG l) { return CLIENT_CtrlDecTVScreen(l, 0, TRUE, 1, nullptr, 0, nullptr); }},
    {"CLIENT_SwitchDecTVEncoder", [](LLONG l) { return CLIENT_SwitchDecTVEncoder(l, 0, nullptr, nullptr); }},
    {"CLIENT_AddTourCombin", [](LLONG l) { return long{CLIENT_AddTourCombin(l, 0, 1, nullptr, 0, 10)}; }},
    {"CLIENT_DelTourCombin", [](LLONG l) { return long{CLIENT_DelTourCombin(l, 0, 0, 10)}; }},
    {"CLIENT_SetTourCombin", [](LLONG l) { return long{CLIENT_SetTourCombin(l, 0, 0, 1, nullptr, 0, 10)}; }},
    {"CLIENT_QueryTourCombin", [](LLONG l) { return long{CLIENT_QueryTourCombin(l, 0, 0, nullptr, 10)}; }},
    {"CLIENT_SetDecoderTour", [](LLONG l) { return long{CLIENT_SetDecoderTour(l, 0, nullptr, 10)}; }},
    {"CLIENT_QueryDecoderTour", [](LLONG l) { return long{CLIENT_QueryDecoderTour(l, 0, nullptr, 10)}; }},
    {"CLIENT_CtrlDecoderTour", [](LLONG l) { return long{CLIENT_CtrlDecoderTour(l, 0, 0, 10)}; }},
    {"CLIENT_QueryDecChannelFlux", [](LLONG l) { return long{CLIENT_QueryDecChannelFlux(l, 0, nullptr, 10)}; }},
    {"CLIENT_SetDecPlaybackPos", [](LLONG l) { return long{CLIENT_SetDecPlaybackPos(l, nullptr, 0)}; }},
    {"CLIENT_DecTVPlayback", [](LLONG l) { return CLIENT_DecTVPlayback(l, 0, 0, nullptr, 0, nullptr); }},
    {"CLIENT_CtrlDecPlayback", [](LLONG l) { return long{CLIENT_CtrlDecPlayback(l, 0, 1, 0, 10)}; }},
    {"CLIENT_RealLoadPicture", [](LLONG l) { return CLIENT_RealLoadPicture(l, 0, 0, nullptr, 0); }},
    {"CLIENT_RealLoadPictureEx",
     [](LLONG l) { return CLIENT_RealLoadPictureEx(l, 0, 0, TRUE, nullptr, 0, nullptr); }},
    {"CLIENT_LoadOffLineFile",
     [](LLONG l) { return CLIENT_LoadOffLineFile(l, 0, 0, nullptr, nullptr, nullptr, 0); }},
    {"CLIENT_SnapManagerConfirmUpload",
     [](LLONG l) { return long{CLIENT_SnapManagerConfirmUpload(l, nullptr, nullptr, 10)}; }},
    {"CLIENT_FindFileEx", [](LLONG l) { return CLIENT_FindFileEx(l, 0, nullptr, nullptr, 10); }},
    {"CLIENT_DownloadMediaFile",
     [](LLONG l) { return CLIENT_DownloadMediaFile(l, 0, nullptr, nullptr, nullptr, 0, nullptr); }},
    {"CLIENT_TrafficSnapByNetwork",
     [](LLONG l) { return long{CLIENT_TrafficSnapByNetwork(l, 0, nullptr, nullptr)}; }},
    {"CLIENT_TrafficForceLightState",
     [](LLONG l) { return long{CLIENT_TrafficForceLightState(l, 0, nullptr, nullptr, 10)}; }},
    {"CLIENT_OperateTrafficList",
     [](LLONG l) { return long{CLIENT_OperateTrafficList(l, nullptr, nullptr, 10)}; }},
    {"CLIENT_OperateMasterSlaveDevice",
     [](LLONG l) { return long{CLIENT_OperateMasterSlaveDevice(l, 0, nullptr, nullptr, nullptr, 10)}; }},
};

// A call, its result and the last error it leaves (1: untouched).
struct ResultRow {
    const char* name;
    std::function<long()> call;
    long result;
    unsigned int lastError;
};

} // namespace

TEST(FamilyLoginRefusals, UnknownZeroAndLoggedOutLoginsFailWithTheInvalidLoginError)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG gone = sdk.Login(fake);
    ASSERT_NE(0, gone);
    ASSERT_TRUE(CLIENT_Logout(gone));
    for (const LLONG login : {LLONG{0}, LLONG{0x7f00deadbeef}, gone}) {
        for (const RefusedLoginCall& row : kLoginRows) {
            g_Manager.SetLastError(1);
            sdk.NewLog();
            EXPECT_EQ(0, row.call(login)) << row.name << " " << login;
            EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError())) << row.name;
            const std::string log = sdk.NewLog();
            EXPECT_NE(std::string::npos, log.find("Invalid login handle:" + apitest::pointerText(login))) << log;
            EXPECT_EQ(std::string::npos, log.find(std::string("Leave ") + row.name + ".")) << log;
        }
    }
}

TEST(FamilyLoginRefusals, RefusalsOnAValidLoginGiveItsUseBack)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    const int before = useCount(login);
    const ResultRow rows[] = {
        // A missing snapshot request is answered as a bad login.
        {"CLIENT_SnapPictureEx", [&] { return long{CLIENT_SnapPictureEx(login, nullptr, nullptr)}; }, 0, 0x80000004},
        // Registering with another server by connection is not offered.
        {"CLIENT_ControlConnectServer",
         [&] { return CLIENT_ControlConnectServer(login, const_cast<char*>("10.0.0.1"), 9500, 10); }, 0, 0x80000190},
        // The registration with another server keeps the module's code.
        {"CLIENT_ControlRegisterOtherServer",
         [&] { return long{CLIENT_ControlRegisterOtherServer(login, nullptr, nullptr, 10)}; }, 0, 0x80000007},
        // The module refuses a missing command.
        {"CLIENT_OperateMasterSlaveDevice",
         [&] { return long{CLIENT_OperateMasterSlaveDevice(login, 0, nullptr, nullptr, nullptr, 10)}; }, 0,
         0x80000007},
        // A by-file playback needs a record of 260 bytes.
        {"CLIENT_DecTVPlayback", [&] {
             char record[259] = {};
             return CLIENT_DecTVPlayback(login, 0, 0, record, sizeof record, nullptr);
         }, 0, 1},
        {"CLIENT_FindFileEx", [&] { return CLIENT_FindFileEx(login, 0, nullptr, nullptr, 10); }, 0, 0x80000007},
    };
    for (const ResultRow& row : rows) {
        g_Manager.SetLastError(1);
        EXPECT_EQ(row.result, row.call()) << row.name;
        EXPECT_EQ(hex(row.lastError), hex(g_Manager.GetLastError())) << row.name;
        EXPECT_EQ(before, useCount(login)) << row.name;
    }
    // The entry line of a registration without its input names no server.
    EXPECT_NE(std::string::npos, sdk.Log().find("Enter CLIENT_ControlRegisterOtherServer. [lLoginID=" +
                                                std::to_string(login) + ", pInParam=(nil)"));
}

TEST(FamilyLoginRefusals, HandlesNoModuleHoldsAreRefused)
{
    apitest::Session sdk;
    const LLONG unknown = static_cast<LLONG>(0x7f00cafe0000LL);
    const ResultRow rows[] = {
        {"CLIENT_StopExportCfgFile", [&] { return long{CLIENT_StopExportCfgFile(unknown)}; }, 0, 0x80000004},
        {"CLIENT_StopImportCfgFile", [&] { return long{CLIENT_StopImportCfgFile(unknown)}; }, 0, 0x80000004},
        {"CLIENT_StopListenServer", [&] { return long{CLIENT_StopListenServer(unknown)}; }, 0, 0x80000004},
        {"CLIENT_StopLoadPic", [&] { return long{CLIENT_StopLoadPic(unknown)}; }, 0, 0x80000004},
        {"CLIENT_PauseLoadPic", [&] { return long{CLIENT_PauseLoadPic(unknown, TRUE)}; }, 0, 0x80000004},
        {"CLIENT_StopDownloadMediaFile", [&] { return long{CLIENT_StopDownloadMediaFile(unknown)}; }, 0, 0x80000004},
        {"CLIENT_GetTotalFileCount",
         [&] {
             int total = 0;
             return long{CLIENT_GetTotalFileCount(unknown, &total, nullptr, 10)};
         },
         0, 0x80000004},
        // A failed page is -1, never the 0 of the results' end.
        {"CLIENT_FindNextFileEx",
         [&] {
             char records[64];
             return long{CLIENT_FindNextFileEx(unknown, 1, records, sizeof records, nullptr, 10)};
         },
         -1, 0x80000004},
        {"CLIENT_FindCloseEx", [&] { return long{CLIENT_FindCloseEx(unknown)}; }, 0, 0x80000004},
        // An empty list asks the bridge nothing; the module answers -1.
        {"CLIENT_StopMultiRealPlay", [&] { return long{CLIENT_StopMultiRealPlay(nullptr, 0)}; }, 0, 0xFFFFFFFF},
    };
    for (const ResultRow& row : rows) {
        g_Manager.SetLastError(1);
        sdk.NewLog();
        EXPECT_EQ(row.result, row.call()) << row.name;
        EXPECT_EQ(hex(row.lastError), hex(g_Manager.GetLastError())) << row.name;
        const std::string log = sdk.NewLog();
        EXPECT_NE(std::string::npos, log.find(std::string("Leave ") + row.name + ".")) << log;
    }
    EXPECT_NE(std::string::npos, sdk.Log().find("Leave CLIENT_FindNextFileEx. [ret=-1.]"));
}

TEST(FamilyLoginRefusals, ConfigurationPackAndWebPassThroughRefuseTheirOwnWay)
{
    apitest::Session sdk;
    const LLONG unknown = static_cast<LLONG>(0x7f00cafe0000LL);
    char buffer[16] = {};
    int length = 0;
    sdk.NewLog();
    // The in-memory pack writes no line about the login.
    EXPECT_FALSE(CLIENT_ImportConfigFileJson(unknown, buffer, sizeof buffer, nullptr, 10));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    EXPECT_FALSE(CLIENT_ExportConfigFileJson(unknown, buffer, sizeof buffer, &length, nullptr, 10));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    EXPECT_EQ(std::string::npos, sdk.NewLog().find("Invalid login handle"));
    // The web pass-through writes the frame's line and one of its own.
    EXPECT_FALSE(CLIENT_TransmitInfoForWeb(unknown, buffer, sizeof buffer, buffer, sizeof buffer, nullptr, 10));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Invalid login handle:" + apitest::pointerText(unknown))) << log;
    EXPECT_NE(std::string::npos, log.find("Invalid device handle")) << log;
}

// A login to a port nobody listens on: the log says the connection was
// refused, not that a non-blocking connect was under way, nor that a server
// the login never started failed to stop.
TEST(FamilyLoginRefusals, ARefusedConnectionIsLoggedAsRefused)
{
    apitest::Session sdk;
    const int port = devsdktest::FakeDevice::refusingPort();
    int error = 0;
    EXPECT_EQ(0, CLIENT_LoginEx2("127.0.0.1", port, "admin", "admin", 0, nullptr, nullptr, &error));
    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("connect() to 127.0.0.1:" + std::to_string(port) + " refused")) << log;
    EXPECT_EQ(std::string::npos, log.find("Operation now in progress")) << log;
    EXPECT_EQ(std::string::npos, log.find("Wait for thread exit failed")) << log;
}
