// RAID operations of a recorder, run by the extended configuration.
#include "configex/DevConfigEx.h"

#include "FamilyModules.h"
#include "Modules.h"

CLIENT_SDK_API BOOL CLIENT_OperateRaid(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime)
{
    API_ENTER("Enter CLIENT_OperateRaid. [lLoginID=%ld, emType=%d, pInBuf=%p, pOutBuf=%p, nWaitTime=%d.]", lLoginID,
              emType, pInBuf, pOutBuf, nWaitTime);
    return family::ManagerOnly<apiframe::AsBool>(API_CALL("CLIENT_OperateRaid"), lLoginID, [&]() -> long {
        return apimodules::ConfigEx().RaidOperate(static_cast<long>(lLoginID), emType, pInBuf, pOutBuf, nWaitTime);
    });
}
