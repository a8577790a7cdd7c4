// "NAS": the network storage record, in binary mode and in the older text
// protocol's "NAS" object.
#include "TableConverters.h"
#include "config/LegacyNetworkStructures.h"
#include "rpc/JsonRead.h"

namespace fix {

namespace {

const char* const kProtocols[] = {"FTP", "SMB", "NFS", "ISCSI"};

using R = QXDEV_FTP_PROTO_CFG_EX;
const Field kCommon[] = {
    FIX_FIELD("Enable", Flag, R, bEnable),         FIX_FIELD("Address", Text, R, szHostIp),
    FIX_FIELD("Port", Unsigned, R, wHostPort),     FIX_FIELD("Directory", Text, R, szDirName),
    FIX_FIELD("UserName", Text, R, szUserName),    FIX_FIELD("Password", Text, R, szPassword),
    FIX_FIELD("SubDirectory", Text, R, szSubDirName),
};
// Written only from an object table.
const Field kObjectOnly[] = {
    FIX_FIELD("FileLength", Number, R, iFileLen),
    FIX_FIELD("Interval", Number, R, iInterval),
};

// The older protocol's keys that carry a table member unchanged.
const struct {
    const char* f5;
    const char* table;
} kF5Copied[] = {{"En", "Enable"}, {"Address", "Address"}, {"Password", "Password"}, {"UserName", "UserName"},
                 {"Directory", "Directory"}};

int packNasF5(const Context& context, Json& table)
{
    Json root;
    if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
    const Json& nas = root["NAS"];
    Json& entry = table.subscript(0);
    for (const auto& key : kF5Copied)
        if (Present(nas, key.f5)) entry[key.table] = nas[key.f5];
    if (Present(nas, "Port")) entry["Port"] = nas["Port"];
    const Json& protocol = nas["Protocol"];
    if (isInteger(protocol)) {
        const int code = CheckedJson::IntOr(protocol);
        if (code >= 0 && code <= 3) entry["Protocol"] = kProtocols[code];
    }
    return kDone;
}

int parseNasF5(const Context& context, const Json& table)
{
    const PROTOCOL_FIX_INFO& info = context.info;
    Json root;
    if (!readF5(info.lpOutBuffer, info.dwOutBufferSize, root)) return kRefused;
    const bool object = table.isObject();
    const Json& entry = object ? table : table.subscript(0);
    if (object || table.isArray()) {
        Json& nas = root["NAS"];
        for (const auto& key : kF5Copied)
            if (Present(entry, key.table)) nas[key.f5] = entry[key.table];
        if (Present(entry, "Port")) nas["Port"] = CheckedJson::UIntOr(entry["Port"]);
        const int protocol = indexOf(kProtocols, 4, text(entry["Protocol"]), false);
        if (Present(entry, "Protocol") && protocol >= 0) nas["Protocol"] = protocol;
        if (object && Present(entry, "FileLength")) nas["FileLen"] = entry["FileLength"];
        if (object && Present(entry, "Interval")) nas["Interval"] = entry["Interval"];
    }
    return writeF5(info, root);
}

} // namespace

int Packet_NAS(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return packNasF5(context, table);
    const R* record = context.source<R>();
    if (!record) return kRefused;
    Json& entry = table.subscript(0);
    packFields(entry, record, kCommon);
    entry["Protocol"] = record->protocol <= 3 ? kProtocols[record->protocol] : kProtocols[0];
    return kDone;
}

int Parse_NAS(const Context& context, const Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return parseNasF5(context, table);
    R* record = context.target<R>();
    if (!record) return kRefused;
    const bool object = table.isObject();
    if (!object && !table.isArray()) return kDone;
    const Json& entry = object ? table : table.subscript(0);
    parseFields(entry, record, kCommon);
    if (object) parseFields(entry, record, kObjectOnly);
    const int protocol = indexOf(kProtocols, 4, text(entry["Protocol"]), false);
    if (protocol >= 0) record->protocol = static_cast<uint8_t>(protocol);
    return kDone;
}

} // namespace fix
