// "RTSP", "Web", "Multicast", "DVRIP_NET", "DVRIP_REGISTER", "DVRIP_TRANS",
// "AccessFilter", "AlarmServer", "NTP" and "RemoteDevice": the services a
// device offers and the servers it reports to.
#include <cstdio>
#include <vector>

#include "TableConverters.h"
#include "config/LegacyNetworkStructures.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace fix {

namespace {

using Network = QXDEV_NETWORK_CFG;
const Field kDvripNet[] = {
    FIX_FIELD("TCPPort", Unsigned, Network, wTcpPort),
    FIX_FIELD("SSLPort", Unsigned, Network, wSslPort),
    FIX_FIELD("MaxConnections", Unsigned, Network, wMaxConnections),
    FIX_FIELD("UDPPort", Unsigned, Network, wUdpPort),
    FIX_FIELD("MCASTEnable", Flag, Network, bMcastEnable),
    FIX_FIELD("MCASTAddress", Text, Network, szMcastIp),
    FIX_FIELD("MCASTPort", Unsigned, Network, wMcastPort),
};
const Field kMulticast[] = {
    FIX_FIELD("Enable", NonZero, Network, bMcastEnable),
    FIX_FIELD("MulticastAddr", Text, Network, szMcastIp),
    FIX_FIELD("Port", Number, Network, wMcastPort),
};
const Field kWeb[] = {FIX_FIELD("Port", Number, Network, wHttpPort)};
const Field kRtsp[] = {FIX_FIELD("Port", Number, QXDEV_RTSP_CFG, wPort)};

using Filter = QXDEV_IPIFILTER_CFG_EX;
const int kMaxAddresses = 512;
const char* const kFilterTypes[] = {"TrustList", "BannedList"};

void packAddresses(Json& list, const char (*addresses)[16], uint32_t count)
{
    list = Json(::Json::arrayValue);
    for (uint32_t i = 0; i < count && i < kMaxAddresses; ++i) putText(list.subscript(static_cast<int>(i)), addresses[i]);
}

void parseAddresses(const Json& list, char (*addresses)[16], uint32_t& count)
{
    count = 0;
    if (list.isNull()) return;
    const int size = static_cast<int>(list.size()) < kMaxAddresses ? static_cast<int>(list.size()) : kMaxAddresses;
    count = static_cast<uint32_t>(size);
    for (int i = 0; i < size; ++i) getText(list.subscript(i), addresses[i]);
}

using Alarm = ALARMCENTER_UP_CFG;
const Field kAlarmServer[] = {
    FIX_FIELD("Enable", Flag, Alarm, byEnable),
    FIX_FIELD("Address", Text, Alarm, sHostIPAddr),
    FIX_FIELD("Port", Number, Alarm, wHostPort),
};
const int kNoWeekDay = -1;

using Ntp = QXDEV_NTP_CFG;
const int kNtpByDomain = 1;
// Numbers the NTP table writes only when the member is an integer.
const Field kNtpNumbers[] = {
    FIX_FIELD("TimeZone", Number, Ntp, nTimeZone),
    FIX_FIELD("Port", Number, Ntp, nHostPort),
    FIX_FIELD("UpdatePeriod", Number, Ntp, nUpdateInterval),
};

using Register = QXDEV_REGISTER_SERVER;
const int kMaxRegisterServers = 10;
const uint8_t kByDomainName = 1;

using Encoder = DEV_ENCODER_INFO;
const Field kRemoteDevice[] = {
    FIX_FIELD("Enable", NonZero, Encoder, bDevEnable),   FIX_FIELD("Address", Text, Encoder, szDevIp),
    FIX_FIELD("Port", Number, Encoder, wDevPort),        FIX_FIELD("UserName", Text, Encoder, szDevUser),
    FIX_FIELD("Password", Text, Encoder, szDevPwd),      FIX_FIELD("Name", Text, Encoder, szDevName),
};
// Protocol names 1 to 5; anything else is the plain protocol.
const char* const kRemoteProtocols[] = {"Velkor", "VelkorII", "VelkorZUZE", "VelkorHalvex", "VelkorRtsp", "TS"};
const int kMaxRemoteDevices = 32;

} // namespace

int Packet_RTSP(const Context& context, Json& table)
{
    const QXDEV_RTSP_CFG* rtsp = context.source<QXDEV_RTSP_CFG>();
    if (!rtsp) return kRefused;
    packFields(table, rtsp, kRtsp);
    return kDone;
}

int Parse_RTSP(const Context& context, const Json& table)
{
    QXDEV_RTSP_CFG* rtsp = context.target<QXDEV_RTSP_CFG>();
    if (!rtsp || !Present(table, "Port")) return kRefused;
    parseFields(table, rtsp, kRtsp);
    return kDone;
}

