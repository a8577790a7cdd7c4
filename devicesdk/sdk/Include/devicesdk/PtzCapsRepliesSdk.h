/* Records of the configurations "ptz.factory.instance", "ptz.getProtocol",
 * which CLIENT_ParseData fills and CLIENT_PacketData reads, with the records
 * they hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_PTZCAPSREPLIESSDK_H
#define STROVIN_DEVICESDK_PTZCAPSREPLIESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_PTZ_PRIVACY_MASKING_CAPS {
    int bSupport;
    int bSetColorSupport;
    int abMaskType;
    int nMaskTypeNum;
    int emMaskType[8]; /* 0 unknown, 1 "Rect", 2 "Polygon" */
    int bSetMosaicSupport;
    int bSetColorIndependent;
    int abMosaicType;
    int nMosaicTypeNum;
    int nMosaicType[8];
} tagCFG_PTZ_PRIVACY_MASKING_CAPS;

typedef struct tagCFG_PTZ_PROTOCOL_INFO {
    int nReserved;
    int nRSCount; /* the device's count, beyond 32 too */
    char szRSProtocols[32][32];
    int nCoaxialCount;
    char szCoaxialProtocols[32][32];
} tagCFG_PTZ_PROTOCOL_INFO;

typedef struct tagCFG_PTZ_ENABLE_INFO {
    int bEnable;
} tagCFG_PTZ_ENABLE_INFO;

typedef struct tagCFG_PTZ_PROTOCOL_CAPS_INFO {
    int nReserved;
    int bPan;
    int bTile;
    int bZoom;
    int bIris;
    int bPreset;
    int bRemovePreset;
    int bTour;
    int bRemoveTour;
    int bPattern;
    int bAutoPan;
    int bAutoScan;
    int bAux;
    int bAlarm;
    int bReserved;
    int bWiper;
    int bFlip;
    int bMenu;
    int bMoveRelatively;
    int bMoveAbsolutely;
    int bMoveDirectly;
    int bReset;
    int bGetStatus;
    int bSupportLimit;
    int bPtzDevice;
    int bIsSupportViewRange;
    uint16_t wCamAddrMin;
    uint16_t wCamAddrMax;
    uint16_t wMonAddrMin;
    uint16_t wMonAddrMax;
    uint16_t wPresetMin;
    uint16_t wPresetMax;
    uint16_t wTourMin;
    uint16_t wTourMax;
    uint16_t wPatternMin;
    uint16_t wPatternMax;
    uint16_t wTileSpeedMin;
    uint16_t wTileSpeedMax;
    uint16_t wPanSpeedMin;
    uint16_t wPanSpeedMax;
    uint16_t wAutoScanMin;
    uint16_t wAutoScanMax;
    uint16_t wAuxMin;
    uint16_t wAuxMax;
    uint32_t dwInterval;
    uint32_t dwType;
    uint32_t dwAlarmLen;
    uint32_t dwNearLightNumber;
    uint32_t dwFarLightNumber;
    uint32_t dwSupportViewRangeType; /* bit 0 "ElectronicCompass" */
    uint32_t dwSupportFocusMode;     /* 1 "Car", 2 "Plate", 4 "People", 8 "Face" */
    char szName[32];
    char szAuxs[32][32];
    int nHorizontalAngleMin;
    int nHorizontalAngleMax;
    int nVerticalAngleMin;
    int nVerticalAngleMax;
    unsigned char byReserved[40];
    int bSupportPresetTimeSection;
    int bFocus;
    int bAutoAreaScan;
    uint16_t wScanNum;
    tagCFG_PTZ_PRIVACY_MASKING_CAPS stuPrivacyMasking;
    int bSDMeasureDistance;
    int bSDMeasureOsdEnable;
    int nDisplayDurationMin;
    int nDisplayDurationMax;
    int bSupportPtzPatternOSD;
    int bSupportPtzRS485DetectOSD;
    int bSupportPTZCoordinates;
    int bSupportPTZZoom;
    int bDirectionDisplay;
} tagCFG_PTZ_PROTOCOL_CAPS_INFO;

#endif /* STROVIN_DEVICESDK_PTZCAPSREPLIESSDK_H */
