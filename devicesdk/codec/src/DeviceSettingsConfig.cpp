#include "codec/DeviceSettingsConfig.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

using configtext::present;
using configtext::readFixed;
using configtext::succeed;
using paramconvert::Member;
using paramconvert::MemberTable;
#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)

const Member dstTime[] = {PLAIN(AV_CFG_DSTTime, nYear), PLAIN(AV_CFG_DSTTime, nMonth), PLAIN(AV_CFG_DSTTime, nWeek),
                          PLAIN(AV_CFG_DSTTime, nDay),  PLAIN(AV_CFG_DSTTime, nHour),  PLAIN(AV_CFG_DSTTime, nMinute)};
const MemberTable kDstTimeMembers{dstTime, sizeof dstTime / sizeof dstTime[0]};
const Member locales[] = {
    PARAMCONVERT_MEMBER(AV_CFG_Locales, szTimeFormat, String),
    PLAIN(AV_CFG_Locales, bDSTEnable),
    PARAMCONVERT_MEMBER(AV_CFG_Locales, stuDstStart, Nested, &kDstTimeMembers),
    PARAMCONVERT_MEMBER(AV_CFG_Locales, stuDstEnd, Nested, &kDstTimeMembers),
};
const MemberTable kLocalesMembers{locales, sizeof locales / sizeof locales[0]};
const Member language[] = {PLAIN(AV_CFG_Language, emLanguage)};
const MemberTable kLanguageMembers{language, 1};
const Member accessFilter[] = {
    PLAIN(AV_CFG_AccessFilter, bEnable),
    PLAIN(AV_CFG_AccessFilter, nType),
    PLAIN(AV_CFG_AccessFilter, nTrustListNum),
    PARAMCONVERT_MEMBER(AV_CFG_AccessFilter, szTrustList, StringArray, nullptr, 1024),
    PLAIN(AV_CFG_AccessFilter, nBannedListNum),
    PARAMCONVERT_MEMBER(AV_CFG_AccessFilter, szBannedList, StringArray, nullptr, 1024),
    PLAIN(AV_CFG_AccessFilter, bTrustListEnable),
    PLAIN(AV_CFG_AccessFilter, bBannedListEnable),
};
const MemberTable kAccessFilterMembers{accessFilter, sizeof accessFilter / sizeof accessFilter[0]};
const Member autoMaintain[] = {
    PLAIN(AV_CFG_AutoMaintain, nAutoRebootDay),     PLAIN(AV_CFG_AutoMaintain, nAutoRebootHour),
    PLAIN(AV_CFG_AutoMaintain, nAutoRebootMinute),  PLAIN(AV_CFG_AutoMaintain, nAutoShutdownDay),
    PLAIN(AV_CFG_AutoMaintain, nAutoShutdownHour),  PLAIN(AV_CFG_AutoMaintain, nAutoShutdownMinute),
    PLAIN(AV_CFG_AutoMaintain, nAutoStartupDay),    PLAIN(AV_CFG_AutoMaintain, nAutoStartupHour),
    PLAIN(AV_CFG_AutoMaintain, nAutoStartupMinute), PLAIN(AV_CFG_AutoMaintain, bAutoRebootEnable),
};
const MemberTable kAutoMaintainMembers{autoMaintain, sizeof autoMaintain / sizeof autoMaintain[0]};
#undef PLAIN

const char* const g_pszLanguage[] = {
    "English",   "SimpChinese", "TradChinese", "Italian",  "Spanish",    "Japanese", "Russian",  "French",
    "German",    "Portugal",    "Turkey",      "Poland",   "Romanian",   "Hungarian", "Finnish", "Estonian",
    "Korean",    "Farsi",       "Dansk",       "Czechish", "Bulgaria",   "Slovakian", "Slovenia", "Croatian",
    "Dutch",     "Greek",       "Ukrainian",   "Swedish",  "Serbian",    "Vietnamese", "Lithuanian", "Filipino",
    "Arabic",    "Catalan",     "Latvian",     "Thai",     "Hebrew",     "Bosnian",
};
const int kLanguageCount = sizeof g_pszLanguage / sizeof g_pszLanguage[0];

