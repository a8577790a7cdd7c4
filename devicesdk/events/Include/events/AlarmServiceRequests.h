// The requests of a device's "alarm" service object: its instance and
// release, the input state word, the local and remote slot counts, an alarm
// output, the alarm bell, and the size-tolerant copies of the caller's
// records they use.
#pragma once

#include <cstdint>

#include "events/ObjectRequests.h"
#include "devicesdk/DeviceControlSdk.h"
#include "devicesdk/AlarmSdk.h"

// "alarm.factory.instance": the integer "result" becomes the object id; 0,
// or none, fails the reply.
class CReqAlarmInstance : public CReqObjectInstance {
public:
    explicit CReqAlarmInstance(unsigned int* object = nullptr) : CReqObjectInstance("alarm", object) {}
};

class CReqAlarmDestroy : public CReqObjectDestroy {
public:
    CReqAlarmDestroy() : CReqObjectDestroy("alarm") {}
};

// "alarm.getInState": the inputs' states as the bits of one word (0 when
// the reply names none).
class CReqAlarmGetInState : public IREQ {
public:
    CReqAlarmGetInState() : IREQ("alarm.getInState") {}
    unsigned int GetState() const { return m_nState; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int m_nState = 0;
};

// "alarm.getAllInSlots" or "alarm.getAllOutSlots": the local and remote
// counts of "params"."inputs" or "params"."outputs" when "result" is true.
class CReqAlarmGetSlots : public IREQ {
public:
    int GetLocal() const { return m_nLocal; }
    int GetRemote() const { return m_nRemote; }
    static void InterfaceParamConvert(const tagNET_ALARM_CHANNEL_COUNT* src, tagNET_ALARM_CHANNEL_COUNT* dst);

protected:
    CReqAlarmGetSlots(const char* method, const char* member) : IREQ(method), m_szMember(member) {}
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const char* m_szMember;
    int m_nLocal = 0;
    int m_nRemote = 0;
};

class CReqAlarmGetAllInSlots : public CReqAlarmGetSlots {
public:
    CReqAlarmGetAllInSlots() : CReqAlarmGetSlots("alarm.getAllInSlots", "inputs") {}
};

class CReqAlarmGetAllOutSlots : public CReqAlarmGetSlots {
public:
    CReqAlarmGetAllOutSlots() : CReqAlarmGetSlots("alarm.getAllOutSlots", "outputs") {}
};

class CReqAlarmSetAlarmOut : public IREQ {
public:
    CReqAlarmSetAlarmOut() : IREQ("alarm.setAlarmOut") {}
    void SetRequestInfo(const tagReqPublicParam& header, const _ALARMCTRL_PARAM& param);
    static void InterfaceParamConvert(const _ALARMCTRL_PARAM* src, _ALARMCTRL_PARAM* dst);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    _ALARMCTRL_PARAM m_stuParam{sizeof(_ALARMCTRL_PARAM), 0, 0};
};

// "alarm.startAlarmBell" or "alarm.stopAlarmBell", as the module names it.
class CReqAlarmBell : public IREQ {
public:
    explicit CReqAlarmBell(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& header, int channel);
    static void InterfaceParamConvert(const tagNET_CTRL_ALARMBELL* src, tagNET_CTRL_ALARMBELL* dst);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nChannel = 0;
};
