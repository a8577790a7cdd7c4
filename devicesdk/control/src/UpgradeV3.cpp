// Firmware upgrade through the device's JSON "upgrader" object: the file is
// streamed in 16384-byte pieces by a sending thread of its own, each piece
// waiting for the device's reply. A stop sets the stop flag, wakes the
// thread and joins it before anything is cancelled or freed.
#include <cstdio>
#include <cstring>
#include <new>

#include "ControlShared.h"
#include "ControlRecords.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "UpgradeFiles.h"
#include "control/DevControl.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/UpgraderRequests.h"

namespace {

const size_t kPieceSize = 16384;
using ctlshared::netWaitTime;

// One request on the upgrader object with a fresh id; `data` is the packet's
// binary part.
int upgraderSend(CManager& manager, afk_device_s* device, IREQ& request, unsigned int object, int waitMs,
                 unsigned char* data = nullptr, unsigned int length = 0)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(device), object, kJsonRpcChannelKind));
    return manager.JsonRpcCall(device, &request, waitMs, data, length, nullptr, 0);
}

template <class Request>
int upgraderCall(CManager& manager, afk_device_s* device, unsigned int object, int waitMs)
{
    Request request;
    return upgraderSend(manager, device, request, object, waitMs);
}

void report(st_UpgradeV3_Info* info, int state, int total, int sent)
{
    info->state = state;
    if (!info->cbUpgrade) return;
    info->cbUpgrade(reinterpret_cast<long>(info->device), reinterpret_cast<long>(&info->handle), total, sent,
                    info->dwUser);
}

// The progress a state reports: prepared and sent carry the file's sizes,
// the ends carry (0, -1) or (0, -2).
void reportState(st_UpgradeV3_Info* info, int state, uint32_t sent)
{
    const int total = static_cast<int>(info->fileSize);
    switch (state) {
    case kPrepared: report(info, state, total, 0); break;
    case kDataSent: report(info, state, total, static_cast<int>(sent)); break;
    case kExecuted: report(info, state, 0, -1); break;
    default: report(info, state, 0, -2); break;
    }
}

unsigned int upgradeAppendDataProc(void* argument)
{
    SetCurrentThreadNameEx("ctl-upgrade");
    auto* info = static_cast<st_UpgradeV3_Info*>(argument);
    if (!info || !info->manager || !info->device || (!info->objectId && !info->stopEventMade)) return 0;
    FILE* file = fopen(info->szFile, "rbe");
    if (!file) return 0;
    CManager& manager = *info->manager;
    const int waitMs = netWaitTime(manager);
    unsigned char piece[kPieceSize];
    uint32_t sent = 0;
    for (;;) {
        if (WaitForSingleObjectEx(info->stopEvent, 0) == 0) break;
        const size_t got = fread(piece, 1, sizeof piece, file);
        if (got == 0) {
            const int done = upgraderCall<CReqUpgradeExecute>(manager, info->device, info->objectId, waitMs);
            reportState(info, done >= 0 ? kExecuted : kFailed, sent);
            break;
        }
        CReqUpgradeAppenData append;
        append.SetRequestInfo({}, static_cast<unsigned int>(got));
        const int result = upgraderSend(manager, info->device, append, info->objectId, waitMs, piece,
                                        static_cast<unsigned int>(got));
        if (result < 0) {
            if (!info->stopFlag) reportState(info, kFailed, sent);
            break;
        }
        sent += static_cast<uint32_t>(got);
        if (!info->stopFlag) reportState(info, kDataSent, sent);
    }
    fclose(file);
    return 0;
}

void destroyUpgrader(CManager& manager, st_UpgradeV3_Info* info)
{
    if (info->objectId) upgraderCall<CReqUpgradeInstanceDestroy>(manager, info->device, info->objectId, 0);
}

} // namespace

