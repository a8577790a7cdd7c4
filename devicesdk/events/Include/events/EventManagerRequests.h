// Requests on a device's event manager that act on events: confirming
// (clearing) an alarm, with or without the user's password, acknowledging
// one by its id, resetting an alarm type, and raising an
// event on the device from the client. They travel between a create and a
// destroy of an "eventManager" object.
#pragma once

#include <cstdint>
#include <string>

#include "events/ObjectRequests.h"
#include "rpc/AlarmRecords.h"
#include "rpc/PasswordProof.h"
#include "devicesdk/AlarmSdk.h"

class CReqEventManagerInstance : public CReqObjectInstance {
public:
    explicit CReqEventManagerInstance(unsigned int* object) : CReqObjectInstance("eventManager", object) {}
};

class CReqEventManagerDestroy : public CReqObjectDestroy {
public:
    CReqEventManagerDestroy() : CReqObjectDestroy("eventManager") {}
};

// "eventManager.confirmEvent", or "eventManager.confirmEventByPassword"
// when the record carries a password; the password travels only as its digest.
class CReqEventConfirmEvent : public IREQ {
public:
    explicit CReqEventConfirmEvent(const tagNET_CTRL_CLEAR_ALARM& alarm);
    bool isHavePassword() const { return m_stuAlarm.szDevPwd != nullptr; }
    // A confirmation never names a target device.
    char* Serialize(int& len) override
    {
        m_strTarget.clear();
        return IREQ::Serialize(len);
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_CLEAR_ALARM m_stuAlarm;
};

// "eventManager.notify": a card record, a network alarm, a motion or a
// wide-view region event.
class CReqEventNotifyEvent : public IREQ {
public:
    CReqEventNotifyEvent(int type, const void* record);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nType;
    const void* m_pRecord;
};

// "eventManager.receipt" of one event id; without a record no text is built.
class CReqEventManagerReceipt : public IREQ {
public:
    CReqEventManagerReceipt() : IREQ("eventManager.receipt") {}
    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_CTRL_ALARM_ACK* ack);
    static bool InterfaceParamConvert(const tagNET_CTRL_ALARM_ACK* src, tagNET_CTRL_ALARM_ACK* dst);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_CTRL_ALARM_ACK* m_pAck = nullptr;
};

// An alarm type to reset: its event name, a second text that is not sent,
// and the index.
struct _P_EventReset {
    std::string strCode;
    std::string strName;
    int nIndex = 0;
    // The event name of an alarm type code; the empty text for any other.
    static std::string ConvertAlarmType2String(int type);
};

class CReqEventReset : public IREQ {
public:
    CReqEventReset() : IREQ("eventManager.reset") {}
    virtual void SetRequestInfo(const tagReqPublicParam& header, const _P_EventReset& reset);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    _P_EventReset m_stuReset;
};
