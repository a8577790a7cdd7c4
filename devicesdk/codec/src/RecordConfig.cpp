#include "codec/RecordConfig.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "FixedForm.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::intWhenPresent;

namespace {

// Record kinds: the device's bit in the section text and the SDK's in
// dwRecordMask. Bits not listed are dropped both ways.
const struct {
    uint32_t device;
    uint32_t sdk;
} kRecordKindBits[] = {{1, 4}, {2, 1}, {4, 2}, {16, 8}, {64, 64}};

uint32_t mapMask(uint32_t mask, bool toSdk)
{
    uint32_t mapped = 0;
    for (const auto& bit : kRecordKindBits)
        if (mask & (toSdk ? bit.device : bit.sdk)) mapped |= toSdk ? bit.sdk : bit.device;
    return mapped;
}

// A row of six sections; entries that are not texts stay as they were.
void parseSectionRow(const Value& row, tagCFG_TIME_SECTION* sections)
{
    for (int s = 0; s < 6; ++s) {
        const Value& text = row.subscript(s);
        if (!text.isString()) continue;
        getTimeScheduleFromStr(sections[s], CheckedJson::TextPtr(text));
        sections[s].dwRecordMask = static_cast<int>(mapMask(static_cast<uint32_t>(sections[s].dwRecordMask), true));
    }
}

void packSectionRow(Value& row, const tagCFG_TIME_SECTION* sections)
{
    for (int s = 0; s < 6; ++s) {
        tagCFG_TIME_SECTION device = sections[s];
        device.dwRecordMask = static_cast<int>(mapMask(static_cast<uint32_t>(device.dwRecordMask), false));
        TimeSection::pack(row.subscript(s), device);
    }
}

void ParseRecord(const Value& table, tagCFG_RECORD_INFO& record)
{
    record.nProtocolVer = 3;
    record.nPreRecTime = CfgAsInt(table["PreRecord"]);
    record.bRedundancyEn = jsonread::truthy(table["Redundancy"]) ? 1 : 0;
    const Value& rows = table["TimeSection"];
    for (int d = 0; d < 7; ++d) parseSectionRow(rows.subscript(d), record.stuTimeSection[d]);
    record.bHolidayValid = rows.isArray() && rows.size() >= 8 ? 1 : 0;
    if (record.bHolidayValid) {
        parseSectionRow(rows.subscript(7), record.stuHolTimeSection);
        record.bHolidayEnable = jsonread::truthy(table["HolidayEnable"]) ? 1 : 0;
    }
    if (!table["Stream"].isNull()) record.nStreamType = static_cast<int>(CheckedJson::UIntOr(table["Stream"]));
}

void PacketRecord(const tagCFG_RECORD_INFO& record, Value& table)
{
    table["PreRecord"] = record.nPreRecTime;
    table["Redundancy"] = record.bRedundancyEn != 0;
    Value& rows = table["TimeSection"];
    for (int d = 0; d < 7; ++d) packSectionRow(rows.subscript(d), record.stuTimeSection[d]);
    if (record.bHolidayValid) {
        table["HolidayEnable"] = record.bHolidayEnable != 0;
        packSectionRow(rows.subscript(7), record.stuHolTimeSection);
    }
    if (record.nStreamType >= 0) table["Stream"] = record.nStreamType;
}

// A member's text into a field, only when the member is there.
void textWhenPresent(const Value& value, char* field, int width)
{
    if (!value.isNull()) GetJsonString(value, field, width, true);
}

// The case texts with their overlay flags, in the table's order.
struct CaseMember {
    const char* name;
    char (tagCFG_JUDICATURE_INFO::*text)[256];
    int tagCFG_JUDICATURE_INFO::*osd;
    bool flagIsBoolean;
};
const CaseMember kCaseMembers[] = {
    {"CaseNo", &tagCFG_JUDICATURE_INFO::szCaseNo, &tagCFG_JUDICATURE_INFO::bCaseNoOsdEn, false},
    {"Title", &tagCFG_JUDICATURE_INFO::szCaseTitle, &tagCFG_JUDICATURE_INFO::bCaseTitleOsdEn, false},
    {"OfficialMan", &tagCFG_JUDICATURE_INFO::szOfficer, &tagCFG_JUDICATURE_INFO::bOfficerOsdEn, true},
    {"Position", &tagCFG_JUDICATURE_INFO::szLocation, &tagCFG_JUDICATURE_INFO::bLocationOsdEn, false},
    {"RelatedMan", &tagCFG_JUDICATURE_INFO::szRelatedMan, &tagCFG_JUDICATURE_INFO::bRelatedManOsdEn, false},
    {"DiskNo", &tagCFG_JUDICATURE_INFO::szDiskNo, &tagCFG_JUDICATURE_INFO::bDiskNoOsdEn, false},
};

void JudicatureParse(const Value& table, tagCFG_JUDICATURE_INFO& info)
{
    textWhenPresent(table["DiskPassword"], info.szDiskPassword, sizeof info.szDiskPassword);
    textWhenPresent(table["Password"], info.szPassword, sizeof info.szPassword);
    intWhenPresent(table["PasswordLen"], info.nPasswordLen);
    const Value& caseTable = table["Case"];
    for (const CaseMember& member : kCaseMembers) {
        const Value& entry = caseTable[member.name];
        textWhenPresent(entry["Text"], info.*member.text, sizeof(info.*member.text));
        const Value& osd = entry["OsdEnable"];
        if (!osd.isNull()) info.*member.osd = member.flagIsBoolean ? (jsonread::truthy(osd) ? 1 : 0) : CfgAsInt(osd);
    }
    const Value& custom = table["CustomCase"];
    info.bCustomCase = custom.isNull() ? 0 : 1;
    if (custom.isArray()) {
        info.nCustomCase = static_cast<int>(std::min(custom.size(), 16u));
        for (int i = 0; i < info.nCustomCase; ++i) {
            const Value& entry = custom.subscript(i);
            tagCFG_JUDICATURE_CUSTOMCASE& field = info.stuCustomCases[i];
            textWhenPresent(entry["Title"], field.szCaseTitle, sizeof field.szCaseTitle);
            textWhenPresent(entry["Text"], field.szCaseContent, sizeof field.szCaseContent);
            intWhenPresent(entry["OsdEnable"], field.bCaseNoOsdEn);
        }
    }
    if (!table["DataCheck"].isNull()) intWhenPresent(table["DataCheck"]["OsdEnable"], info.bDataCheckOsdEn);
    intWhenPresent(table["AttachFileEn"], info.bAttachFileEn);
    // Only a start time the caller has set up is read (its size field).
    if (!table["StartTime"].isNull() && info.stuStartTime.nStructSize == static_cast<int>(sizeof(tagCFG_NET_TIME)))
        JsonTime::parse(table["StartTime"], info.stuStartTime);
    intWhenPresent(table["Period"], info.nPeriod);
}

void JudicaturePacket(const tagCFG_JUDICATURE_INFO& info, Value& table)
{
    SetJsonString(table["DiskPassword"], info.szDiskPassword, true);
    SetJsonString(table["Password"], info.szPassword, true);
    table["PasswordLen"] = info.nPasswordLen;
    if (info.bCustomCase == 0) {
        for (const CaseMember& member : kCaseMembers) {
            Value& entry = table["Case"][member.name];
            SetJsonString(entry["Text"], info.*member.text, true);
            entry["OsdEnable"] = info.*member.osd == 1;
        }
    } else if (info.nCustomCase > 0) {
        const int count = std::min(info.nCustomCase, 16);
        for (int i = 0; i < count; ++i) {
            const tagCFG_JUDICATURE_CUSTOMCASE& field = info.stuCustomCases[i];
            Value& entry = table["CustomCase"].subscript(i);
            SetJsonString(entry["Title"], field.szCaseTitle, true);
            SetJsonString(entry["Text"], field.szCaseContent, true);
            entry["OsdEnable"] = field.bCaseNoOsdEn == 1;
        }
    }
    table["DataCheck"]["OsdEnable"] = info.bDataCheckOsdEn == 1;
    table["AttachFileEn"] = info.bAttachFileEn == 1;
    if (info.stuStartTime.nStructSize == static_cast<int>(sizeof(tagCFG_NET_TIME)))
        JsonTime::pack(table["StartTime"], info.stuStartTime);
    else
        table["StartTime"] = Value();
    table["Period"] = info.nPeriod;
}

void Holiday_Schedule_Parse_Single(const Value& entry, tagCFG_HOLIDAY_SCHEDULE& schedule)
{
    if (entry.isNull()) return;
    schedule.nChannel = CfgAsInt(entry["Chn"]) - 1;
    schedule.bEnable = CfgAsInt(entry["En"]);
    const Value& months = entry["MonthSchedule"];
    for (unsigned int m = 0; m < std::min(months.size(), 12u); ++m)
        schedule.dwMonthSchedule[m] = CheckedJson::UIntOr(months.subscript(static_cast<int>(m)));
    GetJsonTimeGroup(entry["TimeSectionGroup"], schedule.stuTimeSection, 6);
}

void Holiday_Schedule_Packet_Single(const tagCFG_HOLIDAY_SCHEDULE& schedule, Value& entry)
{
    entry["Chn"] = schedule.nChannel + 1;
    entry["En"] = schedule.bEnable != 0;
    for (int m = 0; m < 12; ++m) entry["MonthSchedule"].subscript(m) = schedule.dwMonthSchedule[m];
    SetJsonTimeGroup(entry["TimeSectionGroup"], schedule.stuTimeSection, 6);
}

// The recorder's lists: the root's `list` member, element i holding its
// device under `item`; all 256 slots are read, a slot counts when `counted`
// was present.
template <class Group, class Info, int N, class Fill>
int parseDeviceList(const char* json, void* out, unsigned int outSize, unsigned int* retLen, const char* list,
                    const char* item, const char* counted, Info (Group::*slots)[N], Fill fill)
{
    if (!json || !out || outSize < sizeof(Group)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    Group group{};
    const Value& entries = root[list];
    for (int i = 0; i < N; ++i) {
        const Value& device = entries.subscript(i)[item];
        fill(device, (group.*slots)[i]);
        if (!device[counted].isNull()) ++group.nCount;
    }
    memcpy(out, &group, sizeof group);
    if (retLen) *retLen = sizeof group;
    return 1;
}

template <size_t Width>
void textField(const Value& value, char (&field)[Width])
{
    parseJsonNodeToStr(value, field, static_cast<int>(Width));
}

void statusField(const Value& value, unsigned char& status)
{
    if (!value.isNull()) status = static_cast<unsigned char>(CfgAsInt(value) & 0xff);
}

} // namespace

int Record_Common_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_RECORD_INFO);
    if (!json || !out || outSize < S) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_RECORD_INFO* records = static_cast<tagCFG_RECORD_INFO*>(out);
    unsigned int filled = 0;
    if (!table.isNull()) {
        const int channel = CfgAsInt(root["channel"]);
        if (channel >= 0) {
            records[0].nChannelID = channel;
            ParseRecord(table, records[0]);
            filled = S;
        } else {
            if (!table.isArray()) return 0;
            const unsigned int count = std::min(outSize / S, table.size());
            for (unsigned int i = 0; i < count; ++i) {
                records[i].nChannelID = static_cast<int>(i);
                ParseRecord(table.subscript(static_cast<int>(i)), records[i]);
            }
            filled = count * S;
        }
    }
    if (retLen) *retLen = filled;
    return 1;
}

