/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TERMINALEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_TERMINALEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/PersonReadersSdk.h"

typedef struct tagNET_CITIZEN_IMAGE_INFO {
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    uint8_t byReserved[256];
} tagNET_CITIZEN_IMAGE_INFO;

typedef struct tagNET_MAN_STAND_LIST_INFO {
    QX_POINT stuCenter;
    uint8_t bReserved[128];
} tagNET_MAN_STAND_LIST_INFO;

typedef struct tagNET_MAN_NUM_LIST_INFO {
    QX_RECT stuBoudingBox;
    int nStature;
    uint8_t bReserved[124];
} tagNET_MAN_NUM_LIST_INFO;

/* "LinkSD": the head keeps 8 reserved bytes and the PTS as a whole number. */
typedef struct tagDEV_EVENT_LINKSD_INFO {
    int nChannelID;
    char szName[128];
    char bReserved1[8];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    tagDEV_SRC_INFO* pstuSrcInfo; /* owned; null without "SrcInfo" */
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    int nPresetID;
} tagDEV_EVENT_LINKSD_INFO;

typedef struct tagDEV_EVENT_OIL4GFLOWRATE_INFO {
    int nChannelID;
    char szName[128];
    char bReserved1[12];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint32_t nFlowRate;
} tagDEV_EVENT_OIL4GFLOWRATE_INFO;

typedef struct tagDEV_EVENT_ACCESSCONTROL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    int emEventType; /* 1 "Entry", 2 "Exit" */
    int bStatus;
    int emCardType; /* 0-6 or 255; -1 otherwise */
    int emOpenMethod;
    char szCardNo[32];
    char szPwd[64];
    char szReaderID[32];
    char szUserID[64];
    char szSnapURL[128];
    int nErrorCode;
    int nPunchingRecNo;
    int nNumbers;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int emAttendanceState;
} tagDEV_EVENT_ACCESSCONTROL_INFO;

typedef struct tagDEV_EVENT_SNAPMANUAL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    void* pSelf; /* the record's own address */
    uint8_t bReserved[36];
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_SNAPMANUAL_INFO;

typedef struct tagDEV_EVENT_TRAFFICELETAG_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    tagNET_RFIDELETAG_INFO stuEleTagInfo;
} tagDEV_EVENT_TRAFFICELETAG_INFO;

typedef struct tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    _NET_GPS_STATUS_INFO stuGPSStatus;
} tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO;
typedef tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO tagDEV_EVENT_BUSSHARPTURN_INFO;

/* "CitizenPictureCompare" orders its head differently. */
typedef struct tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO {
    int nChannelID;
    int nEventAction;
    double PTS;
    char szName[128];
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bCompareResult;
    uint8_t nSimilarity;
    uint8_t nThreshold;
    int emSex; /* 1 man, 2 woman, 3 unstated */
    uint32_t nEthnicity;
    char szCitizen[64];
    char szAddress[256];
    char szNumber[64];
    char szAuthority[256];
    NET_TIME stuBirth;
    NET_TIME stuValidityStart;
    int bLongTimeValidFlag; /* "End" was "Endless": the end date stays zero */
    NET_TIME stuValidityEnd;
    tagNET_CITIZEN_IMAGE_INFO stuImageInfo[2];
} tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO;

typedef struct tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    _NET_GPS_STATUS_INFO stuGPSStatus;
} tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO;
typedef tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO tagDEV_EVENT_TRAFFICDRIVERLOOKAROUND_INFO;
typedef tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO tagDEV_EVENT_TRAFFICDRIVERLEAVEPOST_INFO;
typedef tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO tagDEV_EVENT_TRAFFICDRIVERYAWN_INFO;

typedef struct tagDEV_EVENT_MANSTANDDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    int nManListCount;
    tagNET_MAN_STAND_LIST_INFO stuManList[64];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_MANSTANDDETECTION_INFO;

typedef struct tagDEV_EVENT_MANNUMDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    int nManListCount;
    tagNET_MAN_NUM_LIST_INFO stuManList[64];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_MANNUMDETECTION_INFO;

#endif /* STROVIN_DEVICESDK_TERMINALEVENTRECORDSSDK_H */
