// Confirming an alarm, raising an event on the device, switching its silent
// alarm and reading its extension modules: each on a device object made for
// the one request.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/Manager.h"
#include "Platform/SdkLog.h"
#include "rpc/AlarmRecords.h"
#include "rpc/ExModuleInfo.h"
#include "rpc/ProtocolManager.h"

int CAlarmDeal::EventManagerInstance(afk_device_s* device, unsigned int* object, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    unsigned int made = 0;
    const int result = blockRequest(device, AlarmReq::EventManagerInstance, &made, 0, waitTime);
    if (result >= 0 && object) *object = made;
    return result;
}

int CAlarmDeal::EventManagerDestroy(afk_device_s* device, unsigned int object, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return blockRequest(device, AlarmReq::EventManagerDestroy, nullptr, object, waitTime);
}

int CAlarmDeal::ConfirmEvent(afk_device_s* device, const tagNET_CTRL_CLEAR_ALARM* in, int waitTime)
{
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    tagNET_CTRL_CLEAR_ALARM local = CurrentVersion(in);
    const char* method = local.szDevPwd ? "eventManager.confirmEventByPassword" : "eventManager.confirmEvent";
    if (!listed(device, method, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return onObject(device, AlarmReq::EventManagerInstance, AlarmReq::EventManagerDestroy, AlarmReq::ConfirmEvent,
                    &local, waitTime);
}

int CAlarmDeal::NotifyEvent(afk_device_s* device, const tagNET_NOTIFY_EVENT_DATA* in, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_NOTIFY_EVENT_DATA local = CurrentVersion(in);
    if (!local.pEventData) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const size_t size = NotifyEventRecordSize(local.emEventType);
    if (size == 0) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::unique_ptr<unsigned char[]> record(new (std::nothrow) unsigned char[size]());
    if (!record) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    // The caller's record as far as both versions reach, under the current size.
    uint32_t callerSize = 0;
    memcpy(&callerSize, local.pEventData, sizeof callerSize);
    const uint32_t current = static_cast<uint32_t>(size);
    if (callerSize > 4) memcpy(record.get() + 4, static_cast<unsigned char*>(local.pEventData) + 4, std::min(callerSize, current) - 4);
    memcpy(record.get(), &current, sizeof current);
    if (!listed(device, "eventManager.notify", waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    local.pEventData = record.get();
    return onObject(device, AlarmReq::EventManagerInstance, AlarmReq::EventManagerDestroy, AlarmReq::NotifyEvent,
                    &local, waitTime);
}

int CAlarmDeal::SilentAlarmSet(afk_device_s* device, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CProtocolManager alarm("alarm", reinterpret_cast<long>(device), waitTime, 0);
    alarm.ListMethod(true);
    static const reqres_default<false> none{};
    alarm.Instance(none);
    reqres_default<false> answer{};
    return alarm.RequestResponse(none, answer, "setSilentAlarm");
}

int CAlarmDeal::GetExModuleState(long loginHandle, const tagNET_IN_EXMODULE_INFO* in, tagNET_OUT_EXMODULE_INFO_ALL* out,
                                 int waitTime)
{
    if (!loginHandle) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid login handle:%p",
                reinterpret_cast<void*>(loginHandle));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!in || !out) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid param! pInParam:%p,pOutParam:%p",
                static_cast<const void*>(in), static_cast<void*>(out));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CProtocolManager alarm("alarm", loginHandle, waitTime, 0);
    alarm.ListMethod(true);
    return alarm.RequestResponse(*in, *out, "getExModule");
}
