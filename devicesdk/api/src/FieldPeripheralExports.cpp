// Vehicle and field devices: bus states, lines and schedules, missions,
// low-rate wireless gateways, CAN buses, video-talk phone call states and
// analog alarm readings, run by the device-control, GPS and mission, and
// alarm modules.
#include "alarm/AlarmDeal.h"
#include "control/DevControl.h"
#include "control/GPSSubcrible.h"

#include "BusDispatchBinding.h"
#include "ExportFrame.h"
#include "InstalledModule.h"
#include "SubscriptionBinding.h"

using apiframe::Bridge;

namespace {
// The bridge's service type of a low-rate wireless subscription.
const int kLowRateWPanService = 7;

CGPSSubcrible& gps()
{
    return apimodules::InSlot<CGPSSubcrible>(ModuleSlot::GPSSubcrible);
}

template <class Form, class Op>
typename Form::Result onLogin(const apiframe::Call& call, LLONG login, Bridge variant, Op op)
{
    return apiframe::OnLogin<Form>(call, login, variant, apiframe::UnsupportedHandle, op);
}

// An attach whose module answers a handle or a negative error code.
long handleOrError(long answer)
{
    if (answer >= 0) return answer;
    g_Manager.SetLastError(static_cast<unsigned int>(answer));
    return 0;
}

} // namespace

#define FIELD_ENTRY(name, in, out)                                                                            \
    API_ENTER("Enter " name ". [lLoginID=%ld, " #in "=%p, " #out "=%p, nWaitTime=%d.]", lLoginID,             \
              static_cast<const void*>(in), static_cast<const void*>(out), nWaitTime)
#define HANDLE_ENTRY(name, handle) API_ENTER("Enter " name ". [" #handle "=%ld.]", handle)

CLIENT_SDK_API LLONG CLIENT_AttachBusState(LLONG lLoginID, tagNET_IN_BUS_ATTACH* pstuInBus,
                                           tagNET_OUT_BUS_ATTACH* pstuOutBus, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_AttachBusState", pstuInBus, pstuOutBus);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_AttachBusState"), lLoginID, Bridge::None, [&] {
        return apimodules::Control().AttachBusState(lLoginID, pstuInBus, pstuOutBus, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachBusState(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_DetachBusState", lAttachHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachBusState"),
                                                 [&] { return apimodules::Control().DetachBusState(lAttachHandle); });
}

