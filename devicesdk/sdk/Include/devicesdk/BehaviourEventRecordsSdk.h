/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_BEHAVIOUREVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_BEHAVIOUREVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"

/* One track: its point count, then its points. */
typedef struct tagNET_TRACK_LINE {
    int nPointNum;
    QX_POINT stuPoints[20];
} tagNET_TRACK_LINE;

/* Records but wander start with a copy of the whole general information. */
typedef struct tagDEV_EVENT_CROSSLINEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_POINT DetectLine[20];
    int nDetectLineNum;
    QX_POINT TrackLine[20];
    int nTrackLineNum;
    uint8_t bEventAction;
    uint8_t bDirection; /* 0 "LeftToRight", 1 "RightToLeft" */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSLINEDETECTION_INFO;

/* A crossing by several objects (or a person): the objects array is owned. */
typedef struct tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO {
    uint32_t dwSize;
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    tagQX_MSG_OBJECT_EX stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_POINT DetectLine[20];
    int nDetectLineNum;
    QX_POINT TrackLine[20];
    int nTrackLineNum;
    uint8_t bEventAction;
    uint8_t bDirection;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    int nObjectNum;
    tagQX_MSG_OBJECT_EX* pstuObjects;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO;

typedef struct tagDEV_EVENT_CROSSREGIONDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_POINT DetectRegion[20];
    int nDetectRegionNum;
    QX_POINT TrackLine[20];
    int nTrackLineNum;
    uint8_t bEventAction;
    uint8_t bDirection; /* "Enter", "Leave", "Appear", "Disappear" */
    uint8_t bActionType; /* "Appear", "Disappear", "Inside", "Cross" */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    int nTrackNum;
    tagNET_TRACK_LINE stuTrackInfo[16];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_CROSSREGIONDETECTION_INFO;

typedef struct tagDEV_EVENT_PASTEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    unsigned int nOccurrenceCount;
    int bSpecialRegion; /* 1 "Highlight", 2 "RegularBlink", 3 "IrregularBlink" */
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_PASTEDETECTION_INFO;

/* Stay, preservation, tail and fire. */
typedef struct tagDEV_EVENT_STAYDETECTION_INFO {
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
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_STAYDETECTION_INFO;
typedef tagDEV_EVENT_STAYDETECTION_INFO tagDEV_EVENT_TAILDETECTION_INFO;
typedef tagDEV_EVENT_STAYDETECTION_INFO tagDEV_EVENT_PRESERVATION_INFO;
typedef tagDEV_EVENT_STAYDETECTION_INFO tagDEV_EVENT_FIREDETECTION_INFO;

typedef struct tagDEV_EVENT_LEFTDETECTION_INFO {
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
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint16_t nPresetID;
    char szPresetName[64];
} tagDEV_EVENT_LEFTDETECTION_INFO;

/* The head alone: no copy of the general information's tail. */
typedef struct tagDEV_EVENT_WANDERDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    int nTrackNum;
    tagNET_TRACK_LINE stuTrackInfo[16];
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint16_t nPresetID;
    char szPresetName[64];
} tagDEV_EVENT_WANDERDETECTION_INFO;

typedef struct tagDEV_EVENT_MOVEDETECTION_INFO {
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
    int nSourceIndex;
    char szSourceDevice[260];
    int nTrackLineNum;
    QX_POINT stuTrackLine[20];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_MOVEDETECTION_INFO;

/* Rioter and fight. */
typedef struct tagDEV_EVENT_RIOTERDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_RIOTERDETECTION_INFO;
typedef tagDEV_EVENT_RIOTERDETECTION_INFO tagDEV_EVENT_FIGHTDETECTION_INFO;

typedef struct tagDEV_EVENT_SMOKEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    int nPosition[3];
} tagDEV_EVENT_SMOKEDETECTION_INFO;

#endif /* STROVIN_DEVICESDK_BEHAVIOUREVENTRECORDSSDK_H */
