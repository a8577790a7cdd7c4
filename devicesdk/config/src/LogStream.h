// One device-log stream of CDevConfig::QueryLogCallback: the caller's
// callback and its channel, kept by the module until the channel is closed.
#pragma once

#include <atomic>

#include "config/DevConfig.h"

class afk_channel_s;

struct CDevConfig::LogStream {
    afk_device_s* device = nullptr;
    afk_channel_s* channel = nullptr;
    fLogCallback callback = nullptr;
    void* user = nullptr;
    std::atomic<bool> finished{false};
};
