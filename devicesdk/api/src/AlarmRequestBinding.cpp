#include "AlarmRequestBinding.h"

#include <new>

#include "alarm/AlarmRequests.h"
#include "events/AlarmHostRequests.h"
#include "events/AlarmServiceRequests.h"
#include "events/AnalogAlarmRequests.h"
#include "events/ArmModeRequests.h"
#include "events/EventManagerRequests.h"
#include "events/LowRateWPANRequests.h"

namespace {

// The extended arming request whose result block also reaches the caller's record.
class ArmModeExToRecord : public CReqSetArmModeEx {
public:
    explicit ArmModeExToRecord(tagCTRL_ARM_DISARM_PARAM_EX_OUT* result) : m_pResult(result) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        const bool accepted = CReqSetArmModeEx::OnDeserialize(root);
        if (m_pResult) *m_pResult = GetResult();
        return accepted;
    }

private:
    tagCTRL_ARM_DISARM_PARAM_EX_OUT* m_pResult;
};

// A slot-count request whose counts also reach the module's record.
template <class Slots>
class SlotsToRecord : public Slots {
public:
    SlotsToRecord(AFK_ALARM_CHANNEL* counts, bool inputs) : m_pCounts(counts), m_bInputs(inputs) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        const bool accepted = Slots::OnDeserialize(root);
        if (accepted && m_pCounts) {
            (m_bInputs ? m_pCounts->nLocalAlarmIn : m_pCounts->nLocalAlarmOut) = Slots::GetLocal();
            (m_bInputs ? m_pCounts->nRemoteAlarmIn : m_pCounts->nRemoteAlarmOut) = Slots::GetRemote();
        }
        return accepted;
    }

private:
    AFK_ALARM_CHANNEL* m_pCounts;
    bool m_bInputs;
};

template <class T>
T* as(void* record)
{
    return static_cast<T*>(record);
}

