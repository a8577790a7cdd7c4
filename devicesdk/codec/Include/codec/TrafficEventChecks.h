// Tables keyed by traffic event type inside the traffic global
// configuration: supported check modes, mixed-mode check rules per lane and
// violation time schedules. Each structure is a run of pairs, a present
// flag and a value per event type, in the order of the list below.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/TrafficEventChecksSdk.h"

// The event types of the check masks and schedules, in structure order.
#define CFG_TRAFFIC_EVENT_TYPES(X)                                                                                 \
    X(TrafficGate) X(TrafficJunction) X(TrafficTollGate) X(TrafficRunRedLight) X(TrafficRunYellowLight)            \
    X(TrafficOverLine) X(TrafficOverYellowLine) X(TrafficRetrograde) X(TrafficTurnLeft) X(TrafficTurnRight)        \
    X(TrafficU_Turn) X(TrafficCrossLane) X(TrafficParking) X(TrafficJam) X(TrafficIdle) X(TrafficWaitingArea)      \
    X(TrafficUnderSpeed) X(TrafficOverSpeed) X(TrafficWrongRoute) X(TrafficYellowInRoute)                          \
    X(TrafficVehicleInRoute) X(TrafficControl) X(TrafficObjectAlarm) X(TrafficAccident) X(TrafficStay)             \
    X(TrafficPedestrainPriority) X(TrafficPedestrain) X(TrafficThrow) X(TrafficVehicleInBusRoute)                  \
    X(TrafficBacking) X(TrafficOverStopLine) X(TrafficParkingOnYellowBox) X(TrafficParkingSpaceParking)            \
    X(TrafficParkingSpaceNoParking) X(TrafficParkingSpaceOverLine) X(ParkingSpaceDetection)                       \
    X(TrafficRestrictedPlate) X(TrafficWithoutSafeBelt) X(TrafficNoPassing) X(VehicleAnalyse)                      \
    X(CrossLineDetection) X(CrossFenceDetection) X(CrossRegionDetection) X(PasteDetection) X(LeftDetection)       \
    X(Preservation) X(TakenAwayDetection) X(StayDetection) X(ParkingDetection) X(WanderDetection)                  \
    X(MoveDetection) X(TailDetection) X(RioterDetection) X(FightDetection) X(RetrogradeDetection)                 \
    X(FireDetection) X(SmokeDetection) X(NumberStat) X(VideoAbnormalDetection) X(PrisonerRiseDetection)           \
    X(FaceDetection) X(FaceRecognition) X(DensityDetection) X(QueueDetection) X(ClimbDetection)                   \
    X(LeaveDetection) X(VehicleOnPoliceCar) X(VehicleOnBus) X(VehicleOnSchoolBus)

// The check rules know one more type after those.
#define CFG_TRAFFIC_CHECK_TYPES(X) CFG_TRAFFIC_EVENT_TYPES(X) X(StandUpDetection)

constexpr int kTrafficEventTypes = 69;
constexpr int kTrafficCheckTypes = 70;

// A mask of supported check modes per event type.
struct tagTrafficEventCheckMask {
#define CFG_TRAFFIC_MASK_PAIR(name) int bHas##name; int n##name;
    CFG_TRAFFIC_EVENT_TYPES(CFG_TRAFFIC_MASK_PAIR)
#undef CFG_TRAFFIC_MASK_PAIR
};

// Check values: 0 none, 1 the device's 0, 2 the device's 1.
struct tagTrafficEventCheckInfo {
#define CFG_TRAFFIC_CHECK_PAIR(name) int bHas##name; int em##name;
    CFG_TRAFFIC_CHECK_TYPES(CFG_TRAFFIC_CHECK_PAIR)
#undef CFG_TRAFFIC_CHECK_PAIR
};

struct tagViolationTimeSchedule {
#define CFG_TRAFFIC_SCHEDULE_PAIR(name) int bHas##name; tagTimeScheduleInfo st##name;
    CFG_TRAFFIC_EVENT_TYPES(CFG_TRAFFIC_SCHEDULE_PAIR)
#undef CFG_TRAFFIC_SCHEDULE_PAIR
};

struct tagMIX_MODE_CONFIG {
    int bLaneDiffEnable;
    int nLaneNum; // as received; only 32 lanes are held
    tagTrafficEventCheckInfo stLaneCheckInfo[32];
    tagTrafficEventCheckInfo stCheckInfo;
};

CFGCODEC_API int ParseCheckMask(const DuzADE::Json::Value& value, tagTrafficEventCheckMask* mask);
CFGCODEC_API int PacketCheckMask(DuzADE::Json::Value& value, const tagTrafficEventCheckMask* mask);
CFGCODEC_API int ParseCheckInfo(const DuzADE::Json::Value& value, tagTrafficEventCheckInfo* info);
CFGCODEC_API int PacketCheckInfo(DuzADE::Json::Value& value, const tagTrafficEventCheckInfo* info);
CFGCODEC_API int ParseMixModeConfig(const DuzADE::Json::Value& value, tagMIX_MODE_CONFIG* config);
CFGCODEC_API int PacketMixModeConfig(DuzADE::Json::Value& value, const tagMIX_MODE_CONFIG* config);
CFGCODEC_API int ParseViolationTimeSchedule(const DuzADE::Json::Value& value, tagViolationTimeSchedule* schedule);
CFGCODEC_API int PacketViolationTimeSchedule(DuzADE::Json::Value& value, const tagViolationTimeSchedule* schedule);
CFGCODEC_API int GetTrafficTimeSchedule(const DuzADE::Json::Value& value, tagTimeScheduleInfo* info);
CFGCODEC_API int SetTrafficTimeSchedule(DuzADE::Json::Value& value, const tagTimeScheduleInfo* info);