int Packet_Web(const Context& context, Json& table)
{
    const Network* network = context.source<Network>();
    if (!network) return kRefused;
    packFields(table, network, kWeb);
    return kDone;
}

int Parse_Web(const Context& context, const Json& table)
{
    Network* network = context.target<Network>();
    if (!network) return kRefused;
    parseFields(table, network, kWeb);
    return kDone;
}

int Packet_Mulitcast(const Context& context, Json& table)
{
    const Network* network = context.source<Network>();
    if (!network) return kRefused;
    packFields(table["VAVU"].subscript(0), network, kMulticast);
    return kDone;
}

int Parse_Mulitcast(const Context& context, const Json& table)
{
    Network* network = context.target<Network>();
    if (!network) return kRefused;
    const Json& vavu = table["VAVU"];
    if (vavu.isArray() && !vavu.subscript(0).isNull()) parseFields(vavu.subscript(0), network, kMulticast);
    return kDone;
}

int Packet_DVRIP_NET(const Context& context, Json& table)
{
    const Network* network = context.source<Network>();
    if (!network) return kRefused;
    packFields(table, network, kDvripNet);
    return kDone;
}

int Parse_DVRIP_NET(const Context& context, const Json& table)
{
    Network* network = context.target<Network>();
    if (!network) return kRefused;
    parseFields(table, network, kDvripNet);
    return kDone;
}

int Packet_DVRIP_REGISTER(const Context& context, Json& table)
{
    const Register* config = context.source<Register>();
    if (!config) return kRefused;
    Json& server = table["RegisterServer"];
    server["Enable"] = config->bEnable == 1;
    putText(server["DeviceID"], config->szDeviceID);
    const int count = config->bServerNum < kMaxRegisterServers ? config->bServerNum : kMaxRegisterServers;
    for (int i = 0; i < count; ++i) {
        const QXDEV_SERVER_INFO& entry = config->lstServer[i];
        Json& element = server["Servers"].subscript(i);
        element["Port"] = entry.nServerPort;
        if (entry.byAddrType == kByDomainName) putText(element["Address"], entry.szDomainName);
        else putText(element["Address"], entry.szServerIp);
    }
    return kDone;
}

int Parse_DVRIP_REGISTER(const Context& context, const Json& table)
{
    Register* config = context.target<Register>();
    if (!config) return kRefused;
    const Json& server = table["RegisterServer"];
    if (Present(server, "Enable")) config->bEnable = jsonread::truthy(server["Enable"]) ? 1 : 0;
    if (Present(server, "DeviceID")) getText(server["DeviceID"], config->szDeviceID);
    const Json& servers = server["Servers"];
    const int size = servers.isArray() ? static_cast<int>(servers.size()) : 0;
    const int count = size < kMaxRegisterServers ? size : kMaxRegisterServers;
    config->bServerNum = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        const Json& element = servers.subscript(i);
        QXDEV_SERVER_INFO& entry = config->lstServer[i];
        entry.nServerPort = static_cast<int32_t>(CheckedJson::UIntOr(element["Port"]));
        entry.byAddrType = kByDomainName;
        getText(element["Address"], entry.szDomainName);
    }
    return kDone;
}

int Packet_DVRIP_StreamPolicy(const Context& context, Json& table)
{
    const QXDEV_TRANSFER_STRATEGY_CFG* policy = context.source<QXDEV_TRANSFER_STRATEGY_CFG>();
    if (!policy) return kRefused;
    CReqConfigProtocolFix::Packet_StreamPolicy(table["StreamPolicy"], *policy);
    return kDone;
}

int Parse_DVRIP_StreamPolicy(const Context& context, const Json& table)
{
    QXDEV_TRANSFER_STRATEGY_CFG* policy = context.target<QXDEV_TRANSFER_STRATEGY_CFG>();
    if (!policy) return kRefused;
    CReqConfigProtocolFix::Parse_StreamPolicy(table["StreamPolicy"], *policy);
    return kDone;
}

int Packet_IpFilter(const Context& context, Json& table)
{
    const Filter* filter = context.source<Filter>();
    if (!filter) return kRefused;
    table["Enable"] = filter->dwEnable == 1;
    if (filter->dwType == 0 || filter->dwType == 1) table["Type"] = kFilterTypes[filter->dwType];
    packAddresses(table["TrustList"], filter->szTrustIP, filter->dwTrustIPNum);
    packAddresses(table["BannedList"], filter->szBannedIP, filter->dwBannedIPNum);
    return kDone;
}

int Parse_IpFilter(const Context& context, const Json& table)
{
    Filter* filter = context.target<Filter>();
    if (!filter) return kRefused;
    if (Present(table, "Enable")) filter->dwEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
    const int type = indexOf(kFilterTypes, 2, text(table["Type"]), true);
    if (Present(table, "Type") && type >= 0) filter->dwType = type;
    parseAddresses(table["TrustList"], filter->szTrustIP, filter->dwTrustIPNum);
    parseAddresses(table["BannedList"], filter->szBannedIP, filter->dwBannedIPNum);
    return kDone;
}

