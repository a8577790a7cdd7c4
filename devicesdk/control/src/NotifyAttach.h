// The steps the asynchronous subscriptions share: the caller's record
// checked and copied, the attach request sent on the holder's own channel,
// the first reply awaited, and an accepted holder listed as the handle.
#pragma once

#include <new>

#include "ListLocks.h"
#include "Platform/SdkLog.h"
#include "control/DevControl.h"
#include "manager/AsynCallInfo.h"
#include "manager/Manager.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace notifyattach {

// A kind's log lines; a null one is not written.
struct Texts {
    const char* missing;  // no input, no callback (or, where needed, no output)
    const char* badSize;  // with the input's dwSize
    const char* noMemory;
    const char* timeout;
};

inline void Log(const char* text, int code)
{
    if (text) SDK_LOG(LOG_LEVEL_ERROR, code, "%s", text);
}

// The caller's record copied at the size this side knows; false with the
// last error set when it is missing, its size unusable or it has no
// callback. The callback is read from the copy: an older caller's shorter
// record may end before it.
template <class In>
bool CopyInput(CManager& manager, const In* caller, In& local, const Texts& texts)
{
    local = In{};
    local.dwSize = sizeof local;
    if (caller && !_ParamConvert(*caller, local)) {
        if (texts.badSize)
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), texts.badSize,
                    static_cast<int>(caller->dwSize));
        manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return false;
    }
    if (!caller || !local.cbNotify) {
        Log(texts.missing, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return false;
    }
    return true;
}

// Sends `request` for the new `holder` (null when its allocation failed),
// waits `waitMs` for the first reply and lists the accepted holder, whose
// address is the handle; otherwise 0 with the last error set, the holder
// released after its channel closed so that a late reply finds nobody.
template <class Holder, class Record, class Lock>
long Attach(CManager& manager, ControlList<Record, Lock>& list, Holder* holder, IREQ& request, int waitMs,
            const Texts& texts)
{
    if (!holder) {
        Log(texts.noMemory, static_cast<int>(CLIENT_ERR_NO_MEMORY));
        manager.SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    int result = manager.JsonRpcCallAsyn(holder, &request);
    if (result >= 0) {
        if (WaitForSingleObjectEx(holder->GetEvent(), static_cast<unsigned int>(waitMs)) != 0) {
            Log(texts.timeout, static_cast<int>(CLIENT_ERR_TIMEOUT));
            result = static_cast<int>(CLIENT_ERR_TIMEOUT);
        } else {
            result = holder->GetAttachResult();
        }
    }
    if (result < 0) {
        CAsynCallInfo::Release(holder);
        manager.SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    listlock::Take(list.lock);
    list.items.push_back(holder);
    listlock::Give(list.lock);
    return reinterpret_cast<long>(holder);
}

// Sends a holder's detach request without waiting: the list's lock is
// held, and a silent device must not stop the release. 0, or CLIENT_ERR_INVALID_HANDLE
// with `nullText` logged for no holder.
inline int SendDetach(CManager& manager, CAsynCallInfo* holder, IREQ& request, const char* nullText)
{
    if (!holder) {
        Log(nullText, static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(holder->GetDevice()), 0, kJsonRpcChannelKind));
    manager.JsonRpcCall(holder->GetDevice(), &request, -1, nullptr, 0, nullptr, 0);
    return 0;
}

} // namespace notifyattach
