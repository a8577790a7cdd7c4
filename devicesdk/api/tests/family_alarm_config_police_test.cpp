// The alarm, measurement, analysis-device, typed-configuration, device
// setting, record-mark and police-terminal exports: refusals of zero,
// unknown and bridge logins row by row, and the roads that reach the
// stand-in device or deliberately do not.
#include <chrono>
#include <fstream>
#include <iterator>
#include <functional>
#include <future>
#include <memory>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "SpawnedProcess.h"
#include "rpc/ExModuleInfo.h"
#include "rpc/LegacyOperationTypes.h"

using apitest::hex;

namespace {

// The login the bridge test's link-time wrap makes the bridge claim.
const LLONG kClaimedByBridge = static_cast<LLONG>(0x5a5a00000000a5a5LL);

using LoginCall = std::function<long(LLONG login)>;
struct Named {
    const char* name;
    LoginCall call;
};

// Every new export that takes a login, with null records: the login check
// comes before anything looks at them.
std::vector<Named> alarmConfigLoginRows()
{
    return {
        {"CLIENT_SetAlarmOut", [](LLONG l) { return long{CLIENT_SetAlarmOut(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetExModuleState", [](LLONG l) { return long{CLIENT_GetExModuleState(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_ManualCheckPSTN", [](LLONG l) { return long{CLIENT_ManualCheckPSTN(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetEventLog", [](LLONG l) { return long{CLIENT_GetEventLog(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_getEventLink", [](LLONG l) { return long{CLIENT_GetEventLink(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_AttachEventRestore", [](LLONG l) { return CLIENT_AttachEventRestore(l, nullptr, 10); }},
        {"CLIENT_AttachPosTrade", [](LLONG l) { return CLIENT_AttachPosTrade(l, nullptr, nullptr, 10); }},
        {"CLIENT_GetAtomsphData", [](LLONG l) { return long{CLIENT_GetAtomsphData(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetLaserDistance", [](LLONG l) { return long{CLIENT_GetLaserDistance(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_StartLaser", [](LLONG l) { return long{CLIENT_StartLaser(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_StopLaser", [](LLONG l) { return long{CLIENT_StopLaser(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_StartEIS", [](LLONG l) { return long{CLIENT_StartEIS(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_StopEIS", [](LLONG l) { return long{CLIENT_StopEIS(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetIVSServerAnalyseResult",
         [](LLONG l) { return long{CLIENT_SetIVSServerAnalyseResult(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetPYRNInfo", [](LLONG l) { return long{CLIENT_GetPYRNInfo(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetPYRNCaps", [](LLONG l) { return long{CLIENT_GetPYRNCaps(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetHADTStatus", [](LLONG l) { return long{CLIENT_GetHADTStatus(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetConfig", [](LLONG l) { return long{CLIENT_GetConfig(l, 1, 0, nullptr, 0, 10)}; }},
        {"CLIENT_SetConfig", [](LLONG l) { return long{CLIENT_SetConfig(l, 1, 0, nullptr, 0, 10, nullptr)}; }},
        {"CLIENT_GetDevDefaultConfig", [](LLONG l) { return long{CLIENT_GetDevDefaultConfig(l, 1, 0, nullptr, 0, 10)}; }},
        {"CLIENT_RPC_NetApp", [](LLONG l) { return long{CLIENT_RPC_NetApp(l, 0, nullptr, nullptr, 10)}; }},
        {"CLIENT_TransmitInfoDirectly",
         [](LLONG l) { return long{CLIENT_TransmitInfoDirectly(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetOperatorName", [](LLONG l) { return long{CLIENT_GetOperatorName(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetSelfCheckInfo", [](LLONG l) { return long{CLIENT_GetSelfCheckInfo(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetRingFileList", [](LLONG l) { return long{CLIENT_GetRingFileList(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetDevicePosition", [](LLONG l) { return long{CLIENT_SetDevicePosition(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetDevicePosition", [](LLONG l) { return long{CLIENT_GetDevicePosition(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_MatrixGetCameraUsers",
         [](LLONG l) { return long{CLIENT_MatrixGetCameraUsers(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetDeviceUkey", [](LLONG l) { return long{CLIENT_SetDeviceUkey(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetTorvane360MediaMode",
         [](LLONG l) { return long{CLIENT_SetTorvane360MediaMode(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetLowRateWPANPower", [](LLONG l) { return long{CLIENT_SetLowRateWPANPower(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetParkingSpaceLightPlan",
         [](LLONG l) { return long{CLIENT_SetParkingSpaceLightPlan(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_DispatchWorkPlan", [](LLONG l) { return long{CLIENT_DispatchWorkPlan(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetMarkFile", [](LLONG l) { return long{CLIENT_SetMarkFile(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_SetMarkFileByTime", [](LLONG l) { return long{CLIENT_SetMarkFileByTime(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetMarkInfo", [](LLONG l) { return long{CLIENT_GetMarkInfo(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_RecMngCtrlZlw418", [](LLONG l) { return long{CLIENT_RecMngCtrlZlw418(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_GetMPTStatus", [](LLONG l) { return long{CLIENT_GetMPTStatus(l, nullptr, nullptr, 10)}; }},
        {"CLIENT_WritePoliceID", [](LLONG l) { return long{CLIENT_WritePoliceID(l, nullptr, nullptr, 10)}; }},
        {"MarkMPTRecordFile", [](LLONG l) { return long{CLIENT_MarkMPTRecordFile(l, nullptr, nullptr, 10)}; }},
    };
}

// A logout that a leaked login reference would hold up.
bool logsOutAtOnce(LLONG login)
{
    auto logout = std::async(std::launch::async, [login] { return CLIENT_Logout(login); });
    return logout.wait_for(std::chrono::seconds(60)) == std::future_status::ready && logout.get();
}

} // namespace

TEST(FamilyAlarmConfigPolice, ZeroAndUnknownLoginsAreRefusedBeforeAnyRecordIsRead)
{
    apitest::Session sdk;
    const LLONG unknown = static_cast<LLONG>(0x7f7f00000000f7f7LL);
    for (const Named& row : alarmConfigLoginRows()) {
        for (const LLONG login : {LLONG{0}, unknown}) {
            SCOPED_TRACE(std::string(row.name) + " " + apitest::pointerText(login));
            g_Manager.SetLastError(0);
            sdk.NewLog();
            EXPECT_EQ(0, row.call(login));
            EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
            const std::string log = sdk.NewLog();
            const std::string name = row.name;
            if (name == "CLIENT_AttachPosTrade") {
                EXPECT_EQ("", log); // writes nothing on any path
            } else if (name.find("Config") != std::string::npos && name != "CLIENT_RPC_NetApp") {
                EXPECT_NE(std::string::npos, log.find(name + ": Invalid login handle:" + apitest::pointerText(login)));
            } else {
                EXPECT_NE(std::string::npos, log.find("Enter " + name + "."));
                EXPECT_NE(std::string::npos, log.find("Invalid login handle:"));
            }
        }
    }
    sdk.NewLog();
    EXPECT_FALSE(CLIENT_DetachPosTrade(unknown));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
    EXPECT_EQ("", sdk.NewLog());
    EXPECT_FALSE(CLIENT_DetachEventRestore(unknown));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
}

TEST(FamilyAlarmConfigPolice, BridgeLoginsAreTurnedAwayAsEachFunctionSays)
{
    apitest::Session sdk;
    struct Row {
        const char* name;
        unsigned int lastError;
        const char* line; // a line the refusal writes, or null
        bool leaves;      // "Leave <name>. [ret=0]"
    };
    const char* invalid = "Invalid login handle:0x5a5a00000000a5a5";
    const Row rows[] = {
        {"CLIENT_SetAlarmOut", 0x80000017, nullptr, false},
        {"CLIENT_GetEventLog", 0x80000007, nullptr, true}, // its records are missing
        {"CLIENT_getEventLink", 0x80000004, invalid, false},
        {"CLIENT_AttachEventRestore", 0x80000017, nullptr, false},
        {"CLIENT_AttachPosTrade", 0x8000004f, nullptr, false},
        {"CLIENT_GetLaserDistance", 0x80000017, nullptr, true},
        {"CLIENT_StopEIS", 0x80000017, nullptr, false},
        {"CLIENT_GetHADTStatus", 0x80000017, nullptr, false},
        {"CLIENT_GetConfig", 0x80000017, "CLIENT_GetConfig unsupport velkor3 private protol!", false},
        {"CLIENT_SetConfig", 0x80000017, "CLIENT_SetConfig unsupport velkor3 private protol!", false},
        {"CLIENT_RPC_NetApp", 0x80000004, invalid, false},
        {"CLIENT_GetSelfCheckInfo", 0x8000004f, nullptr, false},
        {"CLIENT_GetRingFileList", 0x8000004f, nullptr, true},
        {"CLIENT_SetDevicePosition", 0x80000017, nullptr, false},
        {"CLIENT_SetDeviceUkey", 0x80000004, invalid, false},
        {"CLIENT_DispatchWorkPlan", 0x8000004f, nullptr, false},
        {"CLIENT_SetMarkFile", 0x80000017, invalid, false},
        {"CLIENT_GetMPTStatus", 0x80000004, invalid, false},
    };
    const std::vector<Named> calls = alarmConfigLoginRows();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto found = std::find_if(calls.begin(), calls.end(),
                                        [&](const Named& n) { return std::string(n.name) == row.name; });
        ASSERT_NE(calls.end(), found);
        g_Manager.SetLastError(0);
        sdk.NewLog();
        EXPECT_EQ(0, found->call(kClaimedByBridge));
        EXPECT_EQ(hex(row.lastError), hex(g_Manager.GetLastError()));
        const std::string log = sdk.NewLog();
        if (row.line) {
            EXPECT_NE(std::string::npos, log.find(row.line)) << log;
        }
        const std::string leave = std::string("Leave ") + row.name + ". [ret=0]";
        EXPECT_EQ(row.leaves, log.find(leave) != std::string::npos) << log;
        if (std::string(row.name) == "CLIENT_AttachPosTrade") {
            EXPECT_EQ("", log);
        }
    }
}

TEST(FamilyAlarmConfigPolice, WithdrawnNamesAnswerZeroWhateverTheyAreGiven)
{
    apitest::Session sdk;
    int anything = 7;
    const std::function<long()> calls[] = {
        [&] { return CLIENT_VT_RegisterVto(kClaimedByBridge, &anything, nullptr, -1); },
        [&] { return long{CLIENT_VT_UnRegisterVto(0, nullptr, &anything, 10)}; },
        [&] { return long{CLIENT_ControlSpecialDevice(12345, 3, &anything, &anything, 0)}; },
    };
    for (const auto& call : calls) {
        g_Manager.SetLastError(0);
        sdk.NewLog();
        EXPECT_EQ(0, call());
        EXPECT_EQ(0x80000017u, g_Manager.GetLastError());
        const std::string log = sdk.NewLog();
        EXPECT_NE(std::string::npos, log.find("Use cut function!"));
        EXPECT_EQ(std::string::npos, log.find("Enter "));
        EXPECT_EQ(std::string::npos, log.find("Leave "));
    }
}

TEST(FamilyAlarmConfigPolice, DeviceRoadsAndRefusalsThatLeaveTheLoginFree)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("alarm.getExModule",
                      R"({"result":true,"params":{"exModule":[{"Type":"RS-485","Channel":2,"Addr":[4,5]}]}})");
    script.offer({"alarm.getExModule"});
    script.start();

    // The extension modules, read through the export.
    tagNET_IN_EXMODULE_INFO in{sizeof in};
    auto modules = std::make_unique<tagNET_OUT_EXMODULE_INFO_ALL>();
    modules->dwSize = sizeof *modules;
    ASSERT_TRUE(CLIENT_GetExModuleState(login, &in, modules.get(), 5000)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(1, modules->nModuleCount);
    EXPECT_EQ(2, modules->stuModule[0].emBusType);
    EXPECT_EQ(2, modules->stuModule[0].nAddrCount);
    EXPECT_EQ(1u, script.sentOf("alarm.getExModule").size());

    // The user key stays with the login: TRUE and nothing sent.
    struct Ukey {
        uint32_t dwSize;
        char szUKey[128];
    } key{sizeof(Ukey), "0123456789abcdef"};
    struct {
        uint32_t dwSize;
    } none{4};
    const size_t before = script.jsonRequests().size();
    sdk.NewLog();
    EXPECT_TRUE(CLIENT_SetDeviceUkey(login, &key, &none, 1000)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(before, script.jsonRequests().size());
    EXPECT_EQ(std::string::npos, sdk.NewLog().find("0123456789abcdef"));

    struct Refusal {
        const char* what;
        std::function<BOOL()> call;
        unsigned int lastError;
        const char* line;
    };
    tagNET_IN_REC_MNG_CTRL_ZLW418 record{sizeof record, 1, 0, 2};
    tagNET_OUT_REC_MNG_CTRL_ZLW418 recorded{sizeof recorded};
    const Refusal refusals[] = {
        {"record manager action 2", [&] { return CLIENT_RecMngCtrlZlw418(login, &record, &recorded, 10); }, 0x8000004f,
         "nAction = 2"},
        {"EIS stop without records", [&] { return CLIENT_StopEIS(login, nullptr, nullptr, 10); }, 0x80000007,
         "Leave CLIENT_StopEIS. [ret=0]"},
        {"HADT status without records", [&] { return CLIENT_GetHADTStatus(login, nullptr, nullptr, 10); }, 0,
         "Leave CLIENT_GetHADTStatus. [ret=0]"},
        {"ukey without output", [&] { return CLIENT_SetDeviceUkey(login, &key, nullptr, 10); }, 0x80000007,
         "Invalid param, pInBuf:"},
        {"torvane without input", [&] { return CLIENT_SetTorvane360MediaMode(login, nullptr, nullptr, 10); },
         0x80000007, "Invalid param, pstInParam:(nil),pstOutParam:(nil)"},
        {"net app type 1", [&] { return CLIENT_RPC_NetApp(login, 1, &none, &none, 10); }, 0x80000007, nullptr},
        {"event log of a manager login", [&] { return CLIENT_GetEventLog(login, nullptr, nullptr, 10); }, 0x80000004,
         "Invalid login handle:"},
        {"configuration into 0 bytes", [&] { return CLIENT_GetConfig(login, 1, 0, &none, 0, 10); }, 0x80000007,
         nullptr},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        g_Manager.SetLastError(0);
        sdk.NewLog();
        EXPECT_FALSE(r.call());
        if (r.lastError) {
            EXPECT_EQ(hex(r.lastError), hex(g_Manager.GetLastError()));
        }
        if (r.line) {
            EXPECT_NE(std::string::npos, sdk.NewLog().find(r.line));
        }
    }
    EXPECT_EQ(before, script.jsonRequests().size()) << "a refusal reached the device";
    // The event link's lines carry the name its callers have always grepped for.
    sdk.NewLog();
    EXPECT_FALSE(CLIENT_GetEventLink(login, nullptr, nullptr, 10));
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_getEventLink."));
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_getEventLink."));
    EXPECT_TRUE(logsOutAtOnce(login));
}

// A C program using only the exported header and libstrovin: a restored
// event pushed after its attach reaches the caller's message callback, and
// the device receives the family's requests in order (the user key none).
TEST(FamilyAlarmConfigPolice, CallerInCSeesTheFamilies)
{
    devsdktest::FakeDevice fake;
    const apitest::CallerLog log("alarm_config_calls");
    MediaTools::SpawnedProcess program({ALARM_CONFIG_CALLS_PATH, "127.0.0.1", std::to_string(fake.port())}, log);
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    script.offer({"alarm.getExModule"});
    script.answerJson("alarm.getExModule",
                      R"({"result":true,"params":{"exModule":[{"Type":"RS-485","Channel":2,"Addr":[4,5]}]}})");
    script.answerJson("EventRestore.attach", R"({"result":true,"params":{"SID":12}})");
    script.answerJson("EventRestore.detach", R"({"result":true})");
    script.answerJson("EventRestore.ackEvent", R"({"result":true})");
    script.answerJson("devVideoInput.adjustFocus", R"({"result":true})");
    script.answerJson("RecordUpdater.factory.instance", R"({"result":23})");
    script.answerJson("RecordUpdater.insert", R"({"result":true,"params":{"recno":77}})");
    script.start();
    const auto attached = [&] {
        for (const std::string& m : script.methods())
            if (m == "EventRestore.attach") return true;
        return false;
    };
    ASSERT_TRUE(devsdktest::waitFor(attached));
    EXPECT_TRUE(script.push("EventRestore.attach", R"({"method":"client.notifyEventRestore",)"
                                                   R"("params":{"event":{"Code":"VBSMInfo","Data":{"EventID":3,"ACK":5}}}})"));
    const int status = program.waitExit(60);
    std::ifstream err(log);
    const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_EQ(0, status) << said;
    std::vector<std::string> methods;
    for (const std::string& m : script.methods())
        if (m.find(".listMethod") == std::string::npos) methods.push_back(m);
    EXPECT_EQ((std::vector<std::string>{"alarm.getExModule", "EventRestore.attach", "EventRestore.ackEvent",
                                        "EventRestore.detach", "devVideoInput.adjustFocus",
                                        "RecordUpdater.factory.instance", "RecordUpdater.insert"}),
              methods);
    // The records the C caller filled arrive field by field.
    const auto transmitted = script.sentOf("devVideoInput.adjustFocus");
    ASSERT_EQ(1u, transmitted.size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(transmitted[0].first), ".params.focus == 0.5"));
    EXPECT_EQ(std::string("\xDE\xAD\xBE\xEF"), transmitted[0].second);
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("RecordUpdater.insert"),
                                    R"(.object == 23 and .params.record.MasterOfCar == "c-owner" and )"
                                    R"(.params.record.PlateNumber == "C-CALL-42" and )"
                                    R"(.params.record.BeginTime == "2026-01-02 03:04:05" and )"
                                    R"(.params.record.CancelTime == "2027-01-02 03:04:05" and )"
                                    R"(.params.record.AuthorityList == {"OpenGate": true})"))
        << script.lastSent("RecordUpdater.insert");
}
