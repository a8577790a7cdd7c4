#include "display/ServiceObjectCall.h"

#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

int CallOnServiceObject(CManager& manager, long login, IREQ& instance, IREQ& destroy, IREQ& operation, int waitTime)
{
    if (!manager.IsMethodSupported(login, operation.GetMethod().c_str(), waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CRpcObject object(login, &manager, &instance, &destroy, waitTime, true);
    if (!object.Instance() || object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    operation.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &operation, waitTime, nullptr, 0, nullptr, 0);
}
