#include <strings.h>

#include "VehicleEventFills.h"
#include "events/TrafficJamStatus.h"
#include "rpc/JsonValueTables.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

void readFloat(const DuzADE::Json::Value& detail, const char* name, float& field)
{
    if (Present(detail, name)) field = CheckedJson::FloatOr(detail[name]);
}

// A member that counts only when not null, as 0 or 1.
void readFlag(const DuzADE::Json::Value& detail, const char* name, int& field)
{
    if (Present(detail, name)) field = CheckedJson::IntOr(detail[name]) != 0 ? 1 : 0;
}

uint8_t direction(const std::string& text)
{
    static const char* const kDirections[] = {"TurnLeft", "TurnRight", "Straight", "U-Turn"};
    for (unsigned int i = 0; i < 4; ++i)
        if (strcasecmp(text.c_str(), kDirections[i]) == 0) return static_cast<uint8_t>(i + 1);
    return 0;
}

int rank(const std::string& text)
{
    static const char* const kRanks[] = {"", "Rapid", "Trunk", "SubTrunk", "Branch"};
    for (int i = 0; i < 5; ++i)
        if (text == kRanks[i]) return i;
    return 0;
}

void readCounts(const DuzADE::Json::Value& detail, tagDEV_TRAFFIC_FLOW_STATE& lane)
{
    readInt(detail, "Vehicles", lane.nVehicles);
    readInt(detail, "LeftVehicles", lane.nLeftVehicles);
    readInt(detail, "RightVehicles", lane.nRightVehicles);
    readInt(detail, "StraightVehicles", lane.nStraightVehicles);
    readInt(detail, "UTurnVehicles", lane.nUTurnVehicles);
    readFloat(detail, "AverageSpeed", lane.fAverageSpeed);
    readFloat(detail, "AverageLength", lane.fAverageLength);
    readFloat(detail, "TimeOccupyRatio", lane.fTimeOccupyRatio);
    readFloat(detail, "SpaceOccupyRatio", lane.fSpaceOccupyRatio);
    readFloat(detail, "SpaceHeadway", lane.fSpaceHeadway);
    readFloat(detail, "TimeHeadway", lane.fTimeHeadway);
    readFloat(detail, "Density", lane.fDensity);
    readInt(detail, "OverSpeedVehicles", lane.nOverSpeedVehicles);
    readInt(detail, "UnderSpeedVehicles", lane.nUnderSpeedVehicles);
    readInt(detail, "LargeVehicles", lane.nLargeVehicles);
    readInt(detail, "MediumVehicles", lane.nMediumVehicles);
    readInt(detail, "SmallVehicles", lane.nSmallVehicles);
    readInt(detail, "MotoVehicles", lane.nMotoVehicles);
    readInt(detail, "LongVehicles", lane.nLongVehicles);
    readInt(detail, "Volume", lane.nVolume);
    readInt(detail, "FlowRate", lane.nFlowRate);
    if (Present(detail, "BackOfQueue")) lane.dBackOfQueue = CheckedJson::DoubleOr(detail["BackOfQueue"]);
    readInt(detail, "TravelTime", lane.nTravelTime);
    readInt(detail, "Delay", lane.nDelay);
}

void readDirections(const DuzADE::Json::Value& detail, tagDEV_TRAFFIC_FLOW_STATE& lane)
{
    if (!Present(detail, "Direction")) return;
    const DuzADE::Json::Value& list = detail["Direction"];
    const unsigned int n = std::min(list.size(), 16u);
    for (unsigned int i = 0; i < n; ++i) lane.byDirection[i] = direction(CheckedJson::StringOrBoolText(list[i]));
    lane.byDirectionNum = static_cast<uint8_t>(n);
}

