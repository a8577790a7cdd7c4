// The module's subscription lists: records whose addresses are the handles
// given out. The caller holds the list's lock.
#pragma once

#include <algorithm>
#include <list>

class afk_device_s;

// Unlinks the record whose address is `handle`; null when none is listed.
template <class T>
T* Unlist(std::list<T*>& list, long handle)
{
    auto found = std::find_if(list.begin(), list.end(), [&](T* record) { return reinterpret_cast<long>(record) == handle; });
    if (!handle || found == list.end()) return nullptr;
    T* record = *found;
    list.erase(found);
    return record;
}

// Unlinks and ends every record of `device` (every record for null).
template <class T, class DeviceOf, class End>
void ReleaseOf(std::list<T*>& list, afk_device_s* device, DeviceOf deviceOf, End end)
{
    for (auto it = list.begin(); it != list.end();) {
        T* record = *it;
        if (device && deviceOf(record) != device) {
            ++it;
            continue;
        }
        it = list.erase(it);
        end(record);
    }
}
