// The record and storage tables: the weekly record plan, the recorded
// stream, file hold time, overwriting, and the network-storage schedule. The
// legacy records keep record-type masks in their own bit order, the tables in
// theirs; the older text keeps the legacy order.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "TableConverters.h"
#include "config/LegacyNetworkStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"
#include "config/LegacySystemStructures.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace fix {

namespace {

const char* const kStreams[] = {"Main", "Extra1", "Extra2", "Extra3"};
const int kStreamCount = 4;

bool objectOrNull(const Json& table)
{
    return table.isObject() || table.isNull();
}

// The text elements [d][s] of a weekly plan, as far as the record's plan reaches.
template <class Visit>
void eachSectionText(const Json& plan, int sections, Visit visit)
{
    for (int d = 0; d < QX_WEEK_DAYS; ++d)
        for (int s = 0; s < sections; ++s) {
            const Json& text = plan[d][s];
            if (text.isString()) visit(d, s, CheckedJson::TextPtr(text));
        }
}

const Json& recordMember(const Json& root)
{
    return root["Record"];
}

int packRecordF5(const Context& context, Json& table)
{
    Json root;
    if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
    const Json& record = recordMember(root);
    if (Present(record, "PreRec")) table["PreRecord"] = CheckedJson::IntOr(record["PreRec"]);
    eachSectionText(record["TimeSection"], QX_DAY_SECTIONS, [&](int d, int s, const char* text) {
        tagQX_TSECT section{};
        CReqConfigProtocolFix::ParseNormalTime(section, text);
        CReqConfigProtocolFix::PacketRecordTime(section, table["TimeSection"][d][s]);
    });
    return kDone;
}

int parseRecordF5(const Context& context, const Json& table)
{
    Json root;
    if (!readF5(context.info.lpOutBuffer, context.info.dwOutBufferSize, root)) return kRefused;
    if (objectOrNull(table)) {
        Json& record = root["Record"];
        if (Present(table, "PreRecord")) record["PreRec"] = CheckedJson::IntOr(table["PreRecord"]);
        if (Present(table, "TimeSection"))
            eachSectionText(table["TimeSection"], QX_DAY_SECTIONS, [&](int d, int s, const char* text) {
                tagQX_TSECT section{};
                CReqConfigProtocolFix::ParseRecordTime(section, text);
                CReqConfigProtocolFix::PacketNormalTime(section, record["TimeSection"][d][s]);
            });
    }
    return writeF5(context.info, root);
}

int streamIndex(const Json& name)
{
    return indexOf(kStreams, kStreamCount, text(name), true);
}

// The legacy mask of a network-storage entry from its three type flags.
int entryMask(const QXDEV_FTP_CHANNEL_TIME& entry)
{
    return (entry.iTypeFlag0 == 1 ? 1 : 0) | (entry.iTypeFlag1 == 1 ? 2 : 0) | (entry.iTypeFlag2 == 1 ? 4 : 0);
}

std::string dayKey(const char* prefix, int entry)
{
    return prefix + std::to_string(entry);
}

int packStorageLimitF5(const Context& context, Json& table)
{
    Json root;
    if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
    const Json& nas = root["NAS"];
    Json& limits = table[0u];
    if (Present(nas, "FileLen")) limits["FileLength"] = nas["FileLen"];
    if (Present(nas, "Interval")) limits["Interval"] = nas["Interval"];
    const Json& channels = nas["ChnTime"];
    if (!channels.isArray() && !channels.isNull()) return kDone;
    // Missing members carry the previous section's mask and times over.
    tagQX_TSECT current{};
    for (::Json::ArrayIndex c = 0; c < channels.size(); ++c) {
        if (channels[c].isNull()) continue;
        for (int d = 0; d < QX_WEEK_DAYS; ++d)
            for (int k = 0; k < QX_FTP_DAY_ENTRIES; ++k) {
                const Json& day = channels[c][d];
                const Json& times = day[dayKey("Time", k)];
                if (!times.isNull()) CReqConfigProtocolFix::ParseNormalTimeEx(current, text(times).c_str());
                if (Present(day, dayKey("En", k).c_str())) current.iEnable = CheckedJson::IntOr(day[dayKey("En", k)]);
                CReqConfigProtocolFix::PacketNormalTime(current, limits["Channels"][c]["TimeSchedule"][d][k]);
            }
    }
    return kDone;
}

int parseStorageLimitF5(const Context& context, const Json& table)
{
    Json root;
    if (!readF5(context.info.lpOutBuffer, context.info.dwOutBufferSize, root)) return kRefused;
    const Json& limits = table[0u];
    const Json& channels = limits["Channels"];
    Json& nas = root["NAS"];
    if (channels.isArray() || channels.isNull()) {
        for (::Json::ArrayIndex c = 0; c < channels.size(); ++c) {
            if (channels[c].isNull()) continue;
            const Json& schedule = channels[c]["TimeSchedule"];
            bool scanned = true;
            eachSectionText(schedule, QX_FTP_DAY_ENTRIES, [&](int d, int k, const char* text) {
                tagQX_TSECT section{};
                if (!CReqConfigProtocolFix::ParseNormalTime(section, text)) {
                    scanned = false;
                    return;
                }
                Json& day = nas["ChnTime"][c][d];
                day[dayKey("En", k)] = section.iEnable;
                CReqConfigProtocolFix::PacketNormalTimeEx(section, day[dayKey("Time", k)]);
            });
            // A section that does not scan whole leaves the device's text as it was.
            if (!scanned) return kRefused;
        }
    }
    if (Present(limits, "FileLength")) nas["FileLen"] = limits["FileLength"];
    if (Present(limits, "Interval")) nas["Interval"] = CheckedJson::IntOr(limits["Interval"]);
    return writeF5(context.info, root);
}

} // namespace

