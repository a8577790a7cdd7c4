// "Email", "PPPoE" and "DDNS": the binary-mode tables that carry an account.
#include "TableConverters.h"
#include "config/LegacyNetworkStructures.h"
#include "configreq/DdnsProtocolName.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace fix {

namespace {

using Mail = QXDEV_MAIL_CFG;
const Field kMail[] = {
    FIX_FIELD("Enable", Flag, Mail, bEnable),          FIX_FIELD("Address", Text, Mail, szMailIPAddr),
    FIX_FIELD("Port", Number, Mail, wMailPort),        FIX_FIELD("UserName", Text, Mail, szUserName),
    FIX_FIELD("Password", Text, Mail, szUserPsw),      FIX_FIELD("Anonymous", Flag, Mail, bAnonymous),
    FIX_FIELD("SendAddress", Text, Mail, szSenderAddr), FIX_FIELD("Title", Text, Mail, szSubject),
    FIX_FIELD("AttachEnable", Flag, Mail, bAttachEnable), FIX_FIELD("SendInterv", Number, Mail, wSendInterval),
};
const uint8_t kNoEncryption = 0, kSsl = 1, kTls = 2;

using Network = QXDEV_NETWORK_CFG;
const Field kPPPoE[] = {
    FIX_FIELD("Enable", Flag, Network, bPPPoEEnable),
    FIX_FIELD("UserName", Text, Network, szPPPoEUserName),
    FIX_FIELD("Password", Text, Network, szPPPoEPassword),
};

using Server = QX_DDNS_SERVER_CFG;
const Field kServer[] = {
    FIX_FIELD("Enable", Flag, Server, bEnable),         FIX_FIELD("Address", Text, Server, szServerIp),
    FIX_FIELD("Port", Number, Server, dwServerPort),    FIX_FIELD("UserName", Text, Server, szUserName),
    FIX_FIELD("Password", Text, Server, szUserPsw),     FIX_FIELD("HostName", Text, Server, szDomainName),
    FIX_FIELD("EmailAddress", Text, Server, szEmail),
};
const int kMaxServers = 10;
const int kSecondsPerMinute = 60;

void packServer(Json& entry, const Server& server)
{
    packFields(entry, &server, kServer);
    entry["KeepAlive"] = static_cast<uint32_t>(server.dwAlivePeriod) / kSecondsPerMinute;
    Json& host = entry["DefaultHostName"];
    const bool useDefault = server.bDefaultHostName == 1;
    host["Enable"] = useDefault;
    if (useDefault) putText(host["HostName"], server.szDefaultHostName);
    else host["HostName"] = "";
    Json& protocol = entry["Protocol"];
    putText(protocol, server.szServerType);
    protocol = DdnsProtocolName(CheckedJson::TextOr(protocol));
}

void parseServer(const Json& entry, Server& server)
{
    parseFields(entry, &server, kServer);
    if (Present(entry, "KeepAlive"))
        server.dwAlivePeriod =
            static_cast<int32_t>(static_cast<uint32_t>(CheckedJson::IntOr(entry["KeepAlive"])) * kSecondsPerMinute);
    if (Present(entry, "Protocol")) getText(Json(DdnsProtocolName(text(entry["Protocol"]))), server.szServerType);
    const Json& host = entry["DefaultHostName"];
    if (jsonread::truthy(host["Enable"])) {
        server.bDefaultHostName = 1;
        getText(host["HostName"], server.szDefaultHostName);
    } else {
        server.bDefaultHostName = 0;
        memset(server.szDefaultHostName, 0, sizeof server.szDefaultHostName);
    }
}

} // namespace

int Packet_Email(const Context& context, Json& table)
{
    const Mail* mail = context.source<Mail>();
    if (!mail) return kRefused;
    packFields(table, mail, kMail);
    table["SslEnable"] = mail->bSSLEnable == kSsl;
    table["TlsEnable"] = mail->bSSLEnable == kTls;
    for (int i = 0; i < 3; ++i)
        if (mail->szDestAddr[i][0]) putText(table["Receivers"].subscript(i), mail->szDestAddr[i]);
    return kDone;
}

int Parse_Email(const Context& context, const Json& table)
{
    Mail* mail = context.target<Mail>();
    if (!mail) return kRefused;
    parseFields(table, mail, kMail);
    mail->bSSLEnable = jsonread::truthy(table["SslEnable"]) ? kSsl
                       : jsonread::truthy(table["TlsEnable"]) ? kTls : kNoEncryption;
    const Json& receivers = table["Receivers"];
    if (receivers.isArray())
        for (int i = 0; i < 3; ++i) getText(receivers.subscript(i), mail->szDestAddr[i]);
    return kDone;
}

int Packet_PPPoE(const Context& context, Json& table)
{
    const Network* network = context.source<Network>();
    if (!network) return kRefused;
    packFields(table, network, kPPPoE);
    return kDone;
}

int Parse_PPPoE(const Context& context, const Json& table)
{
    Network* network = context.target<Network>();
    if (!network) return kRefused;
    parseFields(table, network, kPPPoE);
    return kDone;
}

int Packet_MULTI_DDNS(const Context& context, Json& table)
{
    const QXDEV_MULTI_DDNS_CFG* ddns = context.source<QXDEV_MULTI_DDNS_CFG>();
    if (!ddns) return kRefused;
    const int count = ddns->dwDdnsServerNum < kMaxServers ? static_cast<int>(ddns->dwDdnsServerNum) : kMaxServers;
    for (int i = 0; i < count; ++i) packServer(table.subscript(i), ddns->struDdnsServer[i]);
    return kDone;
}

int Parse_MULTI_DDNS(const Context& context, const Json& table)
{
    QXDEV_MULTI_DDNS_CFG* ddns = context.target<QXDEV_MULTI_DDNS_CFG>();
    if (!ddns) return kRefused;
    const int size = table.isArray() || table.isObject() ? static_cast<int>(table.size()) : 0;
    const int count = size < kMaxServers ? size : kMaxServers;
    ddns->dwDdnsServerNum = static_cast<uint32_t>(count);
    if (!table.isArray()) return kDone;
    for (int i = 0; i < count; ++i) {
        const Json& entry = table.subscript(i);
        if (!entry.isNull()) parseServer(entry, ddns->struDdnsServer[i]);
    }
    return kDone;
}

} // namespace fix
