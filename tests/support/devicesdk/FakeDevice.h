// A stand-in device for the device SDK's tests, on loopback: it listens on a
// port of its own, accepts the SDK's connection and reads and writes raw
// bytes. Later protocol layers grow it (framing, login, JSON-RPC) instead of
// writing another.
#pragma once

#include <string>

namespace devsdktest {

class FakeDevice {
public:
    FakeDevice();
    ~FakeDevice();
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    int port() const { return m_port; }
    // Waits for the SDK to connect; a new connection replaces the old one.
    bool acceptClient(int timeoutMs = 10000);
    // Reads until `size` bytes came or the time ran out; returns what came.
    std::string readExactly(size_t size, int timeoutMs = 10000);
    bool sendBytes(const std::string& bytes);
    void dropClient();
    // Stops listening: connects to the port are refused from now on.
    void stopListening();
    // Listens again on the same port.
    bool listenAgain();
    bool hasClient() const { return m_client != -1; }

    // A loopback port that refuses connections.
    static int refusingPort();

private:
    bool listenOn(int port);
    int m_listener = -1;
    int m_client = -1;
    int m_port = 0;
};

// Polls `condition` every 5 ms until it holds or `timeoutMs` passed.
template <class Condition>
bool waitFor(Condition condition, int timeoutMs = 10000);

} // namespace devsdktest

#include <chrono>
#include <thread>

template <class Condition>
bool devsdktest::waitFor(Condition condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
