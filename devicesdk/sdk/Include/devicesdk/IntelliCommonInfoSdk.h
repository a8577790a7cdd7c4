/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_INTELLICOMMONINFOSDK_H
#define STROVIN_DEVICESDK_INTELLICOMMONINFOSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"

typedef struct tagNET_ORIGINAL_PICTURE {
    uint32_t nOffset;
    uint32_t nLength;
} tagNET_ORIGINAL_PICTURE;

typedef struct tagNET_RFIDELETAG_INFO {
    char szCardID[16];
    int nCardType;
    int emCardPrivince;
    char szPlateNumber[32];
    char szProductionDate[16];
    int emCarType;
    int nPower;
    int nDisplacement;
    int nAntennaID;
    int emPlateType;
    char szInspectionValidity[16];
    int nInspectionFlag;
    int nMandatoryRetirement;
    int emCarColor;
    int nApprovedCapacity;
    int nApprovedTotalQuality;
    NET_TIME_EX stuThroughTime;
    int emUseProperty;
} tagNET_RFIDELETAG_INFO;

typedef struct tagNET_PLATE_INFO {
    char szFrontPlateNumber[32];
    int emFrontPlateColor; /* position in the plate-colour table */
    char szBackPlateNumber[32];
    int emBackPlateColor;
} tagNET_PLATE_INFO;

/* A picture packet's group and picture data. */
typedef struct QX_EVENT_FILE_INFO {
    uint8_t bCount;
    uint8_t bIndex;
    uint8_t bFileTag; /* 0 none, 1 "ATMBeforePaste", 2 "ATMAfterPaste" */
    uint8_t bFileType;
    NET_TIME_EX stuFileTime;
    unsigned int nGroupId;
} QX_EVENT_FILE_INFO;

typedef struct tagEVENT_INTELLI_COMM_INFO {
    int emClassType; /* position in g_strEventClassType */
    int nPresetID;
} tagEVENT_INTELLI_COMM_INFO;

typedef struct tagEVENT_COMM_SEAT {
    int bEnable; /* 1 for every seat the event lists */
    int emSeatType; /* 0 unknown, 1 "Main", 2 "Slave" */
    uint8_t szStatus[16]; /* [0] smoking, [1] calling */
    int emSafeBeltStatus; /* position in the safe-belt table */
    int emSunShadeStatus; /* position in the sun-shade table */
    uint8_t szReserved[24];
} tagEVENT_COMM_SEAT;

typedef struct tagEVENT_COMM_ATTACHMENT {
    int emAttachmentType; /* position in the attachment table */
    tagNET_RECT stuRect;
    uint8_t bReserved[20];
} tagEVENT_COMM_ATTACHMENT;

/* A traffic event's common information. It owns the three path texts and
 * the driver array (whose objects may own their picture path); DelCommInfo
 * frees them. */
typedef struct tagEVENT_COMM_INFO {
    int emNTPStatus; /* 0 unknown, 1 "Disable", 2 "Successful", 3 "Failed" */
    int nDriversNum;
    tagQX_MSG_OBJECT_EX* pstDriversInfo;
    char* pszFilePath; /* 260 bytes */
    char* pszFTPPath; /* 256 bytes */
    char* pszVideoPath; /* 256 bytes */
    tagEVENT_COMM_SEAT stCommSeat[8];
    int nAttachmentNum;
    tagEVENT_COMM_ATTACHMENT stuAttachment[8];
    int nAnnualInspectionNum;
    tagNET_RECT stuAnnualInspection[8];
    float fHCRatio;
    float fNORatio;
    float fCOPercent;
    float fCO2Percent;
    float fLightObscuration;
    int nPictureNum;
    tagNET_ORIGINAL_PICTURE stuPicInfos[6];
    float fTemperature;
    uint32_t nHumidity;
    float fPressure;
    float fWindForce;
    uint32_t nWindDirection;
    float fRoadGradient;
    float fAcceleration;
    tagNET_RFIDELETAG_INFO stuRFIDEleTagInfo;
    char szCountry[20];
} tagEVENT_COMM_INFO;

#endif /* STROVIN_DEVICESDK_INTELLICOMMONINFOSDK_H */
