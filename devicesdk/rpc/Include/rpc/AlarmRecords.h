// The caller records of the alarm module's event, alarm-host and low-rate
// wireless requests, shared by the module and the requests that read and
// write them. Each begins with its size member; the sizes are those of the
// current version, which callers of older versions are copied into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Utils/TimeFunctions.h"
#include "rpc/PersonReaders.h"
#include "rpc/PackedCopy.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceControlSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

// Alarm input and output counts, local and remote.
struct AFK_ALARM_CHANNEL {
    int nLocalAlarmIn;
    int nLocalAlarmOut;
    int nRemoteAlarmIn;
    int nRemoteAlarmOut;
    int nReserved;
};
static_assert(sizeof(AFK_ALARM_CHANNEL) == 20, "the slot-count record");

static_assert(sizeof(tagNET_CTRL_CLEAR_ALARM) == 32, "the confirmation record");

static_assert(sizeof(tagNET_NOTIFY_EVENT_DATA) == 16, "the notification record");

static_assert(sizeof(tagALARM_CARD_RECORD_INFO) == 4116, "the card record");

static_assert(sizeof(tagALARM_NET_INFO) == 12, "the network alarm record");

static_assert(sizeof(tagALARM_VIDEOMOTION_EVENT_INFO) == 12, "the motion record");

static_assert(sizeof(tagALARM_WIDE_VIEW_REGION_EVENT_INFO) == 8, "the wide-view record");

static_assert(sizeof(tagNET_EXALARMCHANNELS) == 40, "the extension-channel record");

static_assert(sizeof(tagNET_DEVSTATE_GET_BYPASS) == 48, "the bypass query");

static_assert(sizeof(tagNET_CTRL_SET_BYPASS) == 48, "the bypass setting");

static_assert(sizeof(tagNET_CLIENT_ALARM_CHANNELS_STATE) == 104, "the channel-state record");

static_assert(sizeof(tagNET_ALARMKEYBOARD_COUNT) == 8, "the keyboard count");

static_assert(sizeof(tagNET_ACTIVATEDEFENCEAREA) == 40, "the defence-area record");

static_assert(sizeof(tagNET_ALARM_CHANNELS) == 24, "the alarm-input list");

static_assert(sizeof(tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE) == 12, "the sub-system activation");

static_assert(sizeof(tagNET_CODEID_INFO) == 144, "the code-ID record");

using tagNET_CTRL_LOWRATEWPAN_MODIFY = tagNET_CTRL_LOWRATEWPAN_ADD;
static_assert(sizeof(tagNET_IN_ATTACH_LOWRATEWPAN) == 24, "the low-rate wireless attach");

static_assert(sizeof(tagNET_GET_CODEID_COUNT) == 8, "the code-ID count");

static_assert(sizeof(tagNET_GET_CODEID_LIST) == 24, "the code-ID list");

static_assert(sizeof(tagNET_ANALOGALARM_CHANNELS_INFO) == 180, "the analog channel record");
static_assert(sizeof(tagNET_ANALOGALARM_CHANNELS) == 32, "the analog channel list");

static_assert(sizeof(tagNET_ANALOGALARM_SENSE_INFO) == 840, "the analog reading");

static_assert(sizeof(tagNET_GET_ANALOGALARM_DATA) == 848, "the analog reading query");

static_assert(sizeof(tagNET_IN_ANALOGALARM_DATA) == 24, "the analog subscription");

static_assert(sizeof(tagCTRL_ARM_DISARM_PARAM_EX_IN) == 32, "the arming input");
static_assert(sizeof(tagCTRL_ARM_DISARM_PARAM_EX_OUT) == 2060, "the arming result");
static_assert(sizeof(tagCTRL_ARM_DISARM_PARAM_EX) == 2104, "the extended arming record");

