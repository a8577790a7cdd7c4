#include "storage/BurnerObjectRoad.h"

#include <memory>
#include <new>
#include <pthread.h>

#include "BurnExchange.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ReqPublicParam.h"
#include "storage/BurnSessionRequests.h"
#include "storage/BurnerDeviceRequests.h"
#include "storage/BurnerManagerRequests.h"
#include "storage/BurnerUpload.h"

namespace {

const unsigned int kBurnerKind = 40;
// What a subscription record watches (its m_nValue).
const int kBurnStateRecord = 0;
const int kBurnCheckRecord = 1;

// The public part of a burner-object request: ids of channel kind 40.
tagReqPublicParam burnerParam(CManager& manager, unsigned int session, unsigned int object, int& sequence)
{
    sequence = static_cast<int>(manager.GetPacketSequence());
    return {static_cast<int>(session), sequence * 256 + static_cast<int>(kBurnerKind), object};
}

// One request on channel kind 40; a wait of 0 does not await the reply.
int send(CManager& manager, afk_device_s* device, IPDU& request, int sequence, int waitMs)
{
    afk_json_channel_param channel{};
    channel.nKind = static_cast<int>(kBurnerKind);
    channel.nSequence = sequence;
    return manager.JsonCommunicate(device, &request, &channel, waitMs, burnexchange::kReplySize, nullptr);
}

} // namespace

// Whatever the shut-down left is freed without a word to the devices.
CBurnerObjectRoad::~CBurnerObjectRoad()
{
    for (CCommunicateInfo* info : m_lstBurnState) release(info, false);
    endUploads(nullptr);
}

long CBurnerObjectRoad::StartUploadFileBurned(long, const tagNET_IN_FILEBURNED_START*, tagNET_OUT_FILEBURNED_START*,
                                              int)
{
    m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
    return 0;
}

