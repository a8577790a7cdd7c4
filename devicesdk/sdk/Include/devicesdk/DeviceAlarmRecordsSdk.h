/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICEALARMRECORDSSDK_H
#define STROVIN_DEVICESDK_DEVICEALARMRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagDEV_EVENT_VIDEOSTATIC_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emStaticMode; /* 1 "Indoor", 2 "Outdoor", 0 otherwise */
    uint8_t bEventAction;
} tagDEV_EVENT_VIDEOSTATIC_INFO;

typedef struct tagDEV_EVENT_VIDEOTIMING_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bEventAction;
} tagDEV_EVENT_VIDEOTIMING_INFO;

/* An identity card read; its group values are its own. */
typedef struct tagDEV_EVENT_CITIZENIDCARD_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    char szCitizen[64];
    int emSex; /* 1 male, 2 female, 3 unstated, 0 otherwise */
    int nEthnicity;
    NET_TIME stuBirth;
    char szAddress[256];
    char szNumber[64];
    char szAuthority[256];
    NET_TIME stuStart;
    int bLongTimeValidFlag; /* 1 for a card valid without end */
    NET_TIME stuEnd;
} tagDEV_EVENT_CITIZENIDCARD_INFO;

typedef struct tagDEV_EVENT_SNAPBYTIME_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuFileTime;
} tagDEV_EVENT_SNAPBYTIME_INFO;

#endif /* STROVIN_DEVICESDK_DEVICEALARMRECORDSSDK_H */
