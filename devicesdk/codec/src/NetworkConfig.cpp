#include "codec/NetworkConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "Utils/PasswordUtils.h"
#include "WordTables.h"
#include "codec/CodecFrame.h"
#include "codec/ParamConvert.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using boundedtext::readText;
using configtext::finish;
using configtext::present;
using configtext::succeed;
using wordtables::wordToValue;

namespace {

const char* const kNetModes[] = {"adapt", "half10M", "full10M", "half100M", "full100M"};
const char* const kNetTypes[] = {"", "Standard", "Manager", "Extend"};
const char* const kStreamPolicies[] = {"None", "Quality", "Fluency", "AutoAdapt"};
const char* const kStreamTypes[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object"};
constexpr int kMaxInterfaces = 32;
constexpr int kMaxRegisters = 10;
constexpr int kMaxRegisterServers = 10;
constexpr int kMaxMulticasts = 256;

void readInterface(const std::string& name, const Value& object, tagCFG_NETWORK_INTERFACE& face)
{
    GetJsonString(Value(name), face.szName, sizeof face.szName, true);
    readText(CheckedJson::Member(object, "IPAddress"), face.szIP);
    readText(CheckedJson::Member(object, "SubnetMask"), face.szSubnetMask);
    readText(CheckedJson::Member(object, "DefaultGateway"), face.szDefGateway);
    readText(CheckedJson::Member(object, "PhysicalAddress"), face.szMacAddress);
    face.bDhcpEnable = CheckedJson::IntOr(CheckedJson::Member(object, "DhcpEnable"));
    face.bDnsAutoGet = CheckedJson::IntOr(CheckedJson::Member(object, "DnsAutoGet"));
    face.nMTU = CheckedJson::IntOr(CheckedJson::Member(object, "MTU"));
    face.bEnable = CheckedJson::IntOr(CheckedJson::Member(object, "Enable"));
    face.bReservedIP = CheckedJson::IntOr(CheckedJson::Member(object, "EnableDhcpReservedIP"));
    face.emNetMode = wordToValue(kNetModes, CheckedJson::StringOrBoolText(CheckedJson::Member(object, "NetMode")));
    face.emNetType = wordToValue(kNetTypes, CheckedJson::StringOrBoolText(CheckedJson::Member(object, "Type")));
    const Value& dns = CheckedJson::Member(object, "DnsServers");
    for (int i = 0; i < 2; ++i) readText(dns.subscript(i), face.szDnsServers[i]);
    const Value& bonding = CheckedJson::Member(object, "Bonding");
    face.nBonding = bonding.isNull() ? -1 : (jsonread::truthy(bonding) ? 1 : 0);
}

void writeInterface(const tagCFG_NETWORK_INTERFACE& face, Value& object)
{
    setText(object["IPAddress"], face.szIP);
    setText(object["SubnetMask"], face.szSubnetMask);
    setText(object["DefaultGateway"], face.szDefGateway);
    setText(object["PhysicalAddress"], face.szMacAddress);
    object["DhcpEnable"] = face.bDhcpEnable != 0;
    object["DnsAutoGet"] = face.bDnsAutoGet != 0;
    object["EnableDhcpReservedIP"] = face.bReservedIP != 0;
    object["Enable"] = face.bEnable != 0;
    object["MTU"] = face.nMTU;
    object["NetMode"] = face.emNetMode >= 1 && face.emNetMode <= 4 ? kNetModes[face.emNetMode] : "";
    object["Type"] = face.emNetType >= 1 && face.emNetType <= 3 ? kNetTypes[face.emNetType] : "";
    for (int i = 0; i < 2 && strnlen(face.szDnsServers[i], 256) > 0; ++i)
        setBoundedText(object["DnsServers"][i], face.szDnsServers[i], 256);
    if (face.nBonding != -1) object["Bonding"] = face.nBonding != 0;
}

// The entry members of a multicast stream, copied between record versions.
#define ENTRY(member) PARAMCONVERT_MEMBER(tagCFG_MULTICAST_INFO, member, Plain)
const paramconvert::Member kEntryMembers[] = {
    ENTRY(bReserved), ENTRY(byReserved), ENTRY(bEnable),    ENTRY(szMulticastAddr),
    ENTRY(nPort),     ENTRY(szLocalAddr), ENTRY(nChannelID), ENTRY(nStreamType),
};
#undef ENTRY
const paramconvert::MemberTable kEntryTable{kEntryMembers, sizeof kEntryMembers / sizeof kEntryMembers[0]};

#define RTSP(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
const paramconvert::Member kRtspOutMembers[] = {
    RTSP(tagCFG_RTSP_INFO_OUT, bEnable),     RTSP(tagCFG_RTSP_INFO_OUT, nPort),
    RTSP(tagCFG_RTSP_INFO_OUT, nRtpStartPort), RTSP(tagCFG_RTSP_INFO_OUT, nRtpEndPort),
    RTSP(tagCFG_RTSP_INFO_OUT, bHttpEnable), RTSP(tagCFG_RTSP_INFO_OUT, nHttpPort),
};
const paramconvert::Member kRtspInMembers[] = {
    RTSP(tagCFG_RTSP_INFO_IN, bEnable),     RTSP(tagCFG_RTSP_INFO_IN, nPort),
    RTSP(tagCFG_RTSP_INFO_IN, nRtpStartPort), RTSP(tagCFG_RTSP_INFO_IN, nRtpEndPort),
    RTSP(tagCFG_RTSP_INFO_IN, bHttpEnable), RTSP(tagCFG_RTSP_INFO_IN, nHttpPort),
};
#undef RTSP
const paramconvert::MemberTable kRtspOutTable{kRtspOutMembers, 6};
const paramconvert::MemberTable kRtspInTable{kRtspInMembers, 6};

uint32_t sizeOf(int declared)
{
    return declared < 0 ? 0u : static_cast<uint32_t>(declared);
}

void readMulticast(const Value& entry, tagCFG_MULTICAST_INFO& info)
{
    info.nStructSize = sizeof info;
    info.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
    info.nPort = CheckedJson::IntOr(CheckedJson::Member(entry, "Port"));
    info.nChannelID = CheckedJson::IntOr(CheckedJson::Member(entry, "Channel"));
    const std::string type = CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "StreamType"));
    info.nStreamType = 0;
    for (int t = 0; t < 6; ++t)
        if (strcasecmp(type.c_str(), kStreamTypes[t]) == 0) info.nStreamType = t;
    readText(CheckedJson::Member(entry, "LocalAddr"), info.szLocalAddr);
    readText(CheckedJson::Member(entry, "MulticastAddr"), info.szMulticastAddr);
}

