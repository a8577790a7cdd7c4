// Traffic-flow and people-counting statistics over the scripted device: the
// flow subscription and its pushes, both searches page by page, the request
// texts, and the refusals; and the people-counting reader on its own.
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
#include "PushesBehindAnswers.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqNumberStat.h"
#include "intelligent/ReqTrafficFluxStat.h"
#include "rpc/MatrixFunMdl.h"

static_assert(sizeof(tagQX_TRAFFICFLOWSTAT) == 712, "one stored flow record as the device's searches copy it");

namespace {

struct FlowPushes {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<unsigned int> types;
    std::vector<int> counts;
    std::vector<int> lanes;
    std::vector<std::string> binaries;
    std::vector<int> sequences;

    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return types.size() >= count; });
    }
};
FlowPushes* g_flowPushes = nullptr;

int onFlow(long, unsigned int type, void* info, unsigned char* buffer, unsigned int size, long, int sequence, void*)
{
    const auto* stat = static_cast<tagALARM_TRAFFIC_FLUX_STAT_INFO*>(info);
    std::lock_guard<std::mutex> lock(g_flowPushes->mutex);
    g_flowPushes->types.push_back(type);
    g_flowPushes->counts.push_back(stat->nStatisticsCount);
    g_flowPushes->lanes.push_back(stat->stuStatistics[stat->nStatisticsCount - 1].nLane);
    g_flowPushes->binaries.emplace_back(reinterpret_cast<const char*>(buffer), size);
    g_flowPushes->sequences.push_back(sequence);
    g_flowPushes->changed.notify_all();
    return 0;
}

std::string infos(int count)
{
    std::string entries;
    for (int i = 0; i < count; ++i) entries += std::string(i ? "," : "") + R"({"Lane": )" + std::to_string(i + 1) + "}";
    return "[" + entries + "]";
}

struct Statistics : ::testing::Test {
    Statistics() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        g_flowPushes = &pushes;
        scripted.answerJson("trafficFlowStat.attach", R"({"result": true})");
        scripted.answerJson("trafficFlowStat.startFind", R"({"result": true, "params": {"token": 17}})");
        scripted.answerJson("trafficFlowStat.doFind",
                            R"({"result": true, "params": {"found": 5, "info": )" + infos(5) + "}}");
        scripted.answerJson("videoStatServer.factory.instance", R"({"result": 4})");
        scripted.answerJson("videoStatServer.startFind",
                            R"({"result": true, "params": {"token": 23, "totalCount": 9}})");
    }
    ~Statistics() override
    {
        module.Uninit();
        g_flowPushes = nullptr;
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    FlowPushes pushes;
    CIntelligentDevice module{&device.manager};
};

} // namespace

TEST_F(Statistics, FlowPushesReachTheCallbackAndTheStopSendsTheDetach)
{
    scripted.start();
    __NET_IN_TRAFFICFLUXSTAT in{sizeof in, &onFlow, 5};
    __NET_OUT_TRAFFICFLUXSTAT out{sizeof out};
    const long handle = module.StartTrafficFluxStat(login(), &in, &out);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("trafficFlowStat.attach"), R"({"method":"trafficFlowStat.attach"})"));
    EXPECT_EQ(25u, scripted.sentOf("trafficFlowStat.attach")[0].first["id"].asUInt() % 256);

    ASSERT_TRUE(scripted.push("trafficFlowStat.attach",
                              R"({"method": "client.notifyTrafficFlowStat", "params": {"info": )" + infos(3) + "}}",
                              "PIC"));
    ASSERT_TRUE(scripted.push("trafficFlowStat.attach",
                              R"({"method": "client.notifyTrafficFlowStat", "params": {"info": )" + infos(12) + "}}"));
    ASSERT_TRUE(pushes.waitFor(2));
    {
        std::lock_guard<std::mutex> lock(pushes.mutex);
        EXPECT_EQ(0x119u, pushes.types[0]);
        EXPECT_EQ(3, pushes.counts[0]);
        EXPECT_EQ(3, pushes.lanes[0]);
        EXPECT_EQ("PIC", pushes.binaries[0]);
        EXPECT_EQ(-1, pushes.sequences[0]);
        EXPECT_EQ(8, pushes.counts[1]) << "entries beyond eight are dropped";
        EXPECT_EQ(8, pushes.lanes[1]);
    }
    EXPECT_EQ(0, module.StopTrafficFluxStat(handle));
    ASSERT_EQ(1u, sentCount("trafficFlowStat.detach", 1));
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.sentOf("trafficFlowStat.detach")[0].first.toStyledString(),
                                        R"({"method":"trafficFlowStat.detach","params":{"codes":["TrafficFlowStat"]}})"));
    EXPECT_EQ(static_cast<int>(0x80000004), module.StopTrafficFluxStat(handle));
    EXPECT_EQ(0u, module.PictureCount());
}

