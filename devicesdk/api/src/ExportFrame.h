// The frame every exported CLIENT_* function runs in: entry and leave lines
// in the SDK log, the bridge test, the manager's use reference on the login
// for the duration of the call, one module operation, and the module's
// result turned into the exported one with failures kept as the calling
// thread's last error. An export states only what differs: its entry line,
// its variant, its operation and its result form.
#pragma once

#include <type_traits>
#include <utility>

#include "SdkTypes.h"
#include "avbridge/AVDuzADEMgr.h"
#include "Platform/log_interface.h"
#include "manager/Manager.h"

namespace apiframe {

// Codes of the error lines.
const int kLogMissingArgument = 0x90000001;
const int kLogModuleFailed = 0x90000003;
const int kLogInvalidHandle = 0x90000009;
const int kLogLoginFailed = 0x90010002;
const int kLogBridgeLoginFailed = 0x90010003;
const int kLogLogoutFailed = 0x90010004;
const int kLogBridgeLogoutFailed = 0x90010005;
const int kLogBadRealPlayType = 0x90020002;

// Every line of this interface names the same source.
#define API_LOG(level, code, ...)                 \
    do {                                          \
        SetBasicInfo("zarizodu", __LINE__, level); \
        SDKLogTraceOut(code, __VA_ARGS__);         \
    } while (0)
#define API_ENTER(...) API_LOG(LOG_LEVEL_INFO, 0, __VA_ARGS__)

// The function a frame runs for, and where its leave line is written from.
struct Call {
    const char* name;
    int line;
    int level = LOG_LEVEL_INFO;
    bool quiet = false; // no leave line
};
#define API_CALL(name) (apiframe::Call{name, __LINE__})
#define API_QUIET_CALL(name) (apiframe::Call{name, __LINE__, LOG_LEVEL_INFO, true})

void Leave(const Call& call, const char* format, ...) __attribute__((format(printf, 2, 3)));

// How the bridge takes part when it owns the handle.
enum class Bridge {
    Served,   // its operation answers, with entry and leave lines
    Refused,  // FALSE or 0 with CLIENT_ERR_NOT_SUPPORTED at once
    Returned, // its operation's answer at once, without a leave line
    Ignored,  // FALSE or 0 at once, last error untouched
    None,     // not asked: a bridge login fails the manager's check
};

// Result forms: how a module's answer becomes the exported result and how
// the leave line writes it.
struct AsBool { // >= 0 is TRUE; a negative answer is the last error
    using Result = BOOL;
    static BOOL From(long r)
    {
        if (r >= 0) return TRUE;
        g_Manager.SetLastError(static_cast<unsigned int>(r));
        return FALSE;
    }
    static BOOL Bridged(BOOL r) { return r; }
    static void Write(const Call& call, BOOL r) { Leave(call, "Leave %s. [ret=%d]", call.name, r); }
};
struct AsVerdict { // the module's TRUE or FALSE; it stored the last error itself
    using Result = BOOL;
    static BOOL From(long r) { return r ? TRUE : FALSE; }
    static BOOL Bridged(BOOL r) { return r; }
    static void Write(const Call& call, BOOL r) { Leave(call, "Leave %s. [ret=%d]", call.name, r); }
};
struct AsHandle { // the module's handle, whole; it stored the last error on 0
    using Result = LLONG;
    static LLONG From(long r) { return r; }
    static LLONG Bridged(LLONG r) { return r; }
    static void Write(const Call& call, LLONG r) { Leave(call, "Leave %s. [ret=%ld]", call.name, r); }
};
struct AsValue { // a count or number, unchanged
    using Result = int;
    static int From(long r) { return static_cast<int>(r); }
    static int Bridged(int r) { return r; }
    static void Write(const Call& call, int r) { Leave(call, "Leave %s. [ret=%d]", call.name, r); }
};
struct AsPort : AsValue { // a play port number
    static void Write(const Call& call, int r) { Leave(call, "Leave %s.[Return port=%d.]", call.name, r); }
};
struct AsSign : AsVerdict { // >= 0 is TRUE; the last error is left to the module
    static BOOL From(long r) { return r >= 0 ? TRUE : FALSE; }
};

// The manager's use reference on a login, held while the call runs; a
// concurrent logout waits for it.
class LoginUse {
public:
    explicit LoginUse(LLONG login)
        : m_device(reinterpret_cast<afk_device_s*>(login)), m_held(g_Manager.IsDeviceValid(m_device, 1) >= 0)
    {
    }
    ~LoginUse() { Release(); }
    LoginUse(const LoginUse&) = delete;
    LoginUse& operator=(const LoginUse&) = delete;
    bool Held() const { return m_held; }
    void Release()
    {
        if (m_held) g_Manager.EndDeviceUse(m_device);
        m_held = false;
    }

private:
    afk_device_s* m_device;
    bool m_held;
};

// The refusal of a login the manager does not know: the error line, CLIENT_ERR_INVALID_HANDLE,
// and no leave line.
void RejectLogin(LLONG login);

// The bridge operation of a variant that never calls it.
struct NoBridge {
    long operator()() const { return 0; }
};

// The bridge's turn: true when it owns the handle, with `result` set.
template <class Form, class BridgeOp>
bool BridgeTurn(const Call& call, bool owned, Bridge variant, BridgeOp& bridgeOp, typename Form::Result& result)
{
    if (!owned) return false;
    switch (variant) {
    case Bridge::Served:
        result = Form::Bridged(static_cast<typename Form::Result>(bridgeOp()));
        if (!call.quiet) Form::Write(call, result);
        return true;
    case Bridge::Refused:
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        result = 0;
        return true;
    case Bridge::Returned:
        result = Form::Bridged(static_cast<typename Form::Result>(bridgeOp()));
        return true;
    case Bridge::Ignored:
        result = 0;
        return true;
    case Bridge::None:
        break;
    }
    return false;
}

// The frame of a function that takes a login handle.
template <class Form, class BridgeOp, class Op>
typename Form::Result OnLogin(const Call& call, LLONG login, Bridge variant, BridgeOp bridgeOp, Op op)
{
    typename Form::Result result{};
    // A forked copy knows no login (see IsDeviceValid): the bridge is not asked.
    const bool bridged = variant != Bridge::None && !g_Manager.IsForkedCopy() && g_AVDuzADEMgr.IsDeviceValid(login);
    if (BridgeTurn<Form>(call, bridged, variant, bridgeOp, result)) return result;
    LoginUse use(login);
    if (!use.Held()) {
        RejectLogin(login);
        return 0;
    }
    const long answer = static_cast<long>(op());
    use.Release();
    result = Form::From(answer);
    if (!call.quiet) Form::Write(call, result);
    return result;
}

// Variant V: the login is only validated, no reference is taken.
// A login's operation that no bridge serves.
template <class Form, class Op>
typename Form::Result OnLoginUnbridged(const Call& call, LLONG login, Op op)
{
    return OnLogin<Form>(call, login, Bridge::None, NoBridge{}, op);
}

template <class Form, class BridgeOp, class Op>
typename Form::Result OnValidLogin(const Call& call, LLONG login, BridgeOp bridgeOp, Op op)
{
    typename Form::Result result{};
    const bool bridged = !g_Manager.IsForkedCopy() && g_AVDuzADEMgr.IsDeviceValid(login);
    if (BridgeTurn<Form>(call, bridged, Bridge::Served, bridgeOp, result)) return result;
    if (g_Manager.IsDeviceValid(reinterpret_cast<afk_device_s*>(login), 0) != 0) {
        RejectLogin(login);
        return 0;
    }
    result = Form::From(static_cast<long>(op()));
    if (!call.quiet) Form::Write(call, result);
    return result;
}

// Variant F: the manager first; a login it does not know goes to the
// bridge without an ownership test, and a bridge failure carries the
// bridge's own last error and no leave line.
template <class Form, class BridgeOp, class Op>
typename Form::Result ManagerThenBridge(const Call& call, LLONG login, BridgeOp bridgeOp, Op op)
{
    typename Form::Result result{};
    LoginUse use(login);
    if (use.Held()) {
        const long answer = static_cast<long>(op());
        use.Release();
        result = Form::From(answer);
    } else if (g_Manager.IsForkedCopy()) {
        RejectLogin(login);
        return 0;
    } else {
        result = Form::Bridged(static_cast<typename Form::Result>(bridgeOp()));
        if (!result) {
            g_AVDuzADEMgr.TransmitLastError();
            return result;
        }
    }
    if (!call.quiet) Form::Write(call, result);
    return result;
}

// Bridge service-handle types, as a set.
constexpr unsigned Types(std::initializer_list<int> types)
{
    unsigned set = 0;
    for (int t : types) set |= 1u << t;
    return set;
}
bool BridgeOwnsService(LLONG handle, unsigned types);

// The frame of a function that takes a service handle (variant S): the
// module looks the handle up itself.
template <class Form, class BridgeOp, class Op>
typename Form::Result OnService(const Call& call, LLONG handle, unsigned bridgeTypes, Bridge variant,
                                BridgeOp bridgeOp, Op op)
{
    typename Form::Result result{};
    if (BridgeTurn<Form>(call, BridgeOwnsService(handle, bridgeTypes), variant, bridgeOp, result)) return result;
    result = Form::From(static_cast<long>(op()));
    if (!call.quiet) Form::Write(call, result);
    return result;
}

// Variant N: no handle check.
template <class Form, class Op>
typename Form::Result Direct(const Call& call, Op op)
{
    const typename Form::Result result = Form::From(static_cast<long>(op()));
    if (!call.quiet) Form::Write(call, result);
    return result;
}

// The operation of a retired function: its code, as a module would answer.
inline long Unsupported() { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
inline long UnsupportedHandle()
{
    g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return 0;
}

// A module that answers 0 or an error code for its own handles and passes
// any other to an older road answering 1 (success) or 0 (failure, last
// error stored): 1 or 0, each read as what it is.
inline long OwnOrOlderRoad(long result, bool own)
{
    if (!own) return result != 0 ? 1 : 0;
    if (result >= 0) return 1;
    g_Manager.SetLastError(static_cast<unsigned int>(result));
    return 0;
}

// "Pair": the first module's answer, or, when negative, the second's.
template <class First, class Second>
long FirstOf(First first, Second second)
{
    const long r = static_cast<long>(first());
    return r >= 0 ? r : static_cast<long>(second());
}

// The text of an argument that may be null.
// The device behind a login handle.
inline afk_device_s* DeviceOf(LLONG login) { return reinterpret_cast<afk_device_s*>(login); }

inline const char* Text(const char* s) { return s ? s : "NULL"; }
template <class T>
const void* Ptr(T p)
{
    return reinterpret_cast<const void*>(p);
}

} // namespace apiframe
