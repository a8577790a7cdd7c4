#include "rpc/MatrixHooks.h"

#include <mutex>

#include "manager/ManagerModule.h"
#include "rpc/MatrixFunMdl.h"

namespace {

int noReset(CMatrixFunMdl&, long, unsigned int, int, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
int noTour(CMatrixFunMdl&, long, int, unsigned int, unsigned int, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noFlag(CMatrixFunMdl&, long, int, bool, unsigned int&, unsigned int, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}
int noComposites(CMatrixFunMdl&, long, char*, int, int*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

std::mutex g_hooksLock;
MatrixHooks& hooksSlot()
{
    static MatrixHooks hooks;
    return hooks;
}

} // namespace

MatrixHooks::MatrixHooks()
    : EventReset(noReset), SplitEnableTour(noTour), SplitTourFlag(noFlag), QueryCompositeChannels(noComposites),
      ClearCaches([] {})
{
}

void SetMatrixHooks(const MatrixHooks& hooks)
{
    std::lock_guard<std::mutex> guard(g_hooksLock);
    hooksSlot() = hooks;
}

MatrixHooks MatrixHooksInUse()
{
    std::lock_guard<std::mutex> guard(g_hooksLock);
    return hooksSlot();
}

int CMatrixFunMdl::EventReset(long lLoginID, unsigned int alarmType, int nChannel, int nWaitTime)
{
    return MatrixHooksInUse().EventReset(*this, lLoginID, alarmType, nChannel, nWaitTime);
}

int CMatrixFunMdl::SplitEnableTour(long lLoginID, int nChannel, unsigned int bEnable, unsigned int nSplitObject,
                                   int nWaitTime)
{
    return MatrixHooksInUse().SplitEnableTour(*this, lLoginID, nChannel, bEnable, nSplitObject, nWaitTime);
}

int CMatrixFunMdl::SplitIsTourEnabled(long lLoginID, int nChannel, unsigned int& nResult, unsigned int nSplitObject,
                                      int nWaitTime)
{
    return MatrixHooksInUse().SplitTourFlag(*this, lLoginID, nChannel, false, nResult, nSplitObject, nWaitTime);
}

int CMatrixFunMdl::SplitIsTourStarted(long lLoginID, int nChannel, unsigned int& nResult, unsigned int nSplitObject,
                                      int nWaitTime)
{
    return MatrixHooksInUse().SplitTourFlag(*this, lLoginID, nChannel, true, nResult, nSplitObject, nWaitTime);
}

int CMatrixFunMdl::QueryCompositeChannels(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int nWaitTime)
{
    return MatrixHooksInUse().QueryCompositeChannels(*this, lLoginID, pBuf, nBufLen, pRetLen, nWaitTime);
}
