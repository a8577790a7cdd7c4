// Cluster, heat-map and SCADA states against the stand-in device: the
// objects made for a query, the heat-map picture landing in the caller's
// buffer with its length, and the checks before anything is asked.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <cstdint>

#include "JqRequest.h"
#include "ScriptedLogin.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "rpc/JsonTime.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kBadSize;
using sdktest::kNotOffered;
using sdktest::kWait;
using sdktest::kBadParam;

// Reaches a state query by its type number through QueryDevState, where calls on config go
// straight to one query's own method. The returned length is dropped, because these tests read the
// outcome from the structure itself.
struct Objects : cfgtest::ScriptedLogin {
    int state(int type, void* structure, int length)
    {
        int returned = 0;
        return config->QueryDevState(device, type, static_cast<char*>(structure), length, &returned, kWait);
    }
};

// Fields not set here stay zero, so at(10) has to appear in a request as 2026-03-04 10:00:00.0.
NET_TIME_EX at(unsigned int hour)
{
    NET_TIME_EX time{};
    time.dwYear = 2026;
    time.dwMonth = 3;
    time.dwDay = 4;
    time.dwHour = hour;
    return time;
}

// Asks about channel 2 and plan 9 between 10 and 11 o'clock. The record holds a bare pointer to
// the picture buffer, so the caller owns that buffer and must keep it alive, at the given size,
// until the query has run.
std::unique_ptr<tagNET_QUERY_HEAT_MAP> heatMapQuery(char* picture, uint32_t size)
{
    auto query = std::make_unique<tagNET_QUERY_HEAT_MAP>();
    memset(query.get(), 0, sizeof *query);
    query->dwSize = sizeof *query;
    query->nChannel = 2;
    query->stuStartTime = at(10);
    query->stuEndTime = at(11);
    query->nPlanID = 9;
    query->pBufData = picture;
    query->nBufLen = size;
    return query;
}

} // namespace

TEST(HeatMapState, ThePictureLandsInTheCallersBufferWithItsLength)
{
    Objects o;
    ASSERT_NE(nullptr, o.device);
    std::string picture(300, '\0');
    // The pattern repeats after 256 bytes, so shifted bytes would show. It also contains a zero:
    // 93 * 11 + 1 is 1024, which is 0 as a char, so a copy that stopped at a terminator would fail
    // the comparison below.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 11 + 1);
    o.scripted.offer({"HeatMap.factory.instance", "HeatMap.getPicByTime", "HeatMap.destroy"});
    o.scripted.answerJson("HeatMap.factory.instance", R"({"result":55})");
    o.scripted.answerJson("HeatMap.getPicByTime",
                          R"({"result":true,"params":{"width":64,"height":32,"dataInfo":{"Average":7,"PlanId":3}}})",
                          picture);
    o.scripted.answerJson("HeatMap.destroy", R"({"result":true})");
    o.scripted.start();

    std::vector<char> buffer(1024, '\x5A');
    auto query = heatMapQuery(buffer.data(), static_cast<uint32_t>(buffer.size()));
    EXPECT_EQ(0, o.state(0x1577, query.get(), sizeof *query));
    // nBufRet counts the 300 picture bytes sent with the reply. The width and height, 64 and 32,
    // come from its JSON and do not enter into that length.
    EXPECT_EQ(300u, query->nBufRet);
    EXPECT_EQ(picture, std::string(buffer.data(), 300));
    // The first byte after the picture keeps its filler: no terminator is added, so the caller
    // must go by nBufRet.
    EXPECT_EQ('\x5A', buffer[300]);
    EXPECT_EQ(64, query->nWidth);
    EXPECT_EQ(32, query->nHeight);
    EXPECT_EQ(7, query->nAverage);
    // The plan asked for, 9, and the plan reported, 3, have separate fields, so the two can
    // differ.
    EXPECT_EQ(3u, query->nPlanIDOut);
    EXPECT_TRUE(devsdktest::jqRequestIs(o.requestsOf("HeatMap.factory.instance").at(0),
                                        R"({"method":"HeatMap.factory.instance","params":{"channel":2}})"));
    // The factory's result, 55, becomes the object of this request, so the instance has to be made
    // first.
    EXPECT_TRUE(devsdktest::jqRequestIs(o.requestsOf("HeatMap.getPicByTime").at(0),
                                        R"({"method":"HeatMap.getPicByTime","object":55,"params":{"info":)"
                                        R"({"StartTime":"2026-03-04 10:00:00.0","EndTime":"2026-03-04 11:00:00.0","PlanId":9}}})"))
        << o.requestsOf("HeatMap.getPicByTime").at(0);

    // A picture larger than the caller's buffer is not copied, and none is reported.
    std::vector<char> small(100, '\x5A');
    query = heatMapQuery(small.data(), static_cast<uint32_t>(small.size()));
    // The result is still 0 when 300 bytes do not fit into 100, so a caller has to look at nBufRet
    // as well.
    EXPECT_EQ(0, o.config->GetHeatMap(o.device, query.get(), kWait));
    EXPECT_EQ(0u, query->nBufRet);
    EXPECT_EQ(std::string(100, '\x5A'), std::string(small.begin(), small.end()));

    // An older, shorter record is written only as far as its size field.
    std::vector<char> older(64, '\x33');
    auto full = heatMapQuery(buffer.data(), 1024);
    memcpy(older.data(), full.get(), 40);
    const uint32_t olderSize = 40;
    // The copied head still carries the full record's size, so it is replaced by 40. The call is
    // told of 64 bytes, and the last 24 must keep their filler.
    memcpy(older.data(), &olderSize, 4);
    EXPECT_EQ(0, o.state(0x1577, older.data(), static_cast<int>(older.size())));
    EXPECT_EQ(std::string(24, '\x33'), std::string(older.begin() + 40, older.end()));
}

