// The bridge refusals that differ from the frame's own: a bridge login
// refused with "method not offered", refused after an error line, or refused
// with a leave line; a quiet call that writes nothing on any path; the
// module slots these families reach beside the installed accessors.
#pragma once

#include "ExportFrame.h"
#include "FamilyModules.h"

namespace variant {

// How a bridge login is turned away before the manager is asked.
enum class Refusal {
    NotOffered,          // CLIENT_ERR_NOT_OFFERED
    NotOfferedWithLeave, // CLIENT_ERR_NOT_OFFERED and the leave line with ret 0
    Traced,              // "Invalid login handle:%p", then CLIENT_ERR_NOT_SUPPORTED
    WithLeave,           // CLIENT_ERR_NOT_SUPPORTED and the leave line with ret 0
};

template <class Form, class Op>
typename Form::Result OnLogin(const apiframe::Call& call, LLONG login, Refusal refusal, Op op)
{
    if (g_AVDuzADEMgr.IsDeviceValid(login)) {
        const bool offered = refusal == Refusal::Traced || refusal == Refusal::WithLeave;
        if (refusal == Refusal::Traced)
            API_LOG(LOG_LEVEL_ERROR, apiframe::kLogInvalidHandle, "Invalid login handle:%p", apiframe::Ptr(login));
        g_Manager.SetLastError(offered ? CLIENT_ERR_NOT_SUPPORTED : CLIENT_ERR_NOT_OFFERED);
        if (refusal == Refusal::NotOfferedWithLeave || refusal == Refusal::WithLeave) Form::Write(call, 0);
        return 0;
    }
    return apiframe::OnLogin<Form>(call, login, apiframe::Bridge::None, apiframe::NoBridge{}, op);
}

// Manager logins only (a bridge login fails the manager's check).
template <class Form, class Op>
typename Form::Result OnManagerLogin(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<Form>(call, login, apiframe::Bridge::None, apiframe::NoBridge{}, op);
}

// Bridge refused with CLIENT_ERR_NOT_SUPPORTED at once.
template <class Form, class Op>
typename Form::Result OnRefusedLogin(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<Form>(call, login, apiframe::Bridge::Refused, apiframe::NoBridge{}, op);
}

// A call that writes no log line of its own on any path: a bridge login
// gets CLIENT_ERR_NOT_OFFERED, an unknown one CLIENT_ERR_INVALID_HANDLE, both silently.
template <class Op>
long Quietly(LLONG login, Op op)
{
    if (g_AVDuzADEMgr.IsDeviceValid(login)) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_OFFERED);
        return 0;
    }
    apiframe::LoginUse use(login);
    if (!use.Held()) {
        g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<long>(op());
}

// Both records must be given; otherwise the error line names them and the
// call fails with CLIENT_ERR_INVALID_PARAM before the module is asked.
template <class Op>
long BothGiven(const char* format, const void* in, const void* out, Op op)
{
    if (!in || !out) {
        API_LOG(LOG_LEVEL_ERROR, apiframe::kLogMissingArgument, format, in, out);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return static_cast<long>(op());
}

// A module the manager holds in its slot; null when it could not be made.
template <class Module>
Module* InSlot(ModuleSlot slot)
{
    return dynamic_cast<Module*>(g_Manager.Module(slot));
}

using apiframe::DeviceOf;

} // namespace variant