struct Group {
    const char* name;
    tagCFG_MULTICASTS_INFO tagCFG_MULTICASTS_INFO_OUT::*out;
    tagCFG_MULTICAST_INFO* tagCFG_MULTICASTS_INFO_IN::*list;
    int tagCFG_MULTICASTS_INFO_IN::*count;
};
const Group kGroups[] = {
    {"TS", &tagCFG_MULTICASTS_INFO_OUT::stuTSMulticast, &tagCFG_MULTICASTS_INFO_IN::pTSMulticast,
     &tagCFG_MULTICASTS_INFO_IN::nTSCount},
    {"RTP", &tagCFG_MULTICASTS_INFO_OUT::stuRTPMulticast, &tagCFG_MULTICASTS_INFO_IN::pRTPMulticast,
     &tagCFG_MULTICASTS_INFO_IN::nRTPCount},
    {"VAVU", &tagCFG_MULTICASTS_INFO_OUT::stuVAVUMulticast, &tagCFG_MULTICASTS_INFO_IN::pVAVUMulticast,
     &tagCFG_MULTICASTS_INFO_IN::nVAVUCount},
    {"RTPAudio", &tagCFG_MULTICASTS_INFO_OUT::stuRTPAudioMulticast, &tagCFG_MULTICASTS_INFO_IN::pRTPAudioMulticast,
     &tagCFG_MULTICASTS_INFO_IN::nRTPAudioCount},
};

} // namespace

