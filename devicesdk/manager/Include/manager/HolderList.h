// Taking subscription holders out of a module's list. The caller holds the
// list's lock around the take only, and ends and releases what it took
// after giving the lock back: releasing a holder waits for a notification
// of it that is running, and that notification's callback may itself be
// waiting for the same list (a detach of another subscription).
#pragma once

#include <algorithm>
#include <iterator>
#include <list>

// The holder whose address is `handle`, unlinked; null when it is not listed.
template <class Record>
Record* TakeListed(std::list<Record*>& records, long handle)
{
    auto found = std::find_if(records.begin(), records.end(),
                              [handle](Record* record) { return reinterpret_cast<long>(record) == handle; });
    if (!handle || found == records.end()) return nullptr;
    Record* record = *found;
    records.erase(found);
    return record;
}

// Every holder `which` picks, unlinked, in list order.
template <class Record, class Which>
std::list<Record*> TakeWhere(std::list<Record*>& records, Which which)
{
    std::list<Record*> taken;
    for (auto it = records.begin(); it != records.end();) {
        auto next = std::next(it);
        if (*it && which(*it)) taken.splice(taken.end(), records, it);
        it = next;
    }
    return taken;
}
