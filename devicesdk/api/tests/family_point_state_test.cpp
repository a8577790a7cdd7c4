// The SCADA point, video-analysis state, SIM flux, event snapshot and
// traffic-camera, heat-map and drone subscription exports: refused logins
// and handles row by row with the login's use given back, the bridge's
// refusals, and a SCADA search against the stand-in device.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <vector>

#include "ApiTestSupport.h"
#include "CCaller.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "peripheral/ScadaFindRequests.h"
#include "peripheral/ScadaPointSubscription.h"
#include "peripheral/ScadaRequests.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

using apitest::hex;

namespace {

using apitest::kBridgeOwnedLogin;
const int kPointWaitMs = 3000;

using apitest::scratch;

struct PointCall {
    const char* name;
    std::function<long(LLONG)> call;
};

std::vector<PointCall> pointLoginCalls()
{
    return {
        {"CLIENT_SCADAAttachInfo", [](LLONG h) { return long(CLIENT_SCADAAttachInfo(h, scratch<tagNET_IN_SCADA_ATTACH_INFO>(), scratch<tagNET_OUT_SCADA_ATTACH_INFO>(), 10)); }},
        {"CLIENT_StartFindSCADA", [](LLONG h) { return long(CLIENT_StartFindSCADA(h, scratch<tagNET_IN_SCADA_START_FIND>(), scratch<tagNET_OUT_SCADA_START_FIND>(), 10)); }},
        {"CLIENT_SCADAGetThreshold", [](LLONG h) { return long{CLIENT_SCADAGetThreshold(h, scratch<tagNET_IN_SCADA_GET_THRESHOLD>(), scratch<tagNET_OUT_SCADA_GET_THRESHOLD>(), 10)}; }},
        {"CLIENT_SCADASetThreshold", [](LLONG h) { return long{CLIENT_SCADASetThreshold(h, scratch<tagNET_IN_SCADA_SET_THRESHOLD>(), scratch<tagNET_OUT_SCADA_SET_THRESHOLD>(), 10)}; }},
        {"CLIENT_SCADASetInfo", [](LLONG h) { return long{CLIENT_SCADASetInfo(h, scratch<tagNET_IN_SCADA_POINT_SET_INFO_LIST>(), scratch<tagNET_OUT_SCADA_POINT_SET_INFO_LIST>(), 10)}; }},
        {"CLIENT_AttachVideoAnalyseState", [](LLONG h) { return long{CLIENT_AttachVideoAnalyseState(h, scratch<__NET_IN_ATTACH_VIDEOANALYSE_STATE>(), scratch<__NET_OUT_ATTACH_VIDEOANALYSE_STATE>(), 10)}; }},
        {"CLIENT_GetSimCardFlux", [](LLONG h) { return long{CLIENT_GetSimCardFlux(h, scratch<tagNET_IN_SIM_CARD_FLUX_INFO>(), scratch<tagNET_OUT_SIM_CARD_FLUX_INFO>(), 10)}; }},
        {"CLIENT_SnapPictureByEvent", [](LLONG h) { return long{CLIENT_SnapPictureByEvent(h, scratch<tagNET_IN_SNAP_BY_EVENT>(), scratch<tagNET_OUT_SNAP_BY_EVENT>(), 10)}; }},
        {"CLIENT_AttachRemoteCameraState", [](LLONG h) { return long(CLIENT_AttachRemoteCameraState(h, scratch<tagNET_IN_REMOTECAMERA_ATTACH_INFO>(), scratch<tagNET_OUT_REMOTECAMERA_ATTACH_INFO>(), 10)); }},
        {"CLIENT_AttachHeatMapRawStream", [](LLONG h) { return long(CLIENT_AttachHeatMapRawStream(h, scratch<tagNET_IN_RAWSTREAM_ATTACH_INFO>(), scratch<tagNET_OUT_RAWSTREAM_ATTACH_INFO>(), 10)); }},
        {"CLIENT_AttachUAVInfo", [](LLONG h) { return long(CLIENT_AttachUAVInfo(h, scratch<tagNET_IN_ATTACH_UAVINFO>(), scratch<tagNET_OUT_ATTACH_UAVINFO>(), 10)); }},
        {"CLIENT_AttachUAVParam", [](LLONG h) { return long(CLIENT_AttachUAVParam(h, scratch<tagNET_IN_ATTACH_UAVPARAM>(), scratch<tagNET_OUT_ATTACH_UAVPARAM>(), 10)); }},
        {"CLIENT_AttachUAVMissonState", [](LLONG h) { return long(CLIENT_AttachUAVMissonState(h, scratch<tagNET_IN_ATTACH_UAVMISSION_STATE>(), scratch<tagNET_OUT_ATTACH_UAVMISSION_STATE>(), 10)); }},
    };
}

std::vector<PointCall> pointHandleCalls()
{
    return {
        {"CLIENT_SCADADetachInfo", [](LLONG h) { return long{CLIENT_SCADADetachInfo(h)}; }},
        {"CLIENT_DoFindSCADA",
         [](LLONG h) {
             tagNET_SCADA_POINT_BY_ID_INFO point{};
             point.dwSize = sizeof point;
             tagNET_IN_SCADA_DO_FIND in{sizeof in, 0, 1};
             tagNET_OUT_SCADA_DO_FIND out{sizeof out, 0, &point, 1};
             return long{CLIENT_DoFindSCADA(h, &in, &out, 10)};
         }},
        {"CLIENT_StopFindSCADA", [](LLONG h) { return long{CLIENT_StopFindSCADA(h)}; }},
        {"CLIENT_DetachVideoAnalyseState", [](LLONG h) { return long{CLIENT_DetachVideoAnalyseState(h)}; }},
        {"CLIENT_DetachRemoteCameraState", [](LLONG h) { return long{CLIENT_DetachRemoteCameraState(h)}; }},
        {"CLIENT_DetachHeatMapRawStream", [](LLONG h) { return long{CLIENT_DetachHeatMapRawStream(h)}; }},
        {"CLIENT_DetachUAVInfo", [](LLONG h) { return long{CLIENT_DetachUAVInfo(h)}; }},
        {"CLIENT_DetachUAVParam", [](LLONG h) { return long{CLIENT_DetachUAVParam(h)}; }},
        {"CLIENT_DettachUAVMissonState", [](LLONG h) { return long{CLIENT_DettachUAVMissonState(h)}; }},
    };
}

// The search's replies: a token and two points.
void answerScadaSearch(devsdktest::ScriptedDevice& script)
{
    script.answerJson("SCADA.startFind", R"({"result": true, "params": {"token": 12, "totalCount": 2}})");
    script.answerJson("SCADA.doFind", R"({"result": true, "params": {"found": 2, "info": [)"
                                      R"({"Type": "YC", "ID": "p0"}, {"Type": "YC", "ID": "p1"}]}})");
    script.answerJson("SCADA.stopFind", R"({"result": true})");
    script.offer({"SCADA.startFind", "SCADA.doFind", "SCADA.stopFind"});
}

// Point values, thresholds and a SIM card's traffic as the C caller fills and reads them.
void answerScadaSettings(devsdktest::ScriptedDevice& script)
{
    script.answerJson("SCADA.set", R"({"result": true, "params": {"state": {"Success": ["sp1"], "Fail": ["sp2"]}}})");
    script.answerJson("SCADA.getThreshold", R"({"result": true, "params": {"info": [{"Type": "YC", "ID": "sp1", )"
                                            R"("Threshold": 1.5, "AbsoluteVal": 0.25, "RelativeVal": 0.5, "Status": 2}]}})");
    script.answerJson("SCADA.setThreshold", R"({"result": true, "params": {"state": {"Success": ["sp1"], "Fail": []}}})");
    script.answerJson("DataFlux.factory.instance", R"({"result": 33})");
    script.answerJson("DataFlux.getFlux", R"({"result": true, "params": {"info": {"TotalFlux": 900, "SendFlux": 300, )"
                                          R"("RecvFlux": 600, "LastMonthTotalFlux": 5000, "Time": "2024-05-06 07:08:09", )"
                                          R"("Record": [{"Date": "2024-05-05", "DaySendFlux": 10, "DayRecvFlux": 20}, )"
                                          R"({"Date": "2024-05-06", "DaySendFlux": 30, "DayRecvFlux": 40}]}}})");
    script.answerJson("DataFlux.destroy", R"({"result": true})");
    script.offer({"SCADA.startFind", "SCADA.doFind", "SCADA.stopFind", "SCADA.set", "SCADA.getThreshold",
                  "SCADA.setThreshold", "DataFlux.factory.instance", "DataFlux.getFlux", "DataFlux.destroy"});
}

using apitest::logoutDoesNotWait;

} // namespace

