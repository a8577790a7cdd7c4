/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_INTELLICOMMONINFOSDK_H
#define STROVIN_DEVICESDK_INTELLICOMMONINFOSDK_H

#include "devicesdk/SdkBase.h"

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

#endif /* STROVIN_DEVICESDK_INTELLICOMMONINFOSDK_H */
