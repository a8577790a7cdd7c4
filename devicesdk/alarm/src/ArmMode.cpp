// Arming and disarming an alarm host on an "alarm" object made for the
// request.
#include <memory>

#include "Platform/SdkLog.h"
#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/AlarmRecords.h"
#include "rpc/RpcObject.h"

namespace {

const char* const kSetArmMode = "alarm.setArmMode";

int noInstance()
{
    SDK_LOG(0, static_cast<int>(0x90003001), "[OperateCommDevice] Get Instance Failed");
    return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
}

} // namespace

int CAlarmDeal::SetArmMode(afk_device_s* device, const __CTRL_ARM_DISARM_PARAM& in, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!listed(device, kSetArmMode, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    ArmModeRequest arm{&in, nullptr, nullptr, targetFlag(device, in.szDevID, waitTime)};
    bool created = false;
    const int result = onObject(device, AlarmReq::AlarmInstance, AlarmReq::AlarmDestroy, AlarmReq::SetArmMode, &arm,
                                waitTime, nullptr, &created);
    return created ? result : noInstance();
}

int CAlarmDeal::SetArmModeEx(afk_device_s* device, tagCTRL_ARM_DISARM_PARAM_EX& record, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (record.dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!g_AlarmRequests.Create) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (!listed(device, kSetArmMode, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagCTRL_ARM_DISARM_PARAM_EX local{};
    local.dwSize = sizeof local;
    local.stuIn.dwSize = sizeof local.stuIn;
    local.stuOut.dwSize = sizeof local.stuOut;
    InterfaceParamConvert(&record, &local);
    unsigned int made = 0;
    std::unique_ptr<IREQ> instance(g_AlarmRequests.Create(AlarmReq::AlarmInstance, &made));
    std::unique_ptr<IREQ> destroy(g_AlarmRequests.Create(AlarmReq::AlarmDestroy, nullptr));
    if (!instance || !destroy) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const long login = reinterpret_cast<long>(device);
    CRpcObject object(login, m_pManager, instance.get(), destroy.get(), waitTime);
    if (object.GetObjectId() == 0) return noInstance();
    tagCTRL_ARM_DISARM_PARAM_EX_OUT result{};
    result.dwSize = sizeof result;
    ArmModeRequest arm{nullptr, &local.stuIn, &result, targetFlag(device, local.stuIn.szDevID, waitTime)};
    int sequence = 0;
    std::unique_ptr<IREQ> request(newRequest(device, AlarmReq::SetArmModeEx, &arm, object.GetObjectId(), &sequence));
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int answer = m_pManager->JsonRpcCall(device, request.get(), waitTime, nullptr, 0, nullptr, 0);
    // Through the outer copy: a caller's record may stop before its output part.
    if (answer < 0) {
        local.stuOut = result;
        InterfaceParamConvert(&local, &record);
    }
    return answer;
}
