/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICEVENTCHECKSSDK_H
#define STROVIN_DEVICESDK_TRAFFICEVENTCHECKSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagTimeScheduleInfo {
    int bEnable;
    tagCFG_TIME_SECTION stTimeSection[7][6];
} tagTimeScheduleInfo;

/* The event types of the check masks and schedules, in structure order. */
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

/* The check rules know one more type after those. */
#define CFG_TRAFFIC_CHECK_TYPES(X) CFG_TRAFFIC_EVENT_TYPES(X) X(StandUpDetection)

/* A mask of supported check modes per event type. */
typedef struct tagTrafficEventCheckMask {
#define CFG_TRAFFIC_MASK_PAIR(name) int bHas##name; int n##name;
    CFG_TRAFFIC_EVENT_TYPES(CFG_TRAFFIC_MASK_PAIR)
#undef CFG_TRAFFIC_MASK_PAIR
} tagTrafficEventCheckMask;

/* Check values: 0 none, 1 the device's 0, 2 the device's 1. */
typedef struct tagTrafficEventCheckInfo {
#define CFG_TRAFFIC_CHECK_PAIR(name) int bHas##name; int em##name;
    CFG_TRAFFIC_CHECK_TYPES(CFG_TRAFFIC_CHECK_PAIR)
#undef CFG_TRAFFIC_CHECK_PAIR
} tagTrafficEventCheckInfo;

typedef struct tagViolationTimeSchedule {
#define CFG_TRAFFIC_SCHEDULE_PAIR(name) int bHas##name; tagTimeScheduleInfo st##name;
    CFG_TRAFFIC_EVENT_TYPES(CFG_TRAFFIC_SCHEDULE_PAIR)
#undef CFG_TRAFFIC_SCHEDULE_PAIR
} tagViolationTimeSchedule;

typedef struct tagMIX_MODE_CONFIG {
    int bLaneDiffEnable;
    int nLaneNum; /* as received; only 32 lanes are held */
    tagTrafficEventCheckInfo stLaneCheckInfo[32];
    tagTrafficEventCheckInfo stCheckInfo;
} tagMIX_MODE_CONFIG;

#endif /* STROVIN_DEVICESDK_TRAFFICEVENTCHECKSSDK_H */
