/* PTZ control and its capabilities, presets (and the preset points configuration), tours and
 * status subscription. */
#ifndef STROVIN_DEVICESDK_PTZSDK_H
#define STROVIN_DEVICESDK_PTZSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/ShapesSdk.h"

CLIENT_SDK_API BOOL CLIENT_PTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned int dwStep,
                                      BOOL dwStop);
CLIENT_SDK_API BOOL CLIENT_QXPTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                        int param2, int param3, BOOL dwStop, void* param4);
CLIENT_SDK_API BOOL CLIENT_QXPTZControlEx(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                          int param2, int param3, BOOL dwStop);
CLIENT_SDK_API BOOL CLIENT_QXPTZControlEx2(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                           int param2, int param3, BOOL dwStop, void* param4);
CLIENT_SDK_API BOOL CLIENT_QXPTZAreaScan(LLONG lLoginID, unsigned int dwPTZCommand, char* szInBuffer,
                                         unsigned int dwInBufferSize, char* szOutBuffer,
                                         unsigned int dwOutBufferSize, int nWaitTime);
CLIENT_SDK_API void CLIENT_PTZCmdSendIntervalTime(unsigned int dwIntervalTime);

/* lpOutBuffer holds one 56-byte PTZ protocol attribute record. */
CLIENT_SDK_API BOOL CLIENT_GetPtzOptAttr(LLONG lLoginID, unsigned int dwProtocolIndex, void* lpOutBuffer,
                                         unsigned int dwBufLen, int* lpBytesReturned, int waittime);

/* The attach gives nothing back in it. */
typedef struct tagNET_OUT_PTZ_STATUS_PROC {
    uint32_t dwSize;
} tagNET_OUT_PTZ_STATUS_PROC;
typedef void (*fPTZStatusProcCallBack)(LLONG lLoginID, LLONG lAttachHandle, void* pBuf, int nBufLen, LDWORD dwUser);
typedef struct tagNET_IN_PTZ_STATUS_PROC {
    uint32_t dwSize;
    int nChannel;
    fPTZStatusProcCallBack cbPTZStatusProc;
    long long dwUser;
} tagNET_IN_PTZ_STATUS_PROC;

