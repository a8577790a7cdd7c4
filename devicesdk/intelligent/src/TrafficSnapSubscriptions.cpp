// Parking-space status, and the parking-space, lane-state and car-pass
// subscriptions of a trafficSnap object: the object made for the channel,
// the attach kept open on a kind-43 channel, and the detach and destroy
// sent when the subscription ends.
#include <algorithm>
#include <new>

#include "ListRecords.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqTrafficSnap.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "ChannelExchange.h"

namespace {

const int kKind = 43;
const int kReplyBytes = 1024;

unsigned int requestId(int sequence)
{
    return static_cast<unsigned int>(sequence) << 8 | kKind;
}

} // namespace

int CIntelligentDevice::failCode(int error)
{
    m_pManager->SetLastError(static_cast<unsigned int>(error));
    return 0;
}

long CIntelligentDevice::failHandle(int error)
{
    m_pManager->SetLastError(static_cast<unsigned int>(error));
    return 0;
}

int CIntelligentDevice::defaultWait(afk_device_s* device)
{
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    return net.nGetDevInfoTime;
}

int CIntelligentDevice::exchange(afk_device_s* device, IPDU& request, int sequence, int waitTime)
{
    afk_json_channel_param param{};
    param.nKind = kKind;
    param.nSequence = sequence;
    return m_pManager->JsonCommunicate(device, &request, &param, waitTime, kReplyBytes, nullptr);
}

unsigned int CIntelligentDevice::trafficSnapInstance(afk_device_s* device, unsigned int session, int channel,
                                                     int waitTime)
{
    const int sequence = m_pManager->GetPacketSequence();
    CReqTrafficSnapInstance instance;
    instance.SetRequestInfo(session, requestId(sequence), static_cast<unsigned int>(channel));
    const int result = exchange(device, instance, sequence, waitTime);
    if (result != 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    return instance.GetObjectId();
}

int CIntelligentDevice::GetParkingSpaceStatus(long login, const tagNET_IN_GET_PARKINGSPACE_STATUS* in,
                                              tagNET_OUT_GET_PARKINGSPACE_STATUS* out)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!validLogin(device)) return 0;
    tagNET_IN_GET_PARKINGSPACE_STATUS localIn{};
    localIn.dwSize = sizeof localIn;
    CGetParkingSpaceStatus::InterfaceParamConvert(in, &localIn);
    tagNET_OUT_GET_PARKINGSPACE_STATUS localOut{};
    localOut.dwSize = sizeof localOut;
    CGetParkingSpaceStatus::InterfaceParamConvert(out, &localOut);
    const int wait = localIn.nWaitTime == 0 ? defaultWait(device) : localIn.nWaitTime;
    const unsigned int session = SessionOf(device);
    const unsigned int object = trafficSnapInstance(device, session, localIn.nChannel, wait);
    if (!object) return 0;
    const int sequence = m_pManager->GetPacketSequence();
    CGetParkingSpaceStatus request;
    request.SetRequestInfo(session, requestId(sequence), object, &localIn, &localOut);
    const int result = exchange(device, request, sequence, wait);
    if (result != 0) return failCode(result);
    // A refused query leaves the caller's record as it was.
    if (request.GetRespondTpye() != 1) return 0;
    CGetParkingSpaceStatus::InterfaceParamConvert(&localOut, out);
    keepParkingStatusTexts(device, request.TakeTexts());
    return 1;
}

void CIntelligentDevice::keepParkingStatusTexts(afk_device_s* device, std::vector<std::unique_ptr<char[]>> texts)
{
    // The login's earlier texts leave with `texts` once the lock is given back.
    m_parkingStatusTexts.lock.Lock();
    bool kept = false;
    for (CParkingStatusTexts* record : m_parkingStatusTexts.items)
        if (record->device == device) {
            record->texts.swap(texts);
            kept = true;
            break;
        }
    if (!kept)
        if (auto* record = new (std::nothrow) CParkingStatusTexts{device, std::move(texts)})
            m_parkingStatusTexts.items.push_back(record);
    m_parkingStatusTexts.lock.UnLock();
}

