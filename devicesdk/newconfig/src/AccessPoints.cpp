// The wireless access points: the reader of one interface's work patterns
// and the member mapping of the whole "AccessPoint" table. Keys, passwords
// and PINs pass through these functions; none of them is ever logged.
#include <cstring>

#include "JsonMapping.h"
#include "JsonValueRules.h"
#include "newconfig/AccessPointReader.h"
#include "newconfig/OperateType.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const char* const kInterfaces[] = {"", "eth2", "wlan0", "apra0"};
const char* const kSsids[] = {"", "ssid", "ssid1"};
const char* const kLinkModes[] = {"", "Auto", "Ad-hoc", "Infrastructure"};
const char* const kAuthentications[] = {"", "OPEN", "WEP", "WPA PSK", "WPA2 PSK", "WPA", "WPA2"};
const char* const kEncryptions[] = {"", "NONE", "AUTO", "SHARED", "OPEN", "TKIP", "AES"};
const char* const kPowerModes[] = {"", "Low", "Middle", "High"};
const char* const kEapMethods[] = {"", "PEAP", "TLS", "TTLS"};
const char* const kEapAuthTypes[] = {"", "NONE", "PAP", "MSCHAP", "MSCHAPV2", "GTC"};
const char* const kWpsConnTypes[] = {"", "PushButton", "PinEnrollee", "PinReg"};
const char* const kFilterPolicies[] = {"", "white", "black"};
const int kPinEnrollee = 2;

using Pattern = tagNET_AP_WORKPATTERN;

// One member of a work pattern's object (`in` names the nested object
// holding it): a boolean, a number (read unsigned, written signed), a
// bounded text or an enumerated text.
struct Field {
    enum Kind { Bool, Number, Text, Enum } kind;
    const char* in;
    const char* name;
    size_t offset;
    size_t size = 0;                    // Text
    const char* const* names = nullptr; // Enum
    int count = 0;
};

#define AP_BOOL(in, name, f) Field{Field::Bool, in, name, offsetof(Pattern, f)}
#define AP_NUMBER(in, name, f) Field{Field::Number, in, name, offsetof(Pattern, f)}
#define AP_TEXT(in, name, f) Field{Field::Text, in, name, offsetof(Pattern, f), sizeof(Pattern::f)}
#define AP_ENUM(in, name, f, table) \
    Field{Field::Enum, in, name, offsetof(Pattern, f), 0, table, static_cast<int>(sizeof table / sizeof *table)}

// In the order a write sets them; the keys, the PIN and the filter list
// have rules of their own.
const Field kFields[] = {
    AP_BOOL(nullptr, "Enable", bEnable),
    AP_TEXT(nullptr, "SSID", szSSID),
    AP_BOOL(nullptr, "HideSSID", bHideSSID),
    AP_ENUM(nullptr, "LinkMode", emLinkMode, kLinkModes),
    AP_NUMBER(nullptr, "Priority", nPriority),
    AP_NUMBER(nullptr, "Channel", nWlanChannel),
    AP_NUMBER(nullptr, "ChannelBandwidth", nChannelBandwidth),
    AP_ENUM(nullptr, "Authentication", emAuthentication, kAuthentications),
    AP_ENUM(nullptr, "DataEncryption", emDataEncryption, kEncryptions),
    AP_ENUM(nullptr, "PowerMode", emPowerMode, kPowerModes),
    AP_BOOL(nullptr, "DhcpEnable", bDhcpEnable),
    AP_TEXT("DHCP", "StartIP", szStartIP),
    AP_TEXT("DHCP", "EndIP", szEndIP),
    AP_NUMBER("DHCP", "LeaseTime", nLeaseTime),
    AP_TEXT(nullptr, "IPAddress", szIPAddress),
    AP_TEXT(nullptr, "SubnetMask", szSubnetMask),
    AP_TEXT(nullptr, "DefaultGateway", szDefaultGateway),
    AP_NUMBER("WEP", "KeyID", nKeyID),
    AP_TEXT("WPA PSK", "Password", szPSKPassword),
    AP_ENUM("EAP", "Method", emEAPMethod, kEapMethods),
    AP_ENUM("EAP", "AuthType", emEAPAuthType, kEapAuthTypes),
    AP_TEXT("EAP", "Identity", szIdentity),
    AP_TEXT("EAP", "AnonymousID", szAnonymousID),
    AP_TEXT("EAP", "Password", szEAPPassword),
    AP_TEXT("EAP", "CaCert", szCaCert),
    AP_TEXT("EAP", "UserCert", szUserCert),
    AP_ENUM("WPS", "ConnType", emWPSConnType, kWpsConnTypes),
    AP_NUMBER("Filter", "MaxAccessNum", nMaxAccessNum),
    AP_BOOL("Filter", "Enable", bFilterEnable),
    AP_ENUM("Filter", "Policy", emFilterPolicy, kFilterPolicies),
};

