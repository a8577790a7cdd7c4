// The bus service's line, schedule, confirmation and work-plan requests:
// texts as jq reads them, the line check's reader, and the copies of the
// caller's records.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "PeripheralTestSupport.h"
#include "peripheral/BusRequests.h"
#include "peripheral/PeripheralObjects.h"

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;
using namespace peripheraltest;

TEST(BusRequests, TextsFollowTheParamsLists)
{
    auto line = std::make_unique<tagNET_IN_DISPATCH_BUS_LINE_INFO>();
    line->dwSize = sizeof *line;
    line->nSiteNum = 40;
    line->stuSiteInfos[0].emDirection = 7;
    line->stuSiteInfos[0].emAreaType = 5;
    line->stuSiteInfos[0].nGPSPointNum = 100;
    line->stuSiteInfos[0].emSiteNameType = 1;
    strcpy(line->stuSiteInfos[0].szSiteName, "short");
    strcpy(line->stuSiteInfos[0].szSiteNameEx, "long name");
    line->stuSiteInfos[0].stuTimeSchedule[0][0] = {1, 8, 0, 0, 18, 30, 0};
    line->stuSiteInfos[1].emAreaType = 1;
    CReqBusDispatchLineInfo dispatch;
    dispatch.SetRequestInfo(publicParam(6), *line);
    const std::string text = textOf(dispatch);
    EXPECT_TRUE(jqHolds(text, ".params.LinesiteInfos | length == 32"));
    EXPECT_TRUE(jqHolds(text, ".params.LinesiteInfos[0] | .Direction == \"Unknown\" and .AreaType == \"Enclosure\" and "
                              ".SiteName == \"long name\" and (.GPSPoint | length) == 64 and "
                              "(.GPSPoint[0] | has(\"Latitude \")) and (.TimeSchedule | length) == 8"));
    EXPECT_TRUE(jqHolds(text, ".params.LinesiteInfos[0].TimeSchedule[0][0] == \"1 08:00:00-18:30:00\"")) << text.substr(0, 600);
    EXPECT_TRUE(jqHolds(text, ".params.LinesiteInfos[1] | .AreaType == \"Circle\" and (has(\"GPSPoint\") | not)"));
    line->nSiteNum = 0;
    CReqBusDispatchLineInfo none;
    none.SetRequestInfo(publicParam(6), *line);
    EXPECT_TRUE(jqHolds(textOf(none), ".params.LinesiteInfos == null"));

    tagNET_IN_BUS_CONFIRM_EVENT confirm{};
    confirm.dwSize = sizeof confirm;
    confirm.nEventNum = 9;
    confirm.stuEvents[0] = {sizeof(tagNET_EVENT_INFO_TO_CONFIRM), 12, {}, 1700000000};
    confirm.stuEvents[1] = {sizeof(tagNET_EVENT_INFO_TO_CONFIRM), 15, {}, 5};
    CReqBusConfirmEvent events;
    events.SetRequestInfo(publicParam(6), confirm);
    EXPECT_TRUE(jqHolds(textOf(events), ".params.event | length == 8 and .[0] == {\"Code\":\"PadShutdown\",\"UTC\":1700000000}"
                                        " and .[1].Code == \"\""));
    confirm.nEventNum = 0;
    CReqBusConfirmEvent empty;
    empty.SetRequestInfo(publicParam(6), confirm);
    EXPECT_TRUE(jqRequestIs(textOf(empty), R"({"method":"bus.confirmEvent","object":6,"params":{"event":[]}})"));

    tagNET_BUS_WORK_PLAN plan{sizeof plan, "P1", {2026, 1, 2, 3, 4, 5, 6, 0, 0}, "Dan", "A", "B", 2};
    CReqBusDispatchWorkPlan work;
    work.SetRequestInfo(publicParam(6), plan);
    EXPECT_TRUE(jqRequestIs(textOf(work), R"({"method":"bus.dispatchWorkPlan","object":6,"params":{"plan":[{"ID":"P1",
        "StartTime":"2026-01-02 03:04:05.6","DriverName":"Dan","StartSite":"A","EndSite":"B","State":"Closure"}]}})"));

    tagNET_IN_BUS_SCHEDULE_INFO schedule{sizeof schedule, "L9", -1, {2026, 1, 2, 3, 4, 5, 0, 0, 0}};
    CReqBusScheduleInfo scheduled;
    scheduled.SetRequestInfo(publicParam(6), schedule);
    EXPECT_TRUE(jqRequestIs(textOf(scheduled), R"({"method":"bus.schedule","object":6,"params":{"LineID":"L9",
        "Direction":"Unknown","StartTime":"2026-01-02 03:04:05.0"}})"));

    CReqBusInstance instance;
    EXPECT_TRUE(jqRequestIs(textOf(instance), R"({"method":"bus.factory.instance","params":null})"));
}

