#include "codec/NetworkStorage.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "ConfigText.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "codec/ParamConvert.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::present;

namespace {

constexpr int kMaxStorageEntries = 16;
constexpr int kMaxLimitChannels = 256;
constexpr int kSectionsPerChannel = 7 * 2;
const char* const kProtocols[] = {"FTP", "SMB", "ISCSI", "NFS"};
const char* const kEncodings[] = {"UTF-8", "GB2312"};
const char* const kClouds[] = {"", "BaiduCloud", "GoogleDrive", "Dropbox"};

template <size_t N>
int exactIndexFrom1(const char* const (&words)[N], const Value& value)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (size_t i = 1; i < N; ++i)
        if (text == words[i]) return static_cast<int>(i);
    return 0;
}

#define METADATA(member) PARAMCONVERT_MEMBER(__tagCFG_METADATA_SERVER, member, Plain)
const paramconvert::Member kMetaDataMembers[] = {
    METADATA(bEnable),    METADATA(szAddress),  METADATA(nPort),
    METADATA(szUserName), METADATA(szPassword), METADATA(szDeviceID),
};
#undef METADATA
const paramconvert::MemberTable kMetaDataTable{kMetaDataMembers, sizeof kMetaDataMembers / sizeof kMetaDataMembers[0]};

void convertMetaData(const __tagCFG_METADATA_SERVER* src, uint32_t srcRoom, __tagCFG_METADATA_SERVER* dst,
                     uint32_t dstRoom)
{
    paramconvert::convert(kMetaDataTable, reinterpret_cast<const unsigned char*>(src),
                          paramconvert::declaredSizeWithin(src, srcRoom), reinterpret_cast<unsigned char*>(dst),
                          paramconvert::declaredSizeWithin(dst, dstRoom));
}

// The text numbers the mask bits 1, 2, 0 where the record numbers them 0, 1, 2.
int maskFromText(int text)
{
    return ((text >> 1) & 1) | (((text >> 2) & 1) << 1) | ((text & 1) << 2);
}

int maskToText(int mask)
{
    return ((mask & 1) << 1) | (((mask >> 1) & 1) << 2) | ((mask >> 2) & 1);
}

void readServer(const Value& entry, tagCFG_NAS_SERVER_INFO& server)
{
    server.bEnable = CheckedJson::IntOr(CheckedJson::Member(entry, "Enable"));
    configtext::read(CheckedJson::Member(entry, "Name"), server.szName);
    server.emProtocol = exactIndexFrom1(kProtocols, CheckedJson::Member(entry, "Protocol"));
    configtext::read(CheckedJson::Member(entry, "Address"), server.szAddress);
    server.nPort = CheckedJson::IntOr(CheckedJson::Member(entry, "Port"));
    configtext::read(CheckedJson::Member(entry, "UserName"), server.szUserName);
    configtext::read(CheckedJson::Member(entry, "Password"), server.szPassword);
    configtext::read(CheckedJson::Member(entry, "Directory"), server.szDirectory);
    server.emCharEncoding = exactIndexFrom1(kEncodings, CheckedJson::Member(entry, "CharacterEncoding"));
    server.nTimeOut = CheckedJson::UIntOr(CheckedJson::Member(entry, "TimeOut"));
    server.nStreamID = CheckedJson::UIntOr(CheckedJson::Member(entry, "StreamID"));
    GetJsonTime(CheckedJson::Member(entry, "UpdateTime"), server.stuUpdateTime);
    if (present(entry, "CloudProtocol")) server.emCloudProtocol = exactIndexFrom1(kClouds, CheckedJson::Member(entry, "CloudProtocol"));
    if (present(entry, "SubDirectory")) configtext::read(CheckedJson::Member(entry, "SubDirectory"), server.szSubDirectory);
}

