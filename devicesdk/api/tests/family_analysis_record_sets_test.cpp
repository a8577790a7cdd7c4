// The statistics, video-analysis, diagnosis, cloud-connection, record-set
// and record-updater exports: their frame over unknown logins and handles,
// the checks they make before the module, and one record-set search end to
// end on the stand-in device.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "qxdvr/dvrinterface.h"
#include "storage/TrafficRecords.h"

using apitest::hex;

namespace {

const LLONG kUnknownRecordSetHandle = static_cast<LLONG>(0x7f0000005678LL);

struct RecordSetCall {
    const char* name;
    std::function<long(LLONG)> call;
    // The diagnosis module reads a handle of 0 as a missing argument.
    unsigned int zeroCode = 0x80000004;
};

#define ROW(name, ...) RecordSetCall{#name, [](LLONG h) { return static_cast<long>(name(__VA_ARGS__)); }}

std::vector<RecordSetCall> recordSetLoginCalls()
{
    return {
        ROW(CLIENT_StartTrafficFluxStat, h, nullptr, nullptr),
        ROW(CLIENT_StartFindFluxStat, h, nullptr, nullptr),
        ROW(CLIENT_StartFindNumberStat, h, nullptr, nullptr),
        ROW(CLIENT_OperateVideoAnalyseDevice, h, 0, nullptr, nullptr, nullptr, 300),
        ROW(CLIENT_VideoAnalyseGetTemplateImage, h, nullptr, nullptr, 300),
        ROW(CLIENT_VideoAnalyseSetTemplateImage, h, nullptr, nullptr, 300),
        ROW(CLIENT_ControlIntelliTracker, h, nullptr, nullptr),
        ROW(CLIENT_StartVideoDiagnosis, h, nullptr, nullptr),
        ROW(CLIENT_StartFindDiagnosisResult, h, nullptr, nullptr),
        ROW(CLIENT_StartRealTimeProject, h, nullptr, nullptr, 300),
        ROW(CLIENT_StopRealTimeProject, h, nullptr, nullptr, 300),
        ROW(CLIENT_ConnectCloudService, h, nullptr, nullptr, 0, nullptr),
        ROW(CLIENT_FindRecord, h, nullptr, nullptr, 300),
        ROW(CLIENT_AttachRecordUpdater, h, nullptr, nullptr, 300),
    };
}

std::vector<RecordSetCall> recordSetHandleCalls()
{
    return {
        ROW(CLIENT_StopTrafficFluxStat, h),     ROW(CLIENT_StopFindFluxStat, h), ROW(CLIENT_StopFindNumberStat, h),
        ROW(CLIENT_FindRecordClose, h),         ROW(CLIENT_DetachRecordUpdater, h), ROW(CLIENT_DetachSplitTour, h),
        ROW(CLIENT_DetachWindowsSource, h),
        RecordSetCall{"CLIENT_StopVideoDiagnosis", [](LLONG h) { return static_cast<long>(CLIENT_StopVideoDiagnosis(h)); },
            0x80000007},
        RecordSetCall{"CLIENT_StopFindDiagnosis", [](LLONG h) { return static_cast<long>(CLIENT_StopFindDiagnosis(h)); },
            0x80000007},
    };
}

#undef ROW

using apitest::useCount;

} // namespace

// Logins the manager does not hold fail before any module: 0x80000004, the
// error line and no leave line, also where a module failure would leave the
// last error alone (the tracker) or a missing command would be refused.
TEST(FamilyAnalysisRecordSets, UnknownLoginsAreRefusedByTheFrame)
{
    apitest::Session sdk;
    for (const RecordSetCall& row : recordSetLoginCalls()) {
        for (const LLONG login : {LLONG{0}, kUnknownRecordSetHandle}) {
            g_Manager.SetLastError(1);
            sdk.NewLog();
            EXPECT_EQ(0, row.call(login)) << row.name << " " << login;
            EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError())) << row.name << " " << login;
            const std::string log = sdk.NewLog();
            EXPECT_NE(std::string::npos, log.find("Invalid login handle:" + apitest::pointerText(login)))
                << row.name << '\n' << log;
            EXPECT_EQ(std::string::npos, log.find("Leave ")) << row.name << '\n' << log;
        }
    }
}

// Handles no module made: FALSE with 0x80000004 from the module, with the
// leave line.
TEST(FamilyAnalysisRecordSets, UnknownHandlesFailInTheirModule)
{
    apitest::Session sdk;
    for (const RecordSetCall& row : recordSetHandleCalls()) {
        for (const LLONG handle : {LLONG{0}, kUnknownRecordSetHandle}) {
            g_Manager.SetLastError(1);
            sdk.NewLog();
            EXPECT_EQ(0, row.call(handle)) << row.name << " " << handle;
            EXPECT_EQ(hex(handle ? 0x80000004 : row.zeroCode), hex(g_Manager.GetLastError())) << row.name << " " << handle;
            const std::string log = sdk.NewLog();
            EXPECT_NE(std::string::npos, log.find(std::string("Leave ") + row.name + ". [ret=0]"))
                << row.name << '\n' << log;
        }
    }
    // Page searches give -1, never 0 (the end of the results), and the
    // module's code for the missing records.
    for (auto doFind : {+[](LLONG h) { return CLIENT_DoFindFluxStat(h, nullptr, nullptr); },
                        +[](LLONG h) { return CLIENT_DoFindNumberStat(h, nullptr, nullptr); }}) {
        g_Manager.SetLastError(1);
        EXPECT_EQ(-1, doFind(kUnknownRecordSetHandle));
        EXPECT_EQ(hex(0x80000007), hex(g_Manager.GetLastError()));
    }
    EXPECT_FALSE(CLIENT_DoFindDiagnosisResult(kUnknownRecordSetHandle, nullptr, nullptr));
}