IREQ* create(AlarmReq which, void* r)
{
    using R = AlarmReq;
    switch (which) {
    case R::EventManagerInstance: return new (std::nothrow) CReqEventManagerInstance(as<unsigned int>(r));
    case R::EventManagerDestroy: return new (std::nothrow) CReqEventManagerDestroy;
    case R::ConfirmEvent: return new (std::nothrow) CReqEventConfirmEvent(*as<tagNET_CTRL_CLEAR_ALARM>(r));
    case R::NotifyEvent: {
        const auto* notice = as<tagNET_NOTIFY_EVENT_DATA>(r);
        return new (std::nothrow) CReqEventNotifyEvent(notice->emEventType, notice->pEventData);
    }
    case R::AlarmInstance: return new (std::nothrow) CReqAlarmInstance(as<unsigned int>(r));
    case R::AlarmDestroy: return new (std::nothrow) CReqAlarmDestroy;
    case R::AllInSlots:
        return new (std::nothrow) SlotsToRecord<CReqAlarmGetAllInSlots>(as<AFK_ALARM_CHANNEL>(r), true);
    case R::AllOutSlots:
        return new (std::nothrow) SlotsToRecord<CReqAlarmGetAllOutSlots>(as<AFK_ALARM_CHANNEL>(r), false);
    case R::ExAlarmChannels: return new (std::nothrow) CReqExAlarmChannels(as<tagNET_EXALARMCHANNELS>(r));
    case R::GetBypassMode: return new (std::nothrow) CReqAlarmGetBypassMode(as<tagNET_DEVSTATE_GET_BYPASS>(r));
    case R::SetBypassMode: return new (std::nothrow) CReqAlarmSetBypassMode(as<tagNET_CTRL_SET_BYPASS>(r));
    case R::ChannelsState:
        return new (std::nothrow) CReqAlarmGetChannelsState(as<tagNET_CLIENT_ALARM_CHANNELS_STATE>(r));
    case R::ActivateDefenceArea:
        return new (std::nothrow) CReqAlarmGetActivateDefenceArea(as<tagNET_ACTIVATEDEFENCEAREA>(r));
    case R::CommPortInstance: return new (std::nothrow) CReqObjectInstance("commPort", as<unsigned int>(r));
    case R::CommPortDestroy: return new (std::nothrow) CReqObjectDestroy("commPort");
    case R::DeviceCount: {
        auto* query = as<DeviceCountQuery>(r);
        return new (std::nothrow) CReqGetDeviceCount(query->stateType, &query->count);
    }
    case R::SubSystemInstance: {
        auto* sub = as<SubSystemObject>(r);
        return new (std::nothrow) CReqObjectInstance("alarmSubSystem", &sub->object, &sub->subSystem);
    }
    case R::SubSystemDestroy: return new (std::nothrow) CReqObjectDestroy("alarmSubSystem");
    case R::SubSystemActiveGet:
        return new (std::nothrow) CReqSubSystemActiveGet(as<tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES>(r));
    case R::SubSystemActiveSet:
        return new (std::nothrow) CReqSubSystemActiveSet(as<tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE>(r));
    case R::LowRateWPANInstance: return new (std::nothrow) CReqObjectInstance("LowRateWPAN", as<unsigned int>(r));
    case R::LowRateWPANDestroy: return new (std::nothrow) CReqObjectDestroy("LowRateWPAN");
    case R::LowRateWPANAttach: return new (std::nothrow) CReqLowRateWPANAttach(as<uint32_t>(r));
    case R::LowRateWPANDetach: {
        auto* request = new (std::nothrow) CReqLowRateWPANDetach;
        if (request) request->SetSID(*as<uint32_t>(r));
        return request;
    }
    case R::LowRateWPANNotify: {
        auto* notice = as<CodeIDNotice>(r);
        return new (std::nothrow) CReqLowRateWPANNotify(notice->info, &notice->errorType);
    }
    case R::LowRateWPANCodeIDNum:
        return new (std::nothrow) CReqLowRateWPANCodeIDNum(&as<tagNET_GET_CODEID_COUNT>(r)->nCount);
    case R::LowRateWPANCodeIDList: {
        auto* query = as<CodeIDListQuery>(r);
        return new (std::nothrow) CReqLowRateWPANCodeIDList(query->startIndex, query->queryNum, &query->found);
    }
    case R::AnalogAlarmInstance: return new (std::nothrow) CReqObjectInstance("AnalogAlarm", as<unsigned int>(r));
    case R::AnalogAlarmDestroy: return new (std::nothrow) CReqObjectDestroy("AnalogAlarm");
    case R::AnalogAlarmInChannels: {
        auto* query = as<AnalogChannelsQuery>(r);
        return new (std::nothrow) CReqAnalogAlarmInChannels(query->videoChannel, &query->found);
    }
    case R::AlarmInChannels:
        return new (std::nothrow) CReqAlarmInChannels(as<std::vector<tagNET_ALARM_CHANNEL_INFO>>(r));
    case R::SetArmMode: {
        const auto* arm = as<ArmModeRequest>(r);
        auto* request = new (std::nothrow) CReqSetArmMode;
        if (request) request->SetRequestInfo({0, 0, 0}, *arm->old, arm->targetFlag);
        return request;
    }
    case R::SetArmModeEx: {
        const auto* arm = as<ArmModeRequest>(r);
        auto* request = new (std::nothrow) ArmModeExToRecord(arm->result);
        if (request) request->SetRequestInfo({0, 0, 0}, *arm->in, arm->targetFlag);
        return request;
    }
    case R::GetAnalogAlarmData: return new (std::nothrow) CReqGetAnalogAlarmData(as<tagNET_GET_ANALOGALARM_DATA>(r));
    }
    return nullptr;
}

IPDU* newAnalogAttach(const tagReqPublicParam& header, const tagNET_IN_ANALOGALARM_DATA& in, long loginHandle,
                      long attachHandle)
{
    auto* request = new (std::nothrow) CReqAnalogAlarmAttach;
    if (request) request->SetRequestInfo(header, in, loginHandle, attachHandle);
    return request;
}

} // namespace

void apimodules::BindAlarmRequests() { g_AlarmRequests = {&create, &newAnalogAttach}; }