const char* const kDstMembers[] = {"Year", "Month", "Week", "Day", "Hour", "Minute"};

// A complete record, cleared, with every size field set; on the heap (the
// access filter is 200 KiB).
template <class Record>
std::unique_ptr<Record> blankOnHeap()
{
    std::unique_ptr<Record> record(new (std::nothrow) Record);
    if (!record) return record;
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    record->nStructSize = sizeof(Record);
    return record;
}
template <>
std::unique_ptr<AV_CFG_Locales> blankOnHeap<AV_CFG_Locales>()
{
    std::unique_ptr<AV_CFG_Locales> record(new (std::nothrow) AV_CFG_Locales{});
    if (!record) return record;
    record->nStructSize = sizeof(AV_CFG_Locales);
    record->stuDstStart.nStructSize = record->stuDstEnd.nStructSize = sizeof(AV_CFG_DSTTime);
    return record;
}

// One size-versioned record: a null table reports 0, `accept` decides the
// table's kind, the caller's record gets what both sizes reach.
template <class Record, class Accept, class Fill>
int parseOne(const char* json, void* out, unsigned int outSize, unsigned int* retLen, const MemberTable& members,
             Accept accept, Fill fill)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(int32_t)) return 0;
    const uint32_t size = paramconvert::declaredSize(out);
    if (size == 0 || size > outSize) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return succeed(retLen, 0) ? 1 : 0;
    if (!accept(table)) return 0;
    auto local = blankOnHeap<Record>();
    if (!local) return 0;
    fill(table, *local);
    paramconvert::convert(members, reinterpret_cast<const unsigned char*>(local.get()), sizeof(Record),
                          static_cast<unsigned char*>(out), size);
    return succeed(retLen, size) ? 1 : 0;
}

