// Mission subscriptions of a vehicle terminal: a "MissionCenter" object is
// made (and never destroyed: the detach names it), the attach goes out on a
// kind-55 channel of its own, and that channel's later messages are the
// mission pushes. The one-shot mission and bus calls are the peripheral
// family's, registered here.
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "RecordSize.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/osIndependent.h"
#include "control/GPSSubcrible.h"
#include "manager/RegisteredCalls.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

namespace {

const int kMissionChannelKind = 55;
const int kReceiveSize = 1024;

int notRegisteredInput(const void*, GpsMissionAttachArgs&) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }
void writeNothing(void*, long) {}
IREQ* noRequest(const tagReqPublicParam*, int, unsigned int) { return nullptr; }
unsigned int noSid(IREQ&) { return 0; }
void* noInfo(IREQ&, int) { return nullptr; }
int notRegisteredCall(CManager&, long, const void*, int) { return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED); }

} // namespace

GpsMissionCalls::GpsMissionCalls()
    : ReadAttachInput(notRegisteredInput), WriteAttachHandle(writeNothing), NewAttachRequest(noRequest),
      AttachSID(noSid), MissionInfo(noInfo), AddMission(notRegisteredCall), BusConfirmEvent(notRegisteredCall)
{
}

void SetGpsMissionCalls(const GpsMissionCalls& calls) { RegisteredSlot<GpsMissionCalls>().Set(calls); }

// One attach: the record the subscription's channel calls back with.
struct GpsMissionRecord {
    afk_channel_s* channel = nullptr;
    GpsMissionAttachArgs args;
    GpsMissionCalls calls;
    std::vector<unsigned char> buffer;
    int received = 0;
    unsigned int objectId = 0;
    unsigned int sid = 0;
    COSEvent event;
    // The attach reply, copied before the waiter is woken: a push may reuse
    // the channel's buffer before the waiter reads it.
    std::mutex replyLock;
    std::string reply;
};

int CGPSSubcrible::AttachMissionCallback(afk_channel_s* channel, const char* data, unsigned int length,
                                         afk_json_channel_param* param, void* user)
{
    auto* record = static_cast<GpsMissionRecord*>(user);
    if (!channel || !data || !param || !record) return -1;
    const size_t text = strnlen(data, length);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(data, text, root) || !root.isObject()) return -1; // ignored
    if (!root.isMember("method")) {
        {
            std::lock_guard<std::mutex> guard(record->replyLock);
            record->reply.assign(data, text);
        }
        SetEventEx(record->event);
        return 0;
    }
    std::unique_ptr<IREQ> push(record->calls.NewAttachRequest(nullptr, record->args.missionType, 0));
    if (!push || push->Deserialize(data, static_cast<int>(text)) < 0 || push->GetRespondTpye() != 1) return -1;
    if (record->args.callback)
        record->args.callback(reinterpret_cast<long>(channel), record->args.missionType,
                              record->calls.MissionInfo(*push, record->args.missionType), 0, record->args.user);
    return 0;
}

int CGPSSubcrible::attachFailed(GpsMissionRecord* record, int code)
{
    // Closing first: the channel calls back no more once closed.
    if (record->channel) record->channel->close(record->channel);
    CloseEventEx(record->event);
    delete record;
    m_pManager->SetLastError(static_cast<unsigned int>(code));
    return code;
}

