// The call-state subscription of a video-talk peer: a VideoTalkPeer object
// per subscription, its state attach on an asynchronous channel whose pushes
// reach the caller's callback on the receive thread, and the detach.
#include <memory>
#include <new>

#include "ListRecords.h"
#include "FinishAfterDelivery.h"
#include "PushDelivery.h"
#include "TalkStateAttachInfo.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqVideoTalkPeer.h"
#include "Platform/osIndependent.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

bool CVideoTalkPeerStateAttachInfo::OnAttachRespond(const char* data, int length)
{
    CReqVideoTalkPeerStateAttach reply;
    if (reply.Deserialize(data, length) != 0) return false;
    m_stOut = reply.GetOutput();
    return true;
}

bool CVideoTalkPeerStateAttachInfo::OnNotifyRespond(const char* data, int length)
{
    if (!m_cbState) return false;
    CReqVideoTalkPeerStateNotify notify;
    if (notify.Deserialize(data, length) != 0) return false;
    tagNET_TALK_STATE& state = notify.GetState();
    PushDelivery delivering(this);
    m_cbState(reinterpret_cast<long>(this), &state, static_cast<int>(state.dwSize), m_dwUser);
    return true;
}

namespace {

// The device-side object is dropped without waiting for the device.
void destroyTalkPeer(CManager* manager, long login, unsigned int object)
{
    CReqVideoTalkPeerDestroy destroy;
    CRpcObject peer(login, manager, nullptr, &destroy, 0);
    peer.SetObjectId(object);
}

} // namespace

long CIntelligentDevice::AttachTalkState(long login, const tagNET_IN_ATTACH_TALK_STATE* in,
                                         tagNET_OUT_ATTACH_TALK_STATE* out, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0)
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!validLogin(device)) return 0;
    const int wait = waitTime > 0 ? waitTime : defaultWait(device);
    tagNET_IN_ATTACH_TALK_STATE input{sizeof input, 0, nullptr, 0};
    CReqVideoTalkPeerStateAttach::InterfaceParamConvert(in, &input);
    if (!input.cbAttachTalkState) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    CReqVideoTalkPeerStateAttach attach;
    if (!m_pManager->IsMethodSupported(login, attach.GetMethod().c_str(), wait, nullptr))
        return failHandle(static_cast<int>(CLIENT_ERR_NOT_OFFERED));

    CReqVideoTalkPeerInstance instance;
    instance.SetChannel(input.nChannel);
    const unsigned int object = CRpcObject(login, m_pManager, &instance, nullptr, wait, true).GetObjectId();
    if (object == 0) return failHandle(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));

    std::unique_ptr<CVideoTalkPeerStateAttachInfo> record(
        new (std::nothrow) CVideoTalkPeerStateAttachInfo(device, object, input.cbAttachTalkState, input.dwUser));
    int error = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (record) {
        attach.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
        error = m_pManager->JsonRpcCallAsyn(record.get(), &attach);
        if (error >= 0)
            error = WaitForSingleObjectEx(record->GetEvent(), static_cast<unsigned int>(wait)) != 0
                        ? static_cast<int>(CLIENT_ERR_TIMEOUT)
                        : record->GetAttachResult();
    }
    if (error < 0) {
        // The channel goes with the record, before the object it reports on.
        record.reset();
        destroyTalkPeer(m_pManager, login, object);
        return failHandle(error);
    }
    CReqVideoTalkPeerStateAttach::InterfaceParamConvert(&record->GetOutput(), out);
    m_talkStates.lock.Lock();
    m_talkStates.items.push_back(record.get());
    m_talkStates.lock.UnLock();
    return reinterpret_cast<long>(record.release());
}

int CIntelligentDevice::DetachTalkState(long handle)
{
    CVideoTalkPeerStateAttachInfo* record = unlinkRecord(m_talkStates, handle);
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return DoVideoTalkPeerState(record);
}

int CIntelligentDevice::DoVideoTalkPeerState(CVideoTalkPeerStateAttachInfo* record)
{
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    afk_device_s* device = record->GetDevice();
    const long login = reinterpret_cast<long>(device);
    CReqVideoTalkPeerStateDetach detach;
    detach.SetRequestInfo(GetReqPublicParam(login, record->GetObjectId(), kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(device, &detach, -1, nullptr, 0, nullptr, 0);
    destroyTalkPeer(m_pManager, login, record->GetObjectId());
    releaseTalkState(record);
    return 0;
}

void CIntelligentDevice::releaseTalkState(CVideoTalkPeerStateAttachInfo* record)
{
    // Deleting the record closes its channel.
    finishAfterDelivery(record, [](CVideoTalkPeerStateAttachInfo* r) { delete r; });
}

void CIntelligentDevice::releaseTalkStates(afk_device_s* device)
{
    for (CVideoTalkPeerStateAttachInfo* record : takeRecords(m_talkStates, [device](CVideoTalkPeerStateAttachInfo* r) {
             return !device || r->GetDevice() == device;
         }))
        releaseTalkState(record);
}
