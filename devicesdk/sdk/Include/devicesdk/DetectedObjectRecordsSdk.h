/* The records of DetectedObjectSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_DETECTEDOBJECTRECORDSSDK_H
#define STROVIN_DEVICESDK_DETECTEDOBJECTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* The detected objects are packed to 4 bytes, so their 64-bit members may
 * sit on 4-byte boundaries. */
#pragma pack(push, 4)

/* pszFilePath of stPicInfo belongs to the object: the consumer frees it
 * (delete[]). */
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

/* The vehicle of a traffic report. The three address texts belong to the
 * record: whoever receives it frees them (delete[]). */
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

#endif /* STROVIN_DEVICESDK_DETECTEDOBJECTRECORDSSDK_H */
