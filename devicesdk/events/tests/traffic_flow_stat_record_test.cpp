// The traffic flow statistics record read from events python3 wrote.
#include <cmath>
#include <cstring>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/StatisticsSdk.h"
#include "events/TrafficJamStatus.h"

using namespace realpicturetest;

namespace {

// Reads traffic flow statistics out of decoded events, lane by lane. This helper returns the first
// node's record by reference, so the Decoded passed in must stay alive while the result is used;
// the tests therefore keep it in a named variable. They check how many lanes are kept, what a null
// lane leaves behind, and how far a lane is read when its driving direction is short. The last
// test calls the jam-state text lookup directly, the same words that the lane events carry.
const tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO& flow(const Decoded& out)
{
    return out.record<tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO>(0);
}

} // namespace

// An empty event gives no lanes, ten lanes are cut to eight, and a null in the middle still takes
// up a place in the count.
TEST(TrafficFlowStatRecord, LanesAreCutToEightAndANullLaneIsCounted)
{
    std::string ten;
    // Builds {'Lane': 1} to {'Lane': 10}, with the separator added from the second element on, so
    // that lane number and index differ by one.
    for (int i = 0; i < 10; ++i) ten += (i ? ", " : "") + std::string("{'Lane': ") + std::to_string(i + 1) + "}";
    const struct {
        std::string data;
        int lanes;
    } cases[] = {{"{}", 0}, {"{'FlowStates': [" + ten + "]}", 8}, {"{'FlowStates': [{'Lane': 1}, None, {'Lane': 3}]}", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const Decoded out = oneEvent("TrafficFlowStat", c.data);
        // flow() reads node 0, so there must be one before it is called.
        ASSERT_EQ(out.nodes.size(), 1u);
        EXPECT_EQ(flow(out).nStateNum, c.lanes);
    }
    const Decoded many = oneEvent("TrafficFlowStat", "{'FlowStates': [" + ten + "], 'Sequence': 4, 'Class': 'Highway'}");
    // Index 7 holds lane 8, which shows that the first eight are kept in their order and lanes 9
    // and 10 are dropped.
    EXPECT_EQ(flow(many).stuStates[7].nLane, 8);
    EXPECT_EQ(flow(many).nSequence, 4);
    // The class name 'Highway' is stored as 24.
    EXPECT_EQ(flow(many).stuIntelliCommInfo.emClassType, 24);
    const Decoded gap = oneEvent("TrafficFlowStat", "{'FlowStates': [{'Lane': 1}, None, {'Lane': 3}]}");
    static const tagDEV_TRAFFIC_FLOW_STATE empty{};
    // The null lane must leave its slot all zero. The comparison covers the whole structure, so a
    // stray default in one field would fail it.
    EXPECT_EQ(memcmp(&flow(gap).stuStates[1], &empty, sizeof empty), 0);
    // The lane after the null keeps its own position; the list is not closed up.
    EXPECT_EQ(flow(gap).stuStates[2].nLane, 3);
}

// Four lanes in one event: a full one, one whose DrivingDirection has two elements instead of
// three, and two that probe the spelling of Rank.
TEST(TrafficFlowStatRecord, LaneTablesAndTheDrivingDirectionStop)
{
    const Decoded out = oneEvent(
        "TrafficFlowStat",
        "{'FlowStates': ["
        "{'JamState': 'Jammed', 'DrivingDirection': ['Leave', '" + std::string(20, 'a') + "', 'bb'], "
        " 'DetailInfo': {'Rank': 'Trunk', 'Direction': ['straight', 'U-Turn'], 'Occupyheadcoil': 5, 'Statistics': 0, "
        "  'QueueEnd': [3, -4], 'AverageSpeed': 1e40, 'State': 6, 'VehicleTypeFlow': {'TricycleVehicles': 2}}},"
        "{'JamState': 'jammed', 'DrivingDirection': ['Approach', 'x'], "
        " 'DetailInfo': {'Rank': 'Trunk', 'Occupyheadcoil': 1, 'QueueEnd': [3, 4], 'State': 6, 'Vehicles': 9}},"
        "{'JamState': 'Clear', 'DetailInfo': {'Rank': 'trunk'}}, {'DetailInfo': {'Rank': ''}}]}");
    const auto& first = flow(out).stuStates[0];
    EXPECT_EQ(first.emJamState, 2);
    EXPECT_EQ(first.emDrivingDirection, 2);
    // The second element is cut from 20 characters to 15, and the third still goes to its own
    // field.
    EXPECT_EQ(std::string(first.szDrivingDirection1), std::string(15, 'a'));
    EXPECT_STREQ(first.szDrivingDirection2, "bb");
    EXPECT_EQ(first.emRank, 2);
    // The count has to be right before the two entries below mean anything.
    ASSERT_EQ(first.byDirectionNum, 2);
    EXPECT_EQ(first.byDirection[0], 3);
    EXPECT_EQ(first.byDirection[1], 4);
    // The head coil value 5 is stored as 1, so the field tells zero from non-zero and does not
    // keep the number.
    EXPECT_EQ(first.bOccupyHeadCoil, 1);
    EXPECT_EQ(first.bStatistics, 0);
    EXPECT_EQ(first.stQueueEnd.nx, 3);
    EXPECT_EQ(first.stQueueEnd.ny, -4);
    EXPECT_EQ(first.nDetailState, 6);
    EXPECT_EQ(first.nTricycleVehicles, 2);
    // 1e40 is above the largest float, about 3.4e38, and gives 0 instead of infinity.
    EXPECT_EQ(first.fAverageSpeed, 0.0f) << "past a float: the speed does not fit";
    // Two driving-direction elements: the rest of the lane is not read.
    const auto& second = flow(out).stuStates[1];
    // Lower-case 'jammed' does not match 'Jammed' and gives 0.
    EXPECT_EQ(second.emJamState, 0);
    EXPECT_EQ(second.emDrivingDirection, 1);
    EXPECT_STREQ(second.szDrivingDirection1, "x");
    EXPECT_STREQ(second.szDrivingDirection2, "");
    // Vehicles is filled although it sits in the same DetailInfo as Rank, State and QueueEnd,
    // which stay 0. It is therefore taken before the point where reading stops.
    EXPECT_EQ(second.nVehicles, 9);
    // 'Trunk' gave 2 in the first lane; here the same text leaves 0 because the lane was abandoned
    // before it.
    EXPECT_EQ(second.emRank, 0);
    EXPECT_EQ(second.nDetailState, 0);
    EXPECT_EQ(second.bOccupyHeadCoil, 0);
    EXPECT_EQ(second.stQueueEnd.nx, 0);
    EXPECT_EQ(flow(out).stuStates[2].emJamState, 1);
    // The rank is matched by exact case as well, so 'trunk' gives 0, as the empty text does in the
    // next lane.
    EXPECT_EQ(flow(out).stuStates[2].emRank, 0);
    EXPECT_EQ(flow(out).stuStates[3].emRank, 0);
}

// Wrong case, empty text and a trailing blank all fall back to 0, so 0 means that no known state
// was named.
TEST(TrafficFlowStatRecord, JamStatesCompareExactly)
{
    const struct {
        const char* text;
        int state;
    } cases[] = {{"Clear", 1}, {"Jammed", 2}, {"clear", 0}, {"", 0}, {"Jammed ", 0}};
    for (const auto& c : cases) EXPECT_EQ(Strign2JamStatus(c.text), c.state) << c.text;
}
