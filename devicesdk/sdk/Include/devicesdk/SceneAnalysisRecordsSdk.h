/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SCENEANALYSISRECORDSSDK_H
#define STROVIN_DEVICESDK_SCENEANALYSISRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/DetectedObjectsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"

typedef struct tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nDecibel;
    int nFrequency;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
} tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO;

typedef struct tagDEV_EVENT_MULTISCENESWITCH_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bEventAction;
} tagDEV_EVENT_MULTISCENESWITCH_INFO;

/* Owns its object array (nObjectNum elements, or none). */
typedef struct tagDEV_EVENT_OBJECTDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    int nObjectNum;
    tagQX_MSG_OBJECT_EX* pObjects;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_OBJECTDETECTION_INFO;

/* Out of bed; the patrol and on-duty checks have the same record. */
typedef struct tagDEV_EVENT_GETOUTBEDDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_GETOUTBEDDETECTION_INFO;

typedef struct tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    QX_POINT stuDetectPoint;
    int nBulletHolesNum;
    tagNET_BULLET_HOLES_INFO stuBulletHolesInfo[10];
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO;

/* No name field. */
typedef struct tagDEV_EVENT_SCENECHANGE_INFO {
    int nChannelID;
    int nEventAction;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_SCENECHANGE_INFO;

typedef struct tagDEV_EVENT_NEARDISTANCEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_NEARDISTANCEDETECTION_INFO;

typedef struct tagDEV_EVENT_TUMBLEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    unsigned int nUTCMS;
    int emClassType; /* position in the event-class table, 0 for none */
    unsigned int nObjectID;
    char szObjectType[16];
    tagNET_RECT stuBoundingBox;
} tagDEV_EVENT_TUMBLEDETECTION_INFO;

#endif /* STROVIN_DEVICESDK_SCENEANALYSISRECORDSSDK_H */
