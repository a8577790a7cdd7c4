// Protocol-manager and link-layer VPN entries, and the module's value tables.
#include "newconfig/IndexConfigValues.h"

#include <cstring>

#include "JsonValueRules.h"
#include "Wipe.h"

using DuzADE::Json::Value;

const char* const strLinkLayerType[3] = {"UnKnown", "PPTP", "L2TP"};
const char* const strOsdBlendType[7] = {"UnKnown",           "EncodeBlend",         "EncodeBlendExtra1",
                                        "EncodeBlendExtra2", "EncodeBlendExtra3",   "EncodeBlendSnapshot",
                                        "PreviewBlend"};

void GetProtocolsManagerJsonInfo(const Value& entry, tagNET_PROTOCOLS_MANAGER* info)
{
    if (!info) return;
    tagNET_PROTOCOLS_MANAGER local{};
    jsonrules::readText(entry["Desc"], local.szDesc);
    local.bEnable = CheckedJson::BoolOr(entry["Enable"]);
    jsonrules::readText(entry["Protocol"], local.szProtocol);
    jsonrules::readText(entry["ShowType"], local.szShowType);
    *info = local;
}

void SetProtocolsManagerJsonInfo(const tagNET_PROTOCOLS_MANAGER* info, Value& entry)
{
    if (!info) return;
    jsonrules::writeText(entry["Desc"], info->szDesc);
    jsonrules::writeBool(entry["Enable"], info->bEnable);
    jsonrules::writeText(entry["Protocol"], info->szProtocol);
    jsonrules::writeText(entry["ShowType"], info->szShowType);
}

void GetLinkLayerVPNJsonInfo(const Value& entry, tagNET_NETAPP_LINK_LAYER_VPN* info)
{
    if (!info) return;
    tagNET_NETAPP_LINK_LAYER_VPN local{};
    jsonrules::readText(entry["Name"], local.szName);
    local.emLinkLayerType = jsonrules::readEnum(entry["Type"], strLinkLayerType);
    local.bEnable = CheckedJson::BoolOr(entry["Enable"]);
    jsonrules::readText(entry["Address"], local.szAddress);
    jsonrules::readText(entry["UserName"], local.szUserName);
    jsonrules::readText(entry["Password"], local.szPassword);
    *info = local;
    // The password stays only in the caller's record.
    wipe(local.szPassword, sizeof(local.szPassword));
}

void SetLinkLayerVPNJsonInfo(const tagNET_NETAPP_LINK_LAYER_VPN* info, Value& entry)
{
    if (!info) return;
    jsonrules::writeText(entry["Name"], info->szName);
    jsonrules::writeEnum(entry["Type"], strLinkLayerType, info->emLinkLayerType);
    jsonrules::writeBool(entry["Enable"], info->bEnable);
    jsonrules::writeText(entry["Address"], info->szAddress);
    jsonrules::writeText(entry["UserName"], info->szUserName);
    jsonrules::writeText(entry["Password"], info->szPassword);
}
