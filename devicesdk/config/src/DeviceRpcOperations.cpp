// The single JSON-RPC operations of the legacy module: each checks its
// caller's structures, sends one request on the named service object (after
// creating an instance where the operation needs one) and fills the caller's
// output as far as both size fields reach. Operations whose name tables or
// reply readers belong to families above this one answer CLIENT_ERR_NOT_SUPPORTED after
// their own checks until those families register them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/SecretBuffer.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/AuthorityClassify.h"
#include "rpc/LegacyOperationTypes.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "rpc/ProtocolManager.h"
#include "rpc/PyrnRequests.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqResetWebPwd.h"
#include "rpc/SelfCheckInfo.h"

// Inputs without parameters write "params": null; outputs that carry
// nothing back read nothing.
template <>
struct reqres_params<tagNET_IN_GET_OPERATOR_NAME> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_HADT_STATUS> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_GET_SELTCHECK_INFO> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
template <>
struct reqres_params<tagNET_IN_GET_RINGFILELIST> {
    static constexpr ParamsKind kind = ParamsKind::None;
};
#define READS_NOTHING(Out)                                                                                             \
    template <>                                                                                                        \
    struct reqres_reply<Out> {                                                                                         \
        static constexpr ReplyKind kind = ReplyKind::None;                                                             \
    };
READS_NOTHING(tagNET_OUT_REC_MNG_CTRL_ZLW418)
READS_NOTHING(tagNET_OUT_LINK_RECORD_CTRL)
READS_NOTHING(tagNET_OUT_SET_TEMP_SOURCE)
READS_NOTHING(tagNET_OUT_SET_TEMP_SPLIT)
READS_NOTHING(tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN)
READS_NOTHING(tagNET_OUT_MARK_MPT_RECORD_FILE)
#undef READS_NOTHING

namespace {

using cfgdevice::loginOf;

// The leading size field of a caller's structure whose layout this module
// does not hold.
uint32_t leadingSize(const void* structure)
{
    uint32_t size = 0;
    memcpy(&size, structure, sizeof size);
    return size;
}

bool nullParameters(const void* in, const void* out, const char* form)
{
    if (in && out) return false;
    SDK_LOG(0, cfglog::kLogBadParam, form, in, out);
    return true;
}

const char kInOut[] = "Parameter is null, pstInParam = %p, pstOutParam = %p";
const char kInOutShort[] = "Parameter is null, pInParam = %p, pOutParam = %p";

// One request on `object`: an instance first when asked, the method check
// when asked; the instance is destroyed as the manager goes.
template <class In, class Out>
int onObject(afk_device_s* device, const char* object, const char* method, const In& in, Out& out, int waitTime,
             bool instance = false, bool checkMethod = false)
{
    CProtocolManager manager(object, loginOf(device), waitTime, 0);
    if (checkMethod) manager.ListMethod(true);
    if (instance) manager.Instance(reqres_default<false>{});
    return manager.RequestResponse(in, out, method);
}

} // namespace

template <class Request, class In, class Out>
int CDevConfig::pyrnRequest(afk_device_s* device, const In* in, Out* out, int waitTime)
{
    In local{};
    local.dwSize = sizeof local;
    Request::InterfaceParamConvert(in, &local);
    Request request;
    request.SetRequestInfo(GetReqPublicParam(loginOf(device), 0, kJsonRpcChannelKind), local);
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) Request::InterfaceParamConvert(&request.GetOutput(), out);
    return result;
}

