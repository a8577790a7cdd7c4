// Taking records out of a module list under its lock: what happens to them
// afterwards runs without it, so a subscriber's callback that ends a
// subscription never waits for a lock held by a thread that is waiting for
// that callback.
#pragma once

#include <algorithm>
#include <iterator>
#include <list>

#include "intelligent/IntelligentDevice.h"

// The record `handle` names, unlinked; null when the list does not hold it
// (an unknown address is compared, never followed).
template <class T>
T* unlinkRecord(GuardedList<T>& list, long handle)
{
    if (!handle) return nullptr;
    list.lock.Lock();
    auto it = std::find(list.items.begin(), list.items.end(), reinterpret_cast<T*>(handle));
    T* record = it == list.items.end() ? nullptr : *it;
    if (record) list.items.erase(it);
    list.lock.UnLock();
    return record;
}

// The records `pick` chooses, unlinked in their order.
template <class T, class Pick>
std::list<T*> takeRecords(GuardedList<T>& list, Pick pick)
{
    std::list<T*> taken;
    list.lock.Lock();
    for (auto it = list.items.begin(); it != list.items.end();) {
        auto next = std::next(it);
        if (pick(*it)) taken.splice(taken.end(), list.items, it);
        it = next;
    }
    list.lock.UnLock();
    return taken;
}

// Every record of the list, unlinked in their order.
template <class T>
std::list<T*> takeAllRecords(GuardedList<T>& list)
{
    return takeRecords(list, [](T*) { return true; });
}
