/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_BEHAVIOURANALYSISRECORDSSDK_H
#define STROVIN_DEVICESDK_BEHAVIOURANALYSISRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/BehaviourEventRecordsSdk.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"

#define QX_BEHAVIOUR_EVENT_HEAD \
    int nChannelID;             \
    char szName[128];           \
    double PTS;                 \
    NET_TIME_EX UTC;            \
    int nEventID

/* Where the event came from and how often it occurred. */
#define QX_BEHAVIOUR_EVENT_SOURCE \
    int nSourceIndex;             \
    char szSourceDevice[260];     \
    unsigned int nOccurrenceCount

/* A point list: how many points were kept, then the points in their
 * elements' places. */
typedef struct tagNET_POLY_POINTS {
    int nPointNum;
    QX_POINT stuPoints[20];
} tagNET_POLY_POINTS;

typedef struct tagDEV_EVENT_ELECTROSPARKDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_ELECTROSPARKDETECTION_INFO;

typedef struct tagDEV_EVENT_RUNDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    double dSpeed;
    double dTriggerSpeed;
    tagNET_POLY_POINTS stuDetectRegion;
    tagNET_POLY_POINTS stuTrack;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bRunType; /* 0 fast run, 1 abrupt speed-up, 2 abrupt slow-down */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_RUNDETECTION_INFO;

typedef struct tagDEV_EVENT_RETROGRADEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuTrack;
    tagNET_POLY_POINTS stuDirection;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_RETROGRADEDETECTION_INFO;

typedef struct tagDEV_EVENT_INREGIONDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    int nTrackNum;
    tagNET_TRACK_LINE stuTrackInfo[16];
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_INREGIONDETECTION_INFO;

typedef struct tagDEV_EVENT_PARKINGDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_PARKINGDETECTION_INFO;

typedef struct tagDEV_EVENT_TAKENAWAYDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    int16_t nPresetID;
    char szPresetName[64];
} tagDEV_EVENT_TAKENAWAYDETECTION_INFO;

typedef struct tagDEV_EVENT_PRISONERRISEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuDetectRegion;
    QX_EVENT_FILE_INFO stuFileInfo;
    double dInitialUTC;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_PRISONERRISEDETECTION_INFO;

typedef struct tagDEV_EVENT_CROSSFENCEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_MSG_OBJECT stuObject;
    tagNET_POLY_POINTS stuUpstairsLine;
    tagNET_POLY_POINTS stuDownstairsLine;
    tagNET_POLY_POINTS stuTrack;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bDirection; /* 0 left to right, 1 right to left */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_BEHAVIOUR_EVENT_SOURCE;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSFENCEDETECTION_INFO;

typedef struct tagDEV_EVENT_QUEUEDETECTION_INFO {
    QX_BEHAVIOUR_EVENT_HEAD;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    QX_POINT stuDetectLine[2];
    unsigned int nOccurrenceCount;
} tagDEV_EVENT_QUEUEDETECTION_INFO;

#endif /* STROVIN_DEVICESDK_BEHAVIOURANALYSISRECORDSSDK_H */
