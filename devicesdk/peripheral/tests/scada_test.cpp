// SCADA points: request texts as jq reads them, readers over replies and
// pushes written by python3, the combined records' copies and a point push
// from the scripted device reaching the callback.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PeripheralTestSupport.h"
#include "SubscriptionFixture.h"
#include "peripheral/ScadaFindRequests.h"
#include "peripheral/ScadaPointSubscription.h"
#include "peripheral/ScadaRequests.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;
using namespace peripheraltest;

namespace {

using sdktest::kWait;

struct Lists {
    std::mutex mutex;
    std::vector<int> counts;
    std::vector<tagNET_SCADA_NOTIFY_POINT_INFO> first;
};

void onPoints(long, long, tagNET_SCADA_NOTIFY_POINT_INFO_LIST* list, uint32_t size, long user)
{
    auto* lists = reinterpret_cast<Lists*>(user);
    std::lock_guard<std::mutex> lock(lists->mutex);
    EXPECT_EQ(sizeof *list, size);
    lists->counts.push_back(list->nPointInfoNum);
    lists->first.push_back(list->stuPointInfo[0]);
}

} // namespace

TEST(ScadaRequests, TextsFollowTheParamsLists)
{
    CReqSCADAGetInfo yt, yc;
    yt.SetRequestInfo(publicParam(), tagNET_IN_SCADA_INFO{8, 4});
    yc.SetRequestInfo(publicParam(), tagNET_IN_SCADA_INFO{8, 2});
    CReqSCADAGetCaps none, dev;
    none.SetRequestInfo(publicParam(), tagNET_IN_SCADA_CAPS{8, 0});
    dev.SetRequestInfo(publicParam(), tagNET_IN_SCADA_CAPS{8, 2});
    CReqSCADAGetPointList list;
    list.SetRequestInfo(publicParam(), tagNET_IN_SCADA_POINT_LIST_INFO{68, "meter"});
    auto byId = std::make_unique<tagNET_SCADA_INFO_BY_ID>();
    byId->dwSize = sizeof *byId;
    strcpy(byId->szDeviceID, "D1");
    byId->nIDNum = 200;
    for (int i = 0; i < 128; ++i) snprintf(byId->szIDs[i], sizeof byId->szIDs[i], "p%d", i);
    CReqSCADAGetByID get;
    get.SetRequestInfo(publicParam(), *byId);
    byId->nIDNum = 0;
    CReqSCADAGetByID getNone;
    getNone.SetRequestInfo(publicParam(), *byId);
    CReqSCADASetByID set;
    set.SetRequestInfo(publicParam(), "D2");
    set.AddPointInfo(tagNET_SCADA_POINT_SET_INFO{40, 3, "a", 5, 1.5f});
    set.AddPointInfo(tagNET_SCADA_POINT_SET_INFO{40, 4, "b", 5, 1.5f});
    set.AddPointInfo(tagNET_SCADA_POINT_SET_INFO{40, 5, "c", 5, 1.5f});
    CReqSCADASetThreshold threshold, noPoints;
    threshold.SetRequestInfo(publicParam(), "D3");
    threshold.AddThreshold(tagNET_SCADA_ID_THRESHOLD_INFO{sizeof(tagNET_SCADA_ID_THRESHOLD_INFO), 2, "t", 2.5f, 0.5f, 0.25f, 1});
    noPoints.SetRequestInfo(publicParam(), "D3");
    tagNET_IN_SCADA_START_FIND find{sizeof find, {2026, 1, 2, 3, 4, 5}, 0, {}, "D4", "P4"};
    CReqStartFindSCADA start;
    start.SetRequestInfo(publicParam(), find);
    CReqDoFindSCADA page;
    page.SetRequestInfo(publicParam(), 10, 7, 20);
    CReqStopFindSCADA stop;
    CReqSCADAPointInfoAttach unknown;
    unknown.SetRequestInfo(tagReqPublicParam{1, 2, 3}, tagNET_IN_SCADA_ATTACH_INFO{32, &onPoints, 0, 0}, 0, 0);

    struct Case {
        IPDU* request;
        std::string expected;
    } cases[] = {
        {&yt, R"({"method":"SCADA.getInfo","params":{"type":null}})"},
        {&yc, R"({"method":"SCADA.getInfo","params":{"type":"YC"}})"},
        {&none, R"({"method":"SCADA.getCaps","params":null})"},
        {&dev, R"({"method":"SCADA.getCaps","params":{"name":"DevInfo"}})"},
        {&list, R"({"method":"SCADA.getPointList","params":{"type":"meter"}})"},
        {&getNone, R"({"method":"SCADA.get","params":{"condition":{"DeviceId":"D1"}}})"},
        {&set, R"({"method":"SCADA.set","params":{"DeviceId":"D2","points":[{"Type":"YX","ID":"a","SetupVal":null},
            {"Type":"YT","ID":"b","SetupVal":1.5},{"Type":"YK","ID":"c","SetupVal":5}]}})"},
        {&threshold, R"({"method":"SCADA.setThreshold","params":{"DeviceId":"D3","points":[{"ID":"t","Threshold":2.5,
            "AbsoluteVal":0.5,"RelativeVal":0.25,"Status":1}]}})"},
        {&noPoints, R"({"method":"SCADA.setThreshold","params":{"DeviceId":"D3"}})"},
        {&start, R"({"method":"SCADA.startFind","params":{"condition":{"StartTime":"2026-01-02 03:04:05","EndTime":null,
            "DeviceId":"D4","ID":"P4"}}})"},
        {&page, R"({"method":"SCADA.doFind","params":{"count":10,"token":7,"beginNumber":20}})"},
        {&stop, R"({"method":"SCADA.stopFind","params":{"token":-1}})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(jqRequestIs(textOf(*c.request), c.expected)) << textOf(*c.request);
    EXPECT_TRUE(jqHolds(textOf(get), ".params.condition.ID | length == 128 and .[127] == \"p127\""));
    auto thresholds = std::make_unique<tagNET_IN_SCADA_GET_THRESHOLD>();
    memset(thresholds.get(), 0, sizeof *thresholds);
    thresholds->dwSize = sizeof *thresholds;
    thresholds->nIDNum = 5000;
    memset(thresholds->szIDs[1023], 'x', sizeof thresholds->szIDs[1023]);
    CReqSCADAGetThreshold getThresholds;
    getThresholds.SetRequestInfo(publicParam(), *thresholds);
    EXPECT_TRUE(jqHolds(textOf(getThresholds), ".params.condition.ID | length == 1024 and (.[1023] | length) == 31"));
    const std::string attach = textOf(unknown);
    EXPECT_TRUE(jqHolds(attach, ".method == \"SCADA.attach\" and .params.type == \"UNKOWN\" and (has(\"object\") | not)"
                                " and .params.proc == " + std::to_string(unknown.GetProc())));
}

