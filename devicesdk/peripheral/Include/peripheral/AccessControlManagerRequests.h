// Requests of an access controller's "accessControlManager" service: its
// sub-controllers, their states, routes, logs and clocks. All address the
// device itself (object 0). The output of a request is its public member
// `m_stuOut`, read after a successful exchange.
#pragma once

#include <memory>

#include "manager/Ipdu.h"
#include "peripheral/AccessControlManagerStructs.h"

// The request carrying a copy of the caller's input `In`.
template <class In>
class CReqAccessCTLManagerInput : public IREQ {
public:
    explicit CReqAccessCTLManagerInput(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& param, const In& in)
    {
        IREQ::SetRequestInfo(param);
        m_stuIn = in;
    }

protected:
    In m_stuIn{};
};

// Input and a held output, zeroed with its size set.
template <class In, class Out>
class CReqAccessCTLManagerOutput : public CReqAccessCTLManagerInput<In> {
public:
    explicit CReqAccessCTLManagerOutput(const char* method) : CReqAccessCTLManagerInput<In>(method)
    {
        m_stuOut.dwSize = sizeof(Out);
    }
    Out m_stuOut{};
};

class ReqAccessCTLManagerAddDeivce
    : public CReqAccessCTLManagerOutput<tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE, tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE> {
public:
    ReqAccessCTLManagerAddDeivce() : CReqAccessCTLManagerOutput("accessControlManager.addDevice") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class ReqAccessCTLManagerModifyDeivce : public CReqAccessCTLManagerInput<tagNET_IN_ACCESS_CTL_MANAGER_MODIFYDEVICE> {
public:
    ReqAccessCTLManagerModifyDeivce() : CReqAccessCTLManagerInput("accessControlManager.modifyDevice") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

// "devAddrs" as an array of the caller's addresses; none leaves "params" null.
template <class Out>
class CReqAccessCTLManagerAddrs : public CReqAccessCTLManagerOutput<tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS, Out> {
public:
    explicit CReqAccessCTLManagerAddrs(const char* method)
        : CReqAccessCTLManagerOutput<tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS, Out>(method)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class ReqAccessCTLManagerRemoveDeivce : public CReqAccessCTLManagerAddrs<tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE> {
public:
    ReqAccessCTLManagerRemoveDeivce() : CReqAccessCTLManagerAddrs("accessControlManager.removeDevice") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class ReqAccessCTLManagerGetState : public CReqAccessCTLManagerAddrs<tagNET_OUT_GET_SUB_CONTROLLER_STATE> {
public:
    ReqAccessCTLManagerGetState() : CReqAccessCTLManagerAddrs("accessControlManager.getSubControllerStates") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class ReqAccessCTLManagerSyncTime : public CReqAccessCTLManagerAddrs<tagNET_OUT_SYNCHRO_CONTROLLER_TIME> {
public:
    ReqAccessCTLManagerSyncTime() : CReqAccessCTLManagerAddrs("accessControlManager.syncSubControllerTime") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// Its output (64 sub-controllers of 128 doors each) lives on the heap. When
// it cannot be had, `Allocated()` is false, the last error is CLIENT_ERR_NO_MEMORY
// and the request neither serialises (nothing is sent) nor reads.
class ReqAccessCTLManagerGetInfo : public CReqAccessCTLManagerInput<tagNET_IN_GET_SUB_CONTROLLER_INFO> {
public:
    ReqAccessCTLManagerGetInfo();
    bool Allocated() const { return m_pstuOut != nullptr; }
    tagNET_OUT_GET_SUB_CONTROLLER_INFO* m_pstuOut;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::unique_ptr<tagNET_OUT_GET_SUB_CONTROLLER_INFO> m_owned;
};

class ReqAccessCTLManagerSetRepeatEnterRoute : public CReqAccessCTLManagerInput<tagNET_IN_SET_REPEAT_ENTERROUTE> {
public:
    ReqAccessCTLManagerSetRepeatEnterRoute() : CReqAccessCTLManagerInput("accessControlManager.setRepeatEnterRoute") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class ReqAccessCTLManagerSetABLockRoute : public CReqAccessCTLManagerInput<tagNET_IN_SET_ABLOCK_ROUTE> {
public:
    ReqAccessCTLManagerSetABLockRoute() : CReqAccessCTLManagerInput("accessControlManager.setABLockRoute") {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

// "index" of the route asked for.
template <class Out>
class CReqAccessCTLManagerRouteGet : public CReqAccessCTLManagerOutput<tagNET_IN_GET_REPEAT_ENTERROUTE, Out> {
public:
    explicit CReqAccessCTLManagerRouteGet(const char* method)
        : CReqAccessCTLManagerOutput<tagNET_IN_GET_REPEAT_ENTERROUTE, Out>(method)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

class ReqAccessCTLManagerGetRepeatEnterRoute : public CReqAccessCTLManagerRouteGet<tagNET_OUT_GET_REPEAT_ENTERROUTE> {
public:
    ReqAccessCTLManagerGetRepeatEnterRoute() : CReqAccessCTLManagerRouteGet("accessControlManager.getRepeatEnterRoute") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class ReqAccessCTLManagerGetABLockRoute : public CReqAccessCTLManagerRouteGet<tagNET_OUT_GET_ABLOCK_ROUTE> {
public:
    ReqAccessCTLManagerGetABLockRoute() : CReqAccessCTLManagerRouteGet("accessControlManager.getABLockRoute") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// "devAddrs" as the single address.
template <class Out>
class CReqAccessCTLManagerLog : public CReqAccessCTLManagerOutput<tagNET_IN_GET_LOGSTATUS, Out> {
public:
    explicit CReqAccessCTLManagerLog(const char* method) : CReqAccessCTLManagerOutput<tagNET_IN_GET_LOGSTATUS, Out>(method) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

// The root "result" itself is the log state.
class ReqAccessCTLManagerGetLogState : public CReqAccessCTLManagerLog<tagNET_OUT_GET_LOGSTATUS> {
public:
    ReqAccessCTLManagerGetLogState() : CReqAccessCTLManagerLog("accessControlManager.getLogStatus") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// No output of its own: its held one is only the shape the template wants.
class ReqAccessCTLManagerSyncOfflineLog : public CReqAccessCTLManagerLog<tagNET_OUT_GET_LOGSTATUS> {
public:
    ReqAccessCTLManagerSyncOfflineLog() : CReqAccessCTLManagerLog("accessControlManager.syncOfflineLog") {}
};

// Size-tolerant copies of the callers' records: a member only when both
// sizes reach its end.
bool InterfaceParamConvert(const tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS* source, tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS* destination);
bool InterfaceParamConvert(const tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE* source, tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE* destination);
bool InterfaceParamConvert(const tagNET_IN_GET_LOGSTATUS* source, tagNET_IN_GET_LOGSTATUS* destination);
bool InterfaceParamConvert(const tagNET_IN_GET_REPEAT_ENTERROUTE* source, tagNET_IN_GET_REPEAT_ENTERROUTE* destination);
bool InterfaceParamConvert(const tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE* source, tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE* destination);
bool InterfaceParamConvert(const tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE* source, tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE* destination);
bool InterfaceParamConvert(const tagNET_OUT_GET_SUB_CONTROLLER_STATE* source, tagNET_OUT_GET_SUB_CONTROLLER_STATE* destination);
bool InterfaceParamConvert(const tagNET_OUT_GET_SUB_CONTROLLER_INFO* source, tagNET_OUT_GET_SUB_CONTROLLER_INFO* destination);
bool InterfaceParamConvert(const tagNET_OUT_GET_LOGSTATUS* source, tagNET_OUT_GET_LOGSTATUS* destination);
bool InterfaceParamConvert(const tagNET_OUT_SYNCHRO_CONTROLLER_TIME* source, tagNET_OUT_SYNCHRO_CONTROLLER_TIME* destination);
bool InterfaceParamConvert(const tagNET_IN_SET_REPEAT_ENTERROUTE* source, tagNET_IN_SET_REPEAT_ENTERROUTE* destination);
bool InterfaceParamConvert(const tagNET_OUT_GET_REPEAT_ENTERROUTE* source, tagNET_OUT_GET_REPEAT_ENTERROUTE* destination);
bool InterfaceParamConvert(const tagNET_IN_SET_ABLOCK_ROUTE* source, tagNET_IN_SET_ABLOCK_ROUTE* destination);
bool InterfaceParamConvert(const tagNET_OUT_GET_ABLOCK_ROUTE* source, tagNET_OUT_GET_ABLOCK_ROUTE* destination);
