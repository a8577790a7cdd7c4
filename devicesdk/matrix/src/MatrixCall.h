// What the matrix operations share: the codes they answer, one blocking
// exchange of a request with the login's public part, and a service object
// that lives for one call (destroyed on every way out) unless the caller
// gave one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "manager/Ipdu.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"

namespace matrixcall {

// A caller's record and the SDK's own version of it: the bytes after the
// size member, as far as both sizes reach (nothing when either is 0).
template <class T>
void CopyVersioned(const T* from, T* to)
{
    if (!from || !to || from->dwSize < sizeof(uint32_t) || to->dwSize < sizeof(uint32_t)) return;
    const size_t both = std::min<size_t>(from->dwSize, to->dwSize);
    const size_t reach = std::min(both, sizeof(T));
    memcpy(reinterpret_cast<char*>(to) + sizeof(uint32_t), reinterpret_cast<const char*>(from) + sizeof(uint32_t),
           reach - sizeof(uint32_t));
}

// A zeroed record of the SDK's version with the caller's copied in.
template <class T>
T LocalCopy(const T* caller)
{
    T local{};
    local.dwSize = sizeof local;
    CopyVersioned(caller, &local);
    return local;
}

// A zeroed record of the SDK's version, its size member set.
template <class T>
T SizedRecord()
{
    T record{};
    record.dwSize = sizeof record;
    return record;
}

// A caller's record given with a nonzero size.
template <class T>
bool Sized(const void* record)
{
    return record && static_cast<const T*>(record)->dwSize != 0;
}

template <class In, class Out>
bool BothSized(const In* in, const Out* out)
{
    return Sized<In>(in) && Sized<Out>(out);
}

// Element i of a caller's array laid out at its first element's size.
template <class T>
T* element(T* first, int i)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(first) + static_cast<size_t>(i) * first->dwSize);
}

template <class T>
const T* element(const T* first, int i)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(first) + static_cast<size_t>(i) * first->dwSize);
}

inline afk_device_s* deviceOf(long login) { return reinterpret_cast<afk_device_s*>(login); }

// Fills `request` through `fill(public part)` and exchanges it.
template <class Fill>
int Send(CMatrixFunMdl& module, long login, IPDU& request, unsigned int object, int waitMs, Fill fill)
{
    const tagReqPublicParam pub = GetReqPublicParam(login, object, kJsonRpcChannelKind);
    fill(pub);
    return module.BlockCommunicate(deviceOf(login), &request,
                                   static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8), waitMs, 0,
                                   nullptr, 0, 1);
}

// A request whose only public setter takes the public part.
template <class Request>
int Send(CMatrixFunMdl& module, long login, Request& request, unsigned int object, int waitMs)
{
    return Send(module, login, request, object, waitMs,
                [&request](const tagReqPublicParam& pub) { request.SetRequestInfo(pub); });
}

// A service object for one call: `make` creates it (unless `given` names
// the caller's), the destructor destroys what was made here.
class ScopedObject {
public:
    using Destroy = int (CMatrixFunMdl::*)(long, unsigned int, int);
    template <class Make>
    ScopedObject(CMatrixFunMdl& module, long login, unsigned int given, Destroy destroy, int waitMs, Make make)
        : m_module(module), m_login(login), m_destroy(destroy), m_wait(waitMs), m_id(given)
    {
        if (given) return;
        result = make(m_id);
        m_made = result >= 0;
    }
    ~ScopedObject()
    {
        if (m_made) (m_module.*m_destroy)(m_login, m_id, m_wait);
    }
    ScopedObject(const ScopedObject&) = delete;
    ScopedObject& operator=(const ScopedObject&) = delete;
    unsigned int id() const { return m_id; }
    int result = 0;

private:
    CMatrixFunMdl& m_module;
    long m_login;
    Destroy m_destroy;
    int m_wait;
    unsigned int m_id;
    bool m_made = false;
};

// The split object of output `channel` for one call.
class SplitObject : public ScopedObject {
public:
    SplitObject(CMatrixFunMdl& module, long login, int channel, unsigned int given, int waitMs)
        : ScopedObject(module, login, given, &CMatrixFunMdl::SplitDestroy, waitMs,
                       [&](unsigned int& id) { return module.SplitInstance(login, channel, id, waitMs); })
    {
    }
};

// The split-window exchange: asks for `method`, makes the split object of
// `channel`, sends, destroys the object whatever the answer.
template <class Request, class Fill>
int onSplit(CMatrixFunMdl& module, long login, int channel, const char* method, Request& request, int waitMs,
            Fill fill)
{
    if (!module.IsMethodSupported(login, method, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    SplitObject split(module, login, channel, 0, waitMs);
    if (split.result < 0) return split.result;
    return Send(module, login, request, split.id(), waitMs, fill);
}

// The monitor-wall object of `wall` for one call.
class MonitorWallObject : public ScopedObject {
public:
    MonitorWallObject(CMatrixFunMdl& module, long login, int wall, int waitMs)
        : ScopedObject(module, login, 0, &CMatrixFunMdl::MonitorWallDestroy, waitMs,
                       [&](unsigned int& id) { return module.MonitorWallInstance(login, wall, id, waitMs); })
    {
    }
};

// The split-window exchange with a monitor-wall object: asks for `method`,
// makes the object, sends, destroys it whatever the answer.
template <class Request, class Fill>
int onMonitorWall(CMatrixFunMdl& module, long login, int wall, const char* method, Request& request, int waitMs,
                  Fill fill)
{
    if (!module.IsMethodSupported(login, method, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    MonitorWallObject object(module, login, wall, waitMs);
    if (object.result < 0) return object.result;
    return Send(module, login, request, object.id(), waitMs, fill);
}

} // namespace matrixcall
