// A recording listener and a pool fixture for the NET_TOOL transport tests.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "Platform/AutoBuffer.h"
#include "TPLayer_Select/TPTCPClient.h"
#include "TPLayer_Select/TPObject.h"

namespace devsdktest {

class RecordingListener : public NET_TOOL::ITPListener {
public:
    int onData(long, int, unsigned char* buffer, int length) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        received.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(length));
        ++datagrams;
        return 0;
    }
    int onSendDataAck(long, int, int id) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            acks.push_back(id);
        }
        // Holding the first acknowledgement keeps the pool thread (and the queue) still.
        std::unique_lock<std::mutex> lock(m_gateMutex);
        m_gate.wait(lock, [this] { return !holdAcks; });
        return 0;
    }
    int onDisconnect(long, int) override { return ++disconnects; }
    int onReconnect(long, int) override { return ++reconnects; }
    int onAccept(long, int socket, const char*, int, int) override
    {
        accepted = socket;
        return rejectAccepts ? 1 : 0;
    }
    void releaseAcks()
    {
        {
            std::lock_guard<std::mutex> lock(m_gateMutex);
            holdAcks = false;
        }
        m_gate.notify_all();
    }
    std::string receivedText()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return received;
    }
    std::vector<int> ackIds()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return acks;
    }

    std::atomic<int> disconnects{0}, reconnects{0}, accepted{-1}, datagrams{0};
    bool holdAcks = false;
    bool rejectAccepts = false;

private:
    std::mutex m_mutex;
    std::string received;
    std::vector<int> acks;
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
};

inline QXTools::CReferableObj<CAutoBuffer> bytes(const std::string& text)
{
    return CAutoBuffer::CreateBuffer(static_cast<int>(text.size()), text.c_str());
}

struct Pool {
    explicit Pool(int threads) : handle(NET_TOOL::TPObject::Startup(threads)) {}
    ~Pool() { NET_TOOL::TPObject::Cleanup(handle); }
    long handle;
};

// A TCP client of the device SDK and the stand-in device it links to, on a
// pool of its own.
struct LinkedTcpClient {
    explicit LinkedTcpClient(int threads) : pool(threads), client(pool.handle, 102400, &listener) {}
    bool link() { return client.Connect("127.0.0.1", device.port(), 5000) == 0 && device.acceptClient(); }

    Pool pool;
    FakeDevice device;
    RecordingListener listener;
    NET_TOOL::TPTCPClient client;
};

} // namespace devsdktest
