#include "FamilyControlBinding.h"

#include "ControlBindingSupport.h"
#include "control/FamilyControlCalls.h"
#include "events/LowRateWPANControlRequests.h"
#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "peripheral/AccessControlManagerRequests.h"
#include "peripheral/AttendanceRequests.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "storage/RecordStateRequests.h"

namespace {
const int kExchangeReplySize = 10240;

using ctlbind::deviceOf;

// The caller's input in a zeroed current version, as far as both sizes
// reach (a size of 1 to 3 copies nothing and the zeroed copy goes).
template <class In>
In inputCopy(const void* in)
{
    In copy = CurrentVersion<In>();
    _ParamConvert(*static_cast<const In*>(in), copy);
    return copy;
}

template <class Request, class In>
int sendOnDevice(CManager& manager, long login, Request& request, const void* in, int waitMs)
{
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), inputCopy<In>(in));
    return manager.JsonRpcCall(deviceOf(login), &request, waitMs, nullptr, 0, nullptr, 0);
}

// The access-control manager's rows: those with an answer copy it back on
// success (the log status whatever the result).
template <class Request, class In>
int sendOnly(CManager& manager, long login, const void* in, void*, int waitMs)
{
    Request request;
    return sendOnDevice<Request, In>(manager, login, request, in, waitMs);
}

template <class Request, class In, class Out, bool always = false>
int answered(CManager& manager, long login, const void* in, void* out, int waitMs)
{
    Request request;
    const int result = sendOnDevice<Request, In>(manager, login, request, in, waitMs);
    if (result >= 0 || always) _ParamConvert(request.m_stuOut, *static_cast<Out*>(out));
    return result;
}

// Its answer (megabytes) is on the heap; without it nothing is sent and the
// caller's output stays untouched.
int subControllerInfo(CManager& manager, long login, const void* in, void* out, int waitMs)
{
    ReqAccessCTLManagerGetInfo request;
    if (!request.Allocated()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = sendOnDevice<ReqAccessCTLManagerGetInfo, tagNET_IN_GET_SUB_CONTROLLER_INFO>(manager, login,
                                                                                                   request, in, waitMs);
    if (result >= 0) _ParamConvert(*request.m_pstuOut, *static_cast<tagNET_OUT_GET_SUB_CONTROLLER_INFO*>(out));
    return result;
}

using AccessRow = int (*)(CManager&, long, const void*, void*, int);

const AccessRow kAccessRows[] = {
    answered<ReqAccessCTLManagerAddDeivce, tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE,
             tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE>,
    sendOnly<ReqAccessCTLManagerModifyDeivce, tagNET_IN_ACCESS_CTL_MANAGER_MODIFYDEVICE>,
    answered<ReqAccessCTLManagerRemoveDeivce, tagNET_IN_ACCESS_CTL_MANAGER_REMOVEDEVICE,
             tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE>,
    subControllerInfo,
    answered<ReqAccessCTLManagerGetState, tagNET_IN_GET_SUB_CONTROLLER_STATE, tagNET_OUT_GET_SUB_CONTROLLER_STATE>,
    sendOnly<ReqAccessCTLManagerSetRepeatEnterRoute, tagNET_IN_SET_REPEAT_ENTERROUTE>,
    answered<ReqAccessCTLManagerGetRepeatEnterRoute, tagNET_IN_GET_REPEAT_ENTERROUTE,
             tagNET_OUT_GET_REPEAT_ENTERROUTE>,
    sendOnly<ReqAccessCTLManagerSetABLockRoute, tagNET_IN_SET_ABLOCK_ROUTE>,
    answered<ReqAccessCTLManagerGetABLockRoute, tagNET_IN_GET_ABLOCK_ROUTE, tagNET_OUT_GET_ABLOCK_ROUTE>,
    answered<ReqAccessCTLManagerGetLogState, tagNET_IN_GET_LOGSTATUS, tagNET_OUT_GET_LOGSTATUS, true>,
    sendOnly<ReqAccessCTLManagerSyncOfflineLog, tagNET_IN_SYNCHRO_OFFLINE_LOG>,
    answered<ReqAccessCTLManagerSyncTime, tagNET_IN_SYNCHRO_CONTROLLER_TIME, tagNET_OUT_SYNCHRO_CONTROLLER_TIME>,
};

int accessControlManager(CManager& manager, long login, int type, const void* in, void* out, int waitMs)
{
    if (type < 0 || type >= static_cast<int>(sizeof kAccessRows / sizeof kAccessRows[0]))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return kAccessRows[type](manager, login, in, out, waitMs);
}

// Add and modify: the photo, when there is one, is the packet's binary part.
template <class Request>
int sendUser(CManager& manager, long login, const void* in, int waitMs)
{
    const tagNET_IN_ATTENDANCE_ADDUSER copy = inputCopy<tagNET_IN_ATTENDANCE_ADDUSER>(in);
    const int length = copy.stuUserInfo.nPhotoLength;
    if (copy.pbyPhotoData && length == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "nPhotoLength error, nPhotoLength == 0");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!copy.pbyPhotoData && length != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pbyPhotoData null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // Never a byte count: a negative length is refused before anything goes.
    if (length < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "nPhotoLength error, nPhotoLength = %d",
                length);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    Request request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), copy);
    return manager.JsonRpcCall(deviceOf(login), &request, waitMs, reinterpret_cast<unsigned char*>(copy.pbyPhotoData),
                               static_cast<unsigned int>(length), nullptr, 0);
}

