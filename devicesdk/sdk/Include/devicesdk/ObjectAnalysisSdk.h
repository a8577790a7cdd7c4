/* Intelligent analysis and thermal devices: objects structured out of a
 * picture, searches of the device's object database and their progress
 * subscription, searches of external-sensor readings, an analysis server's
 * result, the information and capabilities of PYRN devices and the lift
 * status of HADT devices. Records begin with their dwSize; a caller copies
 * between versions by it. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_OBJECTANALYSISSDK_H
#define STROVIN_DEVICESDK_OBJECTANALYSISSDK_H

#include "devicesdk/ObjectAnalysisRecordsSdk.h"

/* ---- External-sensor readings: a search by time range, pages by token ---- */

CLIENT_SDK_API BOOL CLIENT_DetectObjectStructlize(LLONG lLoginID, const tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC* pstInParam,
                                                  tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC* pstOutParam, int nWaitTime);
/* The search's handle and token come back in the output; pages are read by
 * the handle inside the input of CLIENT_DoFindObjectStructlize. */
CLIENT_SDK_API BOOL CLIENT_StartFindObjectStructlize(LLONG lLoginID,
                                                     const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE* pstInParam,
                                                     tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFindObjectStructlize(const tagNET_IN_DOFIND_OBJECTSTRUCTLIZE* pstInParam,
                                                  tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindObjectStructlize(LLONG lFindHandle);
/* Progress of the searches named by token, pushed to the input's callback. */
CLIENT_SDK_API LLONG CLIENT_AttachObjectStructlizeFindState(LLONG lLoginID,
                                                            const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE* pstInParam,
                                                            tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE* pstOutParam,
                                                            int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachObjectStructlizeFindState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_StartFindExternalSensor(LLONG lLoginID,
                                                    const tagNET_IN_STARTFIND_EXTERNALSENSOR* pstInParam,
                                                    tagNET_OUT_STARTFIND_EXTERNALSENSOR* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFindExternalSensor(LLONG lFindHandle, const tagNET_IN_DOFIND_EXTERNALSENSOR* pstInParam,
                                                tagNET_OUT_DOFIND_EXTERNALSENSOR* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindExternalSensor(LLONG lFindHandle);

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PYRN_LIST_INFO) == 264, "tagNET_IN_PYRN_LIST_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_PYRN_INFO) == 88, "tagNET_PYRN_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_PYRN_LIST_INFO) == 5640, "tagNET_OUT_PYRN_LIST_INFO");
CLIENT_SDK_ASSERT(sizeof(tagCFG_PYRN_CAPS) == 52, "tagCFG_PYRN_CAPS");

struct tagNET_IN_PYRN_LIST_INFO;
struct tagNET_OUT_PYRN_LIST_INFO;
struct tagNET_IN_PYRN_CAPS;
struct tagCFG_PYRN_CAPS;

CLIENT_SDK_API BOOL CLIENT_SetIVSServerAnalyseResult(LLONG lLoginID, const struct tagNET_IN_SET_ANALYSERESULT_INFO* pInBuf,
                                                     struct tagNET_OUT_SET_ANALYSERESULT_INFO* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetPYRNInfo(LLONG lLoginID, const struct tagNET_IN_PYRN_LIST_INFO* pInParam,
                                       struct tagNET_OUT_PYRN_LIST_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetPYRNCaps(LLONG lLoginID, const struct tagNET_IN_PYRN_CAPS* pInParam,
                                       struct tagCFG_PYRN_CAPS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetHADTStatus(LLONG lLoginID, const struct tagNET_IN_HADT_STATUS* pInBuf,
                                         struct tagNET_OUT_HADT_STATUS* pOutBuf, int nWaitTime);

#endif