void writeServer(const tagCFG_NAS_SERVER_INFO& server, Value& node)
{
    node["Enable"] = server.bEnable != 0;
    setText(node["Name"], server.szName);
    node["Protocol"] = server.emProtocol >= 1 && server.emProtocol <= 3 ? kProtocols[server.emProtocol] : kProtocols[0];
    setText(node["Address"], server.szAddress);
    node["Port"] = server.nPort;
    setText(node["UserName"], server.szUserName);
    setText(node["Password"], server.szPassword);
    setText(node["Directory"], server.szDirectory);
    node["CharacterEncoding"] = kEncodings[server.emCharEncoding == EM_CFG_NAS_ENCODING_GB2312 ? 1 : 0];
    node["TimeOut"] = static_cast<int>(server.nTimeOut);
    node["StreamID"] = server.nStreamID;
    SetJsonTime(node["UpdateTime"], server.stuUpdateTime);
    if (server.emCloudProtocol >= 1 && server.emCloudProtocol <= 3) node["CloudProtocol"] = kClouds[server.emCloudProtocol];
    setText(node["SubDirectory"], server.szSubDirectory);
}

bool isIntegral(const Value& value)
{
    return value.type() == ::Json::intValue || value.type() == ::Json::uintValue || value.isBool();
}

// Channel blocks the caller's buffer holds; a negative capacity holds none.
int capacityOf(const tagCFG_REMOTE_STORAGELIMIT_ENTRY& entry)
{
    return entry.pstuChnTime && entry.nMaxChnCount > 0 ? entry.nMaxChnCount : 0;
}

void readLimit(const Value& object, tagCFG_REMOTE_STORAGELIMIT_ENTRY& entry)
{
    if (present(object, "Name")) parseJsonNodeToStr(CheckedJson::Member(object, "Name"), entry.szName, sizeof entry.szName);
    if (isIntegral(CheckedJson::Member(object, "FileLength"))) entry.nFileLength = CheckedJson::IntOr(CheckedJson::Member(object, "FileLength"));
    if (isIntegral(CheckedJson::Member(object, "Interval"))) entry.nInterval = CheckedJson::IntOr(CheckedJson::Member(object, "Interval"));
    // Without a schedule buffer the entry gets no channels, and the entries
    // after it are still read.
    const Value& channels = CheckedJson::Member(object, "Channels");
    entry.nChnCount = static_cast<int>(std::min(static_cast<unsigned int>(capacityOf(entry)), channels.size()));
    for (int c = 0; c < entry.nChnCount; ++c) {
        const Value& days = CheckedJson::Member(channels.subscript(c), "TimeSchedule");
        for (unsigned int d = 0; d < std::min(days.size(), 7u); ++d) {
            const Value& day = days.subscript(static_cast<int>(d));
            for (unsigned int s = 0; s < std::min(day.size(), 2u); ++s) {
                tagCFG_TIME_SECTION& section = entry.pstuChnTime[(c * 7 + d) * 2 + s];
                const Value& text = day.subscript(static_cast<int>(s));
                if (text.isString()) getTimeScheduleFromStr(section, CheckedJson::TextPtr(text));
                section.dwRecordMask = maskFromText(section.dwRecordMask);
            }
        }
    }
}

bool writeLimit(const tagCFG_REMOTE_STORAGELIMIT_ENTRY& entry, Value& node)
{
    setText(node["Name"], entry.szName);
    const int wanted = configtext::bounded(entry.nChnCount, kMaxLimitChannels);
    if (wanted > 0 && !entry.pstuChnTime) return false;
    // Never past the caller's buffer either.
    const int channels = std::min(wanted, std::max(entry.nMaxChnCount, 0));
    for (int c = 0; c < channels; ++c) {
        for (int d = 0; d < 7; ++d) {
            for (int s = 0; s < 2; ++s) {
                const tagCFG_TIME_SECTION& t = entry.pstuChnTime[c * kSectionsPerChannel + d * 2 + s];
                char text[96];
                snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", maskToText(t.dwRecordMask), t.nBeginHour,
                         t.nBeginMin, t.nBeginSec, t.nEndHour, t.nEndMin, t.nEndSec);
                node["Channels"].subscript(c)["TimeSchedule"].subscript(d).subscript(s) = text;
            }
        }
    }
    node["FileLength"] = entry.nFileLength;
    node["Interval"] = entry.nInterval;
    return true;
}

} // namespace

