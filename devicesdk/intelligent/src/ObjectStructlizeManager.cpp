#include "intelligent/ObjectStructlizeManager.h"

#include <memory>
#include <new>

#include "AnalysisCalls.h"
#include "PushDelivery.h"
#include "Platform/SdkLog.h"
#include "intelligent/ReqObjectStructlize.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kStructlizeStateKind = 68;
const int kFindStateReplyBytes = 1024;
const int kStructlizeStopWait = 1000;

// A zeroed copy of the SDK's own version holding what the caller's version shares with it.
template <class T>
std::unique_ptr<T> localCopy(const T& caller)
{
    std::unique_ptr<T> local(new (std::nothrow) T);
    if (!local) return local;
    *local = CurrentVersion<T>();
    _ParamConvert(caller, *local);
    return local;
}

int call(CManager& manager, long login, IREQ& request, int wait, const void* binary = nullptr,
         unsigned int binaryLength = 0, tagNET_JSON_PRC_BIN_OUT* binOut = nullptr)
{
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, wait,
                               static_cast<unsigned char*>(const_cast<void*>(binary)), binaryLength, binOut, 0);
}

} // namespace

CObjectStructlizeManager::CObjectStructlizeManager(CManager* manager)
    : m_pManager(manager), m_retired(new RetiredRecords)
{
}

// Searches are plain records; subscriptions end in Uninit, which closes
// their channels.
CObjectStructlizeManager::~CObjectStructlizeManager()
{
    for (CObjectStructlizeFindInfo* find : m_finds.items) delete find;
}

int CObjectStructlizeManager::DetectObjectStructlize(long lLoginID, const tagNET_IN_OBJECTSTRUCTLIZE_DETECT_PIC* in,
                                                     tagNET_OUT_OBJECTSTRUCTLIZE_DETECT_PIC* out, int nWaitTime)
{
    if (const int refused = analysis::checkLoginCall(lLoginID, in, out)) return refused;
    auto local = localCopy(*in);
    if (!local) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (!local->pBuffer || local->nBufferLen == 0) {
        SDK_LOG(0, analysis::kLogBadParam, "pBuffer is NULL or nBufferLen is 0");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    std::unique_ptr<CReqObjectStructlizeDetectPic> request(new (std::nothrow) CReqObjectStructlizeDetectPic);
    if (!request) {
        analysis::logNoMemory();
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    request->SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), *local);
    const int result = call(*m_pManager, lLoginID, *request, nWaitTime, local->pBuffer, local->nBufferLen);
    if (result >= 0) _ParamConvert(request->GetResult(), *out);
    return result;
}

int CObjectStructlizeManager::StartFindObjectStructlize(long lLoginID, const tagNET_IN_STARTFIND_OBJECTSTRUCTLIZE* in,
                                                        tagNET_OUT_STARTFIND_OBJECTSTRUCTLIZE* out, int nWaitTime)
{
    if (const int refused = analysis::checkLoginCall(lLoginID, in, out)) return refused;
    std::unique_ptr<CReqObjectStructlizeAttachStartDBFind> request(new (std::nothrow)
                                                                       CReqObjectStructlizeAttachStartDBFind);
    auto local = localCopy(*in);
    if (!request || !local) {
        analysis::logNoMemory();
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    request->SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), *local);
    const int result = call(*m_pManager, lLoginID, *request, nWaitTime, local->pBuffer, local->nBufferLen);
    if (result < 0) return result;
    auto* find = new (std::nothrow) CObjectStructlizeFindInfo{lLoginID, request->GetResult().nToken};
    if (!find) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    m_finds.lock.Lock();
    m_finds.items.push_back(find);
    m_finds.lock.UnLock();
    request->GetResult().lFindHandle = reinterpret_cast<int64_t>(find);
    _ParamConvert(request->GetResult(), *out);
    return result;
}

