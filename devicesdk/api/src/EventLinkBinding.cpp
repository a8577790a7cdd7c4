#include "EventLinkBinding.h"

#include "events/ReqEventLink.h"
#include "manager/Manager.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

int apimodules::ExchangeEventLink(CManager& manager, long login, const tagNET_IN_EVENT_LINK* in,
                                  tagNET_OUT_EVENT_LINK* out, int waitMs)
{
    tagNET_IN_EVENT_LINK localIn{};
    localIn.dwSize = sizeof localIn;
    tagNET_OUT_EVENT_LINK localOut{};
    localOut.dwSize = sizeof localOut;
    if (!_ParamConvert(*in, localIn) || !_ParamConvert(*out, localOut))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqEventManagerGetEventLink request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), localIn, localOut);
    const int result =
        manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitMs, nullptr, 0, nullptr, 0);
    if (result >= 0) _ParamConvert(request.GetResult(), *out);
    return result;
}