void Net_Parse_Register_Info(const Value& server, tagCFG_REGISTER_SERVER_INFO& info)
{
    if (server.isNull()) return;
    if (present(server, "Enable")) info.bEnable = jsonread::truthy(CheckedJson::Member(server, "Enable")) ? 1 : 0;
    if (present(server, "DeviceID")) readText(CheckedJson::Member(server, "DeviceID"), info.szDeviceID);
    const Value& servers = CheckedJson::Member(server, "Servers");
    if (!servers.isArray()) return;
    info.nServersNum = static_cast<int>(std::min(servers.size(), static_cast<unsigned int>(kMaxRegisterServers)));
    for (int i = 0; i < info.nServersNum; ++i) {
        const Value& s = servers.subscript(i);
        if (present(s, "Port")) info.stuServers[i].nPort = CheckedJson::IntOr(CheckedJson::Member(s, "Port"));
        if (present(s, "Address")) readText(CheckedJson::Member(s, "Address"), info.stuServers[i].szAddress);
    }
}

void Net_Packet_Register_Info(const tagCFG_REGISTER_SERVER_INFO& info, Value& server)
{
    server["Enable"] = info.bEnable != 0;
    setText(server["DeviceID"], info.szDeviceID);
    // A count beyond the record's servers reads no further than they go.
    const int servers = std::max(0, std::min(info.nServersNum, kMaxRegisterServers));
    for (int i = 0; i < servers; ++i) {
        Value& s = server["Servers"][i];
        s["Port"] = info.stuServers[i].nPort;
        setText(s["Address"], info.stuServers[i].szAddress);
    }
}

int Net_Parse_StreamPolicy(const std::string& text)
{
    for (int i = 0; i < 4; ++i)
        if (strcasecmp(text.c_str(), kStreamPolicies[i]) == 0) return i + 1;
    return STREAM_POLICY_UNKNOWN;
}

void Net_Packet_StreamPolicy(int policy, Value& target)
{
    target = policy >= 1 && policy <= 4 ? Value(kStreamPolicies[policy - 1]) : Value();
}

std::string StreamTypeIntToStr(int type)
{
    return type >= 1 && type <= 5 ? kStreamTypes[type] : kStreamTypes[0];
}

void Packet_Multicast_Info(const tagCFG_MULTICAST_INFO& info, Value& entry)
{
    entry["Enable"] = info.bEnable != 0;
    setText(entry["MulticastAddr"], info.szMulticastAddr);
    entry["Port"] = info.nPort;
    setText(entry["LocalAddr"], info.szLocalAddr);
    entry["Channel"] = info.nChannelID;
    entry["StreamType"] = StreamTypeIntToStr(info.nStreamType);
}

void ConvertOutputParamRTSP(const tagCFG_RTSP_INFO_OUT* src, tagCFG_RTSP_INFO_OUT* dst)
{
    if (!src || !dst) return;
    paramconvert::convert(kRtspOutTable, reinterpret_cast<const unsigned char*>(src), sizeOf(src->dwSize),
                          reinterpret_cast<unsigned char*>(dst), sizeof *dst);
}

void ConvertInputParamRTSP(const tagCFG_RTSP_INFO_IN* src, tagCFG_RTSP_INFO_IN* dst)
{
    if (!src || !dst) return;
    paramconvert::convert(kRtspInTable, reinterpret_cast<const unsigned char*>(src),
                          std::min<uint32_t>(sizeOf(src->dwSize), sizeof *src), reinterpret_cast<unsigned char*>(dst),
                          sizeof *dst);
}

