/* SCADA points of a monitoring host (subscription, search, thresholds and
 * values), a channel's video-analysis state, a SIM card's data flux, a
 * snapshot taken for an event, and the traffic-camera state, raw heat-map
 * and drone subscriptions. Records begin with their dwSize, by which a
 * caller copies between versions; a pushed record without one arrives
 * with its size. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_POINTSTATESDK_H
#define STROVIN_DEVICESDK_POINTSTATESDK_H

#include "devicesdk/PointStateRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_START_FIND) == 152, "tagNET_IN_SCADA_START_FIND");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_POINT_BY_ID_INFO) == 116, "tagNET_SCADA_POINT_BY_ID_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOANALYSE_STATE) == 136, "tagNET_VIDEOANALYSE_STATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_RAWSTREAM_NOTIFY_INFO) == 584, "tagNET_RAWSTREAM_NOTIFY_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RAWSTREAM_ATTACH_INFO) == 24, "tagNET_IN_RAWSTREAM_ATTACH_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_UAVINFO) == 24, "tagNET_IN_ATTACH_UAVINFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_ID_THRESHOLD_INFO) == 56, "tagNET_SCADA_ID_THRESHOLD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_GET_THRESHOLD) == 32840, "tagNET_IN_SCADA_GET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCADA_GET_THRESHOLD) == 24, "tagNET_OUT_SCADA_GET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_SET_THRESHOLD) == 80, "tagNET_IN_SCADA_SET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCADA_SET_THRESHOLD) == 65548, "tagNET_OUT_SCADA_SET_THRESHOLD");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_POINT_SET_INFO) == 80, "tagNET_SCADA_POINT_SET_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SCADA_POINT_SET_INFO_LIST) == 10280, "tagNET_IN_SCADA_POINT_SET_INFO_LIST");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SCADA_POINT_SET_INFO_LIST) == 8204, "tagNET_OUT_SCADA_POINT_SET_INFO_LIST");
CLIENT_SDK_ASSERT(sizeof(tagNET_SIM_CARD_DAY_FLUX) == 544, "tagNET_SIM_CARD_DAY_FLUX");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SIM_CARD_FLUX_INFO) == 3856, "tagNET_OUT_SIM_CARD_FLUX_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_NOTIFY_POINT_INFO) == 372, "tagNET_SCADA_NOTIFY_POINT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SCADA_NOTIFY_POINT_INFO_LIST) == 95240, "tagNET_SCADA_NOTIFY_POINT_INFO_LIST");
CLIENT_SDK_ASSERT(sizeof(tagNET_WORKSTATE) == 1840, "tagNET_WORKSTATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_REMOTECAMERA_NOTIFY_INFO) == 18640, "tagNET_REMOTECAMERA_NOTIFY_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_UAVMISSION_STATE) == 16, "tagNET_UAVMISSION_STATE");

struct tagNET_IN_SCADA_ATTACH_INFO;
struct tagNET_OUT_SCADA_ATTACH_INFO;
struct tagNET_IN_SCADA_START_FIND;
struct tagNET_OUT_SCADA_START_FIND;
struct tagNET_IN_SCADA_DO_FIND;
struct tagNET_OUT_SCADA_DO_FIND;
struct tagNET_IN_SCADA_GET_THRESHOLD;
struct tagNET_OUT_SCADA_GET_THRESHOLD;
struct tagNET_IN_SCADA_SET_THRESHOLD;
struct tagNET_OUT_SCADA_SET_THRESHOLD;
struct tagNET_IN_SCADA_POINT_SET_INFO_LIST;
struct tagNET_OUT_SCADA_POINT_SET_INFO_LIST;
struct __NET_IN_ATTACH_VIDEOANALYSE_STATE;
struct __NET_OUT_ATTACH_VIDEOANALYSE_STATE;
struct tagNET_IN_SIM_CARD_FLUX_INFO;
struct tagNET_OUT_SIM_CARD_FLUX_INFO;
struct tagNET_IN_SNAP_BY_EVENT;
struct tagNET_OUT_SNAP_BY_EVENT;
struct tagNET_IN_REMOTECAMERA_ATTACH_INFO;
struct tagNET_OUT_REMOTECAMERA_ATTACH_INFO;
struct tagNET_IN_RAWSTREAM_ATTACH_INFO;
struct tagNET_OUT_RAWSTREAM_ATTACH_INFO;
struct tagNET_IN_ATTACH_UAVINFO;
struct tagNET_OUT_ATTACH_UAVINFO;
struct tagNET_IN_ATTACH_UAVPARAM;
struct tagNET_OUT_ATTACH_UAVPARAM;
struct tagNET_IN_ATTACH_UAVMISSION_STATE;
struct tagNET_OUT_ATTACH_UAVMISSION_STATE;

CLIENT_SDK_API LLONG CLIENT_SCADAAttachInfo(LLONG lLoginID, const struct tagNET_IN_SCADA_ATTACH_INFO* pInParam,
                                            struct tagNET_OUT_SCADA_ATTACH_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADADetachInfo(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_StartFindSCADA(LLONG lLoginID, const struct tagNET_IN_SCADA_START_FIND* pInParam,
                                           struct tagNET_OUT_SCADA_START_FIND* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFindSCADA(LLONG lFindHandle, const struct tagNET_IN_SCADA_DO_FIND* pInParam,
                                       struct tagNET_OUT_SCADA_DO_FIND* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindSCADA(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_SCADAGetThreshold(LLONG lLoginID, const struct tagNET_IN_SCADA_GET_THRESHOLD* pInParam,
                                             struct tagNET_OUT_SCADA_GET_THRESHOLD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADASetThreshold(LLONG lLoginID, const struct tagNET_IN_SCADA_SET_THRESHOLD* pInParam,
                                             struct tagNET_OUT_SCADA_SET_THRESHOLD* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADASetInfo(LLONG lLoginID, const struct tagNET_IN_SCADA_POINT_SET_INFO_LIST* pInParam,
                                        struct tagNET_OUT_SCADA_POINT_SET_INFO_LIST* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AttachVideoAnalyseState(LLONG lLoginID,
                                                   const struct __NET_IN_ATTACH_VIDEOANALYSE_STATE* pstInParam,
                                                   struct __NET_OUT_ATTACH_VIDEOANALYSE_STATE* pstOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachVideoAnalyseState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_GetSimCardFlux(LLONG lLoginID, const struct tagNET_IN_SIM_CARD_FLUX_INFO* pNetDataIn,
                                          struct tagNET_OUT_SIM_CARD_FLUX_INFO* pNetDataOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SnapPictureByEvent(LLONG lLoginID, const struct tagNET_IN_SNAP_BY_EVENT* pInParam,
                                              struct tagNET_OUT_SNAP_BY_EVENT* pOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachRemoteCameraState(LLONG lLoginID,
                                                    const struct tagNET_IN_REMOTECAMERA_ATTACH_INFO* pInParam,
                                                    struct tagNET_OUT_REMOTECAMERA_ATTACH_INFO* pOutParam,
                                                    int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachRemoteCameraState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachHeatMapRawStream(LLONG lLoginID,
                                                   const struct tagNET_IN_RAWSTREAM_ATTACH_INFO* pInParam,
                                                   struct tagNET_OUT_RAWSTREAM_ATTACH_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachHeatMapRawStream(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachUAVInfo(LLONG lLoginID, const struct tagNET_IN_ATTACH_UAVINFO* pstuInParam,
                                          struct tagNET_OUT_ATTACH_UAVINFO* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachUAVInfo(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachUAVParam(LLONG lLoginID, const struct tagNET_IN_ATTACH_UAVPARAM* pstuInParam,
                                           struct tagNET_OUT_ATTACH_UAVPARAM* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachUAVParam(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachUAVMissonState(LLONG lLoginID,
                                                 const struct tagNET_IN_ATTACH_UAVMISSION_STATE* pstuInParam,
                                                 struct tagNET_OUT_ATTACH_UAVMISSION_STATE* pstuOutParam,
                                                 int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DettachUAVMissonState(LLONG lAttachHandle);

#endif /* STROVIN_DEVICESDK_POINTSTATESDK_H */
