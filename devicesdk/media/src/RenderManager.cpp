#include "media/RenderManager.h"

#include <new>

CRenderManager::~CRenderManager()
{
    for (Entry* entry : m_entries) {
        delete entry->render;
        delete entry;
    }
}

int CRenderManager::Uninit()
{
    m_lock.Lock();
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        Entry* entry = *it;
        if (!entry->free) {
            entry->orphan = true;
            ++it;
            continue;
        }
        delete entry->render;
        delete entry;
        it = m_entries.erase(it);
    }
    m_lock.UnLock();
    return 1;
}

CQXVideoRender* CRenderManager::GetRender(void* hWnd)
{
    if (!hWnd) return nullptr;
    m_lock.Lock();
    for (Entry* entry : m_entries) {
        if (!entry->free || entry->orphan) continue;
        entry->free = 0;
        entry->window = hWnd;
        if (entry->render && entry->render->ChangeHwnd(hWnd) >= 0) {
            m_lock.UnLock();
            return entry->render;
        }
    }
    auto* render = new (std::nothrow) CQXVideoRender(hWnd, m_pManager);
    auto* entry = render ? new (std::nothrow) Entry{render, 0, hWnd, false} : nullptr;
    if (!entry) {
        delete render;
        m_lock.UnLock();
        return RenderUnavailable();
    }
    m_entries.push_back(entry);
    m_lock.UnLock();
    return render;
}

void CRenderManager::ReleaseRender(CQXVideoRender* render)
{
    if (!render || render == RenderUnavailable()) return;
    m_lock.Lock();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        Entry* entry = *it;
        if (entry->render != render) continue;
        if (entry->orphan) {
            delete entry->render;
            delete entry;
            m_entries.erase(it);
        } else {
            entry->free = 1;
        }
        break;
    }
    m_lock.UnLock();
}

size_t CRenderManager::EntryCount()
{
    m_lock.Lock();
    const size_t count = m_entries.size();
    m_lock.UnLock();
    return count;
}