// The size-tolerant copies of the records that carry pointers or that the
// module keeps a current version of (PackedCopy's rule).
inline bool InterfaceParamConvert(const tagNET_CTRL_CLEAR_ALARM* from, tagNET_CTRL_CLEAR_ALARM* to)
{
    using T = tagNET_CTRL_CLEAR_ALARM;
    return PackedCopy(from, to, &T::nChannelID, &T::emAlarmType, &T::szDevPwd, &T::bEventType, &T::nEventType);
}
inline bool InterfaceParamConvert(const tagNET_NOTIFY_EVENT_DATA* from, tagNET_NOTIFY_EVENT_DATA* to)
{
    using T = tagNET_NOTIFY_EVENT_DATA;
    return PackedCopy(from, to, &T::emEventType, &T::pEventData);
}
inline bool InterfaceParamConvert(const tagNET_IN_ATTACH_LOWRATEWPAN* from, tagNET_IN_ATTACH_LOWRATEWPAN* to)
{
    using T = tagNET_IN_ATTACH_LOWRATEWPAN;
    return PackedCopy(from, to, &T::cbAttachLowRateWPANCB, &T::dwUser);
}
inline bool InterfaceParamConvert(const tagNET_GET_CODEID_COUNT* from, tagNET_GET_CODEID_COUNT* to)
{
    return PackedCopy(from, to, &tagNET_GET_CODEID_COUNT::nCount);
}
inline bool InterfaceParamConvert(const tagNET_GET_CODEID_LIST* from, tagNET_GET_CODEID_LIST* to)
{
    using T = tagNET_GET_CODEID_LIST;
    return PackedCopy(from, to, &T::nStartIndex, &T::nQueryNum, &T::nRetCodeIDNum, &T::pstuCodeIDInfo);
}
inline bool InterfaceParamConvert(const tagNET_CODEID_INFO* from, tagNET_CODEID_INFO* to)
{
    using T = tagNET_CODEID_INFO;
    return PackedCopy(from, to, &T::nWirelessId, &T::emType, &T::szUser, &T::bEnable, &T::szName,
                      &T::nChannelID, &T::emMode, &T::emSenseMethod, &T::szSN);
}
inline bool InterfaceParamConvert(const tagNET_EXALARMCHANNELS* from, tagNET_EXALARMCHANNELS* to)
{
    using T = tagNET_EXALARMCHANNELS;
    return PackedCopy(from, to, &T::nExAlarmInCount, &T::nRetExAlarmInNum, &T::pstuExAlarmInInfo,
                      &T::nExAlarmOutCount, &T::nRetExAlarmOutNum, &T::pstuExAlarmOutInfo);
}
inline bool InterfaceParamConvert(const tagNET_DEVSTATE_GET_BYPASS* from, tagNET_DEVSTATE_GET_BYPASS* to)
{
    using T = tagNET_DEVSTATE_GET_BYPASS;
    return PackedCopy(from, to, &T::nLocalCount, &T::pnLocal, &T::nExtendedCount, &T::pnExtended, &T::pemLocalMode,
                      &T::pemExtendedMode);
}
inline bool InterfaceParamConvert(const tagNET_CTRL_SET_BYPASS* from, tagNET_CTRL_SET_BYPASS* to)
{
    using T = tagNET_CTRL_SET_BYPASS;
    return PackedCopy(from, to, &T::szDevPwd, &T::emMode, &T::nLocalCount, &T::pnLocal, &T::nExtendedCount,
                      &T::pnExtended);
}
inline bool InterfaceParamConvert(const tagNET_CLIENT_ALARM_CHANNELS_STATE* from, tagNET_CLIENT_ALARM_CHANNELS_STATE* to)
{
    using T = tagNET_CLIENT_ALARM_CHANNELS_STATE;
    return PackedCopy(from, to, &T::emType, &T::nAlarmInCount, &T::nAlarmInRetCount, &T::pbAlarmInState,
                      &T::nAlarmOutCount, &T::nAlarmOutRetCount, &T::pbAlarmOutState, &T::nAlarmBellCount,
                      &T::nAlarmBellRetCount, &T::pbAlarmBellState, &T::nExAlarmInCount, &T::nExAlarmInRetCount,
                      &T::pbExAlarmInState, &T::pnExAlarmInDestionation, &T::nExAlarmOutCount,
                      &T::nExAlarmOutRetCount, &T::pbExAlarmOutState, &T::pnExAlarmOutDestionation);
}
inline bool InterfaceParamConvert(const tagNET_ALARMKEYBOARD_COUNT* from, tagNET_ALARMKEYBOARD_COUNT* to)
{
    return PackedCopy(from, to, &tagNET_ALARMKEYBOARD_COUNT::nAlarmKeyboardCount);
}
inline bool InterfaceParamConvert(const tagNET_ACTIVATEDEFENCEAREA* from, tagNET_ACTIVATEDEFENCEAREA* to)
{
    using T = tagNET_ACTIVATEDEFENCEAREA;
    return PackedCopy(from, to, &T::nAlarmInCount, &T::nAlarmInRet, &T::pstuAlarmInDefenceAreaInfo,
                      &T::nExAlarmInCount, &T::nExAlarmInRet, &T::pstuExAlarmInDefenceAreaInfo);
}
inline bool InterfaceParamConvert(const tagNET_ALARM_CHANNELS* from, tagNET_ALARM_CHANNELS* to)
{
    using T = tagNET_ALARM_CHANNELS;
    return PackedCopy(from, to, &T::nMaxAlarmChannels, &T::nRetAlarmChannels, &T::pstuChannelInfo);
}
inline bool InterfaceParamConvert(const tagNET_ALARM_CHANNEL_INFO* from, tagNET_ALARM_CHANNEL_INFO* to)
{
    using T = tagNET_ALARM_CHANNEL_INFO;
    return PackedCopy(from, to, &T::nSlot, &T::nChannel, &T::szName);
}
inline bool InterfaceParamConvert(const tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES* from,
                                  tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES* to)
{
    using T = tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES;
    return PackedCopy(from, to, &T::nChannelId, &T::bActive);
}
inline bool InterfaceParamConvert(const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE* from,
                                  tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE* to)
{
    using T = tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE;
    return PackedCopy(from, to, &T::nChannelId, &T::bActive);
}
inline bool InterfaceParamConvert(const tagNET_ANALOGALARM_CHANNELS* from, tagNET_ANALOGALARM_CHANNELS* to)
{
    using T = tagNET_ANALOGALARM_CHANNELS;
    return PackedCopy(from, to, &T::nMaxAnalogAlarmChannels, &T::nRetAnalogAlarmChannels, &T::pstuChannelInfo,
                      &T::nVideoChannel);
}
inline bool InterfaceParamConvert(const tagNET_ANALOGALARM_CHANNELS_INFO* from, tagNET_ANALOGALARM_CHANNELS_INFO* to)
{
    using T = tagNET_ANALOGALARM_CHANNELS_INFO;
    return PackedCopy(from, to, &T::nSlot, &T::nLevel1, &T::nLevel2, &T::szName, &T::szSenseMethod, &T::bIsNull);
}
inline bool InterfaceParamConvert(const tagNET_IN_ANALOGALARM_DATA* from, tagNET_IN_ANALOGALARM_DATA* to)
{
    using T = tagNET_IN_ANALOGALARM_DATA;
    return PackedCopy(from, to, &T::nChannel, &T::cbNotify, &T::dwUser);
}
inline bool InterfaceParamConvert(const tagNET_ANALOGALARM_SENSE_INFO* from, tagNET_ANALOGALARM_SENSE_INFO* to)
{
    using T = tagNET_ANALOGALARM_SENSE_INFO;
    return PackedCopy(from, to, &T::nChannelID, &T::emSensorType, &T::fValue, &T::stuCollectTime, &T::emStatus,
                      &T::stuGPS, &T::emUnit, &T::nChannel);
}
// The channel index as far as both sizes reach; the embedded reading only
// when both outer records hold all of it as its own size declares.
inline bool InterfaceParamConvert(const tagNET_GET_ANALOGALARM_DATA* from, tagNET_GET_ANALOGALARM_DATA* to)
{
    if (!PackedCopy(from, to, &tagNET_GET_ANALOGALARM_DATA::nChannel)) return false;
    const size_t head = sizeof from->dwSize + sizeof from->nChannel;
    if (from->dwSize >= head + sizeof(uint32_t) && to->dwSize >= head + sizeof(uint32_t) &&
        from->dwSize >= head + from->stuInfo.dwSize && to->dwSize >= head + to->stuInfo.dwSize)
        InterfaceParamConvert(&from->stuInfo, &to->stuInfo);
    return true;
}
inline bool InterfaceParamConvert(const tagCTRL_ARM_DISARM_PARAM_EX_IN* from, tagCTRL_ARM_DISARM_PARAM_EX_IN* to)
{
    using T = tagCTRL_ARM_DISARM_PARAM_EX_IN;
    return PackedCopy(from, to, &T::emState, &T::szDevPwd, &T::emSceneMode, &T::szDevID);
}
inline bool InterfaceParamConvert(const tagCTRL_ARM_DISARM_PARAM_EX_OUT* from, tagCTRL_ARM_DISARM_PARAM_EX_OUT* to)
{
    using T = tagCTRL_ARM_DISARM_PARAM_EX_OUT;
    return PackedCopy(from, to, &T::nSourceCount, &T::anSource, &T::nLinkCount, &T::anLink);
}
// Each part through its own copy, when both outer records hold all of it as
// its own size declares (its full size when that is 0).
inline bool InterfaceParamConvert(const tagCTRL_ARM_DISARM_PARAM_EX* from, tagCTRL_ARM_DISARM_PARAM_EX* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return false;
    auto holds = [](const tagCTRL_ARM_DISARM_PARAM_EX* r, size_t offset, size_t partSize) {
        if (r->dwSize < offset + sizeof(uint32_t)) return false;
        uint32_t declared = 0;
        memcpy(&declared, reinterpret_cast<const char*>(r) + offset, sizeof declared);
        return r->dwSize >= offset + (declared ? declared : partSize);
    };
    const size_t in = offsetof(tagCTRL_ARM_DISARM_PARAM_EX, stuIn);
    const size_t out = offsetof(tagCTRL_ARM_DISARM_PARAM_EX, stuOut);
    if (holds(from, in, sizeof from->stuIn) && holds(to, in, sizeof to->stuIn))
        InterfaceParamConvert(&from->stuIn, &to->stuIn);
    if (holds(from, out, sizeof from->stuOut) && holds(to, out, sizeof to->stuOut))
        InterfaceParamConvert(&from->stuOut, &to->stuOut);
    return true;
}

