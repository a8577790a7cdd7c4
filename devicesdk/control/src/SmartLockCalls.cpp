#include "manager/SmartLockCalls.h"

#include "control/DevControl.h"
#include "manager/RegisteredCalls.h"
#include "devicesdk/SdkCodes.h"

namespace {

int notRegistered(long, const void*, void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

} // namespace

SmartLockCalls::SmartLockCalls() : SetUserName(notRegistered), GetRegisterInfo(notRegistered) {}

void SetSmartLockCalls(const SmartLockCalls& calls) { RegisteredSlot<SmartLockCalls>().Set(calls); }

SmartLockCalls SmartLockCallsInUse() { return RegisteredSlot<SmartLockCalls>().Get(); }

int CDevControl::SetSmartLockUsername(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime)
{
    return SmartLockCallsInUse().SetUserName(lLoginID, pstInParam, pstOutParam, nWaitTime);
}

int CDevControl::GetSmartLockRegisterInfo(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime)
{
    return SmartLockCallsInUse().GetRegisterInfo(lLoginID, pstInParam, pstOutParam, nWaitTime);
}