int getUser(CManager& manager, long login, const void* in, void* out, int waitMs)
{
    auto* caller = static_cast<tagNET_OUT_ATTENDANCE_GetUSER*>(out);
    tagNET_OUT_ATTENDANCE_GetUSER copy = CurrentVersion<tagNET_OUT_ATTENDANCE_GetUSER>();
    _ParamConvert(*caller, copy);
    // A negative capacity would read as a huge one.
    if (copy.nMaxLength <= 0 || !copy.pbyPhotoData) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Parameter invalid, nMaxLength = %d, pbyPhotoData = %p", copy.nMaxLength,
                static_cast<void*>(copy.pbyPhotoData));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqAttendanceGetUser request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind),
                           inputCopy<tagNET_IN_ATTENDANCE_GetUSER>(in));
    tagNET_JSON_PRC_BIN_OUT photo{reinterpret_cast<unsigned char*>(copy.pbyPhotoData),
                                  static_cast<unsigned int>(copy.nMaxLength), 0, 0};
    const int result = manager.JsonRpcCall(deviceOf(login), &request, waitMs, nullptr, 0, &photo, 0);
    if (result < 0) return result;
    copy.stuUserInfo = request.GetOutput().stuUserInfo;
    // What came, not what the text claims: the caller may retry with room for it.
    copy.stuUserInfo.nPhotoLength = static_cast<int>(photo.nBinLen);
    _ParamConvert(copy, *caller);
    return result;
}

int attendance(CManager& manager, long login, AttendanceCall call, const void* in, void* out, int waitMs)
{
    switch (call) {
    case AttendanceCall::AddUser: return sendUser<CReqAttendanceAddUser>(manager, login, in, waitMs);
    case AttendanceCall::ModifyUser: return sendUser<CReqAttendanceModifyUser>(manager, login, in, waitMs);
    case AttendanceCall::DelUser: {
        CReqAttendanceDelUser request;
        return sendOnDevice<CReqAttendanceDelUser, tagNET_IN_ATTENDANCE_DELUSER>(manager, login, request, in, waitMs);
    }
    case AttendanceCall::GetUser: return getUser(manager, login, in, out, waitMs);
    }
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

// The matrix module's exchange on object 0; a wait of 0 or less is the
// device's information wait there.
int exchange(long login, IREQ& request, const tagReqPublicParam& param, int waitMs)
{
    return MatrixFunMdl().BlockCommunicate(deviceOf(login), &request, static_cast<int>(param.nRequestId >> 8), waitMs,
                                           kExchangeReplySize, nullptr, 0, 1);
}

int recordState(CManager&, long login, const void* in, void* out, int waitMs)
{
    auto* caller = static_cast<tagNET_OUT_GET_RECORD_STATE*>(out);
    tagNET_OUT_GET_RECORD_STATE answer = CurrentVersion<tagNET_OUT_GET_RECORD_STATE>();
    _ParamConvert(*caller, answer); // what the reply does not carry keeps the caller's value
    const tagReqPublicParam param = GetReqPublicParam(login, 0, kJsonRpcChannelKind);
    CReqGetRecordState request;
    request.SetRequestInfo(param, inputCopy<tagNET_IN_GET_RECORD_STATE>(in), answer);
    const int result = exchange(login, request, param, waitMs);
    if (result >= 0) _ParamConvert(request.Output(), *caller);
    return result;
}

int lowRateWPANPower(CManager&, long login, const void* in, void*, int waitMs)
{
    const tagReqPublicParam param = GetReqPublicParam(login, 0, kJsonRpcChannelKind);
    CReqSetLowRateWPANPower request;
    request.SetRequestInfo(param, inputCopy<tagNET_IN_SET_LOWRATEWPAN_POWER>(in));
    return exchange(login, request, param, waitMs);
}

} // namespace

void BindFamilyControls()
{
    FamilyControlCalls calls;
    calls.AccessControlManager = accessControlManager;
    calls.Attendance = attendance;
    calls.RecordState = recordState;
    calls.LowRateWPANPower = lowRateWPANPower;
    SetFamilyControlCalls(calls);
}
