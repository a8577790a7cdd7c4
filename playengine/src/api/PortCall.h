#pragma once
// The calling frame of the exported functions: port range check, the port's
// lock for the whole call, the port's graph.
#include <utility>

#include "Logger.h"
#include "play/CallbackGate.h"
#include "play/EngineThread.h"
#include "play/PlayGraph.h"
#include "play/PortManager.h"

namespace qxplay {

// A text for a log line: "(null)" for none.
inline const char* Printable(const char* text) { return text ? text : "(null)"; }

inline bool ValidPort(int port) { return port >= 0 && port < PORT_COUNT; }

// Holds a port's lock, and the callbacks a clear made under it owes the
// caller, made once the lock is let go. On the engine's own threads (a callback calling back
// in) the lock is only tried while the holder is a call that may wait for
// those threads; then the call gives up rather than deadlock.
class PortLock {
public:
    // mayWaitForEngine: this call may itself wait for the engine's threads.
    PortLock(int port, bool mayWaitForEngine) : m_port(port), m_busy(mayWaitForEngine)
    {
        CSFMutex& mutex = g_PortMgr.GetMutex(port);
        if (!IsEngineThread()) {
            mutex.Lock();
            m_locked = true;
        } else {
            for (;;) {
                if (mutex.TryLock()) {
                    m_locked = true;
                    break;
                }
                if (g_PortMgr.IsBusy(port)) break;
                CSFSystem::SFSleep(1);
            }
        }
        if (m_locked && m_busy) {
            m_previousBusy = g_PortMgr.IsBusy(port);
            g_PortMgr.SetBusy(port, 1);
        }
    }
    ~PortLock()
    {
        if (!m_locked) return;
        if (m_busy) g_PortMgr.SetBusy(m_port, m_previousBusy ? 1 : 0);
        g_PortMgr.GetMutex(m_port).Unlock();
        // m_drained, destroyed after this, makes the callbacks.
    }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;
    bool Locked() const { return m_locked; }

private:
    CDrainedCallbacks m_drained;
    int m_port;
    bool m_busy;
    bool m_locked = false;
    bool m_previousBusy = false;
};

// The light frame: the port's graph without its lock, for frequently polled
// functions. The graph stays alive until this object is gone.
class LightPortCall {
public:
    explicit LightPortCall(int port) : m_port(port)
    {
        if (!ValidPort(port)) return;
        g_PortMgr.BeginLightCall(port);
        m_graph = g_PortMgr.FindPlayGraph(port);
        // A free port keeps a graph until it is next opened and closed: a
        // query there must not leave one behind.
        if (m_graph != nullptr || g_PortMgr.GetState(port) == PORT_STATE_FREE) return;
        // A graph is made outside the read side: its construction takes locks
        // that threads waiting for the read side may hold.
        g_PortMgr.EndLightCall(port);
        g_PortMgr.GetPlayGraph(port);
        g_PortMgr.BeginLightCall(port);
        m_graph = g_PortMgr.FindPlayGraph(port);
    }
    ~LightPortCall()
    {
        if (ValidPort(m_port)) g_PortMgr.EndLightCall(m_port);
    }
    LightPortCall(const LightPortCall&) = delete;
    LightPortCall& operator=(const LightPortCall&) = delete;
    CPlayGraph* Graph() const { return m_graph; }

private:
    int m_port;
    CPlayGraph* m_graph = nullptr;
};

// A port's graph for the exported call; logs the null line when asked to.
inline CPlayGraph* PortGraph(int port, bool logNull)
{
    CPlayGraph* graph = g_PortMgr.GetPlayGraph(port);
    if (graph == nullptr && logNull) QXPLAY_LOG(2, "PlayGraph is null.port:%d", port);
    return graph;
}

// The graph a query reads under the port's lock: on a free port only one
// that is already there, since a graph made there would stay until exit.
inline CPlayGraph* QueryGraph(int port)
{
    return g_PortMgr.GetState(port) == PORT_STATE_FREE ? g_PortMgr.FindPlayGraph(port) : PortGraph(port, false);
}

}  // namespace qxplay

#define QXPLAY_ENTRY(...) QXPLAY_LOG(6, __VA_ARGS__)

namespace qxplay {

// Runs one graph operation in the full calling frame; 0 when the port is out
// of range, its lock cannot be had or it has no graph. mayWaitForEngine: the
// operation waits for the engine's threads (which then give up on the port).
template <typename Op>
int WithPortGraph(int port, bool logNull, Op op, bool mayWaitForEngine = false)
{
    if (!ValidPort(port)) return 0;
    PortLock lock(port, mayWaitForEngine);
    if (!lock.Locked()) return 0;
    CPlayGraph* graph = PortGraph(port, logNull);
    return graph ? op(graph) : 0;
}

// A call made inside a callback found the port held by another thread's call
// that may wait for the port's callbacks: it gives up, with its cause.
inline int RefuseBusyPort(int port)
{
    QXPLAY_LOG(2, "port held by a call that may wait for callbacks; this is a callback.port:%d", port);
    LightPortCall call(port);
    if (call.Graph()) call.Graph()->SetLastError(PLAY_ERR_PORT_BUSY);
    return 0;
}

// Runs one graph operation in the light frame; the fallback without a graph.
template <typename Op, typename Result = decltype(std::declval<Op>()(nullptr))>
Result WithLightGraph(int port, Op op, Result fallback = Result())
{
    LightPortCall call(port);
    return call.Graph() ? op(call.Graph()) : fallback;
}

}  // namespace qxplay