TEST(FamilyPointState, ZeroUnknownAndLoggedOutLoginsAreRefused)
{
    apitest::Session sdk;
    devsdktest::FakeDevice gone;
    const LLONG loggedOut = sdk.Login(gone);
    ASSERT_NE(0, loggedOut);
    ASSERT_TRUE(CLIENT_Logout(loggedOut));
    int never = 0;
    const LLONG unknown = reinterpret_cast<LLONG>(&never);
    for (const PointCall& row : pointLoginCalls()) {
        for (const LLONG handle : {LLONG{0}, unknown, loggedOut}) {
            SCOPED_TRACE(std::string(row.name) + " " + apitest::pointerText(handle));
            g_Manager.SetLastError(0);
            sdk.NewLog();
            EXPECT_EQ(0, row.call(handle));
            EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
            const std::string log = sdk.NewLog();
            // The flux lines are debug lines, below the level the session logs.
            if (std::string(row.name) == "CLIENT_GetSimCardFlux") continue;
            EXPECT_NE(std::string::npos, log.find(std::string("Enter ") + row.name + ". ["));
            EXPECT_NE(std::string::npos, log.find("Invalid login handle:"));
        }
    }
}

TEST(FamilyPointState, UnknownSubscriptionAndSearchHandlesAreRefused)
{
    apitest::Session sdk;
    int never = 0;
    const LLONG unknown = reinterpret_cast<LLONG>(&never);
    for (const PointCall& row : pointHandleCalls()) {
        g_Manager.SetLastError(0);
        EXPECT_EQ(FALSE, row.call(unknown)) << row.name;
        EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError())) << row.name;
    }
}

