// The event-manager, alarm-host and low-rate wireless requests the alarm
// module sends. They are the event-request family's; it registers their
// maker at initialisation, and until then every operation that needs one
// answers CLIENT_ERR_NOT_SUPPORTED and sends nothing.
#pragma once

#include <cstdint>
#include <vector>

class IPDU;
class IREQ;
struct tagReqPublicParam;
struct tagNET_ANALOGALARM_CHANNELS_INFO;
struct tagNET_ALARM_CHANNEL_INFO;
struct __CTRL_ARM_DISARM_PARAM;
struct tagCTRL_ARM_DISARM_PARAM_EX_IN;
struct tagCTRL_ARM_DISARM_PARAM_EX_OUT;
struct tagNET_IN_ANALOGALARM_DATA;
struct tagNET_CODEID_INFO;
struct tagNET_GET_CODEID_LIST;

// Which request, and what its record (the maker's second argument) is. The
// request reads its input from the record when it is written and writes its
// answer into it when the reply is read; the record outlives the request.
enum class AlarmReq {
    EventManagerInstance, // unsigned int: the object id the reply gives
    EventManagerDestroy,  // none
    ConfirmEvent,         // tagNET_CTRL_CLEAR_ALARM
    NotifyEvent,          // tagNET_NOTIFY_EVENT_DATA, its event record already the current version
    AlarmInstance,        // unsigned int
    AlarmDestroy,         // none
    AllInSlots,           // AFK_ALARM_CHANNEL: the input counts
    AllOutSlots,          // AFK_ALARM_CHANNEL: the output counts
    ExAlarmChannels,      // tagNET_EXALARMCHANNELS
    GetBypassMode,        // tagNET_DEVSTATE_GET_BYPASS
    SetBypassMode,        // tagNET_CTRL_SET_BYPASS
    ChannelsState,        // tagNET_CLIENT_ALARM_CHANNELS_STATE
    ActivateDefenceArea,  // tagNET_ACTIVATEDEFENCEAREA
    CommPortInstance,     // unsigned int
    CommPortDestroy,      // none
    DeviceCount,          // DeviceCountQuery
    SubSystemInstance,    // SubSystemObject
    SubSystemDestroy,     // none
    SubSystemActiveGet,   // tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES
    SubSystemActiveSet,   // tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE
    LowRateWPANInstance,  // unsigned int
    LowRateWPANDestroy,   // none
    LowRateWPANAttach,    // uint32_t: the subscription id the reply gives
    LowRateWPANDetach,    // uint32_t: the subscription id to end
    LowRateWPANNotify,    // CodeIDNotice
    LowRateWPANCodeIDNum, // tagNET_GET_CODEID_COUNT
    LowRateWPANCodeIDList, // CodeIDListQuery
    AnalogAlarmInstance,   // unsigned int
    AnalogAlarmDestroy,    // none
    AnalogAlarmInChannels, // AnalogChannelsQuery
    GetAnalogAlarmData,    // tagNET_GET_ANALOGALARM_DATA: its channel index; the reading comes back
    AlarmInChannels,       // std::vector<tagNET_ALARM_CHANNEL_INFO>: the inputs the device listed
    SetArmMode,            // ArmModeRequest with the older record
    SetArmModeEx           // ArmModeRequest with the extended input; the result block comes back
};

// The keyboard count of "commPort.getDeviceCount" for a state type.
struct DeviceCountQuery {
    int stateType;
    int count;
};
// A sub-system object is made for one sub-system number; the id comes back.
struct SubSystemObject {
    int subSystem;
    unsigned int object;
};
// A pushed pairing notice: the decoded peripheral and its error type (0
// decoded, 1 already paired, 2 anything else).
struct CodeIDNotice {
    tagNET_CODEID_INFO* info;
    int errorType;
};
// A code-ID list query: the start and count it sends, the records it read.
struct CodeIDListQuery {
    int startIndex;
    int queryNum;
    std::vector<tagNET_CODEID_INFO> found;
};

// The analog alarm channels of a video channel, as the device listed them.
struct AnalogChannelsQuery {
    int videoChannel;
    std::vector<tagNET_ANALOGALARM_CHANNELS_INFO> found;
};

// Arming: the older record or the extended input, whether the record's
// device is addressed as the request's target, and where the extended
// reply's blocking inputs and links go.
struct ArmModeRequest {
    const __CTRL_ARM_DISARM_PARAM* old;
    const tagCTRL_ARM_DISARM_PARAM_EX_IN* in;
    tagCTRL_ARM_DISARM_PARAM_EX_OUT* result;
    unsigned int targetFlag;
};

struct AlarmRequests {
    // A new request (the caller sets its public values and deletes it), or null.
    IREQ* (*Create)(AlarmReq which, void* record);
    // The analog-alarm subscription of `in`'s channel for the attach handle
    // given; it hands every pushed reading to `in`'s callback. New, or null.
    IPDU* (*NewAnalogAttach)(const tagReqPublicParam& header, const tagNET_IN_ANALOGALARM_DATA& in, long loginHandle,
                             long attachHandle);
};
extern AlarmRequests g_AlarmRequests;
