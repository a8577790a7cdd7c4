// Burner subscriptions (session state, cases, burner drives) and the case
// backup of a recorder. Attaches and the case-backup requests hold the login
// in use for the call; detaches pass their handle on unchecked.
#include "storage/Burn.h"
#include "storage/BurnerManagerRequests.h"
#include "storage/BurnerObjectRoad.h"

#include "ExportFrame.h"
#include "Modules.h"

using namespace apiframe;
using apimodules::Burn;

LLONG CLIENT_AttachBurnState(LLONG lLoginID, const tagNET_IN_ATTACH_STATE* pstInParam,
                             tagNET_OUT_ATTACH_STATE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachBurnState. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    // An unknown login is refused without the invalid-login line.
    LoginUse use(lLoginID);
    if (!use.Held()) {
        g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    return Direct<AsHandle>(API_CALL("CLIENT_AttachBurnState"), [&] {
        const long handle = Burn().AttachState(lLoginID, pstInParam, pstOutParam, nWaitTime);
        use.Release();
        return handle;
    });
}

BOOL CLIENT_DetachBurnState(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachBurnState. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_DetachBurnState"), [&] {
        bool own = true;
        const long result = Burn().DetachState(lAttachHandle, &own);
        return OwnOrOlderRoad(result, own);
    });
}

LLONG CLIENT_AttachBurnCase(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CASE* pstInParam,
                            tagNET_OUT_ATTACH_BURN_CASE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachBurnCase. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachBurnCase"), lLoginID, Bridge::None, NoBridge{},
                             [&] { return Burn().AttachCase(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_DetachBurnCase(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachBurnCase. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachBurnCase"), [&] { return Burn().DetachCase(lAttachHandle); });
}

LLONG CLIENT_AttachBurnDevState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_DEV_STATE* pstInParam,
                                tagNET_OUT_ATTACH_BURN_DEV_STATE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachBurnDevState. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachBurnDevState"), lLoginID, Bridge::None, NoBridge{},
                             [&] { return Burn().AttachBurnDevState(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_DetachBurnDevState(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachBurnDevState. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachBurnDevState"),
                          [&] { return Burn().DetachBurnDevState(lAttachHandle); });
}

BOOL CLIENT_StartBackUpCase(LLONG lLoginID, const tagNET_IN_START_CASE_BACK_UP* pstInParam,
                            tagNET_OUT_START_CASE_BACK_UP* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartBackUpCase. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_StartBackUpCase"), lLoginID, Bridge::None, NoBridge{},
                           [&] { return Burn().StartCaseBackUp(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_StopBackUpCase(LLONG lLoginID, const tagNET_IN_STOP_CASE_BACK_UP* pstInParam,
                           tagNET_OUT_STOP_CASE_BACK_UP* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StopBackUpCase. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_StopBackUpCase"), lLoginID, Bridge::None, NoBridge{},
                           [&] { return Burn().StopCaseBackUp(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_GetCaseBackUpInfo(LLONG lLoginID, const tagNET_IN_GET_CASE_BACK_UP_INFO* pstInParam,
                              tagNET_OUT_GET_CASE_BACK_UP_INFO* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetCaseBackUpInfo. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsBool>(API_CALL("CLIENT_GetCaseBackUpInfo"), lLoginID, Bridge::None, NoBridge{},
                           [&] { return Burn().GetCaseBackUpInfo(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

LLONG CLIENT_AttachBackUpCaseState(LLONG lLoginID, const tagNET_IN_ATTACH_CASE_BACK_UP_STATE* pstInParam,
                                   tagNET_OUT_ATTACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachBackUpCaseState. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(
        API_CALL("CLIENT_AttachBackUpCaseState"), lLoginID, Bridge::None, NoBridge{},
        [&] { return Burn().AttachBackUpCaseState(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_DetachBackUpCaseState(LLONG lAttachHandle, const tagNET_IN_DETACH_CASE_BACK_UP_STATE* pstInParam,
                                  tagNET_OUT_DETACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_DetachBackUpCaseState. [lAttachHandle=%ld, pstInParam=%p, pstOutParam=%p, "
              "nWaitTime=%d.]",
              lAttachHandle, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return Direct<AsBool>(API_CALL("CLIENT_DetachBackUpCaseState"), [&] {
        return Burn().DetachBackUpCaseState(lAttachHandle, pstInParam, pstOutParam, nWaitTime);
    });
}

LLONG CLIENT_AttachBurnCheckState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CHECK* pstInParam,
                                  tagNET_OUT_ATTACH_BURN_CHECK* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachBurnCheckState. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachBurnCheckState"), lLoginID, Bridge::None, NoBridge{}, [&] {
        return apimodules::BurnerRoad().AttachBurnCheckState(lLoginID, pstInParam, pstOutParam, nWaitTime);
    });
}

BOOL CLIENT_DetachBurnCheckState(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachBurnCheckState. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsVerdict>(API_CALL("CLIENT_DetachBurnCheckState"),
                          [&] { return apimodules::BurnerRoad().DetachBurnCheckState(lAttachHandle); });
}
