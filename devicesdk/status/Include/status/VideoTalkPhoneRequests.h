// Requests of a video-intercom device's "VideoTalkPhone" service: a call's
// state, hanging up, answering a divert offer, and the call-state
// subscription with its "client.notifyCallState" pushes. The home unit's
// "TSPoint" and "VTHNumberInfo" configurations come along from below.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/VideoTalkHomeConfig.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "status/InstanceRequest.h"

// 0 none, 1 "Idle", 2 "Calling", 3 "Called", 4 "Ringing", 5 "Connecting",
// 6 "Connecting2", 7 "Disconnect".
enum tagEM_NET_VTP_CALL_STATE_TYPE {
    // Also the result for a text that matches no state, because StrToVTPCallState starts from 0
    // and changes it only on a match.
    EM_NET_VTP_CALL_STATE_TYPE_UNKNOWN = 0,
    EM_NET_VTP_CALL_STATE_TYPE_IDLE = 1,
    EM_NET_VTP_CALL_STATE_TYPE_CALLING = 2,
    EM_NET_VTP_CALL_STATE_TYPE_CALLED = 3,
    EM_NET_VTP_CALL_STATE_TYPE_RINGING = 4,
    EM_NET_VTP_CALL_STATE_TYPE_CONNECTING = 5,
    EM_NET_VTP_CALL_STATE_TYPE_CONNECTING2 = 6,
    EM_NET_VTP_CALL_STATE_TYPE_DISCONNECT = 7,
};

class CReqVTPInstance : public CReqServiceInstance {
public:
    CReqVTPInstance() : CReqServiceInstance("VideoTalkPhone.factory.instance") {}
    // Has to be called before the request is serialized; without it the sub-class stays 0.
    void SetSubClassID(int subClass) { m_nSubClass = subClass; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nSubClass = 0;
};

class CReqVTPDestroy : public IREQ {
public:
    CReqVTPDestroy() : IREQ("VideoTalkPhone.destroy") {}
};

class CReqVTPCallState : public IREQ {
public:
    CReqVTPCallState();
    // The same record type carries the question and the answer. The input arrives as const and
    // GetCallState returns the member m_in, so a caller reads the outcome there and must copy it
    // back to its own record.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_GET_VTP_CALLSTATE& in);
    const tagNET_GET_VTP_CALLSTATE& GetCallState() const { return m_in; }
    // 0, then the first state equal to the text without regard to case.
    static void StrToVTPCallState(const char* text, int& state);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_GET_VTP_CALLSTATE m_in{};
};

// Overrides only the writing side, so the reply is judged by the base class and no result is kept.
class CReqVTPDisconnect : public IREQ {
public:
    CReqVTPDisconnect();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_VTP_DISCONNECT& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_VTP_DISCONNECT m_in{};
};

class CReqVTPDivertAck : public IREQ {
public:
    CReqVTPDivertAck() : IREQ("VideoTalkPhone.divertAck") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_VTP_DIVERTACK& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    // A bare pointer, with no destructor here to free it: the text belongs to the caller and must
    // stay valid until the request has been serialized. An owning string would lift that
    // condition.
    const char* m_pszCallID = nullptr;
    int m_nBusy = 0;
};

// Attach and detach name the login's session as "proc".
class CReqVTPCallStateProc : public IREQ {
protected:
    // Protected, so only derived requests can be built. Attach and detach share the serialization
    // below and differ in nothing but the method name passed here.
    explicit CReqVTPCallStateProc(const char* method) : IREQ(method) {}
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class CReqVTPCallStateAttach : public CReqVTPCallStateProc {
public:
    CReqVTPCallStateAttach() : CReqVTPCallStateProc("VideoTalkPhone.attachCallState") {}
};

class CReqVTPCallStateDetach : public CReqVTPCallStateProc {
public:
    CReqVTPCallStateDetach() : CReqVTPCallStateProc("VideoTalkPhone.detachCallState") {}
};

// The parser of the "client.notifyCallState" push; never sent.
class CReqVTPCallStateNotify : public IREQ {
public:
    CReqVTPCallStateNotify();
    // Refers to a member of this parser, so a receiver that needs the state after the parser is
    // gone must copy it.
    const tagNET_VTP_CALL_STATE_INFO& GetState() const { return m_state; }
    // Static and given its target, so a state block can be parsed without building a notify
    // request.
    static bool ParseBlockInfo(const DuzADE::Json::Value& value, tagNET_VTP_CALL_STATE_INFO* state);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_VTP_CALL_STATE_INFO m_state{};
};

// Source and destination have the same type, so this one overload can serve both directions: the
// caller's record in before the request, and the answer back out afterwards.
bool InterfaceParamConvert(const tagNET_GET_VTP_CALLSTATE* source, tagNET_GET_VTP_CALLSTATE* destination);
bool InterfaceParamConvert(const tagNET_CTRL_VTP_DISCONNECT* source, tagNET_CTRL_VTP_DISCONNECT* destination);
bool InterfaceParamConvert(const tagNET_CTRL_VTP_DIVERTACK* source, tagNET_CTRL_VTP_DIVERTACK* destination);
bool InterfaceParamConvert(const tagNET_IN_VTP_CALL_STATE_ATTACH* source, tagNET_IN_VTP_CALL_STATE_ATTACH* destination);