int Record_Common_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0) return 0;
    memset(out, 0, outSize);
    Value root;
    // More than one record's bytes already make an array.
    fixedform::pack<tagCFG_RECORD_INFO>(in, inSize, sizeof(tagCFG_RECORD_INFO) + 1, root, PacketRecord);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Comm_VideoInDev_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseDeviceList(json, out, outSize, retLen, "VideoInDevGroup", "VideoInDev", "Name",
                           &tagCFG_VIDEOINDEV_GROUP::stuVideoInDev,
                           [](const Value& device, tagCFG_VIDEOINDEV_INFO& info) {
                               textField(device["Name"], info.szName);
                               textField(device["ID"], info.szID);
                               textField(device["Type"], info.szType);
                               intWhenPresent(device["TotalChan"], info.nTotalChan);
                               intWhenPresent(device["TotalAlarmChan"], info.nTotalAlarmChan);
                               textField(device["IP"], info.szIP);
                               statusField(device["Status"], info.byStatus);
                           });
}

int Comm_DevRecordGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseDeviceList(json, out, outSize, retLen, "DevRecordGroup", "DevRecord", "DevName",
                           &tagCFG_DEVRECORD_GROUP::stuDevRecord,
                           [](const Value& device, tagCFG_DEVRECORD_INFO& info) {
                               textField(device["DevName"], info.szDevName);
                               textField(device["DevIP"], info.szDevIP);
                               textField(device["ChanID"], info.szChanID);
                               textField(device["ChanName"], info.szChanName);
                               textField(device["StoragePosition"], info.szStoragePosition);
                               statusField(device["Status"], info.byStatus);
                           });
}

