// The intelligent-event records of behaviour tied to a rule line or region:
// crossing, pasting, leaving things, staying, wandering, moving, tailing,
// rioting, fire, smoke and fighting. Part of the SDK's function interface:
// field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/BehaviourEventRecordsSdk.h"

// Records but wander start with a copy of the whole general information.
struct tagDEV_EVENT_CROSSLINEDETECTION_INFO {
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
    uint8_t bDirection; // 0 "LeftToRight", 1 "RightToLeft"
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nOccurrenceCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
};

// A crossing by several objects (or a person): the objects array is owned.
struct tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO {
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
};

struct tagDEV_EVENT_CROSSREGIONDETECTION_INFO {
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
    uint8_t bDirection; // "Enter", "Leave", "Appear", "Disappear"
    uint8_t bActionType; // "Appear", "Disappear", "Inside", "Cross"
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
};

struct tagDEV_EVENT_PASTEDETECTION_INFO {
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
    int bSpecialRegion; // 1 "Highlight", 2 "RegularBlink", 3 "IrregularBlink"
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
};

// Stay, preservation, tail and fire.
struct tagDEV_EVENT_STAYDETECTION_INFO {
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
};
struct tagDEV_EVENT_PRESERVATION_INFO : tagDEV_EVENT_STAYDETECTION_INFO {};
struct tagDEV_EVENT_TAILDETECTION_INFO : tagDEV_EVENT_STAYDETECTION_INFO {};
struct tagDEV_EVENT_FIREDETECTION_INFO : tagDEV_EVENT_STAYDETECTION_INFO {};

struct tagDEV_EVENT_LEFTDETECTION_INFO {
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
};

// The head alone: no copy of the general information's tail.
struct tagDEV_EVENT_WANDERDETECTION_INFO {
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
};

struct tagDEV_EVENT_MOVEDETECTION_INFO {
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
};

// Rioter and fight.
struct tagDEV_EVENT_RIOTERDETECTION_INFO {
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
};
struct tagDEV_EVENT_FIGHTDETECTION_INFO : tagDEV_EVENT_RIOTERDETECTION_INFO {};

struct tagDEV_EVENT_SMOKEDETECTION_INFO {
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
};