int& wordAt(Pattern& p, size_t offset) { return *reinterpret_cast<int*>(reinterpret_cast<char*>(&p) + offset); }
int wordAt(const Pattern& p, size_t offset)
{
    int word = 0;
    memcpy(&word, reinterpret_cast<const char*>(&p) + offset, sizeof word);
    return word;
}

const Value& memberOf(const Value& pattern, const Field& f) { return f.in ? pattern[f.in][f.name] : pattern[f.name]; }
Value& memberOf(Value& pattern, const Field& f) { return f.in ? pattern[f.in][f.name] : pattern[f.name]; }

void readField(const Value& pattern, const Field& f, Pattern& out)
{
    const Value& v = memberOf(pattern, f);
    char* field = reinterpret_cast<char*>(&out) + f.offset;
    switch (f.kind) {
    case Field::Bool: wordAt(out, f.offset) = CheckedJson::BoolOr(v); break;
    case Field::Number: wordAt(out, f.offset) = static_cast<int>(CheckedJson::UIntOr(v)); break;
    case Field::Text: GetJsonString(v, field, static_cast<int>(f.size), true); break;
    case Field::Enum: {
        const std::string text = CheckedJson::TextOr(v);
        int at = 0;
        for (int i = 1; i < f.count && !at; ++i)
            if (text == f.names[i]) at = i;
        wordAt(out, f.offset) = at;
        break;
    }
    }
}

void writeField(Value& pattern, const Field& f, const Pattern& in)
{
    Value& v = memberOf(pattern, f);
    const char* field = reinterpret_cast<const char*>(&in) + f.offset;
    const int word = f.kind == Field::Text ? 0 : wordAt(in, f.offset);
    switch (f.kind) {
    case Field::Bool: v = word != 0; break;
    case Field::Number: v = word; break;
    case Field::Text: SetJsonString(v, std::string(field, strnlen(field, f.size)).c_str(), true); break;
    case Field::Enum: v = word >= 1 && word < f.count ? f.names[word] : ""; break;
    }
}

void writeWorkPattern(Value& pattern, const Pattern& in)
{
    for (const Field& f : kFields) {
        writeField(pattern, f, in);
        if (f.offset == offsetof(Pattern, nKeyID))
            for (unsigned int k = 0; k < 4; ++k) jsonrules::writeText(pattern["WEP"]["Keys"][k], in.szKeys[k]);
        if (f.offset == offsetof(Pattern, emWPSConnType) && in.emWPSConnType == kPinEnrollee)
            jsonrules::writeText(pattern["WPS"]["Pin"], in.szPin);
    }
    if (in.nMaxListNum <= 0 || !in.pstuFilterList) return;
    Value& list = pattern["Filter"]["List"];
    for (int i = 0; i < in.nMaxListNum; ++i) {
        const tagNET_AP_FILTER_ENTRY& entry = in.pstuFilterList[i];
        Value& item = list[static_cast<unsigned int>(i)];
        jsonrules::writeText(item["MAC"], entry.szMAC);
        item["Effective"] = static_cast<unsigned int>(entry.bEffective);
        jsonrules::writeText(item["Describe"], entry.szDescribe);
    }
}

