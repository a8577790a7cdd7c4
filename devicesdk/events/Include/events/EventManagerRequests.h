// Requests on a device's event manager that act on events: confirming
// (clearing) an alarm, with or without the user's password, and raising an
// event on the device from the client. They travel between a create and a
// destroy of an "eventManager" object.
#pragma once

#include "events/ObjectRequests.h"
#include "rpc/AlarmRecords.h"
#include "rpc/PasswordProof.h"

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
