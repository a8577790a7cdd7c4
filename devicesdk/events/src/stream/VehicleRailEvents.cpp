// Decoders of the later vehicle, bus, traffic, radar and metro-train events.
#include "EventBlocks.h"
#include "events/VehicleRailEvents.h"

TrafficListRecordReader g_TrafficListRecordReader = {nullptr};

namespace eventstream {
namespace {

using nametable::Case;

// 0 when absent, 1 for exactly "On", 2 for anything else.
int onState(const JValue& data, const char* name)
{
    if (!Present(data, name)) return 0;
    return word(data, name) == "On" ? 1 : 2;
}

// 1 for exactly "Open", 0 for exactly "Close", -1 otherwise.
int openClose(const JValue& data)
{
    static const WordValue kStates[] = {{"Open", 1}, {"Close", 0}};
    return wordValue(CheckedJson::Member(data, "State"), kStates, Case::Exact, -1);
}

bool vehicleAcc(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_VEHICLE_ACC_INFO>(e, out);
    if (!r) return false;
    r->emACCStatus = onState(e.data, "Status");
    r->bStopped = e.stopFlag;
    ParseGPSStatusInfo(CheckedJson::Member(e.data, "GPS"), &r->stuGPS);
    r->emConstantElectricStatus = onState(e.data, "ConstantElectricStatus");
    return true;
}

bool suspiciousCar(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_TRAFFIC_SUSPICIOUS_CAR_INFO>(e, out);
    if (!r) return false;
    r->nActionCode = e.action == 0 ? 2 : -1;
    if (Present(e.data, "Vehicle")) ParseStrtoObject(e.data["Vehicle"], &r->stuVehicle);
    if (Present(e.data, "CarInfo") && g_TrafficListRecordReader.Parse)
        g_TrafficListRecordReader.Parse(e.data["CarInfo"], r->stuCarInfo, 2);
    if (Present(e.data, "CommInfo")) CReqRealPicture::ParseCommInfo(e.data["CommInfo"], r->stuCommInfo);
    return true;
}

void releaseSuspiciousCar(void* record)
{
    auto* r = static_cast<tagALARM_TRAFFIC_SUSPICIOUS_CAR_INFO*>(record);
    CReqRealPicture::DelObjectInfo(r->stuVehicle);
    CReqRealPicture::DelCommInfo(r->stuCommInfo);
}

bool busDriving(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_BUS_DRIVING_INFO>(e, out);
    if (r) gpsIfPresent(e.data, r->stuGPS);
    return r != nullptr;
}

bool passengerCard(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_PASSENGER_CARD_CHECK_INFO>(e, out);
    if (!r) return false;
    r->bEventConfirm = jsonread::truthy(CheckedJson::Member(e.data, "EventConfirm")) ? 1 : 0;
    text(e.data, "CardNum", r->szCardNum);
    gpsIfPresent(e.data, r->stuGPS);
    if (Present(e.data, "UTC")) {
        utcTime(e.data, "UTC", r->stuTime);
        r->nUTC = i32(e.data, "UTC");
    }
    return true;
}

bool flowMeter(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = sizedRecord<tagALARM_FLOW_METER_INFO>(e, out);
    if (!r) return false;
    r->fInstantRate = f32(e.data, "InstantRate");
    r->fInstantFlow = f32(e.data, "InstantFlow");
    r->fTotalFlow = f32(e.data, "TotalFlow");
    r->fCurDayFlow = f32(e.data, "CurDayFlow");
    r->nCurDayWorkingTime = u32(e.data, "CurDayWorkingTime");
    r->nTotalWorkingTime = u32(e.data, "TotalWorktingTime");
    ParseGPSStatusInfo(CheckedJson::Member(e.data, "GPS"), &r->stuGPS);
    r->fCurTemp = f32(e.data, "CurTemp");
    return true;
}

bool radarConnect(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kStates[] = {"", "Normal", "Exception"};
    auto* r = newRecord<tagALARM_RADAR_CONNECT_STATE_INFO>(e, out);
    if (r) r->emConnectState = lookUp(kStates, word(e.data, "ConnectState"), Case::Exact);
    return r != nullptr;
}

bool pictureAnalyse(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_TRAFFIC_PICTURE_ANALYSE_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    text(e.data, "Name", r->szName);
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nEventID = static_cast<int>(e.info.nEventID);
    if (Present(e.data, "Object")) ParseStrtoObject(e.data["Object"], &r->stuObject);
    if (Present(e.data, "Vehicle")) ParseStrtoObject(e.data["Vehicle"], &r->stuVehicle);
    r->nGroupID = i32(e.data, "GroupID");
    r->nCountInGroup = i32(e.data, "CountInGroup");
    r->nIndexInGroup = i32(e.data, "IndexInGroup");
    text(e.data, "FilePath", r->szFilePath);
    if (Present(e.data, "CommInfo")) CReqRealPicture::ParseCommInfo(e.data["CommInfo"], r->stuCommInfo);
    const JValue& analysis = CheckedJson::Member(e.data, "AnalyseInfo");
    if (Present(analysis, "Object")) ParseStrtoObject(analysis["Object"], &r->stuAnalyseObject);
    if (Present(analysis, "Vehicle")) ParseStrtoObject(analysis["Vehicle"], &r->stuAnalyseVehicle);
    if (Present(analysis, "CommInfo")) CReqRealPicture::ParseCommInfo(analysis["CommInfo"], r->stuAnalyseCommInfo);
    return true;
}

void releasePictureAnalyse(void* record)
{
    auto* r = static_cast<tagALARM_TRAFFIC_PICTURE_ANALYSE_INFO*>(record);
    for (QX_MSG_OBJECT* object : {&r->stuObject, &r->stuVehicle, &r->stuAnalyseObject, &r->stuAnalyseVehicle})
        CReqRealPicture::DelObjectInfo(*object);
    CReqRealPicture::DelCommInfo(r->stuCommInfo);
    CReqRealPicture::DelCommInfo(r->stuAnalyseCommInfo);
}

bool radarHighSpeed(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_RADAR_HIGH_SPEED_INFO>(e, out);
    if (!r) return false;
    signedUtcTime(e.data, "UTC", r->stuTime);
    r->fSpeed = f32(e.data, "Speed");
    text(e.data, "Plate", r->szPlate);
    return true;
}

bool strobeState(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const kStates[] = {"", "StrobeCloseComplete", "StrobeOpenComplete", "StrobeNotCloseComplete",
                                          "StrobeNotOpenComplete"};
    auto* r = newRecord<tagALARM_TRAFFIC_STROBE_STATE_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->stuTime = e.date;
    r->nChannelID = e.channel;
    r->emStrobeState = lookUp(kStates, word(e.data, "State"), Case::Exact);
    return true;
}

bool timeOnly(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_TIME_ONLY_INFO>(e, out);
    if (r) r->UTC = e.info.UTC;
    return r != nullptr;
}

bool oilOverFlow(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_OIL_OVER_FLOW_INFO>(e, out);
    if (!r) return false;
    r->nChannelID = e.channel;
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nFlowRateCur = i32(e.data, "FlowRateCur");
    r->nFlowRateMax = i32(e.data, "FlowRateMax");
    return true;
}

bool trafficSpeed(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_TRAFFIC_SPEED_INFO>(e, out, e.action);
    if (!r) return false;
    if (Present(e.data, "Speed")) r->nSpeed = i32(e.data, "Speed");
    if (Present(e.data, "SpeedLimit")) {
        r->nSpeedUpperLimit = CheckedJson::IntOr(e.data["SpeedLimit"][1u]);
        r->nSpeedLowerLimit = CheckedJson::IntOr(e.data["SpeedLimit"][0u]);
    }
    return true;
}

bool subwayDoor(const EventContext& e, __EVENT_DATA& out)
{
    static const char* const szState[] = {"", "Lost", "Isolation", "UnLock", "Normal"};
    auto* r = headedRecord<tagALARM_SUBWAY_DOOR_STATE_INFO>(e, out, e.stopFlag);
    if (!r) return false;
    r->emDoorState = lookUp(szState, word(e.data, "State"), Case::Exact);
    r->nCarriageNumber = u32(e.data, "CarriageNumber");
    return true;
}

bool subwaySwitch(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_SUBWAY_SWITCH_INFO>(e, out, e.stopFlag);
    if (!r) return false;
    r->nState = openClose(e.data);
    r->nCarriageNumber = u32(e.data, "CarriageNumber");
    return true;
}

bool subwayCall(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_SUBWAY_SWITCH_INFO>(e, out, e.stopFlag);
    if (!r) return false;
    r->nState = jsonread::truthy(CheckedJson::Member(e.data, "State")) ? 1 : 0;
    r->nCarriageNumber = u32(e.data, "CarriageNumber");
    return true;
}

bool subwayFire(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = headedRecord<tagALARM_SUBWAY_FIRE_INFO>(e, out, e.stopFlag);
    if (r) r->bState = jsonread::truthy(CheckedJson::Member(e.data, "State")) ? 1 : 0;
    return r != nullptr;
}

// The carriage records: their state as a boolean, or open/close for the cab cover.
template <bool OpenClose>
bool subwayCarriage(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_SUBWAY_CARRIAGE_INFO>(e, out);
    if (!r) return false;
    r->bStopped = e.stopFlag;
    r->nEventID = static_cast<int>(e.info.nEventID);
    r->PTS = e.info.PTS;
    r->UTC = e.info.UTC;
    r->nState = OpenClose ? openClose(e.data) : jsonread::truthy(CheckedJson::Member(e.data, "State")) ? 1 : 0;
    r->nCarriageNumber = u32(e.data, "CarriageNumber");
    return true;
}

bool gpsNotAligned(const EventContext& e, __EVENT_DATA& out)
{
    auto* r = newRecord<tagALARM_GPS_NOT_ALIGNED_INFO>(e, out);
    if (!r) return false;
    r->nAction = e.action;
    r->UTC = e.info.UTC;
    return true;
}

const EventDecoderRow kVehicleRailRows[] = {
    {CLIENT_EVENT_VEHICLE_ACC, &vehicleAcc, true},
    {CLIENT_EVENT_TRAFFIC_SUSPICIOUS_CAR, &suspiciousCar, true, &releaseSuspiciousCar},
    {CLIENT_EVENT_BUS_SHARP_TURN, &busDriving, true},
    {CLIENT_EVENT_BUS_SCRAM, &busDriving, true},
    {CLIENT_EVENT_BUS_SHARP_ACCELERATE, &busDriving, true},
    {CLIENT_EVENT_BUS_SHARP_DECELERATE, &busDriving, true},
    {CLIENT_EVENT_PASSENGER_CARD_CHECK, &passengerCard, true},
    {CLIENT_EVENT_FLOW_METER_INFO, &flowMeter, true},
    {CLIENT_EVENT_RADAR_CONNECT_STATE, &radarConnect, true},
    {CLIENT_EVENT_TRAFFIC_PICTURE_ANALYSE, &pictureAnalyse, true, &releasePictureAnalyse},
    {CLIENT_EVENT_RADAR_HIGH_SPEED, &radarHighSpeed, true},
    {CLIENT_EVENT_TRAFFIC_STROBE_STATE, &strobeState, true},
    {CLIENT_EVENT_SWIPE_OVER_TIME, &timeOnly, true},
    {CLIENT_EVENT_DRIVING_WITHOUT_CARD, &timeOnly, true},
    {CLIENT_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT, &headAWithAction, true},
    {CLIENT_EVENT_OIL4_G_OVER_FLOW, &oilOverFlow, true},
    {CLIENT_EVENT_TRAFFIC_OVER_SPEED, &trafficSpeed, true},
    {CLIENT_EVENT_TRAFFIC_UNDER_SPEED, &trafficSpeed, true},
    {CLIENT_EVENT_TRAFFIC_PEDESTRAIN, &headAWithAction, true},
    {CLIENT_EVENT_TRAFFIC_JAM, &headAWithAction, true},
    {CLIENT_EVENT_TRAFFIC_PARKING, &headAWithAction, true},
    {CLIENT_EVENT_TRAFFIC_THROW, &headAWithAction, true},
    {CLIENT_EVENT_TRAFFIC_RETROGRADE, &headAWithAction, true},
    {CLIENT_EVENT_SUB_WAY_DOOR_STATE, &subwayDoor, true},
    {CLIENT_EVENT_SUB_WAY_PECE_SWITCH, &subwaySwitch, true},
    {CLIENT_EVENT_SUB_WAY_FIRE_ALARM, &subwayFire, true},
    {CLIENT_EVENT_SUB_WAY_EMER_HANDLE, &subwayCarriage<false>, true},
    {CLIENT_EVENT_SUB_WAY_CAB_COVER, &subwayCarriage<true>, true},
    {CLIENT_EVENT_SUB_WAY_DERA_OBST, &subwayCarriage<false>, true},
    {CLIENT_EVENT_SUB_WAY_PECU_CALL, &subwayCall, true},
    {CLIENT_EVENT_GPS_NOT_ALIGNED, &gpsNotAligned, true},
};

} // namespace

const EventDecoderTable kVehicleRailDecoders = tableOf(kVehicleRailRows);

} // namespace eventstream
