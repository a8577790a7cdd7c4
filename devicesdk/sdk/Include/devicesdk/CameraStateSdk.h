/* Camera states: focus, view ranges, scenic spots and the camera-state subscription. */
#ifndef STROVIN_DEVICESDK_CAMERASTATESDK_H
#define STROVIN_DEVICESDK_CAMERASTATESDK_H

#include "devicesdk/SdkBase.h"

/* Wide-view requests address the camera by channel (the instance's channel). */
typedef struct tagNET_IN_WIDE_VIEW_CHANNEL {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_CHANNEL;
typedef struct tagNET_OUT_WIDE_VIEW_GENERATE_START {
    uint32_t dwSize;
} tagNET_OUT_WIDE_VIEW_GENERATE_START;
typedef struct tagNET_OUT_WIDE_VIEW_GENERATE_STOP {
    uint32_t dwSize;
} tagNET_OUT_WIDE_VIEW_GENERATE_STOP;
typedef struct tagNET_OUT_WIDE_VIEW_PROGRESS {
    uint32_t dwSize;
    int nProgress;
} tagNET_OUT_WIDE_VIEW_PROGRESS;
typedef struct tagNET_OUT_WIDE_VIEW_IMAGE {
    uint32_t dwSize;
    char szImageUrl[260];
} tagNET_OUT_WIDE_VIEW_IMAGE;
typedef struct tagNET_WIDE_VIEW_COORDINATE {
    float fX;
    float fY;
    float fZ;
    char byReserved[32];
} tagNET_WIDE_VIEW_COORDINATE;
typedef struct tagNET_WIDE_VIEW_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
} tagNET_WIDE_VIEW_RECT;
typedef struct tagNET_IN_WIDE_VIEW_WV {
    uint32_t dwSize;
    int nChannel;
    int nCoordinateNum;
    tagNET_WIDE_VIEW_COORDINATE stuCoordinates[64];
} tagNET_IN_WIDE_VIEW_WV;
typedef struct tagNET_OUT_WIDE_VIEW_WV {
    uint32_t dwSize;
    tagNET_WIDE_VIEW_RECT stuRects[64];
} tagNET_OUT_WIDE_VIEW_WV;
typedef struct tagNET_IN_WIDE_VIEW_PTZ {
    uint32_t dwSize;
    int nChannel;
    int nRectNum;
    tagNET_WIDE_VIEW_RECT stuRects[64];
} tagNET_IN_WIDE_VIEW_PTZ;
typedef struct tagNET_OUT_WIDE_VIEW_PTZ {
    uint32_t dwSize;
    tagNET_WIDE_VIEW_COORDINATE stuCoordinates[64];
} tagNET_OUT_WIDE_VIEW_PTZ;
/* The wide-view inputs hold the channel record's members, each request its
 * own record so that each has its own instance. */