template <class Record, class Write>
int packOne(const void* in, unsigned int inSize, char* out, unsigned int outSize, const MemberTable& members,
            Write write)
{
    if (!out || outSize == 0) return 0;
    Value root;
    const uint32_t size = in && inSize >= sizeof(int32_t) ? paramconvert::declaredSize(in) : 0;
    if (size != 0 && inSize >= size) {
        auto local = blankOnHeap<Record>();
        if (!local) return 0;
        paramconvert::convert(members, static_cast<const unsigned char*>(in), size,
                              reinterpret_cast<unsigned char*>(local.get()), sizeof(Record));
        write(*local, root);
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

bool isObject(const Value& table)
{
    return table.isObject();
}

void readDst(const Value& value, AV_CFG_DSTTime& time)
{
    int* fields = &time.nYear;
    for (int i = 0; i < 6; ++i) fields[i] = CfgAsInt(CheckedJson::Member(value, kDstMembers[i]));
}

void writeDst(const AV_CFG_DSTTime& time, Value& value)
{
    const int* fields = &time.nYear;
    for (int i = 0; i < 6; ++i) value[kDstMembers[i]] = fields[i];
}

// Entries of a list and their enables.
void readList(const Value& table, const char* listName, const char* enableName, int& count, char (*entries)[96],
              int* enables)
{
    const Value& list = CheckedJson::Member(table, listName);
    if (list.isArray()) {
        count = std::min(static_cast<int>(list.size()), 1024);
        for (int i = 0; i < count; ++i) GetJsonString(list.subscript(i), entries[i], 96, false);
    }
    const Value& flags = CheckedJson::Member(table, enableName);
    if (!flags.isNull()) {
        const int flagCount = flags.isArray() ? std::min(static_cast<int>(flags.size()), 1024) : 0;
        for (int i = 0; i < flagCount; ++i) enables[i] = jsonread::truthy(flags.subscript(i)) ? 1 : 0;
    }
}

void writeList(Value& table, const char* listName, const char* enableName, int count, const char (*entries)[96],
               const int* enables)
{
    const unsigned int n = std::min(static_cast<unsigned int>(count), 1024u);
    Value& list = table[listName] = Value(::Json::arrayValue);
    for (unsigned int i = 0; i < n; ++i) list.append(std::string(entries[i], strnlen(entries[i], 96)));
    for (unsigned int i = 0; i < n; ++i) table[enableName].subscript(static_cast<int>(i)) = enables[i] != 0;
}

const struct {
    const char* name;
    int AV_CFG_AutoMaintain::*field;
} kMaintain[] = {
    {"AutoRebootDay", &AV_CFG_AutoMaintain::nAutoRebootDay},
    {"AutoRebootHour", &AV_CFG_AutoMaintain::nAutoRebootHour},
    {"AutoRebootMinute", &AV_CFG_AutoMaintain::nAutoRebootMinute},
    {"AutoShutdownDay", &AV_CFG_AutoMaintain::nAutoShutdownDay},
    {"AutoShutdownHour", &AV_CFG_AutoMaintain::nAutoShutdownHour},
    {"AutoShutdownMinute", &AV_CFG_AutoMaintain::nAutoShutdownMinute},
    {"AutoStartUpDay", &AV_CFG_AutoMaintain::nAutoStartupDay},
    {"AutoStartUpHour", &AV_CFG_AutoMaintain::nAutoStartupHour},
    {"AutoStartUpMinute", &AV_CFG_AutoMaintain::nAutoStartupMinute},
};

} // namespace

void InterfaceParamConvert(const AV_CFG_Locales* src, AV_CFG_Locales* dst)
{
    paramconvert::convertRecord(kLocalesMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_Language* src, AV_CFG_Language* dst)
{
    paramconvert::convertRecord(kLanguageMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_AccessFilter* src, AV_CFG_AccessFilter* dst)
{
    paramconvert::convertRecord(kAccessFilterMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_AutoMaintain* src, AV_CFG_AutoMaintain* dst)
{
    paramconvert::convertRecord(kAutoMaintainMembers, src, dst);
}

int Device_Locales_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseOne<AV_CFG_Locales>(json, out, outSize, retLen, kLocalesMembers, isObject,
                                    [](const Value& table, AV_CFG_Locales& locales) {
                                        GetJsonString(table["TimeFormat"], locales.szTimeFormat,
                                                      sizeof locales.szTimeFormat, true);
                                        locales.bDSTEnable = jsonread::truthy(table["DSTEnable"]) ? 1 : 0;
                                        readDst(table["DSTStart"], locales.stuDstStart);
                                        readDst(table["DSTEnd"], locales.stuDstEnd);
                                    });
}

int Device_Locales_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packOne<AV_CFG_Locales>(in, inSize, out, outSize, kLocalesMembers,
                                   [](const AV_CFG_Locales& locales, Value& root) {
                                       setText(root["TimeFormat"], locales.szTimeFormat, true);
                                       root["DSTEnable"] = locales.bDSTEnable != 0;
                                       writeDst(locales.stuDstStart, root["DSTStart"]);
                                       writeDst(locales.stuDstEnd, root["DSTEnd"]);
                                   });
}

int Device_Language_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseOne<AV_CFG_Language>(
        json, out, outSize, retLen, kLanguageMembers, [](const Value& table) { return table.isString(); },
        [](const Value& table, AV_CFG_Language& language) {
            const std::string name = CheckedJson::TextOr(table);
            for (int i = kLanguageCount - 1; i >= 0; --i)
                if (strcasecmp(name.c_str(), g_pszLanguage[i]) == 0) language.emLanguage = i;
        });
}

int Device_Language_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packOne<AV_CFG_Language>(in, inSize, out, outSize, kLanguageMembers,
                                    [](const AV_CFG_Language& language, Value& root) {
                                        if (language.emLanguage >= 0 && language.emLanguage < kLanguageCount)
                                            root = g_pszLanguage[language.emLanguage];
                                    });
}

