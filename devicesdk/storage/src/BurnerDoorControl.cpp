#include "storage/BurnerDoorControl.h"

#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ReqPublicParam.h"
#include "storage/BurnerDeviceRequests.h"
#include "storage/BurnerManagerRequests.h"

namespace {
const int kCloseType = 234;

// One request that writes its own envelope; a wait of 0 does not await the reply.
int exchange(CManager& manager, long login, IPDU& request, const tagReqPublicParam& param, int waitMs)
{
    afk_json_channel_param channel{};
    channel.nKind = static_cast<int>(kJsonRpcChannelKind);
    channel.nSequence = static_cast<int>(static_cast<unsigned int>(param.nRequestId) >> 8);
    return manager.JsonCommunicate(reinterpret_cast<afk_device_s*>(login), &request, &channel, waitMs, 0, nullptr);
}

int send(CManager& manager, long login, CReqDevBurnerBase& request, unsigned int object, int waitMs)
{
    const tagReqPublicParam param = GetReqPublicParam(login, object, kJsonRpcChannelKind);
    request.SetRequestInfo(param);
    return exchange(manager, login, request, param, waitMs);
}

// "DevBurner.close" or "DevBurner.eject" on a burner object of `name`.
int onBurner(CManager& manager, long login, const char* name, const char* method, int waitMs)
{
    CReqDevBurnerinstance instance;
    const tagReqPublicParam made = GetReqPublicParam(login, 0, kJsonRpcChannelKind);
    instance.SetRequestInfo(made, name);
    exchange(manager, login, instance, made, waitMs);
    const unsigned int object = instance.GetObjectId();
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqDevBurnerControlDoor control(method);
    const int result = send(manager, login, control, object, waitMs);
    CReqDevBurnerdestroy destroy;
    send(manager, login, destroy, object, 0);
    return result;
}

// "BurnerManager.safeEject" on the burner manager.
int safeEject(CManager& manager, long login, int waitMs)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    CReqBurnerManagerInstance instance;
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    const int made = manager.JsonRpcCall(device, &instance, waitMs, nullptr, 0, nullptr, 0);
    const unsigned int object = made >= 0 ? instance.GetRequestInfo().nObjectId : 0;
    if (object == 0) return made < 0 ? made : static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqDevBurnerControlDoor eject("BurnerManager.safeEject");
    const int result = send(manager, login, eject, object, waitMs);
    CReqBurnerManagerDestroy destroy;
    destroy.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
    manager.JsonRpcCall(device, &destroy, -1, nullptr, 0, nullptr, 0);
    return result;
}

} // namespace

int BurnerDoorControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    auto* given = static_cast<tagNET_CTRL_BURNERDOOR*>(param);
    if (!given) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (given->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                type == kCloseType ? "dwSize=%d" : "dwSize=0", 0);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_CTRL_BURNERDOOR door{};
    door.dwSize = sizeof door;
    InterfaceParamConvert(given, &door);
    const bool safe = type != kCloseType && door.bSafeEject;
    if (!safe && (!door.szBurnerName || !door.szBurnerName[0])) {
        if (type == kCloseType)
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "szBurnerName=%p",
                    static_cast<const void*>(door.szBurnerName));
        else
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "bSafeEject=%d, szBurnerName=%p",
                    door.bSafeEject, static_cast<const void*>(door.szBurnerName));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const char* const method = type == kCloseType ? "DevBurner.close" : safe ? "BurnerManager.safeEject"
                                                                             : "DevBurner.eject";
    if (!manager.IsMethodSupported(login, method, waitMs, nullptr)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const int result = safe ? safeEject(manager, login, waitMs)
                            : onBurner(manager, login, door.szBurnerName, method, waitMs);
    door.bResult = result >= 0 ? 1 : 0;
    InterfaceParamConvert(&door, given);
    return result < 0 ? result : 0;
}
