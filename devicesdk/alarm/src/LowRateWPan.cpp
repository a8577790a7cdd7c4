// Low-rate wireless pairing: a subscription to the device's pairing notices
// on a "LowRateWPAN" object, and the count and list of the paired code IDs.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Platform/SdkLog.h"
#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/AsynCallInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/AlarmRecords.h"

namespace {

const unsigned int kInvalidHandle = 0x80000004;
const unsigned int kBadParam = 0x80000007;
const unsigned int kNoMemory = 0x80000001;
const unsigned int kNoAnswer = 0x80000002;
const unsigned int kNoObject = 0x80000181;

// The handle's form of an SDK error: the code sign-extended.
long failed(unsigned int code) { return static_cast<long>(static_cast<int>(code)); }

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
    if (!in) {
        m_pManager->SetLastError(kBadParam);
        SDK_LOG(0, static_cast<int>(kBadParam), "Invalid Param,pInParam:%p", static_cast<const void*>(in));
        return failed(kBadParam);
    }
    if (in->dwSize == 0) {
        m_pManager->SetLastError(kBadParam);
        SDK_LOG(0, static_cast<int>(kBadParam), "Invalid Param,pInParam's dwSize:%d", static_cast<int>(in->dwSize));
        return failed(kBadParam);
    }
    const tagNET_IN_ATTACH_LOWRATEWPAN local = CurrentVersion(in);
    if (!local.cbAttachLowRateWPANCB) {
        m_pManager->SetLastError(kBadParam);
        SDK_LOG(0, static_cast<int>(kBadParam), "Invalid Param,stuInParam.cbAttachLowRateWPANCB:%p",
                reinterpret_cast<void*>(local.cbAttachLowRateWPANCB));
        return failed(kBadParam);
    }
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!device) return m_pManager->SetLastError(kInvalidHandle), failed(kInvalidHandle);
    if (!g_AlarmRequests.Create) return m_pManager->SetLastError(kModuleNotBuilt), failed(kModuleNotBuilt);
    const unsigned int object = lowRateObject(m_pManager, device);
    if (object == 0) return m_pManager->SetLastError(kNoObject), failed(kNoObject);

    uint32_t unusedSID = 0;
    int sequence = 0;
    std::unique_ptr<IREQ> attach(newRequest(device, AlarmReq::LowRateWPANAttach, &unusedSID, object, &sequence));
    std::unique_ptr<CNetLowRateWPANAttach> holder(new (std::nothrow) CNetLowRateWPANAttach(device, object, local));
    int result = 0;
    if (!holder || !attach) {
        SDK_LOG(0, static_cast<int>(kNoMemory), "System Error!");
        result = static_cast<int>(kNoMemory);
    } else if ((result = m_pManager->JsonRpcCallAsyn(holder.get(), attach.get())) >= 0) {
        // Exactly the caller's wait: -1 waits for ever, 0 only looks.
        if (WaitForSingleObjectEx(holder->GetEvent(), static_cast<unsigned int>(waitTime)) != 0) {
            SDK_LOG(0, static_cast<int>(kNoAnswer), "Network Error!");
            result = static_cast<int>(kNoAnswer);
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
    return failed(static_cast<unsigned int>(result));
}

int CAlarmDeal::DetachLowRateWPan(long handle)
{
    m_csLowRateWPan.Lock();
    auto found = std::find_if(m_lstLowRateWPan.begin(), m_lstLowRateWPan.end(),
                              [&](CNetLowRateWPANAttach* holder) { return reinterpret_cast<long>(holder) == handle; });
    if (!handle || found == m_lstLowRateWPan.end()) {
        m_csLowRateWPan.UnLock();
        return static_cast<int>(kInvalidHandle);
    }
    CNetLowRateWPANAttach* holder = *found;
    const int result = DoNetLowRateWPANDetach(holder);
    m_lstLowRateWPan.erase(found);
    delete holder;
    m_csLowRateWPan.UnLock();
    return result;
}

int CAlarmDeal::DoNetLowRateWPANDetach(CNetLowRateWPANAttach* holder)
{
    if (!holder) {
        SDK_LOG(0, static_cast<int>(kBadParam), "Illegal Param!");
        return static_cast<int>(kBadParam);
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
    m_csLowRateWPan.Lock();
    for (auto it = m_lstLowRateWPan.begin(); it != m_lstLowRateWPan.end();) {
        CNetLowRateWPANAttach* holder = *it;
        if (device && holder->GetDevice() != device) {
            ++it;
            continue;
        }
        DoNetLowRateWPANDetach(holder);
        it = m_lstLowRateWPan.erase(it);
        delete holder;
    }
    m_csLowRateWPan.UnLock();
}

int CAlarmDeal::GetCodeIDNumLowRateWPAN(long loginHandle, tagNET_GET_CODEID_COUNT& count, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, static_cast<int>(kInvalidHandle), "Invalid Handle!");
        return static_cast<int>(kInvalidHandle);
    }
    if (!g_AlarmRequests.Create) return static_cast<int>(kModuleNotBuilt);
    const unsigned int object = lowRateObject(m_pManager, device);
    if (object == 0) {
        SDK_LOG(0, static_cast<int>(kNoObject), "Get Instance Error!");
        return static_cast<int>(kNoObject);
    }
    tagNET_GET_CODEID_COUNT local = CurrentVersion(&count);
    const int result = blockRequest(device, AlarmReq::LowRateWPANCodeIDNum, &local, object, waitTime);
    if (result >= 0) InterfaceParamConvert(&local, &count);
    lowRateDestroy(m_pManager, device, object);
    return result;
}

int CAlarmDeal::GetCodeIDListLowRateWPAN(long loginHandle, tagNET_GET_CODEID_LIST& list, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(loginHandle);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, static_cast<int>(kInvalidHandle), "Invalid Handle!");
        return static_cast<int>(kInvalidHandle);
    }
    if (!g_AlarmRequests.Create) return static_cast<int>(kModuleNotBuilt);
    const unsigned int object = lowRateObject(m_pManager, device);
    if (object == 0) {
        SDK_LOG(0, static_cast<int>(kNoObject), "Get Instance Error!");
        return static_cast<int>(kNoObject);
    }
    tagNET_GET_CODEID_LIST local = CurrentVersion(&list);
    CodeIDListQuery query{local.nStartIndex, local.nQueryNum, {}};
    const int result = blockRequest(device, AlarmReq::LowRateWPANCodeIDList, &query, object, waitTime);
    if (result >= 0) {
        local.nRetCodeIDNum = static_cast<int>(query.found.size());
        CopyToCallerArray(query.found.data(), query.found.size(), local.pstuCodeIDInfo);
        InterfaceParamConvert(&local, &list);
    }
    lowRateDestroy(m_pManager, device, object);
    return result;
}
