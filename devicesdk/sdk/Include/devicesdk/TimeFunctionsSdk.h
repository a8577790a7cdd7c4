/* Records that the exports of the platform family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_TIMEFUNCTIONSSDK_H
#define STROVIN_DEVICESDK_TIMEFUNCTIONSSDK_H

#include "devicesdk/SdkBase.h"

/* One media-file search result of the devices' "mediaFileFind" service. */
typedef struct NET_FILE_SUMMARY_INFO {
    char szKey[64];
    char szValue[768];
} NET_FILE_SUMMARY_INFO;

typedef struct NET_OUT_MEDIA_QUERY_FILE {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nFileSize;
    uint8_t byFileType;   /* 1 "jpg", 2 "kav", 0 other */
    uint8_t byDriveNo;    /* the disk number, cut to 8 bits */
    uint8_t byPartition;
    uint8_t byVideoStream; /* 0 unknown, 1 main, 2-4 the extra streams */
    uint32_t nCluster;
    char szFilePath[260];
    uint32_t nEventLists[256];
    int nEventCount;
    uint32_t nFlagLists[128];
    int nFlagCount;
    uint32_t nDriveNo;
    char szSynopsisPicPath[512];
    uint32_t nSynopsisMaxTime;
    uint32_t nSynopsisMinTime;
    int nFileSummaryNum;
    NET_FILE_SUMMARY_INFO stFileSummaryInfo[32];
} NET_OUT_MEDIA_QUERY_FILE;

/* The devices' packed date and time (year counted from 2000). */
typedef struct _QXDEVTIME {
    uint32_t second : 6;
    uint32_t minute : 6;
    uint32_t hour : 5;
    uint32_t day : 5;
    uint32_t month : 4;
    uint32_t year : 6;
} _QXDEVTIME;

typedef struct QX_3G_TIMESECT {
    uint8_t enable;
    uint8_t beginHour;
    uint8_t beginMinute;
    uint8_t beginSecond;
    uint8_t endHour;
    uint8_t endMinute;
    uint8_t endSecond;
    uint8_t reserved;
} QX_3G_TIMESECT;

#endif /* STROVIN_DEVICESDK_TIMEFUNCTIONSSDK_H */
