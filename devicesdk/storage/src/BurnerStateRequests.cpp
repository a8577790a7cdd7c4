#include "storage/BurnerStateRequests.h"

#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ReqPublicParam.h"
#include "storage/BurnerDeviceRequests.h"
#include "storage/BurnerManagerRequests.h"

namespace {

// One exchange of a request that writes its own envelope.
int exchange(long device, CReqDevBurnerBase& request, const tagReqPublicParam& param, int waitMs)
{
    afk_json_channel_param channel{};
    channel.nKind = static_cast<int>(kJsonRpcChannelKind);
    channel.nSequence = static_cast<int>(static_cast<unsigned int>(param.nRequestId) >> 8);
    return g_Manager.JsonCommunicate(reinterpret_cast<afk_device_s*>(device), &request, &channel, waitMs, 0, nullptr);
}

// Runs `ask` on a burner object of `name`, destroyed again afterwards.
template <class Ask>
int onBurner(long device, const char* name, int waitMs, Ask ask)
{
    CReqDevBurnerinstance instance;
    const tagReqPublicParam made = GetReqPublicParam(device, 0, kJsonRpcChannelKind);
    instance.SetRequestInfo(made, name);
    exchange(device, instance, made, waitMs);
    const unsigned int object = instance.GetObjectId();
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    const int result = ask(GetReqPublicParam(device, object, kJsonRpcChannelKind));
    CReqDevBurnerdestroy destroy;
    const tagReqPublicParam gone = GetReqPublicParam(device, object, kJsonRpcChannelKind);
    destroy.SetRequestInfo(gone);
    exchange(device, destroy, gone, waitMs);
    return result;
}

} // namespace

int BurnerManagerDeviceList(long device, unsigned int object, QX_BURNING_DEVINFO& list, int waitMs)
{
    CReqBurnerManagerGetDeviceList request;
    request.SetRequestInfo(GetReqPublicParam(device, object, kJsonRpcChannelKind));
    const int result =
        g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(device), &request, waitMs, nullptr, 0, nullptr, 0);
    if (result >= 0) request.GetDeviceList(list);
    return result;
}

int DevBurnerIsEjected(long device, tagNET_DEVSTATE_BURNERDOOR& door, int waitMs)
{
    return onBurner(device, door.szBurnerName, waitMs, [&](const tagReqPublicParam& param) {
        CReqDevBurnerIsEjected request;
        request.SetRequestInfo(param, &door);
        return exchange(device, request, param, waitMs);
    });
}

int DevBurnerDataCheck(long device, tagNET_DEVSTATE_DATA_CHECK& check, int waitMs)
{
    return onBurner(device, check.szBurnerName, waitMs, [&](const tagReqPublicParam& param) {
        CReqDevBurnerGetDataCheck request;
        request.SetRequestInfo(param, &check);
        return exchange(device, request, param, waitMs);
    });
}
