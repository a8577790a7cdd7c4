// The traffic snapshot's 16-byte form points to the caller's array of
// records: the harnesses hand it an array of their own, never a pointer made
// of fuzz bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "codec/TrafficSnapshot.h"

namespace snapshotforms {

inline bool isArrayForm(const char* name, size_t size)
{
    return strcmp(name, "TrafficSnapshotNew") == 0 && size == sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO);
}

// An array of 0 to 3 records (from `shape`), filled from `bytes` as far as
// they reach, with a count from -1 up to the array's length (the caller's
// promise: both directions take that many records); or no array at all with
// a count of -1 to 4, which the codec must refuse when positive.
struct ArrayCaller {
    std::vector<tagCFG_TRAFFICSNAPSHOT_INFO> records;
    CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO header{};

    ArrayCaller(uint8_t shape, const uint8_t* bytes, size_t size) : records(shape % 4)
    {
        const size_t length = records.size() * sizeof(tagCFG_TRAFFICSNAPSHOT_INFO);
        if (length) memset(static_cast<void*>(records.data()), 0, length);
        if (bytes && length) memcpy(static_cast<void*>(records.data()), bytes, std::min(size, length));
        const int count = static_cast<int>((shape >> 2) % 6) - 1;
        const bool missing = (shape & 0x80) != 0;
        header.pstInfo = missing ? nullptr : records.data();
        header.nMaxInfoNum = missing ? count : std::min(count, static_cast<int>(records.size()));
    }
};

} // namespace snapshotforms