int CDevConfig::GetPYRNInfo(afk_device_s* device, const tagNET_IN_PYRN_LIST_INFO* in, tagNET_OUT_PYRN_LIST_INFO* out,
                            int waitTime)
{
    if (nullParameters(in, out, kInOutShort)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (leadingSize(in) == 0 || leadingSize(out) == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    return pyrnRequest<CReqGetPYRNData>(device, in, out, waitTime);
}

int CDevConfig::GetPYRNCaps(afk_device_s* device, const tagNET_IN_PYRN_CAPS* in, tagCFG_PYRN_CAPS* out, int waitTime)
{
    if (nullParameters(in, out, kInOutShort)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (leadingSize(in) == 0 || leadingSize(out) == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    return pyrnRequest<CReqGetPYRNCaps>(device, in, out, waitTime);
}

int CDevConfig::RecMngCtrlZlw418(afk_device_s* device, const tagNET_IN_REC_MNG_CTRL_ZLW418* in,
                                 tagNET_OUT_REC_MNG_CTRL_ZLW418* out, int waitTime)
{
    if (nullParameters(in, out, "Parameter is null, pstRecIn = %p, pstRecOut = %p"))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The action chooses the method: a record too short to hold it is refused.
    if (!SizeCovers(in, &tagNET_IN_REC_MNG_CTRL_ZLW418::nAction)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const char* method = in->nAction == 0 ? "startChannelEx" : in->nAction == 1 ? "stopChannel" : nullptr;
    if (!method) {
        SDK_LOG(0, static_cast<int>(0x90000000), "nAction = %d", in->nAction);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    return onObject(device, "recordManager", method, *in, *out, waitTime, true);
}

int CDevConfig::GetOperatorName(afk_device_s* device, const tagNET_IN_GET_OPERATOR_NAME* in,
                                tagNET_OUT_GET_OPERATOR_NAME* out, int waitTime)
{
    if (nullParameters(in, out, kInOutShort)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onObject(device, "IntervideoManager", "getOperator", *in, *out, waitTime, true, true);
}

int CDevConfig::GetSelfCheckInfo(afk_device_s* device, const tagNET_IN_GET_SELTCHECK_INFO* in,
                                 __NET_SELFCHECK_INFO* out, int waitTime)
{
    if (nullParameters(in, out, kInOutShort)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The report is read by the mission-centre requests, registered as the SDK starts.
    if (!RegisteredSelfCheckReader()) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return onObject(device, "MissionCenter", "getDevInfo", *in, *out, waitTime);
}

int CDevConfig::GetHADTStatus(afk_device_s* device, const tagNET_IN_HADT_STATUS* in, tagNET_OUT_HADT_STATUS* out,
                              int waitTime)
{
    if (!device) {
        SDK_LOG(0, cfglog::kLogHandle, "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (nullParameters(in, out, "In Parameter is null, param = %p,Out Parameter is null, param = %p"))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (waitTime <= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(&net);
        waitTime = net.nGetDevInfoTime;
    }
    return onObject(device, "HADT", "getLiftStatus", *in, *out, waitTime);
}

int CDevConfig::StartLinkRecord(afk_device_s* device, const tagNET_IN_LINK_RECORD_CTRL* in,
                                tagNET_OUT_LINK_RECORD_CTRL* out, int waitTime)
{
    if (nullParameters(in, out, "Parameter is null, pstIn=%p, pstOut=%p"))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (in->dwSize == 0 || out->dwSize == 0) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "dwSize is invalid, pstIn->dwSize = %d pstOut->dwSize = %d",
                static_cast<int>(in->dwSize), static_cast<int>(out->dwSize));
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    return onObject(device, "LinkRecord", "trigger", *in, *out, waitTime);
}

int CDevConfig::GetAuthClassifyList(afk_device_s* device, const tagNET_IN_GET_AUTHORITY_INFO_LIST* in,
                                    tagNET_OUT_GET_AUTHORITY_INFO_LIST* out, int waitTime)
{
    if (!in) {
        SDK_LOG(0, cfglog::kLogBadParam, "Parameter is null, pInParam = %p", static_cast<const void*>(in));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!out) {
        SDK_LOG(0, cfglog::kLogBadParam, "Parameter is null, pOutParam = %p", static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return onObject(device, "userAuth", "getClassify", *in, *out, waitTime);
}

int CDevConfig::GetRingFileList(afk_device_s* device, tagNET_IN_GET_RINGFILELIST* in,
                                tagNET_OUT_GET_RINGFILELIST* out, int waitTime)
{
    if (nullParameters(in, out, "Parameter is null, pstuInParam = %p, pstuOutParam = %p"))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (in->dwSize <= 3 || out->dwSize < sizeof(tagNET_OUT_GET_RINGFILELIST)) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "dwSize error, pstuInParam->dwSize = %d pstuOutParam->dwSize = %d",
                static_cast<int>(in->dwSize), static_cast<int>(out->dwSize));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return onObject(device, "DoorBell", "getRingFileList", *in, *out, waitTime);
}

int CDevConfig::SetTempSource(afk_device_s* device, const tagNET_IN_SET_TEMP_SOURCE* in,
                              tagNET_OUT_SET_TEMP_SOURCE* out, int waitTime)
{
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onObject(device, "ComposeChannel", "setTempSource", *in, *out, waitTime);
}

int CDevConfig::SetTempSplit(afk_device_s* device, const tagNET_IN_SET_TEMP_SPLIT* in,
                             tagNET_OUT_SET_TEMP_SPLIT* out, int waitTime)
{
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The split modes travel as names the split request family knows.
    if (!RegisteredSplitModeNames()) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return onObject(device, "ComposeChannel", "setTempSplit", *in, *out, waitTime);
}

int CDevConfig::GetTempSplit(afk_device_s* device, const tagNET_IN_GET_TEMP_SPLIT* in,
                             tagNET_OUT_GET_TEMP_SPLIT* out, int waitTime)
{
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!RegisteredSplitModeNames()) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return onObject(device, "ComposeChannel", "getTempSplit", *in, *out, waitTime);
}

int CDevConfig::SetSpaceLightPlan(afk_device_s* device, const tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN* in,
                                  tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN* out, int waitTime)
{
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The plans' pointer counts only where the caller's size holds it whole.
    using In = tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN;
    In reached = CurrentVersion<In>();
    PackedCopy(in, &reached, &In::pstuLightPlan);
    if (!reached.pstuLightPlan) {
        SDK_LOG(0, cfglog::kLogBadParam, "Parameter is null, pstuLightPlan = %p",
                static_cast<const void*>(reached.pstuLightPlan));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return onObject(device, "trafficParking", "setSpaceLightPlan", *in, *out, waitTime);
}

int CDevConfig::GetMPTStatus(afk_device_s* device, const tagNET_IN_GET_MPT_STATUS* in, tagNET_OUT_GET_MPT_STATUS* out,
                             int waitTime)
{
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onObject(device, "PoliceAccess", "getStatus", *in, *out, waitTime);
}

int CDevConfig::WritePoliceID(afk_device_s* device, const tagNET_IN_WRITE_POLICE_ID* in,
                              tagNET_OUT_WRITE_POLICE_ID* out, int waitTime)
{
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onObject(device, "PoliceAccess", "writeID", *in, *out, waitTime);
}

int CDevConfig::MarkMPTRecordFile(afk_device_s* device, const tagNET_IN_MARK_MPT_RECORD_FILE* in,
                                  tagNET_OUT_MARK_MPT_RECORD_FILE* out, int waitTime)
{
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onObject(device, "UserTag", "assocRange", *in, *out, waitTime);
}

int CDevConfig::ResetWebPwd(afk_device_s* device, const tagNET_IN_REST_WEB_PWD* in, tagNET_OUT_REST_WEB_PWD* out,
                            int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (nullParameters(in, out, kInOut)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The copy holds the new password: wiped when the call ends.
    cfgsecret::Buffer<tagNET_IN_REST_WEB_PWD> local(sizeof(tagNET_IN_REST_WEB_PWD));
    if (!local) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    local->dwSize = sizeof(tagNET_IN_REST_WEB_PWD);
    if (!_ParamConvert(*in, *local.get())) return static_cast<int>(CLIENT_ERR_BAD_SIZE);

    CReqResetWebPwd request;
    const tagReqPublicParam header = GetReqPublicParam(loginOf(device), 0, kJsonRpcChannelKind);
    std::string password;
    device->get_info(device, 89, &password);
    request.SetRequestInfo(header, *local.get(), password);
    if (!password.empty()) cfgsecret::Wipe(&password[0], password.size());
    // Both passwords travel only inside the enciphered parameters.
    return m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 1);
}
