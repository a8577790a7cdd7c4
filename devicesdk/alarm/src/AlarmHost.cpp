// The alarm-host requests: slot counts, extension-box channels, bypass,
// channel states, keyboards, armed defence areas and sub-systems. Each
// checks the caller's record, works on a current-version copy of it on a
// service object of the device, and copies the answer back.
#include <algorithm>
#include <cstring>
#include <vector>

#include "Platform/SdkLog.h"
#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/Manager.h"
#include "rpc/AlarmRecords.h"

namespace {

// A list whose count is positive needs its arrays.
bool consistent(int count, const void* a, const void* b = reinterpret_cast<const void*>(1))
{
    return count <= 0 || (a && b);
}
bool filled(int count, const void* a, const void* b = reinterpret_cast<const void*>(1))
{
    return count > 0 && a && b;
}

template <class T>
T* record(char* buffer, int length)
{
    auto* r = reinterpret_cast<T*>(buffer);
    return buffer && length >= static_cast<int>(sizeof(T)) && r->dwSize != 0 ? r : nullptr;
}

// The common shape of a query whose record comes as a buffer: the record
// checked, a current-version copy asked for, the answer copied back with
// its length.
template <class T, class Valid, class Ask>
int askWithRecord(afk_device_s* device, char* buffer, int length, int* outLength, Valid valid, Ask ask)
{
    T* caller = record<T>(buffer, length);
    if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    T local = CurrentVersion(caller);
    if (!valid(local)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int result = ask(local);
    if (result >= 0) {
        InterfaceParamConvert(&local, caller);
        if (outLength) *outLength = sizeof local;
    }
    return result;
}

} // namespace

int CAlarmDeal::GetAlarmChannelCount(afk_device_s* device, AFK_ALARM_CHANNEL& counts, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    memset(&counts, 0, sizeof counts);
    int result = static_cast<int>(CLIENT_ERR_OPERATION_UNSUPPORTED);
    if (listed(device, "alarm.getAllInSlots", waitTime))
        result = blockRequest(device, AlarmReq::AllInSlots, &counts, 0, waitTime);
    if (result >= 0 && listed(device, "alarm.getAllOutSlots", waitTime))
        result = blockRequest(device, AlarmReq::AllOutSlots, &counts, 0, waitTime);
    return result;
}

int CAlarmDeal::getExAlarmChannels(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime)
{
    using T = tagNET_EXALARMCHANNELS;
    return askWithRecord<T>(
        device, buffer, length, outLength,
        [](const T& r) {
            return consistent(r.nExAlarmInCount, r.pstuExAlarmInInfo) &&
                   consistent(r.nExAlarmOutCount, r.pstuExAlarmOutInfo);
        },
        [&](T& r) { return onAlarmObject(device, "alarm.getExAlarmChannels", AlarmReq::ExAlarmChannels, &r, waitTime); });
}

int CAlarmDeal::getBypassMode(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime)
{
    using T = tagNET_DEVSTATE_GET_BYPASS;
    return askWithRecord<T>(
        device, buffer, length, outLength,
        [](const T& r) {
            return consistent(r.nLocalCount, r.pnLocal, r.pemLocalMode) &&
                   consistent(r.nExtendedCount, r.pnExtended, r.pemExtendedMode);
        },
        [&](T& r) { return onAlarmObject(device, "alarm.getBypassMode", AlarmReq::GetBypassMode, &r, waitTime); });
}

int CAlarmDeal::setBypassMode(afk_device_s* device, const tagNET_CTRL_SET_BYPASS* in, int waitTime)
{
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_SET_BYPASS local = CurrentVersion(in);
    if (!filled(local.nLocalCount, local.pnLocal) || !consistent(local.nExtendedCount, local.pnExtended))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return onAlarmObject(device, "alarm.setBypassMode", AlarmReq::SetBypassMode, &local, waitTime);
}

int CAlarmDeal::getChannelsState(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime)
{
    auto* caller = reinterpret_cast<tagNET_CLIENT_ALARM_CHANNELS_STATE*>(buffer);
    if (!caller || length < 4 || caller->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_CLIENT_ALARM_CHANNELS_STATE local = CurrentVersion(caller);
    const tagNET_CLIENT_ALARM_CHANNELS_STATE& l = local;
    const bool lists[] = {filled(l.nAlarmInCount, l.pbAlarmInState), filled(l.nAlarmOutCount, l.pbAlarmOutState),
                          filled(l.nAlarmBellCount, l.pbAlarmBellState),
                          filled(l.nExAlarmInCount, l.pbExAlarmInState, l.pnExAlarmInDestionation),
                          filled(l.nExAlarmOutCount, l.pbExAlarmOutState, l.pnExAlarmOutDestionation)};
    if (l.emType < 0 || l.emType > 5) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    for (int k = 1; k <= 5; ++k)
        if ((l.emType == 0 || l.emType == k) && !lists[k - 1]) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int result = onAlarmObject(device, "alarm.getChannelsState", AlarmReq::ChannelsState, &local, waitTime);
    if (result >= 0) {
        InterfaceParamConvert(&local, caller);
        if (outLength) *outLength = static_cast<int>(caller->dwSize);
    }
    return result;
}

int CAlarmDeal::getAlarmKeyboardCount(afk_device_s* device, char* buffer, int length, int* outLength, int stateType,
                                      int waitTime)
{
    auto* caller = reinterpret_cast<tagNET_ALARMKEYBOARD_COUNT*>(buffer);
    if (!caller || length < 4 || caller->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    tagNET_ALARMKEYBOARD_COUNT local = CurrentVersion(caller);
    if (!listed(device, "commPort.getDeviceCount", waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    DeviceCountQuery query{stateType, 0};
    const int result = onObject(device, AlarmReq::CommPortInstance, AlarmReq::CommPortDestroy, AlarmReq::DeviceCount,
                                &query, waitTime);
    if (result >= 0) {
        local.nAlarmKeyboardCount = query.count;
        InterfaceParamConvert(&local, caller);
        if (outLength) *outLength = static_cast<int>(caller->dwSize);
    }
    return result;
}

int CAlarmDeal::getActivatedDefenceArea(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime)
{
    using T = tagNET_ACTIVATEDEFENCEAREA;
    return askWithRecord<T>(
        device, buffer, length, outLength,
        [](const T& r) {
            return consistent(r.nAlarmInCount, r.pstuAlarmInDefenceAreaInfo) &&
                   consistent(r.nExAlarmInCount, r.pstuExAlarmInDefenceAreaInfo);
        },
        [&](T& r) {
            return onAlarmObject(device, "alarm.getActivateDefenceArea", AlarmReq::ActivateDefenceArea, &r, waitTime);
        });
}

int CAlarmDeal::getAlarmChannels(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime)
{
    auto* caller = record<tagNET_ALARM_CHANNELS>(buffer, length);
    if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_ALARM_CHANNELS local = CurrentVersion(caller);
    if (!filled(local.nMaxAlarmChannels, local.pstuChannelInfo)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!listed(device, "alarm.getAlarmInChannels", waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    std::vector<tagNET_ALARM_CHANNEL_INFO> found;
    bool created = false;
    const int result = onObject(device, AlarmReq::AlarmInstance, AlarmReq::AlarmDestroy, AlarmReq::AlarmInChannels,
                                &found, waitTime, nullptr, &created);
    if (!created) {
        SDK_LOG(0, static_cast<int>(0x90003001), "[getAlarmChannels] Get Instance Failed");
        m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT);
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    if (result < 0) return result;
    local.nRetAlarmChannels = static_cast<int>(found.size());
    CopyToCallerArray(found.data(), std::min(found.size(), static_cast<size_t>(local.nMaxAlarmChannels)),
                      local.pstuChannelInfo);
    InterfaceParamConvert(&local, caller);
    if (outLength) *outLength = sizeof local;
    return result;
}

int CAlarmDeal::onSubSystem(afk_device_s* device, const char* method, AlarmReq which, void* record, int subSystem,
                            int waitTime)
{
    if (!listed(device, method, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    bool created = false;
    const int result = onObject(device, AlarmReq::SubSystemInstance, AlarmReq::SubSystemDestroy, which, record,
                                waitTime, &subSystem, &created);
    if (created) return result;
    SDK_LOG(0, static_cast<int>(0x90003001), "[getAlarmSubSystem] Get Instance Failed");
    m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT);
    return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
}

int CAlarmDeal::getAlarmSubSystemActiveStatus(afk_device_s* device, char* buffer, int length, int* outLength,
                                              int waitTime)
{
    using T = tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES;
    return askWithRecord<T>(device, buffer, length, outLength, [](const T&) { return true; }, [&](T& r) {
        return onSubSystem(device, "alarmSubSystem.getActiveStatus", AlarmReq::SubSystemActiveGet, &r, r.nChannelId,
                           waitTime);
    });
}

int CAlarmDeal::setAlarmSubSystemActiveStatus(afk_device_s* device, const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE* in,
                                              int waitTime)
{
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE local = CurrentVersion(in);
    return onSubSystem(device, "alarmSubSystem.setActive", AlarmReq::SubSystemActiveSet, &local, local.nChannelId,
                       waitTime);
}
