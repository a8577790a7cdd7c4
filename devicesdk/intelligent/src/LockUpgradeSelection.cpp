#include "intelligent/IntelligentDevice.h"
#include "intelligent/IntelligentErrors.h"
#include "intelligent/LockUpgradeSelection.h"

#include "Platform/SdkLog.h"
#include "rpc/ProtocolManager.h"

int CIntelligentDevice::SelectLockToUpdate(long login, const tagNET_IN_SELECT_UPDATE_LOCK_INFO* in,
                                           tagNET_OUT_SELECT_UPDATE_LOCK_INFO* out, int waitTime)
{
    if (!in || !out) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Parameter is null, pInParam = %p, pOutParam = %p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return intelerr::kBadArgument;
    }
    // The framework copies both records as far as their sizes reach and
    // refuses a size field of 3 or less.
    CProtocolManager upgrader("RemoteUpgrader", login, waitTime, 0);
    return upgrader.RequestResponse(*in, *out, "selectLock");
}