typedef struct tagNET_IN_WIDE_VIEW_GENERATE_START {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_GENERATE_START;
typedef struct tagNET_IN_WIDE_VIEW_GENERATE_STOP {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_GENERATE_STOP;
typedef struct tagNET_IN_WIDE_VIEW_PROGRESS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_PROGRESS;
typedef struct tagNET_IN_WIDE_VIEW_IMAGE {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_WIDE_VIEW_IMAGE;

/* Wide-view generation, 0-5: start, stop, progress, image, wide-view and
 * PTZ coordinates. */
CLIENT_SDK_API BOOL CLIENT_WideViewCtrl(LLONG lLoginID, int emCtrlType, void* pstuInParam, void* pstuOutParam,
                                        int nWaitTime);

/* One pushed state change: 0 "Unconnect", 1 "Connecting", 2 "Connected",
 * 255 when the state is missing or another text. */
typedef struct tagNET_CAMERA_STATE_NOTIFY {
    uint32_t dwSize;
    uint32_t nChannel;
    int emConnectState;
} tagNET_CAMERA_STATE_NOTIFY;

/* A view range as the device reports it: horizontal angle in tenths,
 * azimuth 0 to 3600, inclination -900 to 900. */
typedef struct tagQX_OUT_PTZ_VIEW_RANGE_STATUS {
    uint32_t dwSize;
    double dbDistance;
    int nAngelH;
    int nAzimuthH;
    int nInclinationH;
} tagQX_OUT_PTZ_VIEW_RANGE_STATUS;
typedef struct tagNET_OUT_CAMERASTATE {
    uint32_t dwSize;
    uint32_t nObjectID;
} tagNET_OUT_CAMERASTATE;

/* The attach gives nothing back in it. */
typedef struct tagNET_OUT_VIEW_RANGE_STATE {
    uint32_t dwSize;
} tagNET_OUT_VIEW_RANGE_STATE;
typedef struct tagNET_IN_SET_VIEW_RANGE_BY_OBJECT {
    uint32_t dwSize;
    int nChannel;
    int nDistance;
    int nWidth;
    int nScreenRatio;
} tagNET_IN_SET_VIEW_RANGE_BY_OBJECT;
typedef struct tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT {
    uint32_t dwSize;
} tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT;
typedef struct tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO {
    uint32_t dwSize;
    int nChannel;
    int nOffset;
    int nLimit;
} tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO;

/* One scenic-spot point: a numbered, titled PTZ position. */
typedef struct NET_SCENICSPOT_POINT_INFO {
    int nIndex;
    CLIENT_SDK_BYTE_BOOL bEnable;
    CLIENT_SDK_BYTE_BOOL bTitleAttribute;
    int nPosition[3];
    int nPoint[2];
    char szTitleName[64];
    uint8_t byTitleType;
    uint8_t byReserved[35];
} NET_SCENICSPOT_POINT_INFO;
typedef struct tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO {
    uint32_t dwSize;
    int nTotal;  /* points on the device */
    int nRetNum; /* points below, at most 256 */
    NET_SCENICSPOT_POINT_INFO stuPointInfos[256];
} tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO;

/* The channel and the one point to set. */
typedef struct tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO {
    uint32_t dwSize;
    int nChannel;
    int nIndex;
    CLIENT_SDK_BYTE_BOOL bEnable;
    CLIENT_SDK_BYTE_BOOL bTitleAttribute;
    int nPosition[3];
    int nPoint[2];
    char szTitleName[64];
    uint8_t byTitleType;
} tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO;
typedef struct tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO {
    uint32_t dwSize;
} tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO;
typedef struct tagNET_IN_SCENICSPOT_GETCAPS_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_SCENICSPOT_GETCAPS_INFO;
typedef struct tagNET_OUT_SCENICSPOT_GETCAPS_INFO {
    uint32_t dwSize;
    int bEnable;
    int nTotalNum;
    int nRegionNum;
    uint8_t byReserved[256];
} tagNET_OUT_SCENICSPOT_GETCAPS_INFO;
typedef void (*fCameraStateCallBack)(LLONG lLoginID, LLONG lAttachHandle, const tagNET_CAMERA_STATE_NOTIFY* pBuf,
                                     int nBufLen, LLONG dwUser);
typedef void (*fViewRangeStateCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagQX_OUT_PTZ_VIEW_RANGE_STATUS* pBuf,
                                        int nBufLen, LDWORD dwUser);
typedef struct tagNET_IN_CAMERASTATE {
    uint32_t dwSize;
    int* pnChannels;
    int nChannels;
    fCameraStateCallBack cbNotify;
    long dwUser;
} tagNET_IN_CAMERASTATE;
typedef struct tagNET_IN_VIEW_RANGE_STATE {
    uint32_t dwSize;
    int nChannel;
    fViewRangeStateCallBack cbViewRange;
    long long dwUser;
} tagNET_IN_VIEW_RANGE_STATE;

CLIENT_SDK_ASSERT(sizeof(tagNET_CAMERA_STATE_NOTIFY) == 12, "tagNET_CAMERA_STATE_NOTIFY");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_PTZ_VIEW_RANGE_STATUS) == 32, "tagQX_OUT_PTZ_VIEW_RANGE_STATUS");
CLIENT_SDK_ASSERT(sizeof(NET_SCENICSPOT_POINT_INFO) == 128, "NET_SCENICSPOT_POINT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO) == 32780, "tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO) == 104, "tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO");

