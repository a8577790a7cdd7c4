/* Records of the configurations "DefenceArmMode", "SensorMode", "AlarmLamp",
 * "RadarSpeedMeasure", "LaserDistMeasure", "CallForward", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SMALLCONFIGSDK_H
#define STROVIN_DEVICESDK_SMALLCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_CALLFORWARD_INFO {
    int bAlwaysForwardEnable;
    char szAlwaysForwardNumber[32];
    int bBusyForwardEnable;
    char szBusyForwardNumber[32];
    int bNoAnswerForwardEnable;
    char szNoAnswerForwardNumber[32];
} tagCFG_CALLFORWARD_INFO;

typedef struct tagCFG_ALARMLAMP_INFO {
    int emAlarmLamp; /* 0, 1 or 2; -1 when the entry has none */
} tagCFG_ALARMLAMP_INFO;

typedef struct tagCFG_DEFENCE_ARMMODE_INFO {
    int bEnableDefenceArm;
} tagCFG_DEFENCE_ARMMODE_INFO;

typedef struct tagCFG_LASER_DIST_MEASURE_INFO {
    int bEncodeBlend;
    int bEnable;
} tagCFG_LASER_DIST_MEASURE_INFO;

typedef struct tagCFG_RADAR_SPEED_MEASURE_INFO {
    float fSpeedMeasureLimit;
    float fSpeedUpperLimit;
} tagCFG_RADAR_SPEED_MEASURE_INFO;

typedef struct tagCFG_SENSORMODE_INFO {
    int emSensorMode; /* 1 "TwoState", 2 "FourState" */
} tagCFG_SENSORMODE_INFO;

#endif /* STROVIN_DEVICESDK_SMALLCONFIGSDK_H */
