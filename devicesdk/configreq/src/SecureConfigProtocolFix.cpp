// The four credential tables and the caller's records. Every copy of a
// record is a working copy wiped when it goes; passwords are never logged.
#include <cstddef>
#include <cstdint>

#include "FixTables.h"
#include "config/SecretBuffer.h"
#include "configreq/DdnsProtocolName.h"
#include "configreq/ReqSecureConfig.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "rpc/JsonRead.h"
#include "rpc/ParamConvert.h"
#include "CheckedJson.h"

using JsonValue = DuzADE::Json::Value;
using CheckedJson::Present;
using fix::getText;
using fix::putText;

namespace {

const char* const kNasProtocols[] = {"", "FTP", "SMB", "NFS", "ISCSI", "Cloud"};
const int kMaxServers = 10;
const int kMaxReceivers = 128;
const int kSecondsPerMinute = 60;

uint32_t sizeAt(const void* record)
{
    uint32_t size;
    memcpy(&size, record, sizeof size);
    return size;
}

// The size-tolerant copy between a caller's record and a working one: the
// bytes after `dwSize` that both sizes cover.
bool copyVersioned(void* to, const void* from)
{
    const uint32_t toSize = sizeAt(to), fromSize = sizeAt(from);
    if (toSize < 4 || fromSize < 4) {
        ParamConvertLogInvalidSize();
        return false;
    }
    memcpy(static_cast<char*>(to) + 4, static_cast<const char*>(from) + 4, (toSize < fromSize ? toSize : fromSize) - 4);
    return true;
}

// A zeroed working record of the current size, wiped when it goes.
template <class Record>
struct Working : cfgsecret::Buffer<Record> {
    Working() : cfgsecret::Buffer<Record>(sizeof(Record))
    {
        if (*this) (*this)->dwSize = sizeof(Record);
    }
};

// What a working record takes over from the caller's before a parse: only
// the e-mail receivers' buffers and their number, as far as the caller's
// size covers them, so that the copy back leaves them as they were.
template <class Record>
void prepare(Record&, const char*)
{
}
void prepare(tagNET_EMAIL_INFO& work, const char* caller)
{
    const uint32_t size = sizeAt(caller);
    const size_t buffers = offsetof(tagNET_EMAIL_INFO, pszReceivers);
    const size_t capacity = offsetof(tagNET_EMAIL_INFO, nReceiverCapacity);
    if (size >= buffers + sizeof work.pszReceivers) memcpy(work.pszReceivers, caller + buffers, sizeof work.pszReceivers);
    if (size >= capacity + sizeof work.nReceiverCapacity)
        memcpy(&work.nReceiverCapacity, caller + capacity, sizeof work.nReceiverCapacity);
}

template <size_t N>
void readFixText(const JsonValue& object, const char* key, char (&field)[N])
{
    if (Present(object, key)) getText(object[key], field);
}

void readNas(const JsonValue& value, tagNET_NAS_INFO& nas)
{
    if (!value.isObject()) return;
    nas.bEnable = jsonread::truthy(value["Enable"]) ? 1 : 0;
    readFixText(value, "Name", nas.szName);
    readFixText(value, "Address", nas.szAddress);
    readFixText(value, "Password", nas.szPassword);
    readFixText(value, "UserName", nas.szUserName);
    readFixText(value, "Directory", nas.szDirectory);
    nas.nPort = static_cast<uint16_t>(CheckedJson::UIntOr(value["Port"]));
    const int protocol = fix::indexOf(kNasProtocols, 6, fix::text(value["Protocol"]), false);
    nas.emProtocol = protocol > 0 ? protocol : 0;
    nas.nInterval = CheckedJson::IntOr(value["Interval"]);
    nas.bAnonymity = jsonread::truthy(value["Anonymity"]) ? 1 : 0;
}

void readPPPoE(const JsonValue& value, tagNET_PPPOE_INFO& pppoe)
{
    if (!value.isObject()) return;
    pppoe.bEnable = jsonread::truthy(value["Enable"]) ? 1 : 0;
    readFixText(value, "UserName", pppoe.szUserName);
    readFixText(value, "Password", pppoe.szPassword);
}

void readEmail(const JsonValue& value, tagNET_EMAIL_INFO& mail)
{
    if (!value.isObject()) return;
    mail.bEnable = jsonread::truthy(value["Enable"]) ? 1 : 0;
    mail.bSslEnable = jsonread::truthy(value["SslEnable"]) ? 1 : 0;
    mail.bTlsEnable = jsonread::truthy(value["TlsEnable"]) ? 1 : 0;
    readFixText(value, "Address", mail.szAddress);
    mail.nPort = static_cast<uint16_t>(CheckedJson::IntOr(value["Port"]));
    readFixText(value, "UserName", mail.szUserName);
    readFixText(value, "Password", mail.szPassword);
    mail.bAnonymous = jsonread::truthy(value["Anonymous"]) ? 1 : 0;
    readFixText(value, "SendAddress", mail.szSendAddress);
    mail.nReceiverCount = 0;
    const JsonValue& receivers = value["Receivers"];
    if (receivers.isArray()) {
        mail.nReceiverCount = static_cast<int>(receivers.size());
        const int capacity = mail.nReceiverCapacity < kMaxReceivers ? mail.nReceiverCapacity : kMaxReceivers;
        for (int i = 0; i < mail.nReceiverCount && i < capacity; ++i)
            if (mail.pszReceivers[i]) getText(receivers.subscript(i), mail.pszReceivers[i], 128);
    }
    readFixText(value, "Title", mail.szTitle);
    mail.bAttachEnable = jsonread::truthy(value["AttachEnable"]) ? 1 : 0;
    mail.nSendInterv = static_cast<uint16_t>(CheckedJson::IntOr(value["SendInterv"]));
    const JsonValue& health = value["HealthReport"];
    if (!health.isNull()) {
        mail.bHealthReportEnable = jsonread::truthy(health["Enable"]) ? 1 : 0;
        mail.nHealthReportInterval = CheckedJson::IntOr(health["Interval"]);
    }
}

void readServer(const JsonValue& value, QX_DDNS_SERVER_CFG& server)
{
    if (!value.isObject()) return;
    server.bEnable = jsonread::truthy(value["Enable"]) ? 1 : 0;
    server.dwServerPort = CheckedJson::IntOr(value["Port"]);
    server.dwAlivePeriod = static_cast<int32_t>(static_cast<uint32_t>(CheckedJson::IntOr(value["KeepAlive"])) * kSecondsPerMinute);
    if (Present(value, "Protocol")) getText(JsonValue(DdnsProtocolName(fix::text(value["Protocol"]))), server.szServerType);
    const JsonValue& host = value["DefaultHostName"];
    if (jsonread::truthy(host["Enable"])) {
        server.bDefaultHostName = 1;
        readFixText(host, "HostName", server.szDefaultHostName);
    }
    readFixText(value, "Name", server.szAlias);
    readFixText(value, "Address", server.szServerIp);
    readFixText(value, "UserName", server.szUserName);
    readFixText(value, "Password", server.szUserPsw);
    readFixText(value, "HostName", server.szDomainName);
    readFixText(value, "EmailAddress", server.szEmail);
}

void writeNas(JsonValue& entry, const tagNET_NAS_INFO& nas)
{
    entry["Enable"] = nas.bEnable == 1;
    entry["Anonymity"] = nas.bAnonymity == 1;
    entry["Port"] = static_cast<int>(nas.nPort);
    entry["Interval"] = nas.nInterval;
    putText(entry["Name"], nas.szName);
    putText(entry["Address"], nas.szAddress);
    putText(entry["Password"], nas.szPassword);
    putText(entry["UserName"], nas.szUserName);
    putText(entry["Directory"], nas.szDirectory);
    entry["Protocol"] = nas.emProtocol >= 1 && nas.emProtocol <= 5 ? kNasProtocols[nas.emProtocol] : "";
}

void writePPPoE(JsonValue& entry, const tagNET_PPPOE_INFO& pppoe)
{
    entry["Enable"] = pppoe.bEnable == 1;
    putText(entry["UserName"], pppoe.szUserName);
    putText(entry["Password"], pppoe.szPassword);
}

void writeEmail(JsonValue& entry, const tagNET_EMAIL_INFO& mail)
{
    entry["Enable"] = mail.bEnable == 1;
    entry["SslEnable"] = mail.bSslEnable == 1;
    entry["TlsEnable"] = mail.bTlsEnable == 1;
    entry["Anonymous"] = mail.bAnonymous == 1;
    entry["AttachEnable"] = mail.bAttachEnable == 1;
    entry["Port"] = static_cast<int>(mail.nPort);
    entry["SendInterv"] = static_cast<int>(mail.nSendInterv);
    putText(entry["Address"], mail.szAddress);
    putText(entry["UserName"], mail.szUserName);
    putText(entry["Password"], mail.szPassword);
    putText(entry["SendAddress"], mail.szSendAddress);
    if (mail.szReceiver[0]) putText(entry["Receivers"].subscript(0), mail.szReceiver);
    putText(entry["Title"], mail.szTitle);
}

void writeServer(JsonValue& entry, const QX_DDNS_SERVER_CFG& server)
{
    entry["Enable"] = server.bEnable == 1;
    entry["Port"] = server.dwServerPort;
    entry["KeepAlive"] = server.dwAlivePeriod / kSecondsPerMinute;
    putText(entry["Name"], server.szAlias);
    putText(entry["Address"], server.szServerIp);
    putText(entry["UserName"], server.szUserName);
    putText(entry["Password"], server.szUserPsw);
    putText(entry["HostName"], server.szDomainName);
    JsonValue& host = entry["DefaultHostName"];
    if (server.bDefaultHostName == 1) {
        putText(host["HostName"], server.szDefaultHostName);
        host["Enable"] = true;
    } else {
        host["Enable"] = false;
        host["HostName"] = "";
    }
    JsonValue protocol;
    putText(protocol, server.szServerType);
    entry["Protocol"] = DdnsProtocolName(CheckedJson::TextOr(protocol));
    putText(entry["EmailAddress"], server.szEmail);
}

} // namespace