/* dwFocusCommand: 0 adjust once, 1 adjust continuously (both with dFocus
 * and dZoom), 2 automatic focus; reserved is not used. */
CLIENT_SDK_API BOOL CLIENT_FocusControl(LLONG lLoginID, int nChannelID, unsigned int dwFocusCommand, double dFocus,
                                        double dZoom, void* reserved, int waittime);
CLIENT_SDK_API LLONG CLIENT_AttachCameraState(LLONG lLoginID, const tagNET_IN_CAMERASTATE* pstInParam,
                                              tagNET_OUT_CAMERASTATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachCameraState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachViewRangeState(LLONG lLoginID, const tagNET_IN_VIEW_RANGE_STATE* pstuInViewRange,
                                                 tagNET_OUT_VIEW_RANGE_STATE* pstuOutViewRange, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachViewRangeState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_SetViewRangeByObject(LLONG lLoginID, tagNET_IN_SET_VIEW_RANGE_BY_OBJECT* pInstuParam,
                                                tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ScenicSpotGetPointInfos(LLONG lLoginID, tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO* pInstuParam,
                                                   tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO* pstuOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ScenicSpotSetPointInfo(LLONG lLoginID, tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO* pInstuParam,
                                                  tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO* pstuOutParam,
                                                  int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ScenicSpotGetCaps(LLONG lLoginID, const tagNET_IN_SCENICSPOT_GETCAPS_INFO* pInstuParam,
                                             tagNET_OUT_SCENICSPOT_GETCAPS_INFO* pstuOutParam, int nWaitTime);

typedef struct tagNET_OUT_REMOTECAMERA_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_REMOTECAMERA_ATTACH_INFO;

/* A traffic device's work state and the peripherals behind its camera, as
 * pushed; texts are NUL-terminated, figures as the device reports them. */
typedef struct tagNET_STORAGE_PARTITION {
    double dbTotalBytes;
    double dbUsedBytes;
    int bError;
} tagNET_STORAGE_PARTITION;
typedef struct tagNET_STORAGE_INFO {
    int emState; /* 1 "Error", 2 "Initializing", 3 "Success", 0 any other */
    int nPartitionNum;
    tagNET_STORAGE_PARTITION stuPartitions[8];
} tagNET_STORAGE_INFO;
typedef struct tagNET_WORKSTATE {
    int bOnline;
    char szVersion[128];
    float fTemperature;
    float fPower;
    int nCPUUsage;
    int nStorageNum;
    tagNET_STORAGE_INFO stuStorages[8];
    int nUpTimeLast;
    int nUpTimeTotal;
    double dbMemTotal;
    double dbMemFree;
    char szDevType[32];
    /* Network resources in kbit/s. */
    uint32_t nIPChanneIn;
    uint32_t nNetRemain;
    uint32_t nNetCapability;
    uint32_t nRemotePreview;
    uint32_t nRemotePlayAndDownload;
    uint32_t nRemoteSendRemain;
    uint32_t nRemoteSendCapability;
} tagNET_WORKSTATE;
typedef struct tagNET_DEVICE_COMMON_INFO {
    char szVendor[32];
    char szType[32];
    char szVersion[128];
    char szSerialNo[128];
} tagNET_DEVICE_COMMON_INFO;
typedef struct tagNET_VEHICLE_DETECTOR_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
    int nUsageNum; /* at most 16 */
    int nUsage[16];
} tagNET_VEHICLE_DETECTOR_INFO;
typedef struct tagNET_STROBOSCOPIC_LAMP_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
} tagNET_STROBOSCOPIC_LAMP_INFO;
typedef struct tagNET_FLASH_LAMP_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
} tagNET_FLASH_LAMP_INFO;

/* The lamps on the RS-485 bus share one record. */
typedef struct tagNET_RS485_LAMP_INFO {
    tagNET_DEVICE_COMMON_INFO stuCommonInfo;
    int nWokingState;
    int nMatchState;
    int nAddress;
    int nWokingStateCode;
    int nLuminance;
    int nSensibility;
    float fPower;
} tagNET_RS485_LAMP_INFO;
typedef tagNET_RS485_LAMP_INFO tagNET_RS485_STROBOSCOPIC_LAMP_INFO;
typedef tagNET_RS485_LAMP_INFO tagNET_RS485_FLASH_LAMP_INFO;
typedef tagNET_RS485_LAMP_INFO tagNET_RS485_STEADY_LAMP_INFO;

/* Each count says how many of its eight records are filled. */
typedef struct tagNET_REMOTECAMERA_NOTIFY_INFO {
    int nChannel;
    tagNET_WORKSTATE stuWorkState;
    int nDetectorNum;
    tagNET_VEHICLE_DETECTOR_INFO stuDetector[8];
    int nStroboscopicLampNum;
    tagNET_STROBOSCOPIC_LAMP_INFO stuStroboscopicLamp[8];
    int nFlashLampNum;
    tagNET_FLASH_LAMP_INFO stuFlashLamp[8];
    int nRS485StroboscopicLampNum;
    tagNET_RS485_STROBOSCOPIC_LAMP_INFO stuRS485StroboscopicLamp[8];
    int nRS485FlashLampNum;
    tagNET_RS485_FLASH_LAMP_INFO stuRS485FlashLamp[8];
    int nRS485SteadyLampNum;
    tagNET_RS485_STEADY_LAMP_INFO stuRS485SteadyLamp[8];
} tagNET_REMOTECAMERA_NOTIFY_INFO;

/* The attach handle, the pushed state, the record's size, the caller's value. */
typedef void (*fRemoteCameraStateCallBack)(long lAttachHandle, struct tagNET_REMOTECAMERA_NOTIFY_INFO* pstuNotifyInfo,
                                           unsigned int nBufLen, long long dwUser);
typedef struct tagNET_IN_REMOTECAMERA_ATTACH_INFO {
    uint32_t dwSize;
    fRemoteCameraStateCallBack cbNotify;
    long long dwUser;
} tagNET_IN_REMOTECAMERA_ATTACH_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_WORKSTATE) == 1840, "tagNET_WORKSTATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_REMOTECAMERA_NOTIFY_INFO) == 18640, "tagNET_REMOTECAMERA_NOTIFY_INFO");

CLIENT_SDK_API LLONG CLIENT_AttachRemoteCameraState(LLONG lLoginID,
                                                    const struct tagNET_IN_REMOTECAMERA_ATTACH_INFO* pInParam,
                                                    struct tagNET_OUT_REMOTECAMERA_ATTACH_INFO* pOutParam,
                                                    int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachRemoteCameraState(LLONG lAttachHandle);

typedef struct tagNET_IN_FISHEYE_WININFO {
    uint32_t dwSize;
    int nChannel;
    int nWindowNum;
    int anWindowID[8];
} tagNET_IN_FISHEYE_WININFO;
typedef struct tagNET_FISHEYE_WINDOW_INFO {
    uint32_t dwSize;
    int nWindowID;
    int nFocusX;
    int nFocusY;
    int nHorizontalAngle;
    int nVerticalAngle;
} tagNET_FISHEYE_WINDOW_INFO;
typedef struct tagNET_OUT_FISHEYE_WININFO {
    uint32_t dwSize;
    int nWindowNum;
    tagNET_FISHEYE_WINDOW_INFO stuWindows[8];
} tagNET_OUT_FISHEYE_WININFO;
typedef struct tagPTZ_CONTROL_SET_FISHEYE_EPTZ {
    uint32_t dwSize;
    uint32_t dwWindowID;
    /* 1 zoom in ... 11 show region; 0 sends nothing. */
    uint32_t dwCommand;
    uint32_t dwParam1;
    uint32_t dwParam2;
    uint32_t dwParam3;
    uint32_t dwParam4;
} tagPTZ_CONTROL_SET_FISHEYE_EPTZ;

#endif /* STROVIN_DEVICESDK_CAMERASTATESDK_H */
