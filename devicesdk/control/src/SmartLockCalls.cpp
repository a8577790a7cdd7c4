#include "control/SmartLockCalls.h"

#include <mutex>

#include "control/DevControl.h"

namespace {

int notRegistered(long, const void*, void*, int) { return static_cast<int>(0x80000017); }

std::mutex g_lock;
SmartLockCalls& slot()
{
    static SmartLockCalls calls;
    return calls;
}

} // namespace

SmartLockCalls::SmartLockCalls() : SetUserName(notRegistered), GetRegisterInfo(notRegistered) {}

void SetSmartLockCalls(const SmartLockCalls& calls)
{
    std::lock_guard<std::mutex> guard(g_lock);
    slot() = calls;
}

SmartLockCalls SmartLockCallsInUse()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return slot();
}

int CDevControl::SetSmartLockUsername(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime)
{
    return SmartLockCallsInUse().SetUserName(lLoginID, pstInParam, pstOutParam, nWaitTime);
}

int CDevControl::GetSmartLockRegisterInfo(long lLoginID, const void* pstInParam, void* pstOutParam, int nWaitTime)
{
    return SmartLockCallsInUse().GetRegisterInfo(lLoginID, pstInParam, pstOutParam, nWaitTime);
}
