// Settings of the whole SDK (optimisation mode, decoder callback) and of a
// running live view or playback (stream key, live-view buffer policy).
#include <atomic>

#include "ExportFrame.h"
#include "Modules.h"
#include "PlaybackModule.h"
#include "media/RealPlay.h"
#include "devicesdk/DecodedStreamSdk.h"

using namespace apiframe;
using apimodules::RealPlay;

namespace {

// The process's decoder callback. Decoding belongs to the play engine and
// the SDK's render objects are placeholders, so nothing reads it yet; it is
// kept so that a later reader finds what the caller set.
struct DecoderCallBack {
    std::atomic<fClientDecCBFun> callback{nullptr};
    std::atomic<LLONG> user{0};
    std::atomic<int> mode{0};
    std::atomic<LLONG> reserved{0};
} g_decoderCallBack;

void keepDecoderCallBack(fClientDecCBFun cbDecCallBack, LLONG dwUserData, int mode, LLONG reserved)
{
    g_decoderCallBack.callback = cbDecCallBack;
    g_decoderCallBack.user = dwUserData;
    g_decoderCallBack.mode = mode;
    g_decoderCallBack.reserved = reserved;
}

} // namespace

BOOL CLIENT_SetOptimizeMode(int emType, void* pParam)
{
    API_ENTER("Enter CLIENT_SetOptimizeMode. [emType=%d, pParam=%p.]", emType, pParam);
    const int result = g_Manager.SetOptimizeMode(emType, pParam);
    if (result != 0) {
        API_LOG(LOG_LEVEL_ERROR, result, "Failed to set optimize mode");
        g_Manager.SetLastError(static_cast<unsigned int>(result));
    }
    API_ENTER("Leave CLIENT_SetOptimizeMode. [ret=%d]", result == 0);
    return result == 0 ? TRUE : FALSE;
}

void CLIENT_SetDecCallBack(fClientDecCBFun cbDecCallBack, LLONG dwUserData, LLONG Reserved)
{
    API_ENTER("Enter CLIENT_SetDecCallBack. [cbDecCallBack=%p, dwUserData=%p, Reserved=%p.]", Ptr(cbDecCallBack),
              Ptr(dwUserData), Ptr(Reserved));
    g_AVDuzADEMgr.SetDecCallBack(cbDecCallBack, dwUserData, Reserved);
    keepDecoderCallBack(cbDecCallBack, dwUserData, 0, Reserved);
    API_ENTER("Leave CLIENT_SetDecCallBack.");
}

void CLIENT_SetDecCallBackEx(fClientDecCBFun cbDecCallBack, LLONG dwUserData, int nMode, LLONG Reserved)
{
    API_ENTER("Enter CLIENT_SetDecCallBackEx. [cbDecCallBack=%p, dwUserData=%p, Reserved=%p.]", Ptr(cbDecCallBack),
              Ptr(dwUserData), Ptr(Reserved));
    keepDecoderCallBack(cbDecCallBack, dwUserData, nMode, Reserved);
    API_ENTER("Leave CLIENT_SetDecCallBackEx.");
}

BOOL CLIENT_SetSecurityKey(LLONG lPlayHandle, const char* szKey, unsigned int nKeyLen)
{
    // The key is never written to the log.
    API_ENTER("Enter CLIENT_SetSecurityKey. [lPlayHandle=%ld.]", lPlayHandle);
    char* key = const_cast<char*>(szKey);
    return Direct<AsBool>(API_CALL("CLIENT_SetSecurityKey"), [&] {
        return FirstOf([&] { return apiplayback::SetSecurityKey(lPlayHandle, key, nKeyLen); },
                       [&] { return RealPlay().SetSecurityKey(lPlayHandle, key, nKeyLen); });
    });
}

BOOL CLIENT_SetRealplayBufferPolicy(LLONG lPlayHandle, tagNET_IN_BUFFER_POLICY* pInBuf, unsigned int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetRealplayBufferPolicy. [lPlayHandle=%ld, pInBuf=%p, nWaitTime=%u.]", lPlayHandle,
              Ptr(pInBuf), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_SetRealplayBufferPolicy"), [&] {
        return RealPlay().SetRealplayBufferPolicy(lPlayHandle, pInBuf, static_cast<int>(nWaitTime));
    });
}