// A logged-in device that lists no methods: the checks made before the
// module, and what each refusal leaves as last error, with the login's use
// given back every time.
TEST(FamilyAnalysisRecordSets, RefusalsOnAKnownLoginGiveItsUseBack)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script{fake};
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    script.offer({});
    script.start();
    const int before = useCount(login);

    g_Manager.SetLastError(1);
    const size_t sent = script.jsonRequests().size();
    EXPECT_FALSE(CLIENT_OperateVideoAnalyseDevice(login, 0, nullptr, nullptr, nullptr, 300));
    EXPECT_EQ(hex(0x80000007), hex(g_Manager.GetLastError()));
    EXPECT_EQ(sent, script.jsonRequests().size());
    EXPECT_EQ(before, useCount(login));

    // The tracker's failures are FALSE with their code.
    g_Manager.SetLastError(1);
    EXPECT_FALSE(CLIENT_ControlIntelliTracker(login, nullptr, nullptr));
    EXPECT_EQ(hex(0x80000007), hex(g_Manager.GetLastError()));
    EXPECT_EQ(before, useCount(login));

    // The search's handle comes in the output record only: the result is TRUE or FALSE.
    EXPECT_EQ(FALSE, CLIENT_StartFindDiagnosisResult(login, nullptr, nullptr));
    EXPECT_EQ(0, CLIENT_StartFindFluxStat(login, nullptr, nullptr));
    EXPECT_EQ(0, CLIENT_AttachRecordUpdater(login, nullptr, nullptr, 300));
    EXPECT_EQ(before, useCount(login));
    EXPECT_TRUE(CLIENT_Logout(login));
}

// find, count, pages, close: the handle written by the find is read from
// the count and page records, and the close ends the device's finder once.
TEST(FamilyAnalysisRecordSets, RecordSetSearchEndToEnd)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice script{fake};
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    script.offer({"RecordFinder.factory.create", "RecordFinder.startFind", "RecordFinder.getQuerySize",
                  "RecordFinder.doFind", "RecordFinder.destroy"});
    script.answerJson("RecordFinder.factory.create", R"({"result": 41})");
    script.answerJson("RecordFinder.startFind", R"({"result": true})");
    script.answerJson("RecordFinder.getQuerySize", R"({"result": true, "params": {"count": 2}})");
    script.answerJson("RecordFinder.doFind", R"({"result": true, "params": {"found": 2, "records": [)"
                                             R"({"RecNo": 5, "Lane": 1, "Vehicles": 30},)"
                                             R"({"RecNo": 6, "Lane": 2, "Vehicles": 12}]}})");
    script.answerJson("RecordFinder.destroy", R"({"result": true})");
    script.start();

    _NET_IN_FIND_RECORD_PARAM find{sizeof find, EM_RECORD_TRAFFIC_FLOW, nullptr};
    _NET_OUT_FIND_RECORD_PARAM found{sizeof found, 0};
    ASSERT_TRUE(CLIENT_FindRecord(login, &find, &found, 5000)) << hex(g_Manager.GetLastError());
    ASSERT_NE(0, found.lFindHandle);

    _NET_IN_QUEYT_RECORD_COUNT_PARAM ask{sizeof ask, found.lFindHandle};
    _NET_OUT_QUEYT_RECORD_COUNT_PARAM counted{sizeof counted, 0};
    ASSERT_TRUE(CLIENT_QueryRecordCount(&ask, &counted, 5000)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(2, counted.nRecordCount);

    tagNET_RECORD_TRAFFIC_FLOW_STATE rows[4] = {};
    for (auto& one : rows) one.dwSize = sizeof one;
    _NET_IN_FIND_NEXT_RECORD_PARAM next{sizeof next, found.lFindHandle, 4};
    _NET_OUT_FIND_NEXT_RECORD_PARAM page{sizeof page, rows, 4, 0};
    ASSERT_TRUE(CLIENT_FindNextRecord(&next, &page, 5000)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(2, page.nRetRecordNum);
    EXPECT_EQ(6, rows[1].nRecNo);
    EXPECT_EQ(12, rows[1].nVehicles);
    EXPECT_TRUE(devsdktest::jqHolds(script.lastSent("RecordFinder.doFind"), ".object == 41 and .params.count == 4"));

    // A count record too short to carry the handle reaches the module
    // without one.
    _NET_IN_QUEYT_RECORD_COUNT_PARAM shortAsk{sizeof(uint32_t), found.lFindHandle};
    EXPECT_FALSE(CLIENT_QueryRecordCount(&shortAsk, &counted, 5000));
    EXPECT_NE(0u, g_Manager.GetLastError());

    EXPECT_TRUE(CLIENT_FindRecordClose(found.lFindHandle));
    EXPECT_FALSE(CLIENT_FindRecordClose(found.lFindHandle));
    EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError()));
    EXPECT_EQ(1u, script.sentOf("RecordFinder.destroy").size());
    EXPECT_FALSE(CLIENT_QueryRecordCount(&ask, &counted, 5000));
    EXPECT_EQ(hex(0x80000004), hex(g_Manager.GetLastError()));
    EXPECT_TRUE(CLIENT_Logout(login));
}