size_t CIntelligentDevice::ParkingStatusTextCount()
{
    m_parkingStatusTexts.lock.Lock();
    size_t n = 0;
    for (const CParkingStatusTexts* record : m_parkingStatusTexts.items) n += record->texts.size();
    m_parkingStatusTexts.lock.UnLock();
    return n;
}

long CIntelligentDevice::attach(afk_device_s* device, IPDU* request, const Subscription& subscription,
                                GuardedList<CCommunicateInfo>& list)
{
    auto* record = new (std::nothrow) CCommunicateInfo(device, request);
    if (!record || !request) {
        if (record) delete record;
        else delete request;
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    record->m_nObjectId = subscription.object;
    record->m_nSessionId = subscription.session;
    record->m_nValue = subscription.spare;
    const int sequence = m_pManager->GetPacketSequence();
    subscription.prepare(static_cast<unsigned int>(sequence) << 8 | static_cast<unsigned int>(subscription.kind),
                         reinterpret_cast<long>(record));
    // The channel stays open for the pushes and writes through these fields
    // of the record as long as it lives.
    afk_json_channel_param param{};
    param.nKind = subscription.kind;
    param.nSequence = sequence;
    param.pUser = record;
    param.pError = &record->m_nResult;
    param.pWait = &record->m_event;
    param.pReplyLength = &record->m_nReceivedLength;
    if (subscription.kind == kKind) {
        param.pOutput = &record->m_reply;
    } else {
        // The channel ends the subscription on this object when it closes.
        param.pJsonOperateID = &record->m_nObjectId;
        param.nProc = subscription.proc;
    }
    const int result =
        m_pManager->JsonCommunicate(device, request, &param, subscription.wait, subscription.replyBytes,
                                    &record->m_pChannel);
    // The receive buffer the exchange made for a kept channel stays with the record.
    if (result == 0 && subscription.kind != kKind) record->m_pReceiveBuffer = param.pReplyBuffer;
    if (result != 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        delete[] record->m_pReceiveBuffer;
        delete record;
        return 0;
    }
    if (subscription.attached) subscription.attached(*record);
    list.lock.Lock();
    list.items.push_back(record);
    list.lock.UnLock();
    return reinterpret_cast<long>(record);
}

void CIntelligentDevice::sendDetach(CCommunicateInfo& record, IPDU& detach, int sequence)
{
    exchange(record.m_pDevice, detach, sequence, 0);
    const int destroySequence = m_pManager->GetPacketSequence();
    CReqTrafficSnapDestroy destroy(record.m_nSessionId, requestId(destroySequence), record.m_nObjectId);
    exchange(record.m_pDevice, destroy, destroySequence, 0);
}

bool CIntelligentDevice::validLogin(afk_device_s* device)
{
    if (m_pManager->IsDeviceValid(device, 0) >= 0) return true;
    m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return false;
}

long CIntelligentDevice::AttachParkingSpaceData(long login, const tagNET_IN_ATTACH_PARKINGSPACE* in,
                                                tagNET_OUT_ATTACH_PARKINGSPACE* out)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0)
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!validLogin(device)) return 0;
    tagNET_IN_ATTACH_PARKINGSPACE local{};
    local.dwSize = sizeof local;
    CAttachParkingSpaceData::InterfaceParamConvert(in, &local);
    const int wait = local.nWaitTime <= 0 ? defaultWait(device) : local.nWaitTime;
    const unsigned int session = SessionOf(device);
    const unsigned int object = trafficSnapInstance(device, session, local.nChannel, wait);
    if (!object) return 0;
    auto* request = new (std::nothrow) CAttachParkingSpaceData;
    // Sent unwaited: a refusal the device sends later is not the caller's
    // answer, and the handle stays valid until its detach.
    const Subscription subscription{object, session, local.nPictureId, 0, [&](unsigned int id, long handle) {
                                        request->SetRequestInfo(session, id, object, handle, &local);
                                    }};
    return attach(device, request, subscription, m_parkingSpaces);
}

int CIntelligentDevice::detachParkingSpace(CCommunicateInfo* record)
{
    const int sequence = m_pManager->GetPacketSequence();
    CDetachParkingSpaceData detach(record->m_nSessionId, requestId(sequence), record->m_nObjectId,
                                   static_cast<unsigned int>(record->m_nValue));
    sendDetach(*record, detach, sequence);
    release(record);
    return 1;
}

