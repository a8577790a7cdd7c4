/* The blocks that the event records of many families begin with or hold: stream heads, the
 * common event and file information, GPS states and detected objects. */
#ifndef STROVIN_DEVICESDK_EVENTBLOCKSSDK_H
#define STROVIN_DEVICESDK_EVENTBLOCKSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ShapesSdk.h"

/* The detected objects are packed to 4 bytes, so their 64-bit members may
 * sit on 4-byte boundaries. */
#pragma pack(push, 4)

/* pszFilePath of stPicInfo is the library's: in a record a callback
 * delivers it is valid until the callback returns; in the records of a
 * media-file search it is NULL. */
typedef struct QX_MSG_OBJECT {
    int nObjectID;
    char szObjectType[128];
    int nConfidence;
    int nAction;
    QX_RECT BoundingBox;
    QX_POINT Center;
    int nPolygonNum;
    QX_POINT Contour[16];
    uint32_t rgbaMainColor; /* r << 24 | g << 16 | b << 8 | a */
    char szText[128];
    char szObjectSubType[64];
    uint16_t wSubBrand;
    uint8_t byReserved1;
    uint8_t bPicEnble;
    QX_PIC_INFO stPicInfo;
    uint8_t bShotFrame;
    uint8_t bColor; /* rgbaMainColor is valid */
    uint8_t byReserved2;
    uint8_t byTimeType; /* 0 absolute, 1 relative */
    NET_TIME_EX stuCurrentTime;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    QX_RECT stuOriginalBoundingBox;
    QX_RECT stuSignBoundingBox;
    uint32_t dwCurrentSequence;
    uint32_t dwBeginSequence;
    uint32_t dwEndSequence;
    int64_t nBeginFileOffse;
    int64_t nEndFileOffse;
    uint8_t byColorSimilar[8];
    uint8_t byUpperBodyColorSimilar[8];
    uint8_t byLowerBodyColorSimilar[8];
    int nRelativeID;
    char szSubText[20];
    uint16_t wBrandYear;
} QX_MSG_OBJECT;
/* The caller sets dwSize; the reader leaves it as it was. */
typedef struct tagQX_MSG_OBJECT_EX {
    uint32_t dwSize;
    int nObjectID;
    char szObjectType[128];
    int nConfidence;
    int nAction;
    QX_RECT BoundingBox;
    QX_POINT Center;
    int nPolygonNum;
    QX_POINT Contour[16];
    uint32_t rgbaMainColor;
    char szText[128];
    char szObjectSubType[64];
    uint8_t byReserved1[3];
    uint8_t bPicEnble;
    QX_PIC_INFO stPicInfo;
    uint8_t bShotFrame;
    uint8_t bColor;
    uint8_t bLowerBodyColor; /* rgbaLowerBodyColor is valid */
    uint8_t byTimeType;
    NET_TIME_EX stuCurrentTime;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    QX_RECT stuOriginalBoundingBox;
    QX_RECT stuSignBoundingBox;
    uint32_t dwCurrentSequence;
    uint32_t dwBeginSequence;
    uint32_t dwEndSequence;
    int64_t nBeginFileOffse;
    int64_t nEndFileOffse;
    uint8_t byColorSimilar[8];
    uint8_t byUpperBodyColorSimilar[8];
    uint8_t byLowerBodyColorSimilar[8];
    int nRelativeID;
    char szSubText[20];
    int nPersonStature;
    int emPersonDirection; /* 1 left to right, 2 right to left */
    uint32_t rgbaLowerBodyColor;
} tagQX_MSG_OBJECT_EX;

/* The members of tagQX_MSG_OBJECT_EX, then what a synopsis adds. */
typedef struct tagQX_MSG_OBJECT_EX2 {
    uint32_t dwSize;
    int nObjectID;
    char szObjectType[128];
    int nConfidence;
    int nAction;
    QX_RECT BoundingBox;
    QX_POINT Center;
    int nPolygonNum;
    QX_POINT Contour[16];
    uint32_t rgbaMainColor;
    char szText[128];
    char szObjectSubType[64];
    uint8_t byReserved1[3];
    uint8_t bPicEnble;
    QX_PIC_INFO stPicInfo;
    uint8_t bShotFrame;
    uint8_t bColor;
    uint8_t bLowerBodyColor;
    uint8_t byTimeType;
    NET_TIME_EX stuCurrentTime;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    QX_RECT stuOriginalBoundingBox;
    QX_RECT stuSignBoundingBox;
    uint32_t dwCurrentSequence;
    uint32_t dwBeginSequence;
    uint32_t dwEndSequence;
    int64_t nBeginFileOffse;
    int64_t nEndFileOffse;
    uint8_t byColorSimilar[8];
    uint8_t byUpperBodyColorSimilar[8];
    uint8_t byLowerBodyColorSimilar[8];
    int nRelativeID;
    char szSubText[20];
    int nPersonStature;
    int emPersonDirection;
    uint32_t rgbaLowerBodyColor;
    int nSynopsisSpeed;
    int nSynopsisSize;
    int bEnableDirection; /* the two locations are valid */
    QX_POINT stuSynopsisStartLocation;
    QX_POINT stuSynopsisEndLocation;
    uint8_t byReserved[32];
} tagQX_MSG_OBJECT_EX2;

