/* SCADA points of a monitoring host (subscription, search, thresholds and
 * values), a channel's video-analysis state, a SIM card's data flux, a
 * snapshot taken for an event, and the traffic-camera state, raw heat-map
 * and drone subscriptions. Records begin with their dwSize; they are
 * declared here only, so a C caller lays them out itself.
 * Included by ClientSdk.h. */
#ifndef STROVIN_DEVICESDK_POINTSTATESDK_H
#define STROVIN_DEVICESDK_POINTSTATESDK_H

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
