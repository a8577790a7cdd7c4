// A storage device of a recorder (a disk, a RAID volume, an iSCSI volume)
// as callers receive it, with its reader and its size-versioned copies. The
// storage-device requests and the RAID manager's member-disk listing both
// hand these records out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

// Bits of tagQX_STORAGE_RAID::nState, one per state text of the device.
enum : uint32_t {
    QX_RAID_STATE_ACTIVE = 0x1,
    QX_RAID_STATE_INACTIVE = 0x2,
    QX_RAID_STATE_CLEAN = 0x4,
    QX_RAID_STATE_FAILED = 0x8,
    QX_RAID_STATE_DEGRADED = 0x10,
    QX_RAID_STATE_RECOVERING = 0x20,
    QX_RAID_STATE_RESYNCING = 0x40,
    QX_RAID_STATE_RESHAPING = 0x80,
    QX_RAID_STATE_CHECKING = 0x100,
    QX_RAID_STATE_NOTSTARTED = 0x200,
};

// The device-state texts, indexed by tagQX_STORAGE_DEVICE::byState.
const char* const* StorageDeviceStates();
const int kStorageDeviceStateCount = 14;

// Zeroes the record and sets every size in it (partitions, RAID block and
// its members, iSCSI and tank blocks) to its full size.
void SizeStorageDevice(tagQX_STORAGE_DEVICE& device);

// Fills `device` (zeroed, sizes set) from one device object of a reply;
// false, leaving it untouched, only for a null value.
bool ReadStorageDevice(const DuzADE::Json::Value& value, tagQX_STORAGE_DEVICE& device);

// The size-versioned copies: nothing is copied when either pointer is null
// or either size is 0 (then false).
bool InterfaceParamConvert(const tagQX_STORAGE_PARTITION* source, tagQX_STORAGE_PARTITION* destination);
bool InterfaceParamConvert(const tagNET_RAID_MEMBER_INFO* source, tagNET_RAID_MEMBER_INFO* destination);
bool InterfaceParamConvert(const tagQX_STORAGE_RAID* source, tagQX_STORAGE_RAID* destination);
bool InterfaceParamConvert(const tagQX_ISCSI_TARGET* source, tagQX_ISCSI_TARGET* destination);
bool InterfaceParamConvert(const tagQX_STORAGE_TANK* source, tagQX_STORAGE_TANK* destination);
bool InterfaceParamConvert(const tagQX_STORAGE_DEVICE* source, tagQX_STORAGE_DEVICE* destination);
bool InterfaceParamConvert(const tagQX_STORAGE_DEVICE_NAME* source, tagQX_STORAGE_DEVICE_NAME* destination);

namespace versionedarray {

// The size member at `offset`, 0 when the record's size does not reach it.
inline uint32_t sizeAt(const char* record, uint32_t recordSize, size_t offset)
{
    uint32_t size = 0;
    if (recordSize >= offset + sizeof size) memcpy(&size, record + offset, sizeof size);
    return size;
}

// One record of `length` bytes on each side, through full-size temporaries
// so that neither side need be aligned.
template <class T>
void copyThrough(const char* source, uint32_t sourceLength, char* destination, uint32_t destinationLength)
{
    T from{}, to{};
    memcpy(static_cast<void*>(&from), source, std::min<size_t>(sourceLength, sizeof(T)));
    memcpy(static_cast<void*>(&to), destination, std::min<size_t>(destinationLength, sizeof(T)));
    InterfaceParamConvert(&from, &to);
    memcpy(destination, static_cast<const void*>(&to), std::min<size_t>(destinationLength, sizeof(T)));
}

} // namespace versionedarray

// An array of `count` versioned records inside two outer records, copied
// element by element with each side stepping by its own first element's
// size, and only when both first sizes are non-zero and both sides hold all
// of them from `offset` on (in each outer record's own layout). Answers the
// end of the array on each side (an element of size 0 counts as full size).
struct ArraySpan {
    size_t sourceEnd;
    size_t destinationEnd;
};
template <class Element>
ArraySpan CopyVersionedArray(const void* source, uint32_t sourceSize, size_t sourceOffset, void* destination,
                             uint32_t destinationSize, size_t destinationOffset, int count)
{
    using versionedarray::sizeAt;
    const auto* from = static_cast<const char*>(source);
    auto* to = static_cast<char*>(destination);
    const uint32_t fromStride = sizeAt(from, sourceSize, sourceOffset);
    const uint32_t toStride = sizeAt(to, destinationSize, destinationOffset);
    const ArraySpan span{sourceOffset + static_cast<size_t>(count) * (fromStride ? fromStride : sizeof(Element)),
                         destinationOffset + static_cast<size_t>(count) * (toStride ? toStride : sizeof(Element))};
    if (!fromStride || !toStride || sourceSize < span.sourceEnd || destinationSize < span.destinationEnd) return span;
    for (int i = 0; i < count; ++i)
        versionedarray::copyThrough<Element>(from + sourceOffset + static_cast<size_t>(i) * fromStride, fromStride,
                                             to + destinationOffset + static_cast<size_t>(i) * toStride, toStride);
    return span;
}

// A versioned record nested at `sourceAt` / `destinationAt` whose length is
// its own size (its full size when 0), copied by its own copy when both
// outer sizes reach its end; both offsets move past it.
template <class T>
void CopyVersionedBlock(const void* source, uint32_t sourceSize, size_t& sourceAt, void* destination,
                        uint32_t destinationSize, size_t& destinationAt)
{
    using versionedarray::sizeAt;
    const auto* from = static_cast<const char*>(source);
    auto* to = static_cast<char*>(destination);
    const uint32_t fromLength = sizeAt(from, sourceSize, sourceAt);
    const uint32_t toLength = sizeAt(to, destinationSize, destinationAt);
    const size_t fromEnd = sourceAt + (fromLength ? fromLength : sizeof(T));
    const size_t toEnd = destinationAt + (toLength ? toLength : sizeof(T));
    if (sourceSize >= fromEnd && destinationSize >= toEnd)
        versionedarray::copyThrough<T>(from + sourceAt, static_cast<uint32_t>(fromEnd - sourceAt), to + destinationAt,
                                       static_cast<uint32_t>(toEnd - destinationAt));
    sourceAt = fromEnd;
    destinationAt = toEnd;
}