// Pushes right behind the attach's answer go on through the channel while
// the call reads the answer's outcome: the call's own record is written by
// the answer alone (the sanitizer build sees any write of a push into it).
TEST_F(Statistics, PushesBehindTheFlowAttachsAnswerLeaveItsOutcomeAlone)
{
    const std::string push = R"({"method": "client.notifyTrafficFlowStat", "params": {"info": )" + infos(1) + "}}";
    const int kBehind = 8;
    // Each answer is followed at once by its pushes.
    devsdktest::PushesBehindAnswers behind(scripted, "trafficFlowStat.attach", R"({"result": true})", push, kBehind);
    scripted.start();
    for (int round = 0; round < 10; ++round) {
        __NET_IN_TRAFFICFLUXSTAT in{sizeof in, &onFlow, 5};
        __NET_OUT_TRAFFICFLUXSTAT out{sizeof out};
        const long handle = module.StartTrafficFluxStat(login(), &in, &out);
        ASSERT_NE(0, handle) << "round " << round << std::hex << " " << device.manager.GetLastError();
        EXPECT_TRUE(pushes.waitFor(size_t(kBehind) * size_t(round + 1))) << "round " << round;
        EXPECT_EQ(0, module.StopTrafficFluxStat(handle));
    }
}

TEST_F(Statistics, ARefusedFlowAttachLeavesNothing)
{
    scripted.answerJson("trafficFlowStat.attach", R"({"result": false})");
    scripted.start();
    __NET_IN_TRAFFICFLUXSTAT in{sizeof in, &onFlow, 5};
    EXPECT_EQ(0, module.StartTrafficFluxStat(login(), &in, nullptr));
    EXPECT_EQ(0x8000004fu, device.manager.GetLastError());
    EXPECT_EQ(0, module.StartTrafficFluxStat(login(), nullptr, nullptr));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0u, module.PictureCount());
}

TEST_F(Statistics, StoredFlowStatisticsPageByPage)
{
    scripted.start();
    __NET_IN_TRAFFICSTARTFINDSTAT in{sizeof in, {2024, 5, 6, 7, 8, 9}, {2024, 5, 6, 10, 0, 0}, 5000};
    __NET_OUT_TRAFFICSTARTFINDSTAT out{sizeof out, 0};
    const long handle = module.StartFindFluxStat(login(), &in, &out);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("trafficFlowStat.startFind"),
                                        R"({"method":"trafficFlowStat.startFind","params":{"condition":)"
                                        R"({"StartTime":"2024-05-06 07:08:09","EndTime":"2024-05-06 10:00:00"}}})"));
    EXPECT_EQ(26u, scripted.sentOf("trafficFlowStat.startFind")[0].first["id"].asUInt() % 256);

    tagQX_TRAFFICFLOWSTAT records[3]{};
    __NET_IN_TRAFFICDOFINDSTAT fetch{sizeof fetch, 3, 5000};
    __NET_OUT_TRAFFICDOFINDSTAT page{sizeof page, 0, 0, records};
    ASSERT_EQ(1, module.DoFindFluxStat(handle, &fetch, &page)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(3, page.nCount) << "no more than the do-find asked for";
    EXPECT_EQ(3, records[2].nLane);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("trafficFlowStat.doFind"),
                                        R"({"method":"trafficFlowStat.doFind","params":{"token":17,"count":3}})"));
    device.manager.SetLastError(0x1234);
    EXPECT_EQ(-1, module.DoFindFluxStat(handle + 8, &fetch, &page));
    EXPECT_EQ(0x80000004u, device.manager.GetLastError()) << "an unknown search is an invalid handle";
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof page - 1)}) {
        devsdktest::SizedCallerRecord<__NET_OUT_TRAFFICDOFINDSTAT> shortPage(page, size);
        EXPECT_EQ(-1, module.DoFindFluxStat(handle, &fetch, shortPage.get())) << size;
        EXPECT_EQ(0x80000007u, device.manager.GetLastError()) << size;
    }

    EXPECT_EQ(0, module.StopFindFluxStat(handle));
    ASSERT_EQ(1u, sentCount("trafficFlowStat.stopFind", 1));
    EXPECT_EQ(17u, scripted.sentOf("trafficFlowStat.stopFind")[0].first["params"]["token"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000004), module.StopFindFluxStat(handle));
}

