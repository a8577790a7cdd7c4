// The frame the split, video-output, monitor-wall and matrix exports share:
// a login the manager must know (the AV network library's logins are not
// served), one matrix-module operation, its result as BOOL.
#pragma once

#include "FamilyModules.h"
#include "rpc/MatrixFunMdl.h"

namespace matrixexport {

template <class Op>
BOOL OnLogin(const apiframe::Call& call, LLONG login, Op op)
{
    return family::LoginBool(call, login, apiframe::Bridge::None, op);
}

// The same with a count the module writes: the leave line adds it when the
// caller gave somewhere to write it. A refused login writes no leave line.
template <class Op>
BOOL OnLoginCounted(const char* name, int line, LLONG login, const char* countName, const int* count, Op op)
{
    apiframe::Call call{name, line, LOG_LEVEL_INFO, true};
    bool ran = false;
    const BOOL result = OnLogin(call, login, [&]() -> long {
        ran = true;
        return op();
    });
    if (!ran) return result;
    if (count)
        apiframe::Leave(call, "Leave %s. [ret=%d, %s=%d.]", name, result, countName, *count);
    else
        apiframe::Leave(call, "Leave %s. [ret=%d]", name, result);
    return result;
}

} // namespace matrixexport

// An export of an input and an output record over one matrix-module
// operation; the three names are those its entry line writes.
#define MATRIX_RECORD_EXPORT_NAMED(name, In, Out, operation, inName, outName, waitName)                        \
    CLIENT_SDK_API BOOL CLIENT_##name(LLONG lLoginID, const In* pInParam, Out* pOutParam, int nWaitTime)      \
    {                                                                                                         \
        API_ENTER("Enter CLIENT_" #name ". [lLoginID=%ld, " #inName "=%p, " #outName "=%p, " #waitName        \
                  "=%d.]",                                                                                    \
                  lLoginID, apiframe::Ptr(pInParam), apiframe::Ptr(pOutParam), nWaitTime);                   \
        return matrixexport::OnLogin(API_CALL("CLIENT_" #name), lLoginID, [&]() -> long {                     \
            return MatrixFunMdl().operation(static_cast<long>(lLoginID), pInParam, pOutParam, nWaitTime);     \
        });                                                                                                   \
    }
#define MATRIX_RECORD_EXPORT(name, In, Out, operation) \
    MATRIX_RECORD_EXPORT_NAMED(name, In, Out, operation, pInParam, pOutParam, nWaitTime)

// A subscription of the matrix module: the attach's handle kept whole (0
// with the module's last error), and its detach on the handle alone.
#define MATRIX_SUBSCRIPTION_EXPORTS(attach, detach, In, Out, attachOp, detachOp)                              \
    CLIENT_SDK_API LLONG CLIENT_##attach(LLONG lLoginID, const In* pInParam, Out* pOutParam, int nWaitTime)   \
    {                                                                                                         \
        API_ENTER("Enter CLIENT_" #attach ". [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",      \
                  lLoginID, apiframe::Ptr(pInParam), apiframe::Ptr(pOutParam), nWaitTime);                   \
        return apiframe::OnLogin<apiframe::AsHandle>(                                                         \
            API_CALL("CLIENT_" #attach), lLoginID, apiframe::Bridge::None, apiframe::NoBridge{},              \
            [&]() -> long { return MatrixFunMdl().attachOp(lLoginID, pInParam, pOutParam, nWaitTime); });     \
    }                                                                                                         \
    CLIENT_SDK_API BOOL CLIENT_##detach(LLONG lAttachHandle)                                                  \
    {                                                                                                         \
        API_ENTER("Enter CLIENT_" #detach ". [lAttachHandle=%ld.]", lAttachHandle);                           \
        return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_" #detach),                                \
                                                  [&]() -> long { return MatrixFunMdl().detachOp(lAttachHandle); }); \
    }
