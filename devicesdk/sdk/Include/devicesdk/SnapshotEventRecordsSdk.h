/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SNAPSHOTEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_SNAPSHOTEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"

typedef struct tagDEV_TRAFFIC_SNAPSHOT_SIGNAL {
    int16_t nSpeed;
    int16_t nCarLength;
    float fRedTime;
    float fCapTime;
    uint8_t bSigSequence;
    uint8_t bType;
    uint8_t bDirection;
    uint8_t bLightColor;
    char szSnapFlag[16]; /* 16 characters fill it without a terminator */
} tagDEV_TRAFFIC_SNAPSHOT_SIGNAL;

typedef struct tagDEV_TRAFFIC_SNAPSHOT_LANE {
    uint8_t bCarWayID; /* the lane's position among the event's lanes */
    uint8_t bReserved1[2];
    uint8_t bSigCount;
    tagDEV_TRAFFIC_SNAPSHOT_SIGNAL stSig[3];
    uint8_t bReserved[32];
} tagDEV_TRAFFIC_SNAPSHOT_LANE;

/* Lanes with signals only, packed from the first entry. */
typedef struct tagDEV_EVENT_TRAFFICSNAPSHOT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bReserv[3];
    uint8_t bCarWayCount;
    tagDEV_TRAFFIC_SNAPSHOT_LANE stCarWayInfo[8];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    uint8_t bReserved[1024];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFICSNAPSHOT_INFO;

typedef struct tagDEV_EVENT_TRAFFICJAM_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bJamLenght;
    uint8_t byImageIndex;
    NET_TIME_EX stuStartJamTime;
    int nSequence;
    int nAlarmIntervalTime;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int nJamRealLength;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFICJAM_INFO;

typedef struct tagDEV_FACE_DETECT_FACE {
    int nObjectID;
    char szObjectType[128];
    int nRelativeID;
    QX_RECT BoundingBox;
    QX_POINT Center;
} tagDEV_FACE_DETECT_FACE;

typedef struct tagDEV_EVENT_FACEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    char szSnapDevAddress[260];
    unsigned int nOccurrenceCount;
    int emSex; /* position in strSexType */
    int nAge; /* -1 when not given as a whole number */
    int nFeatureValidNum;
    int emFeature[32]; /* positions in strFeatureType */
    int nFacesNum;
    tagDEV_FACE_DETECT_FACE stuFaces[10];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_FACEDETECTION_INFO;

#endif /* STROVIN_DEVICESDK_SNAPSHOTEVENTRECORDSSDK_H */
