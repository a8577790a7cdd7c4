#include "codec/DeviceStatusConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>

#include "Platform/StringFunctions.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "FixedForm.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

void countedValue(const Value& value, int& count, int& field)
{
    if (value.isNull()) return;
    field = CfgAsInt(value);
    ++count;
}

void ParseActiveUser(const Value& entry, tagCFG_ACTIVEUSER_INFO& user)
{
    if (!entry["Id"].isNull()) user.nUserID = CfgAsInt(entry["Id"]);
    if (!entry["Name"].isNull()) parseJsonNodeToStr(entry["Name"], user.szUser, sizeof user.szUser);
    if (!entry["Group"].isNull()) parseJsonNodeToStr(entry["Group"], user.szGroup, sizeof user.szGroup);
    if (!entry["GroupLevel"].isNull()) user.nGroupLevel = CfgAsInt(entry["GroupLevel"]);
    if (!entry["ClientType"].isNull()) parseJsonNodeToStr(entry["ClientType"], user.szClientType, sizeof user.szClientType);
    if (!entry["ClientAddress"].isNull())
        parseJsonNodeToStr(entry["ClientAddress"], user.szClientAddress, sizeof user.szClientAddress);
    if (!entry["LoginTime"].isNull()) {
        char text[128] = {};
        parseJsonNodeToStr(entry["LoginTime"], text, sizeof text);
        user.stuLoginTime.nStructSize = sizeof(tagCFG_NET_TIME);
        GetTimeStructFromStr(text, user.stuLoginTime);
    }
}

// Moves the parsed users into the caller's record: the stride is the
// caller's first user's dwSize, no size field of the caller is written, a
// login time the reply lacked stays as the caller had it, and no user is
// written that would reach past the buffer.
void copyUsers(const tagCFG_ACTIVEALLUSER_INFO& own, unsigned char* out, unsigned int outSize)
{
    constexpr size_t kUsers = offsetof(tagCFG_ACTIVEALLUSER_INFO, stuUsers);
    constexpr size_t kTime = offsetof(tagCFG_ACTIVEUSER_INFO, stuLoginTime);
    constexpr size_t kTimeValues = kTime + sizeof(int);
    memcpy(out + offsetof(tagCFG_ACTIVEALLUSER_INFO, nCount), &own.nCount, sizeof own.nCount);
    int32_t declared = 0;
    memcpy(&declared, out + kUsers, sizeof declared);
    const uint64_t stride = static_cast<uint32_t>(declared);
    for (int i = 0; i < own.nCount; ++i) {
        const uint64_t at = kUsers + stride * static_cast<uint64_t>(i);
        if (at + sizeof(tagCFG_ACTIVEUSER_INFO) > outSize) break;
        const unsigned char* user = reinterpret_cast<const unsigned char*>(&own.stuUsers[i]);
        memcpy(out + at + sizeof(int), user + sizeof(int), kTime - sizeof(int));
        if (own.stuUsers[i].stuLoginTime.nStructSize != 0)
            memcpy(out + at + kTimeValues, user + kTimeValues, sizeof(tagCFG_ACTIVEUSER_INFO) - kTimeValues);
    }
}

// Everything after dwSize, which stays the caller's.
void copySummary(const tagCFG_CFG_VIDEOSATA_SUMMARY_INFO& own, void* out)
{
    memcpy(static_cast<unsigned char*>(out) + sizeof(int), reinterpret_cast<const unsigned char*>(&own) + sizeof(int),
           sizeof own - sizeof(int));
}

template <class Count>
void readCounts(const Value& value, Count& counts, int Count::*const* fields, const char* const* names, size_t n)
{
    for (size_t i = 0; i < n; ++i) counts.*fields[i] = CfgAsInt(value[names[i]]);
}

