#include "display/LogicDeviceSend.h"

#include <string>

#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "rpc/PublicKey.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/SecureReq.h"

int SendLogicDeviceRequest(CManager& manager, long login, IREQ& request, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    if (!manager.IsMethodSupported(login, "system.multiSec", waitTime, nullptr))
        return manager.JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    std::string modulus, exponent;
    unsigned int ability = 0;
    const int keys = CPublicKey::GetEncryptInfo(login, modulus, exponent, ability, waitTime);
    if (keys < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, keys, "GetEncryptInfo fail");
        return keys;
    }
    CSecureREQ envelope;
    envelope.SetParam(GetReqPublicParam(login, 0, kJsonRpcChannelKind), &request, modulus, exponent, ability);
    return manager.JsonRpcCall(device, &envelope, waitTime, nullptr, 0, nullptr, 0);
}
