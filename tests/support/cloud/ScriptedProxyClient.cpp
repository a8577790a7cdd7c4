/*
 * Answers tunnel calls from a script that the test owns and can change under the shared mutex.
 * map() records an add call and picks the port; query() and deletePort() then work on the answer
 * entry for that port. FakeClock lets the test step the polling thread: each pause() counts a
 * sweep and can be held there.
 */
#include "ScriptedProxyClient.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "Tou/TouDefs.h"

namespace cloudtest {

bool ScriptedProxyClient::map(const char* kind, const char* deviceId, unsigned short& localPort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.calls.push_back(std::string(kind) + " " + deviceId);
    if (m_script.refuseAdd)
        return false;
    auto it = m_script.portOf.find(deviceId);
    localPort = it != m_script.portOf.end() ? it->second : 0;
    // An answer scripted beforehand is kept; otherwise the port starts at 0. The entry also marks
    // the port as mapped, since query() returns 2 without one.
    if (localPort != 0 && !m_script.answer.count(localPort))
        m_script.answer[localPort] = 0;
    if (localPort != 0)
        m_script.holder[localPort] = deviceId;
    return localPort != 0;
}

bool ScriptedProxyClient::addPort(const char* deviceId, unsigned short, unsigned short& localPort, unsigned int) {
    return map("addPort", deviceId, localPort);
}

bool ScriptedProxyClient::addPortSync(const char* deviceId, unsigned short, unsigned short& localPort,
                                      unsigned int, unsigned int) {
    if (!map("addPortSync", deviceId, localPort))
        return false;
    // map() has released the mutex by now, and it must, because a std::mutex cannot be locked
    // twice by one thread. The timeout is not waited for: a port whose answer is still 0 fails at
    // once, with localPort already set.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_script.answer[localPort] == 1;
}

bool ScriptedProxyClient::deletePort(unsigned short localPort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.calls.push_back("deletePort " + std::to_string(localPort));
    return localPort != 0 && m_script.answer.erase(localPort) != 0;
}

int ScriptedProxyClient::query(unsigned short localPort, Velkor::Tou::MapPortStat& stat) {
    std::lock_guard<std::mutex> lock(m_mutex);
    memset(&stat, 0, sizeof stat);
    auto it = m_script.answer.find(localPort);
    if (it == m_script.answer.end())
        return 2;
    strncpy(stat.deviceId, m_script.holder[localPort].c_str(), sizeof stat.deviceId - 1);
    return it->second;
}

int ScriptedProxyClient::getState(const char* deviceId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_script.state.find(deviceId);
    return it != m_script.state.end() ? it->second : 3;
}

void FakeClock::pause(int ms) {
    m_lastPause = ms;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_sweeps;
        m_changed.notify_all();
        // The sweep is counted before this wait, and waiting frees the mutex. With 7 sweeps
        // counted, hold() waits for the 8th and returns while the polling thread is parked here.
        m_changed.wait(lock, [&] { return !m_held; });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FakeClock::hold() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = true;
    }
    waitSweeps(1);
}

void FakeClock::release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = false;
    m_changed.notify_all();
}

bool FakeClock::waitSweeps(int count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t target = m_sweeps + count;
    return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_sweeps >= target; });
}

}  // namespace cloudtest