const char* const kCountNames[] = {"Total", "Today", "ThisMonth", "ThisYear", "MaxDaily"};
int tagCFG_VIDEOSTAT_SUBTOTAL::*const kSubtotalFields[] = {
    &tagCFG_VIDEOSTAT_SUBTOTAL::nTotal, &tagCFG_VIDEOSTAT_SUBTOTAL::nToday, &tagCFG_VIDEOSTAT_SUBTOTAL::nThisMonth,
    &tagCFG_VIDEOSTAT_SUBTOTAL::nThisYear, &tagCFG_VIDEOSTAT_SUBTOTAL::nMaxDaily};
int tagCFG_VIDEOSTAT_INSIDE::*const kInsideFields[] = {&tagCFG_VIDEOSTAT_INSIDE::nTotal, &tagCFG_VIDEOSTAT_INSIDE::nToday,
                                                       &tagCFG_VIDEOSTAT_INSIDE::nThisMonth,
                                                       &tagCFG_VIDEOSTAT_INSIDE::nThisYear};

// The list tables of the two slot configurations: "result" must be true, a
// missing table reports 0 and fails, an array fills whole records within
// the buffer, an object the first.
template <class Record, class Fill>
int parseSlotTable(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    constexpr unsigned int S = sizeof(Record);
    if (!json || !out || outSize < S) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        if (retLen) *retLen = 0;
        return 0;
    }
    const bool inArray = table.isArray();
    const long filled = fixedform::fill<Record>(table, out, outSize,
                                                [&](const Value& entry, Record& record) { fill(entry, record, inArray); });
    if (filled < 0) return 0;
    if (retLen) *retLen = static_cast<unsigned int>(filled);
    return 1;
}

// One record packs to an object, more to an array of whole records;
// truncating copy.
template <class Record, class Write>
int packSlotTable(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    constexpr unsigned int S = sizeof(Record);
    if (!in || !out || inSize < S || outSize == 0) return 0;
    memset(out, 0, outSize);
    Value root;
    // More than one record's bytes already make an array.
    fixedform::pack<Record>(in, inSize, S + 1, root, write);
    return codecframe::copyText(root, out, outSize, codecframe::Copy::Truncating) ? 1 : 0;
}

const char* const kInterfaceTypes[] = {nullptr, "Comm", "NetCollection"};

} // namespace

bool Inner_VideoStatSummaryInfo_Parse(const Value& value, tagCFG_CFG_VIDEOSATA_SUMMARY_INFO& summary)
{
    if (value.isNull()) return false;
    summary.nChannel = CfgAsInt(value["Channel"]);
    if (!value["RuleName"].isNull()) GetJsonString(value["RuleName"], summary.szRuleName, sizeof summary.szRuleName, true);
    GetJsonNetTimeByUTC(value["UTC"], summary.stuTime);
    const struct {
        const char* name;
        tagCFG_VIDEOSTAT_SUBTOTAL& counts;
    } subtotals[] = {{"EnteredSubtotal", summary.stuEnteredSubtotal}, {"ExitedSubtotal", summary.stuExitedSubtotal}};
    for (const auto& s : subtotals)
        if (!value[s.name].isNull()) readCounts(value[s.name], s.counts, kSubtotalFields, kCountNames, 5);
    const struct {
        const char* name;
        tagCFG_VIDEOSTAT_INSIDE& counts;
    } insides[] = {{"AvgInside", summary.stuAvgInside}, {"MaxInside", summary.stuMaxInside}};
    for (const auto& s : insides)
        if (!value[s.name].isNull()) readCounts(value[s.name], s.counts, kInsideFields, kCountNames, 4);
    return true;
}

int Comm_DEVSTATUS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_DEVSTATUS_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& status = root["DeviceStatus"];
    tagCFG_DEVSTATUS_INFO info{};
    for (int i = 0; i < 8; ++i) {
        const Value& power = status["Power"].subscript(i)["Status"];
        if (!power.isNull()) {
            info.byPowerStatus[i] = static_cast<unsigned char>(CfgAsInt(power) & 0xff);
            ++info.nPowerNum;
        }
        countedValue(status["CPU"].subscript(i)["Temperature"], info.nCPUNum, info.nCPUTemperature[i]);
        countedValue(status["FAN"].subscript(i)["RotatoSpeed"], info.nFanNum, info.nFanSpeed[i]);
    }
    memcpy(out, &info, sizeof info);
    if (retLen) *retLen = sizeof info;
    return 1;
}

