// A stand-in for the P2P tunnel client behind the device table's seam: every
// mapping hands out the local port the test chose for the device (the stand-in
// device's own port, so device-SDK logins reach it on loopback), and the test
// scripts what the tunnel answers about each port and each device. Also a
// clock the test moves by hand.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "KQLogin/ConnectSeams.h"

namespace cloudtest {

class ScriptedProxyClient : public Velkor::KQCommon::IProxyClient {
public:
    struct Script {
        std::map<std::string, unsigned short> portOf;  // device id (or key) -> local port
        std::map<unsigned short, int> answer;          // local port -> query answer
        std::map<unsigned short, std::string> holder;  // local port -> device id in its statistics
        std::map<std::string, int> state;              // device id -> getState answer (default 3)
        bool refuseAdd = false;
        std::vector<std::string> calls;                // "addPort X", "deletePort N", ...
    };

    explicit ScriptedProxyClient(Script& script, std::mutex& mutex) : m_script(script), m_mutex(mutex) {}

    bool addPort(const char* deviceId, unsigned short devicePort, unsigned short& localPort,
                 unsigned int option) override;
    bool addPortSync(const char* deviceId, unsigned short devicePort, unsigned short& localPort,
                     unsigned int timeoutMs, unsigned int option) override;
    bool deletePort(unsigned short localPort) override;
    int query(unsigned short localPort, Velkor::Tou::MapPortStat& stat) override;
    int getState(const char* deviceId) override;
    void regP2PTraversalInfoHandler(const TraversalHandler& handler) override { m_traversal = handler; }

    TraversalHandler m_traversal;

private:
    bool map(const char* kind, const char* deviceId, unsigned short& localPort);
    Script& m_script;
    std::mutex& m_mutex;
};

// Time moves only when the test says so; the poll thread's pause is a short
// real wait, and every pause counts one finished sweep.
class FakeClock : public Velkor::KQCommon::IConnectClock {
public:
    uint64_t now() override { return m_now.load(); }
    void pause(int ms) override;
    void advance(uint64_t ms) { m_now += ms; }
    // Waits until `count` further sweeps have run (generous real bound).
    bool waitSweeps(int count);
    int lastPause() const { return m_lastPause.load(); }
    // Holds the poll thread in its next pause, between two sweeps, until release.
    void hold();
    void release();

private:
    std::atomic<uint64_t> m_now{1000000};
    std::atomic<int> m_lastPause{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    uint64_t m_sweeps = 0;
    bool m_held = false;
};

}  // namespace cloudtest
