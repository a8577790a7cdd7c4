// What the module reads of a device handle: its channel count, an item of
// its information, and the login handle the interface knows it by.
#pragma once

#include <algorithm>
#include <cstdint>

#include "qxdvr/dvrinterface.h"

namespace cfgdevice {

inline int channelsOf(afk_device_s* device) { return std::max(0, device->channelcount(device)); }

inline int32_t deviceInfo(afk_device_s* device, int kind)
{
    int32_t value = 0;
    device->get_info(device, kind, &value);
    return value;
}

inline long loginOf(afk_device_s* device) { return reinterpret_cast<long>(device); }

} // namespace cfgdevice
