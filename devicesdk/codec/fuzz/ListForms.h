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
#include "codec/MasterSlaveTracker.h"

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

// A caller's calibration list: 1 to 8 elements, counts from `shape`
// (sometimes negative, as callers may hand them).
struct CalibrationCaller {
    std::vector<tagCFG_CALIBRATE_MATRIX_ELEMENT> elements;
    tagCFG_CALIBRATE_MATRIX_EX_INFO list{};

    CalibrationCaller(uint8_t shape, const uint8_t* bytes, size_t size) : elements(shape % 8 + 1)
    {
        memset(static_cast<void*>(elements.data()), 0, elements.size() * sizeof elements[0]);
        if (bytes) memcpy(static_cast<void*>(elements.data()), bytes, std::min(size, elements.size() * sizeof elements[0]));
        list.nMaxNum = static_cast<int>(elements.size());
        list.nRetNum = static_cast<int>((shape >> 3) % (elements.size() + 2)) - 1;
        list.pstuElements = elements.data();
    }
};

inline bool isExposure(const char* name)
{
    return strcmp(name, "VideoInExposure") == 0;
}

// The calibration is in the list form only through a buffer of the list's size.
inline bool isCalibrationList(const char* name, size_t size)
{
    return strcmp(name, "CalibrateMatrix") == 0 && size == sizeof(tagCFG_CALIBRATE_MATRIX_EX_INFO);
}

} // namespace listforms
