// Analog alarm channels (sensors that report a measured value): their list,
// one channel's reading, and the subscription whose pushed readings the
// request object hands to the subscriber's callback on the I/O thread.
#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <new>

#include "Platform/SdkLog.h"
#include "Subscriptions.h"
#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/CommunicateInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/AlarmRecords.h"
#include "rpc/RpcObject.h"

namespace {

const int kAttachKind = 54;
const int kAttachReplySize = 1024;

} // namespace

class CAlarmDeal::CAnalogAlarmData {
public:
    explicit CAnalogAlarmData(afk_device_s* device) : info(device, nullptr) {}
    ~CAnalogAlarmData()
    {
        if (info.m_pChannel) info.m_pChannel->close(info.m_pChannel);
        delete[] info.m_pReceiveBuffer;
    }
    CCommunicateInfo info;

    // Ends the subscription: at once, or, from inside its own callback, once
    // the packet that called it is done with the record.
    static void Release(CAnalogAlarmData* record)
    {
        CCommunicateInfo::ReleaseOutsideDelivery(
            record->info, [](void* r) { delete static_cast<CAnalogAlarmData*>(r); }, record);
    }
};

int CAlarmDeal::getAnalogAlarmChannels(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime)
{
    auto* caller = reinterpret_cast<tagNET_ANALOGALARM_CHANNELS*>(buffer);
    if (!caller || length < static_cast<int>(sizeof *caller) || caller->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_ANALOGALARM_CHANNELS local = CurrentVersion(caller);
    if (local.nMaxAnalogAlarmChannels <= 0 || !local.pstuChannelInfo) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!listed(device, "AnalogAlarm.getAnalogAlarmInChannels", waitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    AnalogChannelsQuery query{local.nVideoChannel, {}};
    bool created = false;
    const int result = onObject(device, AlarmReq::AnalogAlarmInstance, AlarmReq::AnalogAlarmDestroy,
                                AlarmReq::AnalogAlarmInChannels, &query, waitTime, nullptr, &created);
    if (!created) {
        SDK_LOG(0, static_cast<int>(0x90003001), "[getAnalogAlarmChannels] Get Instance Failed");
        m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT);
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    if (result < 0) return result;
    local.nRetAnalogAlarmChannels = static_cast<int>(query.found.size());
    CopyToCallerArray(query.found.data(),
                      std::min(query.found.size(), static_cast<size_t>(local.nMaxAnalogAlarmChannels)),
                      local.pstuChannelInfo);
    InterfaceParamConvert(&local, caller);
    if (outLength) *outLength = sizeof local;
    return result;
}

long CAlarmDeal::AttachAnalgoAlarmData(long loginHandle, const tagNET_IN_ANALOGALARM_DATA* in,
                                       tagNET_OUT_ANALOGALARM_DATA*, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    auto fail = [&](int code) {
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return 0L;
    };
    if (!in || in->dwSize == 0) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!device) return fail(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    if (!g_AlarmRequests.Create || !g_AlarmRequests.NewAnalogAttach)
        return fail(static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    if (waitTime <= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        waitTime = net.nGetDevInfoTime;
    }
    if (!listed(device, "AnalogAlarm.attach", waitTime)) return fail(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    unsigned int object = 0;
    if (blockRequest(device, AlarmReq::AnalogAlarmInstance, &object, 0, waitTime) < 0 || object == 0) {
        SDK_LOG(0, static_cast<int>(0x90003001), "[AttachAnalgoAlarmData] Get Instance Failed");
        return fail(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    }
    const tagNET_IN_ANALOGALARM_DATA local = CurrentVersion(in);
    std::unique_ptr<CAnalogAlarmData> record(new (std::nothrow) CAnalogAlarmData(device));
    const int sequence = m_pManager->GetPacketSequence();
    int session = 0;
    device->get_info(device, 5, &session);
    const int id = sequence * 256 + kAttachKind;
    if (record) {
        record->info.m_nObjectId = object;
        record->info.m_nSessionId = static_cast<unsigned int>(session);
        record->info.m_pRequest = g_AlarmRequests.NewAnalogAttach({session, id, object}, local, loginHandle,
                                                                  reinterpret_cast<long>(record.get()));
    }
    int result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (record && record->info.m_pRequest) {
        afk_json_channel_param param{};
        param.pUser = &record->info;
        param.nSequence = sequence;
        param.nKind = kAttachKind;
        param.pError = &record->info.m_nResult;
        param.pWait = &record->info.m_event;
        param.pJsonOperateID = &record->info.m_nObjectId;
        param.pReplyLength = &record->info.m_nReceivedLength;
        param.nProc = session ^ id;
        result = m_pManager->JsonCommunicate(device, record->info.m_pRequest, &param, waitTime, kAttachReplySize,
                                             &record->info.m_pChannel);
        record->info.m_pReceiveBuffer = param.pReplyBuffer;
    }
    if (result != 0) {
        std::unique_ptr<IREQ> destroy(g_AlarmRequests.Create(AlarmReq::AnalogAlarmDestroy, nullptr));
        if (destroy) RpcMethodDestroy(loginHandle, m_pManager, destroy.get(), object, nullptr);
        return fail(result);
    }
    CAnalogAlarmData* handle = record.release();
    m_csAnalogAlarm.Lock();
    m_lstAnalogAlarm.push_back(handle);
    m_csAnalogAlarm.UnLock();
    return reinterpret_cast<long>(handle);
}

int CAlarmDeal::DetachAnalogAlarmData(long handle)
{
    // Unlinked under the lock, ended after it: closing the channel (which
    // ends the subscription on the device) waits for a running callback,
    // which may be waiting for this list.
    m_csAnalogAlarm.Lock();
    CAnalogAlarmData* record = Unlist(m_lstAnalogAlarm, handle);
    m_csAnalogAlarm.UnLock();
    if (!record) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    CAnalogAlarmData::Release(record);
    return 1;
}

void CAlarmDeal::releaseAnalogAlarms(afk_device_s* device)
{
    std::list<CAnalogAlarmData*> taken;
    m_csAnalogAlarm.Lock();
    ReleaseOf(m_lstAnalogAlarm, device, [](CAnalogAlarmData* r) { return r->info.m_pDevice; },
              [&taken](CAnalogAlarmData* r) { taken.push_back(r); });
    m_csAnalogAlarm.UnLock();
    for (CAnalogAlarmData* record : taken) CAnalogAlarmData::Release(record);
}

int CAlarmDeal::GetAnalogAlarmData(long loginHandle, tagNET_GET_ANALOGALARM_DATA* caller, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // A record too short to hold the reading's size counts as one without it.
    if (caller->dwSize < 12 || caller->stuInfo.dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!g_AlarmRequests.Create) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (!listed(device, "AnalogAlarm.getInfo", waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int made = 0;
    std::unique_ptr<IREQ> instance(g_AlarmRequests.Create(AlarmReq::AnalogAlarmInstance, &made));
    std::unique_ptr<IREQ> destroy(g_AlarmRequests.Create(AlarmReq::AnalogAlarmDestroy, nullptr));
    if (!instance || !destroy) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    CRpcObject object(loginHandle, m_pManager, instance.get(), destroy.get(), waitTime);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    tagNET_GET_ANALOGALARM_DATA local{};
    local.dwSize = sizeof local;
    local.stuInfo.dwSize = sizeof local.stuInfo;
    local.stuInfo.emSensorType = -1;
    InterfaceParamConvert(caller, &local);
    int sequence = 0;
    std::unique_ptr<IREQ> request(
        newRequest(device, AlarmReq::GetAnalogAlarmData, &local, object.GetObjectId(), &sequence));
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = m_pManager->JsonRpcCall(device, request.get(), waitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) InterfaceParamConvert(&local, caller);
    return result;
}