int Packet_Record(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return packRecordF5(context, table);
    const QXDEV_RECORD_CFG* record = context.source<QXDEV_RECORD_CFG>();
    if (!record) return kRefused;
    if (!objectOrNull(table)) return kDone;
    table["PreRecord"] = record->byPreRecord;
    for (int d = 0; d < QX_WEEK_DAYS; ++d)
        for (int s = 0; s < QX_DAY_SECTIONS; ++s)
            CReqConfigProtocolFix::PacketRecordTime(record->stSect[d][s], table["TimeSection"][d][s]);
    return kDone;
}

int Parse_Record(const Context& context, const Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return parseRecordF5(context, table);
    QXDEV_RECORD_CFG* record = context.target<QXDEV_RECORD_CFG>();
    if (!record) return kRefused;
    if (!objectOrNull(table)) return kDone;
    if (Present(table, "PreRecord")) record->byPreRecord = static_cast<uint8_t>(CheckedJson::IntOr(table["PreRecord"]));
    eachSectionText(table["TimeSection"], QX_DAY_SECTIONS, [&](int d, int s, const char* text) {
        CReqConfigProtocolFix::ParseRecordTime(record->stSect[d][s], text);
    });
    return kDone;
}

int Packet_RecordSource(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) {
        Json root;
        if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
        const Json& record = recordMember(root);
        if (!Present(record, "Stream")) return kDone;
        const unsigned int stream = CheckedJson::UIntOr(record["Stream"]);
        if (stream < kStreamCount) table["VideoStream"] = kStreams[stream];
        return kDone;
    }
    const QXDEV_RECORD_CFG* record = context.source<QXDEV_RECORD_CFG>();
    if (!record) return kRefused;
    if (objectOrNull(table) && record->byStreamType < kStreamCount) table["VideoStream"] = kStreams[record->byStreamType];
    return kDone;
}

int Parse_RecordSource(const Context& context, const Json& table)
{
    const bool named = objectOrNull(table) && Present(table, "VideoStream");
    const int stream = named ? streamIndex(table["VideoStream"]) : -1;
    if (context.info.nType == CReqConfigProtocolFix::kF5) {
        Json root;
        if (!readF5(context.info.lpOutBuffer, context.info.dwOutBufferSize, root)) return kRefused;
        if (stream >= 0) root["Record"]["Stream"] = static_cast<unsigned int>(stream);
        return writeF5(context.info, root);
    }
    QXDEV_RECORD_CFG* record = context.target<QXDEV_RECORD_CFG>();
    if (!record) return kRefused;
    if (stream >= 0) record->byStreamType = static_cast<uint8_t>(stream);
    return kDone;
}

