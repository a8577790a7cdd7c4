#include "rpc/StorageDeviceRecords.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

namespace {


const char* const kMedia[] = {"DISK", "CDROM", "FLASH"};
const char* const kBus[] = {"ATA", "SATA", "USB", "SDIO", "SCSI"};
const char* const kVolumes[] = {"PhysicalVolume", "RaidVolume", "VolumeGroup", "iSCSI"};
const char* const kRaidStates[] = {"Active",     "Inactive",  "Clean",     "Failed",   "Degraded",
                                   "Recovering", "Resyncing", "Reshaping", "Checking", "NotStarted"};

// The index of the text in the table, compared exactly; 0 when absent.
template <size_t N>
uint8_t indexInTable(const DuzADE::Json::Value& value, const char* const (&table)[N])
{
    if (!value.isString()) return 0;
    const std::string text = CheckedJson::TextOr(value);
    for (size_t i = 0; i < N; ++i)
        if (text == table[i]) return static_cast<uint8_t>(i);
    return 0;
}

void readPartition(const DuzADE::Json::Value& value, tagQX_STORAGE_PARTITION& partition)
{
    partition.dwSize = sizeof partition;
    readFixedText(CheckedJson::Member(value, "Name"), partition.szName);
    partition.nTotalSpace = CheckedJson::WholeOr<int64_t>(CheckedJson::Member(value, "Total"), 0);
    partition.nFreeSpace = CheckedJson::WholeOr<int64_t>(CheckedJson::Member(value, "Remain"), 0);
    readFixedText(CheckedJson::Member(value, "MountOn"), partition.szMountOn);
    readFixedText(CheckedJson::Member(value, "FileSystem"), partition.szFileSystem);
    partition.nStatus = CheckedJson::StringOrBoolText(CheckedJson::Member(value, "Status")) == "LvAvailable" ? 1 : 0;
}

void readRaid(const DuzADE::Json::Value& raid, tagQX_STORAGE_RAID& out)
{
    out.dwSize = sizeof out;
    out.nLevel = CheckedJson::IntOr(CheckedJson::Member(raid, "Level"));
    const DuzADE::Json::Value& members = CheckedJson::Member(raid, "Members");
    if (members.isArray()) {
        out.nMemberNum = static_cast<int>(std::min(members.size(), 32u));
        for (int i = 0; i < out.nMemberNum; ++i) readFixedText(members[i], out.szMembers[i]);
    }
    const DuzADE::Json::Value& infos = CheckedJson::Member(raid, "MemberInfos");
    for (unsigned int i = 0; infos.isArray() && i < infos.size() && i < 32; ++i) {
        out.stuMemberInfos[i].dwSize = sizeof out.stuMemberInfos[i];
        out.stuMemberInfos[i].nID = CheckedJson::UIntOr(CheckedJson::Member(infos[i], "ID"));
        out.stuMemberInfos[i].bSpare = CheckedJson::IntOr(CheckedJson::Member(infos[i], "Spare"));
    }
    const DuzADE::Json::Value& states = CheckedJson::Member(raid, "State");
    for (unsigned int i = 0; states.isArray() && i < states.size(); ++i)
        for (size_t bit = 0; bit < sizeof kRaidStates / sizeof *kRaidStates; ++bit)
            if (states[i].isString() && CheckedJson::TextOr(states[i]) == kRaidStates[bit]) out.nState |= 1u << bit;
    out.fRecoverPercent = CheckedJson::FloatOr(CheckedJson::Member(raid, "RecoverPercent"));
    out.fRecoverMBps = CheckedJson::FloatOr(CheckedJson::Member(raid, "RecoverMBps"));
    out.fRecoverTimeRemain = CheckedJson::FloatOr(CheckedJson::Member(raid, "RecoverTimeRemain"));
}


} // namespace

const char* const* StorageDeviceStates()
{
    static const char* const states[kStorageDeviceStateCount] = {
        "Offline", "Running", "Active",          "Sync",        "Spare", "Faulty",  "Rebuilding",
        "Removed", "WriteError", "WantReplacement", "Replacement", "GlobalSpare", "Error", "RaidSub"};
    return states;
}

