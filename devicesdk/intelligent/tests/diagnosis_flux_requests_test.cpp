// The video-diagnosis and traffic-flow readers and the diagnosis request
// texts, checked with jq; both readers as the request framework's holder
// makes them for pushed data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "SizedCallerRecord.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqTrafficFluxStat.h"
#include "intelligent/ReqVideoDiagnosis.h"
#include "rpc/Operation.h"

using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

// The diagnosis request keeps the text it writes; the others hand theirs over.
std::string keptText(CReqVideoDiagnosis& request)
{
    int length = 0;
    const char* written = request.Serialize(length);
    return written ? std::string(written, static_cast<size_t>(length)) : std::string();
}

struct Registered : ::testing::Test {
    Registered() { CIntelligentDevice::RegisterOperationParsers(); }
};

} // namespace

TEST_F(Registered, FlowPushesKeepEightEntriesInOneEvent)
{
    std::string entries;
    for (int i = 0; i < 12; ++i) entries += std::string(i ? "," : "") + R"({"Lane": )" + std::to_string(i) + "}";
    std::string push = R"({"method": "client.notifyTrafficFlowStat", "params": {"info": [)" + entries + "]}}";
    COperation holder;
    holder.m_nRequestType = fluxstat::kPushedData;
    holder.m_nSubType = fluxstat::kSubscription;
    ASSERT_EQ(1, holder.Deserialize(reinterpret_cast<unsigned char*>(&push[0]), static_cast<int>(push.size())));
    auto* parser = dynamic_cast<CReqTrafficFluxStat*>(holder.m_pData);
    ASSERT_NE(nullptr, parser);
    EXPECT_EQ(1, parser->GetRespondTpye());
    ASSERT_EQ(1u, parser->m_lstEventData.size());
    __EVENT_DATA* event = parser->m_lstEventData.front();
    auto* info = static_cast<tagALARM_TRAFFIC_FLUX_STAT_INFO*>(event->pEventData);
    EXPECT_EQ(8, info->nStatisticsCount);
    EXPECT_EQ(7, info->stuStatistics[7].nLane);
    EXPECT_EQ(static_cast<int>(sizeof *info), event->nDataLen);
    parser->DelEventData(event);
    delete event;
    parser->m_lstEventData.clear();
}

TEST(TrafficFluxStat, RepliesByKind)
{
    struct Case {
        const char* why;
        int kind;
        const char* reply;
        int parsed, respondType, result;
    } cases[] = {
        {"an attach reply refused", fluxstat::kSubscription, R"({"result": false})", 1, 0, 0},
        {"a start reply", fluxstat::kStartFind, R"({"result": true, "params": {"token": 17}})", 1, 0, 1},
        {"a do-find without records", fluxstat::kDoFind, R"({"result": true, "params": {"found": 0}})", 1, 1, 1},
        {"a reply without result waits", fluxstat::kStopFind, R"({"params": {}})", 1, -1, -1},
        {"an unknown kind", 0xc0003, R"({"result": true})", 0, -1, -1},
        {"not JSON", fluxstat::kDoFind, R"({"result": )", 0, -1, -1},
    };
    for (const Case& c : cases) {
        CReqTrafficFluxStat parser;
        parser.m_nSubType = c.kind;
        EXPECT_EQ(c.parsed, replyTo(parser, c.reply)) << c.why;
        EXPECT_EQ(c.respondType, parser.GetRespondTpye()) << c.why;
        EXPECT_EQ(c.result, static_cast<int>(parser.m_nResult)) << c.why;
        EXPECT_EQ(nullptr, parser.m_pRecords) << c.why;
    }
    CReqTrafficFluxStat parser;
    parser.m_nSubType = fluxstat::kStartFind;
    replyTo(parser, R"({"result": true, "params": {"token": 17}})");
    EXPECT_EQ(17u, parser.m_nToken);
    parser.m_nSubType = fluxstat::kDoFind;
    ASSERT_EQ(1, replyTo(parser, R"({"result": true, "params": {"found": 3, "info": [{"Lane": 1}, {"Lane": 2}]}})"));
    ASSERT_NE(nullptr, parser.m_pRecords);
    EXPECT_EQ(2, parser.m_nFoundCount) << "only the entries the reply carries";
    EXPECT_EQ(2, parser.m_pRecords[1].nLane);
}

