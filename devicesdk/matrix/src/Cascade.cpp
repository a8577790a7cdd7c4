// The cascade of a matrix: the devices it reaches, the tree of devices below
// it and the matrices above it, each asked on a cascade object made for the
// call and destroyed on every way out. The caller's output is touched only
// when the device answered.
#include "MatrixCall.h"
#include "manager/Manager.h"
#include "rpc/RpcObject.h"
#include "status/CascadeRequests.h"

using namespace matrixcall;

namespace {

const int kNoInstance = static_cast<int>(0x80000181);

// Makes the cascade object, fills `request` with its id
// through `prepare` and sends it.
template <class Request, class Prepare>
int onCascade(CMatrixFunMdl& module, CManager* manager, long login, Request& request, int waitMs, Prepare prepare)
{
    CReqCascadeInstance instance;
    CReqCascadeDestroy destroy;
    CRpcObject object(login, manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) return kNoInstance;
    return Send(module, login, request, object.GetObjectId(), waitMs, prepare);
}

} // namespace

int CMatrixFunMdl::SearchCascaseDevices(long lLoginID, const tagQX_IN_MATIRX_SEARCH* pInParam,
                                        tagQX_OUT_MATRIX_SEARCH* pOutParam, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    if (!pInParam || !pOutParam) return kBadParam;
    if (!IsMethodSupported(lLoginID, "cascade.search", nWaitTime)) return kNotSupported;
    tagQX_IN_MATIRX_SEARCH in{};
    in.dwSize = sizeof in;
    in.stuCondition.dwSize = sizeof in.stuCondition;
    CReqCascadeSearch::InterfaceParamConvert(pInParam, &in);
    tagQX_OUT_MATRIX_SEARCH out{};
    out.dwSize = sizeof out;
    CReqCascadeSearch::InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuDevices || out.nMaxCount <= 0) return kBadParam;
    CReqCascadeSearch request;
    const int result = onCascade(*this, m_pManager, lLoginID, request, nWaitTime,
                                 [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, &in); });
    if (result < 0) return result;
    request.GetDeviceList(out);
    CReqCascadeSearch::InterfaceParamConvert(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::GetMatrixTree(long lLoginID, const tagQX_IN_GET_MATRIX_TREE* pInParam,
                                 tagQX_OUT_GET_MATRIX_TREE* pOutParam, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    if (!pInParam || !pOutParam) return kBadParam;
    if (!IsMethodSupported(lLoginID, "cascade.getTree", nWaitTime)) return kNotSupported;
    tagQX_IN_GET_MATRIX_TREE in{};
    in.dwSize = sizeof in;
    CReqCascadeGetMatrixTree::InterfaceParamConvert(pInParam, &in);
    tagQX_OUT_GET_MATRIX_TREE out{};
    out.dwSize = sizeof out;
    CReqCascadeGetMatrixTree::InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuDeviceInfo || out.nMaxCount <= 0) return kBadParam;
    CReqCascadeGetMatrixTree request;
    const int result = onCascade(*this, m_pManager, lLoginID, request, nWaitTime,
                                 [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, &in); });
    if (result < 0) return result;
    request.GetDeviceList(&out);
    CReqCascadeGetMatrixTree::InterfaceParamConvert(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::GetSuperiorMatrixList(long lLoginID, const tagQX_IN_GET_SUPERIOR_MATRIX_LIST* pInParam,
                                         tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* pOutParam, int nWaitTime)
{
    if (!lLoginID) return kInvalidHandle;
    if (!pInParam || !pOutParam) return kBadParam;
    if (!IsMethodSupported(lLoginID, "cascade.getSuperiorList", nWaitTime)) return kNotSupported;
    tagQX_OUT_GET_SUPERIOR_MATRIX_LIST out{};
    out.dwSize = sizeof out;
    CReqCascadeGetSuperiorList::InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuSuperior || out.nMaxCount <= 0) return kBadParam;
    CReqCascadeGetSuperiorList request;
    const int result = onCascade(*this, m_pManager, lLoginID, request, nWaitTime,
                                 [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub); });
    if (result < 0) return result;
    request.GetDeviceList(&out);
    CReqCascadeGetSuperiorList::InterfaceParamConvert(&out, pOutParam);
    return result;
}