int Packet_AlarmServer(const Context& context, Json& table)
{
    const Alarm* alarm = context.source<Alarm>();
    if (!alarm) return kRefused;
    packFields(table, alarm, kAlarmServer);
    if (alarm->nByTimeEn == 0) table["ReportWeekDay"] = kNoWeekDay;
    else if (alarm->nUploadDay >= 0 && alarm->nUploadDay <= 8)
        table["ReportWeekDay"] = CReqConfigProtocolFix::DateFix_2To3(alarm->nUploadDay);
    char time[32];
    snprintf(time, sizeof time, "%d:0:0", alarm->nUploadHour);
    table["ReportTime"] = time;
    return kDone;
}

int Parse_AlarmServer(const Context& context, const Json& table)
{
    Alarm* alarm = context.target<Alarm>();
    if (!alarm) return kRefused;
    parseFields(table, alarm, kAlarmServer);
    if (Present(table, "ReportWeekDay")) {
        const int day = CheckedJson::IntOr(table["ReportWeekDay"]);
        alarm->nByTimeEn = day == kNoWeekDay ? 0 : 1;
        alarm->nUploadDay = day == kNoWeekDay ? 0 : CReqConfigProtocolFix::DateFix_3To2(day);
    }
    int hour, minute, second;
    const Json& time = table["ReportTime"];
    if (sscanf(CheckedJson::TextPtr(time), "%d:%d:%d", &hour, &minute, &second) == 3) alarm->nUploadHour = hour;
    return kDone;
}

int Packet_NTP(const Context& context, Json& table)
{
    const Ntp* ntp = context.source<Ntp>();
    if (!ntp) return kRefused;
    table["Enable"] = ntp->bEnable != 0;
    packFields(table, ntp, kNtpNumbers);
    if (ntp->nType == kNtpByDomain) putText(table["Address"], ntp->szDomainName);
    else if (ntp->nType == 0) putText(table["Address"], ntp->szHostIp);
    else table["Address"] = "";
    return kDone;
}

int Parse_NTP(const Context& context, const Json& table)
{
    Ntp* ntp = context.target<Ntp>();
    if (!ntp) return kRefused;
    if (Present(table, "Enable")) ntp->bEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
    for (const Field& field : kNtpNumbers)
        if (isInteger(table[field.key])) parseFields(table, ntp, &field, 1);
    const Json& address = table["Address"];
    if (address.isString()) {
        if (ntp->nType == kNtpByDomain) getText(address, ntp->szDomainName);
        else getText(address, ntp->szHostIp);
    }
    return kDone;
}

int Packet_RemoteDevice(const Context& context, Json& table)
{
    const __DEV_ENCODER_CFG* config = context.source<__DEV_ENCODER_CFG>();
    if (!config) return kRefused;
    const int count = config->nChannelNum < kMaxRemoteDevices ? config->nChannelNum : kMaxRemoteDevices;
    for (int i = 0; i < count; ++i) {
        const Encoder& device = config->stuDevInfo[i];
        char name[32];
        snprintf(name, sizeof name, "uuid:%d", i);
        Json& member = table[name];
        packFields(member, &device, kRemoteDevice);
        member["ProtocolType"] = device.nDevType >= 1 && device.nDevType <= 5 ? kRemoteProtocols[device.nDevType]
                                                                              : kRemoteProtocols[0];
        member["DeviceClass"] = "IPC";
    }
    return kDone;
}

int Parse_RemoteDevice(const Context& context, const Json& table)
{
    __DEV_ENCODER_CFG* config = context.target<__DEV_ENCODER_CFG>();
    if (!config) return kRefused;
    // Members in the order of their names: "uuid:10" comes before "uuid:2".
    const std::vector<std::string> names = table.isObject() ? table.getMemberNames() : std::vector<std::string>();
    const int count = static_cast<int>(names.size()) < kMaxRemoteDevices ? static_cast<int>(names.size())
                                                                           : kMaxRemoteDevices;
    config->nChannelNum = count;
    for (int k = 0; k < count; ++k) {
        const Json& member = table[names[static_cast<size_t>(k)]];
        if (member.isNull()) continue;
        Encoder& device = config->stuDevInfo[k];
        parseFields(member, &device, kRemoteDevice);
        if (Present(member, "ProtocolType")) {
            const int protocol = indexOf(kRemoteProtocols + 1, 5, text(member["ProtocolType"]), true);
            device.nDevType = protocol >= 0 ? protocol + 1 : 0;
        }
        if (sameText(text(member["DeviceClass"]), "IPC")) device.byDevClass = 0;
    }
    return kDone;
}

} // namespace fix
