// Wait objects keyed by connection id: a channel waiting for a sub-connection
// that the device opens towards the SDK waits on its id's event; the socket's
// arrival signals it.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "Platform/osIndependent.h"

class SyncObjManager {
public:
    SyncObjManager() = default;
    ~SyncObjManager();
    SyncObjManager(const SyncObjManager&) = delete;
    SyncObjManager& operator=(const SyncObjManager&) = delete;

    // 0, or -1 when the id already has an event or none can be made.
    int AddSyncObj(const uint32_t& id);
    // The wait's result (0 signalled); 0 at once for an id without an event.
    int WaitSyncObj(const uint32_t& id, unsigned int timeoutMs);
    int SignalSyncObj(const uint32_t& id);
    int ResetSyncObj(const uint32_t& id);
    // 0, or -1 when the id has no event.
    int DelSyncObj(const uint32_t& id);

private:
    std::mutex m_mutex;
    std::map<uint32_t, COSEvent*> m_mapSyncObj;
};
