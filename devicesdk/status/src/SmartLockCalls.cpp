// The smart lock calls of the control module: the caller's records checked
// and copied into full-size ones, one request on object 0, and the output
// copied back only when the device answered.
#include "SmartLockCalls.h"

#include "CallChecks.h"

#include "manager/SmartLockCalls.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "status/SmartLockRequests.h"

namespace {

int setUserName(long login, const void* in, void* out, int wait)
{
    if (const int refused = statuscall::RecordsRefused(in, out)) return refused;
    tagNET_IN_SET_SMART_LOCK_USERNAME name{};
    name.dwSize = sizeof name;
    InterfaceParamConvert(static_cast<const tagNET_IN_SET_SMART_LOCK_USERNAME*>(in), &name);
    CReqSetSmartLockUserName request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), name);
    return statuscall::JsonRpcCall(g_Manager, login, request, wait);
}

int getRegisterInfo(long login, const void* in, void* out, int wait)
{
    if (const int refused = statuscall::RecordsRefused(in, out)) return refused;
    tagNET_IN_GET_SMART_LOCK_REGISTER_INFO page{};
    page.dwSize = sizeof page;
    InterfaceParamConvert(static_cast<const tagNET_IN_GET_SMART_LOCK_REGISTER_INFO*>(in), &page);
    auto* caller = static_cast<tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO*>(out);
    CReqGetSmartLockRegisterInfo request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), page, caller);
    const int result = statuscall::JsonRpcCall(g_Manager, login, request, wait);
    if (result >= 0) InterfaceParamConvert(&request.GetOutput(), caller);
    return result;
}

} // namespace

void RegisterSmartLockCalls()
{
    SmartLockCalls calls;
    calls.SetUserName = setUserName;
    calls.GetRegisterInfo = getRegisterInfo;
    SetSmartLockCalls(calls);
}
