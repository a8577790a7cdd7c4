#include "rpc/VideoInCapsCall.h"

#include <atomic>

#include "rpc/MatrixFunMdl.h"

namespace {

int capsNotRegistered(long, const void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::atomic<VideoInCapsCall> g_call{capsNotRegistered};

} // namespace

void SetVideoInCapsCall(VideoInCapsCall call) { g_call = call ? call : capsNotRegistered; }

VideoInCapsCall VideoInCapsCallInUse() { return g_call; }

int CMatrixFunMdl::GetVideoInCaps(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return g_call.load()(lLoginID, pInParam, pOutParam, nWaitTime);
}
