#include "codec/StorageArrays.h"

#include <algorithm>
#include <memory>
#include <new>

#include "ConfigText.h"
#include "codec/ParamConvert.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

constexpr int kMaxRaidMembers = 32;
constexpr int kMaxArrayChannels = 1024;
constexpr int kMaxSubDevices = 16;

#define MEMBER(Type, member, kind, ...) PARAMCONVERT_MEMBER(Type, member, kind, ##__VA_ARGS__)
const paramconvert::Member kRaidMembers[] = {
    MEMBER(AV_CFG_Raid, szName, String),
    MEMBER(AV_CFG_Raid, nLevel, Plain),
    MEMBER(AV_CFG_Raid, nMemberNum, Plain),
    MEMBER(AV_CFG_Raid, szMembers, StringArray, nullptr, 32),
};
const paramconvert::Member kChannelMembers[] = {
    MEMBER(AV_CFG_StorageGroupChannel, nMaxPictures, Plain),
    MEMBER(AV_CFG_StorageGroupChannel, szPath, String),
};
const paramconvert::MemberTable kChannelTable{kChannelMembers, 2};
const paramconvert::Member kGroupMembers[] = {
    MEMBER(AV_CFG_StorageGroup, szName, String),
    MEMBER(AV_CFG_StorageGroup, szMemo, String),
    MEMBER(AV_CFG_StorageGroup, nFileHoldTime, Plain),
    MEMBER(AV_CFG_StorageGroup, bOverWrite, Plain),
    MEMBER(AV_CFG_StorageGroup, szRecordPathRule, String),
    MEMBER(AV_CFG_StorageGroup, szPicturePathRule, String),
    MEMBER(AV_CFG_StorageGroup, stuChannels, NestedArray, &kChannelTable, 1024),
    MEMBER(AV_CFG_StorageGroup, nChannelCount, Plain),
    MEMBER(AV_CFG_StorageGroup, szCustomName, String),
    MEMBER(AV_CFG_StorageGroup, szSubDevices, StringArray, nullptr, 16),
    MEMBER(AV_CFG_StorageGroup, nSubDevice, Plain),
};
#undef MEMBER
const paramconvert::MemberTable kRaidTable{kRaidMembers, sizeof kRaidMembers / sizeof kRaidMembers[0]};
const paramconvert::MemberTable kGroupTable{kGroupMembers, sizeof kGroupMembers / sizeof kGroupMembers[0]};

// Our complete records: cleared, every size field set.
std::unique_ptr<AV_CFG_Raid> blankRaid()
{
    std::unique_ptr<AV_CFG_Raid> raid(new (std::nothrow) AV_CFG_Raid());
    if (raid) raid->nStructSize = sizeof *raid;
    return raid;
}

std::unique_ptr<AV_CFG_StorageGroup> blankGroup()
{
    std::unique_ptr<AV_CFG_StorageGroup> group(new (std::nothrow) AV_CFG_StorageGroup());
    if (!group) return group;
    group->nStructSize = sizeof *group;
    for (AV_CFG_StorageGroupChannel& channel : group->stuChannels) channel.nStructSize = sizeof channel;
    return group;
}

// The caller's records lie at the first record's size; each is copied by
// its own size, never past the stride.
uint32_t strideOf(const void* records, unsigned int size)
{
    return records && size >= sizeof(int32_t) ? paramconvert::declaredSize(records) : 0u;
}

template <class Record>
void intoCaller(const paramconvert::MemberTable& table, const Record& local, unsigned char* slot, uint32_t stride)
{
    paramconvert::convert(table, reinterpret_cast<const unsigned char*>(&local), sizeof local, slot,
                          paramconvert::declaredSizeWithin(slot, stride));
}

template <class Record>
void fromCaller(const paramconvert::MemberTable& table, const unsigned char* slot, uint32_t stride, Record& local)
{
    paramconvert::convert(table, slot, paramconvert::declaredSizeWithin(slot, stride),
                          reinterpret_cast<unsigned char*>(&local), sizeof local);
}

// The reply checks both parsers share; the first record's size is checked
// before the text is read.
const Value* readArrayTable(const char* json, const void* out, unsigned int outSize, uint32_t& stride, Value& root)
{
    if (!json || !json[0] || !out) return nullptr;
    stride = strideOf(out, outSize);
    if (stride == 0 || stride > outSize) return nullptr;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return nullptr;
    return &codecframe::table(root);
}

} // namespace

void InterfaceParamConvert(const AV_CFG_Raid* src, AV_CFG_Raid* dst)
{
    paramconvert::convertRecord(kRaidTable, src, dst);
}

void InterfaceParamConvert(const AV_CFG_StorageGroup* src, AV_CFG_StorageGroup* dst)
{
    paramconvert::convertRecord(kGroupTable, src, dst);
}

