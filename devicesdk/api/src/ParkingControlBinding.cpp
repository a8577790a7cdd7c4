#include "ParkingControlBinding.h"

#include "ControlBindingSupport.h"

#include "Platform/SdkLog.h"
#include "rpc/ReqParkingControl.h"
#include "intelligent/ReqParkingControlFind.h"
#include "rpc/ReqTrafficParking.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

namespace {

using namespace ctlbind;

// Every parking row refuses a missing handle, a missing record and a size
// of 0 the same way, before anything is sent.
int checked(long login, const void* param)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    return 0;
}

// List entries with a size of their own are sized as ours in the working
// copy, so the copy knows how far each reaches.
template <class Record>
void sizeEntries(Record&)
{
}
void sizeEntries(tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM& in)
{
    for (auto& card : in.stuCards) card.dwSize = sizeof card;
}

template <class Record>
Record currentLayout(const void* param, void (*convert)(const Record*, Record*))
{
    Record in{};
    in.dwSize = sizeof in;
    sizeEntries(in);
    convert(static_cast<const Record*>(param), &in);
    return in;
}

// The order-state request is a bare packet, not a method request: it goes
// out as one exchange on the ordinary channel.
int setOrderState(CManager& manager, long login, const void* param, int waitMs)
{
    if (const int refused = checked(login, param)) return refused;
    static const char kMethod[] = "trafficParking.setOrderState";
    if (!manager.IsMethodSupported(login, kMethod, waitMs, nullptr)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const auto in = currentLayout<tagNET_CTRL_SET_ORDER_STATE>(param, &CReqSetOrderState::InterfaceParamConvert);
    const tagReqPublicParam ids = header(login);
    CReqSetOrderState request;
    request.SetRequestInfo(ids, &in);
    afk_json_channel_param exchange{};
    exchange.nKind = static_cast<int>(kJsonRpcChannelKind);
    exchange.nSequence = ids.nRequestId >> 8;
    // This exchange knows no device default: a wait of 0 is made the
    // device-information wait the method requests use.
    if (waitMs == 0) {
        NET_PARAM net{};
        manager.GetNetParameter(deviceOf(login), &net);
        waitMs = net.nGetDevInfoTime;
    }
    return manager.JsonCommunicate(deviceOf(login), &request, &exchange, waitMs, 0, nullptr);
}

int setParkInfo(CManager& manager, long login, const void* param, int waitMs)
{
    if (const int refused = checked(login, param)) return refused;
    const auto in = currentLayout(param, &CReqSetParkInfo::InterfaceParamConvert);
    CReqSetParkInfo command;
    command.SetRequestInfo(header(login), &in);
    if (!manager.IsMethodSupported(login, command.GetMethod().c_str(), waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return call(manager, login, command, 0, waitMs);
}

// The entrance controller's commands go to an object made for each one.
template <class Request, class Record>
int entranceCommand(CManager& manager, long login, const void* param, int waitMs)
{
    if (const int refused = checked(login, param)) return refused;
    const Record in = currentLayout(param, &Request::InterfaceParamConvert);
    Request command;
    command.SetRequestInfo(header(login), in);
    CReqParkingControlInstance instance;
    CReqParkingControlDestroy destroy;
    return onObject(manager, login, instance, destroy, command, waitMs, false);
}

} // namespace

int ParkingControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    switch (type) {
    case 413: return setOrderState(manager, login, param, waitMs);
    case 436: return setParkInfo(manager, login, param, waitMs);
    case 417:
        return entranceCommand<CReqParkingControlSetLED, tagNET_CTRL_ECK_LED_SET_PARAM>(manager, login, param, waitMs);
    case 418:
        return entranceCommand<CReqParkingControlImportICCard, tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM>(manager, login,
                                                                                                     param, waitMs);
    case 419:
        return entranceCommand<CReqParkingControlSyncICCard, tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM>(manager, login, param,
                                                                                                 waitMs);
    case 422:
        return entranceCommand<CReqParkingControlSetParkInfo, tagNET_CTRL_ECK_SET_PARK_INFO_PARAM>(manager, login,
                                                                                                   param, waitMs);
    default:
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "invalid param. type: %d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}
