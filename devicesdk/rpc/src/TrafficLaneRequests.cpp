#include "rpc/TrafficLaneRequests.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/PackedCopy.h"
#include "rpc/RecordSize.h"
#include "CheckedJson.h"

namespace {

using DuzADE::Json::Value;

// The text's place in its table (the empty text at 0 stands for unknown).
template <size_t N>
int position(const char* const (&names)[N], const char* text)
{
    return text && *text ? std::max(0, nametable::find(names, text)) : 0;
}

void copyLane(const tagNET_TRAFFIC_LANE_INFO* from, tagNET_TRAFFIC_LANE_INFO* to)
{
    using L = tagNET_TRAFFIC_LANE_INFO;
    PackedCopy(from, to, &L::nLaneNumber, &L::nDirectionNum, &L::emDirection, &L::emJamState, &L::nLargeVehicleFlow,
               &L::nMediumVehicleFlow, &L::nSmallVehicleFlow, &L::nMotoFlow);
}

void copyLaneLights(const tatNET_TRAFFIC_LIGHT_INFO* from, tatNET_TRAFFIC_LIGHT_INFO* to)
{
    using L = tatNET_TRAFFIC_LIGHT_INFO;
    PackedCopy(from, to, &L::emStraightLight, &L::emLeftLight, &L::emRightLight, &L::emUTurnLight);
}

} // namespace

const char* Recency2String(int recency)
{
    static const char* const kRecency[] = {"", "Newest", "Oldest"};
    return recency == 1 || recency == 2 ? kRecency[recency] : "";
}

int String2Direction(const char* text)
{
    static const char* const kDirections[] = {"", "Straight", "Left", "Right", "UTurn"};
    return position(kDirections, text);
}

int String2LightInfo(const char* text)
{
    static const char* const kLights[] = {"", "Red", "Green", "Yellow"};
    return position(kLights, text);
}

int Strign2JamStatus(const char* text)
{
    if (!text) return 0;
    if (strcmp(text, "Clear") == 0) return 1;
    if (strcmp(text, "Jammed") == 0) return 2;
    return 0;
}

void PrepareLanesState(tagNET_OUT_GET_LANES_STATE& state)
{
    state.dwSize = sizeof state;
    for (auto& lane : state.stuLaneInfo) lane.dwSize = sizeof lane;
    state.stuLightInfo.dwSize = sizeof state.stuLightInfo;
}

bool CReqTrafficSnapInstanceNew::OnSerialize(Value& root)
{
    // A negative channel names no snapshot channel: nothing to send.
    if (m_nChannel < 0) return false;
    root["params"]["channel"] = m_nChannel;
    return true;
}

bool CReqTrafficSnapInstanceNew::OnDeserialize(const Value& root)
{
    m_nObject = CheckedJson::UIntOr(root["result"]);
    return m_nObject != 0;
}

CReqTrafficSnapGetJunctionCarInfo::CReqTrafficSnapGetJunctionCarInfo()
    : IREQ("trafficSnap.getJunctionCarInfo"), m_pOut(new (std::nothrow) tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO())
{
    m_in.dwSize = sizeof m_in;
    if (m_pOut) m_pOut->dwSize = sizeof *m_pOut;
}

CReqTrafficSnapGetJunctionCarInfo::~CReqTrafficSnapGetJunctionCarInfo()
{
    delete m_pOut;
}

void CReqTrafficSnapGetJunctionCarInfo::SetRequestInfo(const tagReqPublicParam& param,
                                                       const tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO& in)
{
    IREQ::SetRequestInfo(param);
    InterfaceParamConvert(&in, &m_in);
}

void CReqTrafficSnapGetJunctionCarInfo::InterfaceParamConvert(const tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO* from,
                                                              tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO* to)
{
    using I = tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO;
    PackedCopy(from, to, &I::nChannel, &I::emRecency, &I::nIndex);
}

void CReqTrafficSnapGetJunctionCarInfo::InterfaceParamConvert(const tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO* from,
                                                              tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO* to)
{
    using O = tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO;
    PackedCopy(from, to, &O::stuTrafficCar);
}

bool CReqTrafficSnapGetJunctionCarInfo::OnSerialize(Value& root)
{
    Value& condition = root["params"]["condition"];
    condition["Recency"] = Recency2String(m_in.emRecency);
    condition["Index"] = m_in.nIndex;
    return true;
}

bool CReqTrafficSnapGetJunctionCarInfo::OnDeserialize(const Value& root)
{
    if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) return false;
    if (!CheckedJson::Has(root["params"], "info") || !m_pOut) return false;
    Value car = root["params"]["info"]["TrafficCar"];
    if (!car.isNull()) ParseStrtoTrafficCar(car, &m_pOut->stuTrafficCar);
    return true;
}

CReqTrafficSnapQueryLaneInfo::CReqTrafficSnapQueryLaneInfo()
    : IREQ("trafficSnap.getLanesState"), m_pOut(new (std::nothrow) tagNET_OUT_GET_LANES_STATE())
{
    if (m_pOut) PrepareLanesState(*m_pOut);
}

CReqTrafficSnapQueryLaneInfo::~CReqTrafficSnapQueryLaneInfo()
{
    delete m_pOut;
}

bool CReqTrafficSnapQueryLaneInfo::OnSerialize(Value& root)
{
    root["params"]["condition"]["LaneNumber"] = m_nLaneNumber;
    return true;
}

bool CReqTrafficSnapQueryLaneInfo::OnDeserialize(const Value& root)
{
    if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) return false;
    if (!CheckedJson::Has(root["params"], "state") || !m_pOut) return false;
    ParseJson2LaneState(root["params"]["state"], m_pOut);
    return true;
}