int Device_AccesFilter_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseOne<AV_CFG_AccessFilter>(json, out, outSize, retLen, kAccessFilterMembers, isObject,
                                         [](const Value& table, AV_CFG_AccessFilter& filter) {
                                             filter.bEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
                                             filter.nType = CheckedJson::StringOrBoolText(table["Type"]) == "TrustList" ? 1 : 0;
                                             readList(table, "TrustList", "TrustEnable", filter.nTrustListNum,
                                                      filter.szTrustList, filter.bTrustListEnable);
                                             readList(table, "BannedList", "BannedEnable", filter.nBannedListNum,
                                                      filter.szBannedList, filter.bBannedListEnable);
                                         });
}

int Device_AccesFilter_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packOne<AV_CFG_AccessFilter>(in, inSize, out, outSize, kAccessFilterMembers,
                                        [](const AV_CFG_AccessFilter& filter, Value& root) {
                                            root["Enable"] = filter.bEnable != 0;
                                            root["Type"] = filter.nType ? "TrustList" : "BannedList";
                                            writeList(root, "TrustList", "TrustEnable", filter.nTrustListNum,
                                                      filter.szTrustList, filter.bTrustListEnable);
                                            writeList(root, "BannedList", "BannedEnable", filter.nBannedListNum,
                                                      filter.szBannedList, filter.bBannedListEnable);
                                        });
}

int Device_AutoMaintain_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseOne<AV_CFG_AutoMaintain>(json, out, outSize, retLen, kAutoMaintainMembers, isObject,
                                         [](const Value& table, AV_CFG_AutoMaintain& maintain) {
                                             for (const auto& m : kMaintain) maintain.*m.field = CfgAsInt(table[m.name]);
                                             maintain.bAutoRebootEnable =
                                                 jsonread::truthy(table["AutoRebootEnable"]) ? 1 : 0;
                                         });
}

int Device_AutoMaintain_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packOne<AV_CFG_AutoMaintain>(in, inSize, out, outSize, kAutoMaintainMembers,
                                        [](const AV_CFG_AutoMaintain& maintain, Value& root) {
                                            for (const auto& m : kMaintain) root[m.name] = maintain.*m.field;
                                            root["AutoRebootEnable"] = maintain.bAutoRebootEnable != 0;
                                        });
}

int Device_ClientCustomData_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readFixed(json, out, outSize, sizeof(tagCFG_CLIENT_CUSTOM_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    if (!table.isObject()) return 0;
    auto& info = *static_cast<tagCFG_CLIENT_CUSTOM_INFO*>(out);
    GetJsonString(table["Description"], info.szDescription, sizeof info.szDescription, true);
    if (info.pData && info.nDataLen > 0) GetJsonString(table["Data"], info.pData, info.nDataLen, true);
    const Value& binary = table["Binary"];
    info.bBinaryData = binary.isArray() ? 1 : 0;
    if (binary.isArray()) {
        info.nBinaryNum = std::min(static_cast<int>(binary.size()), 128);
        for (int i = 0; i < info.nBinaryNum; ++i) info.nBinary[i] = CheckedJson::UIntOr(binary.subscript(i));
    }
    return succeed(retLen, sizeof info) ? 1 : 0;
}

int Device_ClientCustomData_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize != sizeof(tagCFG_CLIENT_CUSTOM_INFO)) return 0;
    const auto& info = *static_cast<const tagCFG_CLIENT_CUSTOM_INFO*>(in);
    Value root;
    root["Description"] = std::string(info.szDescription, strnlen(info.szDescription, sizeof info.szDescription));
    // Never past the caller's buffer, whether or not its text ends in it.
    if (info.pData) root["Data"] = std::string(info.pData, strnlen(info.pData, std::max(info.nDataLen, 0)));
    if (info.bBinaryData) {
        Value& binary = root["Binary"] = Value(::Json::arrayValue);
        const unsigned int count = std::min(static_cast<unsigned int>(info.nBinaryNum), 128u);
        for (unsigned int i = 0; i < count; ++i) binary.append(static_cast<int>(info.nBinary[i]));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Device_KeepAlive_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readFixed(json, out, outSize, sizeof(tagCFG_DEVICE_KEEPALIVE_SETTING), root)) return 0;
    const Value& table = codecframe::table(root);
    auto& keepAlive = *static_cast<tagCFG_DEVICE_KEEPALIVE_SETTING*>(out);
    if (table.isObject()) {
        if (present(table, "Enable")) keepAlive.bEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
        if (present(table, "Interval")) keepAlive.nInterval = CfgAsInt(table["Interval"]);
        if (present(table, "FailTimes")) keepAlive.nFailTimes = CfgAsInt(table["FailTimes"]);
        if (present(table, "WaitBootTime")) keepAlive.nWaitBootTime = CfgAsInt(table["WaitBootTime"]);
    }
    return succeed(retLen, sizeof keepAlive) ? 1 : 0;
}