long CBurnerObjectRoad::ListUpload(afk_device_s* device, FILE* file, uint32_t totalSize, unsigned int objectId,
                                   fBurnFileUploadCallBack callback, long user)
{
    auto* upload = device ? new (std::nothrow) st_BurnUpload_Info : nullptr;
    if (!upload) {
        if (file) fclose(file);
        return refuse(device ? static_cast<int>(CLIENT_ERR_NO_MEMORY) : static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    }
    upload->device = device;
    upload->manager = m_pManager;
    upload->file = file;
    upload->totalSize = totalSize;
    upload->objectId = objectId;
    upload->callback = callback;
    upload->user = user;
    device->get_info(device, 5, &upload->sessionId);
    m_csBurnUpload.Lock();
    m_lstBurnUpload.push_back(upload);
    m_csBurnUpload.UnLock();
    return reinterpret_cast<long>(upload);
}

int CBurnerObjectRoad::SendFileBurned(long lUploadHandle)
{
    if (lUploadHandle == 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    m_csBurnUpload.Lock();
    int started = 1;
    for (st_BurnUpload_Info* upload : m_lstBurnUpload)
        if (reinterpret_cast<long>(upload) == lUploadHandle) started = StartBurnUpload(*upload) ? 1 : 0;
    m_csBurnUpload.UnLock();
    return started;
}

int CBurnerObjectRoad::StopUploadFileBurned(long lUploadHandle)
{
    st_BurnUpload_Info* found = nullptr;
    m_csBurnUpload.Lock();
    for (auto it = m_lstBurnUpload.begin(); lUploadHandle != 0 && it != m_lstBurnUpload.end(); ++it) {
        if (reinterpret_cast<long>(*it) != lUploadHandle) continue;
        // The upload's own callback cannot wait for its own thread.
        if ((*it)->thread.started && pthread_equal((*it)->thread.handle, pthread_self())) break;
        found = *it;
        m_lstBurnUpload.erase(it);
        break;
    }
    m_csBurnUpload.UnLock();
    if (!found) {
        m_pManager->SetLastError(static_cast<unsigned int>(lUploadHandle == 0
                                                               ? static_cast<int>(CLIENT_ERR_INVALID_PARAM)
                                                               : static_cast<int>(CLIENT_ERR_INVALID_HANDLE)));
        return 0;
    }
    // Out of the lock: the thread's callback may call back into this road.
    EndBurnUpload(*found);
    delete found;
    return 1;
}

void CBurnerObjectRoad::endUploads(afk_device_s* device)
{
    std::list<st_BurnUpload_Info*> ending;
    m_csBurnUpload.Lock();
    for (auto it = m_lstBurnUpload.begin(); it != m_lstBurnUpload.end();) {
        if (device && (*it)->device != device) {
            ++it;
            continue;
        }
        ending.push_back(*it);
        it = m_lstBurnUpload.erase(it);
    }
    m_csBurnUpload.UnLock();
    for (st_BurnUpload_Info* upload : ending) {
        EndBurnUpload(*upload);
        delete upload;
    }
}

long CBurnerObjectRoad::refuse(int code)
{
    m_pManager->SetLastError(static_cast<unsigned int>(code));
    return 0;
}

int CBurnerObjectRoad::waitOf(afk_device_s* device, int waitMs)
{
    if (waitMs > 0) return waitMs;
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    return net.nGetDevInfoTime;
}

long CBurnerObjectRoad::AttachBurnState(long lLoginID, const tagNET_IN_ATTACH_STATE* in, tagNET_OUT_ATTACH_STATE* out,
                                        int nWaitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return refuse(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device) return refuse(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    nWaitTime = waitOf(device, nWaitTime);
    tagNET_IN_ATTACH_STATE input{};
    input.dwSize = sizeof input;
    InterfaceParamConvert(in, &input);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    // The instance goes on the ordinary kind: a plain exchange on kind 40
    // gets no reply text back from its channel.
    CReqDevBurnerinstance instance;
    const tagReqPublicParam instanceParam = GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind);
    instance.SetRequestInfo(instanceParam, input.szBurnerName);
    afk_json_channel_param ordinary{};
    ordinary.nKind = static_cast<int>(kJsonRpcChannelKind);
    ordinary.nSequence = static_cast<int>(static_cast<unsigned int>(instanceParam.nRequestId) >> 8);
    const int made = m_pManager->JsonCommunicate(device, &instance, &ordinary, nWaitTime, burnexchange::kReplySize, nullptr);
    int sequence = 0;
    const unsigned int object = instance.GetObjectId();
    if (made < 0 || object == 0) return refuse(made < 0 ? made : static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));

    auto* info = new (std::nothrow) CCommunicateInfo(device, nullptr);
    auto* attach = info ? new (std::nothrow) CReqDevBurnerAttach() : nullptr;
    if (!attach) {
        delete info;
        return refuse(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    info->m_pRequest = attach;
    info->m_nObjectId = object;
    info->m_nSessionId = session;
    attach->SetRequestInfo(burnerParam(*m_pManager, session, object, sequence), input, lLoginID,
                           reinterpret_cast<long>(info));
    const int result = keep(*info, sequence, nWaitTime);
    if (result != 0) {
        release(info, false);
        return refuse(result);
    }
    m_csBurnState.Lock();
    m_lstBurnState.push_back(info);
    m_csBurnState.UnLock();
    return reinterpret_cast<long>(info);
}

int CBurnerObjectRoad::DetachBurnState(long lAttachHandle)
{
    if (detach(lAttachHandle, kBurnStateRecord)) return 1;
    m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return 0;
}

int CBurnerObjectRoad::DetachBurnCheckState(long lAttachHandle)
{
    if (detach(lAttachHandle, kBurnCheckRecord)) return 1;
    m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return 0;
}

int CBurnerObjectRoad::detach(long lAttachHandle, int kind)
{
    m_csBurnState.Lock();
    for (auto it = m_lstBurnState.begin(); it != m_lstBurnState.end(); ++it) {
        if (reinterpret_cast<long>(*it) != lAttachHandle || (*it)->m_nValue != kind) continue;
        CCommunicateInfo* info = *it;
        m_lstBurnState.erase(it);
        release(info, true);
        m_csBurnState.UnLock();
        return 1;
    }
    m_csBurnState.UnLock();
    return 0;
}

void CBurnerObjectRoad::release(CCommunicateInfo* info, bool detach)
{
    if (detach && info->m_nValue == kBurnStateRecord) {
        int sequence = 0;
        CReqDevBurnerDetach request;
        request.SetRequestInfo(burnerParam(*m_pManager, info->m_nSessionId, info->m_nObjectId, sequence));
        send(*m_pManager, info->m_pDevice, request, sequence, 0);
        CReqDevBurnerdestroy destroy;
        destroy.SetRequestInfo(burnerParam(*m_pManager, info->m_nSessionId, info->m_nObjectId, sequence));
        send(*m_pManager, info->m_pDevice, destroy, sequence, 0);
    }
    if (detach && info->m_nValue == kBurnCheckRecord) {
        int sequence = 0;
        CReqBurnerManagerDetach request;
        request.SetRequestInfo(burnerParam(*m_pManager, info->m_nSessionId, info->m_nObjectId, sequence));
        send(*m_pManager, info->m_pDevice, request, sequence, 0);
        releaseManager(info->m_pDevice, info->m_nSessionId, info->m_nObjectId);
    }
    if (info->m_pChannel) info->m_pChannel->close(info->m_pChannel);
    delete[] info->m_pReceiveBuffer;
    delete info;
}

void CBurnerObjectRoad::releaseManager(afk_device_s* device, unsigned int session, unsigned int object)
{
    int sequence = 0;
    CReqBurnerManagerDestroy destroy;
    destroy.SetRequestInfo(burnerParam(*m_pManager, session, object, sequence));
    send(*m_pManager, device, destroy, sequence, 0);
}

long CBurnerObjectRoad::AttachBurnCheckState(long lLoginID, const tagNET_IN_ATTACH_BURN_CHECK* in,
                                             tagNET_OUT_ATTACH_BURN_CHECK*, int nWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return refuse(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    if (!in || in->dwSize == 0) return refuse(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    nWaitTime = waitOf(device, nWaitTime);
    tagNET_IN_ATTACH_BURN_CHECK input{};
    input.dwSize = sizeof input;
    InterfaceParamConvert(in, &input);
    // The instance goes on the ordinary kind, as the burner object's does.
    CReqBurnerManagerInstance instance;
    instance.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    const int made = m_pManager->JsonRpcCall(device, &instance, nWaitTime, nullptr, 0, nullptr, 0);
    const unsigned int object = made >= 0 ? instance.GetRequestInfo().nObjectId : 0;
    if (object == 0) return refuse(made < 0 ? made : static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    unsigned int session = 0;
    device->get_info(device, 5, &session);

    auto* info = new (std::nothrow) CCommunicateInfo(device, nullptr);
    auto* attach = info ? new (std::nothrow) CReqBurnerManagerAttach() : nullptr;
    int sequence = 0;
    int result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (attach) {
        info->m_pRequest = attach;
        info->m_nObjectId = object;
        info->m_nSessionId = session;
        info->m_nValue = kBurnCheckRecord;
        attach->SetRequestInfo(burnerParam(*m_pManager, session, object, sequence), input, lLoginID,
                               reinterpret_cast<long>(info));
        result = keep(*info, sequence, nWaitTime);
    }
    if (result != 0) {
        releaseManager(device, session, object);
        if (attach) release(info, false);
        else delete info;
        return refuse(result);
    }
    m_csBurnState.Lock();
    m_lstBurnState.push_back(info);
    m_csBurnState.UnLock();
    return reinterpret_cast<long>(info);
}

int CBurnerObjectRoad::keep(CCommunicateInfo& info, int sequence, int waitMs)
{
    afk_json_channel_param param{};
    param.pUser = &info;
    param.nSequence = sequence;
    param.nKind = static_cast<int>(kBurnerKind);
    param.pError = &info.m_nResult;
    param.pWait = &info.m_event;
    param.pReplyLength = &info.m_nReceivedLength;
    const int result = m_pManager->JsonCommunicate(info.m_pDevice, info.m_pRequest, &param, waitMs, burnexchange::kReplySize,
                                                   &info.m_pChannel);
    info.m_pReceiveBuffer = param.pReplyBuffer;
    return result;
}

void CBurnerObjectRoad::Uninit()
{
    m_csBurnState.Lock();
    for (CCommunicateInfo* info : m_lstBurnState) release(info, true);
    m_lstBurnState.clear();
    m_csBurnState.UnLock();
    endUploads(nullptr);
}

void CBurnerObjectRoad::CloseChannelOfDevice(afk_device_s* device)
{
    m_csBurnState.Lock();
    for (auto it = m_lstBurnState.begin(); it != m_lstBurnState.end();) {
        if ((*it)->m_pDevice != device) {
            ++it;
            continue;
        }
        release(*it, false);
        it = m_lstBurnState.erase(it);
    }
    m_csBurnState.UnLock();
    endUploads(device);
}

size_t CBurnerObjectRoad::SubscriptionCount()
{
    m_csBurnState.Lock();
    const size_t count = m_lstBurnState.size();
    m_csBurnState.UnLock();
    return count;
}
