/*
 * Takes over engine ports whose close was refused and closes them from a queue on a worker thread.
 * closeLaterIfRefused looks at the port's last error and queues the port for two codes; add stores
 * it under m_lock, starts the thread if it isn't running yet and wakes it. threadProc takes
 * entries from the front, first in, first out, and makes each close with the lock released.
 */
#include "PortCloser.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "Infra/Thread.h"
#include "KQCommon/MobileLog.h"
#include "play/PlayApi.h"

#define PLAYER_LOG_TAG "PortCloser"

namespace Velkor {
namespace KQCommon {

namespace {

class Closer : public Infra::CThread {
public:
    Closer() : Infra::CThread("Player Port Closer") {}
    ~Closer() override {
        {
            // Set under the lock, so the worker cannot miss it between its test and its wait.
            std::lock_guard<std::mutex> guard(m_lock);
            m_quit = true;
        }
        m_changed.notify_all();
        destroyThread();
    }

    void add(int port, PortCloser::Kind kind) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_ports.emplace_back(port, kind);
            // A failed start leaves m_started false and the port queued, so the next hand-over
            // tries to start the thread again.
            if (!m_started)
                m_started = createThread();
        }
        m_changed.notify_all();
    }

private:
    void threadProc() override {
        std::unique_lock<std::mutex> lock(m_lock);
        while (looping() && !m_quit) {
            if (m_ports.empty()) {
                // A wake-up promises nothing: the loop tests m_quit and the queue again before it
                // takes an entry.
                m_changed.wait(lock);
                continue;
            }
            const std::pair<int, PortCloser::Kind> entry = m_ports.front();
            m_ports.pop_front();
            lock.unlock();
            // Outside every callback: the close waits for the port's
            // callbacks to end.
            const int closed =
                entry.second == PortCloser::PORT_FILE ? PLAY_CloseFile(entry.first) : PLAY_CloseStream(entry.first);
            if (closed == 0)
                KQ_LOG(1, PLAYER_LOG_TAG, "late close of port %ld failed, error %ld\r\n", static_cast<long>(entry.first),
                       static_cast<long>(PLAY_GetLastError(entry.first)));
            lock.lock();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::pair<int, PortCloser::Kind>> m_ports;
    bool m_started = false, m_quit = false;
};

// Made at the first hand-over, after the engine's own state, and so ended
// before it.
Closer& closer() {
    static Closer instance;
    return instance;
}

}  // namespace

bool PortCloser::closeLaterIfRefused(int port, Kind kind) {
    const int error = PLAY_GetLastError(port);
    if (error != PLAY_ERR_CLOSE_IN_CALLBACK && error != PLAY_ERR_PORT_BUSY)
        return false;
    KQ_LOG(4, PLAYER_LOG_TAG, "port %ld is closed once its callbacks end\r\n", static_cast<long>(port));
    closer().add(port, kind);
    return true;
}

}  // namespace KQCommon
}  // namespace Velkor

#undef PLAYER_LOG_TAG
