// The alarm controls of a library device: alarm outputs and bells, arming,
// bypass, sub-system activation and the clearing of an alarm.
#include <algorithm>
#include <iterator>

#include "AVBridgeErrors.h"
#include "AVDeviceControl.h"
#include "Utils/NameTables.h"
#include "devicesdk/DeviceControlSdk.h"
#include "rpc/AlarmRecords.h"

using namespace avbridge;
using namespace AV_DUZADE;

namespace avcontrol {

int AlarmOutSet(const Command& command)
{
    const auto* caller = static_cast<const _ALARMCTRL_PARAM*>(command.param);
    if (!caller) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagAV_Ctrl_AlarmOut block = Zeroed<tagAV_Ctrl_AlarmOut>();
    block.nChannel = caller->nAlarmNo;
    block.nAction = caller->nAction;
    return command.Send(&block);
}

int SetArmMode(const Command& command)
{
    const auto* caller = static_cast<const __CTRL_ARM_DISARM_PARAM*>(command.param);
    if (!caller || !caller->szDevPwd) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagAV_Ctrl_ArmMode block = Zeroed<tagAV_Ctrl_ArmMode>();
    block.szDevPwd = caller->szDevPwd;
    block.nMode = caller->bState;
    return command.Send(&block);
}

namespace {

// The library's event names of the alarm kinds a clear may name; kind 3
// has none the device would take.
const char* const kClearedKinds[] = {"AlarmLocal", "AlarmExtended", "TemperatureAlarm", nullptr, "RCEmergencyCall"};
const int kUnclearableKind = 3;
const int kEventNameSize = 128;

} // namespace

int AlarmClear(const Command& command)
{
    const auto* caller = static_cast<const tagNET_CTRL_CLEAR_ALARM*>(command.param);
    if (!caller) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!caller->dwSize) return Fail(CLIENT_ERR_BAD_SIZE);
    const tagNET_CTRL_CLEAR_ALARM converted = CurrentVersion(caller);
    char byCode[kEventNameSize] = {};
    const char* eventName;
    if (converted.bEventType == 1) {
        CosIndependent::GetCosIndependentInstance()->EventCodeToStr(converted.nEventType, byCode, sizeof(byCode));
        byCode[sizeof(byCode) - 1] = '\0';
        eventName = byCode;
    } else if (converted.emAlarmType == kUnclearableKind) {
        return Fail(CLIENT_ERR_NOT_OFFERED);
    } else if (converted.emAlarmType < 0 || converted.emAlarmType >= static_cast<int>(std::size(kClearedKinds))) {
        return Fail(CLIENT_ERR_INVALID_PARAM);
    } else {
        eventName = kClearedKinds[converted.emAlarmType];
    }
    tagAV_Ctrl_ClearAlarm block = Zeroed<tagAV_Ctrl_ClearAlarm>();
    block.nChannel = caller->nChannelID;
    block.szDevPwd = caller->szDevPwd;
    block.szEventName = eventName;
    return command.Send(&block);
}

int AlarmBellControl(const Command& command)
{
    const auto* caller = static_cast<const tagAV_Ctrl_Value*>(command.param); // the SDK's bell record, same layout
    if (!caller || !caller->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (command.sdkType != 252 && command.sdkType != 253) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagAV_Ctrl_Value block = Zeroed<tagAV_Ctrl_Value>();
    block.nValue = caller->nValue;
    return command.Send(&block);
}

// The library takes the bypass record in the SDK's own layout.
int BypassSet(const Command& command)
{
    const auto* caller = static_cast<const tagNET_CTRL_SET_BYPASS*>(command.param);
    if (!caller || !caller->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagNET_CTRL_SET_BYPASS block = Zeroed<tagNET_CTRL_SET_BYPASS>();
    InterfaceParamConvert(caller, &block);
    if (!block.szDevPwd) return Fail(CLIENT_ERR_INVALID_PARAM);
    return command.Send(&block);
}

int SetAlarmSubSystemActiveStatus(const Command& command)
{
    if (!command.bridge.GetDeviceInfo(command.login)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    const auto* caller = static_cast<const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE*>(command.param);
    if (!caller || !caller->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE converted = CurrentVersion(caller);
    tagAV_Ctrl_SubSystemActive block = Zeroed<tagAV_Ctrl_SubSystemActive>();
    block.nSubSystem = converted.nChannelId;
    block.bActive = converted.bActive;
    return command.Send(&block);
}

int SetArmModeEx(const Command& command)
{
    auto* caller = static_cast<tagCTRL_ARM_DISARM_PARAM_EX*>(const_cast<void*>(command.param));
    if (!caller || !caller->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    tagCTRL_ARM_DISARM_PARAM_EX converted{};
    converted.dwSize = sizeof(converted);
    converted.stuIn.dwSize = sizeof(converted.stuIn);
    converted.stuOut.dwSize = sizeof(converted.stuOut);
    InterfaceParamConvert(caller, &converted);
    if (!converted.stuIn.szDevPwd) return Fail(CLIENT_ERR_INVALID_PARAM);

    tagAV_Ctrl_ArmModeEx block = Zeroed<tagAV_Ctrl_ArmModeEx>();
    block.emState = converted.stuIn.emState;
    block.szDevPwd = converted.stuIn.szDevPwd;
    block.emSceneMode = converted.stuIn.emSceneMode;
    block.szDevID = converted.stuIn.szDevID;
    tagAV_OUT_ControlDevice reply = Zeroed<tagAV_OUT_ControlDevice>();
    reply.stuArmResult.dwSize = sizeof(reply.stuArmResult);
    if (command.Send(&block, &reply)) return 1;

    // The causes of the refusal go back to the caller, as many as fit.
    const tagAV_Ctrl_ArmResult& result = reply.stuArmResult;
    const int sources = std::clamp(result.nSourceCount, 0, 256);
    const int links = std::clamp(result.nLinkCount, 0, 256);
    converted.stuOut.nSourceCount = sources;
    std::copy(result.anSource, result.anSource + sources, converted.stuOut.anSource);
    converted.stuOut.nLinkCount = links;
    std::copy(result.anLink, result.anLink + links, converted.stuOut.anLink);
    InterfaceParamConvert(&converted, caller);
    return 0;
}

} // namespace avcontrol
