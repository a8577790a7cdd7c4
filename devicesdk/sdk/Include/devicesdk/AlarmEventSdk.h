/* Alarms, events and pushed states: an alarm output set, the extension
 * modules and the telephone line of an alarm host, a bridge login's event
 * log, the actions linked to events, and the subscriptions to restored
 * events and point-of-sale trade data. Attach functions answer a handle
 * (0 on failure, the last error set); records begin with their dwSize.
 * Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_ALARMEVENTSDK_H
#define STROVIN_DEVICESDK_ALARMEVENTSDK_H

#include "devicesdk/AlarmEventRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_ALARM_EVENT_LOG) == 8, "tagNET_IN_GET_ALARM_EVENT_LOG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_ALARM_EVENT_LOG) == 24, "tagNET_OUT_GET_ALARM_EVENT_LOG");

struct tagNET_IN_GET_ALARM_EVENT_LOG;
struct tagNET_OUT_GET_ALARM_EVENT_LOG;

CLIENT_SDK_API BOOL CLIENT_SetAlarmOut(LLONG lLoginID, const struct tagNET_IN_SET_ALARMOUT* pInBuf,
                                       struct tagNET_OUT_SET_ALARMOUT* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetExModuleState(LLONG lLoginID, const struct tagNET_IN_EXMODULE_INFO* pInParam,
                                            struct tagNET_OUT_EXMODULE_INFO_ALL* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ManualCheckPSTN(LLONG lLoginID, const struct tagNET_IN_PSTN_MANUALCHECK_STATE* pInBuf,
                                           struct tagNET_OUT_PSTN_MANUALCHECK_STATE* pOutBuf, int nWaitTime);
/* Served by the outside AV network library only: any other login is refused. */
CLIENT_SDK_API BOOL CLIENT_GetEventLog(LLONG lLoginID, const struct tagNET_IN_GET_ALARM_EVENT_LOG* pstuInParam,
                                       struct tagNET_OUT_GET_ALARM_EVENT_LOG* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEventLink(LLONG lLoginID, const struct tagNET_IN_EVENT_LINK* pInParam,
                                        struct tagNET_OUT_EVENT_LINK* pOutParam, int nWaitTime);
/* Events the device kept while the client was away are replayed to the
 * message callback (CLIENT_SetDVRMessCallBackEx1) and acknowledged, until
 * the detach. */
CLIENT_SDK_API LLONG CLIENT_AttachEventRestore(LLONG lLoginID, const struct tagNET_IN_ATTACH_EVENT_RESTORE* pInParam,
                                               int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachEventRestore(LLONG lAttachHandle);
/* Trade data of a point-of-sale source; these two write no log line. */
CLIENT_SDK_API LLONG CLIENT_AttachPosTrade(LLONG lLoginID, const struct tagNET_IN_POS_TRADE_ATTACH* pInParam,
                                           struct tagNET_OUT_POS_TRADE_ATTACH* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachPosTrade(LLONG lAttachHandle);

#endif
