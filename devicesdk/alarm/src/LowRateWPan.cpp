// Low-rate wireless pairing: a subscription to the device's pairing notices
// on a "LowRateWPAN" object, and the count and list of the paired code IDs.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Platform/SdkLog.h"
#include "Subscriptions.h"
#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/AsynCallInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/AlarmRecords.h"

namespace {

// The handle's form of an SDK error: the code sign-extended.
long failed(int code) { return static_cast<long>(code); }

std::unique_ptr<IREQ> make(AlarmReq which, void* record)
{
    return std::unique_ptr<IREQ>(g_AlarmRequests.Create ? g_AlarmRequests.Create(which, record) : nullptr);
}

} // namespace

class CNetLowRateWPANAttach : public CAsynCallInfo {
public:
    CNetLowRateWPANAttach(afk_device_s* device, unsigned int object, const tagNET_IN_ATTACH_LOWRATEWPAN& in)
        : CAsynCallInfo(device, object), m_cbNotify(in.cbAttachLowRateWPANCB), m_dwUser(in.dwUser),
          m_lLoginID(reinterpret_cast<long>(device))
    {
    }
    // The channel is closed while this holder is still whole: a notice the
    // I/O thread is handing over finishes before its members go.
    ~CNetLowRateWPANAttach() override
    {
        if (m_pChannel) m_pChannel->close(m_pChannel);
        m_pChannel = nullptr;
    }
    bool OnAttachRespond(const char* text, int length) override
    {
        uint32_t sid = 0;
        std::unique_ptr<IREQ> reader = make(AlarmReq::LowRateWPANAttach, &sid);
        const bool accepted = reader && reader->Deserialize(text, length) == 0;
        m_nSID = accepted ? sid : 0;
        return accepted;
    }
    bool OnNotifyRespond(const char* text, int length) override
    {
        if (!m_cbNotify) return false;
        tagNET_CODEID_INFO info{};
        CodeIDNotice notice{&info, 2};
        std::unique_ptr<IREQ> reader = make(AlarmReq::LowRateWPANNotify, &notice);
        if (reader) reader->Deserialize(text, length);
        m_cbNotify(m_lLoginID, reinterpret_cast<long>(this), &info, notice.errorType, m_dwUser);
        return false;
    }
    uint32_t SID() const { return m_nSID; }

private:
    fAttachLowRateWPANCB m_cbNotify;
    long m_dwUser;
    long m_lLoginID;
    uint32_t m_nSID = 0;
};

// The object every operation works on; 0 when it could not be made.
static unsigned int lowRateObject(CManager* manager, afk_device_s* device)
{
    unsigned int object = 0;
    std::unique_ptr<IREQ> instance = make(AlarmReq::LowRateWPANInstance, &object);
    if (!instance) return 0;
    int session = 0;
    device->get_info(device, 5, &session);
    instance->SetRequestInfo({session, manager->GetPacketSequence() * 256 + 43, 0});
    return RpcMethodInstance(reinterpret_cast<long>(device), manager, instance.get(), 0, nullptr) ? object : 0;
}

static void lowRateDestroy(CManager* manager, afk_device_s* device, unsigned int object)
{
    std::unique_ptr<IREQ> destroy = make(AlarmReq::LowRateWPANDestroy, nullptr);
    if (destroy) RpcMethodDestroy(reinterpret_cast<long>(device), manager, destroy.get(), object, nullptr);
}

long CAlarmDeal::AttachLowRateWPan(long loginHandle, const tagNET_IN_ATTACH_LOWRATEWPAN* in,
                                   tagNET_OUT_ATTACH_LOWRATEWPAN*, int waitTime)
{
    // Refusals before the object exists are the caller's last error too.
    auto refuse = [&](int code) {
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return failed(code);
    };
    if (!in) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid Param,pInParam:%p",
                static_cast<const void*>(in));
        return refuse(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    if (in->dwSize == 0) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid Param,pInParam's dwSize:%d",
                static_cast<int>(in->dwSize));
        return refuse(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    const tagNET_IN_ATTACH_LOWRATEWPAN local = CurrentVersion(in);
    if (!local.cbAttachLowRateWPANCB) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid Param,stuInParam.cbAttachLowRateWPANCB:%p",
                reinterpret_cast<void*>(local.cbAttachLowRateWPANCB));
        return refuse(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!device) return refuse(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    if (!g_AlarmRequests.Create) return refuse(static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    const unsigned int object = lowRateObject(m_pManager, device);
    if (object == 0) return refuse(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));

    uint32_t unusedSID = 0;
    int sequence = 0;
    std::unique_ptr<IREQ> attach(newRequest(device, AlarmReq::LowRateWPANAttach, &unusedSID, object, &sequence));
    std::unique_ptr<CNetLowRateWPANAttach> holder(new (std::nothrow) CNetLowRateWPANAttach(device, object, local));
    int result = 0;
    if (!holder || !attach) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_NO_MEMORY), "System Error!");
        result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    } else if ((result = m_pManager->JsonRpcCallAsyn(holder.get(), attach.get())) >= 0) {
        // Exactly the caller's wait: -1 waits for ever, 0 only looks.
        if (WaitForSingleObjectEx(holder->GetEvent(), static_cast<unsigned int>(waitTime)) != 0) {
            SDK_LOG(0, static_cast<int>(CLIENT_ERR_TIMEOUT), "Network Error!");
            result = static_cast<int>(CLIENT_ERR_TIMEOUT);
        } else {
            result = holder->GetAttachResult();
        }
    }
    if (result >= 0) {
        CNetLowRateWPANAttach* listed = holder.release();
        m_csLowRateWPan.Lock();
        m_lstLowRateWPan.push_back(listed);
        m_csLowRateWPan.UnLock();
        return reinterpret_cast<long>(listed);
    }
    lowRateDestroy(m_pManager, device, object);
    return failed(result);
}

