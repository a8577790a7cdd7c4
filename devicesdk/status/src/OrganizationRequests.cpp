#include "status/OrganizationRequests.h"

#include <cstddef>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/StorageDeviceRecords.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using namespace statusjson;

namespace {

// The node object of add and set; a logic object's control id is never
// written.
void writeNode(DuzADE::Json::Value& to, const tagQX_ORGANIZATION_NODE& node)
{
    if (node.emNodeType == 0) {
        to["nodeType"] = "LogicObject";
        DuzADE::Json::Value& object = to["logicObject"];
        writeText(object["name"], node.stuLogicObject.szName);
        writeText(object["type"], node.stuLogicObject.szType);
        writeText(object["ID"], node.stuLogicObject.szID);
        object["channel"] = node.stuLogicObject.nChannel;
    } else {
        to["nodeType"] = "Directory";
        writeText(to["directory"]["name"], node.stuDirectory.szName);
        writeText(to["directory"]["controlID"], node.stuDirectory.szControlID);
    }
}

tagQX_ORGANIZATION_NODE readNode(const DuzADE::Json::Value& from)
{
    tagQX_ORGANIZATION_NODE node{};
    node.dwSize = sizeof node;
    node.stuLogicObject.dwSize = sizeof node.stuLogicObject;
    node.stuDirectory.dwSize = sizeof node.stuDirectory;
    node.emNodeType = CheckedJson::StringOrBoolText(from["nodeType"]) == "LogicObject" ? 0 : 1;
    if (node.emNodeType == 0) {
        const DuzADE::Json::Value& object = from["logicObject"];
        readText(object["name"], node.stuLogicObject.szName);
        readText(object["controlID"], node.stuLogicObject.szControlID);
        readText(object["type"], node.stuLogicObject.szType);
        readText(object["ID"], node.stuLogicObject.szID);
        node.stuLogicObject.nChannel = CheckedJson::IntOr(object["channel"]);
    } else {
        readText(from["directory"]["name"], node.stuDirectory.szName);
        readText(from["directory"]["controlID"], node.stuDirectory.szControlID);
    }
    return node;
}

} // namespace

bool CReqOrganizationAddNodes::OnSerialize(DuzADE::Json::Value& root)
{
    if (!pszPath || !*pszPath) return false;
    DuzADE::Json::Value& params = root["params"];
    SetJsonString(params["path"], pszPath, true);
    int i = 0;
    for (const tagQX_ORGANIZATION_ADD_NODE_PARAM& node : nodes) {
        DuzADE::Json::Value& to = params["nodes"].subscript(i++);
        writeNode(to, node.stuNode);
        to["position"] = node.nPosition;
    }
    return true;
}

bool CReqOrganizationAddNodes::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    results.clear();
    const DuzADE::Json::Value& list = root["params"]["nodes"];
    for (unsigned int i = 0; list.isArray() && i < list.size(); ++i) {
        tagQX_ORGANIZATION_ADD_NODE_RESULT result{};
        result.dwSize = sizeof result;
        result.nResult = CheckedJson::IntOr(list[i]["result"]);
        readText(list[i]["path"], result.szPath);
        results.push_back(result);
    }
    return true;
}

void CReqOrganizationDeleteNodes::AddPath(const char* path)
{
    if (path) m_paths.emplace_back(path);
}

bool CReqOrganizationDeleteNodes::OnSerialize(DuzADE::Json::Value& root)
{
    int i = 0;
    for (const std::string& path : m_paths) SetJsonString(root["params"]["nodes"].subscript(i++), path.c_str(), true);
    return true;
}

void CReqOrganizationGetNodes::SetRequestInfo(const tagReqPublicParam& param, const char* path, int level)
{
    IREQ::SetRequestInfo(param);
    m_pszPath = path;
    m_nLevel = level;
}

bool CReqOrganizationGetNodes::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pszPath) return false;
    SetJsonString(root["params"]["path"], m_pszPath, true);
    root["params"]["level"] = m_nLevel;
    return true;
}

bool CReqOrganizationGetNodes::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    const DuzADE::Json::Value& list = root["params"]["nodes"];
    for (unsigned int i = 0; list.isArray() && i < list.size(); ++i)
        if (!list[i].isNull()) m_nodes.push_back(readNode(list[i]));
    return true;
}

void CReqOrganizationSetNode::SetRequestInfo(const tagReqPublicParam& param, const char* path,
                                             const tagQX_ORGANIZATION_NODE& node)
{
    IREQ::SetRequestInfo(param);
    m_pszPath = path;
    m_node = node;
}

bool CReqOrganizationSetNode::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pszPath) return false;
    DuzADE::Json::Value& node = root["params"]["node"];
    SetJsonString(node["path"], m_pszPath, true);
    writeNode(node, m_node);
    return true;
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

namespace {

// The members before a nested record, then the record by its own size,
// then the rest placed after where it ends.
template <class Outer, class Nested, size_t N>
bool nestedCopy(const Outer* source, Outer* destination, const VersionedMember (&before)[N], size_t nestedAt,
                size_t& sourceAt, size_t& destinationAt)
{
    if (!copyVersionedChecked(source, destination, before)) return false;
    sourceAt = destinationAt = nestedAt;
    CopyVersionedBlock<Nested>(source, source->dwSize, sourceAt, destination, destination->dwSize, destinationAt);
    return true;
}

bool noFields(const void* source, const void* destination, uint32_t sourceSize, uint32_t destinationSize)
{
    return source && destination && sourceSize && destinationSize;
}

} // namespace

bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE_LOGIC_OBJECT* source,
                           tagQX_ORGANIZATION_NODE_LOGIC_OBJECT* destination)
{
    using T = tagQX_ORGANIZATION_NODE_LOGIC_OBJECT;
    static const VersionedMember members[] = {MEMBER(T, szName, true), MEMBER(T, szType, true), MEMBER(T, szID, true),
                                              MEMBER(T, szControlID, true), MEMBER(T, nChannel, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE_DIRECTORY* source,
                           tagQX_ORGANIZATION_NODE_DIRECTORY* destination)
{
    using T = tagQX_ORGANIZATION_NODE_DIRECTORY;
    static const VersionedMember members[] = {MEMBER(T, szName, true), MEMBER(T, szControlID, true)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE* source, tagQX_ORGANIZATION_NODE* destination)
{
    using T = tagQX_ORGANIZATION_NODE;
    static const VersionedMember before[] = {MEMBER(T, emNodeType, false)};
    size_t fromAt = 0, toAt = 0;
    if (!nestedCopy<T, tagQX_ORGANIZATION_NODE_LOGIC_OBJECT>(source, destination, before, offsetof(T, stuLogicObject),
                                                              fromAt, toAt))
        return false;
    CopyVersionedBlock<tagQX_ORGANIZATION_NODE_DIRECTORY>(source, source->dwSize, fromAt, destination,
                                                         destination->dwSize, toAt);
    return true;
}

bool InterfaceParamConvert(const tagQX_ORGANIZATION_ADD_NODE_PARAM* source,
                           tagQX_ORGANIZATION_ADD_NODE_PARAM* destination)
{
    using T = tagQX_ORGANIZATION_ADD_NODE_PARAM;
    static const VersionedMember before[] = {MEMBER(T, nPosition, false)};
    size_t fromAt = 0, toAt = 0;
    return nestedCopy<T, tagQX_ORGANIZATION_NODE>(source, destination, before, offsetof(T, stuNode), fromAt, toAt);
}

bool InterfaceParamConvert(const tagQX_ORGANIZATION_ADD_NODE_RESULT* source,
                           tagQX_ORGANIZATION_ADD_NODE_RESULT* destination)
{
    using T = tagQX_ORGANIZATION_ADD_NODE_RESULT;
    static const VersionedMember members[] = {MEMBER(T, nResult, false), MEMBER(T, szPath, true)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_ORGANIZATION_NODE_PATH* source, tagQX_ORGANIZATION_NODE_PATH* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_ORGANIZATION_NODE_PATH, szPath, true)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_ADD_NODES* source, tagQX_IN_ORGANIZATION_ADD_NODES* destination)
{
    using T = tagQX_IN_ORGANIZATION_ADD_NODES;
    static const VersionedMember members[] = {MEMBER(T, pszPath, false), MEMBER(T, pstuNodes, false),
                                              MEMBER(T, nNodeNum, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_ADD_NODES* source,
                           tagQX_OUT_ORGANIZATION_ADD_NODES* destination)
{
    using T = tagQX_OUT_ORGANIZATION_ADD_NODES;
    static const VersionedMember members[] = {MEMBER(T, pstuResults, false), MEMBER(T, nMaxResult, false),
                                              MEMBER(T, nRetResult, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_DELETE_NODES* source,
                           tagQX_IN_ORGANIZATION_DELETE_NODES* destination)
{
    using T = tagQX_IN_ORGANIZATION_DELETE_NODES;
    static const VersionedMember members[] = {MEMBER(T, pstuNodePaths, false), MEMBER(T, nNodeNum, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_DELETE_NODES* source,
                           tagQX_OUT_ORGANIZATION_DELETE_NODES* destination)
{
    return noFields(source, destination, source ? source->dwSize : 0, destination ? destination->dwSize : 0);
}

bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_GET_NODES* source, tagQX_IN_ORGANIZATION_GET_NODES* destination)
{
    using T = tagQX_IN_ORGANIZATION_GET_NODES;
    static const VersionedMember members[] = {MEMBER(T, pszPath, false), MEMBER(T, nLevel, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_GET_NODES* source,
                           tagQX_OUT_ORGANIZATION_GET_NODES* destination)
{
    using T = tagQX_OUT_ORGANIZATION_GET_NODES;
    static const VersionedMember members[] = {MEMBER(T, pstuNodes, false), MEMBER(T, nMaxNodeNum, false),
                                              MEMBER(T, nRetNodeNum, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_IN_ORGANIZATION_SET_NODE* source, tagQX_IN_ORGANIZATION_SET_NODE* destination)
{
    using T = tagQX_IN_ORGANIZATION_SET_NODE;
    static const VersionedMember before[] = {MEMBER(T, pszPath, false)};
    size_t fromAt = 0, toAt = 0;
    return nestedCopy<T, tagQX_ORGANIZATION_NODE>(source, destination, before, offsetof(T, stuNode), fromAt, toAt);
}

bool InterfaceParamConvert(const tagQX_OUT_ORGANIZATION_SET_NODE* source, tagQX_OUT_ORGANIZATION_SET_NODE* destination)
{
    return noFields(source, destination, source ? source->dwSize : 0, destination ? destination->dwSize : 0);
}

#undef MEMBER
