// Work buffers of the block handlers: cleared, and logged when there is no
// memory for them.
#pragma once

#include <new>
#include <vector>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"

namespace cfgwork {

template <class T>
bool Allocate(std::vector<T>& area, size_t count)
{
    try {
        area.assign(count, T{});
        return true;
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", static_cast<int>(count * sizeof(T)));
        return false;
    }
}

} // namespace cfgwork
