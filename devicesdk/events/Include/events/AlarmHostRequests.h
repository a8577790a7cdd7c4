// The requests of an alarm host's "alarm", "alarmSubSystem" and "commPort"
// services: extension-box channels, zone bypass, channel states,
// armed defence areas, keyboard count and sub-system activation. Each reads
// its input from the caller's record (a current-version copy) and writes the
// answer back into it, through the arrays the record points to; the module
// checks those arrays against their capacities before the request is made.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "events/ObjectRequests.h"
#include "rpc/AlarmRecords.h"
#include "devicesdk/AlarmSdk.h"

class CReqExAlarmChannels : public IREQ {
public:
    explicit CReqExAlarmChannels(tagNET_EXALARMCHANNELS* record) : IREQ("alarm.getExAlarmChannels"), m_pRecord(record) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_EXALARMCHANNELS* m_pRecord;
};

class CReqAlarmGetBypassMode : public IREQ {
public:
    explicit CReqAlarmGetBypassMode(tagNET_DEVSTATE_GET_BYPASS* record) : IREQ("alarm.getBypassMode"), m_pRecord(record) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_DEVSTATE_GET_BYPASS* m_pRecord;
};

// A mode outside 1 to 3 builds no request.
class CReqAlarmSetBypassMode : public IREQ {
public:
    explicit CReqAlarmSetBypassMode(const tagNET_CTRL_SET_BYPASS* record) : IREQ("alarm.setBypassMode"), m_pRecord(record) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const tagNET_CTRL_SET_BYPASS* m_pRecord;
};

// A kind outside 0 to 5 builds no request.
class CReqAlarmGetChannelsState : public IREQ {
public:
    explicit CReqAlarmGetChannelsState(tagNET_CLIENT_ALARM_CHANNELS_STATE* record)
        : IREQ("alarm.getChannelsState"), m_pRecord(record)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_CLIENT_ALARM_CHANNELS_STATE* m_pRecord;
};

class CReqAlarmGetActivateDefenceArea : public IREQ {
public:
    explicit CReqAlarmGetActivateDefenceArea(tagNET_ACTIVATEDEFENCEAREA* record)
        : IREQ("alarm.getActivateDefenceArea"), m_pRecord(record)
    {
    }
    // Activation times count from 08:00 of the epoch's first day; earlier
    // ones read as the zero time.
    static NET_TIME GetNetTimeByUTCTime(long seconds);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_ACTIVATEDEFENCEAREA* m_pRecord;
};

// "alarm.getAlarmInChannels": every listed input with its slot, channel and name.
class CReqAlarmInChannels : public IREQ {
public:
    explicit CReqAlarmInChannels(std::vector<tagNET_ALARM_CHANNEL_INFO>* found)
        : IREQ("alarm.getAlarmInChannels"), m_pFound(found)
    {
    }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_ALARM_CHANNEL_INFO>* m_pFound;
};

// "alarm.getAlarmInChannels" with object 0: one record per listed entry;
// a second reply replaces the list.
class CReqGetAlarmInChannels : public IREQ {
public:
    CReqGetAlarmInChannels() : IREQ("alarm.getAlarmInChannels") {}
    const std::list<tagNET_ALARM_IN_CHANNEL>& GetChannels() const { return m_lstChannels; }
    static bool InterfaceParamConvert(const tagNET_ALARM_IN_CHANNEL* src, tagNET_ALARM_IN_CHANNEL* dst);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::list<tagNET_ALARM_IN_CHANNEL> m_lstChannels;
};

// "commPort.getDeviceCount": the alarm keyboards for state type 340.
class CReqGetDeviceCount : public IREQ {
public:
    CReqGetDeviceCount(int stateType, int* count) : IREQ("commPort.getDeviceCount"), m_nType(stateType), m_pCount(count) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nType;
    int* m_pCount;
};

class CReqSubSystemActiveGet : public IREQ {
public:
    explicit CReqSubSystemActiveGet(tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES* record)
        : IREQ("alarmSubSystem.getActiveStatus"), m_pRecord(record)
    {
    }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES* m_pRecord;
};

class CReqSubSystemActiveSet : public IREQ {
public:
    explicit CReqSubSystemActiveSet(const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE* record)
        : IREQ("alarmSubSystem.setActive"), m_pRecord(record)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE* m_pRecord;
};
