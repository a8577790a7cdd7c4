// The analysis-source and calibration-scene configurations carry pointers to
// the caller's arrays: the harnesses hand them arrays of their own, never a
// pointer made of fuzz bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "codec/AnalyseSources.h"
#include "codec/CalibrateOfflineLights.h"

namespace sourceforms {

// Calibration scenes: a capacity of 0 to 4 (from `shape`), a count that
// sometimes passes it, the scenes filled from `bytes` as far as they reach.
struct CalibrateCaller {
    std::vector<CFG_ANALYSECALIBRATE_SCENE_INFO> scenes;
    CFG_ANALYSECALIBRATE_INFO header{};

    CalibrateCaller(uint8_t shape, const uint8_t* bytes, size_t size) : scenes(shape % 5 + 1)
    {
        memset(static_cast<void*>(scenes.data()), 0, scenes.size() * sizeof scenes[0]);
        if (bytes) memcpy(static_cast<void*>(scenes.data()), bytes, std::min(size, scenes.size() * sizeof scenes[0]));
        header.nMaxSceneNum = shape % 5;
        header.nRetSceneNum = (shape >> 3) % 7;
        header.pstuScene = scenes.data();
    }
};

// An analysis source whose device record lists 0 to 3 video inputs of the
// harness, with a delivered count that sometimes passes the capacity.
struct SourceCaller {
    std::vector<AV_CFG_RemoteDeviceVideoIn> inputs;
    std::unique_ptr<CFG_ANALYSESOURCE_INFO> info{new CFG_ANALYSESOURCE_INFO()};

    SourceCaller(uint8_t shape, const uint8_t* bytes, size_t size) : inputs(shape % 4 + 1)
    {
        if (bytes) memcpy(static_cast<void*>(info.get()), bytes, std::min(size, sizeof *info));
        // A caller's bool holds 0 or 1, whatever the bytes were.
        info->bEnable = bytes && size && (bytes[0] & 1);
        info->stuDeviceInfo.pVideoInputs = shape % 4 ? inputs.data() : nullptr;
        info->stuDeviceInfo.nMaxVideoInputs = shape % 4;
        info->stuDeviceInfo.nRetVideoInputs = (shape >> 2) % 6;
    }
};

inline bool is(const char* name, const char* form)
{
    return strcmp(name, form) == 0;
}

} // namespace sourceforms
