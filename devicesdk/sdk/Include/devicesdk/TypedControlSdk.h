/* Operations chosen by a code or a name: the extended control and the
 * generic finds, video joining, the method-support query, configuration for
 * web pages, one registered connection closed, the SDK log, and the
 * wide-view, special-control, arming, master-slave, driving-test text and
 * notification operations. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_TYPEDCONTROLSDK_H
#define STROVIN_DEVICESDK_TYPEDCONTROLSDK_H

#include "devicesdk/TypedControlRecordsSdk.h"

typedef struct tagLogSetPrintInfo tagLogSetPrintInfo;
CLIENT_SDK_ASSERT(sizeof(tagLogSetPrintInfo) == 292, "tagLogSetPrintInfo");

/* Codes from 0x10000 on (but 0x10011-0x10013) select a request of the
 * control table; the others are those of CLIENT_ControlDevice, whose
 * pOutBuf is not used. */
CLIENT_SDK_API BOOL CLIENT_ControlDeviceEx(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
/* Type 0 radiometry records, 1 POS exchanges. */
CLIENT_SDK_API BOOL CLIENT_StartFind(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFind(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFind(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
/* 0 join status, 1 calibration points, 2 calibrate. */
CLIENT_SDK_API BOOL CLIENT_OperateVideoJoin(LLONG lLoginID, int emType, void* pstInParam, void* pstOutParam,
                                            int nWaitTime);
/* *pResult (when given) is 1 when the device lists the method, else 0; an
 * unlisted method is FALSE with 0x8000004F. */
CLIENT_SDK_API BOOL CLIENT_QueryRpcMethod(LLONG lLoginID, const char* pszMethod, int* pResult, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                                 unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                                 unsigned int dwInBufferSize, int* error, int* restart, int waittime);
/* Closes the connection a device registered on listening server lHandle
 * from pchDevIP:wPort under the identity text pParam. */
CLIENT_SDK_API BOOL CLIENT_CloseRegConnect(LLONG lHandle, char* pchDevIP, uint16_t wPort, void* pParam);
CLIENT_SDK_API BOOL CLIENT_LogOpen(tagLogSetPrintInfo* pLogInfo);
CLIENT_SDK_API BOOL CLIENT_LogClose(void);

/* Wide-view generation, 0-5: start, stop, progress, image, wide-view and
 * PTZ coordinates. */
CLIENT_SDK_API BOOL CLIENT_WideViewCtrl(LLONG lLoginID, int emCtrlType, void* pstuInParam, void* pstuOutParam,
                                        int nWaitTime);
/* 0: flush the record files. */
CLIENT_SDK_API BOOL CLIENT_DevSpecialCtrl(LLONG lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetDefenceArmMode(LLONG lLoginID, tagNET_IN_SET_DEFENCEMODE* pInBuf,
                                             tagNET_OUT_SET_DEFENCEMODE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDefenceArmMode(LLONG lLoginID, tagNET_IN_GET_DEFENCEMODE* pInBuf,
                                             tagNET_OUT_GET_DEFENCEMODE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSubSystemArmMode(LLONG lLoginID, tagNET_IN_GET_SUBSYSTEMMODE* pInBuf,
                                               tagNET_OUT_GET_SUBSYSTEMMODE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSubSystemArmMode(LLONG lLoginID, tagNET_IN_SET_SUBSYSTEMMODE* pInBuf,
                                               tagNET_OUT_SET_SUBSYSTEMMODE* pOutBuf, int nWaitTime);
/* 0-4: open, locate, track, close, locate a rectangle. */
CLIENT_SDK_API BOOL CLIENT_OperateMasterSlaveGroup(LLONG lLoginID, int emOperateType, void* pInParam,
                                                   void* pOutParam, int nWaitTime);
/* 0-6: add, get, modify, delete a text; add, get, delete a picture. */
CLIENT_SDK_API BOOL CLIENT_OperateTestOSD(LLONG lLoginID, int emOperateType, void* pInParam, void* pOutParam,
                                          int nWaitTime);
/* 1: a patrol status. */
CLIENT_SDK_API BOOL CLIENT_SendNotifyToDev(LLONG lLoginID, int emNotifyType, void* pInParam, void* pOutParam,
                                           unsigned int nWaitTime);

#endif /* STROVIN_DEVICESDK_TYPEDCONTROLSDK_H */