TEST(VideoDiagnosisRequests, TextsByType)
{
    tagNET_ARRAY types[2] = {{sizeof(tagNET_ARRAY), const_cast<char*>("VideoLossDetection"), 19, 0},
                             {sizeof(tagNET_ARRAY), nullptr, 0, 0}};
    tagNET_IN_FIND_DIAGNOSIS condition{};
    condition.stuDeviceID = {sizeof(tagNET_ARRAY), const_cast<char*>("dev-1"), 6, 0};
    condition.stuStartTime = {2024, 1, 2, 3, 4, 5};
    condition.stuEndTime = {2024, 1, 2, 23, 59, 59};
    condition.nVideoChannel = 4;
    condition.nTypeCount = 2;
    condition.pstDiagnosisTypes = types;
    strcpy(condition.szProjectName, "night");
    tagNET_IN_DIAGNOSIS_INFO fetch{sizeof fetch, 0, 1000, 10, 20};
    struct Case {
        int type;
        const void* condition;
        const char* expected;
    } cases[] = {
        {diagnosis::kAttach, nullptr,
         R"({"method":"videoDiagnosisServer.attach","object":9,"params":{"object":4294967295,"proc":305419896}})"},
        {diagnosis::kManagerDetach, nullptr,
         R"({"method":"videoDiagnosisServerManager.detach","object":9,)"
         R"("params":{"object":4294967295,"proc":305419896}})"},
        {diagnosis::kManagerStartFind, &condition,
         R"({"method":"videoDiagnosisServerManager.startFind","object":9,"params":{"condition":{"Device":"dev-1",)"
         R"("StartTime":"2024-01-02 03:04:05","EndTime":"2024-01-02 23:59:59","VideoChannel":4,)"
         R"("Detection":["VideoLossDetection"],"Project":"night"}}})"},
        {diagnosis::kDoFind, &fetch,
         R"({"method":"videoDiagnosisServer.doFind","object":9,"params":{"token":33,"count":10,"beginNumber":20}})"},
        {diagnosis::kStopFind, nullptr, R"({"method":"videoDiagnosisServer.stopFind","object":9,"params":{"token":33}})"},
        {0xe0003, nullptr, R"({"object":9,"params":null})"},
    };
    for (const Case& c : cases) {
        CReqVideoDiagnosis request;
        request.m_nSubType = c.type;
        request.m_nObject = 9;
        request.m_nSubscriber = 0x1FFFFFFFFLL;
        request.m_nProcess = 0x712345678LL;
        request.m_nToken = 33;
        request.SetCondition(c.condition);
        EXPECT_TRUE(devsdktest::jqRequestIs(keptText(request), c.expected)) << keptText(request);
    }
    condition.nTypeCount = 0;
    CReqVideoDiagnosis none;
    none.m_nSubType = diagnosis::kStartFind;
    none.SetCondition(&condition);
    EXPECT_TRUE(devsdktest::jqHolds(keptText(none), ".params.condition | has(\"Detection\") and .Detection == null"));
    condition.nTypeCount = -1;
    EXPECT_TRUE(devsdktest::jqHolds(keptText(none), ".params.condition | has(\"Detection\") | not"));
}

