// A device object logged in over a main link to the stand-in device, with the
// reply dispatch installed on the link and the events and losses it reports
// recorded.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "LinkTestSupport.h"
#include "qxdvr/Net/SocketCallBack.h"
#include "qxdvr/dvrdevice/LoginHandOver.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/qxdvr.h"

namespace devsdktest {

// The connector table, as the manager holds it for its lifetime.
struct ConnectorTable {
    ConnectorTable() : table(g_qxdvr_plugin_info.create_prob(nullptr)) {}
    ~ConnectorTable() { g_qxdvr_plugin_info.clearup_prob(table); }
    afk_prob_s* table;
};

// One byte of a packet the stand-in device read.
inline unsigned char at(const std::string& packet, size_t i)
{
    return static_cast<unsigned char>(packet.at(i));
}

// The little-endian 32-bit field at `at` of a packet the stand-in device read.
inline uint32_t le32(const std::string& packet, size_t at)
{
    return dvrproto::getLe32(reinterpret_cast<const unsigned char*>(packet.data()) + at);
}

inline afk_dvrdevice_info deviceInfo(int type = 6, int channels = 4)
{
    afk_dvrdevice_info info{};
    info.nDevType = type;
    info.nChannelCount = channels;
    info.nAlarmInCount = 4;
    info.nAlarmOutCount = 2;
    info.bByte1Set = 1;
    return info;
}

struct DeviceEvents {
    std::mutex mutex;
    std::vector<std::pair<int, int>> events; // type, value of {channel, value} records
    int disconnects = 0;
    int reconnects = 0;

    static int onEvent(void*, int type, void* data, void* user)
    {
        auto* self = static_cast<DeviceEvents*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        int value = 0;
        if ((type == 9 || type == 10) && data) value = *reinterpret_cast<int*>(static_cast<char*>(data) + sizeof(void*));
        self->events.emplace_back(type, value);
        return 0;
    }
    static int onDisconnect(void*, void*, int type, char*, int, int, void* user)
    {
        auto* self = static_cast<DeviceEvents*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++(type == 1 ? self->reconnects : self->disconnects);
        return 0;
    }
    std::vector<std::pair<int, int>> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
};

// A device of the given protocol version over a connected main link; the
// device owns the link and is released at the end.
struct LinkedDevice {
    explicit LinkedDevice(int protocolVersion = 5, afk_dvrdevice_info info = deviceInfo(),
                          void (*beforeConnect)(FakeDevice&, CTcpSocket&) = nullptr)
    {
        auto* link = new CTcpSocket(engine.handle);
        if (beforeConnect) beforeConnect(fake, *link);
        connected = link->ConnectHost("127.0.0.1", fake.port(), 5000) == 0 && fake.acceptClient();
        device = new CDvrDevice(info, link, "127.0.0.1", fake.port(), "admin", "secret", &DeviceEvents::onDisconnect,
                                &DeviceEvents::onEvent, &events, 0, nullptr, 0, nullptr, 0);
        device->device_set_info(1, &protocolVersion);
        link->SetCallBack(&OnDisconnect, &OnReConnect, &OnOtherPacket, &OnReceivePacket, device);
        // A caller holds the login: the device tells of its links.
        int handOver = AFK_HAND_OVER_UNLESS_LOST;
        device->device_set_info(AFK_INFO_HAND_OVER, &handOver);
    }
    ~LinkedDevice()
    {
        if (device) {
            device->device_close();
            device->device_DecRef();
        }
    }
    afk_channel_s* open(int kind, void* param, int* error = nullptr)
    {
        int ignored = 0;
        return device->open_channel(device, kind, param, error ? error : &ignored);
    }

    Engine engine;
    FakeDevice fake;
    DeviceEvents events;
    CDvrDevice* device = nullptr;
    bool connected = false;
};

// A link the stand-in device drains slowly: small socket buffers and a send
// queue of `queue` packets, so that a sender soon meets a full queue.
template <int queue>
void narrowLink(FakeDevice& fake, CTcpSocket& link)
{
    fake.setReceiveBuffer(4096);
    link.SetSocketBufferSize(NET_TOOL::TP_DATA_SEND, 4096);
    link.SetMaxSendQueue(queue);
}

// Records what a channel callback received.
struct ChannelLog {
    struct Call {
        std::string data;
        int length;
        intptr_t status;
    };
    std::mutex mutex;
    std::vector<Call> calls;

    static int onData(void*, unsigned char* data, unsigned int length, void* status, void* user)
    {
        auto* self = static_cast<ChannelLog*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        const int signedLength = static_cast<int>(length);
        std::string bytes;
        if (data && signedLength > 0) bytes.assign(reinterpret_cast<char*>(data), length);
        self->calls.push_back({bytes, signedLength, reinterpret_cast<intptr_t>(status)});
        return 0;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls.size();
    }
    Call at(size_t i)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls.at(i);
    }
};

} // namespace devsdktest
