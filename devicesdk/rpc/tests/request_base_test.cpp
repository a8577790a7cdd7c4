// The older request base's time and text helpers, its event payload release,
// and the dispatcher of texts read outside a waiting request.
#include <gtest/gtest.h>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/DetectedObjects.h"
#include "rpc/Operation.h"
#include "rpc/Request.h"

namespace {
class CTestRequest : public CRequest {
public:
    char* Serialize(int& len) override
    {
        m_strRequest = "{}";
        len = 2;
        return &m_strRequest[0];
    }
    int Deserialize(const char*, int) override { return 1; }
};
} // namespace

TEST(DevSdkRequestBase, TimeAndTextHelpers)
{
    CTestRequest request;
    request.SetRequestInfo({7, 0x1234, 9});
    EXPECT_EQ(7u, request.m_nSession);
    EXPECT_EQ(9u, request.m_nObject);
    EXPECT_EQ(0x1234, request.m_nRequestId);
    EXPECT_EQ(0xFFFFFFFFu, request.m_nResult);

    NET_TIME t{};
    EXPECT_TRUE(request.getNetTimeFromStr(t, "2017-1-5 3:4:5"));
    EXPECT_EQ(5u, t.dwSecond);
    EXPECT_FALSE(request.getNetTimeFromStr(t, "2017-01-05"));
    EXPECT_FALSE(request.getNetTimeFromStr(t, nullptr));

    NET_TIME_EX ex{};
    const char text[] = "2017-11-20 08:09:10";
    EXPECT_EQ(0, request.ConvertString2Time(text, sizeof text - 1, &ex));
    EXPECT_EQ((NET_TIME_EX{2017, 11, 20, 8, 9, 10, 0, 0, 0}.dwHour), ex.dwHour);
    EXPECT_EQ(2017u, ex.dwYear);
    EXPECT_EQ(20u, ex.dwDay);
    EXPECT_EQ(10u, ex.dwSecond);
    EXPECT_EQ(-1, request.ConvertString2Time(text, 0, &ex));

    EXPECT_EQ("2017-03-09 07:05:00", CRequest::NetTimeEx2Str(NET_TIME{2017, 3, 9, 7, 5, 0}));
    DuzADE::Json::Value packed;
    JsonTime::pack(packed, NET_TIME{2017, 3, 9, 7, 5, 0});
    EXPECT_EQ(CRequest::NetTimeEx2Str(NET_TIME{2017, 3, 9, 7, 5, 0}), packed.asString());

    char out[17];
    memset(out, 'x', sizeof out);
    DuzADE::Json::Value twenty(std::string(20, 'c'));
    request.parseUtf8JasonToAssic(twenty, out, 16);
    EXPECT_EQ(std::string(16, 'c'), out);
    request.packetAssicToUtf8Jason(packed, "ab\0cd", 5);
    EXPECT_EQ("ab", packed.asString());

    tagNET_ARRAY array{0, nullptr, 0, 77};
    request.NetArrayInit(array, 10);
    ASSERT_NE(nullptr, array.pArray);
    EXPECT_EQ(10u, array.dwArrayLen);
    EXPECT_EQ(sizeof array, array.dwSize);
    EXPECT_EQ(77u, array.dwReserved);
    EXPECT_EQ(0, array.pArray[9]);
    delete[] array.pArray;
}

TEST(DevSdkRequestBase, EventPayloadsAreFreedByCode)
{
    CTestRequest request;
    request.DelEventData(nullptr);
    int untouched = 5;
    __EVENT_DATA other{100, &untouched, 0, 0};
    request.DelEventData(&other); // not ours to free
    EXPECT_EQ(5, untouched);

    // The sanitizer build checks that each of these is released exactly once.
    auto* flow = new tagNET_TRAFFICFLOWSTATINFO{};
    __EVENT_DATA traffic{kEventTrafficFlowStat, flow, 0, 0};
    request.DelEventData(&traffic);

    auto* result = new tagNET_REALTIME_DIAGNOSIS_RESULT{};
    result->pDiagnosisResult = new char[64];
    __EVENT_DATA withoutCommon{kEventVideoDiagnosisResult, result, 0, 0};
    request.DelEventData(&withoutCommon);

    result = new tagNET_REALTIME_DIAGNOSIS_RESULT{};
    result->pstDiagnosisCommonInfo = new tagNET_VIDEODIAGNOSIS_COMMON_INFO{};
    request.NetArrayInit(result->pstDiagnosisCommonInfo->stTask, 32);
    __EVENT_DATA full{kEventVideoDiagnosisResult, result, 0, 0};
    request.DelEventData(&full);

    __EVENT_DATA* event = new __EVENT_DATA{100, nullptr, 0, 0};
    request.AddEventData(event);
    EXPECT_EQ(1u, request.m_lstEventData.size());
    delete event;
}

TEST(DevSdkOperation, FamiliesWithoutParserAnswerMinusOne)
{
    unsigned char text[] = "{ \"result\" : true }";
    for (int type : {0xe0001, 0xc0001, 0xd0001, 0}) {
        COperation operation;
        operation.m_nRequestType = type;
        EXPECT_EQ(-1, operation.Deserialize(text, sizeof text - 1));
        EXPECT_EQ(nullptr, operation.m_pData);
    }
    COperation operation;
    operation.m_nRequestType = 0xe0001;
    EXPECT_EQ(-1, operation.Deserialize(nullptr, 0));
    int length = 0;
    EXPECT_EQ(nullptr, operation.Serialize(length));
    EXPECT_EQ(1, operation.AnalyzeCommand(text, 1));
    EXPECT_EQ(0, operation.AnalyzeCommand(nullptr, 1));
}