TEST_F(Registered, PushedResultsWalkInNameOrderAndStayInsideTheirBuffer)
{
    const std::string push =
        R"({"method": "client.notifyVideoDiagnosis", "params": {"result": {"Channel": 2, "Project": "p1",)"
        R"( "CollectivityState": "Successed", "ResultType": "RealTime", "Detail": {)"
        R"("VideoLossDetection": {"State": "wArNiNg", "Duration": 5},)"
        R"("PTZMoving": {"Up": "normal", "Down": "NotMove"},)"
        R"("Unheard": {"Value": 1},)"
        R"("VideoDelay": {"Signal": 1, "Stream": 2}}}}})";
    COperation holder;
    holder.m_nRequestType = diagnosis::kPushedData;
    holder.m_nSubType = diagnosis::kAttach;
    std::string copy = push;
    ASSERT_EQ(1, holder.Deserialize(reinterpret_cast<unsigned char*>(&copy[0]), static_cast<int>(copy.size())));
    auto* parser = dynamic_cast<CReqVideoDiagnosis*>(holder.m_pData);
    ASSERT_NE(nullptr, parser);
    EXPECT_EQ(1, parser->GetRespondTpye());
    ASSERT_EQ(1u, parser->m_lstEventData.size());
    __EVENT_DATA* event = parser->m_lstEventData.front();
    EXPECT_EQ(290, event->nEventType);
    auto* result = static_cast<tagNET_REALTIME_DIAGNOSIS_RESULT*>(event->pEventData);
    ASSERT_NE(nullptr, result->pstDiagnosisCommonInfo);
    EXPECT_EQ(2, result->pstDiagnosisCommonInfo->nDiagnosisChannel);
    EXPECT_STREQ("p1", result->pstDiagnosisCommonInfo->stProject.pArray);
    EXPECT_EQ(1, result->pstDiagnosisCommonInfo->emResultType);
    EXPECT_EQ(0, result->pstDiagnosisCommonInfo->emFailedCause);
    ASSERT_EQ(4, result->nTypeCount);
    const char* walk = static_cast<const char*>(result->pDiagnosisResult);
    const char* end = walk + result->nDiagnosisResultLen;
    struct Expect {
        const char* name;
        int length;
    } expected[] = {{"PTZMoving", 28}, {"Unheard", 0}, {"VideoDelay", 16}, {"VideoLossDetection", 12}};
    for (const Expect& e : expected) {
        ASSERT_LT(walk, end);
        const auto* header = reinterpret_cast<const tagNET_DIAGNOSIS_DETAIL_HEADER*>(walk);
        EXPECT_EQ(268u, header->dwSize);
        EXPECT_STREQ(e.name, header->szDiagnosisType);
        EXPECT_EQ(e.length, header->nDataLength) << e.name;
        const char* data = walk + header->dwSize;
        if (std::string(e.name) == "PTZMoving") {
            const auto* ptz = reinterpret_cast<const tagNET_DIAGNOSIS_PTZ_MOVING_RESULT*>(data);
            EXPECT_EQ(0, ptz->emUp) << "PTZ words compare exactly";
            EXPECT_EQ(3, ptz->emDown);
        } else if (std::string(e.name) == "VideoDelay") {
            EXPECT_EQ(0, reinterpret_cast<const tagNET_DIAGNOSIS_DELAY_RESULT*>(data)->nIFrame);
        } else if (std::string(e.name) == "VideoLossDetection") {
            EXPECT_EQ(2, reinterpret_cast<const tagNET_DIAGNOSIS_STATE_RESULT*>(data)->emState);
        }
        walk = data + header->nDataLength;
    }
    EXPECT_LE(walk, end);
    parser->DelEventData(event);
    delete event;
    parser->m_lstEventData.clear();

    CReqVideoDiagnosis empty;
    empty.m_nSubType = diagnosis::kManagerAttach;
    ASSERT_EQ(1, replyTo(empty, R"({"method": "x", "params": {"result": {"Detail": {}}}})"));
    ASSERT_EQ(1u, empty.m_lstEventData.size());
    auto* nothing = static_cast<tagNET_REALTIME_DIAGNOSIS_RESULT*>(empty.m_lstEventData.front()->pEventData);
    EXPECT_EQ(0, nothing->nTypeCount);
    EXPECT_EQ(0, nothing->nDiagnosisResultLen);
    EXPECT_EQ(12, nothing->pstDiagnosisCommonInfo->emFailedCause) << "no cause given";
    EXPECT_EQ(2, nothing->pstDiagnosisCommonInfo->emResultType);
    empty.DelEventData(empty.m_lstEventData.front());
    delete empty.m_lstEventData.front();
    empty.m_lstEventData.clear();
}