int CGPSSubcrible::AttachMission(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    if (lLoginID == 0 || !pInParam || RecordSize(pInParam) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const GpsMissionCalls calls = RegisteredSlot<GpsMissionCalls>().Get();
    GpsMissionAttachArgs args;
    const int read = calls.ReadAttachInput(pInParam, args);
    if (read != 0) return read;
    if (pOutParam) calls.WriteAttachHandle(pOutParam, 0);
    if (!MatrixFunMdl().IsMethodSupported(lLoginID, "MissionCenter.attach", 0))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);

    IREQ instance("MissionCenter.factory.instance");
    instance.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    CRpcObject center(lLoginID, m_pManager, &instance, nullptr, nWaitTime);
    const unsigned int objectId = center.GetObjectId();
    if (objectId == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);

    const tagReqPublicParam param = GetReqPublicParam(lLoginID, objectId, kMissionChannelKind);
    const unsigned int proc = static_cast<unsigned int>(m_pManager->GetPacketSequence());
    std::unique_ptr<IREQ> attach(calls.NewAttachRequest(&param, args.missionType, proc));
    auto* record = attach ? new (std::nothrow) GpsMissionRecord : nullptr;
    if (!record) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    record->args = args;
    record->calls = calls;
    record->objectId = objectId;
    try {
        record->buffer.assign(kReceiveSize, 0);
    } catch (const std::bad_alloc&) {
        delete record;
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    CreateEventEx(record->event, 1, 0);

    st_NoBlockCommunicate_Info info{record->buffer.data(), kReceiveSize, &record->received, nullptr,
                                    &CGPSSubcrible::AttachMissionCallback, record, kMissionChannelKind,
                                    &record->objectId, &record->event, static_cast<int>(proc), nullptr, 1};
    const int sent = MatrixFunMdl().NoBlockCommunicate(reinterpret_cast<afk_device_s*>(lLoginID), attach.get(),
                                                       param.nRequestId >> 8, &info, nWaitTime);
    record->channel = info.pChannel;
    if (sent < 0 || !record->channel) return attachFailed(record, sent < 0 ? sent : -1);

    // A wait of 0 or less would never end on a device that stays silent.
    NET_PARAM net{};
    m_pManager->GetNetParameter(reinterpret_cast<afk_device_s*>(lLoginID), &net);
    const int waitMs = nWaitTime > 0 ? nWaitTime : net.nGetDevInfoTime;
    if (WaitForSingleObjectEx(record->event, static_cast<unsigned int>(waitMs)) != 0)
        return attachFailed(record, static_cast<int>(CLIENT_ERR_TIMEOUT));
    ResetEventEx(record->event);
    // The channel goes on receiving: it keeps the answer header's error.
    const int refused = KeptChannelError(record->channel);
    if (refused < 0) return attachFailed(record, refused);
    if (refused > 0) return attachFailed(record, static_cast<int>(CLIENT_ERR_NO_REPLY_DATA));
    std::string reply;
    {
        std::lock_guard<std::mutex> guard(record->replyLock);
        reply = record->reply;
    }
    const int parsed = attach->Deserialize(reply.c_str(), static_cast<int>(reply.size()));
    if (parsed < 0) return attachFailed(record, parsed);
    record->sid = calls.AttachSID(*attach);

    m_csMission.Lock();
    m_lstMission.push_back(record);
    m_csMission.UnLock();
    if (pOutParam) calls.WriteAttachHandle(pOutParam, reinterpret_cast<long>(record->channel));
    return 0;
}

int CGPSSubcrible::DetachMission(long lAttachHandle)
{
    m_csMission.Lock();
    for (auto it = m_lstMission.begin(); it != m_lstMission.end(); ++it) {
        GpsMissionRecord* record = *it;
        if (reinterpret_cast<long>(record->channel) != lAttachHandle) continue;
        m_lstMission.erase(it);
        m_csMission.UnLock();
        // The channel's close sends the detach naming the object and this SID.
        uint32_t sid = record->sid;
        record->channel->set_info(record->channel, kMissionChannelKind, &sid);
        record->channel->close(record->channel);
        CloseEventEx(record->event);
        delete record;
        return 0;
    }
    m_csMission.UnLock();
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

void CGPSSubcrible::closeMissions(afk_device_s* device)
{
    std::vector<GpsMissionRecord*> closing;
    m_csMission.Lock();
    for (auto it = m_lstMission.begin(); it != m_lstMission.end();) {
        afk_channel_s* channel = (*it)->channel;
        if (device && channel->get_device(channel) != device) {
            ++it;
            continue;
        }
        closing.push_back(*it);
        it = m_lstMission.erase(it);
    }
    m_csMission.UnLock();
    for (GpsMissionRecord* record : closing) {
        record->channel->close(record->channel);
        CloseEventEx(record->event);
        delete record;
    }
}

void CGPSSubcrible::freeMissions()
{
    for (GpsMissionRecord* record : m_lstMission) {
        CloseEventEx(record->event);
        delete record;
    }
    m_lstMission.clear();
}

size_t CGPSSubcrible::MissionCount()
{
    m_csMission.Lock();
    const size_t count = m_lstMission.size();
    m_csMission.UnLock();
    return count;
}

int CGPSSubcrible::AddMission(long lLoginID, const void* pInParam, void*, int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || RecordSize(pInParam) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return RegisteredSlot<GpsMissionCalls>().Get().AddMission(*m_pManager, lLoginID, pInParam, nWaitTime);
}

int CGPSSubcrible::BusConfirmEvent(long lLoginID, const void* pInParam, void*, int nWaitTime)
{
    if (lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (RecordSize(pInParam) == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    return RegisteredSlot<GpsMissionCalls>().Get().BusConfirmEvent(*m_pManager, lLoginID, pInParam, nWaitTime);
}