void CReqTrafficSnapQueryLaneInfo::ParseJson2LaneState(const Value& node, tagNET_OUT_GET_LANES_STATE* state)
{
    if (!state || !node.isObject()) return;
    const Value& lanes = node["LaneInfo"];
    if (lanes.isArray()) {
        state->nLaneNum = std::min(static_cast<int>(lanes.size()), 32);
        for (int i = 0; i < state->nLaneNum; ++i) ParseJson2LaneInfo(lanes[i], &state->stuLaneInfo[i]);
    }
    if (!CheckedJson::Has(node, "LightInfo")) return;
    const Value& light = node["LightInfo"];
    const struct {
        const char* name;
        int tatNET_TRAFFIC_LIGHT_INFO::*field;
    } kLights[] = {{"Straight", &tatNET_TRAFFIC_LIGHT_INFO::emStraightLight},
                   {"Left", &tatNET_TRAFFIC_LIGHT_INFO::emLeftLight},
                   {"Right", &tatNET_TRAFFIC_LIGHT_INFO::emRightLight},
                   {"UTurn", &tatNET_TRAFFIC_LIGHT_INFO::emUTurnLight}};
    for (const auto& row : kLights)
        if (CheckedJson::Has(light, row.name)) state->stuLightInfo.*row.field = String2LightInfo(CheckedJson::StringOrBoolText(light[row.name]).c_str());
}

void CReqTrafficSnapQueryLaneInfo::ParseJson2LaneInfo(const Value& node, tagNET_TRAFFIC_LANE_INFO* lane)
{
    if (!lane || !node.isObject()) return;
    if (CheckedJson::Has(node, "LaneNumber")) lane->nLaneNumber = CheckedJson::UIntOr(node["LaneNumber"]);
    if (CheckedJson::Has(node, "Direction") && node["Direction"].isArray()) {
        const Value& directions = node["Direction"];
        lane->nDirectionNum = std::min(static_cast<int>(directions.size()), 8);
        for (int i = 0; i < lane->nDirectionNum; ++i)
            lane->emDirection[i] = String2Direction(CheckedJson::StringOrBoolText(directions[i]).c_str());
    }
    if (CheckedJson::Has(node, "JamState")) lane->emJamState = Strign2JamStatus(CheckedJson::StringOrBoolText(node["JamState"]).c_str());
    if (!CheckedJson::Has(node, "Flow")) return;
    const Value& flow = node["Flow"];
    const struct {
        const char* name;
        uint32_t tagNET_TRAFFIC_LANE_INFO::*field;
    } kFlows[] = {{"LargeVehicle", &tagNET_TRAFFIC_LANE_INFO::nLargeVehicleFlow},
                  {"MediumVehicle", &tagNET_TRAFFIC_LANE_INFO::nMediumVehicleFlow},
                  {"SmallVehicle", &tagNET_TRAFFIC_LANE_INFO::nSmallVehicleFlow},
                  {"Moto", &tagNET_TRAFFIC_LANE_INFO::nMotoFlow}};
    for (const auto& row : kFlows)
        if (CheckedJson::Has(flow, row.name)) lane->*row.field = CheckedJson::UIntOr(flow[row.name]);
}

void CReqTrafficSnapQueryLaneInfo::InterfaceParamConvert(const tagNET_IN_GET_LANES_STATE* from,
                                                         tagNET_IN_GET_LANES_STATE* to)
{
    PackedCopy(from, to, &tagNET_IN_GET_LANES_STATE::nLaneNumber);
}

void CReqTrafficSnapQueryLaneInfo::InterfaceParamConvert(const tagNET_OUT_GET_LANES_STATE* from,
                                                         tagNET_OUT_GET_LANES_STATE* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    const uint32_t countEnd = 8;
    if (from->dwSize >= countEnd && to->dwSize >= countEnd) to->nLaneNum = from->nLaneNum;
    // Each side steps through its lanes by its own first lane's size, and
    // finds its light record right behind them.
    const char* source = reinterpret_cast<const char*>(from);
    char* target = reinterpret_cast<char*>(to);
    const uint32_t fromLane = from->dwSize >= countEnd + 4 ? recordsize::sizeAt(source, countEnd) : 0;
    const uint32_t toLane = to->dwSize >= countEnd + 4 ? recordsize::sizeAt(target, countEnd) : 0;
    const uint64_t fromLanesEnd = countEnd + 32ull * fromLane;
    const uint64_t toLanesEnd = countEnd + 32ull * toLane;
    if (fromLane && toLane && from->dwSize >= fromLanesEnd && to->dwSize >= toLanesEnd)
        for (int i = 0; i < 32; ++i)
            copyLane(reinterpret_cast<const tagNET_TRAFFIC_LANE_INFO*>(source + countEnd + i * fromLane),
                     reinterpret_cast<tagNET_TRAFFIC_LANE_INFO*>(target + countEnd + i * toLane));
    if (from->dwSize < fromLanesEnd + 4 || to->dwSize < toLanesEnd + 4) return;
    const uint32_t fromLight = recordsize::sizeAt(source, fromLanesEnd);
    const uint32_t toLight = recordsize::sizeAt(target, toLanesEnd);
    if (!fromLight || !toLight || from->dwSize < fromLanesEnd + fromLight || to->dwSize < toLanesEnd + toLight) return;
    copyLaneLights(reinterpret_cast<const tatNET_TRAFFIC_LIGHT_INFO*>(source + fromLanesEnd),
              reinterpret_cast<tatNET_TRAFFIC_LIGHT_INFO*>(target + toLanesEnd));
}