CLIENT_SDK_API BOOL CLIENT_BusConfirmEvent(LLONG lLoginID, tagNET_IN_BUS_CONFIRM_EVENT* pInParam,
                                           tagNET_OUT_BUS_CONFIRM_EVENT* pOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_BusConfirmEvent", pInParam, pOutParam);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_BusConfirmEvent"), lLoginID, Bridge::None,
                                     [&] { return gps().BusConfirmEvent(lLoginID, pInParam, pOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_CheckBusLine(LLONG lLoginID, tagNET_IN_CHECK_BUS_LINE* pInParam,
                                        tagNET_OUT_CHECK_BUS_LINE* pOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_CheckBusLine", pInParam, pOutParam);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_CheckBusLine"), lLoginID, Bridge::None,
                                     [&] { return CheckBusLine(g_Manager, lLoginID, pInParam, pOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_DispatchBusLineInfo(LLONG lLoginID, tagNET_IN_DISPATCH_BUS_LINE_INFO* pInParam,
                                               tagNET_OUT_DISPATCH_BUS_LINE_INFO* pOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_DispatchBusLineInfo", pInParam, pOutParam);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_DispatchBusLineInfo"), lLoginID, Bridge::None, [&] {
        return DispatchLineInfo(g_Manager, lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_BusSchedule(LLONG lLoginID, tagNET_IN_BUS_SCHEDULE_INFO* pInParam,
                                       tagNET_OUT_BUS_SCHEDULE_INFO* pOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_BusSchedule", pInParam, pOutParam);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_BusSchedule"), lLoginID, Bridge::None,
                                     [&] { return BusSchedule(g_Manager, lLoginID, pInParam, pOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_AttachMission(LLONG lLoginID, __NET_IN_ATTACH_MISSION_PARAM* pInParam,
                                         NET_OUT_ATTACH_MISSION_PARAM* pOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_AttachMission", pInParam, pOutParam);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_AttachMission"), lLoginID, Bridge::None,
                                     [&] { return gps().AttachMission(lLoginID, pInParam, pOutParam, nWaitTime); });
}

CLIENT_SDK_API BOOL CLIENT_DetachMission(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_DetachMission", lAttachHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_DetachMission"),
                                              [&] { return gps().DetachMission(lAttachHandle); });
}

CLIENT_SDK_API BOOL CLIENT_AddMission(LLONG lLoginID, tagNET_IN_ADD_MISSION* pInParam,
                                      tagNET_OUT_ADD_MISSION* pOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_AddMission", pInParam, pOutParam);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_AddMission"), lLoginID, Bridge::None,
                                     [&] { return gps().AddMission(lLoginID, pInParam, pOutParam, nWaitTime); });
}

// The alarm module's path writes no leave line.
CLIENT_SDK_API LLONG CLIENT_AttachLowRateWPAN(LLONG lLoginID, tagNET_IN_ATTACH_LOWRATEWPAN* pstInParam,
                                              tagNET_OUT_ATTACH_LOWRATEWPAN* pstOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_AttachLowRateWPAN", pstInParam, pstOutParam);
    if (g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        const LLONG handle = g_AVDuzADEMgr.AttachLowRateWPAN(lLoginID, pstInParam, pstOutParam, nWaitTime);
        apiframe::AsHandle::Write(API_CALL("CLIENT_AttachLowRateWPAN"), handle);
        return handle;
    }
    return onLogin<apiframe::AsHandle>(API_QUIET_CALL("CLIENT_AttachLowRateWPAN"), lLoginID, Bridge::None, [&] {
        return handleOrError(apimodules::Alarm().AttachLowRateWPan(lLoginID, pstInParam, pstOutParam, nWaitTime));
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachLowRateWPAN(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_DetachLowRateWPAN", lAttachHandle);
    if (apiframe::BridgeOwnsService(lAttachHandle, apiframe::Types({kLowRateWPanService}))) {
        const BOOL result = g_AVDuzADEMgr.DetachLowRateWPAN(lAttachHandle);
        apiframe::AsBool::Write(API_CALL("CLIENT_DetachLowRateWPAN"), result);
        return result;
    }
    return apiframe::Direct<apiframe::AsBool>(API_QUIET_CALL("CLIENT_DetachLowRateWPAN"),
                                              [&] { return apimodules::Alarm().DetachLowRateWPan(lAttachHandle); });
}

CLIENT_SDK_API LLONG CLIENT_AttachCAN(LLONG lLoginID, tagNET_IN_ATTACH_CAN* pstInParam,
                                      tagNET_OUT_ATTACH_CAN* pstOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_AttachCAN", pstInParam, pstOutParam);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_AttachCAN"), lLoginID, Bridge::Refused, [&] {
        return apimodules::Control().AttachCAN(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachCAN(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_DetachCAN", lAttachHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachCAN"),
                                                 [&] { return apimodules::Control().DetachCAN(lAttachHandle); });
}

// A negative send result is kept as the last error, as every other call of
// this family keeps its own.
CLIENT_SDK_API BOOL CLIENT_SendCAN(LLONG lLoginID, tagNET_IN_SEND_CAN* pstInParam, tagNET_OUT_SEND_CAN* pstOutParam,
                                   int nWaitTime)
{
    FIELD_ENTRY("CLIENT_SendCAN", pstInParam, pstOutParam);
    return onLogin<apiframe::AsBool>(API_CALL("CLIENT_SendCAN"), lLoginID, Bridge::None,
                                     [&] { return SendCANData(g_Manager, lLoginID, pstInParam, nWaitTime); });
}

// A bridge login is refused as a device without the method.
CLIENT_SDK_API LLONG CLIENT_AttachVTPCallState(LLONG lLoginID, tagNET_IN_VTP_CALL_STATE_ATTACH* pstInParam,
                                               tagNET_OUT_VTP_CALL_STATE_ATTACH* pstOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_AttachVTPCallState", pstInParam, pstOutParam);
    if (g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_OFFERED);
        return 0;
    }
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_AttachVTPCallState"), lLoginID, Bridge::None, [&] {
        return apimodules::Control().VideoTalkPhoneCallStateAttach(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachVTPCallState(LLONG lCallStateHandle)
{
    HANDLE_ENTRY("CLIENT_DetachVTPCallState", lCallStateHandle);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_DetachVTPCallState"), [&] {
        return apimodules::Control().VideoTalkPhoneCallStateDetach(lCallStateHandle);
    });
}

CLIENT_SDK_API LLONG CLIENT_AttachAnalogAlarmData(LLONG lLoginID, tagNET_IN_ANALOGALARM_DATA* pInParam,
                                                  tagNET_OUT_ANALOGALARM_DATA* pOutParam, int nWaitTime)
{
    FIELD_ENTRY("CLIENT_AttachAnalogAlarmData", pInParam, pOutParam);
    return onLogin<apiframe::AsHandle>(API_CALL("CLIENT_AttachAnalogAlarmData"), lLoginID, Bridge::None, [&] {
        return apimodules::Alarm().AttachAnalgoAlarmData(lLoginID, pInParam, pOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_DetachAnalogAlarmData(LLONG lAttachHandle)
{
    HANDLE_ENTRY("CLIENT_DetachAnalogAlarmData", lAttachHandle);
    return apiframe::Direct<apiframe::AsVerdict>(API_CALL("CLIENT_DetachAnalogAlarmData"),
                                                 [&] { return apimodules::Alarm().DetachAnalogAlarmData(lAttachHandle); });
}

#undef FIELD_ENTRY
#undef HANDLE_ENTRY