void ConverInputMulticastInfo(const tagCFG_MULTICAST_INFO* src, tagCFG_MULTICAST_INFO* dst)
{
    if (!src || !dst) return;
    paramconvert::convert(kEntryTable, reinterpret_cast<const unsigned char*>(src),
                          std::min<uint32_t>(sizeOf(src->nStructSize), sizeof *src), reinterpret_cast<unsigned char*>(dst),
                          sizeof *dst);
}

void ConverParamMulticast(const tagCFG_MULTICASTS_INFO* src, tagCFG_MULTICASTS_INFO* dst)
{
    if (!src || !dst || dst->nStructSize < static_cast<int>(sizeof *dst)) return;
    dst->nCount = src->nCount;
    const int count = std::max(0, std::min(src->nCount, kMaxMulticasts));
    for (int i = 0; i < count; ++i)
        paramconvert::convert(kEntryTable, reinterpret_cast<const unsigned char*>(&src->stuMultiInfo[i]),
                              std::min<uint32_t>(sizeOf(src->stuMultiInfo[i].nStructSize), sizeof src->stuMultiInfo[i]),
                              reinterpret_cast<unsigned char*>(&dst->stuMultiInfo[i]), sizeof dst->stuMultiInfo[i]);
}

void ConvertOutputParamMulticast(const tagCFG_MULTICASTS_INFO_OUT* src, tagCFG_MULTICASTS_INFO_OUT* dst)
{
    if (!src || !dst) return;
    for (const Group& g : kGroups) ConverParamMulticast(&(src->*g.out), &(dst->*g.out));
}

int Net_Network_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_NETWORK_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_NETWORK_INFO& info = *static_cast<tagCFG_NETWORK_INFO*>(out);
    readText(CheckedJson::Member(table, "Hostname"), info.szHostName);
    readText(CheckedJson::Member(table, "Domain"), info.szDomain);
    readText(CheckedJson::Member(table, "DefaultInterface"), info.szDefInterface);
    if (table.isObject()) {
        // Interfaces past the 32 records are dropped.
        for (const std::string& name : table.getMemberNames()) {
            const Value& object = CheckedJson::Member(table, name.c_str());
            if (!object.isObject() || object.size() == 0) continue;
            if (info.nInterfaceNum == kMaxInterfaces) break;
            readInterface(name, object, info.stuInterfaces[info.nInterfaceNum++]);
        }
    }
    return succeed(retLen, sizeof info) ? 1 : 0;
}

int Net_Network_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    if (in && inSize >= sizeof(tagCFG_NETWORK_INFO)) {
        const tagCFG_NETWORK_INFO& info = *static_cast<const tagCFG_NETWORK_INFO*>(in);
        setText(root["Hostname"], info.szHostName);
        setText(root["Domain"], info.szDomain);
        setText(root["DefaultInterface"], info.szDefInterface);
        const int count = std::max(0, std::min(info.nInterfaceNum, kMaxInterfaces));
        for (int i = 0; i < count; ++i) {
            const tagCFG_NETWORK_INTERFACE& face = info.stuInterfaces[i];
            Value name;
            setText(name, face.szName);
            writeInterface(face, root[CheckedJson::TextOr(name)]);
        }
    }
    return finish(root, out, outSize);
}