CLIENT_SDK_API LLONG CLIENT_AttachPTZStatusProc(LLONG lLoginID, const tagNET_IN_PTZ_STATUS_PROC* pstuInPtzStatusProc,
                                                tagNET_OUT_PTZ_STATUS_PROC* pstuOutPtzStatusProc, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachPTZStatusProc(LLONG lAttachHandle);

typedef struct tagCFG_COMM_PROP {
    unsigned char byDataBit;  /* 5, 6, 7, 8 */
    unsigned char byStopBit;  /* "1", "1.5", "2" */
    unsigned char byParity;   /* "None", "Odd", "Even", "Mark", "Space" */
    unsigned char byBaudRate; /* 300 .. 115200 */
} tagCFG_COMM_PROP;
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
typedef struct tagCFG_PTZ_INFO {
    unsigned char abNumberInMatrix;
    unsigned char abReserved;
    unsigned char abPtzType;
    int nReserved;
    int bEnable;
    char szProtocolName[128];
    int nAddress;
    tagCFG_COMM_PROP stuCommAttr;
    int nNumberInMatrix;
    int nPtzType;
    int nReserved2;
    int nPort;
    int nHoming[2]; /* the first -1 when the device sends none */
    int emControlMode; /* 0 "RS485", 1 "Coaxial" */
} tagCFG_PTZ_INFO;
typedef struct tagCFG_PTZ_PRESET_INFO {
    int bEnable;
    char szName[64];
    int nPan;  /* tenths of a degree, 0..3600 */
    int nTilt; /* tenths of a degree, -1800..1800 */
    int nZoom; /* 0..128 */
} tagCFG_PTZ_PRESET_INFO;
typedef struct tagCFG_PTZ_PRESET_LIST {
    int nMaxCount;
    int nRetCount;
    tagCFG_PTZ_PRESET_INFO* pstuPresets;
} tagCFG_PTZ_PRESET_LIST;
typedef struct tagCFG_PTZ_TOUR_SINGLE {
    int bEnable;
    char szName[64];
    int nPresetCount;
    int nPresets[64][3];
} tagCFG_PTZ_TOUR_SINGLE;
typedef struct tagCFG_PTZ_TOUR_INFO {
    int nTourCount;
    tagCFG_PTZ_TOUR_SINGLE stuTours[64];
} tagCFG_PTZ_TOUR_INFO;
typedef struct tagCFG_IDLE_MOTION_INFO {
    int bEnable;
    int nTimer;
    int emFunction; /* tagEM_CFG_IDLEMOTION_FUNCTION */
    int nPresetId;
    int nScanId;
    int nTourId;
    int nPatternId;
} tagCFG_IDLE_MOTION_INFO;
typedef struct tagCFG_STANDING_TIME_INFO {
    int bEnable;
    int nUpperLimit;
    int nInterval;
} tagCFG_STANDING_TIME_INFO;
typedef struct tagCFG_PTZ_POWERUP_INFO {
    int bEnable;
    int nFunction; /* -1 automatic, 0 none, 1 scan, 2 preset, 3 pattern, 4 tour */
    int nScanId;
    int nPresetId;
    int nPatternId;
    int nTourId;
} tagCFG_PTZ_POWERUP_INFO;

/* A PTZ head's position and states, as the status request reads them and the
 * device-state query hands them out. Pan 0 to 3600, tilt -1800 to 1800, zoom 0
 * to 128; the one-byte states are 0 unknown, then 1 and 2 as the comments say. */
typedef struct QX_PTZ_LOCATION_INFO {
    int nChannelID;
    int nPTZPan;
    int nPTZTilt;
    int nPTZZoom;
    unsigned char bState;        /* 1 moving, 2 idle */
    unsigned char bAction;       /* 1 scan, 2 tour, 3 pattern, 4 pan */
    unsigned char bFocusState;   /* 1 focusing, 2 idle */
    unsigned char bEffectiveInTimeSection;
    int nPtzActionID;
    uint32_t dwPresetID;
    float fFocusPosition;
    unsigned char bZoomState;    /* 1 zooming, 2 idle */
    unsigned char reserved1[3];
    uint32_t dwSequence;
    uint32_t dwUTC;
    int emPresetStatus;          /* 1 reached, 2 not reached */
    int nZoomValue;
    unsigned char reserved[976];
} QX_PTZ_LOCATION_INFO;
typedef struct tagQX_OUT_PTZ_ZOOM_INFO {
    uint32_t dwSize;
    int nZoomValue;
} tagQX_OUT_PTZ_ZOOM_INFO;
typedef struct tagNET_PTZ_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_PTZ_INSTANCE_INFO;
typedef struct tagNET_PTZ_PRESET {
    int nIndex;
    char szName[64];
    char reserved[64];
} tagNET_PTZ_PRESET;
typedef struct tagNET_PTZ_PRESET_LIST {
    uint32_t dwSize;
    uint32_t dwMaxPresetNum;
    uint32_t dwRetPresetNum;
    tagNET_PTZ_PRESET* pstuPresets;
} tagNET_PTZ_PRESET_LIST;
typedef struct tagPTZ_Control_Absolutely {
    int nPositionX;
    int nPositionY;
    int nZoom;
    unsigned char reserved1[4];
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
    unsigned char reserved2[4];
} tagPTZ_Control_Absolutely;
typedef struct tagPTZ_Control_Continuously {
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
    unsigned char reserved[4];
    int nTimeOut;
} tagPTZ_Control_Continuously;
typedef struct tagPTZ_Focus_Absolutely {
    uint32_t dwValue;
    uint32_t dwSpeed;
} tagPTZ_Focus_Absolutely;
typedef struct tagPTZ_Control_GotoPreset {
    int nPresetIndex;
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
} tagPTZ_Control_GotoPreset;
typedef struct tagPTZ_Control_GotoPresetSnap {
    int nPresetIndex;
    int nChannel;
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
} tagPTZ_Control_GotoPresetSnap;
typedef struct tagPTZ_CONTROL_PAUSE_LINE_SCAN {
    uint32_t dwSize;
    uint32_t nChannel;
} tagPTZ_CONTROL_PAUSE_LINE_SCAN;
typedef struct tagPTZ_CONTROL_SET_TRACK_CONTROL {
    uint32_t dwSize;
    uint32_t dwChannel;
    int emCode;
    uint32_t dwArg1;
    uint32_t dwArg2;
    uint32_t dwArg3;
} tagPTZ_CONTROL_SET_TRACK_CONTROL;
typedef struct tagPTZ_CONTROL_SET_FOCUS_REGION {
    uint32_t dwSize;
    uint32_t emMode;
    int rect[4];
} tagPTZ_CONTROL_SET_FOCUS_REGION;

/* Area scans: the channel and scan index travel inside each structure. */
typedef struct tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
    char szLimitMode[16];
    uint32_t dwZoom;
} tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT;
typedef struct tagPTZ_CONTROL_DEL_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
} tagPTZ_CONTROL_DEL_AREA_SCAN;
typedef struct tagPTZ_CONTROL_GET_AREA_SCAN_IN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwAreaScanSize;
} tagPTZ_CONTROL_GET_AREA_SCAN_IN;
typedef struct tagPTZ_AREA_SCAN_VALID {
    int bValid;
    char reserved[128];
} tagPTZ_AREA_SCAN_VALID;
typedef struct tagPTZ_CONTROL_GET_AREA_SCAN_OUT {
    uint32_t dwSize;
    uint32_t dwNum;
    tagPTZ_AREA_SCAN_VALID stuAreaScan[32];
} tagPTZ_CONTROL_GET_AREA_SCAN_OUT;
typedef struct tagPTZ_CONTROL_START_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
    uint32_t dwSpeed;
    uint32_t dwTiltAngle;
} tagPTZ_CONTROL_START_AREA_SCAN;
typedef struct tagPTZ_CONTROL_STOP_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
} tagPTZ_CONTROL_STOP_AREA_SCAN;
typedef struct tagPTZ_TRACKMOVE_POSITION {
    int nPositionX;
    int nPositionY;
    int nZoom;
    char reserved[32];
} tagPTZ_TRACKMOVE_POSITION;
typedef struct tagPTZ_TRACKMOVE_SPEED {
    int nSpeedX;
    int nSpeedY;
    char reserved[32];
} tagPTZ_TRACKMOVE_SPEED;
typedef struct tagPTZ_CONTROL_INTELLI_TRACKMOVE {
    uint32_t dwSize;
    int nChannel;
    int nFlag;
    tagPTZ_TRACKMOVE_POSITION stuPosition;
    tagPTZ_TRACKMOVE_SPEED stuSpeed;
} tagPTZ_CONTROL_INTELLI_TRACKMOVE;

