// The checks the object-structuring and external-sensor modules make of a
// call before sending anything, and the taking of a search record by its
// handle; each refusal is written to the SDK log.
#pragma once

#include <memory>

#include "ListRecords.h"
#include "Platform/SdkLog.h"

namespace analysis {

const int kLogBadParam = static_cast<int>(0x90000001);
const int kLogNoMemory = static_cast<int>(0x90000002);
const int kLogBadSize = static_cast<int>(0x9000001e);

template <class In, class Out>
int checkSizes(const In& in, const Out& out)
{
    if (in.dwSize != 0 && out.dwSize != 0) return 0;
    SDK_LOG(0, kLogBadSize, "Invalid param. pstInParam->dwSize=%d,pstOutParam->dwSize=%d", in.dwSize, out.dwSize);
    return static_cast<int>(CLIENT_ERR_BAD_SIZE);
}

// A call on a login: the login and both records given, both sized.
template <class In, class Out>
int checkLoginCall(long login, const In* in, const Out* out)
{
    if (!login || !in || !out) {
        SDK_LOG(0, kLogBadParam, "Invalid param. lLoginID=%ld, pstInParam=%p,pstOutParam=%p", login,
                static_cast<const void*>(in), static_cast<const void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return checkSizes(*in, *out);
}

// A page of a search: both records given, both sized.
template <class In, class Out>
int checkFindCall(const In* in, const Out* out)
{
    if (!in || !out) {
        SDK_LOG(0, kLogBadParam, "pstInParam %p, pstOutParam %p", static_cast<const void*>(in),
                static_cast<const void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return checkSizes(*in, *out);
}

// The search record `handle` names, out of its list; null with `code` set
// for no handle or one the list does not hold.
template <class Find>
std::unique_ptr<Find> takeFind(GuardedList<Find>& finds, long handle, int& code)
{
    std::unique_ptr<Find> find(unlinkRecord(finds, handle));
    code = !handle ? static_cast<int>(CLIENT_ERR_INVALID_PARAM) : static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!find) SDK_LOG(0, kLogBadParam, "lFindHandle = %ld", handle);
    return find;
}

inline void logNoMemory(const char* what = "New object failed")
{
    SDK_LOG(0, kLogNoMemory, "%s", what);
}

} // namespace analysis
