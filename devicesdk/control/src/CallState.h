// Video-talk call-state subscriptions: the phone object's instance, the
// attach and detach requests, the push reader and the holder that hands
// each pushed call state to the caller's callback.
#pragma once

#include <string>

#include "devicesdk/AccessControlSdk.h"
#include "manager/AsynCallInfo.h"
#include "manager/Ipdu.h"

// The subscription's own requests, apart from the status family's requests
// of the same names.
namespace vtpcall {

// "VideoTalkPhone.factory.instance" with the phone class as the top-level
// "subClassID" (null for a class outside the table).
class CReqVTPInstance : public IREQ {
public:
    explicit CReqVTPInstance(int subClass) : IREQ("VideoTalkPhone.factory.instance"), m_nSubClass(subClass) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nSubClass;
};

// "VideoTalkPhone.attachCallState" / "VideoTalkPhone.detachCallState":
// params {"proc": the session}; only a true "result" answers it.
class CReqVTPCallStateProc : public IREQ {
public:
    explicit CReqVTPCallStateProc(const char* method) : IREQ(method) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// "client.notifyCallState" into its call-state record.
class CReqVTPCallStateNotify : public IREQ {
public:
    CReqVTPCallStateNotify() : IREQ("client.notifyCallState") {}
    tagNET_VTP_CALL_STATE_INFO& Record() { return m_record; }
    // "Number", "CallID" and "State" of one call state; false without an object.
    static bool ParseBlockInfo(const DuzADE::Json::Value& state, tagNET_VTP_CALL_STATE_INFO& record);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_VTP_CALL_STATE_INFO m_record{};
};

} // namespace vtpcall

class CVTPCallStateAttachInfo : public CAsynCallInfo {
public:
    CVTPCallStateAttachInfo(afk_device_s* device, unsigned int object, fVTPCallStateCallBack callback, long long user,
                            const char* target)
        : CAsynCallInfo(device, object), m_cbCallState(callback), m_dwUser(user), m_strTarget(target ? target : "")
    {
    }
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
    // The cascaded device the subscription is addressed to, or null.
    const char* Target() const { return m_strTarget.empty() ? nullptr : m_strTarget.c_str(); }

private:
    fVTPCallStateCallBack m_cbCallState;
    long long m_dwUser;
    std::string m_strTarget;
};
