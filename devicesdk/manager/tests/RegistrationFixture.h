// A started manager with one listening server on loopback, and what its
// listen callback was told, for the tests of devices that register
// themselves.
#pragma once

#include "devicesdk/CoreManager.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "FreePort.h"
#include "manager/Manager.h"

namespace regtest {

inline int freePort() { return TestPorts::FreePort(); }

struct ListenEvent {
    long server;
    std::string address;
    unsigned short port;
    int command;
    std::string param;
};

// The listen (or service) callback's calls, in order; the callback's user
// value is the recorder.
class ListenRecorder {
public:
    static int onListen(long server, char* address, unsigned short port, int command, void* param,
                        unsigned int length, long user)
    {
        auto* self = reinterpret_cast<ListenRecorder*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_events.push_back(
            {server, address, port, command, param ? std::string(static_cast<char*>(param), length) : std::string()});
        return 0;
    }
    // The alarm server's service callback has the same shape, its user value wider.
    static int onService(long server, char* address, unsigned short port, int command, void* param,
                         unsigned int length, long long user)
    {
        return onListen(server, address, port, command, param, length, static_cast<long>(user));
    }
    std::vector<ListenEvent> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    bool waitForCount(size_t count) { return devsdktest::waitFor([&] { return events().size() >= count; }); }

private:
    std::mutex m_mutex;
    std::vector<ListenEvent> m_events;
};

struct Listening {
    Listening()
    {
        EXPECT_EQ(0, manager.Init(nullptr, 0, 1));
        NET_PARAM quick{};
        quick.nWaittime = 2000;
        manager.SetNetParameter(&quick);
        port = freePort();
        server = manager.ListenServer(const_cast<char*>("127.0.0.1"), port, &ListenRecorder::onListen,
                                      reinterpret_cast<long>(&recorder));
    }
    ~Listening() { manager.Uninit(); }
    // A device connected to the server that announced `serial`, once the
    // listen callback heard of it.
    bool registerDevice(devsdktest::FakeDevice& device, const std::string& serial)
    {
        const size_t before = recorder.events().size();
        return device.connectTo(port) && device.sendRegistration(serial) && recorder.waitForCount(before + 1);
    }
    long handle() const { return reinterpret_cast<long>(server); }

    ListenRecorder recorder;
    devsdktest::CoreManager manager;
    int port = 0;
    void* server = nullptr;
};

inline std::string loginReply()
{
    return devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}});
}

// The serial number a 48-byte parameter carries.
inline std::string serialIn(const std::string& param)
{
    return std::string(param.c_str());
}

} // namespace regtest
