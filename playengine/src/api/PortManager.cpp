/*
 * Keeps one lazily created play graph and one state per port, plus the current sound port and a
 * list of ports that share sound. GetPlayGraph creates a graph on first use, and SetState destroys
 * it when the port goes back to PORT_STATE_FREE. Graph pointers are atomic, so a lookup of an
 * existing graph takes no lock, while creation and removal are guarded per port.
 */
#include "play/PortManager.h"

#include <algorithm>
#include <new>

#include "Logger.h"
#include "play/PlayGraph.h"

namespace qxplay {

CPortMgr g_PortMgr;

CPortMgr::CPortMgr()
{
    for (int i = 0; i < PORT_COUNT; ++i) {
        m_graphs[i].store(nullptr);
        m_states[i].store(PORT_STATE_FREE);
        m_busy[i].store(0);
        pthread_rwlockattr_t attributes;
        pthread_rwlockattr_init(&attributes);
        // Preferring writers keeps a steady flow of readers from holding up SetState for ever.
        // This lock kind must not be read-locked twice by the same thread.
        pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
        pthread_rwlock_init(&m_graphUsers[i], &attributes);
        pthread_rwlockattr_destroy(&attributes);
    }
    CLogger::GetInstance()->Init();
    QXPLAY_LOG(5, "ModuleVersion is %s", "1.0.0.1");
}

CPortMgr::~CPortMgr()
{
    for (int i = 0; i < PORT_COUNT; ++i) {
        if (m_states[i] != PORT_STATE_FREE) delete m_graphs[i].exchange(nullptr);
    }
}

int CPortMgr::SetState(int port, int state)
{
    int previous = m_states[port].load();
    if (state == PORT_STATE_FREE) {
        // Taken away once the lock-free calls using it are done; later ones
        // see no graph. The lock is not held while deleting, since that waits
        // for the graph's threads, which may be in such a call themselves.
        pthread_rwlock_wrlock(&m_graphUsers[port]);
        CPlayGraph* graph = m_graphs[port].exchange(nullptr);
        pthread_rwlock_unlock(&m_graphUsers[port]);
        delete graph;
    }
    // Stored after the graph is gone, so the port does not read as free while its old graph is
    // still being destroyed.
    m_states[port] = state;
    return previous;
}

CPlayGraph* CPortMgr::GetPlayGraph(int port)
{
    CPlayGraph* graph = m_graphs[port].load();
    if (graph) return graph;
    CSFAutoMutexLock lock(m_createMutexes[port]);
    // Another thread may have stored a graph while this one waited for the mutex; without the
    // second look, that graph would be overwritten.
    graph = m_graphs[port].load();
    if (graph) return graph;
    QXPLAY_LOG(5, "new one port %d", port);
    // When memory runs out, null is stored and returned, and the next call tries again.
    graph = new (std::nothrow) CPlayGraph(port);
    m_graphs[port].store(graph);
    return graph;
}

unsigned int CPortMgr::GetSoundPort()
{
    CSFAutoMutexLock lock(m_soundPortMutex);
    return m_nSoundPort;
}

void CPortMgr::SetSoundPort(unsigned int port)
{
    CSFAutoMutexLock lock(m_soundPortMutex);
    m_nSoundPort = port;
}

bool CPortMgr::HasSoundPort()
{
    CSFAutoMutexLock lock(m_soundPortMutex);
    // All bits set marks that no sound port is chosen.
    return m_nSoundPort != 0xFFFFFFFFu;
}

int CPortMgr::AddShareSoundPort(unsigned int port)
{
    CSFAutoMutexLock lock(m_shareSoundMutex);
    // Adding a port twice keeps one entry and still counts as success.
    if (std::find(m_shareSoundPorts.begin(), m_shareSoundPorts.end(), port) != m_shareSoundPorts.end()) return 1;
    try {
        m_shareSoundPorts.push_back(port);
    } catch (...) {
        QXPLAY_LOG(2, "not enough memory.");
        return 0;
    }
    return 1;
}

int CPortMgr::DelShareSoundPort(unsigned int port)
{
    CSFAutoMutexLock lock(m_shareSoundMutex);
    auto it = std::find(m_shareSoundPorts.begin(), m_shareSoundPorts.end(), port);
    if (it != m_shareSoundPorts.end()) m_shareSoundPorts.erase(it);
    return 1;
}

bool CPortMgr::IsContainsShareSoundPort(unsigned int port)
{
    CSFAutoMutexLock lock(m_shareSoundMutex);
    return std::find(m_shareSoundPorts.begin(), m_shareSoundPorts.end(), port) != m_shareSoundPorts.end();
}

bool CPortMgr::HasShareSoundPort()
{
    CSFAutoMutexLock lock(m_shareSoundMutex);
    return !m_shareSoundPorts.empty();
}

}  // namespace qxplay
