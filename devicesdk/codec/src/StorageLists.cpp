#include "codec/StorageLists.h"

#include <algorithm>
#include <cstdio>

#include "ConfigText.h"

using DuzADE::Json::Value;
using configtext::present;

namespace {

constexpr int kMaxListEntries = 16;
constexpr int kMaxDisks = 32;
constexpr int kMaxRaidMembersRead = 16;
constexpr int kMaxListRaidMembers = 256;
constexpr int kMaxStatuses = 16;

template <class Field>
void readNumber(const Value& object, const char* name, Field& field)
{
    if (present(object, name)) field = static_cast<Field>(CheckedJson::IntOr(CheckedJson::Member(object, name)));
}

// A name counts its entry; the entry keeps its position either way.
template <size_t N>
void readName(const Value& object, char (&field)[N], int& count)
{
    if (!present(object, "Name")) return;
    configtext::read(CheckedJson::Member(object, "Name"), field);
    ++count;
}

// The list frame: arguments, the caller's buffer cleared, the text read,
// then `fill` over the array under the configuration's own top-level name.
template <class List, class Fill>
int parseList(const char* json, void* out, unsigned int outSize, unsigned int* retLen, const char* name, Fill fill)
{
    if (!json || !out || outSize < sizeof(List)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& entries = CheckedJson::Member(root, name);
    List& list = *static_cast<List*>(out);
    for (int i = 0; i < kMaxListEntries; ++i) fill(entries.subscript(i), i, list);
    return configtext::succeed(retLen, sizeof list);
}

// An object's own member, or the object itself when it lacks one.
const Value& inner(const Value& entry, const char* name)
{
    return CheckedJson::Has(entry, name) ? CheckedJson::Member(entry, name) : entry;
}

void readDisk(const Value& disk, tagCFG_TANK_DISK& out, int& count)
{
    if (present(disk, "Chan")) {
        out.nChannel = CheckedJson::IntOr(CheckedJson::Member(disk, "Chan"));
        ++count;
    }
    readNumber(disk, "Capacity", out.nCapacity);
    readNumber(disk, "Status", out.byStatus);
    readNumber(disk, "UsedSatus", out.byUsedStatus);
    readNumber(disk, "HotBack", out.byHotBack);
    configtext::readPresent(disk, "RaidName", out.szRaidName);
    configtext::readPresent(disk, "Type", out.szType);
    readNumber(disk, "Tank", out.nTank);
    readNumber(disk, "RemainSpace", out.nRemainSpace);
}

void readRaid(const Value& raid, tagCFG_RAID_GROUP_ENTRY& out, int& count)
{
    readName(raid, out.szName, count);
    readNumber(raid, "Type", out.byType);
    readNumber(raid, "Capacity", out.nCapacity);
    readNumber(raid, "Tank", out.nTank);
    readNumber(raid, "RemainSpace", out.nRemainSpace);
    const Value& status = CheckedJson::Member(raid, "Status");
    if (!status.isNull()) out.byStatusNum = 1;
    if (status.isArray() && status.size() > 0) {
        // The record holds 16 values: it never claims more.
        out.byStatusNum = static_cast<unsigned char>(std::min(status.size(), static_cast<unsigned int>(kMaxStatuses)));
        out.byStatus = static_cast<unsigned char>(CheckedJson::IntOr(status.subscript(0)));
        for (int j = 0; j < out.byStatusNum; ++j)
            out.byStatusGroup[j] = static_cast<unsigned char>(CheckedJson::IntOr(status.subscript(j)));
    }
    const Value& members = CheckedJson::Member(raid, "Member");
    for (int j = 0; j < kMaxRaidMembersRead; ++j) {
        if (members.subscript(j).isNull()) continue;
        out.nMember[j] = CheckedJson::IntOr(members.subscript(j));
        ++out.nMemberNum;
    }
}

void readPool(const Value& pool, tagCFG_STORAGE_POOL_ENTRY& out, int& count)
{
    readName(pool, out.szName, count);
    readNumber(pool, "Used", out.nUsed);
    readNumber(pool, "Capacity", out.nCapacity);
    readNumber(pool, "Status", out.nStatus);
    readNumber(pool, "Tank", out.nTank);
    const Value& members = CheckedJson::Member(pool, "Member");
    for (int j = 0; j < kMaxListEntries; ++j) {
        const Value& m = members.subscript(j);
        if (m.isString()) {
            configtext::read(m, out.szMember[j]);
        } else if (m.type() == ::Json::intValue || m.type() == ::Json::uintValue || m.isBool()) {
            snprintf(out.szMember[j], sizeof out.szMember[j], "%d", CheckedJson::IntOr(m));
        } else {
            continue;
        }
        ++out.nMemberNum;
    }
}

// The packers' frame: the text buffer cleared first, the text copied only
// when it fits with its zero.
template <class List, class Write>
int packList(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (!in || !out || inSize < sizeof(List)) return 0;
    memset(out, 0, outSize);
    Value root;
    write(*static_cast<const List*>(in), root);
    return configtext::finish(root, out, outSize);
}

} // namespace

int Comm_HardDiskTank_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseList<tagCFG_DISK_TANK_LIST>(json, out, outSize, retLen, "HardDiskTank",
                                            [](const Value& tank, int i, tagCFG_DISK_TANK_LIST& list) {
                                                tagCFG_DISK_TANK& t = list.stuTanks[i];
                                                readName(tank, t.szName, list.nTankNum);
                                                const Value& disks = CheckedJson::Member(tank, "HardDiskGroup");
                                                for (int j = 0; j < kMaxDisks; ++j)
                                                    readDisk(inner(disks.subscript(j), "HardDisk"), t.stuDisks[j],
                                                             t.nDiskNum);
                                            });
}

