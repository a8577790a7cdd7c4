/* A lens's focus and zoom, the device's network sniffer, scenic-spot
 * points, the PTZ view range, and subscriptions to camera states, PTZ view
 * ranges and status streams and network-storage writes. Attach functions
 * answer a handle (0 on failure). Included by ClientSdk.h. */
#ifndef STROVIN_DEVICESDK_CAMERASTATESDK_H
#define STROVIN_DEVICESDK_CAMERASTATESDK_H

/* Records the callbacks and lists below point to. */
typedef struct tagNET_CAMERA_STATE_NOTIFY tagNET_CAMERA_STATE_NOTIFY;
typedef struct tagQX_OUT_PTZ_VIEW_RANGE_STATUS tagQX_OUT_PTZ_VIEW_RANGE_STATUS;
typedef struct tagQX_SNIFFER_INFO tagQX_SNIFFER_INFO;
#ifndef STROVIN_CLIENT_SDK_INTERNAL
typedef void (*fCameraStateCallBack)(LLONG lLoginID, LLONG lAttachHandle, const tagNET_CAMERA_STATE_NOTIFY* pBuf,
                                     int nBufLen, LLONG dwUser);
typedef void (*fPTZStatusProcCallBack)(LLONG lLoginID, LLONG lAttachHandle, void* pBuf, int nBufLen, LDWORD dwUser);
typedef void (*fViewRangeStateCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagQX_OUT_PTZ_VIEW_RANGE_STATUS* pBuf,
                                        int nBufLen, LDWORD dwUser);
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
typedef struct tagNET_IN_CAMERASTATE {
    uint32_t dwSize;
    int* pnChannels;
    int nChannels;
    fCameraStateCallBack cbNotify;
    long dwUser;
} tagNET_IN_CAMERASTATE;
typedef struct tagNET_OUT_CAMERASTATE {
    uint32_t dwSize;
    uint32_t nObjectID;
} tagNET_OUT_CAMERASTATE;
typedef struct tagNET_IN_VIEW_RANGE_STATE {
    uint32_t dwSize;
    int nChannel;
    fViewRangeStateCallBack cbViewRange;
    long long dwUser;
} tagNET_IN_VIEW_RANGE_STATE;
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
typedef struct tagNET_IN_PTZ_STATUS_PROC {
    uint32_t dwSize;
    int nChannel;
    fPTZStatusProcCallBack cbPTZStatusProc;
    long long dwUser;
} tagNET_IN_PTZ_STATUS_PROC;
typedef struct tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO {
    uint32_t dwSize;
    int nChannel;
    int nOffset;
    int nLimit;
} tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO;
typedef struct tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO;
typedef struct tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO;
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
#endif /* STROVIN_CLIENT_SDK_INTERNAL */
/* Read through pointers only. */
typedef struct tagNET_OUT_VIEW_RANGE_STATE tagNET_OUT_VIEW_RANGE_STATE;
typedef struct tagNET_OUT_PTZ_STATUS_PROC tagNET_OUT_PTZ_STATUS_PROC;

/* dwFocusCommand: 0 adjust once, 1 adjust continuously (both with dFocus
 * and dZoom), 2 automatic focus; reserved is not used. */
CLIENT_SDK_API BOOL CLIENT_FocusControl(LLONG lLoginID, int nChannelID, unsigned int dwFocusCommand, double dFocus,
                                        double dZoom, void* reserved, int waittime);
/* The device's sniffer id, 0 on failure. */
CLIENT_SDK_API LLONG CLIENT_StartSniffer(LLONG lLoginID, const tagQX_IN_START_SNIFFER* pInParam,
                                         tagQX_OUT_START_SNIFFER* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopSniffer(LLONG lLoginID, LLONG lSnifferID);
CLIENT_SDK_API BOOL CLIENT_GetSnifferInfo(LLONG lLoginID, const tagQX_IN_GET_SNIFFER_INFO* pInParam,
                                          tagQX_OUT_GET_SNIFFER_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachCameraState(LLONG lLoginID, const tagNET_IN_CAMERASTATE* pstInParam,
                                              tagNET_OUT_CAMERASTATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachCameraState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachViewRangeState(LLONG lLoginID, const tagNET_IN_VIEW_RANGE_STATE* pstuInViewRange,
                                                 tagNET_OUT_VIEW_RANGE_STATE* pstuOutViewRange, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachViewRangeState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_SetViewRangeByObject(LLONG lLoginID, tagNET_IN_SET_VIEW_RANGE_BY_OBJECT* pInstuParam,
                                                tagNET_OUT_SET_VIEW_RANGE_BY_OBJECT* pstuOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachPTZStatusProc(LLONG lLoginID, const tagNET_IN_PTZ_STATUS_PROC* pstuInPtzStatusProc,
                                                tagNET_OUT_PTZ_STATUS_PROC* pstuOutPtzStatusProc, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachPTZStatusProc(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_ScenicSpotGetPointInfos(LLONG lLoginID, tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO* pInstuParam,
                                                   tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO* pstuOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ScenicSpotSetPointInfo(LLONG lLoginID, tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO* pInstuParam,
                                                  tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO* pstuOutParam,
                                                  int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ScenicSpotGetCaps(LLONG lLoginID, const tagNET_IN_SCENICSPOT_GETCAPS_INFO* pInstuParam,
                                             tagNET_OUT_SCENICSPOT_GETCAPS_INFO* pstuOutParam, int nWaitTime);

#endif /* STROVIN_DEVICESDK_CAMERASTATESDK_H */