int CAlarmDeal::DetachLowRateWPan(long handle)
{
    // Unlinked under the lock, ended after it: the release waits for a
    // running callback, which may be waiting for this list.
    m_csLowRateWPan.Lock();
    CNetLowRateWPANAttach* holder = Unlist(m_lstLowRateWPan, handle);
    m_csLowRateWPan.UnLock();
    if (!holder) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int result = DoNetLowRateWPANDetach(holder);
    CAsynCallInfo::Release(holder);
    return result;
}

int CAlarmDeal::DoNetLowRateWPANDetach(CNetLowRateWPANAttach* holder)
{
    if (!holder) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Illegal Param!");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    afk_device_s* device = holder->GetDevice();
    uint32_t sid = holder->SID();
    int sequence = 0;
    std::unique_ptr<IREQ> detach(newRequest(device, AlarmReq::LowRateWPANDetach, &sid, holder->GetObjectId(), &sequence));
    if (detach) m_pManager->JsonRpcCall(device, detach.get(), -1, nullptr, 0, nullptr, 0);
    lowRateDestroy(m_pManager, device, holder->GetObjectId());
    return 0;
}

void CAlarmDeal::releaseLowRateWPans(afk_device_s* device)
{
    std::list<CNetLowRateWPANAttach*> taken;
    m_csLowRateWPan.Lock();
    ReleaseOf(m_lstLowRateWPan, device, [](CNetLowRateWPANAttach* h) { return h->GetDevice(); },
              [&taken](CNetLowRateWPANAttach* h) { taken.push_back(h); });
    m_csLowRateWPan.UnLock();
    for (CNetLowRateWPANAttach* holder : taken) {
        DoNetLowRateWPANDetach(holder);
        CAsynCallInfo::Release(holder);
    }
}

// A query on a "LowRateWPAN" object made for it: the object's failure, or
// the query's result; the object is destroyed once made.
template <class Query>
int CAlarmDeal::onLowRateObject(long loginHandle, Query query)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid Handle!");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!g_AlarmRequests.Create) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const unsigned int object = lowRateObject(m_pManager, device);
    if (object == 0) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT), "Get Instance Error!");
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    const int result = query(device, object);
    lowRateDestroy(m_pManager, device, object);
    return result;
}

int CAlarmDeal::GetCodeIDNumLowRateWPAN(long loginHandle, tagNET_GET_CODEID_COUNT& count, int waitTime)
{
    return onLowRateObject(loginHandle, [&](afk_device_s* device, unsigned int object) {
        tagNET_GET_CODEID_COUNT local = CurrentVersion(&count);
        const int result = blockRequest(device, AlarmReq::LowRateWPANCodeIDNum, &local, object, waitTime);
        if (result >= 0) InterfaceParamConvert(&local, &count);
        return result;
    });
}

int CAlarmDeal::GetCodeIDListLowRateWPAN(long loginHandle, tagNET_GET_CODEID_LIST& list, int waitTime)
{
    return onLowRateObject(loginHandle, [&](afk_device_s* device, unsigned int object) {
        tagNET_GET_CODEID_LIST local = CurrentVersion(&list);
        CodeIDListQuery query{local.nStartIndex, local.nQueryNum, {}};
        const int result = blockRequest(device, AlarmReq::LowRateWPANCodeIDList, &query, object, waitTime);
        if (result >= 0) {
            local.nRetCodeIDNum = static_cast<int>(query.found.size());
            CopyToCallerArray(query.found.data(), query.found.size(), local.pstuCodeIDInfo);
            InterfaceParamConvert(&local, &list);
        }
        return result;
    });
}
