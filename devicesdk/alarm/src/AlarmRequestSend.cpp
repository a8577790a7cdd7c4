// How the alarm module's event and alarm-host operations reach a device:
// one blocking request at a time, on ordinary channel kind 43, most of them
// between the create and the destroy of a service object.
#include <memory>
#include <new>
#include <utility>

#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"

AlarmRequests g_AlarmRequests = {nullptr, nullptr};

IREQ* CAlarmDeal::newRequest(afk_device_s* device, AlarmReq which, void* record, unsigned int object, int* sequence)
{
    IREQ* request = g_AlarmRequests.Create ? g_AlarmRequests.Create(which, record) : nullptr;
    if (!request) return nullptr;
    *sequence = m_pManager->GetPacketSequence();
    int session = 0;
    device->get_info(device, 5, &session);
    request->SetRequestInfo({session, *sequence * 256 + static_cast<int>(kJsonRpcChannelKind), object});
    return request;
}

namespace {

// The manager's own matrix module when it has one, else one made for the
// call: the exchange and the target lists keep nothing in the module.
template <class Call>
auto withMatrix(CManager* manager, Call call) -> decltype(call(std::declval<CMatrixFunMdl&>()))
{
    if (auto* matrix = dynamic_cast<CMatrixFunMdl*>(manager->Module(ModuleSlot::MatrixFunMdl))) return call(*matrix);
    CMatrixFunMdl own(manager);
    return call(own);
}

} // namespace

int CAlarmDeal::blockRequest(afk_device_s* device, AlarmReq which, void* record, unsigned int object, int waitTime)
{
    if (!g_AlarmRequests.Create) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    int sequence = 0;
    std::unique_ptr<IREQ> request(newRequest(device, which, record, object, &sequence));
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    return withMatrix(m_pManager, [&](CMatrixFunMdl& matrix) {
        return matrix.BlockCommunicate(device, request.get(), sequence, waitTime, 0, nullptr, 0, 1);
    });
}

unsigned int CAlarmDeal::targetFlag(afk_device_s* device, const char* target, int waitTime)
{
    if (!target) return 0;
    return withMatrix(m_pManager, [&](CMatrixFunMdl& matrix) {
        return matrix.IsMethodSupportedTarget(reinterpret_cast<long>(device), target, waitTime) ? 1u : 0u;
    });
}

int CAlarmDeal::onObject(afk_device_s* device, AlarmReq instance, AlarmReq destroy, AlarmReq which, void* record,
                         int waitTime, const int* subSystem, bool* created)
{
    // A sub-system object is made for its number; the others take none.
    SubSystemObject made{subSystem ? *subSystem : 0, 0};
    if (created) *created = false;
    const int result =
        blockRequest(device, instance, subSystem ? static_cast<void*>(&made) : &made.object, 0, waitTime);
    if (result < 0) return result;
    if (created) *created = true;
    const int answer = blockRequest(device, which, record, made.object, waitTime);
    blockRequest(device, destroy, nullptr, made.object, waitTime);
    return answer;
}

int CAlarmDeal::onAlarmObject(afk_device_s* device, const char* method, AlarmReq which, void* record, int waitTime)
{
    if (!listed(device, method, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return onObject(device, AlarmReq::AlarmInstance, AlarmReq::AlarmDestroy, which, record, waitTime);
}

bool CAlarmDeal::listed(afk_device_s* device, const char* method, int waitTime)
{
    return m_pManager->IsMethodSupported(reinterpret_cast<long>(device), method, waitTime, nullptr);
}
