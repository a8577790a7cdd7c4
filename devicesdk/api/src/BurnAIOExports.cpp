// Disc burning sessions, burned-file uploads and all-in-one screens. Session
// and upload handles are the modules' own and pass on unchecked; functions
// that take a login hold it in use for the call.
#include "peripheral/AIOManager.h"
#include "storage/Burn.h"

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;
using apimodules::AIO;
using apimodules::Burn;

LLONG CLIENT_StartBurnSession(LLONG lLoginID, const tagNET_IN_START_BURN_SESSION* pstInParam,
                              tagNET_OUT_START_BURN_SESSION* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartBurnSession. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_StartBurnSession"), lLoginID, Bridge::None, NoBridge{},
                             [&] { return Burn().StartBurnSession(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_StopBurnSession(LLONG lBurnSession)
{
    API_ENTER("Enter CLIENT_StopBurnSession. [lBurnSession=%ld.]", lBurnSession);
    return Direct<AsBool>(API_CALL("CLIENT_StopBurnSession"), [&] { return Burn().StopBurnSession(lBurnSession); });
}

BOOL CLIENT_StartBurn(LLONG lBurnSession, const tagNET_IN_START_BURN* pstInParam, tagNET_OUT_START_BURN* pstOutParam,
                      int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartBurn. [lBurnSession=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lBurnSession, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_StartBurn"),
                          [&] { return Burn().StartBurn(lBurnSession, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_StopBurn(LLONG lBurnSession)
{
    API_ENTER("Enter CLIENT_StopBurn. [lBurnSession=%ld.]", lBurnSession);
    return Direct<AsBool>(API_CALL("CLIENT_StopBurn"), [&] { return Burn().StopBurn(lBurnSession); });
}

BOOL CLIENT_PauseBurn(LLONG lBurnSession, BOOL bPause)
{
    API_ENTER("Enter CLIENT_PauseBurn. [lBurnSession=%ld, BOOL bPause=%d.]", lBurnSession, bPause);
    return Direct<AsBool>(API_CALL("CLIENT_PauseBurn"),
                          [&] { return Burn().PauseBurn(lBurnSession, static_cast<unsigned int>(bPause)); });
}

BOOL CLIENT_BurnMarkTag(LLONG lBurnSession, const tagNET_IN_BURN_MAAK_TAG* pstInParam,
                        tagNET_OUT_BURN_MAAK_TAG* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_BurnMarkTag. [lBurnSession=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lBurnSession, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_BurnMarkTag"),
                          [&] { return Burn().MarkTag(lBurnSession, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_BurnChangeDisk(LLONG lBurnSession, const tagNET_IN_BURN_CHANGE_DISK* pstInParam,
                           tagNET_OUT_BURN_CHANGE_DISK* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_BurnChangeDisk. [lBurnSession=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lBurnSession, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_BurnChangeDisk"),
                          [&] { return Burn().ChangeDisk(lBurnSession, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_BurnGetState(LLONG lBurnSession, const tagNET_IN_BURN_GET_STATE* pstInParam,
                         tagNET_OUT_BURN_GET_STATE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_BurnGetState. [lBurnSession=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lBurnSession, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_BurnGetState"),
                          [&] { return Burn().GetState(lBurnSession, pstInParam, pstOutParam, nWaitTime); });
}

LLONG CLIENT_StartUploadFileBurned(LLONG lLoginID, const tagNET_IN_FILEBURNED_START* pInParam,
                                   tagNET_OUT_FILEBURNED_START* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartUploadFileBurned. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_StartUploadFileBurned"), lLoginID, Bridge::None, NoBridge{},
                             [&] { return Burn().StartUploadFileBurned(lLoginID, pInParam, pOutParam, nWaitTime); });
}

BOOL CLIENT_SendFileBurned(LLONG lUploadHandle)
{
    API_ENTER("Enter CLIENT_SendFileBurned. [lUploadHandle=%ld.]", lUploadHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_SendFileBurned"), [&] {
        bool own = true;
        const long result = Burn().SendFileBurned(lUploadHandle, &own);
        return OwnOrOlderRoad(result, own);
    });
}

BOOL CLIENT_StopUploadFileBurned(LLONG lUploadHandle)
{
    API_ENTER("Enter CLIENT_StopUploadFileBurned. [lUploadHandle=%ld.]", lUploadHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_StopUploadFileBurned"), [&] {
        bool own = true;
        const long result = Burn().StopUploadFileBurned(lUploadHandle, &own);
        return OwnOrOlderRoad(result, own);
    });
}

LLONG CLIENT_StartUploadAIOFile(LLONG lLoginID, const tagNET_IN_UPLOAD_AIO_FILE* pInParam,
                                tagNET_OUT_UPLOAD_AIO_FILE* pOutParam, fUploadAIOFileCB cbUploadFile, LLONG dwUser)
{
    // The user value is not written.
    API_ENTER("Enter CLIENT_StartUploadAIOFile. [lLoginID=%ld, pInParam=%p, pOutParam=%p, cbUploadFile=%p]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), Ptr(cbUploadFile));
    return OnLogin<AsHandle>(API_CALL("CLIENT_StartUploadAIOFile"), lLoginID, Bridge::None, NoBridge{}, [&] {
        return AIO().StartUploadAIOFile(lLoginID, pInParam, pOutParam, cbUploadFile, dwUser);
    });
}

BOOL CLIENT_StopUploadAIOFile(LLONG lUploadFileHandle)
{
    API_ENTER("Enter CLIENT_StopUploadAIOFile. [lUploadFileHandle=%ld.]", lUploadFileHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_StopUploadAIOFile"),
                             [&] { return AIO().StopUploadAIOFile(lUploadFileHandle); });
}

LLONG CLIENT_attachAIOFileProc(LLONG lLoginID, const tagNET_IN_ATTACH_AIO* pInParam, tagNET_OUT_ATTACH_AIO* pOutParam,
                               int nWaitTime)
{
    API_ENTER("Enter CLIENT_attachAIOFileProc. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_attachAIOFileProc"), lLoginID, Bridge::Refused, NoBridge{},
                             [&] { return AIO().AttachAIOFileproc(lLoginID, pInParam, pOutParam, nWaitTime); });
}

BOOL CLIENT_detachAIOFileproc(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_detachAIOFileproc. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_detachAIOFileproc"), [&] { return AIO().DetachAIOFileproc(lAttachHandle); });
}

BOOL CLIENT_SetAIOAdvert(LLONG lLoginID, const tagNET_IN_SET_ADVERT* pInParam, tagNET_OUT_SET_ADVERT* pOutParam,
                         int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetAIOAdvert. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_SetAIOAdvert"), lLoginID, Bridge::Refused, NoBridge{},
                           [&] { return AIO().SetAIOAdvert(lLoginID, pInParam, pOutParam, nWaitTime); });
}

BOOL CLIENT_AIOScreen(LLONG lLoginID, const tagNET_IN_AIO_SCREEN* pInParam, tagNET_OUT_AIO_SCREEN* pOutParam,
                      int nWaitTime)
{
    API_ENTER("Enter CLIENT_AIOScreen. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_AIOScreen"), lLoginID, Bridge::Refused, NoBridge{},
                           [&] { return AIO().AIOScreen(lLoginID, pInParam, pOutParam, nWaitTime); });
}

BOOL CLIENT_ControlAndroidAdb(LLONG lLoginID, const tagNET_IN_CONTROL_ANDROID_ADB* pInParam,
                              tagNET_OUT_CONTROL_ANDROID_ADB* pOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_ControlAndroidAdb. [lLoginID=%ld, pInParam=%p, pOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pInParam), Ptr(pOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_ControlAndroidAdb"), lLoginID, Bridge::Refused, NoBridge{},
                           [&] { return AIO().ControlAndroidAdb(lLoginID, pInParam, pOutParam, nWaitTime); });
}
