/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SUBPARSEDEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_SUBPARSEDEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/PersonReadersSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"

typedef struct tagNET_CAR_WEIGTH_INFO {
    unsigned int nAxleNum; /* at most 8 */
    uint32_t nMaxDistance;
    uint32_t nAxleWeight[8];
    uint32_t nAxleLength[7];
    uint32_t nOverWeight;
} tagNET_CAR_WEIGTH_INFO;

typedef struct tagNET_JUNCTION_CARD_INFO {
    char szCardNumber[36];
    uint8_t bReserved[32];
} tagNET_JUNCTION_CARD_INFO;

typedef struct tagDEV_TRAFFIC_PARKING_INFO {
    int nFeaturePicAreaPointNum;
    QX_POINT stFeaturePicArea[16];
} tagDEV_TRAFFIC_PARKING_INFO;

/* Starts with a copy of the whole general information. */
typedef struct tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLightState;
    int nSpeed;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    NET_TIME_EX stRedLightUTC;
    int nYellowLightPeriod;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bRedLightMargin;
    char szSourceDevice[260];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO;

/* Climb and leave share one layout; the leave event leaves the count zero.
 * Two records all the same, so that each event code has a type of its own. */
#define QX_IVS_CLIMB_LEAVE_MEMBERS    \
    int nChannelID;                   \
    char szName[128];                 \
    double PTS;                       \
    NET_TIME_EX UTC;                  \
    int nEventID;                     \
    QX_MSG_OBJECT stuObject;          \
    QX_EVENT_FILE_INFO stuFileInfo;   \
    QX_RESOLUTION_INFO stuResolution; \
    int nDetectLineNum;               \
    QX_POINT DetectLine[20];          \
    uint8_t bEventAction;             \
    uint8_t byImageIndex;             \
    unsigned int nEventCount;         \
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo

typedef struct tagDEV_EVENT_IVS_CLIMB_INFO {
    QX_IVS_CLIMB_LEAVE_MEMBERS;
} tagDEV_EVENT_IVS_CLIMB_INFO;

typedef struct tagDEV_EVENT_IVS_LEAVE_INFO {
    QX_IVS_CLIMB_LEAVE_MEMBERS;
} tagDEV_EVENT_IVS_LEAVE_INFO;

typedef struct tagDEV_EVENT_ALARM_ANALOGALRM_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nIndex;
    int emSensorType; /* StrToSenseType's value, -1 for a word it does not know */
    int nStatus; /* -1 absent or unknown, 0 normal, 1 invalid, 2-5 upper, 6-9 lower */
    float fValue;
    NET_TIME stuCollectTime;
    uint32_t dwSnapFlagMask;
    uint8_t bEventAction;
} tagDEV_EVENT_ALARM_ANALOGALRM_INFO;

typedef struct tagDEV_EVENT_ALARM_PIC_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuTime;
    int nAlarmType;
    int nSpeed;
    int nSpeedHighLine;
    int nDisk;
    int nCluster;
    int nPartition;
    char szHappenAddress[128];
    char szPicID[32];
    char szPlate[16];
} tagDEV_EVENT_ALARM_PIC_INFO;

typedef struct tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuTime;
    char szIC[32];
    char szNetBarName[32];
    char szNetBarID[32];
    char szAddress[64];
} tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO;

typedef struct tagDEV_EVENT_ALARM_PTZ_PRESET_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    float fPosition[3];
    int nPresetID;
} tagDEV_EVENT_ALARM_PTZ_PRESET_INFO;

typedef struct tagDEV_EVENT_ALARM_RFID_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emState; /* 0 when the event started, else 1 */
    int nRFIDCount;
    char szRFID[10][12];
} tagDEV_EVENT_ALARM_RFID_INFO;

/* Starts with a copy of the whole general information; the four bytes after
 * the name are set afterwards. */
typedef struct tagDEV_EVENT_TRAFFICJUNCTION_INFO {
    int nChannelID;
    char szName[128];
    uint8_t bMainSeatBelt;
    uint8_t bSlaveSeatBelt;
    uint8_t byVehicleDirection; /* 1 "Head", 2 "Tail" */
    uint8_t byOpenStrobeState;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    int nLane;
    uint32_t dwBreakingRule;
    NET_TIME_EX RedLightUTC;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byDirection; /* 1 "Obverse", 2 "Reverse" */
    uint8_t byLightState;
    uint8_t byImageIndex;
    QX_MSG_OBJECT stuVehicle;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    char szRecordFile[128];
    tagEVENT_JUNCTION_CUSTOM_INFO stuCustomInfo;
    uint8_t byPlateTextSource;
    int nTriggerType;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nCardNum;
    tagNET_JUNCTION_CARD_INFO stuCardInfo[16];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFICJUNCTION_INFO;

/* Starts with a copy of the whole general information. */
typedef struct tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    unsigned int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    QX_MSG_OBJECT stuObject;
    QX_MSG_OBJECT stuVehicle;
    int nMark;
    int nSource;
    int nFrameSequence;
    int nLane;
    int nSequence;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nParkingSpaceStatus;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO;

/* The three parking-space events start with a copy of the whole general
 * information (its PTS in the given type) and the vehicle's details. */
#define QX_PARKINGSPACE_EVENT_START(pts_type)         \
    int nChannelID;                                   \
    char szName[128];                                 \
    pts_type PTS;                                     \
    NET_TIME_EX UTC;                                  \
    int nEventID;                                     \
    int nLane;                                        \
    QX_MSG_OBJECT stuObject;                          \
    QX_MSG_OBJECT stuVehicle;                         \
    QX_EVENT_FILE_INFO stuFileInfo;                   \
    int nSequence;                                    \
    uint8_t bEventAction;                             \
    uint8_t byImageIndex;                             \
    uint32_t dwSnapFlagMask;                          \
    QX_RESOLUTION_INFO stuResolution;                 \
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar

typedef struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO {
    QX_PARKINGSPACE_EVENT_START(double);
    int nParkingSpaceStatus;
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    uint8_t bTextSource;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO;

/* The same without the parking-space status. */
typedef struct tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO {
    QX_PARKINGSPACE_EVENT_START(double);
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    uint8_t bTextSource;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO;

/* The PTS as a whole number, and no text source. */
typedef struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO {
    QX_PARKINGSPACE_EVENT_START(int);
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO;

#endif /* STROVIN_DEVICESDK_SUBPARSEDEVENTRECORDSSDK_H */