void encodeAccessPoints(Value& table, const tagNET_NETAPP_ACCESSPOINT& info)
{
    const int interfaces = info.nAccessPointNum < 3 ? info.nAccessPointNum : 3;
    for (int i = 0; i < interfaces; ++i) {
        const tagNET_ACCESSPOINT_INFO& ap = info.stuAccessPoint[i];
        if (ap.emAccessPointType <= 0 || ap.emAccessPointType > 3) continue;
        Value& object = table[kInterfaces[ap.emAccessPointType]];
        const int patterns = ap.nWorkPatternNum < 2 ? ap.nWorkPatternNum : 2;
        for (int w = 0; w < patterns; ++w) {
            const Pattern& pattern = ap.stuWorkPattern[w];
            if (pattern.emSSIDType <= 0 || pattern.emSSIDType > 2) continue;
            writeWorkPattern(object[kSsids[pattern.emSSIDType]], pattern);
        }
    }
}

// The caller's filter arrays and their room go with the same positions of
// a cleared record, which the table then fills.
void decodeAccessPoints(const Value& table, tagNET_NETAPP_ACCESSPOINT& info)
{
    tagNET_NETAPP_ACCESSPOINT fresh;
    memset(&fresh, 0, sizeof fresh);
    fresh.dwSize = info.dwSize;
    for (int i = 0; i < 3; ++i)
        for (int w = 0; w < 2; ++w) {
            const Pattern& caller = info.stuAccessPoint[i].stuWorkPattern[w];
            fresh.stuAccessPoint[i].stuWorkPattern[w].pstuFilterList = caller.pstuFilterList;
            fresh.stuAccessPoint[i].stuWorkPattern[w].nMaxListNum = caller.nMaxListNum;
        }
    for (int kind = 1; kind <= 3 && table.isObject(); ++kind) {
        const Value& object = table[kInterfaces[kind]];
        if (object.isNull()) continue;
        tagNET_ACCESSPOINT_INFO& ap = fresh.stuAccessPoint[fresh.nAccessPointNum++];
        ap.emAccessPointType = kind;
        ParseAccessPointInfo(object, ap);
    }
    info = fresh;
}

const JsonMapping kAccessPointRows[] = {
    makeJsonMapping<tagNET_NETAPP_ACCESSPOINT, decodeAccessPoints, encodeAccessPoints>(
        NET_EM_CFG_NETAPP_ACCESSPOINT, EntryShape::Object, false, GetStart::FromCaller),
};

} // namespace

void ParseWorkPatternInfo(const Value& pattern, tagNET_AP_WORKPATTERN& out)
{
    for (const Field& f : kFields) readField(pattern, f, out);
    const Value& keys = pattern["WEP"]["Keys"];
    for (unsigned int k = 0; keys.isArray() && k < keys.size() && k < 4; ++k)
        jsonrules::readText(keys[k], out.szKeys[k]);
    if (out.emWPSConnType == kPinEnrollee) jsonrules::readText(pattern["WPS"]["Pin"], out.szPin);
    if (out.nMaxListNum <= 0 || !out.pstuFilterList) return;
    const Value& list = pattern["Filter"]["List"];
    const unsigned int items = list.isArray() ? list.size() : 0;
    out.nRetListNum = static_cast<int>(items < static_cast<unsigned int>(out.nMaxListNum) ? items : out.nMaxListNum);
    for (int j = 0; j < out.nRetListNum; ++j) {
        const Value& item = list[static_cast<unsigned int>(j)];
        tagNET_AP_FILTER_ENTRY& entry = out.pstuFilterList[j];
        jsonrules::readText(item["MAC"], entry.szMAC);
        entry.bEffective = CheckedJson::BoolOr(item["Effective"]);
        jsonrules::readText(item["Describe"], entry.szDescribe);
    }
}

void ParseAccessPointInfo(const Value& interfaceObject, tagNET_ACCESSPOINT_INFO& info)
{
    for (int type = 1; type <= 2; ++type) {
        const Value& pattern = interfaceObject[kSsids[type]];
        // A record whose two slots are taken gets nothing more.
        if (pattern.isNull() || info.nWorkPatternNum < 0 || info.nWorkPatternNum >= 2) continue;
        Pattern& out = info.stuWorkPattern[info.nWorkPatternNum++];
        out.emSSIDType = type;
        ParseWorkPatternInfo(pattern, out);
    }
}

JsonMappingList accessPointMappings() { return {kAccessPointRows, sizeof kAccessPointRows / sizeof kAccessPointRows[0]}; }

#undef AP_BOOL
#undef AP_ENUM
#undef AP_NUMBER
#undef AP_TEXT