int CObjectStructlizeManager::DoFindObjectStructlize(const tagNET_IN_DOFIND_OBJECTSTRUCTLIZE* in,
                                                     tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE* out, int nWaitTime)
{
    if (const int refused = analysis::checkFindCall(in, out)) return refused;
    std::unique_ptr<CReqObjectStructlizeDoDBFind> request(new (std::nothrow) CReqObjectStructlizeDoDBFind);
    auto localIn = localCopy(*in);
    auto localOut = localCopy(*out);
    if (!request || !localIn || !localOut) {
        analysis::logNoMemory();
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    // Held across the call: a stop of this search waits for the page.
    m_finds.lock.Lock();
    auto it = std::find(m_finds.items.begin(), m_finds.items.end(),
                        reinterpret_cast<CObjectStructlizeFindInfo*>(localIn->lFindHandle));
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (it != m_finds.items.end()) {
        const CObjectStructlizeFindInfo& find = **it;
        result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        if (find.lLoginID) {
            request->SetRequestInfo(GetReqPublicParam(find.lLoginID, 0, kJsonRpcChannelKind), *localIn, *localOut,
                                    find.nToken);
            tagNET_JSON_PRC_BIN_OUT binOut{reinterpret_cast<unsigned char*>(localOut->pBuffer), localOut->nBufferLen,
                                           0, 0};
            result = call(*m_pManager, find.lLoginID, *request, nWaitTime, nullptr, 0, &binOut);
            if (result >= 0) {
                // Pictures that did not fit were not copied: none are reported.
                tagNET_OUT_DOFIND_OBJECTSTRUCTLIZE& parsed = request->GetResult();
                parsed.nRetBufferLen = binOut.nBinLen <= localOut->nBufferLen && localOut->pBuffer ? binOut.nBinLen : 0;
                _ParamConvert(parsed, *out);
            }
        }
    }
    m_finds.lock.UnLock();
    return result;
}

int CObjectStructlizeManager::StopFindObjectStructlize(long lFindHandle)
{
    int refused = 0;
    std::unique_ptr<CObjectStructlizeFindInfo> find = analysis::takeFind(m_finds, lFindHandle, refused);
    if (!find) return refused;
    if (!find->lLoginID) return 0;
    std::unique_ptr<CReqObjectStructlizeStopDBFind> request(new (std::nothrow) CReqObjectStructlizeStopDBFind);
    if (!request) {
        analysis::logNoMemory();
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    request->SetRequestInfo(GetReqPublicParam(find->lLoginID, 0, kJsonRpcChannelKind), find->nToken);
    return call(*m_pManager, find->lLoginID, *request, kStructlizeStopWait);
}

long CObjectStructlizeManager::AttachObjectStructlizeFindState(long lLoginID,
                                                               const tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE* in,
                                                               tagNET_OUT_OBJECTSTRUCTLIZE_FIND_STATE*, int nWaitTime)
{
    if (!in || in->dwSize == 0) {
        SDK_LOG(0, analysis::kLogBadParam, "pstInParam is NULL or pstInParam->dwSize ==0 ");
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE local = CurrentVersion<tagNET_IN_OBJECTSTRUCTLIZE_FIND_STATE>();
    _ParamConvert(*in, local);
    auto* request = new (std::nothrow) CReqObjectStructlizeAttachFindState;
    // The record owns the request from here on.
    auto* record = request ? new (std::nothrow) CCommunicateInfo(device, request) : nullptr;
    if (!record) {
        analysis::logNoMemory(request ? "Faild to new CObjectStructFindState"
                                      : "Faild to new CReqObjectStructlizeAttachFindState");
        delete request;
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    record->m_nValue = reinterpret_cast<long long>(local.cbFindState);
    if (device) device->get_info(device, 5, &record->m_nSessionId);

    const int sequence = m_pManager->GetPacketSequence();
    afk_json_channel_param param{};
    param.nKind = kStructlizeStateKind;
    param.nSequence = sequence;
    param.pUser = record;
    param.pError = &record->m_nResult;
    param.pWait = &record->m_event;
    param.pReplyLength = &record->m_nReceivedLength;
    // The close sends the detach with this object and the session as "proc".
    param.pJsonOperateID = &record->m_nObjectId;
    param.nProc = static_cast<int>(record->m_nSessionId);
    const tagReqPublicParam header{static_cast<int>(record->m_nSessionId),
                                   static_cast<int>(static_cast<unsigned int>(sequence) << 8 | kStructlizeStateKind),
                                   record->m_nObjectId};
    request->SetRequestInfo(header, local, lLoginID, reinterpret_cast<long>(record));
    const int result = m_pManager->JsonCommunicate(device, request, &param, nWaitTime, kFindStateReplyBytes,
                                                   &record->m_pChannel);
    // The receive buffer stays with a kept channel; a failed exchange freed its own.
    if (result == 0) record->m_pReceiveBuffer = param.pReplyBuffer;
    if (result != 0) {
        SDK_LOG(0, 0, "Error Happened");
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        releaseAttach(record);
        return 0;
    }
    m_attaches.lock.Lock();
    m_attaches.items.push_back(record);
    m_attaches.lock.UnLock();
    return reinterpret_cast<long>(record);
}

void CObjectStructlizeManager::releaseAttach(CCommunicateInfo* record)
{
    auto finish = [](CCommunicateInfo* info) {
        // The channel goes first: it may still deliver into the buffers.
        if (info->m_pChannel) info->m_pChannel->close(info->m_pChannel);
        info->m_pChannel = nullptr;
        delete[] info->m_pReceiveBuffer;
        info->m_pReceiveBuffer = nullptr;
        delete info;
    };
    // Ended from inside its own callback: the close waits for that callback.
    if (PushDelivery::Delivering(record->m_pRequest)) {
        m_retired->Retire([finish, record] { finish(record); });
        return;
    }
    finish(record);
}

int CObjectStructlizeManager::DetachObjectStructlizeFindState(long lAttachHandle)
{
    CCommunicateInfo* record = unlinkRecord(m_attaches, lAttachHandle);
    if (!record) {
        SDK_LOG(0, analysis::kLogBadParam, "lAttachHandle is 0");
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    releaseAttach(record);
    return 1;
}

int CObjectStructlizeManager::CloseChannelOfDevice(afk_device_s* device)
{
    const long login = reinterpret_cast<long>(device);
    for (CObjectStructlizeFindInfo* find :
         takeRecords(m_finds, [login](CObjectStructlizeFindInfo* f) { return f->lLoginID == login; }))
        delete find;
    for (CCommunicateInfo* record :
         takeRecords(m_attaches, [device](CCommunicateInfo* r) { return r->m_pDevice == device; }))
        releaseAttach(record);
    m_retired->Drain();
    return 0;
}

int CObjectStructlizeManager::Uninit()
{
    for (CObjectStructlizeFindInfo* find : takeRecords(m_finds, [](CObjectStructlizeFindInfo*) { return true; }))
        delete find;
    for (CCommunicateInfo* record : takeRecords(m_attaches, [](CCommunicateInfo*) { return true; }))
        releaseAttach(record);
    m_retired->Drain();
    return 0;
}
