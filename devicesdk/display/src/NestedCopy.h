// Copies between caller versions of records that hold a versioned record of
// their own: the nested record is as long as its own size member says (the
// current size when that is 0), so the members after it move with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DisplayJson.h"
#include "rpc/VersionedCopy.h"

namespace display {

// Where a record's nested record ends on one side; past the record's own
// size when that does not even reach the nested size member.
inline size_t nestedEnd(const void* record, uint32_t recordSize, size_t offset, size_t current)
{
    if (recordSize < offset + 4) return SIZE_MAX;
    uint32_t nested = 0;
    memcpy(&nested, static_cast<const char*>(record) + offset, sizeof nested);
    return offset + (nested ? nested : current);
}

// One member after a nested record, copied when both sides reach its end
// (`gap`: the member's distance from the current nested record's end).
inline bool copyAfterNested(const void* from, uint32_t fromSize, size_t fromEnd, void* to, uint32_t toSize,
                            size_t toEnd, size_t gap, size_t size)
{
    if (fromEnd == SIZE_MAX || toEnd == SIZE_MAX) return false;
    if (fromSize < fromEnd + gap + size || toSize < toEnd + gap + size) return false;
    memcpy(static_cast<char*>(to) + toEnd + gap, static_cast<const char*>(from) + fromEnd + gap, size);
    return true;
}

// The first elements of a reader's array into the caller's array, each side
// stepping by its first element's size: how many were copied.
template <class T>
int copyElements(const T* from, int fromCount, T* to, int toCapacity, void (*convert)(const T*, T*))
{
    if (!from || !to || fromCount <= 0 || toCapacity <= 0 || from->dwSize < 4 || to->dwSize < 4) return 0;
    const int n = fromCount < toCapacity ? fromCount : toCapacity;
    for (int i = 0; i < n; ++i) convert(strided(from, i), strided(to, i));
    return n;
}

// A nested record copied when both sides hold it whole, as long as its own
// size member says (0 standing for the current version on either side);
// `fromOffset` and `toOffset` are where it lies on each side.
template <class Nested>
bool copyNestedAt(const void* from, uint32_t fromSize, size_t fromOffset, void* to, uint32_t toSize, size_t toOffset,
                  void (*convert)(const Nested*, Nested*), size_t& fromEnd, size_t& toEnd)
{
    fromEnd = nestedEnd(from, fromSize, fromOffset, sizeof(Nested));
    toEnd = nestedEnd(to, toSize, toOffset, sizeof(Nested));
    if (fromEnd == SIZE_MAX || toEnd == SIZE_MAX || fromEnd > fromSize || toEnd > toSize) return false;
    Nested source;
    memset(&source, 0, sizeof source);
    const size_t available = fromEnd - fromOffset;
    memcpy(&source, static_cast<const char*>(from) + fromOffset, available < sizeof source ? available : sizeof source);
    if (source.dwSize == 0) source.dwSize = sizeof source;
    auto* destination = reinterpret_cast<Nested*>(static_cast<char*>(to) + toOffset);
    if (destination->dwSize == 0) destination->dwSize = sizeof(Nested);
    convert(&source, destination);
    return true;
}

// Members that lie after an embedded array of versioned elements: each side
// moved by how much its elements differ from the current ones.
inline void copyShiftedMembers(const void* from, uint32_t fromSize, ptrdiff_t fromShift, void* to, uint32_t toSize,
                               ptrdiff_t toShift, const VersionedMember* members, size_t count)
{
    const auto* src = static_cast<const char*>(from);
    auto* dst = static_cast<char*>(to);
    for (size_t i = 0; i < count; ++i) {
        const VersionedMember& m = members[i];
        const size_t fromAt = static_cast<size_t>(static_cast<ptrdiff_t>(m.offset) + fromShift);
        const size_t toAt = static_cast<size_t>(static_cast<ptrdiff_t>(m.offset) + toShift);
        if (fromSize < fromAt + m.size) return;
        if (toSize < toAt + m.size) continue;
        if (m.text) {
            const size_t length = strnlen(src + fromAt, m.size - 1);
            memcpy(dst + toAt, src + fromAt, length);
            dst[toAt + length] = '\0';
        } else {
            memcpy(dst + toAt, src + fromAt, m.size);
        }
    }
}

// A table of members copied between two versions of a record, the members
// of each side moved by its shift (where an embedded array before them
// differs from the current one).
template <class T, size_t N>
void members(const T* from, T* to, const VersionedMember (&table)[N], ptrdiff_t fromShift = 0, ptrdiff_t toShift = 0)
{
    copyShiftedMembers(from, from->dwSize, fromShift, to, to->dwSize, toShift, table, N);
}

// How far the members after an embedded array of `count` elements move on a
// side whose first element is `first` bytes long (0: the current length).
inline ptrdiff_t arrayShift(uint32_t first, size_t current, int count)
{
    return (static_cast<ptrdiff_t>(first ? first : current) - static_cast<ptrdiff_t>(current)) * count;
}

// Whether both records' sizes reach the end of a member.
#define BOTH_REACH(from, to, type, member) \
    ((from)->dwSize >= offsetof(type, member) + sizeof(type::member) && \
     (to)->dwSize >= offsetof(type, member) + sizeof(type::member))

} // namespace display