int Net_DVRIP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || !json[0] || outSize < sizeof(tagCFG_DVRIP_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_DVRIP_INFO& info = *static_cast<tagCFG_DVRIP_INFO*>(out);
    const struct {
        const char* name;
        int tagCFG_DVRIP_INFO::*field;
    } numbers[] = {{"TCPPort", &tagCFG_DVRIP_INFO::nTcpPort},
                   {"SSLPort", &tagCFG_DVRIP_INFO::nSSLPort},
                   {"MaxConnections", &tagCFG_DVRIP_INFO::nMaxConnections},
                   {"UDPPort", &tagCFG_DVRIP_INFO::nUDPPort},
                   {"MCASTPort", &tagCFG_DVRIP_INFO::nMCASTPort}};
    for (const auto& n : numbers)
        if (present(table, n.name)) info.*n.field = CheckedJson::IntOr(CheckedJson::Member(table, n.name));
    if (present(table, "MCASTEnable")) info.bMCASTEnable = jsonread::truthy(CheckedJson::Member(table, "MCASTEnable")) ? 1 : 0;
    if (present(table, "MCASTAddress")) readText(CheckedJson::Member(table, "MCASTAddress"), info.szMCASTAddress);
    const bool single = present(table, "RegisterServer");
    if (single) {
        info.nRegistersNum = 1;
        Net_Parse_Register_Info(CheckedJson::Member(table, "RegisterServer"), info.stuRegisters[0]);
    }
    const Value& extra = CheckedJson::Member(table, "RegisterServerEx");
    if (extra.isArray()) {
        const int room = single ? kMaxRegisters - 1 : kMaxRegisters;
        const int h = std::min(static_cast<int>(std::min(extra.size(), 1024u)), room);
        for (int i = 0; i < h; ++i) Net_Parse_Register_Info(extra.subscript(i), info.stuRegisters[info.nRegistersNum + i]);
        info.nRegistersNum += h;
    }
    if (present(table, "StreamPolicy"))
        info.emStreamPolicy = Net_Parse_StreamPolicy(CheckedJson::StringOrBoolText(CheckedJson::Member(table, "StreamPolicy")));
    return succeed(retLen, sizeof info) ? 1 : 0;
}

int Net_DVRIP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    if (in && inSize >= sizeof(tagCFG_DVRIP_INFO)) {
        const tagCFG_DVRIP_INFO& info = *static_cast<const tagCFG_DVRIP_INFO*>(in);
        root["TCPPort"] = info.nTcpPort;
        root["SSLPort"] = info.nSSLPort;
        root["MaxConnections"] = info.nMaxConnections;
        root["UDPPort"] = info.nUDPPort;
        root["MCASTPort"] = info.nMCASTPort;
        root["MCASTEnable"] = info.bMCASTEnable == 1;
        setText(root["MCASTAddress"], info.szMCASTAddress);
        const int registers = std::min(info.nRegistersNum, kMaxRegisters);
        if (registers >= 1) Net_Packet_Register_Info(info.stuRegisters[0], root["RegisterServer"]);
        for (int i = 0; i + 1 < registers; ++i) Net_Packet_Register_Info(info.stuRegisters[i + 1], root["RegisterServerEx"][i]);
        Net_Packet_StreamPolicy(info.emStreamPolicy, root["StreamPolicy"]);
    }
    return finish(root, out, outSize);
}

int Net_RTSP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_RTSP_INFO_OUT)) return 0;
    tagCFG_RTSP_INFO_OUT local{};
    local.dwSize = sizeof local;
    Value root;
    const bool parsed = codecframe::readReply(json, root, codecframe::Result::Ignored);
    const Value& table = codecframe::table(root);
    if (parsed && !table.isNull()) {
        if (present(table, "Enable")) local.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
        if (present(table, "Port")) local.nPort = CheckedJson::IntOr(CheckedJson::Member(table, "Port"));
        const Value& rtp = CheckedJson::Member(table, "RTP");
        if (present(rtp, "StartPort")) local.nRtpStartPort = CheckedJson::IntOr(CheckedJson::Member(rtp, "StartPort"));
        if (present(rtp, "EndPort")) local.nRtpEndPort = CheckedJson::IntOr(CheckedJson::Member(rtp, "EndPort"));
        const Value& http = CheckedJson::Member(table, "RtspOverHttp");
        if (present(http, "Enable")) local.bHttpEnable = jsonread::truthy(CheckedJson::Member(http, "Enable")) ? 1 : 0;
        if (present(http, "Port")) local.nHttpPort = CheckedJson::IntOr(CheckedJson::Member(http, "Port"));
    }
    ConvertOutputParamRTSP(&local, static_cast<tagCFG_RTSP_INFO_OUT*>(out));
    if (!parsed) return 0;
    return succeed(retLen, sizeof local) ? 1 : 0;
}

