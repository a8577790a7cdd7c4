/* The records of CameraStateSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_CAMERASTATERECORDSSDK_H
#define STROVIN_DEVICESDK_CAMERASTATERECORDSSDK_H

#include "devicesdk/SdkBase.h"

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
/* One capture; the caller's array is walked at the stride of its first
 * element's dwSize. */
typedef struct tagQX_SNIFFER_INFO {
    uint32_t dwSize;
    uint32_t nSnifferID;
} tagQX_SNIFFER_INFO;
typedef struct tagQX_IN_START_SNIFFER {
    uint32_t dwSize;
    const char* pszNetCard;
    const char* pszPath;
    int emSaveType;
    const char* pszFilter;
} tagQX_IN_START_SNIFFER;
typedef struct tagQX_OUT_START_SNIFFER {
    uint32_t dwSize;
} tagQX_OUT_START_SNIFFER;
typedef struct tagQX_IN_GET_SNIFFER_INFO {
    uint32_t dwSize;
    const char* pszNetCard;
} tagQX_IN_GET_SNIFFER_INFO;
typedef struct tagQX_OUT_GET_SNIFFER_INFO {
    uint32_t dwSize;
    tagQX_SNIFFER_INFO* pstuSnifferInfo;
    int nMaxSnifferInfoNum;
    int nRetSnifferInfoNum;
} tagQX_OUT_GET_SNIFFER_INFO;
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
/* The attach gives nothing back in it. */
typedef struct tagNET_OUT_PTZ_STATUS_PROC {
    uint32_t dwSize;
} tagNET_OUT_PTZ_STATUS_PROC;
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
typedef void (*fPTZStatusProcCallBack)(LLONG lLoginID, LLONG lAttachHandle, void* pBuf, int nBufLen, LDWORD dwUser);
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
typedef struct tagNET_IN_PTZ_STATUS_PROC {
    uint32_t dwSize;
    int nChannel;
    fPTZStatusProcCallBack cbPTZStatusProc;
    long long dwUser;
} tagNET_IN_PTZ_STATUS_PROC;

#endif /* STROVIN_DEVICESDK_CAMERASTATERECORDSSDK_H */
