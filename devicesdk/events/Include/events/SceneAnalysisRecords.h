// Later behaviour and scene analysis records: abnormal sound, scene
// switches and changes, detected objects, bed, patrol and duty checks,
// shooting scores, objects too close and persons falling.
#pragma once

#include "events/IntelliCommonInfo.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonShapes.h"

struct tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO {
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
};

struct tagDEV_EVENT_MULTISCENESWITCH_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bEventAction;
};

// Owns its object array (nObjectNum elements, or none).
struct tagDEV_EVENT_OBJECTDETECTION_INFO {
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
};

// Out of bed; the patrol and on-duty checks have the same record.
struct tagDEV_EVENT_GETOUTBEDDETECTION_INFO {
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
};
using tagDEV_EVENT_PATROLDETECTION_INFO = tagDEV_EVENT_GETOUTBEDDETECTION_INFO;
using tagDEV_EVENT_ONDUTYDETECTION_INFO = tagDEV_EVENT_GETOUTBEDDETECTION_INFO;

struct tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO {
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
};

// No name field.
struct tagDEV_EVENT_SCENECHANGE_INFO {
    int nChannelID;
    int nEventAction;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
};

struct tagDEV_EVENT_NEARDISTANCEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
};

struct tagDEV_EVENT_TUMBLEDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    unsigned int nUTCMS;
    int emClassType; // position in the event-class table, 0 for none
    unsigned int nObjectID;
    char szObjectType[16];
    tagNET_RECT stuBoundingBox;
};