int Device_KeepAlive_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    using KeepAlive = tagCFG_DEVICE_KEEPALIVE_SETTING;
    if (!in || !out || outSize == 0) return 0;
    std::memset(out, 0, outSize);
    const auto* keepAlive = static_cast<const KeepAlive*>(in);
    if (inSize >= offsetof(KeepAlive, nInterval) + sizeof(int) && keepAlive->nInterval < 10) return 0;
    Value root;
    if (inSize >= sizeof(KeepAlive)) {
        root["Enable"] = keepAlive->bEnable != 0;
        root["Interval"] = keepAlive->nInterval;
        root["FailTimes"] = keepAlive->nFailTimes;
        root["WaitBootTime"] = keepAlive->nWaitBootTime;
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Device_NTP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readFixed(json, out, outSize, sizeof(tagCFG_NTP_SETTING), root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    auto& ntp = *static_cast<tagCFG_NTP_SETTING*>(out);
    if (present(table, "Enable")) ntp.bEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
    if (present(table, "Address")) GetJsonString(table["Address"], ntp.szAddress, sizeof ntp.szAddress, true);
    if (present(table, "Port")) ntp.nPort = CfgAsInt(table["Port"]);
    if (present(table, "UpdatePeriod")) ntp.nUpdatePeriod = static_cast<int>(CheckedJson::UIntOr(table["UpdatePeriod"]));
    if (present(table, "TimeZone")) ntp.emTimeZone = static_cast<int>(CheckedJson::UIntOr(table["TimeZone"]));
    if (present(table, "TimeZoneDesc"))
        GetJsonString(table["TimeZoneDesc"], ntp.szTimeZoneDesc, sizeof ntp.szTimeZoneDesc, true);
    const Value& servers = CheckedJson::Member(table, "ServerList");
    if (servers.isArray()) {
        ntp.nStandbyServerNum = std::min(static_cast<int>(servers.size()), 4);
        for (int i = 0; i < ntp.nStandbyServerNum; ++i) {
            const Value& entry = servers.subscript(i);
            tagCFG_NTP_STANDBY_SERVER& server = ntp.stuStandbyServers[i];
            server.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
            GetJsonString(CheckedJson::Member(entry, "Address"), server.szAddress, sizeof server.szAddress, true);
            server.nPort = CfgAsInt(CheckedJson::Member(entry, "Port"));
        }
    }
    return succeed(retLen, sizeof ntp) ? 1 : 0;
}

int Device_NTP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize != sizeof(tagCFG_NTP_SETTING)) return 0;
    const auto& ntp = *static_cast<const tagCFG_NTP_SETTING*>(in);
    Value root;
    root["Enable"] = ntp.bEnable != 0;
    setText(root["Address"], ntp.szAddress, true);
    root["Port"] = ntp.nPort;
    root["UpdatePeriod"] = ntp.nUpdatePeriod;
    root["TimeZone"] = static_cast<unsigned int>(ntp.emTimeZone);
    setText(root["TimeZoneDesc"], ntp.szTimeZoneDesc, true);
    for (int i = 0; i < std::min(ntp.nStandbyServerNum, 4); ++i) {
        Value& entry = root["ServerList"].subscript(i);
        entry["Enable"] = ntp.stuStandbyServers[i].bEnable != 0;
        setText(entry["Address"], ntp.stuStandbyServers[i].szAddress, true);
        entry["Port"] = ntp.stuStandbyServers[i].nPort;
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}
