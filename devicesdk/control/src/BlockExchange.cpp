#include "BlockExchange.h"

#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kReplyLimit = 10240;

} // namespace

CMatrixFunMdl* ctlrpc::Matrix(CManager* manager)
{
    return manager ? dynamic_cast<CMatrixFunMdl*>(manager->Module(ModuleSlot::MatrixFunMdl)) : nullptr;
}

int ctlrpc::Exchange(CManager* manager, long login, IREQ& request, unsigned int object, int waitMs)
{
    CMatrixFunMdl* matrix = Matrix(manager);
    if (!matrix) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const tagReqPublicParam pub = GetReqPublicParam(login, object, kJsonRpcChannelKind);
    request.SetRequestInfo(pub);
    return matrix->BlockCommunicate(reinterpret_cast<afk_device_s*>(login), &request,
                                    static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8), waitMs,
                                    kReplyLimit, nullptr, 0, 1);
}