int Packet_StorageGlobal(const Context& context, Json& table)
{
    const QXDEV_AUTOMT_CFG* record = context.source<QXDEV_AUTOMT_CFG>();
    if (!record) return kRefused;
    table["FileHoldTime"] = record->byFileHoldTime;
    return kDone;
}

int Parse_StorageGlobal(const Context& context, const Json& table)
{
    QXDEV_AUTOMT_CFG* record = context.target<QXDEV_AUTOMT_CFG>();
    if (!record) return kRefused;
    if (Present(table, "FileHoldTime"))
        record->byFileHoldTime = static_cast<uint8_t>(CheckedJson::IntOr(table["FileHoldTime"]));
    return kDone;
}

int Packet_StorageGroup(const Context& context, Json& table)
{
    const QXDEV_SYSTEM_ATTR_CFG* record = context.source<QXDEV_SYSTEM_ATTR_CFG>();
    if (!record) return kRefused;
    Json& group = table[0u];
    group["Name"] = "ReadWrite";
    group["OverWrite"] = record->byOverWrite == 1;
    return kDone;
}

int Parse_StorageGroup(const Context& context, const Json& table)
{
    QXDEV_SYSTEM_ATTR_CFG* record = context.target<QXDEV_SYSTEM_ATTR_CFG>();
    if (!record) return kRefused;
    const Json& overwrite = table.isArray() ? table[0u]["OverWrite"] : table["OverWrite"];
    if (overwrite.isBool()) record->byOverWrite = CheckedJson::BoolOr(overwrite) ? 1 : 0;
    return kDone;
}

int Packet_RemoteStorageLimit(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) return packStorageLimitF5(context, table);
    const QXDEV_FTP_PROTO_CFG_EX* record = context.source<QXDEV_FTP_PROTO_CFG_EX>();
    if (!record) return kRefused;
    Json& limits = table[0u];
    for (int c = 0; c < QX_FTP_CHANNELS; ++c)
        for (int d = 0; d < QX_WEEK_DAYS; ++d)
            for (int k = 0; k < QX_FTP_DAY_ENTRIES; ++k) {
                const QXDEV_FTP_CHANNEL_TIME& entry = record->stChannelTime[c][d][k];
                tagQX_TSECT section = entry.stTime;
                section.iEnable = entryMask(entry);
                CReqConfigProtocolFix::PacketRecordTime(section, limits["Channels"][c]["TimeSchedule"][d][k]);
            }
    limits["FileLength"] = record->iFileLen;
    limits["Interval"] = record->iInterval;
    return kDone;
}

int Parse_RemoteStorageLimit(const Context& context, const Json& table)
{
    // Every mode but the binary one is the older text here.
    if (context.info.nType != CReqConfigProtocolFix::kBinary) return parseStorageLimitF5(context, table);
    QXDEV_FTP_PROTO_CFG_EX* record = context.target<QXDEV_FTP_PROTO_CFG_EX>();
    if (!record || (!table.isArray() && !table.isNull())) return kRefused;
    const Json& limits = table[0u];
    const Json& channels = limits["Channels"];
    if (channels.isArray() || channels.isNull()) {
        const int taken = channels.size() < QX_FTP_CHANNELS ? static_cast<int>(channels.size()) : QX_FTP_CHANNELS;
        for (int c = 0; c < taken; ++c) {
            if (channels[c].isNull()) continue;
            eachSectionText(channels[c]["TimeSchedule"], QX_FTP_DAY_ENTRIES, [&](int d, int k, const char* text) {
                QXDEV_FTP_CHANNEL_TIME& entry = record->stChannelTime[c][d][k];
                CReqConfigProtocolFix::ParseRecordTime(entry.stTime, text);
                entry.iTypeFlag0 = entry.stTime.iEnable & 1;
                entry.iTypeFlag1 = entry.stTime.iEnable >> 1 & 1;
                entry.iTypeFlag2 = entry.stTime.iEnable >> 2 & 1;
            });
        }
    }
    if (Present(limits, "FileLength")) record->iFileLen = CheckedJson::IntOr(limits["FileLength"]);
    if (Present(limits, "Interval")) record->iInterval = CheckedJson::IntOr(limits["Interval"]);
    return kDone;
}

} // namespace fix