TEST(HeatMapState, NoObjectNoQuery)
{
    Objects o;
    ASSERT_NE(nullptr, o.device);
    // All three methods are offered, so the refusal below comes from the factory's zero object and
    // not from the method list.
    o.scripted.offer({"HeatMap.factory.instance", "HeatMap.getPicByTime", "HeatMap.destroy"});
    o.scripted.answerJson("HeatMap.factory.instance", R"({"result":0})");
    o.scripted.start();
    char picture[16];
    auto query = heatMapQuery(picture, sizeof picture);
    EXPECT_EQ(static_cast<int>(0x80000181), o.config->GetHeatMap(o.device, query.get(), kWait));
    EXPECT_TRUE(o.requestsOf("HeatMap.getPicByTime").empty());
    // The size is now smaller than the 4-byte size field itself.
    query->dwSize = 3;
    EXPECT_EQ(kBadSize, o.config->GetHeatMap(o.device, query.get(), kWait));
    EXPECT_EQ(kBadParam, o.config->GetHeatMap(o.device, nullptr, kWait));
    afk_device_s* stranger = reinterpret_cast<afk_device_s*>(&picture);
    // This address came from no login. The record's size is still 3, so getting 0x80000004 instead
    // of kBadSize shows that the device is checked before the structure.
    EXPECT_EQ(static_cast<int>(0x80000004), o.config->GetHeatMap(stranger, query.get(), kWait));
}

TEST(ClusterState, OnAClusterObject)
{
    Objects o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.start();
    // The state starts at -1, a value distinct from the 2 that a successful query stores in the
    // next test.
    tagNET_CLUSTER_STATE_INFO state{sizeof state, -1};
    // A device that does not list the method is not asked for an object.
    EXPECT_EQ(kNotOffered, o.state(0x1568, &state, sizeof state));
    EXPECT_TRUE(o.requestsOf("cluster.factory.instance").empty());
    state.dwSize = 0;
    // The device still offers nothing, yet the answer is kBadParam and not kNotOffered: the size
    // is judged before the method list.
    EXPECT_EQ(kBadParam, o.config->ClusterGetState(o.device, &state, kWait));
}

TEST(ClusterState, TheCurrentStateByName)
{
    Objects o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.offer({"cluster.factory.instance", "cluster.getState", "cluster.destroy"});
    o.scripted.answerJson("cluster.factory.instance", R"({"result":8})");
    o.scripted.answerJson("cluster.getState", R"({"result":true,"params":{"states":{"Current":"master"}}})");
    o.scripted.answerJson("cluster.destroy", R"({"result":true})");
    o.scripted.start();
    tagNET_CLUSTER_STATE_INFO state{sizeof state, -1};
    EXPECT_EQ(0, o.state(0x1568, &state, sizeof state));
    // The name "master" in the reply is turned into the number 2.
    EXPECT_EQ(2, state.emState);
    EXPECT_TRUE(devsdktest::jqRequestIs(o.requestsOf("cluster.getState").at(0),
                                        R"({"method":"cluster.getState","object":8,"params":null})"));
}

// Until the peripheral family registers the SCADA queries, each query checks
// its structure and the device's method list, then answers not supported.
TEST(ScadaStates, ChecksThenStandIns)
{
    Objects o;
    ASSERT_NE(nullptr, o.device);
    o.scripted.offer({"SCADA.getPointList", "SCADA.getInfo", "SCADA.getCaps", "SCADA.get"});
    o.scripted.start();
    // Outer size, the input (its size 8) and the output (its size 12) after it.
    uint32_t combined[8] = {24, 8, 0, 12, 0, 0, 0, 0};
    auto byId = std::make_unique<tagNET_SCADA_INFO_BY_ID>();
    memset(byId.get(), 0, sizeof *byId);
    byId->dwSize = sizeof *byId;
    tagNET_SCADA_POINT_BY_ID_INFO points[4] = {};
    byId->pstuInfo = points;
    tagNET_SCADA_DEVICE_ID_INFO devices[4] = {};
    tagNET_SCADA_DEVICE_LIST list{sizeof list, 4, 0, devices};

    EXPECT_EQ(kBadParam, o.config->GetSCADADevPointList(o.device, nullptr, kWait));
    // The sizes follow the layout in 4-byte words: the outer size in word 0, the 8-byte input in
    // words 1 and 2, the 12-byte output from word 3, 24 bytes in all. Clearing word 3 therefore
    // spoils the output's size alone.
    combined[3] = 0;
    EXPECT_EQ(kBadSize, o.state(0x1569, combined, sizeof combined));
    combined[3] = 12;
    // A maximum of zero is refused even though pstuInfo points to room for four records. The count
    // is put back afterwards because the table below needs a valid structure.
    byId->nMaxCount = 0;
    EXPECT_EQ(kBadParam, o.state(0x1570, byId.get(), sizeof *byId));
    byId->nMaxCount = 4;
    // Not listed by the device.
    EXPECT_EQ(kNotOffered, o.state(0x1571, &list, sizeof list));
    EXPECT_TRUE(o.requestsOf("SCADA.get").empty());

    struct Row {
        int type;
        void* structure;
        int length;
    } rows[] = {
        {0x1569, combined, sizeof combined},
        {0x156A, combined, sizeof combined},
        {0x156B, combined, sizeof combined},
        {0x1570, byId.get(), static_cast<int>(sizeof *byId)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(static_cast<int>(0x80000017), o.state(row.type, row.structure, row.length)) << std::hex << row.type;
    // Passing the checks is not enough to send anything: the method is offered, but no request for
    // it went out.
    EXPECT_TRUE(o.requestsOf("SCADA.getPointList").empty());
}
