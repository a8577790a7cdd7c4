// Alarm outputs, extension modules, the telephone line check, event logs and
// links, and the restored-event and point-of-sale subscriptions.
#include "alarm/AlarmDeal.h"
#include "control/DevControl.h"
#include "newconfig/DevNewConfig.h"

#include "LoginVariants.h"
#include "Modules.h"

using apiframe::AsBool;
using apiframe::AsHandle;
using variant::Refusal;

CLIENT_SDK_API BOOL CLIENT_SetAlarmOut(LLONG lLoginID, const tagNET_IN_SET_ALARMOUT* pInBuf,
                                       tagNET_OUT_SET_ALARMOUT* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetAlarmOut. [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID, pInBuf,
              pOutBuf, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_SetAlarmOut"), lLoginID, [&] {
        return apimodules::Control().SetAlarmOut(lLoginID, pInBuf, pOutBuf, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetExModuleState(LLONG lLoginID, const tagNET_IN_EXMODULE_INFO* pInParam,
                                            tagNET_OUT_EXMODULE_INFO_ALL* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetExModuleState. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_GetExModuleState"), lLoginID, [&] {
        return apimodules::Alarm().GetExModuleState(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_ManualCheckPSTN(LLONG lLoginID, const tagNET_IN_PSTN_MANUALCHECK_STATE* pInBuf,
                                           tagNET_OUT_PSTN_MANUALCHECK_STATE* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_ManualCheckPSTN. [lLoginID=%ld, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID, pInBuf,
              pOutBuf, nWaitTime);
    return variant::OnRefusedLogin<AsBool>(API_CALL("CLIENT_ManualCheckPSTN"), lLoginID, [&] {
        return apimodules::Control().ManualCheckPSTN(lLoginID, pInBuf, pOutBuf, nWaitTime);
    });
}

// Only the outside library keeps an event log; a login of the SDK's own
// manager is not one of its handles.
CLIENT_SDK_API BOOL CLIENT_GetEventLog(LLONG lLoginID, const tagNET_IN_GET_ALARM_EVENT_LOG* pstuInParam,
                                       tagNET_OUT_GET_ALARM_EVENT_LOG* pstuOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetEventLog. [lLoginID=%ld, pstuInParam=%p, pstuOutParam=%p, nWaitTime=%d.]", lLoginID,
              pstuInParam, pstuOutParam, nWaitTime);
    if (!g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        apiframe::RejectLogin(lLoginID);
        return FALSE;
    }
    const apiframe::Call call = API_CALL("CLIENT_GetEventLog");
    const BOOL result = g_AVDuzADEMgr.GetEventLog(lLoginID, pstuInParam, pstuOutParam, nWaitTime);
    AsBool::Write(call, result);
    return result;
}

CLIENT_SDK_API BOOL CLIENT_GetEventLink(LLONG lLoginID, const tagNET_IN_EVENT_LINK* pInParam,
                                        tagNET_OUT_EVENT_LINK* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_getEventLink. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              pInParam, pOutParam, nWaitTime);
    return variant::OnManagerLogin<AsBool>(API_CALL("CLIENT_getEventLink"), lLoginID, [&] {
        return family::on(family::devNewConfig(), [&](CDevNewConfig& m) {
            return m.GetEventLink(lLoginID, pInParam, pOutParam, nWaitTime);
        });
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachEventRestore(LLONG lLoginID, const tagNET_IN_ATTACH_EVENT_RESTORE* pInParam,
                                               int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachEventRestore. [lLoginID=%ld, pInParam=%p, nWaitTime=%d.]", lLoginID, pInParam,
              nWaitTime);
    return variant::OnRefusedLogin<AsHandle>(API_CALL("CLIENT_AttachEventRestore"), lLoginID, [&] {
        return apimodules::Alarm().AttachEventRestore(lLoginID, pInParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachEventRestore(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachEventRestore. [lAttachHandle=%ld.]", lAttachHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachEventRestore"), [&] {
        return apimodules::Alarm().DetachEventRestore(lAttachHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachPosTrade(LLONG lLoginID, const tagNET_IN_POS_TRADE_ATTACH* pInParam,
                                           tagNET_OUT_POS_TRADE_ATTACH* pOutParam, int nWaitTime)
{
    return variant::Quietly(lLoginID, [&] {
        return apimodules::Control().PosTradeAttach(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachPosTrade(LLONG lAttachHandle)
{
    const int result = apimodules::Control().PosTradeDetach(lAttachHandle);
    if (result >= 0) return TRUE;
    g_Manager.SetLastError(static_cast<unsigned int>(result));
    return FALSE;
}
