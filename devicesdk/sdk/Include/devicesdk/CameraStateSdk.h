/* A lens's focus and zoom, the device's network sniffer, scenic-spot
 * points, the PTZ view range, and subscriptions to camera states, PTZ view
 * ranges and status streams and network-storage writes. Attach functions
 * answer a handle (0 on failure). Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_CAMERASTATESDK_H
#define STROVIN_DEVICESDK_CAMERASTATESDK_H

#include "devicesdk/CameraStateRecordsSdk.h"

typedef struct tagNET_OUT_VIEW_RANGE_STATE tagNET_OUT_VIEW_RANGE_STATE;
typedef struct tagNET_OUT_PTZ_STATUS_PROC tagNET_OUT_PTZ_STATUS_PROC;

CLIENT_SDK_ASSERT(sizeof(tagNET_CAMERA_STATE_NOTIFY) == 12, "tagNET_CAMERA_STATE_NOTIFY");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_PTZ_VIEW_RANGE_STATUS) == 32, "tagQX_OUT_PTZ_VIEW_RANGE_STATUS");
CLIENT_SDK_ASSERT(sizeof(tagQX_SNIFFER_INFO) == 8, "tagQX_SNIFFER_INFO");
CLIENT_SDK_ASSERT(sizeof(NET_SCENICSPOT_POINT_INFO) == 128, "NET_SCENICSPOT_POINT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO) == 32780, "tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO) == 104, "tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO");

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
