// The wall manager's requests: walls added, removed, switched on and off and
// asked for, and the composite screens a set of outputs can form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/MonitorWallRecords.h"
#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "devicesdk/MonitorWallSdk.h"

const int kManagerNames = 32;

static_assert(sizeof(tagNET_IN_MONITORWALL_REMOVE::szNames) ==
                  sizeof(tagNET_IN_MONITORWALL_REMOVE::szNames[0][0]) * kManagerNames * 128,
              "tagNET_IN_MONITORWALL_REMOVE::szNames holds kManagerNames x 128");
static_assert(sizeof(tagNET_IN_MONITORWALL_REMOVE) == 4104, "the caller's remove record");
static_assert(sizeof(tagNET_MONITORWALL_ENABLE_INFO) == 136, "the caller's enable record");

class CReqMonitorWallManagerInstance : public CReqFactoryInstance {
public:
    CReqMonitorWallManagerInstance() : CReqFactoryInstance("monitorWallManager.factory.instance") {}
};
class CReqMonitorWallManagerDestroy : public IREQ {
public:
    CReqMonitorWallManagerDestroy() : IREQ("monitorWallManager.destroy") {}
};

class CReqMonitorWallManagerAddMonitorWall : public IREQ {
public:
    CReqMonitorWallManagerAddMonitorWall();
    // The wall is copied; its block array stays the caller's.
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_MONITORWALL& wall);
    int GetMonitorWallID() const { return m_nMonitorWallID; }

    static void InterfaceParamConvert(const tagNET_IN_MONITORWALL_ADD* from, tagNET_IN_MONITORWALL_ADD* to);
    static void InterfaceParamConvert(const tagNET_OUT_MONITORWALL_ADD* from, tagNET_OUT_MONITORWALL_ADD* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagQX_MONITORWALL m_stuWall;
    int m_nMonitorWallID = 0;
};

// No text without a name.
class CReqMonitorWallManagerRemove : public IREQ {
public:
    CReqMonitorWallManagerRemove() : IREQ("monitorWallManager.remove") {}
    // At most 32 names (a negative count takes 32).
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MONITORWALL_REMOVE& in);

    static void InterfaceParamConvert(const tagNET_IN_MONITORWALL_REMOVE* from, tagNET_IN_MONITORWALL_REMOVE* to);
    static void InterfaceParamConvert(const tagNET_OUT_MONITORWALL_REMOVE*, tagNET_OUT_MONITORWALL_REMOVE*) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::vector<std::string> m_names;
};

class CReqMonitorWallManagerSetEnable : public IREQ {
public:
    CReqMonitorWallManagerSetEnable() : IREQ("monitorWallManager.setEnable") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MONITORWALL_SET_ENABLE& in);

    static void InterfaceParamConvert(const tagNET_IN_MONITORWALL_SET_ENABLE* from,
                                      tagNET_IN_MONITORWALL_SET_ENABLE* to);
    static void InterfaceParamConvert(const tagNET_MONITORWALL_ENABLE_INFO* from, tagNET_MONITORWALL_ENABLE_INFO* to);
    static void InterfaceParamConvert(const tagNET_OUT_MONITORWALL_SET_ENABLE*, tagNET_OUT_MONITORWALL_SET_ENABLE*) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_MONITORWALL_ENABLE_INFO> m_entries;
};

class CReqMonitorWallManagerGetEnable : public IREQ {
public:
    CReqMonitorWallManagerGetEnable();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MONITORWALL_GET_ENABLE& in);
    const tagNET_OUT_MONITORWALL_GET_ENABLE& GetResult() const { return m_stuOut; }

    static void InterfaceParamConvert(const tagNET_IN_MONITORWALL_GET_ENABLE* from,
                                      tagNET_IN_MONITORWALL_GET_ENABLE* to);
    static void InterfaceParamConvert(const tagNET_OUT_MONITORWALL_GET_ENABLE* from,
                                      tagNET_OUT_MONITORWALL_GET_ENABLE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_MONITORWALL_GET_ENABLE m_stuIn;
    tagNET_OUT_MONITORWALL_GET_ENABLE m_stuOut;
};

class CReqMonitorWallManagerGetCompositeCaps : public IREQ {
public:
    CReqMonitorWallManagerGetCompositeCaps();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_COMPOSITE_CAPS& in);
    const tagNET_OUT_COMPOSITE_CAPS& GetResult() const { return m_stuOut; }

    static void InterfaceParamConvert(const tagNET_IN_COMPOSITE_CAPS* from, tagNET_IN_COMPOSITE_CAPS* to);
    static void InterfaceParamConvert(const tagNET_OUT_COMPOSITE_CAPS* from, tagNET_OUT_COMPOSITE_CAPS* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_COMPOSITE_CAPS m_stuIn;
    tagNET_OUT_COMPOSITE_CAPS m_stuOut;
};

class CManager;

// One wall-manager operation on an object made for it and released after:
// CLIENT_ERR_NOT_OFFERED for a method the device does not list, CLIENT_ERR_NO_REMOTE_OBJECT without an
// object, else the operation's result.
int MonitorWallManagerCall(CManager& manager, long login, IREQ& operation, int waitTime);
// The composite capabilities of the caller's channels, the checks of a
// current-version input done by the caller.
int QueryCompositeCaps(CManager& manager, long login, const tagNET_IN_COMPOSITE_CAPS& in,
                       tagNET_OUT_COMPOSITE_CAPS& out, int waitTime);
