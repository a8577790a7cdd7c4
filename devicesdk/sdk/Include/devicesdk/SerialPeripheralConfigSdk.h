/* Records of the configurations "Comm", "VideoInZoom", "CANFilter",
 * "VideoInFocus", "InfraredBoardTemplate", "InfraredBoard",
 * "EnclosureTimeSchedule", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_SERIALPERIPHERALCONFIGSDK_H
#define STROVIN_DEVICESDK_SERIALPERIPHERALCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CommAttrSdk.h"

typedef struct tagCFG_COMM_INFO {
    char szProtocolName[32];
    tagCFG_COMM_PROP stuCommAttr;
    int nAddress;
} tagCFG_COMM_INFO;

typedef struct tagCFG_COMM_LIST {
    int nCommCount;
    tagCFG_COMM_INFO stuComms[16];
} tagCFG_COMM_LIST;

typedef struct tagCFG_SPLIT_TOUR_VIEW {
    int nViewMode;
    uint32_t dwViewParam;
} tagCFG_SPLIT_TOUR_VIEW;

typedef struct tagCFG_SPLIT_TOUR_ITEM {
    int bEnable;
    int nTourPeriod;
    int nQueueNum;
    tagCFG_SPLIT_TOUR_VIEW stuQueue[16];
} tagCFG_SPLIT_TOUR_ITEM;

typedef struct tagCFG_SPLIT_TOUR_INFO {
    int nSupportSplitNum;
    unsigned char bySupportSplit[16];
    int nTourInfoNum;
    tagCFG_SPLIT_TOUR_ITEM stuTourInfo[4];
} tagCFG_SPLIT_TOUR_INFO;

typedef struct tagCFG_CAN_FILTER_INFO {
    int nResponseTimeout;
    int nRequestTimeout;
    int nMaxPIDCount;
    int nRetPIDCount;
    int* pnPIDs;
    int emPolicy; /* 0 unknown, 1 "None", 2 "White", 3 "Black" */
} tagCFG_CAN_FILTER_INFO;

typedef struct tagCFG_CAN_FILTER_LIST {
    int nMaxCount;
    int nRetCount;
    tagCFG_CAN_FILTER_INFO stuFilters[16];
} tagCFG_CAN_FILTER_LIST;

typedef struct tagCFG_VIDEO_IN_ZOOM_UNIT {
    int nSpeed;
    int bDigitalZoom;
    int nZoomLimit;
} tagCFG_VIDEO_IN_ZOOM_UNIT;

typedef struct tagCFG_VIDEO_IN_ZOOM {
    int nChannel;
    int nConfigNum;
    tagCFG_VIDEO_IN_ZOOM_UNIT stuZoom[32];
} tagCFG_VIDEO_IN_ZOOM;

typedef struct tagCFG_VIDEO_IN_FOCUS_UNIT {
    int nMode;
    int nSensitivity;
    int nIRCorrection;
    int emFocusLimitSelectMode; /* 0 "Manual", 1 "Auto", 2 other */
    int nFocusLimit;
} tagCFG_VIDEO_IN_FOCUS_UNIT;

typedef struct tagCFG_VIDEO_IN_FOCUS {
    int nChannel;
    int nConfigNum;
    tagCFG_VIDEO_IN_FOCUS_UNIT stuFocus[32];
} tagCFG_VIDEO_IN_FOCUS;

typedef struct tagCFG_INFRARED_KEY {
    char szName[32];
    char szText[64];
} tagCFG_INFRARED_KEY;

typedef struct tagCFG_INFRARED_BOARD_TEMPLATE {
    unsigned int nID;
    char szName[64];
    int emCategory; /* 0 "DVR", 1 "TV" */
    int nKeyNum;
    tagCFG_INFRARED_KEY stuKeys[128];
} tagCFG_INFRARED_BOARD_TEMPLATE;

typedef struct tagCFG_INFRARED_BOARD_TEMPLATE_GROUP {
    int nTemplateNum;
    tagCFG_INFRARED_BOARD_TEMPLATE stuTemplates[16];
} tagCFG_INFRARED_BOARD_TEMPLATE_GROUP;

typedef struct tagCFG_INFRARED_BOARD {
    unsigned int nID;
    char szName[64];
    int emCategory;
    unsigned int nCommPort;
    unsigned int nTemplateID;
} tagCFG_INFRARED_BOARD;

typedef struct tagCFG_INFRARED_BOARD_GROUP {
    int nBoardNum;
    tagCFG_INFRARED_BOARD stuBoards[16];
} tagCFG_INFRARED_BOARD_GROUP;

typedef struct tagCFG_ENCLOSURE_SCHEDULE_ITEM {
    int nEnclosureID;
    tagCFG_TIME_SECTION stuTimeSection[8][6];
} tagCFG_ENCLOSURE_SCHEDULE_ITEM;

typedef struct tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO {
    int nEnclosureNum;
    tagCFG_ENCLOSURE_SCHEDULE_ITEM stuEnclosure[128];
    char szVersion[64];
} tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO;

#endif /* STROVIN_DEVICESDK_SERIALPERIPHERALCONFIGSDK_H */