int Net_RTSP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_RTSP_INFO_IN)) return 0;
    tagCFG_RTSP_INFO_IN local{};
    local.dwSize = sizeof local;
    ConvertInputParamRTSP(static_cast<const tagCFG_RTSP_INFO_IN*>(in), &local);
    Value root;
    root["Enable"] = local.bEnable != 0;
    root["Port"] = local.nPort;
    root["RTP"]["StartPort"] = local.nRtpStartPort;
    root["RTP"]["EndPort"] = local.nRtpEndPort;
    root["RtspOverHttp"]["Enable"] = local.bHttpEnable != 0;
    root["RtspOverHttp"]["Port"] = local.nHttpPort;
    return finish(root, out, outSize);
}

int Net_Multicast_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_MULTICASTS_INFO_OUT)) return 0;
    // 536 KiB: on the heap, cleared.
    std::unique_ptr<tagCFG_MULTICASTS_INFO_OUT> local(new (std::nothrow) tagCFG_MULTICASTS_INFO_OUT());
    if (!local) return 0;
    local->dwSize = sizeof *local;
    for (const Group& g : kGroups) (local.get()->*g.out).nStructSize = sizeof(tagCFG_MULTICASTS_INFO);
    Value root;
    const bool parsed = codecframe::readReply(json, root, codecframe::Result::Ignored);
    const Value& table = codecframe::table(root);
    if (parsed && !CheckedJson::Member(root, "result").isNull() && !table.isNull()) {
        for (const Group& g : kGroups) {
            const Value& entries = CheckedJson::Member(table, g.name);
            if (!entries.isArray()) continue;
            tagCFG_MULTICASTS_INFO& group = local.get()->*g.out;
            group.nCount = static_cast<int>(std::min(entries.size(), static_cast<unsigned int>(kMaxMulticasts)));
            for (int i = 0; i < group.nCount; ++i) readMulticast(entries.subscript(i), group.stuMultiInfo[i]);
        }
    }
    ConvertOutputParamMulticast(local.get(), static_cast<tagCFG_MULTICASTS_INFO_OUT*>(out));
    if (!parsed) return 0;
    return succeed(retLen, sizeof *local) ? 1 : 0;
}

int Net_Multicast_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_MULTICASTS_INFO_IN)) return 0;
    const tagCFG_MULTICASTS_INFO_IN& caller = *static_cast<const tagCFG_MULTICASTS_INFO_IN*>(in);
    const uint32_t covered = sizeOf(caller.dwSize);
    Value root;
    for (const Group& g : kGroups) {
        // A group counts only when the caller's size reaches past its count;
        // the groups after one that does not are not looked at.
        const size_t end = reinterpret_cast<const char*>(&(caller.*g.count)) - reinterpret_cast<const char*>(&caller) +
                           sizeof(int);
        if (covered < end) break;
        const tagCFG_MULTICAST_INFO* list = caller.*g.list;
        const int count = std::min(caller.*g.count, kMaxMulticasts);
        if (!list || count <= 0) continue;
        const uint32_t stride = sizeOf(list->nStructSize);
        if (stride == 0) continue;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(list);
        for (int i = 0; i < count; ++i) {
            tagCFG_MULTICAST_INFO entry{};
            entry.nStructSize = sizeof entry;
            const unsigned char* from = bytes + static_cast<size_t>(i) * stride;
            paramconvert::convert(kEntryTable, from, std::min(paramconvert::declaredSizeWithin(from, stride),
                                                              static_cast<uint32_t>(sizeof entry)),
                                  reinterpret_cast<unsigned char*>(&entry), sizeof entry);
            Packet_Multicast_Info(entry, root[g.name][i]);
        }
    }
    return finish(root, out, outSize);
}
