/* Typed configurations by operate type (an array of equal-sized versioned
 * records in the caller's buffer), the device's defaults, JSON texts passed
 * to the device unchanged, and what a device says of itself or is told:
 * network resource statistics, operator, self-check, door-bell ring files,
 * position, the users of a matrix's cameras, the user key, a 360-degree
 * camera's media mode, the low-rate wireless power, parking-space light
 * plans and a bus's work plan. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_CONFIGTRANSMITSDK_H
#define STROVIN_DEVICESDK_CONFIGTRANSMITSDK_H

#include "devicesdk/ConfigTransmitRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_SELTCHECK_INFO) == 4, "tagNET_IN_GET_SELTCHECK_INFO");

typedef struct tagNET_IN_GET_SELTCHECK_INFO tagNET_IN_GET_SELTCHECK_INFO;
typedef struct __NET_SELFCHECK_INFO NET_SELFCHECK_INFO;

/* The element count is dwOutBufferSize (dwInBufferSize) divided by the first
 * element's dwSize; every element carries its dwSize. */
CLIENT_SDK_API BOOL CLIENT_GetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szOutBuffer,
                                     unsigned int dwOutBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szInBuffer,
                                     unsigned int dwInBufferSize, int waittime, int* restart);
CLIENT_SDK_API BOOL CLIENT_GetDevDefaultConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* lpOutBuffer,
                                               unsigned int dwOutBufferSize, int nWaittime);
/* emType 0 only: the network resource statistics. */
CLIENT_SDK_API BOOL CLIENT_RPC_NetApp(LLONG lLoginID, int emType, const void* pstuIn, void* pstuOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_TransmitInfoDirectly(LLONG lLoginID, const struct tagNET_IN_TRANSMIT_DIRECTLY* pstInTransmit,
                                                struct tagNET_OUT_TRANSMIT_DIRECTLY* pstOutTransmit, int nWaittime);
CLIENT_SDK_API BOOL CLIENT_GetOperatorName(LLONG lLoginID, const struct tagNET_IN_GET_OPERATOR_NAME* pInParam,
                                           struct tagNET_OUT_GET_OPERATOR_NAME* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSelfCheckInfo(LLONG lLoginID, const struct tagNET_IN_GET_SELTCHECK_INFO* pInParam,
                                            NET_SELFCHECK_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetRingFileList(LLONG lLoginID, struct tagNET_IN_GET_RINGFILELIST* pstuInParam,
                                           struct tagNET_OUT_GET_RINGFILELIST* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetDevicePosition(LLONG lLoginID, const struct tagNET_IN_SET_DEVICE_POSITION* pInParam,
                                             struct tagNET_OUT_SET_DEVICE_POSITION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDevicePosition(LLONG lLoginID, const struct tagNET_IN_GET_DEVICE_POSITION* pInParam,
                                             struct tagNET_OUT_GET_DEVICE_POSITION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatrixGetCameraUsers(LLONG lLoginID,
                                                const struct tagNET_IN_MATRIX_GET_CAMERA_USERS* pInParam,
                                                struct tagNET_OUT_MATRIX_GET_CAMERA_USERS* pOutParam,
                                                unsigned int dwWaitTime);
/* The key text (at most 127 characters after the input's dwSize) stays
 * with the login; nothing is sent to the device. */
CLIENT_SDK_API BOOL CLIENT_SetDeviceUkey(LLONG lLoginID, const void* pInBuf, void* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetTorvane360MediaMode(LLONG lLoginID,
                                                  const struct tagNET_IN_SET_TORVANE360_MEDIAMODE* pstInParam,
                                                  struct tagNET_OUT_SET_TORVANE360_MEDIAMODE* pstOutParam,
                                                  int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetLowRateWPANPower(LLONG lLoginID, const struct tagNET_IN_SET_LOWRATEWPAN_POWER* pstInParam,
                                               void* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetParkingSpaceLightPlan(LLONG lLoginID,
                                                    const struct tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN* pNetDataIn,
                                                    struct tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN* pNetDataOut,
                                                    int nWaitTime);
/* The output is not written. */
CLIENT_SDK_API BOOL CLIENT_DispatchWorkPlan(LLONG lLoginID, const struct tagNET_IN_BUS_DISPATCH_WORK_PLAN* pstInParam,
                                            void* pstOutParam, int nWaitTime);

#endif
