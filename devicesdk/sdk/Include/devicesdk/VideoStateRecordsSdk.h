/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOSTATERECORDSSDK_H
#define STROVIN_DEVICESDK_VIDEOSTATERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/IntelliCommonInfoSdk.h"

/* The counts start with a copy of the whole general information, whose
 * zero tail lies under the first count. */
typedef struct tagDEV_EVENT_FLOWSTAT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nNumberLeft;
    int nNumberRight;
    int nUpperLimit;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    unsigned int nEventCount;
} tagDEV_EVENT_FLOWSTAT_INFO;

typedef struct tagDEV_EVENT_NUMBERSTAT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nNumber;
    int nUpperLimit;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nEnteredNumber;
    int nExitedNumber;
    uint32_t dwSnapFlagMask;
    unsigned int nEventCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_NUMBERSTAT_INFO;

typedef struct tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bType; /* position among s_arVADetectType, 0xFF for another word */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nEventCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO;

/* Also built for an event without "Data". */
typedef struct tagDEV_EVENT_VIDEOBLIND_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuFileTime;
} tagDEV_EVENT_VIDEOBLIND_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOSTATERECORDSSDK_H */
