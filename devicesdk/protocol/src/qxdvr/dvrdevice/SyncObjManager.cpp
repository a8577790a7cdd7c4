#include "qxdvr/dvrdevice/SyncObjManager.h"

#include <new>

#include "qxdvr/DvrLog.h"

SyncObjManager::~SyncObjManager()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_mapSyncObj) {
        CloseEventEx(*entry.second);
        delete entry.second;
    }
    m_mapSyncObj.clear();
}

int SyncObjManager::AddSyncObj(const uint32_t& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mapSyncObj.count(id)) {
        DVR_LOG(LOG_LEVEL_ERROR, -1, "SyncObjManager::AddSyncObj: can't add a existent nConnectID %d", id);
        return -1;
    }
    auto* event = new (std::nothrow) COSEvent;
    if (!event) {
        DVR_LOG(LOG_LEVEL_ERROR, -1, "SyncObjManager::AddSyncObj: malloc OS_EVENT faild!");
        return -1;
    }
    CreateEventEx(*event, 1, 0);
    m_mapSyncObj[id] = event;
    return 0;
}

int SyncObjManager::WaitSyncObj(const uint32_t& id, unsigned int timeoutMs)
{
    COSEvent* event = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_mapSyncObj.find(id);
        if (found == m_mapSyncObj.end()) return 0;
        event = found->second;
    }
    // The event stays until DelSyncObj, which only the waiter calls.
    return WaitForSingleObjectEx(*event, timeoutMs);
}

int SyncObjManager::SignalSyncObj(const uint32_t& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mapSyncObj.find(id);
    if (found != m_mapSyncObj.end()) SetEventEx(*found->second);
    return 0;
}

int SyncObjManager::ResetSyncObj(const uint32_t& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mapSyncObj.find(id);
    if (found != m_mapSyncObj.end()) ResetEventEx(*found->second);
    return 0;
}

int SyncObjManager::DelSyncObj(const uint32_t& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mapSyncObj.find(id);
    if (found == m_mapSyncObj.end()) {
        DVR_LOG(LOG_LEVEL_ERROR, 0, "SyncObjManager::DelSyncObj: cant find a nConnectID %d", id);
        return -1;
    }
    CloseEventEx(*found->second);
    delete found->second;
    m_mapSyncObj.erase(found);
    return 0;
}