void readVehicleTypes(const DuzADE::Json::Value& detail, tagDEV_TRAFFIC_FLOW_STATE& lane)
{
    if (!Present(detail, "VehicleTypeFlow")) return;
    const DuzADE::Json::Value& types = detail["VehicleTypeFlow"];
    const struct {
        const char* name;
        int tagDEV_TRAFFIC_FLOW_STATE::*field;
    } kTypes[] = {
        {"PassengerCarVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nPassengerCarVehicles},
        {"LargeTruckVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nLargeTruckVehicles},
        {"MidTruckVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nMidTruckVehicles},
        {"SaloonCarVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nSaloonCarVehicles},
        {"MicrobusVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nMicrobusVehicles},
        {"MicroTruckVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nMicroTruckVehicles},
        {"TricycleVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nTricycleVehicles},
        {"MotorcycleVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nMotorcycleVehicles},
        {"PasserbyVehicles", &tagDEV_TRAFFIC_FLOW_STATE::nPasserbyVehicles},
    };
    for (const auto& type : kTypes) lane.*type.field = CheckedJson::IntOr(types[type.name]);
}

// False when a driving direction element is null: the lane's rest is then
// not read.
bool readDrivingDirection(const DuzADE::Json::Value& element, tagDEV_TRAFFIC_FLOW_STATE& lane)
{
    if (!Present(element, "DrivingDirection")) return true;
    const DuzADE::Json::Value& driving = element["DrivingDirection"];
    if (!driving.isArray() || driving[0u].isNull()) return false;
    const std::string way = CheckedJson::StringOrBoolText(driving[0u]);
    lane.emDrivingDirection = way == "Approach" ? 1 : way == "Leave" ? 2 : 0;
    if (driving[1u].isNull()) return false;
    parseUtf8JasonToAssic(driving[1u], lane.szDrivingDirection1, sizeof lane.szDrivingDirection1);
    if (driving[2u].isNull()) return false;
    parseUtf8JasonToAssic(driving[2u], lane.szDrivingDirection2, sizeof lane.szDrivingDirection2);
    return true;
}

void readLane(const DuzADE::Json::Value& element, tagDEV_TRAFFIC_FLOW_STATE& lane)
{
    lane.nLane = CheckedJson::IntOr(element["Lane"]);
    lane.nState = CheckedJson::IntOr(element["State"]);
    lane.nFlow = CheckedJson::IntOr(element["Flow"]);
    lane.nPeriod = CheckedJson::IntOr(element["Period"]);
    if (element["JamState"].isString()) lane.emJamState = Strign2JamStatus(CheckedJson::StringOrBoolText(element["JamState"]));
    const DuzADE::Json::Value& detail = element["DetailInfo"];
    readCounts(detail, lane);
    readDirections(detail, lane);
    readVehicleTypes(detail, lane);
    if (!readDrivingDirection(element, lane)) return;
    if (Present(detail, "Rank")) lane.emRank = rank(CheckedJson::StringOrBoolText(detail["Rank"]));
    readInt(detail, "State", lane.nDetailState);
    readFlag(detail, "Occupyheadcoil", lane.bOccupyHeadCoil);
    readFlag(detail, "OccupyTailcoil", lane.bOccupyTailCoil);
    readFlag(detail, "Statistics", lane.bStatistics);
    const DuzADE::Json::Value& end = detail["QueueEnd"];
    if (end.isArray() && end.size() >= 2)
        lane.stQueueEnd = {static_cast<int16_t>(CheckedJson::IntOr(end[0u])), static_cast<int16_t>(CheckedJson::IntOr(end[1u]))};
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHead(event, record);
    record.nSequence = CheckedJson::IntOr(data["Sequence"]);
    if (Present(data, "Class")) self.ParseClassType(data["Class"], record.stuIntelliCommInfo);
    const DuzADE::Json::Value& lanes = data["FlowStates"];
    record.nStateNum = static_cast<int>(std::min(lanes.size(), 8u));
    for (int i = 0; i < record.nStateNum; ++i)
        if (!lanes[i].isNull()) readLane(lanes[i], record.stuStates[i]);
}

} // namespace realpicture