void SizeStorageDevice(tagQX_STORAGE_DEVICE& device)
{
    memset(static_cast<void*>(&device), 0, sizeof device);
    device.dwSize = sizeof device;
    for (auto& partition : device.stuPartitions) partition.dwSize = sizeof partition;
    device.stuRaid.dwSize = sizeof device.stuRaid;
    for (auto& info : device.stuRaid.stuMemberInfos) info.dwSize = sizeof info;
    device.stuISCSI.dwSize = sizeof device.stuISCSI;
    device.stuTank.dwSize = sizeof device.stuTank;
}

bool ReadStorageDevice(const DuzADE::Json::Value& value, tagQX_STORAGE_DEVICE& device)
{
    if (value.isNull()) return false;
    memset(static_cast<void*>(&device), 0, sizeof device);
    device.dwSize = sizeof device;
    readFixedText(CheckedJson::Member(value, "Name"), device.szName);
    device.byMedia = indexInTable(CheckedJson::Member(value, "Media"), kMedia);
    device.byBUS = indexInTable(CheckedJson::Member(value, "BUS"), kBus);
    device.byVolume = indexInTable(CheckedJson::Member(value, "Volume"), kVolumes);
    const DuzADE::Json::Value& state = CheckedJson::Member(value, "State");
    for (int i = 0; state.isString() && i < kStorageDeviceStateCount; ++i)
        if (CheckedJson::TextOr(state) == StorageDeviceStates()[i]) {
            device.byState = static_cast<uint8_t>(i);
            break;
        }
    device.nPhysicNo = CheckedJson::IntOr(CheckedJson::Member(value, "PhysicNo"));
    device.nLogicNo = CheckedJson::IntOr(CheckedJson::Member(value, "LogicNo"));
    readFixedText(CheckedJson::Member(value, "Parent"), device.szParent);
    readFixedText(CheckedJson::Member(value, "Module"), device.szModule);
    readFixedText(CheckedJson::Member(value, "SerialNo"), device.szSerial);
    readFixedText(CheckedJson::Member(value, "Firmware"), device.szFirmware);
    device.nTotalSpace = CheckedJson::WholeOr<int64_t>(CheckedJson::Member(value, "Capacity"), 0);
    const DuzADE::Json::Value& partitions = CheckedJson::Member(value, "Partitions");
    for (unsigned int i = 0; partitions.isArray() && i < partitions.size() && i < 32; ++i) {
        readPartition(partitions[i], device.stuPartitions[i]);
        device.nFreeSpace += device.stuPartitions[i].nFreeSpace;
        device.nPartitionNum = static_cast<int>(i + 1);
    }
    if (CheckedJson::Has(value, "Raid")) readRaid(value["Raid"], device.stuRaid);
    if (CheckedJson::Has(value, "ISCSI")) {
        device.stuISCSI.dwSize = sizeof device.stuISCSI;
        readFixedText(CheckedJson::Member(value["ISCSI"], "Name"), device.stuISCSI.szName);
    }
    device.bTank = CheckedJson::Has(value, "Tank") ? 1 : 0;
    if (device.bTank) {
        const DuzADE::Json::Value& tank = value["Tank"];
        device.stuTank.dwSize = sizeof device.stuTank;
        device.stuTank.nLevel = CheckedJson::IntOr(CheckedJson::Member(tank, "Level"));
        device.stuTank.nTankNo = CheckedJson::IntOr(CheckedJson::Member(tank, "TankNo"));
        device.stuTank.nSlot = CheckedJson::IntOr(CheckedJson::Member(tank, "Slot"));
    }
    return true;
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

bool InterfaceParamConvert(const tagQX_STORAGE_PARTITION* source, tagQX_STORAGE_PARTITION* destination)
{
    using T = tagQX_STORAGE_PARTITION;
    static const VersionedMember members[] = {MEMBER(T, szName, true),       MEMBER(T, nTotalSpace, false),
                                              MEMBER(T, nFreeSpace, false),  MEMBER(T, szMountOn, true),
                                              MEMBER(T, szFileSystem, true), MEMBER(T, nStatus, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_RAID_MEMBER_INFO* source, tagNET_RAID_MEMBER_INFO* destination)
{
    using T = tagNET_RAID_MEMBER_INFO;
    static const VersionedMember members[] = {MEMBER(T, nID, false), MEMBER(T, bSpare, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_STORAGE_RAID* source, tagQX_STORAGE_RAID* destination)
{
    using T = tagQX_STORAGE_RAID;
    static const VersionedMember members[] = {
        MEMBER(T, nLevel, false),          MEMBER(T, nState, false),      MEMBER(T, nMemberNum, false),
        MEMBER(T, szMembers, false),       MEMBER(T, fRecoverPercent, false), MEMBER(T, fRecoverMBps, false),
        MEMBER(T, fRecoverTimeRemain, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    if (destination->dwSize >= offsetof(T, szMembers) + sizeof destination->szMembers)
        for (auto& name : destination->szMembers) name[sizeof name - 1] = '\0';
    CopyVersionedArray<tagNET_RAID_MEMBER_INFO>(source, source->dwSize, offsetof(T, stuMemberInfos), destination,
                                                destination->dwSize, offsetof(T, stuMemberInfos), 32);
    return true;
}

bool InterfaceParamConvert(const tagQX_ISCSI_TARGET* source, tagQX_ISCSI_TARGET* destination)
{
    using T = tagQX_ISCSI_TARGET;
    static const VersionedMember members[] = {MEMBER(T, szName, true), MEMBER(T, szAddress, true),
                                              MEMBER(T, szUser, true), MEMBER(T, nPort, false),
                                              MEMBER(T, nStatus, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_STORAGE_TANK* source, tagQX_STORAGE_TANK* destination)
{
    using T = tagQX_STORAGE_TANK;
    static const VersionedMember members[] = {MEMBER(T, nLevel, false), MEMBER(T, nTankNo, false),
                                              MEMBER(T, nSlot, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_STORAGE_DEVICE* source, tagQX_STORAGE_DEVICE* destination)
{
    using T = tagQX_STORAGE_DEVICE;
    static const VersionedMember members[] = {
        MEMBER(T, szName, true),       MEMBER(T, nTotalSpace, false), MEMBER(T, nFreeSpace, false),
        MEMBER(T, byMedia, false),     MEMBER(T, byBUS, false),       MEMBER(T, byVolume, false),
        MEMBER(T, byState, false),     MEMBER(T, nPhysicNo, false),   MEMBER(T, nLogicNo, false),
        MEMBER(T, szParent, true),     MEMBER(T, szModule, true),     MEMBER(T, szSerial, true),
        MEMBER(T, szFirmware, true),   MEMBER(T, nPartitionNum, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    const auto* from = reinterpret_cast<const char*>(source);
    auto* to = reinterpret_cast<char*>(destination);
    const ArraySpan partitions =
        CopyVersionedArray<tagQX_STORAGE_PARTITION>(source, source->dwSize, offsetof(T, stuPartitions), destination,
                                                    destination->dwSize, offsetof(T, stuPartitions), 32);
    size_t fromAt = partitions.sourceEnd, toAt = partitions.destinationEnd;
    CopyVersionedBlock<tagQX_STORAGE_RAID>(source, source->dwSize, fromAt, destination, destination->dwSize, toAt);
    CopyVersionedBlock<tagQX_ISCSI_TARGET>(source, source->dwSize, fromAt, destination, destination->dwSize, toAt);
    if (source->dwSize >= fromAt + sizeof(int) && destination->dwSize >= toAt + sizeof(int))
        memcpy(to + toAt, from + fromAt, sizeof(int));
    fromAt += sizeof(int);
    toAt += sizeof(int);
    CopyVersionedBlock<tagQX_STORAGE_TANK>(source, source->dwSize, fromAt, destination, destination->dwSize, toAt);
    return true;
}

bool InterfaceParamConvert(const tagQX_STORAGE_DEVICE_NAME* source, tagQX_STORAGE_DEVICE_NAME* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_STORAGE_DEVICE_NAME, szName, true)};
    return copyVersionedChecked(source, destination, members);
}

#undef MEMBER