TEST(ScadaRequests, ReadersFollowTheirRules)
{
    CReqSCADAGetByID get;
    ASSERT_EQ(0, readPython(get, "{'result': True, 'params': {'info': [{'Type': 'yt', 'MeasuredVal': 2.5, 'Status': 7},"
                                 " None, {'Type': 'YC', 'MeasuredVal': 3, 'Status': 4, 'RecordTime': '2026-02-03 04:05:06'}]}}"));
    ASSERT_EQ(2u, get.m_lstInfo.size());
    EXPECT_EQ(4, get.m_lstInfo[0].emPointType);
    EXPECT_FLOAT_EQ(2.5f, get.m_lstInfo[0].fMeasuredVal);
    EXPECT_EQ(2, get.m_lstInfo[0].nMeasuredVal);
    EXPECT_EQ(0, get.m_lstInfo[0].emStatus);
    EXPECT_EQ(3, get.m_lstInfo[1].nMeasuredVal);
    EXPECT_FLOAT_EQ(0.0f, get.m_lstInfo[1].fMeasuredVal);
    EXPECT_EQ(4, get.m_lstInfo[1].emStatus);
    EXPECT_EQ(6u, get.m_lstInfo[1].stuRecordTime.dwSecond);

    auto pointList = std::make_unique<CReqSCADAGetPointList>();
    ASSERT_EQ(0, readPython(*pointList, "{'result': True, 'params': {'info': " +
                                            listOf("{'Index': " + listOf("1", 10) + ", 'Path': 'a/b'}", 300) + "}}"));
    EXPECT_EQ(256, pointList->m_stuOut.nPointListNum);
    EXPECT_EQ(8, pointList->m_stuOut.stuPointList[255].nIndexNum);
    auto noArray = std::make_unique<CReqSCADAGetPointList>();
    EXPECT_EQ(kUnusable, readPython(*noArray, "{'result': True, 'params': {}}"));
    CReqSCADAGetDeviceList devices;
    EXPECT_EQ(0, readPython(devices, "{'result': True, 'params': {}}"));
    EXPECT_EQ(kUnusable, readPython(devices, "{'result': True}"));

    CReqSCADAGetThreshold thresholds;
    EXPECT_EQ(0, readPython(thresholds, "{'result': True, 'params': {'info': [{'Type': 'yk', 'Threshold': 0.5, 'Status': 7},"
                                        " {'Status': 6}]}}"));
    ASSERT_EQ(2u, thresholds.m_lstThresholds.size());
    EXPECT_EQ(5, thresholds.m_lstThresholds[0].emPointType);
    EXPECT_EQ(0, thresholds.m_lstThresholds[0].nStatus);
    EXPECT_EQ(6, thresholds.m_lstThresholds[1].nStatus);

    CReqSCADASetThreshold set;
    EXPECT_EQ(kUnusable, readPython(set, "{'result': True, 'params': {}}"));
    CReqSCADASetByID setById;
    EXPECT_EQ(0, readPython(setById, "{'result': True, 'params': {'state': {'Success': ['a', 'b'], 'Fail': ['" +
                                         std::string(40, 'f') + "']}}}"));
    EXPECT_EQ(2u, setById.m_lstSuccess.size());
    EXPECT_EQ(31u, setById.m_lstFail[0].size());

    CReqDoFindSCADA page, empty;
    ASSERT_EQ(0, readPython(page, "{'result': True, 'params': {'found': 5, 'info': [{'Type': 'YT', 'SetupVal': 1.25},"
                                  " {'Type': 'yc', 'MeasuredVal': 9.5}, {'Type': 'YX', 'MeasuredVal': 4}]}}"));
    ASSERT_EQ(3u, page.GetRecords().size());
    EXPECT_FLOAT_EQ(1.25f, page.GetRecords()[0].fSetupVal);
    EXPECT_EQ(0, page.GetRecords()[1].emPointType);
    EXPECT_FLOAT_EQ(0.0f, page.GetRecords()[1].fMeasuredVal);
    EXPECT_EQ(4, page.GetRecords()[2].nMeasuredVal);
    EXPECT_EQ(0, readPython(empty, "{'result': True, 'params': {'found': 0}}"));
    EXPECT_TRUE(empty.GetRecords().empty());

    CReqStartFindSCADA start;
    EXPECT_EQ(0, readPython(start, "{'result': True, 'params': {'token': 12, 'totalCount': 99}}"));
    EXPECT_EQ(12, start.GetToken());
    EXPECT_EQ(99, start.GetTotalCount());
}

