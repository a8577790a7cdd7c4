// Copies between caller versions of records that hold a versioned record of
// their own: the nested record is as long as its own size member says (the
// current size when that is 0), so the members after it move with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DisplayJson.h"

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

// Whether both records' sizes reach the end of a member.
#define BOTH_REACH(from, to, type, member) \
    ((from)->dwSize >= offsetof(type, member) + sizeof(type::member) && \
     (to)->dwSize >= offsetof(type, member) + sizeof(type::member))

} // namespace display
