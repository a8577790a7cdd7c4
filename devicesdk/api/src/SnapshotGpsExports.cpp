// Snapshots and their callback, GPS and climate subscriptions with their
// three callbacks, picture watermarks, and batch live view.
#include "control/GPSSubcrible.h"
#include "media/RealPlay.h"
#include "media/SnapPicture.h"

#include "ExportFrame.h"
#include "Modules.h"

using apiframe::Bridge;

namespace {

const int kLogBridgeRefusal = 0x90000010;

// The snapshot and GPS modules answer a success flag in the low byte of
// their result, having stored their own code on failure.
struct AsFlag : apiframe::AsVerdict {
    static BOOL From(long r) { return (r & 0xff) == 1 ? TRUE : FALSE; }
};

template <class Op>
BOOL flagOn(const apiframe::Call& call, LLONG login, Op op)
{
    return apiframe::OnLogin<AsFlag>(call, login, Bridge::None, apiframe::NoBridge{}, op);
}

BOOL snapQuery(const apiframe::Call& call, LLONG login, const _snap_param& par)
{
    return flagOn(call, login, [&] { return apimodules::Snap().SnapPictureQuery(login, par); });
}

// One of the GPS module's three callback slots, each with its user value.
template <class Callback>
void setGpsCallback(const char* name, Callback callback, LLONG user, void (CGPSSubcrible::*set)(Callback, long))
{
    API_ENTER("Enter %s. [OnGPSMessage=%p, dwUser=%p.]", name, apiframe::Ptr(callback), apiframe::Ptr(user));
    (apimodules::Gps().*set)(callback, user);
    API_ENTER("Leave %s.", name);
}

} // namespace

CLIENT_SDK_API void CLIENT_SetSnapRevCallBack(fSnapRev OnSnapRevMessage, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_SetSnapRevCallBack. [OnSnapRevMessage=%p, dwUser=%p.]", apiframe::Ptr(OnSnapRevMessage),
              apiframe::Ptr(dwUser));
    apimodules::Snap().SetSnapRevCallBack(OnSnapRevMessage, dwUser);
    API_ENTER("Leave CLIENT_SetSnapRevCallBack.");
}

CLIENT_SDK_API BOOL CLIENT_SnapPicture(LLONG lLoginID, _snap_param par)
{
    API_ENTER("Enter CLIENT_SnapPicture. [lLoginID=%ld, Channel=%u, Quality=%u, ImageSize=%u, mode=%u, InterSnap=%u, "
              "CmdSerial=%u.]",
              lLoginID, par.Channel, par.Quality, par.ImageSize, par.mode, par.InterSnap, par.CmdSerial);
    return snapQuery(API_CALL("CLIENT_SnapPicture"), lLoginID, par);
}

CLIENT_SDK_API BOOL CLIENT_SnapPictureEx(LLONG lLoginID, _snap_param* par, int* reserved)
{
    API_ENTER("Enter CLIENT_SnapPictureEx. [lLoginID=%ld, par=%p, reserved=%p.]", lLoginID, static_cast<void*>(par),
              static_cast<void*>(reserved));
    // A missing request is answered as a bad login, after the reference the
    // check took is given back.
    if (!par) {
        apiframe::LoginUse use(lLoginID);
        use.Release();
        apiframe::RejectLogin(lLoginID);
        return FALSE;
    }
    API_ENTER("Enter CLIENT_SnapPictureEx. [lLoginID=%ld, Channel=%u, Quality=%u, ImageSize=%u, mode=%u, "
              "InterSnap=%u, CmdSerial=%u.]",
              lLoginID, par->Channel, par->Quality, par->ImageSize, par->mode, par->InterSnap, par->CmdSerial);
    return snapQuery(API_CALL("CLIENT_SnapPictureEx"), lLoginID, *par);
}

CLIENT_SDK_API BOOL CLIENT_SnapPictureToFile(LLONG lLoginID, const tagNET_IN_SNAP_PIC_TO_FILE_PARAM* pInParam,
                                             tagNET_OUT_SNAP_PIC_TO_FILE_PARAM* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SnapPictureToFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              static_cast<const void*>(pInParam), static_cast<void*>(pOutParam), nWaitTime);
    if (g_AVDuzADEMgr.IsDeviceValid(lLoginID)) {
        API_LOG(LOG_LEVEL_ERROR, kLogBridgeRefusal, "avduzade do not support!");
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return FALSE;
    }
    return apiframe::OnLogin<apiframe::AsBool>(API_CALL("CLIENT_SnapPictureToFile"), lLoginID, Bridge::None,
                                               apiframe::NoBridge{}, [&] {
                                                   return apimodules::Snap().SnapPictureToFile(lLoginID, pInParam,
                                                                                               pOutParam, nWaitTime);
                                               });
}

CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBack(fGPSRev OnGPSMessage, LLONG dwUser)
{
    setGpsCallback("CLIENT_SetSubcribeGPSCallBack", OnGPSMessage, dwUser, &CGPSSubcrible::SetGpsRevCallBack);
}

CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBackEX(fGPSRevEx OnGPSMessage, LLONG dwUser)
{
    setGpsCallback("CLIENT_SetSubcribeGPSCallBackEX", OnGPSMessage, dwUser, &CGPSSubcrible::SetGpsRevCallBackEx);
}

CLIENT_SDK_API void CLIENT_SetSubcribeGPSTHCallBack(fGPSTempHumidityRev OnGPSMessage, LLONG dwUser)
{
    setGpsCallback("CLIENT_SetSubcribeGPSTHCallBack", OnGPSMessage, dwUser, &CGPSSubcrible::SetGpsTHRevCallBack);
}

CLIENT_SDK_API BOOL CLIENT_SubcribeGPS(LLONG lLoginID, BOOL bStart, int KeepTime, int InterTime)
{
    API_ENTER("Enter CLIENT_SubcribeGPS. [lLoginID=%ld, bStart=%d, KeepTime=%d, InterTime=%d.]", lLoginID, bStart,
              KeepTime, InterTime);
    return flagOn(API_CALL("CLIENT_SubcribeGPS"), lLoginID, [&] {
        return apimodules::Gps().SendGpsSubcrible(lLoginID, static_cast<unsigned int>(bStart), KeepTime, InterTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_SubcribeGPSTempHumidity(LLONG lLoginID, BOOL bStart, int InterTime, void* Reserved)
{
    API_ENTER("Enter CLIENT_SubcribeGPSTempHumidity. [lLoginID=%ld, bStart=%d, InterTime=%d, Reserved=%p.]", lLoginID,
              bStart, InterTime, Reserved);
    return flagOn(API_CALL("CLIENT_SubcribeGPSTempHumidity"), lLoginID, [&] {
        return apimodules::Gps().SendGpsSubcribleTempHumidity(lLoginID, static_cast<unsigned int>(bStart), InterTime,
                                                              Reserved);
    });
}

CLIENT_SDK_API BOOL CLIENT_WatermarkVerifyForPicture(char* szFilePath, int* nResult, void* pReserved)
{
    API_ENTER("Enter CLIENT_WatermarkVerifyForPicture. [szFilePath=%s, nResult=%p, pReserved=%p.]",
              apiframe::Text(szFilePath), static_cast<void*>(nResult), pReserved);
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_WatermarkVerifyForPicture"), [&] {
        return CRealPlay::WatermarkVerifyForPicture(szFilePath, nResult);
    });
}

CLIENT_SDK_API BOOL CLIENT_MultiRealPlay(LLONG lLoginID, QXDEV_IN_MULTIPLAY_PARAM* pInBuf, int nInBufLen,
                                         QXDEV_OUT_MULTIPLAY_PARAM* pOutBuf, int nOutBufLen, int* pRetLen)
{
    API_ENTER("Enter CLIENT_MultiRealPlay. [lLoginID=%ld, pInBuf=%p, nInBufLen=%d, pOutBuf=%p, nOutBufLen=%d, "
              "pRetLen=%p.]",
              lLoginID, static_cast<void*>(pInBuf), nInBufLen, static_cast<void*>(pOutBuf), nOutBufLen,
              static_cast<void*>(pRetLen));
    return apiframe::OnLogin<apiframe::AsValue>(API_CALL("CLIENT_MultiRealPlay"), lLoginID, Bridge::Ignored,
                                                apiframe::NoBridge{}, [&] {
                                                    return apimodules::RealPlay().StartMultiRealPlay(
                                                        lLoginID, pInBuf, nInBufLen, pOutBuf, nOutBufLen, pRetLen);
                                                });
}

CLIENT_SDK_API BOOL CLIENT_StopMultiRealPlay(LLONG* lRealHandles, int nNumOfHandles)
{
    API_ENTER("Enter CLIENT_StopMultiRealPlay. [lRealHandles=%p, nNumOfHandles=%d.]", static_cast<void*>(lRealHandles),
              nNumOfHandles);
    for (int i = 0; lRealHandles && i < nNumOfHandles; ++i) {
        if (g_AVDuzADEMgr.IsServiceValid(lRealHandles[i], COnlineDeviceInfo::HT_REALPLAY)) {
            g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
            return FALSE;
        }
    }
    return apiframe::Direct<apiframe::AsBool>(API_CALL("CLIENT_StopMultiRealPlay"), [&] {
        return apimodules::RealPlay().StopMultiRealPlay(lRealHandles, nNumOfHandles);
    });
}
