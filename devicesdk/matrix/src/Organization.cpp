// The device's organisation tree: directories and logic objects addressed by
// path texts, edited and read on an organisation object made for the call.
#include <algorithm>

#include "MatrixCall.h"
#include "status/OrganizationRequests.h"

using namespace matrixcall;

namespace {

class OrganizationObject : public ScopedObject {
public:
    OrganizationObject(CMatrixFunMdl& module, long login, int waitMs)
        : ScopedObject(module, login, 0, &CMatrixFunMdl::OrganizationDestroy, waitMs,
                       [&](unsigned int& id) { return module.OrganizationInstance(login, id, waitMs); })
    {
    }
};

void sized(tagQX_ORGANIZATION_NODE& node)
{
    node.dwSize = sizeof node;
    node.stuLogicObject.dwSize = sizeof node.stuLogicObject;
    node.stuDirectory.dwSize = sizeof node.stuDirectory;
}

} // namespace

int CMatrixFunMdl::OrganizationAddNodes(long lLoginID, const tagQX_IN_ORGANIZATION_ADD_NODES* pInParam,
                                        tagQX_OUT_ORGANIZATION_ADD_NODES* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!BothSized(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "OrganizationManager.addNodes", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<tagQX_IN_ORGANIZATION_ADD_NODES>();
    auto out = SizedRecord<tagQX_OUT_ORGANIZATION_ADD_NODES>();
    InterfaceParamConvert(pInParam, &in);
    InterfaceParamConvert(pOutParam, &out);
    if (!in.pszPath || !in.pstuNodes || !out.pstuResults || in.pstuNodes->dwSize == 0 || out.pstuResults->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    OrganizationObject object(*this, lLoginID, nWaitTime);
    if (object.result < 0) return object.result;
    CReqOrganizationAddNodes request;
    request.pszPath = in.pszPath;
    for (int i = 0; i < in.nNodeNum; ++i) {
        auto node = SizedRecord<tagQX_ORGANIZATION_ADD_NODE_PARAM>();
        sized(node.stuNode);
        InterfaceParamConvert(element(in.pstuNodes, i), &node);
        request.nodes.push_back(node);
    }
    const int result = Send(*this, lLoginID, request, object.id(), nWaitTime);
    if (result < 0) return result;
    out.nRetResult = 0;
    for (const tagQX_ORGANIZATION_ADD_NODE_RESULT& answer : request.results) {
        if (out.nRetResult >= out.nMaxResult) break;
        InterfaceParamConvert(&answer, element(out.pstuResults, out.nRetResult++));
    }
    InterfaceParamConvert(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::OrganizationDeleteNodes(long lLoginID, const tagQX_IN_ORGANIZATION_DELETE_NODES* pInParam,
                                           tagQX_OUT_ORGANIZATION_DELETE_NODES*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "OrganizationManager.deleteNodes", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<tagQX_IN_ORGANIZATION_DELETE_NODES>();
    InterfaceParamConvert(pInParam, &in);
    if (!in.pstuNodePaths || in.nNodeNum <= 0 || in.pstuNodePaths->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    OrganizationObject object(*this, lLoginID, nWaitTime);
    if (object.result < 0) return object.result;
    CReqOrganizationDeleteNodes request;
    for (int i = 0; i < in.nNodeNum; ++i) {
        auto path = SizedRecord<tagQX_ORGANIZATION_NODE_PATH>();
        InterfaceParamConvert(element(in.pstuNodePaths, i), &path);
        request.AddPath(path.szPath);
    }
    return Send(*this, lLoginID, request, object.id(), nWaitTime);
}

int CMatrixFunMdl::OrganizationGetNodes(long lLoginID, const tagQX_IN_ORGANIZATION_GET_NODES* pInParam,
                                        tagQX_OUT_ORGANIZATION_GET_NODES* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!BothSized(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "OrganizationManager.getNodes", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<tagQX_IN_ORGANIZATION_GET_NODES>();
    auto out = SizedRecord<tagQX_OUT_ORGANIZATION_GET_NODES>();
    InterfaceParamConvert(pInParam, &in);
    InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuNodes) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    OrganizationObject object(*this, lLoginID, nWaitTime);
    if (object.result < 0) return object.result;
    CReqOrganizationGetNodes request;
    const int result = Send(*this, lLoginID, request, object.id(), nWaitTime,
                            [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.pszPath, in.nLevel); });
    if (result < 0) return result;
    out.nRetNodeNum = 0;
    // Only a usable stride takes nodes: a first element without its size holds none.
    const int room = out.pstuNodes->dwSize == 0 ? 0 : out.nMaxNodeNum;
    for (const tagQX_ORGANIZATION_NODE& node : request.GetNodes()) {
        if (out.nRetNodeNum >= room) break;
        InterfaceParamConvert(&node, element(out.pstuNodes, out.nRetNodeNum++));
    }
    InterfaceParamConvert(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::OrganizationSetNode(long lLoginID, const tagQX_IN_ORGANIZATION_SET_NODE* pInParam,
                                       tagQX_OUT_ORGANIZATION_SET_NODE*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "OrganizationManager.setNode", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = SizedRecord<tagQX_IN_ORGANIZATION_SET_NODE>();
    sized(in.stuNode);
    InterfaceParamConvert(pInParam, &in);
    if (!in.pszPath) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    OrganizationObject object(*this, lLoginID, nWaitTime);
    if (object.result < 0) return object.result;
    CReqOrganizationSetNode request;
    return Send(*this, lLoginID, request, object.id(), nWaitTime,
                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.pszPath, in.stuNode); });
}