int Record_Judicature_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_JUDICATURE_INFO);
    if (!json || !out || outSize < S) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    tagCFG_JUDICATURE_INFO* records = static_cast<tagCFG_JUDICATURE_INFO*>(out);
    const Value& channels = table["ExChannels"];
    unsigned int filled = S;
    if (channels.isArray() && channels.size() > 0) {
        const unsigned int count = std::min(channels.size(), outSize / S);
        for (unsigned int i = 0; i < count; ++i) JudicatureParse(channels.subscript(static_cast<int>(i)), records[i]);
        filled = count * S;
    } else {
        JudicatureParse(table, records[0]);
    }
    if (retLen) *retLen = filled;
    return 1;
}

int Record_Judicature_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    constexpr unsigned int S = sizeof(tagCFG_JUDICATURE_INFO);
    if (!in || !out || inSize < S || outSize == 0) return 0;
    memset(out, 0, outSize);
    const tagCFG_JUDICATURE_INFO* records = static_cast<const tagCFG_JUDICATURE_INFO*>(in);
    Value root;
    JudicaturePacket(records[0], root);
    for (unsigned int i = 0; i < inSize / S; ++i) JudicaturePacket(records[i], root["ExChannels"].subscript(static_cast<int>(i)));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Holiday_Schedule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    constexpr unsigned int S = sizeof(tagCFG_HOLIDAY_SCHEDULE);
    if (!json || json[0] == 0 || !out || outSize < S) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const long filled =
        fixedform::fill<tagCFG_HOLIDAY_SCHEDULE>(root["HolidaySchedule"], out, outSize, Holiday_Schedule_Parse_Single);
    if (retLen) *retLen = filled < 0 ? 0 : static_cast<unsigned int>(filled);
    return 1;
}