int CReqSecureConfigProtocolFix::SetParam(void* buffer, int count)
{
    if (!buffer || count == 0) return -1;
    m_pBuffer = static_cast<char*>(buffer);
    m_nCount = count;
    return 0;
}

char* CReqSecureConfigProtocolFix::element(int index) const
{
    return m_pBuffer + static_cast<size_t>(index) * sizeAt(m_pBuffer);
}

template <class Record, class Reader>
int CReqSecureConfigProtocolFix::parseRecords(const JsonValue& reply, Reader read)
{
    if (!m_pBuffer || reply["params"].isNull()) return -1;
    const JsonValue& table = reply["params"]["table"];
    const auto fill = [&](const JsonValue& value, int index) {
        Working<Record> work;
        if (!work) return;
        prepare(*work.get(), element(index));
        read(value, *work.get());
        copyVersioned(element(index), work.get());
    };
    if (table.isObject()) {
        fill(table, 0);
    } else if (table.isArray()) {
        const int size = static_cast<int>(table.size());
        for (int i = 0; i < size && i < m_nCount; ++i) fill(table.subscript(i), i);
    }
    return 0;
}

template <class Record, class Writer>
int CReqSecureConfigProtocolFix::packRecords(JsonValue& root, Writer write)
{
    if (!m_pBuffer) return -1;
    JsonValue& table = root["params"]["table"];
    table = JsonValue(::Json::arrayValue);
    for (int i = 0; i < m_nCount; ++i) {
        Working<Record> work;
        if (!work) return -1;
        copyVersioned(work.get(), element(i));
        write(table.subscript(i), *work.get());
    }
    return 0;
}

