// Requests of a device's "OrganizationManager": the organisation tree of
// directories and logic objects addressed by path texts.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "status/InstanceRequest.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

class CReqOrganizationInstance : public CReqServiceInstance {
public:
    CReqOrganizationInstance() : CReqServiceInstance("OrganizationManager.factory.instance") {}
};

class CReqOrganizationDestroy : public IREQ {
public:
    CReqOrganizationDestroy() : IREQ("OrganizationManager.destroy") {}
};

// The caller fills the envelope, the parent path and the nodes.
class CReqOrganizationAddNodes : public IREQ {
public:
    CReqOrganizationAddNodes() : IREQ("OrganizationManager.addNodes") {}
    const char* pszPath = nullptr;
    std::list<tagQX_ORGANIZATION_ADD_NODE_PARAM> nodes;
    std::list<tagQX_ORGANIZATION_ADD_NODE_RESULT> results;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqOrganizationDeleteNodes : public IREQ {
public:
    CReqOrganizationDeleteNodes() : IREQ("OrganizationManager.deleteNodes") {}
    // A null path is ignored.
    void AddPath(const char* path);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::list<std::string> m_paths;
};

class CReqOrganizationGetNodes : public IREQ {
public:
    CReqOrganizationGetNodes() : IREQ("OrganizationManager.getNodes") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* path, int level);
    const std::list<tagQX_ORGANIZATION_NODE>& GetNodes() const { return m_nodes; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const char* m_pszPath = nullptr;
    int m_nLevel = 0;
    std::list<tagQX_ORGANIZATION_NODE> m_nodes;
};

class CReqOrganizationSetNode : public IREQ {
public:
    CReqOrganizationSetNode() : IREQ("OrganizationManager.setNode") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* path, const tagQX_ORGANIZATION_NODE& node);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszPath = nullptr;
    tagQX_ORGANIZATION_NODE m_node{};
};

bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE_LOGIC_OBJECT* source,
                           tagQX_ORGANIZATION_NODE_LOGIC_OBJECT* destination);
bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE_DIRECTORY* source,
                           tagQX_ORGANIZATION_NODE_DIRECTORY* destination);
bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE* source, tagQX_ORGANIZATION_NODE* destination);
bool InterfaceParamConvert(const tagQX_ORGANIZATION_ADD_NODE_PARAM* source,
                           tagQX_ORGANIZATION_ADD_NODE_PARAM* destination);
bool InterfaceParamConvert(const tagQX_ORGANIZATION_ADD_NODE_RESULT* source,
                           tagQX_ORGANIZATION_ADD_NODE_RESULT* destination);
bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE_PATH* source, tagQX_ORGANIZATION_NODE_PATH* destination);
bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_ADD_NODES* source, tagQX_IN_ORGANIZATION_ADD_NODES* destination);
bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_ADD_NODES* source,
                           tagQX_OUT_ORGANIZATION_ADD_NODES* destination);
bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_DELETE_NODES* source,
                           tagQX_IN_ORGANIZATION_DELETE_NODES* destination);
bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_DELETE_NODES* source,
                           tagQX_OUT_ORGANIZATION_DELETE_NODES* destination);
bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_GET_NODES* source, tagQX_IN_ORGANIZATION_GET_NODES* destination);
bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_GET_NODES* source,
                           tagQX_OUT_ORGANIZATION_GET_NODES* destination);
bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_SET_NODE* source, tagQX_IN_ORGANIZATION_SET_NODE* destination);
bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_SET_NODE* source, tagQX_OUT_ORGANIZATION_SET_NODE* destination);