TEST_F(Statistics, PeopleCountingPageByPage)
{
    std::string found;
    for (int i = 0; i < 5; ++i)
        found += std::string(i ? "," : "") + R"({"Channel": 3, "EnteredSubtotal": )" + std::to_string(10 + i) +
                 R"(, "StartTime": "2018-01-02 03:04:05"})";
    scripted.answerJson("videoStatServer.doFind", R"({"result": true, "params": {"found": 5, "info": [)" + found + "]}}");
    scripted.start();
    __NET_IN_FINDNUMBERSTAT in{sizeof in, 3, {2018, 1, 2, 0, 0, 0}, {2018, 1, 3, 0, 0, 0}, 2, 5000};
    __NET_OUT_FINDNUMBERSTAT out{sizeof out, 0};
    const long handle = module.StartFindNumberStat(login(), &in, &out);
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(9, out.dwTotalCount);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("videoStatServer.startFind"),
                                        R"({"method":"videoStatServer.startFind","object":4,"params":{"condition":)"
                                        R"({"StartTime":"2018-01-02 00:00:00","EndTime":"2018-01-03 00:00:00",)"
                                        R"("Granularity":"Day"}}})"));
    EXPECT_EQ(27u, scripted.sentOf("videoStatServer.startFind")[0].first["id"].asUInt() % 256);

    NUMBERSTAT_RECORD records[2]{};
    records[0].dwSize = sizeof records[0];
    __NET_IN_DOFINDNUMBERSTAT fetch{sizeof fetch, 0, 5, 5000};
    __NET_OUT_DOFINDNUMBERSTAT page{sizeof page, 0, records, sizeof records};
    ASSERT_EQ(1, module.DoFindNumberStat(handle, &fetch, &page)) << std::hex << device.manager.GetLastError();
    EXPECT_EQ(2, page.nCount) << "a 240-byte buffer holds two records";
    EXPECT_EQ(11, records[1].nEnteredSubTotal);
    EXPECT_EQ(2018u, records[1].stuStartTime.dwYear);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("videoStatServer.doFind"),
                                        R"({"method":"videoStatServer.doFind","object":4,)"
                                        R"("params":{"token":23,"count":5,"beginNumber":0}})"));
    // An output whose size does not reach its buffer length is refused
    // before it is read; one that holds it (or is far larger) is filled.
    using Page = __NET_OUT_DOFINDNUMBERSTAT;
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(offsetof(Page, nBufferLen) + 3), static_cast<uint32_t>(sizeof(Page) - 1),
                          static_cast<uint32_t>(sizeof(Page) + 4096)}) {
        SCOPED_TRACE(size);
        const bool holds = size >= offsetof(Page, nBufferLen) + sizeof(uint32_t);
        devsdktest::SizedCallerRecord<Page> sized(page, size);
        EXPECT_EQ(holds ? 1 : -1, module.DoFindNumberStat(handle, &fetch, sized.get()));
        if (!holds) {
            EXPECT_EQ(0x800001a7u, device.manager.GetLastError());
        }
    }
    device.manager.SetLastError(0x1234);
    EXPECT_EQ(-1, module.DoFindNumberStat(handle + 8, &fetch, &page));
    EXPECT_EQ(0x80000004u, device.manager.GetLastError()) << "an unknown search is an invalid handle";

    // A device that no longer makes the object keeps the search for a later stop.
    scripted.answerJson("videoStatServer.factory.instance", R"({"result": 0})");
    EXPECT_EQ(static_cast<int>(0x80000181), module.StopFindNumberStat(handle));
    EXPECT_EQ(1u, module.NumberStatFindCount());
    scripted.answerJson("videoStatServer.factory.instance", R"({"result": 4})");
    EXPECT_EQ(0, module.StopFindNumberStat(handle));
    ASSERT_EQ(1u, sentCount("videoStatServer.stopFind", 1));
    EXPECT_EQ(23u, scripted.sentOf("videoStatServer.stopFind")[0].first["params"]["token"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000004), module.StopFindNumberStat(handle));
}