TEST(ScadaRequests, PointPushesDeliverOneList)
{
    Lists lists;
    CReqSCADAPointInfoAttach attach;
    attach.SetRequestInfo(tagReqPublicParam{1, 2, 0}, tagNET_IN_SCADA_ATTACH_INFO{32, &onPoints, 1, reinterpret_cast<long>(&lists)},
                          5, 6);
    EXPECT_EQ(kUnusable, readPython(attach, "{'result': False}"));
    EXPECT_EQ(0, attach.GetRespondTpye());
    EXPECT_EQ(0, readPython(attach, "{'method': 'client.notifyPointInfo', 'params': {}}"));
    EXPECT_EQ(2, attach.GetRespondTpye());
    EXPECT_EQ(0, readPython(attach, "{'method': 'client.notifyPointInfo', 'params': {'info': [{'Type': 'YX', 'value': 1.7,"
                                    " 'RecordTime': '2026-01-02 03:04:05.6'}]}}"));
    EXPECT_EQ(0, readPython(attach, "{'method': 'client.notifyPointInfo', 'params': {'info': [{'Type': 'YC', 'value': 1.7}]}}"));
    EXPECT_EQ(0, readPython(attach, "{'method': 'client.notifyPointInfo', 'params': {'info': " +
                                        listOf("{'Type': 'ALL'}", 300) + "}}"));
    EXPECT_EQ(kUnusable, readPython(attach, "{'method': 'client.notifyPointinfo', 'params': {}}"));
    ASSERT_EQ(4u, lists.counts.size());
    EXPECT_EQ(0, lists.counts[0]);
    EXPECT_EQ(1, lists.first[1].nPointValue);
    EXPECT_EQ(6u, lists.first[1].stuRecordTime.dwMillisecond);
    EXPECT_FLOAT_EQ(1.7f, lists.first[2].fPointValue);
    EXPECT_EQ(256, lists.counts[3]);
    EXPECT_EQ(1, lists.first[3].emPointType);
}