long CDevControl::StartUpgradeExV3(long lLoginID, char* pchFileName, fCtrlUpgradeCallBack cbUpgrade,
                                   long long dwUser)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    FILE* file = pchFileName ? fopen(pchFileName, "rbe") : nullptr;
    if (!file) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED), "open file %s failed!",
                pchFileName ? pchFileName : "");
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED));
        return 0;
    }
    const long size = ctlupgrade::FileSize(file);
    fclose(file);
    if (size <= 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED), "file %s size is 0", pchFileName);
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_FILE_OPEN_FAILED));
        return 0;
    }
    CReqUpgradeInstance instance;
    int result = upgraderSend(*m_pManager, device, instance, 0, netWaitTime(*m_pManager));
    const unsigned int object = result < 0 ? 0 : instance.GetInstance();
    if (result < 0 || object == 0) {
        m_pManager->SetLastError(
            static_cast<unsigned int>(result < 0 ? result : static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT)));
        return 0;
    }
    result = upgraderCall<CReqUpgradePrepare>(*m_pManager, device, object, netWaitTime(*m_pManager));
    auto* info = result < 0 ? nullptr : new (std::nothrow) st_UpgradeV3_Info;
    if (!info) {
        upgraderCall<CReqUpgradeInstanceDestroy>(*m_pManager, device, object, 0);
        m_pManager->SetLastError(
            static_cast<unsigned int>(result < 0 ? result : static_cast<int>(CLIENT_ERR_NO_MEMORY)));
        return 0;
    }
    info->device = device;
    info->objectId = object;
    strncpy(info->szFile, pchFileName, sizeof info->szFile - 1);
    info->cbUpgrade = cbUpgrade;
    info->dwUser = dwUser;
    info->fileSize = static_cast<uint32_t>(size);
    info->handle.nKind = 1;
    info->handle.pointer = info;
    info->manager = m_pManager;
    m_lstUpgradeV3.lock.Lock();
    m_lstUpgradeV3.items.push_back(info);
    m_lstUpgradeV3.lock.UnLock();
    reportState(info, kPrepared, 0);
    return reinterpret_cast<long>(&info->handle);
}

st_UpgradeV3_Info* CDevControl::findUpgradeV3(const void* handle)
{
    st_UpgradeV3_Info* found = nullptr;
    m_lstUpgradeV3.lock.Lock();
    for (st_UpgradeV3_Info* info : m_lstUpgradeV3.items)
        if (&info->handle == handle) found = info;
    m_lstUpgradeV3.lock.UnLock();
    return found;
}

int CDevControl::sendUpgradeV3(st_UpgradeV3_Info* info)
{
    m_lstUpgradeV3.lock.Lock();
    if (info->threadStarted) {
        m_lstUpgradeV3.lock.UnLock();
        return 0;
    }
    if (!info->stopEventMade) {
        if (CreateEventEx(info->stopEvent, 1, 0) < 0) {
            m_lstUpgradeV3.lock.UnLock();
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        info->stopEventMade = true;
    }
    unsigned int id = 0;
    info->threadStarted = CreateThreadEx(info->thread, 0, &upgradeAppendDataProc, info, 0, &id) == 0;
    m_lstUpgradeV3.lock.UnLock();
    return info->threadStarted ? 0 : static_cast<int>(CLIENT_ERR_NO_MEMORY);
}

int CDevControl::stopUpgradeV3(st_UpgradeV3_Info* info)
{
    m_lstUpgradeV3.lock.Lock();
    m_lstUpgradeV3.items.remove(info);
    const int result = processStopUpgradeV3(info);
    m_lstUpgradeV3.lock.UnLock();
    return result;
}

int CDevControl::processStopUpgradeV3(st_UpgradeV3_Info* info)
{
    if (!info || !info->device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int state = info->state;
    const bool sending = (info->stopEventMade && state == kPrepared) || state == kDataSent || state == kSending;
    int result = 0;
    if (sending) info->stopFlag = 1;
    if (info->stopEventMade) SetEventEx(info->stopEvent);
    // The thread is joined in every case; it is never killed.
    if (info->threadStarted) WaitForSingleObjectEx(info->thread, 0xFFFFFFFFu);
    if (sending) {
        result = upgraderCall<CReqUpgradeCancel>(*m_pManager, info->device, info->objectId, netWaitTime(*m_pManager));
        if (result >= 0) reportState(info, kCancelled, 0);
    }
    destroyUpgrader(*m_pManager, info);
    if (info->stopEventMade) CloseEventEx(info->stopEvent);
    if (info->threadStarted) CloseThreadEx(info->thread);
    delete info;
    return result < 0 ? result : 0;
}