/* An auxiliary function (a wiper, a light) named by the device. */
typedef struct tagPTZ_CONTROL_AUXILIARY {
    uint32_t dwSize;
    char szFunction[32];
} tagPTZ_CONTROL_AUXILIARY;

/* The horizontal view direction to set: azimuth 0 to 3600. */
typedef struct tagPTZ_VIEW_RANGE_INFO {
    uint32_t dwSize;
    int nAzimuthH;
} tagPTZ_VIEW_RANGE_INFO;
typedef struct tagPTZ_Control_RemovePreset {
    int nPresetIndex;
} tagPTZ_Control_RemovePreset;
typedef struct tagCFG_PTZ_PER_AUTOMOVE_INFO {
    int bEnable;
    tagCFG_TIME_SCHEDULE stuTimeSchedule;
    int emFunction; /* tagEM_CFG_AUTOMOVE_FUNCTION */
    int nTourId;
    int nPatternId;
    int nPresetId;
    int nScanId;
    int bAutoHoming;
    int nAutoHomingTime;
    int bSnapshotEnable;
    int nSnapshotDelayTime;
} tagCFG_PTZ_PER_AUTOMOVE_INFO;
typedef struct tagCFG_PTZ_AUTOMOVE_INFO {
    tagCFG_PTZ_PER_AUTOMOVE_INFO stuPerInfo[32];
    int nConfigNum;
} tagCFG_PTZ_AUTOMOVE_INFO;
typedef struct tagCFG_PTZ_AUTOMOVE_LIST {
    tagCFG_PTZ_AUTOMOVE_INFO* pstuPtzAutoMove;
    int nMaxPtzNum;
    int nRetPtzNum; /* channels in the device's table, beyond the capacity too */
} tagCFG_PTZ_AUTOMOVE_LIST;
typedef struct tagCFG_PRIVACY_MASKING {
    int bEnable;
    float fPosition[3];
    char byReserved1[32];
    int emShapeType; /* 0 none, 1 rectangle, 2 polygon */
    QX_RECT_REGION stuRect;
    int nPolygonPoint;
    tagCFG_POLYLINE stuPolygon[20];
    AV_CFG_Color stuColor; /* read only when its size member is already 20 */
    int emMosaicType;      /* 1..5: mosaic grades 0, 8, 16, 24, 32 */
    char byReserved2[4];
} tagCFG_PRIVACY_MASKING;
typedef struct tagCFG_PRIVACY_MASKING_INFO {
    int nMaskingNum;
    tagCFG_PRIVACY_MASKING stuMasking[64];
} tagCFG_PRIVACY_MASKING_INFO;

/* Command 54: up to 16 channels of up to 144 presets. */
typedef struct QX_POINT_PRESET {
    uint8_t bPoint;
    uint8_t bEnable;
    uint8_t reserved[2];
} QX_POINT_PRESET;

typedef struct QX_POINT_CHANNEL {
    char szIP[16]; /* the channel's name */
    int32_t nValue;
    QX_POINT_PRESET stuPoint[144];
} QX_POINT_CHANNEL;
CLIENT_SDK_ASSERT(sizeof(QX_POINT_CHANNEL) == 596, "QX_POINT_CHANNEL");

typedef struct _QXDEV_POINT_CFG {
    int32_t nSupportNum;
    QX_POINT_CHANNEL stuPointCfg[16];
    uint8_t reserved[256];
} _QXDEV_POINT_CFG;
CLIENT_SDK_ASSERT(sizeof(_QXDEV_POINT_CFG) == 9796, "_QXDEV_POINT_CFG");

#endif /* STROVIN_DEVICESDK_PTZSDK_H */