// The combined record: the output is found after the input, by the
// input's own size on each side.
TEST(ScadaRequests, CombinedRecordsFindTheirOutputByTheInputsSize)
{
    struct OlderInfo {
        uint32_t dwSize;
        tagNET_IN_SCADA_INFO stuIn;
        uint32_t extra; // an input a version larger: the output starts later
        tagNET_OUT_SCADA_INFO stuOut;
    };
    auto mine = std::make_unique<tagNET_SCADA_INFO>();
    memset(mine.get(), 0, sizeof *mine);
    mine->dwSize = sizeof *mine;
    mine->stuIn = {sizeof(tagNET_IN_SCADA_INFO), 3};
    mine->stuOut.dwSize = sizeof mine->stuOut;
    mine->stuOut.nInfoNum = 2;
    for (auto& info : mine->stuOut.stuInfo) info.dwSize = sizeof info;
    strcpy(mine->stuOut.stuInfo[1].szDevName, "dev");
    auto older = std::make_unique<OlderInfo>();
    memset(older.get(), 0, sizeof *older);
    older->dwSize = sizeof *older;
    older->stuIn = {sizeof(tagNET_IN_SCADA_INFO) + 4, 0};
    older->stuOut.dwSize = sizeof older->stuOut;
    for (auto& info : older->stuOut.stuInfo) info.dwSize = sizeof info;
    EXPECT_TRUE(InterfaceParamConvert(mine.get(), reinterpret_cast<tagNET_SCADA_INFO*>(older.get())));
    EXPECT_EQ(3, older->stuIn.emPointType);
    EXPECT_EQ(2, older->stuOut.nInfoNum);
    EXPECT_STREQ("dev", older->stuOut.stuInfo[1].szDevName);

    // An outer size that stops inside the output leaves the output alone.
    older->stuOut.nInfoNum = 0;
    older->dwSize = sizeof *older - 1;
    InterfaceParamConvert(mine.get(), reinterpret_cast<tagNET_SCADA_INFO*>(older.get()));
    EXPECT_EQ(0, older->stuOut.nInfoNum);
}

TEST(ScadaExchanges, PointPushReachesTheCallback)
{
    ScriptedLogin device;
    device.scripted.answerJson("SCADA.attach", "{\"result\": true}");
    device.scripted.start();
    Lists lists;
    auto* attach = new CReqSCADAPointInfoAttach;
    const int sequence = g_Manager.GetPacketSequence();
    attach->SetRequestInfo(tagReqPublicParam{static_cast<int>(device.session()), sequence * 256 + 49, 0},
                           tagNET_IN_SCADA_ATTACH_INFO{32, &onPoints, 2, reinterpret_cast<long>(&lists)}, device.login, 3);
    KeptSubscription subscription(device.device(), attach);
    ASSERT_EQ(0, subscription.open(sequence, 49, kWait));
    ASSERT_TRUE(device.scripted.push("SCADA.attach", devsdktest::pythonJson(
        "{'method': 'client.notifyPointInfo', 'params': {'info': [{'Type': 'YC', 'value': 4.5, 'ID': 'p1'}]}}")));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> lock(lists.mutex);
        return !lists.counts.empty();
    }));
    std::lock_guard<std::mutex> lock(lists.mutex);
    EXPECT_EQ(1, lists.counts[0]);
    EXPECT_STREQ("p1", lists.first[0].szID);
    EXPECT_FLOAT_EQ(4.5f, lists.first[0].fPointValue);
}