#pragma pack(pop)

CLIENT_SDK_ASSERT(sizeof(QX_MSG_OBJECT) == 740, "QX_MSG_OBJECT");
CLIENT_SDK_ASSERT(sizeof(tagQX_MSG_OBJECT_EX) == 752, "tagQX_MSG_OBJECT_EX");
CLIENT_SDK_ASSERT(sizeof(tagQX_MSG_OBJECT_EX2) == 804, "tagQX_MSG_OBJECT_EX2");

/* A position report as a vehicle device gives it. */
typedef struct _NET_GPS_STATUS_INFO {
    NET_TIME revTime;
    char DvrSerial[52];
    double longitude;
    double latidude;
    double height;
    double angle;
    double speed;
    uint16_t starCount;
    int antennaState;     /* 0, 1, or 2 when not reported */
    int orientationState; /* 0, 1, or 2 when not reported */
    int workStae;
    int nAlarmCount;
    int nAlarmState[128];
    uint8_t bOffline;
    uint8_t bSNR;
    int emSource; /* 0 satellite, 1 inertial navigation */
} _NET_GPS_STATUS_INFO;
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

/* A traffic event's common information. The three path texts and the
 * driver array (with its objects' picture paths) are the library's, valid
 * until the callback that delivers the event returns. */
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

/* The first field holds the action or the stop flag, as the record says. */
typedef struct tagEVENT_STREAM_HEAD_A {
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
} tagEVENT_STREAM_HEAD_A;

/* Head A with channel and event ID exchanged. */
typedef struct tagEVENT_STREAM_HEAD_B {
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nChannelID;
} tagEVENT_STREAM_HEAD_B;
typedef struct tagEVENT_STREAM_HEAD_D {
    int nAction;
    NET_TIME_EX UTC;
} tagEVENT_STREAM_HEAD_D;

/* The records that are head A alone (with the action or the stop flag first). */
typedef struct tagALARM_HEAD_A_INFO {
    tagEVENT_STREAM_HEAD_A stuHead;
    uint8_t byReserved[1024];
} tagALARM_HEAD_A_INFO;

/* The vehicle of a traffic report. The three address texts are the
 * library's: in a report a callback delivers they are valid until it
 * returns, in the lanes' and parking spaces' states as those calls say, and
 * in the junction car (tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO) until the
 * calling thread's next query of one. */
typedef struct tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO {
    char szPlateNumber[32];
    char szPlateType[32];
    char szPlateColor[32];
    char szVehicleColor[32];
    int nSpeed;
    char szEvent[64];
    char szViolationCode[32];
    char szViolationDesc[64];
    int nLowerSpeedLimit;
    int nUpperSpeedLimit;
    int nOverSpeedMargin;
    int nUnderSpeedMargin;
    int nLane;
    int nVehicleSize; /* bits: 1 light-duty, 2 medium, 4 oversize, 8 minisize, 16 largesize; -1 unknown */
    float fVehicleLength;
    int nSnapshotMode;
    char szChannelName[32];
    char szMachineName[256];
    char szMachineGroup[256];
    char szRoadwayNo[64];
    char szDrivingDirection[3][256];
    char* szDeviceAddress;
    char szVehicleSign[32];
    uint8_t byRedundance[8];
    uint8_t byReserved0[8];
    char* szMachineAddress;
    float fActualShutter;
    uint8_t byActualGain;
    uint8_t byDirection; /* 8 when the device does not say */
    uint8_t byReserved1[2];
    char* szDetailedAddress;
    char szDefendCode[64];
    int nTrafficBlackListID;
    uint32_t stuRGBA[4];
    NET_TIME stuSnapTime;
    uint32_t nRecNo;
    char szCustomParkNo[33];
    uint8_t byReserved2[3];
    int nDeckNo;
    int nFreeDeckCount;
    int nFullDeckCount;
    int nTotalDeckCount;
    char szViolationName[64];
    int nWeight;
    char szCustomRoadwayDirection[32];
    uint8_t byPhysicalLane;
    uint8_t byReserved3[3];
    uint32_t emMovingDirection;
    NET_TIME stuEleTagInfoUTC;
    uint8_t bReserved[256];
} tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO;
CLIENT_SDK_ASSERT(sizeof(tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO) == 2336, "tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO");

#endif /* STROVIN_DEVICESDK_EVENTBLOCKSSDK_H */
