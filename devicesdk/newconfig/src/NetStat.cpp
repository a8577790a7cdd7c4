// Traffic counters and link state of a network interface, read through the
// device's "netApp" service object.
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/NetStat.h"
#include "rpc/MatrixFunMdl.h"
#include "CheckedJson.h"

void CDevNewConfig::ParseDataStat(const DuzADE::Json::Value& params, tagNET_OUT_NETAPP_NET_DATA_STAT* out)
{
    if (!out || params.isNull()) return;
    using Rx = tagNET_NETAPP_RECEIVE_STAT;
    using Tx = tagNET_NETAPP_TRANSMIT_STAT;
    static const struct {
        const char* member;
        uint32_t Rx::*field;
    } kReceive[] = {{"bytes", &Rx::dwBytes},       {"droped", &Rx::dwDroped},     {"errors", &Rx::dwErrors},
                    {"frame", &Rx::dwFrame},       {"overruns", &Rx::dwOverruns}, {"packets", &Rx::dwPackets}};
    static const struct {
        const char* member;
        uint32_t Tx::*field;
    } kTransmit[] = {{"bytes", &Tx::dwBytes},       {"carrier", &Tx::dwCarrier},   {"collisions", &Tx::dwCollisions},
                     {"droped", &Tx::dwDroped},     {"errors", &Tx::dwErrors},     {"overruns", &Tx::dwOverruns},
                     {"packets", &Tx::dwPackets},   {"txqueuelen", &Tx::dwTxQueueLen}};
    const DuzADE::Json::Value& rx = params["Receive"];
    if (!rx.isNull())
        for (const auto& m : kReceive) CheckedJson::ToUInt(rx[m.member], out->stuReceiveStat.*m.field);
    const DuzADE::Json::Value& tx = params["Transmit"];
    if (!tx.isNull())
        for (const auto& m : kTransmit) CheckedJson::ToUInt(tx[m.member], out->stuTransmitStat.*m.field);
    CheckedJson::ToWhole(params["Speed"], out->nSpeed);
}

void CDevNewConfig::ParseLinkStat(const DuzADE::Json::Value& params, tagNET_OUT_NETAPP_LINK_STATUS* out)
{
    if (!out || params.isNull()) return;
    auto flag = [](const DuzADE::Json::Value& v) { return CheckedJson::BoolOr(v); };
    if (!params["IPConflict"].isNull()) out->bIPConflict = flag(params["IPConflict"]) ? 1 : 0;
    if (!params["Working"].isNull()) out->bWorking = flag(params["Working"]) ? 1 : 0;
}

int CDevNewConfig::GetNetStat(long login, int type, void* inParam, int inLen, void* outParam, int outLen, int* error,
                              int waitTime)
{
    if (!login || !inParam || !outParam) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "[GetNetStat] device || lpInParam || lpOutParam is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    static const struct {
        const char* method;
        const char* tag;
        int outLength;
    } kKinds[] = {{"netApp.getNetDataStat", "NET_APP_DATA_STAT", 72}, {"netApp.getLinkStatus", "NET_APP_LINK_STAT", 12}};
    if (type != NET_APP_DATA_STAT && type != NET_APP_LINK_STAT) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "[GetNetStat]emType = %d is Error", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const auto& kind = kKinds[type];
    if (!MatrixFunMdl().IsMethodSupported(login, kind.method, waitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const auto* in = static_cast<const tagNET_IN_NETAPP_NET_STAT*>(inParam);
    if (inLen != 68 || in->dwSize != 68) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "[GetNetStat][%s]pstInParam's Length is Error", kind.tag);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (outLen != kind.outLength) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "[GetNetStat][%s]pstOutParam's Length is Error", kind.tag);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    DuzADE::Json::Value request;
    request["params"]["Name"] = std::string(in->szNetName, strnlen(in->szNetName, sizeof in->szNetName));
    unsigned int object = 0;
    char factory[] = "netApp.factory.instance";
    if (GetInstanceID(login, factory, &object, waitTime) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003001), "[GetNetStat]Get Object ID Failed");
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    request["object"] = object;
    DuzADE::Json::Value reply;
    std::string method = kind.method;
    if (CommWithDeive(login, request, reply, &method[0], error, waitTime) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003002), "[GetNetStat]Get Json Response Failed");
        return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    }
    if (type == NET_APP_DATA_STAT) {
        auto* out = static_cast<tagNET_OUT_NETAPP_NET_DATA_STAT*>(outParam);
        memset(reinterpret_cast<char*>(out) + 4, 0, sizeof *out - 4);
        out->dwSize = 72;
        ParseDataStat(reply["params"], out);
    } else {
        auto* out = static_cast<tagNET_OUT_NETAPP_LINK_STATUS*>(outParam);
        memset(reinterpret_cast<char*>(out) + 4, 0, sizeof *out - 4);
        out->dwSize = 12;
        ParseLinkStat(reply["params"], out);
    }
    return 0;
}