int CIntelligentDevice::DetachParkingSpaceData(const tagNET_IN_DETACH_PARKINGSPACE* in,
                                               tagNET_OUT_DETACH_PARKINGSPACE*)
{
    if (!in || in->dwSize == 0) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_DETACH_PARKINGSPACE local{};
    local.dwSize = sizeof local;
    CAttachParkingSpaceData::InterfaceParamConvert(in, &local);
    CCommunicateInfo* record = unlinkRecord(m_parkingSpaces, local.lAttachHandle);
    if (!record) return failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    return detachParkingSpace(record);
}

long CIntelligentDevice::AttachLanesState(long login, const tagNET_IN_ATTACH_LANES_STATE* in,
                                          tagNET_OUT_ATTACH_LANES_STATE*, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!in) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    // A record without a size holds no callback to look at.
    if (in->dwSize == 0) return failHandle(static_cast<int>(CLIENT_ERR_BAD_SIZE));
    tagNET_IN_ATTACH_LANES_STATE local{};
    local.dwSize = sizeof local;
    CAttachLanesState::InterfaceParamConvert(in, &local);
    if (!local.cbLanesState) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!validLogin(device)) return 0;
    const int wait = waitTime <= 0 ? defaultWait(device) : waitTime;
    const unsigned int session = SessionOf(device);
    const unsigned int object = trafficSnapInstance(device, session, local.nChannel, wait);
    if (!object) return 0;
    auto* request = new (std::nothrow) CAttachLanesState;
    const Subscription subscription{object, session, local.nLaneNumber, wait, [&](unsigned int id, long handle) {
                                        request->SetRequestInfo(session, id, object, handle, &local);
                                    }};
    return attach(device, request, subscription, m_lanesStates);
}

int CIntelligentDevice::DetachLanesState(long handle)
{
    CLanesStateInfo* record = unlinkRecord(m_lanesStates, handle);
    if (!record) return failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    return DetachLanesState_Single(record);
}

int CIntelligentDevice::DetachLanesState_Single(CLanesStateInfo* record)
{
    if (!record) return 0;
    const int sequence = m_pManager->GetPacketSequence();
    CDetachLanesState detach(record->m_nSessionId, requestId(sequence), record->m_nObjectId,
                             static_cast<int>(record->m_nValue));
    sendDetach(*record, detach, sequence);
    release(record);
    return 1;
}

long CIntelligentDevice::AttachCarPassInfo(long login, const tagNET_IN_ATTACH_CAR_PASS_INFO* in,
                                           tagNET_OUT_ATTACH_CAR_PASS_INFO*, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!in || in->dwSize == 0) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_ATTACH_CAR_PASS_INFO local{};
    local.dwSize = sizeof local;
    CAttachCarPassInfo::InterfaceParamConvert(in, &local);
    if (!local.cbCarPassInfo) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!validLogin(device)) return 0;
    const int wait = waitTime <= 0 ? defaultWait(device) : waitTime;
    if (!m_pManager->IsMethodSupported(login, "trafficSnap.attachCarPassInfo", wait, nullptr))
        return failHandle(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    const unsigned int session = SessionOf(device);
    const unsigned int object = trafficSnapInstance(device, session, local.nChannel, wait);
    if (!object) return 0;
    auto* request = new (std::nothrow) CAttachCarPassInfo;
    const Subscription subscription{object, session, 0, wait, [&](unsigned int id, long handle) {
                                        request->SetRequestInfo(session, id, object, handle, &local);
                                    }};
    return attach(device, request, subscription, m_carPasses);
}

int CIntelligentDevice::DetachCarPassInfo(long handle)
{
    CCarPassInfo* record = unlinkRecord(m_carPasses, handle);
    if (!record) return failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    return RealDetachCarPassInfo(record);
}

int CIntelligentDevice::RealDetachCarPassInfo(CCarPassInfo* record)
{
    if (!record) return 0;
    const int sequence = m_pManager->GetPacketSequence();
    CDetachCarPassInfo detach(record->m_nSessionId, requestId(sequence), record->m_nObjectId);
    sendDetach(*record, detach, sequence);
    release(record);
    return 1;
}
