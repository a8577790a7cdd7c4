// What the calls this family carries out for lower modules share: the check
// of the caller's two records, the wait a call of 0 or less gets, and the
// JSON-RPC request they send.
#pragma once

#include "Platform/SdkLog.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/RecordSize.h"

namespace statuscall {

// One JSON-RPC request to the login's device, with no binary part either way.
inline int JsonRpcCall(CManager& manager, long login, IREQ& request, int waitMs)
{
    return manager.JsonRpcCall(LoginDevice(login), &request, waitMs, nullptr, 0, nullptr, 0);
}

// 0 when both records are there and sized, else the refusal (logged).
inline int RecordsRefused(const void* in, const void* out)
{
    if (!in || !out) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Parameter is null, pstInParam = %p, pstOutParam = %p", in, out);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!recordsize::sizeOf(in) || !recordsize::sizeOf(out)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_SIZE),
                "pstInParam->dwSize = %d, pstOutParam->dwSize = %d", static_cast<int>(recordsize::sizeOf(in)),
                static_cast<int>(recordsize::sizeOf(out)));
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    return 0;
}

// The caller's wait, or the device's information wait for 0 or less.
inline int WaitFor(CManager& manager, long login, int waitMs)
{
    if (waitMs > 0) return waitMs;
    NET_PARAM net{};
    manager.GetNetParameter(reinterpret_cast<afk_device_s*>(login), &net);
    return net.nGetDevInfoTime;
}

} // namespace statuscall
