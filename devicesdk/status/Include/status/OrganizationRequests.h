// Requests of a device's "OrganizationManager": the organisation tree of
// directories and logic objects addressed by path texts.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "status/InstanceRequest.h"

struct tagQX_ORGANIZATION_NODE_LOGIC_OBJECT {
    uint32_t dwSize;
    char szName[64];
    char szType[32];
    char szID[128];
    char szControlID[128];
    int nChannel;
};
struct tagQX_ORGANIZATION_NODE_DIRECTORY {
    uint32_t dwSize;
    char szName[64];
    char szControlID[128];
};
struct tagQX_ORGANIZATION_NODE {
    uint32_t dwSize;
    // 0 a logic object; any other value a directory.
    int emNodeType;
    tagQX_ORGANIZATION_NODE_LOGIC_OBJECT stuLogicObject;
    tagQX_ORGANIZATION_NODE_DIRECTORY stuDirectory;
};
struct tagQX_ORGANIZATION_ADD_NODE_PARAM {
    uint32_t dwSize;
    int nPosition;
    tagQX_ORGANIZATION_NODE stuNode;
};
struct tagQX_ORGANIZATION_ADD_NODE_RESULT {
    uint32_t dwSize;
    int nResult;
    char szPath[260];
};
struct tagQX_ORGANIZATION_NODE_PATH {
    uint32_t dwSize;
    char szPath[260];
};
struct tagQX_IN_ORGANIZATION_ADD_NODES {
    uint32_t dwSize;
    const char* pszPath;
    tagQX_ORGANIZATION_ADD_NODE_PARAM* pstuNodes;
    int nNodeNum;
};
struct tagQX_OUT_ORGANIZATION_ADD_NODES {
    uint32_t dwSize;
    tagQX_ORGANIZATION_ADD_NODE_RESULT* pstuResults;
    int nMaxResult;
    int nRetResult;
};
struct tagQX_IN_ORGANIZATION_DELETE_NODES {
    uint32_t dwSize;
    tagQX_ORGANIZATION_NODE_PATH* pstuNodePaths;
    int nNodeNum;
};
struct tagQX_OUT_ORGANIZATION_DELETE_NODES {
    uint32_t dwSize;
};
struct tagQX_IN_ORGANIZATION_GET_NODES {
    uint32_t dwSize;
    const char* pszPath;
    int nLevel;
};
struct tagQX_OUT_ORGANIZATION_GET_NODES {
    uint32_t dwSize;
    tagQX_ORGANIZATION_NODE* pstuNodes;
    int nMaxNodeNum;
    int nRetNodeNum;
};
struct tagQX_IN_ORGANIZATION_SET_NODE {
    uint32_t dwSize;
    const char* pszPath;
    tagQX_ORGANIZATION_NODE stuNode;
};
struct tagQX_OUT_ORGANIZATION_SET_NODE {
    uint32_t dwSize;
};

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
