// The render registry: one render object per window, pooled for reuse; and
// the stream-convertor binding, whose entry points nothing binds here.
#pragma once

#include <list>

#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"
#include "manager/QXVideoRender.h"

class CManager;

// The value GetRender answers when no render object can be made.
inline CQXVideoRender* RenderUnavailable() { return reinterpret_cast<CQXVideoRender*>(-1); }

class CRenderManager : public IManagerModule {
public:
    explicit CRenderManager(CManager* manager) : m_pManager(manager) {}
    ~CRenderManager() override;

    // 1: the registry has nothing to start. Uninit destroys every free
    // render object; one still handed out (the talk module gives its back
    // later at shut-down) is destroyed when it comes back.
    int Init() override { return 1; }
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // Null for a null window; RenderUnavailable() when none can be made.
    CQXVideoRender* GetRender(void* hWnd);
    void ReleaseRender(CQXVideoRender* render);
    size_t EntryCount();

private:
    struct Entry {
        CQXVideoRender* render;
        int free;
        void* window;
        bool orphan; // handed out when the registry shut down
    };
    std::list<Entry*> m_entries;
    QXMutex m_lock;
    CManager* m_pManager;
};