int CReqSecureConfigProtocolFix::Parse_NAS(const JsonValue& reply)
{
    return parseRecords<tagNET_NAS_INFO>(reply, readNas);
}

int CReqSecureConfigProtocolFix::Parse_PPPoE(const JsonValue& reply)
{
    return parseRecords<tagNET_PPPOE_INFO>(reply, readPPPoE);
}

int CReqSecureConfigProtocolFix::Parse_Email(const JsonValue& reply)
{
    return parseRecords<tagNET_EMAIL_INFO>(reply, readEmail);
}

// One record whatever the table holds: its servers, at most ten of them
// filled, and the count the table gives.
int CReqSecureConfigProtocolFix::Parse_DDNS(const JsonValue& reply)
{
    if (!m_pBuffer || reply["params"].isNull()) return -1;
    const JsonValue& table = reply["params"]["table"];
    if (!table.isObject() && !table.isArray()) return 0;
    Working<tagNET_DDNS_INFO> work;
    if (!work) return 0;
    if (table.isObject()) {
        work->nDDNSServerNum = 1;
        readServer(table, work->stuDDNSServer[0]);
    } else {
        work->nDDNSServerNum = static_cast<int>(table.size());
        for (int i = 0; i < work->nDDNSServerNum && i < kMaxServers; ++i)
            readServer(table.subscript(i), work->stuDDNSServer[i]);
    }
    copyVersioned(element(0), work.get());
    return 0;
}

int CReqSecureConfigProtocolFix::Packet_NAS(JsonValue& root)
{
    return packRecords<tagNET_NAS_INFO>(root, writeNas);
}

int CReqSecureConfigProtocolFix::Packet_PPPoE(JsonValue& root)
{
    return packRecords<tagNET_PPPOE_INFO>(root, writePPPoE);
}

int CReqSecureConfigProtocolFix::Packet_Email(JsonValue& root)
{
    return packRecords<tagNET_EMAIL_INFO>(root, writeEmail);
}

int CReqSecureConfigProtocolFix::Packet_DDNS(JsonValue& root)
{
    if (!m_pBuffer) return -1;
    Working<tagNET_DDNS_INFO> work;
    if (!work) return -1;
    copyVersioned(work.get(), element(0));
    JsonValue& table = root["params"]["table"];
    table = JsonValue();
    const int count = work->nDDNSServerNum < kMaxServers ? work->nDDNSServerNum : kMaxServers;
    for (int d = 0; d < count; ++d) writeServer(table.subscript(d), work->stuDDNSServer[d]);
    return 0;
}
