/* Records of the live view and playback family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICCARFINDSDK_H
#define STROVIN_DEVICESDK_TRAFFICCARFINDSDK_H

#include "devicesdk/SdkBase.h"

typedef struct MEDIA_QUERY_TRAFFICCAR_PARAM {
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nMediaType; /* 1 pictures, 2 videos */
    int nEventType;
    char szPlateNumber[32];
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int bSpeedLimit;
    uint32_t dwBreakingRule; /* bits named by the event */
    char szPlateType[32];
    char szPlateColor[16];
    char szVehicleColor[16];
    char szVehicleSize[16];
    int nGroupID;       /* negative: any */
    int16_t nLane;      /* negative: any */
    uint8_t byFileFlag; /* 255 takes dwFileFlagBits, 0-5 one flag */
    uint8_t byRandomAccess;
    uint32_t dwFileFlagBits;
    int nDirection; /* negative: any */
    const char* szDirs;
    const int* pEventTypes;
    int nEventTypeNum;
    const char* pszDeviceAddress;
    const char* pszMachineAddress;
    const char* pszVehicleSign;
    uint16_t wVehicleSubBrand;
    uint16_t wVehicleYearModel;
} MEDIA_QUERY_TRAFFICCAR_PARAM;

typedef struct tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX {
    uint32_t dwSize;
    MEDIA_QUERY_TRAFFICCAR_PARAM stuParam;
} tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX;

typedef struct MEDIAFILE_TRAFFICCAR_INFO {
    int nChannelID;
    char szFilePath[128];
    uint32_t nFileSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nWorkDirSN;
    uint8_t byFileType; /* 1 picture, 2 video */
    uint8_t byPicIndex;
    uint8_t byDriveNo;
    uint32_t nCluster;
    uint8_t byPictureType; /* 1 mosaic, 2 cutout */
    char szPlateNumber[32];
    char szPlateType[32];
    char szPlateColor[16];
    char szVehicleColor[16];
    int nSpeed;
    int nEventsNum;
    int nEvents[32];
    uint32_t dwBreakingRule; /* 1 retrograde, 2 overline, 4 overspeed, 8 underspeed */
    char szVehicleSize[16];
    char szChannelName[32];
    char szMachineName[16];
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int nGroupID;
    uint8_t byCountInGroup;
    uint8_t byIndexInGroup;
    uint8_t byLane;
    NET_TIME stuUTC;
    int nDirection; /* 8 when the device names none */
    char szMachineAddress[260];
} MEDIAFILE_TRAFFICCAR_INFO;

typedef struct tagMEDIAFILE_TRAFFICCAR_INFO_EX {
    uint32_t dwSize;
    MEDIAFILE_TRAFFICCAR_INFO stuInfo;
    char szDeviceAddress[256];
    char szVehicleSign[32];
    char szCustomParkNo[64];
    uint16_t wVehicleSubBrand;
    uint16_t wVehicleYearModel;
    NET_TIME stuEleTagInfoUTC;
    uint8_t reserved[20];
} tagMEDIAFILE_TRAFFICCAR_INFO_EX;

#endif /* STROVIN_DEVICESDK_TRAFFICCARFINDSDK_H */
