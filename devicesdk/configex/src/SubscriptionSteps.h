// The steps every subscription shares: an attach sends its request on a
// channel of its own, waits for the device's first reply and lists an
// accepted record, whose address is the handle; a detach finds the record
// under its registry's lock, tells the device and frees it.
#pragma once

#include <cstring>
#include <memory>

#include "ConfigExLogCodes.h"
#include "configex/ConfigExRecords.h"
#include "manager/HolderList.h"
#include "manager/Manager.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqRes.h"

namespace subscription {

// Detaches go out without waiting for the answer.
const int kNoWait = -1;

// The plain reply of an attach: accepted unless it reports an error.
inline bool accepted(const char* data, int len)
{
    CReqRes<Request_attach<false>, reqres_default<false>> reply("");
    return reply.Deserialize(data, len) >= 0;
}

// The working copy of a caller's record, at the size this side knows.
template <class In>
bool copyIn(const In* caller, In& local)
{
    memset(static_cast<void*>(&local), 0, sizeof local);
    local.dwSize = sizeof local;
    return _ParamConvert(*caller, local);
}

// `open` sends the request on the record's channel (0 or an SDK error); the
// first reply is awaited and an accepted record joins `registry`, after
// `listing` ran on it under the registry's lock. A failed attach sets the
// last error and destroys the record, closing its channel, which waits out
// a first-reply handler still running.
struct NothingMore {
    template <class Record>
    void operator()(Record&) const {}
};
template <class Record, class Open, class Listing = NothingMore>
long attachWith(CManager& manager, ConfigExRegistry<Record>& registry, std::unique_ptr<Record> record, int waitTime,
                Open open, Listing listing = Listing())
{
    int result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (record) result = open(record.get());
    if (record && result >= 0)
        result = WaitForSingleObjectEx(record->GetEvent(), static_cast<unsigned int>(waitTime)) == 0
                     ? record->GetAttachResult()
                     : static_cast<int>(CLIENT_ERR_TIMEOUT);
    if (result < 0) {
        manager.SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    Record* listed = record.release();
    registry.lock.Lock();
    listing(*listed);
    registry.items.push_back(listed);
    registry.lock.UnLock();
    return reinterpret_cast<long>(listed);
}

template <class Record>
long attach(CManager& manager, ConfigExRegistry<Record>& registry, IREQ& request, std::unique_ptr<Record> record,
            int waitTime)
{
    return attachWith(manager, registry, std::move(record), waitTime,
                      [&](Record* opened) { return manager.JsonRpcCallAsyn(opened, &request); });
}

// `end` tells the device. The record leaves the registry under its lock and
// is ended and released after it: the release waits for a running callback
// of the record, which may itself be waiting for the registry; called from
// that callback, it frees the record once the callback returns.
template <class Record, class End>
int detach(ConfigExRegistry<Record>& registry, long handle, End end)
{
    registry.lock.Lock();
    Record* wanted = TakeListed(registry.items, handle);
    registry.lock.UnLock();
    if (!wanted) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    end(wanted);
    CAsynCallInfo::Release(wanted);
    return 0;
}

// Detaches and releases the records `which` picks, the same way.
template <class Record, class Which, class End>
void detachWhere(ConfigExRegistry<Record>& registry, Which which, End end)
{
    registry.lock.Lock();
    std::list<Record*> taken = TakeWhere(registry.items, which);
    registry.lock.UnLock();
    for (Record* record : taken) {
        end(record);
        CAsynCallInfo::Release(record);
    }
}

// A request on `object` of the record's device, not waited for.
inline void sendNoWait(CManager* manager, afk_device_s* device, unsigned int object, IREQ& request)
{
    if (!manager || !device) return;
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(device), object, kJsonRpcChannelKind));
    manager->JsonRpcCall(device, &request, kNoWait, nullptr, 0, nullptr, 0);
}

// The record's callback gets its handle, its address.
inline long handleOf(const void* record) { return reinterpret_cast<long>(record); }

// The JSON part of a message: the length the link reported when it lies
// inside the message, else the whole message.
inline int jsonPart(int jsonLength, int length)
{
    return jsonLength > 0 && jsonLength <= length ? jsonLength : length;
}

} // namespace subscription