// Copies `count` records to a caller's array whose items lie at the stride
// its first item declares (nothing when that size is below 4).
template <class T>
void CopyToCallerArray(const T* records, size_t count, T* callerArray)
{
    if (!callerArray || callerArray->dwSize < 4) return;
    const size_t stride = callerArray->dwSize;
    auto* base = reinterpret_cast<unsigned char*>(callerArray);
    for (size_t i = 0; i < count; ++i) InterfaceParamConvert(&records[i], reinterpret_cast<T*>(base + i * stride));
}

// A zeroed current-version record holding what the caller's record shares with it.
template <class T>
T CurrentVersion(const T* caller)
{
    T local;
    memset(static_cast<void*>(&local), 0, sizeof local);
    local.dwSize = sizeof local;
    InterfaceParamConvert(caller, &local);
    return local;
}

// The current size of the event record a notification of `command` carries;
// 0 for a command that cannot be notified.
inline size_t NotifyEventRecordSize(int command)
{
    switch (command) {
    case 0x318E: return sizeof(tagALARM_CARD_RECORD_INFO);
    case 0x31B2: return sizeof(tagALARM_NET_INFO);
    case 0x320C: return sizeof(tagALARM_VIDEOMOTION_EVENT_INFO);
    case 0x320D: return sizeof(tagALARM_WIDE_VIEW_REGION_EVENT_INFO);
    default: return 0;
    }
}
