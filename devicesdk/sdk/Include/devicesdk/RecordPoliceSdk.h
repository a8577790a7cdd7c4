/* Marks on recordings, a mobile police terminal (record management, status,
 * police identity, marked record files), and three names kept only so that
 * old callers still link: they answer 0 with last error 0x80000017 whatever
 * they are given. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_RECORDPOLICESDK_H
#define STROVIN_DEVICESDK_RECORDPOLICESDK_H

#include "devicesdk/RecordPoliceRecordsSdk.h"

/* By time or by file name, as the input says. */
CLIENT_SDK_API BOOL CLIENT_SetMarkFile(LLONG lLoginID, const struct tagNET_IN_SET_MARK_FILE* pInParam,
                                       struct tagNET_OUT_SET_MARK_FILE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMarkFileByTime(LLONG lLoginID, const struct tagNET_IN_SET_MARK_FILE_BY_TIME* pInParam,
                                             struct tagNET_OUT_SET_MARK_FILE_BY_TIME* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetMarkInfo(LLONG lLoginID, const struct tagNET_IN_GET_MARK_INFO* pInParam,
                                       struct tagNET_OUT_GET_MARK_INFO* pOutParam, int nWaitTime);
/* Action 0 starts, 1 stops the channel's recording. */
CLIENT_SDK_API BOOL CLIENT_RecMngCtrlZlw418(LLONG lLoginID, const struct tagNET_IN_REC_MNG_CTRL_ZLW418* pstRecIn,
                                            struct tagNET_OUT_REC_MNG_CTRL_ZLW418* pstRecOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetMPTStatus(LLONG lLoginID, const struct tagNET_IN_GET_MPT_STATUS* pInParam,
                                        struct tagNET_OUT_GET_MPT_STATUS* pOutParam, int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_WritePoliceID(LLONG lLoginID, const struct tagNET_IN_WRITE_POLICE_ID* pInParam,
                                         struct tagNET_OUT_WRITE_POLICE_ID* pOutParam, int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_MarkMPTRecordFile(LLONG lLoginID, const struct tagNET_IN_MARK_MPT_RECORD_FILE* pInParam,
                                             struct tagNET_OUT_MARK_MPT_RECORD_FILE* pOutParam, int dwWaitTime);

CLIENT_SDK_API LLONG CLIENT_VT_RegisterVto(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_VT_UnRegisterVto(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ControlSpecialDevice(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                                int nWaitTime);

#endif
