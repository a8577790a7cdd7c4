// The position service's requests and what its pushes become, from texts
// written by python3's json module.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "events/ReqListenPosition.h"

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;
using devsdktest::pythonJson;

namespace {

// The events a push left, their records copied out and freed.
struct Taken {
    int code;
    int eventId;
    std::string record;
};

std::vector<Taken> takeEvents(CReqListenPosition& request)
{
    std::vector<Taken> taken;
    for (__EVENT_DATA* e : request.m_lstEventData) {
        taken.push_back({e->nEventType, e->nEventID, std::string(static_cast<char*>(e->pEventData), e->nDataLen)});
        request.DelEventData(e);
        EXPECT_EQ(nullptr, e->pEventData);
        delete e;
    }
    request.m_lstEventData.clear();
    return taken;
}

template <class Record>
Record as(const Taken& t)
{
    Record r{};
    EXPECT_EQ(sizeof r, t.record.size());
    memcpy(&r, t.record.data(), std::min(sizeof r, t.record.size()));
    return r;
}

int pushOf(CReqListenPosition& request, const std::string& python)
{
    const std::string text = pythonJson(python);
    EXPECT_FALSE(text.empty()) << "python3 missing";
    request.m_nRequestType = kPositionAttach;
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

TEST(PositionRequests, TextsOfBothRequestTypes)
{
    struct Case {
        int type;
        const char* expected;
    } const cases[] = {
        {kPositionInstance, R"({"method":"PositionManager.factory.instance","params":null})"},
        {kPositionAttach, R"({"method":"PositionManager.attachUniformInfo","object":4000000000,)"
                          R"("params":{"object":4000000000,"proc":77}})"},
        {0x30002, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CReqListenPosition request;
        request.m_nRequestType = c.type;
        request.SetRequestInfo({77, 6 * 256 + 38, 4000000000u});
        int length = 0;
        const std::string text = request.Serialize(length);
        EXPECT_EQ(static_cast<size_t>(length), text.size());
        EXPECT_EQ('\n', text.back());
        EXPECT_TRUE(jqRequestIs(text, c.expected)) << text;
        if (c.type != 0x30002) {
            EXPECT_TRUE(jqHolds(text, ".id == 1574 and .session == 77")) << text;
        }
    }
}

TEST(PositionRequests, Replies)
{
    struct Case {
        int type;
        const char* text;
        int answer;
        int respondType;
        uint32_t result;
    } const cases[] = {
        {kPositionInstance, R"({"result": 4000000000})", 1, -1, 4000000000u},
        {kPositionInstance, R"({"id": 3})", 1, -1, 0xFFFFFFFF},
        {kPositionAttach, R"({"result": true})", 1, 0, 1},
        {kPositionAttach, R"({"result": false})", 0, 1, 0xFFFFFFFF}, // no "method": not understood
        {kPositionAttach, R"({"method": "client.notifyPostionUniformInfo", "params": {"infoList": []}})", 0, 1,
         0xFFFFFFFF},
        {kPositionAttach, R"({"method": "client.other", "params": {"infoList": [{"Type": "GPS", "Detail": {}}]}})", 0,
         1, 0xFFFFFFFF},
        {kPositionAttach, R"({"method": "client.notifyPostionUniformInfo", "params": {"infoList": {}}})", 0, 1,
         0xFFFFFFFF},
        {kPositionAttach, "{\"result\"", 0, -1, 0xFFFFFFFF},
        {0x30003, R"({"result": true})", 0, -1, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CReqListenPosition request;
        request.m_nRequestType = c.type;
        EXPECT_EQ(c.answer, request.Deserialize(c.text, static_cast<int>(strlen(c.text))));
        EXPECT_EQ(c.respondType, request.GetRespondTpye());
        EXPECT_EQ(c.result, request.m_nResult);
        EXPECT_TRUE(request.m_lstEventData.empty());
    }
}

TEST(PositionRequests, PushedRecords)
{
    CReqListenPosition request;
    ASSERT_EQ(1, pushOf(request,
                        "{'method': 'CLIENT.notifyPostionUniformInfo', 'params': {'infoListID': -3, 'infoList': ["
                        "{'Type': 'EnclosureEvent', 'RealTime': False, 'Detail': {'Type': ['driveallow', 'LimitSpeed', "
                        "'x', 'UploadGoods', 'ForbidDrive', 'LoadGoods', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', "
                        "'j', 'k', 'l', 'm', 'DriveAllow'], 'Action': ['DRIVEOUT', 'SpeedClear', 'nothing'], "
                        "'DriverNo': 'N5', 'EnclosureID': 12, 'LimitSpeed': 60, 'Speed': 61, 'UTC': 1709634030, "
                        "'Latitude': [30, 15, 36]}},"
                        "{'Type': 'GPS'},"
                        "{'Type': 'DriverCheckEvent', 'Detail': {'DriverNo': 'ABCDE'}},"
                        "{'Type': 'GPSStatus', 'Detail': {'SatelliteCount': 4}},"
                        "{'Type': 'Unknown', 'Detail': {}}]}}"));
    const std::vector<Taken> taken = takeEvents(request);
    ASSERT_EQ(3u, taken.size()) << "no \"Detail\" and an unknown type give nothing";
    EXPECT_EQ(0x2126, taken[0].code);
    EXPECT_EQ(-3, taken[0].eventId);
    const auto fence = as<ALARM_ENCLOSURE_INFO>(taken[0]);
    EXPECT_EQ(16, fence.nTypeCount);
    EXPECT_EQ((std::vector<int>{2, 1, 0, 16, 4, 8, 0}), std::vector<int>(fence.bType, fence.bType + 7));
    EXPECT_EQ(0, fence.bType[15]) << "the twentieth type is past the sixteen kept";
    EXPECT_EQ(3, fence.nAlarmCount);
    EXPECT_EQ((std::vector<int>{1, 3, 0}), std::vector<int>(fence.bAlarm, fence.bAlarm + 3));
    EXPECT_STREQ("N5", fence.szDriverNo);
    EXPECT_EQ(12u, fence.dwEnclosureID);
    EXPECT_EQ(60u, fence.dwLimitSpeed);
    EXPECT_EQ(61u, fence.dwCurrentSpeed);
    EXPECT_EQ(2024u, fence.stuTime.dwYear);
    EXPECT_EQ(30u, fence.stuTime.dwSecond);
    EXPECT_EQ(30260000u, fence.dwLatitude);
    EXPECT_EQ(1, fence.bOffline);
    EXPECT_EQ(0x2121, taken[1].code);
    const auto driver = as<ALARM_DRIVER_CHECK_INFO>(taken[1]);
    EXPECT_EQ(std::string("ABCDE\0", 6), std::string(driver.szDriverNo, 6));
    EXPECT_EQ(0, driver.bOffline) << "no \"RealTime\" is real time";
    EXPECT_EQ(0x2143, taken[2].code);
    EXPECT_EQ(4, as<_NET_GPS_STATUS_INFO>(taken[2]).starCount);

    CReqListenPosition nothing;
    EXPECT_EQ(0, pushOf(nothing, "{'method': 'client.notifyPostionUniformInfo', 'params': {'infoList': "
                                 "[{'Type': 'Unknown', 'Detail': {}}]}}"));
}

TEST(PositionRequests, PackedDeviceTime)
{
    const NET_TIME_EX time{2024, 3, 5, 10, 20, 30, 0, 0, 0};
    _QXDEVTIME packed{};
    CReqListenPosition::TransTimeStr(&time, &packed);
    uint32_t word;
    memcpy(&word, &packed, sizeof word);
    EXPECT_EQ(24u << 26 | 3u << 22 | 5u << 17 | 10u << 12 | 20u << 6 | 30u, word);
}