int Holiday_Schedule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    constexpr unsigned int S = sizeof(tagCFG_HOLIDAY_SCHEDULE);
    if (!out || outSize == 0) return 0;
    memset(out, 0, outSize);
    Value root;
    if (in && inSize >= S) {
        const tagCFG_HOLIDAY_SCHEDULE* records = static_cast<const tagCFG_HOLIDAY_SCHEDULE*>(in);
        for (unsigned int i = 0; i < inSize / S; ++i)
            Holiday_Schedule_Packet_Single(records[i], root["HolidaySchedule"].subscript(static_cast<int>(i)));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Record_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(tagCFG_CAP_RECORD_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& caps = root["params"]["caps"];
    if (!caps.isNull()) {
        tagCFG_CAP_RECORD_INFO info{};
        info.bSupportHoliday = jsonread::truthy(caps["SupportHoliday"]) ? 1 : 0;
        info.bSupportExtraRecordMode = jsonread::truthy(caps["SupportExtraRecordMode"]) ? 1 : 0;
        info.dwMaxPreRecordTime = CheckedJson::UIntOr(caps["MaxPreRecordTime"]);
        info.dwMaxRemoteBitrate = CheckedJson::UIntOr(caps["MaxRemoteBitrate"]);
        info.dwMaxRemoteRawBitrate = CheckedJson::UIntOr(caps["MaxRemoteRawBitrate"]);
        info.dwMaxStreams = CheckedJson::UIntOr(caps["MaxStreams"]);
        memcpy(out, &info, sizeof info);
        if (retLen) *retLen = sizeof info;
    }
    // The capabilities stay filled even when the reply's "result" refuses them.
    const Value& result = root["result"];
    return result.isNull() || strcasecmp(CheckedJson::StringOrBoolText(result).c_str(), "true") == 0 ? 1 : 0;
}
