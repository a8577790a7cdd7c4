// A main link on a pool of its own, connected to a stand-in device, that
// records the packets and losses its owner callbacks see.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "qxdvr/Net/TcpSocket.h"

namespace devsdktest {

struct PacketLog {
    std::mutex mutex;
    std::vector<std::string> packets;
    int disconnects = 0;

    static int onPacket(unsigned char* packet, int len, void* user)
    {
        auto* self = static_cast<PacketLog*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->packets.emplace_back(reinterpret_cast<char*>(packet), static_cast<size_t>(len));
        return 0;
    }
    static int onDisconnect(void* user)
    {
        auto* self = static_cast<PacketLog*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++self->disconnects;
        return 0;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return packets.size();
    }
    std::string at(size_t i)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return packets.at(i);
    }
};

struct Engine {
    Engine() : handle(CTcpSocket::InitNetwork(2)) {}
    ~Engine() { CTcpSocket::ClearNetwork(handle); }
    long handle;
};

struct ConnectedLink {
    ConnectedLink() : link(engine.handle) {}
    // Connects and, when asked, installs the recording callbacks.
    bool connect(bool withCallbacks = true)
    {
        if (withCallbacks)
            link.SetCallBack(&PacketLog::onDisconnect, nullptr, &PacketLog::onPacket, nullptr, &log);
        return link.ConnectHost("127.0.0.1", device.port(), 5000) == 0 && device.acceptClient();
    }

    Engine engine;
    FakeDevice device;
    PacketLog log;
    CTcpSocket link;
};

} // namespace devsdktest
