// A smart lock paired with a device: naming a user and reading the users'
// registration records, run by the control module.
#include "control/DevControl.h"

#include "FamilyModules.h"
#include "Modules.h"

CLIENT_SDK_API BOOL CLIENT_SetSmartLockUsername(LLONG lLoginID, const tagNET_IN_SET_SMART_LOCK_USERNAME* pstInParam,
                                                tagNET_OUT_SET_SMART_LOCK_USERNAME* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_SetSmartLockUsername. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, static_cast<const void*>(pstInParam), static_cast<void*>(pstOutParam), nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_SetSmartLockUsername"), lLoginID, apiframe::Bridge::None, [&]() -> long {
        return apimodules::Control().SetSmartLockUsername(static_cast<long>(lLoginID), pstInParam, pstOutParam, nWaitTime);
    });
}

CLIENT_SDK_API BOOL CLIENT_GetSmartLockRegisterInfo(LLONG lLoginID,
                                                    const tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* pstInParam,
                                                    tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_GetSmartLockRegisterInfo. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%d.]",
              lLoginID, static_cast<const void*>(pstInParam), static_cast<void*>(pstOutParam), nWaitTime);
    return family::LoginBool(API_CALL("CLIENT_GetSmartLockRegisterInfo"), lLoginID, apiframe::Bridge::None,
                             [&]() -> long {
                                 return apimodules::Control().GetSmartLockRegisterInfo(static_cast<long>(lLoginID), pstInParam,
                                                                           pstOutParam, nWaitTime);
                             });
}