TEST(FamilyPointState, BridgeLoginsAreTurnedAwayAsEachFunctionSays)
{
    apitest::Session sdk;
    const struct {
        const char* name;
        unsigned int lastError;
        bool traced; // "Invalid login handle:%p" before the refusal
    } expected[] = {
        {"CLIENT_SCADAAttachInfo", 0x80000004, true},    {"CLIENT_StartFindSCADA", 0x80000017, true},
        {"CLIENT_SCADAGetThreshold", 0x80000017, true},  {"CLIENT_SCADASetThreshold", 0x80000017, true},
        {"CLIENT_SCADASetInfo", 0x80000004, true},       {"CLIENT_AttachVideoAnalyseState", 0x80000004, true},
        {"CLIENT_GetSimCardFlux", 0x80000017, false},    {"CLIENT_SnapPictureByEvent", 0x80000017, false},
        {"CLIENT_AttachRemoteCameraState", 0x80000004, true}, {"CLIENT_AttachHeatMapRawStream", 0x80000004, true},
        {"CLIENT_AttachUAVInfo", 0x80000004, true},      {"CLIENT_AttachUAVParam", 0x80000004, true},
        {"CLIENT_AttachUAVMissonState", 0x80000004, true},
    };
    const std::vector<PointCall> rows = pointLoginCalls();
    ASSERT_EQ(std::size(expected), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        ASSERT_STREQ(expected[i].name, rows[i].name);
        g_Manager.SetLastError(0);
        sdk.NewLog();
        EXPECT_EQ(0, rows[i].call(kBridgeOwnedLogin));
        EXPECT_EQ(hex(expected[i].lastError), hex(CLIENT_GetLastError()));
        const bool traced = sdk.NewLog().find("Invalid login handle:0x5a5a00000000a5a5") != std::string::npos;
        EXPECT_EQ(expected[i].traced, traced);
    }
}