int Storage_NAS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_NAS_INFO_NEW)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    tagCFG_NAS_INFO_NEW& info = *static_cast<tagCFG_NAS_INFO_NEW*>(out);
    if (present(root, "NAS")) {
        info.nNasType = 0;
        const int parsed = Net_NAS_Parse(json, &info.stuNasOld, sizeof info.stuNasOld, nullptr);
        configtext::succeed(retLen, sizeof info);
        return parsed;
    }
    info.nNasType = 1;
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return 0;
    const Value& table = codecframe::table(root);
    if (table.isArray()) {
        const int n = static_cast<int>(std::min(table.size(), static_cast<unsigned int>(kMaxStorageEntries)));
        for (int i = 0; i < n; ++i) {
            // Slots follow the array: a null element leaves its slot cleared.
            if (table.subscript(i).isNull()) continue;
            readServer(table.subscript(i), info.stuNasServer[i]);
            ++info.nNasServerNum;
        }
    }
    return configtext::succeed(retLen, sizeof info);
}

int Storage_NAS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_NAS_INFO_NEW)) return 0;
    const tagCFG_NAS_INFO_NEW& info = *static_cast<const tagCFG_NAS_INFO_NEW*>(in);
    Value root;
    for (int i = 0; i < configtext::bounded(info.nNasServerNum, kMaxStorageEntries); ++i)
        writeServer(info.stuNasServer[i], root.subscript(i));
    return configtext::finish(root, out, outSize);
}

int MetaData_Server_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(__tagCFG_METADATA_SERVER)) return 0;
    __tagCFG_METADATA_SERVER local{};
    local.dwSize = sizeof local;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    local.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    configtext::read(CheckedJson::Member(table, "Address"), local.szAddress);
    local.nPort = CheckedJson::IntOr(CheckedJson::Member(table, "Port"));
    configtext::read(CheckedJson::Member(table, "UserName"), local.szUserName);
    configtext::read(CheckedJson::Member(table, "Password"), local.szPassword);
    configtext::read(CheckedJson::Member(table, "DeviceID"), local.szDeviceID);
    convertMetaData(&local, sizeof local, static_cast<__tagCFG_METADATA_SERVER*>(out), outSize);
    return configtext::succeed(retLen, sizeof local);
}

int MetaData_Server_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(uint32_t) || paramconvert::declaredSize(in) > inSize) return 0;
    __tagCFG_METADATA_SERVER local{};
    local.dwSize = sizeof local;
    convertMetaData(static_cast<const __tagCFG_METADATA_SERVER*>(in), inSize, &local, sizeof local);
    Value root;
    root["Enable"] = local.bEnable == 1;
    setText(root["Address"], local.szAddress);
    root["Port"] = local.nPort;
    setText(root["UserName"], local.szUserName);
    setText(root["Password"], local.szPassword);
    setText(root["DeviceID"], local.szDeviceID);
    return configtext::finish(root, out, outSize);
}

int Storage_RemoteLimit_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_REMOTE_STORAGELIMIT_GROUP)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_REMOTE_STORAGELIMIT_GROUP& group = *static_cast<tagCFG_REMOTE_STORAGELIMIT_GROUP*>(out);
    group.nLimitCount = static_cast<int>(std::min(table.size(), static_cast<unsigned int>(kMaxStorageEntries)));
    for (int i = 0; i < group.nLimitCount; ++i) readLimit(table.subscript(i), group.stuRemoteStorageLimit[i]);
    return configtext::succeed(retLen, sizeof group);
}

int Storage_RemoteLimit_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_REMOTE_STORAGELIMIT_GROUP)) return 0;
    const tagCFG_REMOTE_STORAGELIMIT_GROUP& group = *static_cast<const tagCFG_REMOTE_STORAGELIMIT_GROUP*>(in);
    Value root;
    for (int i = 0; i < configtext::bounded(group.nLimitCount, kMaxStorageEntries); ++i)
        if (!writeLimit(group.stuRemoteStorageLimit[i], root.subscript(i))) return 0;
    return configtext::finish(root, out, outSize);
}