TEST(BusRequests, LineCheckReadsItsResult)
{
    struct Case {
        const char* reply;
        int result, status;
    } cases[] = {{"{'result': True, 'params': {'checkResult': {'RecvStatus': 'updated', 'LineID': 'L1'}}}", 0, 1},
                 {"{'result': True, 'params': {'checkResult': {'RecvStatus': 'Stale'}}}", 0, 0},
                 {"{'params': {'checkResult': {'RecvStatus': 'Updated'}}}", kUnusable, 0}};
    for (const Case& c : cases) {
        CReqBusCheckLineInfo check;
        EXPECT_EQ(c.result, readPython(check, c.reply)) << c.reply;
        EXPECT_EQ(c.status, check.GetResult().emRecvStatus) << c.reply;
    }
    CReqBusDestroy destroy;
    EXPECT_EQ(kUnusable, readPython(destroy, "{'params': None}"));
}

TEST(BusRequests, CopiesStopAtTheCallersSize)
{
    using T = tagNET_IN_CHECK_BUS_LINE;
    T from{sizeof(T), "L1", "D", 2, 9, "North", "v1"};
    T to{};
    to.dwSize = sizeof to;
    tagNET_IN_CHECK_BUS_LINE shortFrom = from;
    shortFrom.dwSize = offsetof(T, nSiteCount);
    InterfaceParamConvert(&shortFrom, &to);
    EXPECT_EQ(2, to.emDirection);
    EXPECT_EQ(0, to.nSiteCount);
    EXPECT_STREQ("", to.szDirectionName);
    EXPECT_STREQ("", to.szVersion);

    // An older caller's events are smaller: each side steps by its own size.
    struct OldEvent {
        uint32_t dwSize;
        int emEventType;
    };
    struct OldConfirm {
        uint32_t dwSize;
        int nEventNum;
        OldEvent events[8];
    } old{sizeof(OldConfirm), 2, {}};
    for (int i = 0; i < 8; ++i) old.events[i] = {sizeof(OldEvent), i + 1};
    tagNET_IN_BUS_CONFIRM_EVENT mine{};
    mine.dwSize = sizeof mine;
    for (auto& e : mine.stuEvents) e.dwSize = sizeof e;
    InterfaceParamConvert(reinterpret_cast<const tagNET_IN_BUS_CONFIRM_EVENT*>(&old), &mine);
    EXPECT_EQ(2, mine.nEventNum);
    EXPECT_EQ(8, mine.stuEvents[7].emEventType);
    EXPECT_EQ(0, mine.stuEvents[7].nUTC);

    old.dwSize = sizeof(OldConfirm) - 1; // too short for all eight: none copied
    tagNET_IN_BUS_CONFIRM_EVENT other{};
    other.dwSize = sizeof other;
    for (auto& e : other.stuEvents) e.dwSize = sizeof e;
    InterfaceParamConvert(reinterpret_cast<const tagNET_IN_BUS_CONFIRM_EVENT*>(&old), &other);
    EXPECT_EQ(2, other.nEventNum);
    EXPECT_EQ(0, other.stuEvents[0].emEventType);
}