int Comm_ActiveUserAllInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_ACTIVEALLUSER_INFO)) return 0;
    auto own = std::make_unique<tagCFG_ACTIVEALLUSER_INFO>();
    own->dwSize = sizeof *own;
    Value root;
    const bool read = codecframe::readReply(json, root, codecframe::Result::Ignored);
    const Value& users = root["params"]["users"];
    if (read && users.isArray()) {
        own->nCount = static_cast<int>(std::min(users.size(), 64u));
        for (int i = 0; i < own->nCount; ++i) {
            own->stuUsers[i].dwSize = sizeof(tagCFG_ACTIVEUSER_INFO);
            ParseActiveUser(users.subscript(i), own->stuUsers[i]);
        }
    }
    copyUsers(*own, static_cast<unsigned char*>(out), outSize);
    if (!read) return 0;
    if (retLen) *retLen = sizeof *own;
    return 1;
}

int Comm_VideoStatSummaryInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_CFG_VIDEOSATA_SUMMARY_INFO)) return 0;
    tagCFG_CFG_VIDEOSATA_SUMMARY_INFO own{};
    own.dwSize = sizeof own;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) {
        copySummary(own, out);
        return 0;
    }
    const Value& result = root["result"];
    if (!result.isNull() && !jsonread::truthy(result)) return 0;
    const bool filled = Inner_VideoStatSummaryInfo_Parse(root["params"]["summary"], own);
    if (retLen) *retLen = sizeof own;
    copySummary(own, out);
    return filled ? 1 : 0;
}

int NetCollection_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseSlotTable<tagCFG_NETCOLLECTION_INFO>(json, out, outSize, retLen,
                                                     [](const Value& entry, tagCFG_NETCOLLECTION_INFO& info, bool) {
                                                         if (!entry["IP"].isNull())
                                                             GetJsonString(entry["IP"], info.szIP, sizeof info.szIP, true);
                                                         if (!entry["Port"].isNull()) info.nPort = CfgAsInt(entry["Port"]);
                                                     });
}

int NetCollection_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packSlotTable<tagCFG_NETCOLLECTION_INFO>(in, inSize, out, outSize,
                                                    [](const tagCFG_NETCOLLECTION_INFO& info, Value& entry) {
                                                        // The text up to its zero, never past the field.
                                                        const std::string ip(info.szIP, strnlen(info.szIP, sizeof info.szIP));
                                                        SetJsonString(entry["IP"], ip.c_str(), true);
                                                        entry["Port"] = info.nPort;
                                                    });
}

int AlarmSlotBond_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseSlotTable<tagCFG_ALARMSLOTBOND_INFO>(
        json, out, outSize, retLen, [](const Value& entry, tagCFG_ALARMSLOTBOND_INFO& info, bool inArray) {
            const Value& type = entry["Type"];
            if (!type.isNull()) {
                // In an object table a word that matches neither keeps the caller's type.
                if (inArray) info.emType = 0;
                char text[64] = {};
                GetJsonString(type, text, sizeof text, true);
                for (int t = 1; t <= 2; ++t)
                    if (strcasecmp(text, kInterfaceTypes[t]) == 0) {
                        info.emType = t;
                        break;
                    }
            }
            if (!entry["Channel"].isNull()) info.nChannel = CfgAsInt(entry["Channel"]);
        });
}

int AlarmSlotBond_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packSlotTable<tagCFG_ALARMSLOTBOND_INFO>(in, inSize, out, outSize,
                                                    [](const tagCFG_ALARMSLOTBOND_INFO& info, Value& entry) {
                                                        if (info.emType == 1 || info.emType == 2)
                                                            entry["Type"] = kInterfaceTypes[info.emType];
                                                        else
                                                            entry["Type"] = Value();
                                                        entry["Channel"] = info.nChannel;
                                                    });
}
