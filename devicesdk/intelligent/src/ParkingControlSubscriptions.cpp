// The parking controller's car-pass record and park-information
// subscriptions: each on a ParkingControl object of its own and a channel
// whose close sends the device the matching detach.
#include <algorithm>
#include <new>

#include "Platform/SdkLog.h"
#include "ListRecords.h"
#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kRecordKind = 61;
const int kParkInfoKind = 63;
const unsigned int kLogNoInstance = 0x90003001;
const int kChannelSubscriptionId = 55;

} // namespace

template <class Request, class In>
long CIntelligentDevice::attachParkingControl(long login, const In* in, int waitTime, const char* method, int kind,
                                              GuardedList<CCommunicateInfo>& list)
{
    if (!in || in->dwSize == 0) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!validLogin(device)) return 0;
    const int wait = waitTime <= 0 ? defaultWait(device) : waitTime;
    if (!m_pManager->IsMethodSupported(login, method, wait, nullptr))
        return failHandle(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    const unsigned int object =
        m_pManager->ModuleHooks().GetInstance(*m_pManager, login, "ParkingControl.factory.instance", -1, wait);
    if (!object) {
        SDK_LOG(0, static_cast<int>(kLogNoInstance), kind == kRecordKind ? "[AttachParkingControlRecord] Get Instance Failed"
                                                                         : "[AttachParkInfo] Get Instance Failed");
        return failHandle(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    }
    In local{};
    local.dwSize = sizeof local;
    Request::InterfaceParamConvert(in, &local);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    auto* request = new (std::nothrow) Request;
    const int proc = m_pManager->GetPacketSequence();
    Subscription subscription{object, session, reinterpret_cast<long long>(local.cbCallBack), wait,
                              [&](unsigned int id, long handle) {
                                  request->SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object},
                                                          local, login, handle, proc);
                              }};
    subscription.kind = kind;
    subscription.proc = proc;
    // The park-information detach the channel sends names the subscription
    // id the attach reply gave.
    subscription.attached = [request](CCommunicateInfo& record) {
        uint32_t sid = request->GetSID();
        record.m_pChannel->set_info(record.m_pChannel, kChannelSubscriptionId, &sid);
    };
    const long handle = attach(device, request, subscription, list);
    if (!handle) {
        const unsigned int error = m_pManager->GetLastError();
        CReqParkingControlDestroy destroy;
        const int sequence = m_pManager->GetPacketSequence();
        destroy.SetRequestInfo({static_cast<int>(session), sequence << 8 | 43, object});
        m_pManager->JsonRpcCall(device, &destroy, wait, nullptr, 0, nullptr, 0);
        m_pManager->SetLastError(error);
    }
    return handle;
}

long CIntelligentDevice::AttachParkingControlRecord(long login, const tagNET_IN_PARKING_CONTROL_PARAM* in,
                                                    tagNET_OUT_PARKING_CONTROL_PARAM*, int waitTime)
{
    return attachParkingControl<CReqParkingControlAttach>(login, in, waitTime, "ParkingControl.attachRecord",
                                                          kRecordKind, m_parkingControlRecords);
}

long CIntelligentDevice::AttachParkInfo(long login, const tagNET_IN_PARK_INFO_PARAM* in, tagNET_OUT_PARK_INFO_PARAM*,
                                        int waitTime)
{
    return attachParkingControl<CReqParkInfoAttach>(login, in, waitTime, "ParkingControl.attachParkInfo",
                                                    kParkInfoKind, m_parkInfos);
}

// Closing the channel sends the detach (and for records the destroy) itself.
int CIntelligentDevice::DetachParkingControlRecord(long handle)
{
    CCommunicateInfo* record = unlinkRecord(m_parkingControlRecords, handle);
    if (!record) return failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    release(record);
    return 1;
}

int CIntelligentDevice::DetachParkInfo(long handle)
{
    CCommunicateInfo* record = unlinkRecord(m_parkInfos, handle);
    if (!record) return failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    release(record);
    return 1;
}
