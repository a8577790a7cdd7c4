// Configurations in the list form carry a pointer to the caller's array: the
// harnesses hand them a list over an array of their own, never a pointer
// made of fuzz bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "codec/CameraExposure.h"

namespace listforms {

// A caller's exposure list: a capacity of 1 to 8 entries (from `shape`),
// the entries filled from `bytes` as far as they reach.
struct ExposureCaller {
    std::vector<tagCFG_VIDEOIN_EXPOSURE_INFO> entries;
    tagCFG_VIDEOIN_EXPOSURE_LIST list{};

    ExposureCaller(uint8_t shape, const uint8_t* bytes, size_t size) : entries(shape % 8 + 1)
    {
        memset(static_cast<void*>(entries.data()), 0, entries.size() * sizeof entries[0]);
        if (bytes) memcpy(static_cast<void*>(entries.data()), bytes, std::min(size, entries.size() * sizeof entries[0]));
        list.nMaxExposureNum = static_cast<unsigned int>(entries.size());
        // Sometimes past the capacity, so the packer's refusal is reached too.
        list.nRetExposureNum = (shape >> 3) % (list.nMaxExposureNum + 2);
        list.pstuExposure = entries.data();
    }
};

inline bool isExposure(const char* name)
{
    return strcmp(name, "VideoInExposure") == 0;
}

} // namespace listforms