int Storage_Raid_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    uint32_t stride = 0;
    Value root;
    const Value* table = readArrayTable(json, out, outSize, stride, root);
    if (!table) return 0;
    unsigned int written = 0;
    if (table->isObject()) {
        auto local = blankRaid();
        auto blank = blankRaid();
        if (!local || !blank) return 0;
        const unsigned int n = outSize / stride;
        for (const std::string& name : table->getMemberNames()) { // ascending byte order
            if (written == n) break;
            const Value& entry = CheckedJson::Member(*table, name.c_str());
            *local = *blank;
            configtext::read(Value(name), local->szName);
            local->nLevel = CheckedJson::IntOr(CheckedJson::Member(entry, "Level"));
            const Value& members = CheckedJson::Member(entry, "Members");
            if (members.isArray()) {
                // The names stored, never a count beyond them.
                local->nMemberNum = static_cast<int>(std::min(members.size(), static_cast<unsigned int>(kMaxRaidMembers)));
                for (int i = 0; i < local->nMemberNum; ++i) configtext::read(members.subscript(i), local->szMembers[i]);
            }
            intoCaller(kRaidTable, *local, static_cast<unsigned char*>(out) + written * stride, stride);
            ++written;
        }
    }
    return configtext::succeed(retLen, written * stride);
}

int Storage_Raid_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    const uint32_t stride = strideOf(in, inSize);
    Value root;
    if (stride != 0 && stride <= inSize) {
        auto local = blankRaid();
        auto blank = blankRaid();
        if (!local || !blank) return 0;
        for (unsigned int i = 0; i < inSize / stride; ++i) {
            *local = *blank;
            fromCaller(kRaidTable, static_cast<const unsigned char*>(in) + i * stride, stride, *local);
            Value name;
            setText(name, local->szName);
            Value& entry = root[CheckedJson::TextOr(name)]; // a repeated name: the later record wins
            entry["Level"] = local->nLevel;
            for (int j = 0; j < configtext::bounded(local->nMemberNum, kMaxRaidMembers); ++j)
                setText(entry["Members"].subscript(j), local->szMembers[j]);
        }
    }
    return configtext::finish(root, out, outSize);
}

int Storage_Group_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    uint32_t stride = 0;
    Value root;
    const Value* table = readArrayTable(json, out, outSize, stride, root);
    if (!table) return 0;
    unsigned int written = 0;
    if (table->isArray()) {
        auto local = blankGroup();
        auto blank = blankGroup();
        if (!local || !blank) return 0;
        const unsigned int n = std::min(outSize / stride, table->size());
        for (; written < n; ++written) {
            const Value& entry = table->subscript(static_cast<int>(written));
            *local = *blank;
            configtext::read(CheckedJson::Member(entry, "Name"), local->szName);
            configtext::read(CheckedJson::Member(entry, "Memo"), local->szMemo);
            configtext::read(CheckedJson::Member(entry, "CustomName"), local->szCustomName);
            configtext::read(CheckedJson::Member(entry, "RecordPathRule"), local->szRecordPathRule);
            configtext::read(CheckedJson::Member(entry, "PicturePathRule"), local->szPicturePathRule);
            local->nFileHoldTime = CheckedJson::IntOr(CheckedJson::Member(entry, "FileHoldTime"));
            local->bOverWrite = jsonread::truthy(CheckedJson::Member(entry, "OverWrite")) ? 1 : 0;
            const Value& channels = CheckedJson::Member(entry, "Channels");
            local->nChannelCount = static_cast<int>(std::min(channels.size(), static_cast<unsigned int>(kMaxArrayChannels)));
            for (int i = 0; i < local->nChannelCount; ++i) {
                local->stuChannels[i].nMaxPictures = CheckedJson::IntOr(CheckedJson::Member(channels.subscript(i), "MaxPictures"));
                configtext::read(CheckedJson::Member(channels.subscript(i), "Path"), local->stuChannels[i].szPath);
            }
            const Value& devices = CheckedJson::Member(entry, "SubDevices");
            local->nSubDevice = static_cast<int>(std::min(devices.size(), static_cast<unsigned int>(kMaxSubDevices)));
            for (int i = 0; i < local->nSubDevice; ++i) configtext::read(devices.subscript(i), local->szSubDevices[i]);
            intoCaller(kGroupTable, *local, static_cast<unsigned char*>(out) + written * stride, stride);
        }
    }
    return configtext::succeed(retLen, written * stride);
}

int Storage_Group_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    const uint32_t stride = strideOf(in, inSize);
    if (stride == 0 || !out || outSize == 0 || stride > inSize) return 0;
    auto local = blankGroup();
    auto blank = blankGroup();
    if (!local || !blank) return 0;
    Value root(::Json::arrayValue);
    for (unsigned int i = 0; i < inSize / stride; ++i) {
        *local = *blank;
        fromCaller(kGroupTable, static_cast<const unsigned char*>(in) + i * stride, stride, *local);
        Value& node = root.subscript(static_cast<int>(i));
        setText(node["Name"], local->szName);
        setText(node["Memo"], local->szMemo);
        node["FileHoldTime"] = local->nFileHoldTime;
        node["OverWrite"] = local->bOverWrite == 1;
        setText(node["RecordPathRule"], local->szRecordPathRule);
        setText(node["PicturePathRule"], local->szPicturePathRule);
        setText(node["CustomName"], local->szCustomName);
        for (int j = 0; j < configtext::bounded(local->nChannelCount, kMaxArrayChannels); ++j) {
            Value& channel = node["Channels"].subscript(j);
            channel["MaxPictures"] = local->stuChannels[j].nMaxPictures;
            setText(channel["Path"], local->stuChannels[j].szPath);
        }
        Value& devices = node["SubDevices"]; // null when there is none
        for (int j = 0; j < configtext::bounded(local->nSubDevice, kMaxSubDevices); ++j)
            setText(devices.subscript(j), local->szSubDevices[j]);
    }
    return configtext::finish(root, out, outSize);
}