TEST(VideoDiagnosisRequests, FoundResultsFillOnlyTheCapacity)
{
    tagNET_VIDEODIAGNOSIS_COMMON_INFO commons[3]{};
    tagNET_DIAGNOSIS_LEVEL_RESULT blur[3]{};
    tagNET_DIAGNOSIS_RESULT_ITEM items[3]{};
    char project[3][8]{};
    for (int i = 0; i < 3; ++i) {
        items[i].dwSize = sizeof items[i];
        items[i].pstDiagnosisCommonInfo = &commons[i];
        items[i].pstBlur = &blur[i];
        commons[i].stProject = {sizeof(tagNET_ARRAY), project[i], sizeof project[i], 0};
    }
    std::string results;
    for (int i = 0; i < 5; ++i)
        results += std::string(i ? "," : "") + R"({"Project": "longer-name-)" + std::to_string(i) +
                   R"(", "Detail": {"VideoBlurDetection": {"Value": )" + std::to_string(i + 10) + "}}}";
    tagNET_OUT_DIAGNOSIS_INFO out{sizeof out, 3, 0, items};
    CReqVideoDiagnosis request;
    request.m_nSubType = diagnosis::kManagerDoFind;
    request.m_pOutput = &out;
    ASSERT_EQ(1, replyTo(request, R"({"result": true, "params": {"found": 5, "results": [)" + results + "]}}"));
    EXPECT_EQ(3, out.nReturnNum);
    EXPECT_EQ(1, items[2].bCollectedBlur);
    EXPECT_EQ(12, blur[2].nDiagnosisValue);
    EXPECT_EQ(0, items[2].bCollectedDither) << "no record given and none sent";
    EXPECT_STREQ("longer-", project[1]) << "cut to the caller's array";

    tagNET_OUT_FIND_DIAGNOSIS started{sizeof started, 0, 0};
    CReqVideoDiagnosis start;
    start.m_nSubType = diagnosis::kStartFind;
    start.m_pOutput = &started;
    ASSERT_EQ(1, replyTo(start, R"({"result": true, "params": {"token": 8, "totalCount": 40}})"));
    EXPECT_EQ(0, start.GetRespondTpye());
    EXPECT_EQ(8u, start.m_nToken);
    EXPECT_EQ(40u, started.dwTotalCount);
}

TEST(RealTimeProjects, DescriptionsBecomeProjectInfo)
{
    const tagReqPublicParam param{5, 7 << 8 | 43, 12};
    char json[] = R"({"Name": "p", "Tasks": [1]})";
    char notJson[] = "{Name";
    char names[] = "a,b";
    CReqStartRealTimeProject start;
    start.SetRequestInfo(param, json);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(start), R"({"method":"videoDiagnosisServerManager.startRealTimeProject",)"
                                                            R"("object":12,"params":{"projectInfo":{"Name":"p","Tasks":[1]}}})"));
    CReqStartRealTimeProject broken;
    broken.SetRequestInfo(param, notJson);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(broken), R"({"method":"videoDiagnosisServerManager.startRealTimeProject",)"
                                                             R"("object":12,"params":null})"));
    CReqStopRealTimeProject stop;
    stop.SetRequestInfo(param, names);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(stop), R"({"method":"videoDiagnosisServerManager.stopRealTimeProject",)"
                                                           R"("object":12,"params":{"projectInfo":[{"Project":"a"},)"
                                                           R"({"Project":"b"}]}})"));
    CReqStopRealTimeProject unset;
    EXPECT_EQ("", requestText(unset)) << "no description: no text";

    // The text's pointer is taken only from a record whose size holds all
    // of it: one byte short (the size an older caller counted without the
    // gap before it) gives none, and nothing is read past that size.
    using Start = tagNET_IN_START_RT_PROJECT_INFO;
    using Stop = tagNET_IN_STOP_RT_PROJECT_INFO;
    for (uint32_t size : {0u, 4u, 12u, static_cast<uint32_t>(sizeof(Start) - 1), static_cast<uint32_t>(sizeof(Start)),
                          static_cast<uint32_t>(sizeof(Start) + 4096)}) {
        SCOPED_TRACE(size);
        const bool holds = size >= sizeof(Start);
        devsdktest::SizedCallerRecord<Start> start(Start{sizeof(Start), json}, size);
        Start to{sizeof to, nullptr};
        CReqStartRealTimeProject::InterfaceParamConvert(start.get(), &to);
        EXPECT_EQ(holds ? json : nullptr, to.pszProjectInfo);
        devsdktest::SizedCallerRecord<Stop> stop(Stop{sizeof(Stop), names}, size);
        Stop stopTo{sizeof stopTo, nullptr};
        CReqStopRealTimeProject::InterfaceParamConvert(stop.get(), &stopTo);
        EXPECT_EQ(holds ? names : nullptr, stopTo.pszProjectInfo);
    }
}