int Comm_HardDiskTank_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packList<tagCFG_DISK_TANK_LIST>(in, inSize, out, outSize, [](const tagCFG_DISK_TANK_LIST& list, Value& root) {
        for (int i = 0; i < configtext::bounded(list.nTankNum, kMaxListEntries); ++i) {
            const tagCFG_DISK_TANK& tank = list.stuTanks[i];
            Value& t = root["HardDiskTank"].subscript(i);
            setText(t["Name"], tank.szName);
            for (int j = 0; j < configtext::bounded(tank.nDiskNum, kMaxDisks); ++j) {
                const tagCFG_TANK_DISK& disk = tank.stuDisks[j];
                Value& d = t["HardDiskGroup"].subscript(j);
                d["Chan"] = disk.nChannel;
                d["Capacity"] = disk.nCapacity;
                d["RemainSpace"] = disk.nRemainSpace;
                d["Status"] = disk.byStatus;
                d["UsedSatus"] = disk.byUsedStatus;
                setText(d["RaidName"], disk.szRaidName);
                setText(d["Type"], disk.szType);
                d["HotBack"] = disk.byHotBack;
                d["Tank"] = disk.nTank;
            }
        }
    });
}

int Comm_Raid_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseList<tagCFG_RAID_GROUP_LIST>(json, out, outSize, retLen, "RaidGroup",
                                             [](const Value& entry, int i, tagCFG_RAID_GROUP_LIST& list) {
                                                 readRaid(inner(entry, "Raid"), list.stuRaids[i], list.nRaidNum);
                                             });
}

int Comm_Raid_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packList<tagCFG_RAID_GROUP_LIST>(in, inSize, out, outSize, [](const tagCFG_RAID_GROUP_LIST& list, Value& root) {
        for (int i = 0; i < configtext::bounded(list.nRaidNum, kMaxListEntries); ++i) {
            const tagCFG_RAID_GROUP_ENTRY& raid = list.stuRaids[i];
            Value& e = root["RaidGroup"].subscript(i)["Raid"];
            setText(e["Name"], raid.szName);
            e["Type"] = raid.byType;
            if (raid.byStatusNum != 0) {
                for (int j = 0; j < std::min<int>(raid.byStatusNum, kMaxStatuses); ++j)
                    e["Status"].subscript(j) = raid.byStatusGroup[j];
            } else {
                e["Status"].subscript(0) = raid.byStatus;
            }
            for (int k = 0; k < configtext::bounded(raid.nMemberNum, kMaxListRaidMembers); ++k)
                e["Member"].subscript(k) = raid.nMember[k];
            e["Capacity"] = raid.nCapacity;
            e["Tank"] = raid.nTank;
            e["RemainSpace"] = raid.nRemainSpace;
        }
    });
}

int Comm_StoragePool_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseList<tagCFG_STORAGE_POOL_LIST>(json, out, outSize, retLen, "StoragePoolGroup",
                                               [](const Value& entry, int i, tagCFG_STORAGE_POOL_LIST& list) {
                                                   readPool(CheckedJson::Member(entry, "StoragePool"), list.stuPools[i],
                                                            list.nPoolNum);
                                               });
}

int Comm_StoragePosition_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseList<tagCFG_STORAGE_POSITION_LIST>(
        json, out, outSize, retLen, "StoragePositionGroup",
        [](const Value& entry, int i, tagCFG_STORAGE_POSITION_LIST& list) {
            const Value& position = CheckedJson::Member(entry, "StoragePosition");
            tagCFG_STORAGE_POSITION_ENTRY& p = list.stuPositions[i];
            readName(position, p.szName, list.nPositionNum);
            configtext::readPresent(position, "StoragePoolName", p.szStoragePoolName);
            readNumber(position, "Used", p.nUsed);
            readNumber(position, "Capacity", p.nCapacity);
            readNumber(position, "Status", p.byStatus);
        });
}
