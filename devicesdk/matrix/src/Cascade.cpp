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

// Makes the cascade object, fills `request` with its id
// through `prepare` and sends it.
template <class Request, class Prepare>
int onCascade(CMatrixFunMdl& module, CManager* manager, long login, Request& request, int waitMs, Prepare prepare)
{
    // Both requests are declared before the object that is given their addresses. Locals are
    // destroyed in reverse order, so the object goes first, while the destroy request it needs
    // still exists.
    CReqCascadeInstance instance;
    CReqCascadeDestroy destroy;
    CRpcObject object(login, manager, &instance, &destroy, waitMs);
    // Id 0 means the device made no object, so the request is never sent.
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return Send(module, login, request, object.GetObjectId(), waitMs, prepare);
}

} // namespace

// Checks the arguments and the device's support, works on local copies of both records, and writes
// back to the caller's record after a successful answer.
int CMatrixFunMdl::SearchCascaseDevices(long lLoginID, const tagQX_IN_MATIRX_SEARCH* pInParam,
                                        tagQX_OUT_MATRIX_SEARCH* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "cascade.search", nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    // Zeroed first, so a field the conversion does not fill reads as 0. The nested condition has a
    // dwSize of its own that must be set as well.
    tagQX_IN_MATIRX_SEARCH in{};
    in.dwSize = sizeof in;
    in.stuCondition.dwSize = sizeof in.stuCondition;
    CReqCascadeSearch::InterfaceParamConvert(pInParam, &in);
    tagQX_OUT_MATRIX_SEARCH out{};
    out.dwSize = sizeof out;
    // The output record also carries input: the caller's array and its room, nMaxCount. It is
    // converted inward first so that the next check can refuse a null array or a room of 0 before
    // a cascade object is made.
    CReqCascadeSearch::InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuDevices || out.nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqCascadeSearch request;
    const int result = onCascade(*this, m_pManager, lLoginID, request, nWaitTime,
                                 [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, &in); });
    // A negative result leaves before the list is read and before the outward conversion, which
    // keeps the caller's record as it was.
    if (result < 0) return result;
    request.GetDeviceList(out);
    CReqCascadeSearch::InterfaceParamConvert(&out, pOutParam);
    return result;
}

// Takes the same path as the search. The errors have a fixed order: handle, null records,
// unsupported method, then an array without room.
int CMatrixFunMdl::GetMatrixTree(long lLoginID, const tagQX_IN_GET_MATRIX_TREE* pInParam,
                                 tagQX_OUT_GET_MATRIX_TREE* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "cascade.getTree", nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagQX_IN_GET_MATRIX_TREE in{};
    in.dwSize = sizeof in;
    CReqCascadeGetMatrixTree::InterfaceParamConvert(pInParam, &in);
    tagQX_OUT_GET_MATRIX_TREE out{};
    out.dwSize = sizeof out;
    // Brings in the array pointer and nMaxCount; without this the check below would refuse every
    // call, as out starts zeroed.
    CReqCascadeGetMatrixTree::InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuDeviceInfo || out.nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqCascadeGetMatrixTree request;
    const int result = onCascade(*this, m_pManager, lLoginID, request, nWaitTime,
                                 [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, &in); });
    if (result < 0) return result;
    request.GetDeviceList(&out);
    // Copies the filled record outward, the reverse of the conversion made before the request.
    CReqCascadeGetMatrixTree::InterfaceParamConvert(&out, pOutParam);
    return result;
}

// The input record must not be null, yet nothing in it is read: the request is built from the
// public parameters alone.
int CMatrixFunMdl::GetSuperiorMatrixList(long lLoginID, const tagQX_IN_GET_SUPERIOR_MATRIX_LIST* pInParam,
                                         tagQX_OUT_GET_SUPERIOR_MATRIX_LIST* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!IsMethodSupported(lLoginID, "cascade.getSuperiorList", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    // There is no local copy of the input here, just of the output, whose array and room the check
    // below needs.
    tagQX_OUT_GET_SUPERIOR_MATRIX_LIST out{};
    out.dwSize = sizeof out;
    CReqCascadeGetSuperiorList::InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuSuperior || out.nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqCascadeGetSuperiorList request;
    const int result = onCascade(*this, m_pManager, lLoginID, request, nWaitTime,
                                 [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub); });
    // As in the two calls above, a failure returns the code unchanged and skips the outward
    // conversion.
    if (result < 0) return result;
    request.GetDeviceList(&out);
    CReqCascadeGetSuperiorList::InterfaceParamConvert(&out, pOutParam);
    return result;
}
