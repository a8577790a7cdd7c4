#include "codec/TrafficEventChecks.h"

#include <algorithm>

#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

// One row of a per-event structure: the member's name and the pair's fields.
template <class Record, class Field>
struct CheckRow {
    const char* name;
    int Record::*present;
    Field Record::*value;
};

#define MASK_ROW(name) {#name, &tagTrafficEventCheckMask::bHas##name, &tagTrafficEventCheckMask::n##name},
const CheckRow<tagTrafficEventCheckMask, int> kMaskRows[] = {CFG_TRAFFIC_EVENT_TYPES(MASK_ROW)};
#undef MASK_ROW
#define CHECK_ROW(name) {#name, &tagTrafficEventCheckInfo::bHas##name, &tagTrafficEventCheckInfo::em##name},
const CheckRow<tagTrafficEventCheckInfo, int> kCheckRows[] = {CFG_TRAFFIC_CHECK_TYPES(CHECK_ROW)};
#undef CHECK_ROW
#define SCHEDULE_ROW(name) {#name, &tagViolationTimeSchedule::bHas##name, &tagViolationTimeSchedule::st##name},
const CheckRow<tagViolationTimeSchedule, tagTimeScheduleInfo> kScheduleRows[] = {CFG_TRAFFIC_EVENT_TYPES(SCHEDULE_ROW)};
#undef SCHEDULE_ROW

static_assert(sizeof kMaskRows / sizeof kMaskRows[0] == kTrafficEventTypes, "69 event types");
static_assert(sizeof kCheckRows / sizeof kCheckRows[0] == kTrafficCheckTypes, "70 check types");
static_assert(sizeof(tagTrafficEventCheckInfo) == kTrafficCheckTypes * 8, "pairs only");

// `read(member, field)` for every row whose member is present.
template <class Record, class Field, size_t N, class Read>
void parseRows(const Value& value, Record& record, const CheckRow<Record, Field> (&rows)[N], Read read)
{
    for (const auto& row : rows) {
        const Value& entry = CheckedJson::Member(value, row.name);
        if (entry.isNull()) continue;
        record.*row.present = 1;
        read(entry, record.*row.value);
    }
}

template <class Record, class Field, size_t N, class Write>
void packRows(Value& value, const Record& record, const CheckRow<Record, Field> (&rows)[N], Write write)
{
    for (const auto& row : rows)
        if (record.*row.present == 1) write(value, row.name, record.*row.value);
}

} // namespace

int ParseCheckMask(const Value& value, tagTrafficEventCheckMask* mask)
{
    if (!mask) return 0;
    parseRows(value, *mask, kMaskRows, [](const Value& entry, int& field) { field = CheckedJson::IntOr(entry); });
    return 1;
}

int PacketCheckMask(Value& value, const tagTrafficEventCheckMask* mask)
{
    if (!mask) return 0;
    packRows(value, *mask, kMaskRows, [](Value& target, const char* name, int field) { target[name] = field; });
    return 1;
}

int ParseCheckInfo(const Value& value, tagTrafficEventCheckInfo* info)
{
    if (!info) return 0;
    parseRows(value, *info, kCheckRows, [](const Value& entry, int& field) {
        const int device = CheckedJson::IntOr(entry);
        field = device == 0 ? 1 : device == 1 ? 2 : 0;
    });
    return 1;
}

int PacketCheckInfo(Value& value, const tagTrafficEventCheckInfo* info)
{
    if (!info) return 0;
    packRows(value, *info, kCheckRows, [](Value& target, const char* name, int field) {
        if (field == 2) target[name] = 1;
        if (field == 1) target[name] = 0;
    });
    return 1;
}

int ParseMixModeConfig(const Value& value, tagMIX_MODE_CONFIG* config)
{
    if (!config || value.isNull()) return 0;
    const Value& laneDiff = CheckedJson::Member(value, "LaneDiffEnable");
    if (!laneDiff.isNull()) config->bLaneDiffEnable = jsonread::truthy(laneDiff) ? 1 : 0;
    const Value& lanes = CheckedJson::Member(value, "Lane");
    if (lanes.isArray()) {
        config->nLaneNum = static_cast<int>(lanes.size());
        const unsigned int held = std::min(lanes.size(), 32u);
        for (unsigned int i = 0; i < held; ++i) ParseCheckInfo(lanes[i], &config->stLaneCheckInfo[i]);
    }
    ParseCheckInfo(value, &config->stCheckInfo);
    return 1;
}

int PacketMixModeConfig(Value& value, const tagMIX_MODE_CONFIG* config)
{
    if (!config) return 0;
    value["LaneDiffEnable"] = config->bLaneDiffEnable == 1;
    const unsigned int lanes = std::min(static_cast<unsigned int>(config->nLaneNum), 32u);
    for (unsigned int i = 0; i < lanes; ++i) PacketCheckInfo(value["Lane"][i], &config->stLaneCheckInfo[i]);
    PacketCheckInfo(value, &config->stCheckInfo);
    return 1;
}

int ParseViolationTimeSchedule(const Value& value, tagViolationTimeSchedule* schedule)
{
    if (!schedule) return 0;
    parseRows(value, *schedule, kScheduleRows,
              [](const Value& entry, tagTimeScheduleInfo& field) { GetTrafficTimeSchedule(entry, &field); });
    return 1;
}

int PacketViolationTimeSchedule(Value& value, const tagViolationTimeSchedule* schedule)
{
    if (!schedule) return 0;
    packRows(value, *schedule, kScheduleRows, [](Value& target, const char* name, const tagTimeScheduleInfo& field) {
        SetTrafficTimeSchedule(target[name], &field);
    });
    return 1;
}

int GetTrafficTimeSchedule(const Value& value, tagTimeScheduleInfo* info)
{
    if (!info || value.isNull()) return 0;
    const Value& days = CheckedJson::Member(value, "TimeSchedule");
    const unsigned int dayCount = days.isArray() ? std::min(days.size(), 7u) : 0;
    for (unsigned int d = 0; d < dayCount; ++d) {
        const Value& day = days[d];
        const unsigned int sections = day.isArray() ? std::min(day.size(), 6u) : 0;
        for (unsigned int s = 0; s < sections; ++s)
            if (day[s].isString()) getTimeScheduleFromStr(info->stTimeSection[d][s], CheckedJson::TextPtr(day[s]));
    }
    const Value& enable = CheckedJson::Member(value, "Enable");
    if (!enable.isNull()) info->bEnable = jsonread::truthy(enable) ? 1 : 0;
    return 1;
}

int SetTrafficTimeSchedule(Value& value, const tagTimeScheduleInfo* info)
{
    if (!info) return 0; // callers always pass one; refused rather than read
    SetJsonTimeSchedule<tagCFG_TIME_SECTION>(value["TimeSchedule"], &info->stTimeSection[0][0], 7, 6);
    value["Enable"] = info->bEnable == 1;
    return 1;
}
