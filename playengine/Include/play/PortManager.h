#pragma once
// The 512 ports of the play engine: a lock, a state and a play graph each,
// plus the engine-wide choice of which ports are heard.
#include <pthread.h>

#include <atomic>
#include <vector>

#include "SFPlatform.h"
#include "StrovinExport.h"

namespace qxplay {

class CPlayGraph;

enum PORT_STATE { PORT_STATE_FREE = 0, PORT_STATE_ALLOCATED = 1, PORT_STATE_OPENED = 2, PORT_STATE_PLAYING = 3,
                  PORT_STATE_STOPPED = 4 };
enum { PORT_COUNT = 512, FIRST_FREE_PORT = 101, TALK_PORT = 100 };

class STROVIN_API CPortMgr {
public:
    CPortMgr();
    virtual ~CPortMgr();
    CPortMgr(const CPortMgr&) = delete;
    CPortMgr& operator=(const CPortMgr&) = delete;

    int GetState(int port) const { return m_states[port].load(); }
    int SetState(int port, int state);
    CSFMutex& GetMutex(int port) { return m_mutexes[port]; }
    CPlayGraph* GetPlayGraph(int port);
    // The port's graph as it is now, never creating one.
    CPlayGraph* FindPlayGraph(int port) const { return m_graphs[port].load(); }
    unsigned int GetSoundPort();
    void SetSoundPort(unsigned int port);
    bool HasSoundPort();
    int AddShareSoundPort(unsigned int port);
    int DelShareSoundPort(unsigned int port);
    bool IsContainsShareSoundPort(unsigned int port);
    bool HasShareSoundPort();

    // Set while the port's lock is held by a call that may wait for the
    // engine's own threads: those then give up on the port instead of waiting.
    void SetBusy(int port, int busy) { m_busy[port].store(busy); }
    bool IsBusy(int port) const { return m_busy[port].load() != 0; }

    // Calls that reach a graph without the port's lock hold this for reading,
    // so that taking the graph away waits until they are done with it.
    void BeginLightCall(int port) { pthread_rwlock_rdlock(&m_graphUsers[port]); }
    void EndLightCall(int port) { pthread_rwlock_unlock(&m_graphUsers[port]); }

private:
    CSFMutex m_mutexes[PORT_COUNT];
    std::atomic<CPlayGraph*> m_graphs[PORT_COUNT];
    std::atomic<int> m_states[PORT_COUNT];
    std::atomic<int> m_busy[PORT_COUNT];
    // Writers first, so that steady polling cannot hold off a close.
    pthread_rwlock_t m_graphUsers[PORT_COUNT];
    // Serialises graph creation per port: callers without the port's lock
    // may ask for a missing graph at the same time.
    CSFMutex m_createMutexes[PORT_COUNT];
    CSFMutex m_soundPortMutex;
    unsigned int m_nSoundPort = 0xFFFFFFFFu;
    std::vector<unsigned int> m_shareSoundPorts;
    CSFMutex m_shareSoundMutex;
};

extern STROVIN_API CPortMgr g_PortMgr;

}  // namespace qxplay
