#include "peripheral/PeripheralCall.h"

#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

int CallOnObject(CManager& manager, long login, IREQ& instance, IREQ& destroy, IREQ& operation, int waitTime,
                 const unsigned char* binIn, unsigned int binInLength, tagNET_JSON_PRC_BIN_OUT* binOut)
{
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    CRpcObject object(login, &manager, &instance, &destroy, waitTime);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    operation.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &operation, waitTime,
                               const_cast<unsigned char*>(binIn), binInLength, binOut, 0);
}
