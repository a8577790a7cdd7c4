// The modules the configuration, search and initialisation families call,
// as the manager holds them, and the frame shapes these families share.
#pragma once

#include "ExportFrame.h"

class CDevConfig;
class CDevNewConfig;
class CDevInit;
class CSearchRecordAndPlayBack;

namespace family {

// Null only when the manager could not make the module (out of memory).
CDevConfig* devConfig();
CDevNewConfig* devNewConfig();
CDevInit* devInit();
// Installed with the interface's other modules before the manager starts.
CSearchRecordAndPlayBack& records();

// Runs `call` on a module, or answers CLIENT_ERR_NO_MEMORY when it is missing.
template <class Module, class Call>
long on(Module* module, Call call)
{
    return module ? static_cast<long>(call(*module)) : static_cast<int>(CLIENT_ERR_NO_MEMORY);
}

// The frame of a BOOL function over a login whose bridge variant has no
// bridge operation in this library: the bridge, absent here, would answer
// CLIENT_ERR_NOT_SUPPORTED (variants A and C), refuse (B) or not be asked (M).
template <class Op>
BOOL LoginBool(const apiframe::Call& call, LLONG login, apiframe::Bridge variant, Op op)
{
    return apiframe::OnLogin<apiframe::AsBool>(call, login, variant, apiframe::UnsupportedHandle, op);
}

// The frame of a function over a login that the bridge never serves: a
// bridge login fails the manager's check (variant M).
template <class Form, class Op>
typename Form::Result ManagerOnly(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<Form>(call, login, apiframe::Bridge::None, apiframe::NoBridge{}, op);
}

// The same frame with the bridge's operation for its logins.
template <class BridgeOp, class Op>
BOOL LoginBool(const apiframe::Call& call, LLONG login, apiframe::Bridge variant, BridgeOp bridgeOp, Op op)
{
    return apiframe::OnLogin<apiframe::AsBool>(call, login, variant, bridgeOp, op);
}

} // namespace family