TEST_F(Statistics, LogoutAndShutDownFreeTheSearches)
{
    scripted.start();
    __NET_IN_TRAFFICSTARTFINDSTAT flow{sizeof flow, {}, {}, 5000};
    ASSERT_NE(0, module.StartFindFluxStat(login(), &flow, nullptr));
    __NET_IN_FINDNUMBERSTAT people{sizeof people, 1, {}, {}, 0, 5000};
    __NET_OUT_FINDNUMBERSTAT out{sizeof out, 0};
    ASSERT_NE(0, module.StartFindNumberStat(login(), &people, &out));
    module.CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(&pushes));
    EXPECT_EQ(1u, module.FluxStatFindCount());
    module.CloseChannelOfDevice(device.device);
    EXPECT_EQ(0u, module.FluxStatFindCount());
    EXPECT_EQ(0u, module.NumberStatFindCount());
}

TEST(StatisticsRequests, GranularityNames)
{
    const struct {
        int granularity;
        const char* name;
    } cases[] = {{0, "Minute"}, {1, "Hour"}, {3, "Week"}, {5, "Season"}, {6, "Year"}, {7, "Minute"}};
    for (const auto& c : cases) {
        __NET_IN_FINDNUMBERSTAT in{sizeof in, 0, {}, {}, c.granularity, 0};
        const std::string text = CIntelligentDevice::GetJsonCondition("videoStatServer.startFind", &in, 1, 2, 3);
        EXPECT_TRUE(devsdktest::jqHolds(text, std::string(".params.condition.Granularity == \"") + c.name + "\""))
            << c.granularity;
    }
}

TEST(StatisticsRequests, PeopleCountingRecordsAndTheirCopy)
{
    CReqNumberStat parser;
    parser.m_nSubType = numberstat::kDoFind;
    const std::string reply = R"({"result": true, "params": {"found": 5, "info": [)"
                              R"({"RuleName": "0123456789012345678901234567890123456789", "StartTime": "2018-01-02 03:04:05"},)"
                              R"({}, {}, {}, {}]}})";
    ASSERT_NE(0, parser.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    ASSERT_EQ(5, parser.m_stuOutput.nCount);
    const NUMBERSTAT_RECORD& first = parser.m_stuOutput.pstuNumberStat[0];
    EXPECT_EQ(std::string("01234567890123456789012345678901"), std::string(first.szRuleName, 32));
    EXPECT_EQ(2018u, first.stuStartTime.dwYear);
    EXPECT_EQ(1u, first.stuStartTime.dwMonth);
    EXPECT_EQ(2u, first.stuStartTime.dwDay);
    EXPECT_EQ(3u, first.stuStartTime.dwHour);
    EXPECT_EQ(4u, first.stuStartTime.dwMinute);
    EXPECT_EQ(5u, first.stuStartTime.dwSecond);

    NUMBERSTAT_RECORD records[3]{};
    records[0].dwSize = 120;
    __NET_OUT_DOFINDNUMBERSTAT out{sizeof out, 0, records, 240};
    EXPECT_EQ(1, CReqNumberStat::ConvertDoFindOutParam(&parser.m_stuOutput, &out));
    EXPECT_EQ(2, out.nCount);
    records[0].dwSize = 0;
    EXPECT_EQ(0, CReqNumberStat::ConvertDoFindOutParam(&parser.m_stuOutput, &out));
    out.nBufferLen = 0;
    EXPECT_EQ(0, CReqNumberStat::ConvertDoFindOutParam(&parser.m_stuOutput, &out));

    CReqNumberStat start;
    start.m_nSubType = numberstat::kStartFind;
    const std::string started = R"({"params": {"token": 3}})";
    ASSERT_NE(0, start.Deserialize(started.c_str(), static_cast<int>(started.size())));
    EXPECT_EQ(-1, start.GetRespondTpye()) << "a reply without result wakes nobody";
    EXPECT_EQ(-1, CReqNumberStat::ConvertString2Time(nullptr, 3, nullptr));

    // Each field keeps what atoi cast into it gave: -1 is all ones, as before.
    NET_TIME time{};
    const char text[] = "2018-1-2 3:-1:4294967295";
    CReqNumberStat::ConvertString2Time(text, static_cast<int>(sizeof text - 1), &time);
    EXPECT_EQ((std::vector<unsigned>{2018, 1, 2, 3, 0xFFFFFFFFu, 0xFFFFFFFFu}),
              (std::vector<unsigned>{time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond}));
}