TEST(FamilyPointState, ScadaSearchRunsOnTheDeviceAndEndsWithItsHandle)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    answerScadaSearch(script);
    script.start();

    tagNET_IN_SCADA_START_FIND in{};
    in.dwSize = sizeof in;
    strcpy(in.szDeviceID, "dev");
    tagNET_OUT_SCADA_START_FIND out{sizeof out, 0};
    const LLONG find = CLIENT_StartFindSCADA(login, &in, &out, kPointWaitMs);
    ASSERT_NE(0, find) << hex(CLIENT_GetLastError());
    EXPECT_EQ(2, out.nTotalCount);

    std::vector<tagNET_SCADA_POINT_BY_ID_INFO> found(4);
    for (auto& record : found) record.dwSize = sizeof record;
    tagNET_IN_SCADA_DO_FIND page{sizeof page, 0, 4};
    tagNET_OUT_SCADA_DO_FIND pageOut{sizeof pageOut, 0, found.data(), 4};
    sdk.NewLog();
    EXPECT_TRUE(CLIENT_DoFindSCADA(find, &page, &pageOut, kPointWaitMs)) << hex(CLIENT_GetLastError());
    EXPECT_EQ(std::string::npos, sdk.NewLog().find("CLIENT_DoFindSCADA")) << "its lines are debug lines";
    EXPECT_EQ(2, pageOut.nRetNum);
    EXPECT_STREQ("p1", found[1].szID);
    EXPECT_EQ(12u, script.sentOf("SCADA.doFind").at(0).first["params"]["token"].asUInt());

    EXPECT_TRUE(CLIENT_StopFindSCADA(find));
    EXPECT_EQ(1u, script.sentOf("SCADA.stopFind").size());
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_DoFindSCADA(find, &page, &pageOut, kPointWaitMs)) << "a stopped search";
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));

    // Refusals after the login was found give its use back.
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_AttachVideoAnalyseState(login, nullptr, nullptr, kPointWaitMs));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
    EXPECT_EQ(0, CLIENT_AttachUAVInfo(login, nullptr, nullptr, kPointWaitMs));
    logoutDoesNotWait(login);
}

// A C program using only the exported header and libstrovin: what the
// device received, in order.
TEST(FamilyPointState, CallerInCRunsAScadaSearch)
{
    devsdktest::FakeDevice fake;
    apitest::CCaller program(POINT_STATE_CALLS_PATH, fake, "point_state_calls");
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    answerScadaSearch(script);
    answerScadaSettings(script);
    script.start();
    EXPECT_EQ(0, program.waitExit(60)) << program.said();
    EXPECT_EQ((std::vector<std::string>{"SCADA.startFind", "SCADA.doFind", "SCADA.stopFind", "SCADA.set",
                                        "SCADA.getThreshold", "SCADA.setThreshold", "DataFlux.factory.instance",
                                        "DataFlux.getFlux", "DataFlux.destroy"}),
              apitest::methodsSent(script));
    // The records the program filled, as they went out.
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("SCADA.set"),
                                    R"(.params == {"DeviceId": "dev", "points": [{"Type": "YT", "ID": "sp1", )"
                                    R"("SetupVal": 2.5}, {"Type": "YK", "ID": "sp2", "SetupVal": 1}]})"))
        << script.lastSent("SCADA.set");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("SCADA.getThreshold"),
                                    R"(.params.condition == {"DeviceId": "dev", "ID": ["sp1", "sp2"]})"))
        << script.lastSent("SCADA.getThreshold");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("SCADA.setThreshold"),
                                    R"(.params == {"DeviceId": "dev", "points": [{"ID": "sp1", "Threshold": 3.5, )"
                                    R"("AbsoluteVal": 0.5, "RelativeVal": 0.25, "Status": 1}]})"))
        << script.lastSent("SCADA.setThreshold");
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("DataFlux.getFlux"), R"(.params.card == "3G1")"))
        << script.lastSent("DataFlux.getFlux");
}
