// What the control rows carried out with the families' requests share: the
// codes they answer, the caller record's size, the request header, one call
// and the instance-command-destroy road on a device object.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

namespace ctlbind {

inline afk_device_s* deviceOf(long login) { return reinterpret_cast<afk_device_s*>(login); }

// The leading size member of a caller's record.
inline uint32_t sizeOf(const void* record)
{
    uint32_t size = 0;
    memcpy(&size, record, sizeof size);
    return size;
}

// A request's ids: a fresh sequence for every request.
inline tagReqPublicParam header(long login, unsigned int object = 0)
{
    return GetReqPublicParam(login, object, kJsonRpcChannelKind);
}

// The reply room of a request exchanged on the matrix module's blocking road.
const int kReplyLimit = 10240;

// One request on `object`: 0 or the request's error.
inline int call(CManager& manager, long login, IREQ& request, unsigned int object, int waitMs)
{
    request.IREQ::SetRequestInfo(header(login, object));
    const int result = manager.JsonRpcCall(deviceOf(login), &request, waitMs, nullptr, 0, nullptr, 0);
    return result < 0 ? result : 0;
}

// Addresses every request of one road to a sub-device, when one is named.
inline void addressTo(const char* target, std::initializer_list<IREQ*> requests)
{
    for (IREQ* request : requests) request->SetTargetID(target);
}

// The command's method must be listed; the object is made with the caller's
// wait (its instance checked too with `checkInstance`), an object id of 0
// sends no command, and the destroy goes out without waiting whatever the
// command's result.
inline int onObject(CManager& manager, long login, IREQ& instance, IREQ& destroy, IREQ& command, int waitMs,
                    bool checkInstance, const char* target = nullptr)
{
    if (!manager.IsMethodSupported(login, command.GetMethod().c_str(), waitMs, target))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CRpcObject object(login, &manager, &instance, &destroy, waitMs, checkInstance, target);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return call(manager, login, command, object.GetObjectId(), waitMs);
}

} // namespace ctlbind
