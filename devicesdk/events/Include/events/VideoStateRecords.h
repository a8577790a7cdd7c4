// The intelligent-event records of flow and people counts in a rule region
// and of the video channel's state. Part of the SDK's function interface:
// field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"

// The counts start with a copy of the whole general information, whose
// zero tail lies under the first count.
struct tagDEV_EVENT_FLOWSTAT_INFO {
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
};

struct tagDEV_EVENT_NUMBERSTAT_INFO {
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
};

struct tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bType; // position among s_arVADetectType, 0xFF for another word
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nEventCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
};

// Also built for an event without "Data".
struct tagDEV_EVENT_VIDEOBLIND_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuFileTime;
};
