// The stand-in device's configuration service: a thread that reads every
// JSON-RPC (0xF6) and older-protocol (0xF5) request the SDK sends on the
// stand-in's link (and direct transmissions, 0xDA, and legacy system-information
// queries, 0xA4) and answers it through a handler, so that an exchange of
// several requests (method lists, probes, the request itself) runs unattended.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"

namespace devsdktest {

struct ConfigRequest {
    unsigned char command = 0; // 0xF6, 0xDA (direct transmission), 0xF5 or 0xA4
    int kind = 0;              // JSON channel kind (0xF6), the queried type (0xA4)
    unsigned int sequence = 0;
    std::string text;
};

// Reply packets for a request: the JSON text in one packet, with the status
// and restart bytes of the header.
std::string jsonReplyPacket(const ConfigRequest& request, const std::string& json, unsigned char status = 0,
                            unsigned char restart = 0);
// The older protocol's reply text cut into packets of `chunk` bytes.
std::vector<std::string> f5ReplyPackets(const ConfigRequest& request, const std::string& text,
                                        unsigned char status = 0, unsigned char restart = 0, size_t chunk = 0);

class ConfigResponder {
public:
    // Returns the packets to send for a request; none leaves it unanswered.
    using Handler = std::function<std::vector<std::string>(const ConfigRequest&)>;
    ConfigResponder(FakeDevice& fake, Handler handler);
    ~ConfigResponder();
    ConfigResponder(const ConfigResponder&) = delete;
    ConfigResponder& operator=(const ConfigResponder&) = delete;

    // Requests seen so far, in order (method lists and probes included).
    std::vector<ConfigRequest> seen() const;
    // The JSON texts of the requests whose method is `method`.
    std::vector<std::string> requestsFor(const std::string& method) const;
    std::vector<std::string> olderProtocolRequests() const;
    // Packets of the binary protocol (any other command) go to `handler`,
    // whose packets are sent back; they are kept whole, in order.
    using PacketHandler = std::function<std::vector<std::string>(const std::string& packet)>;
    void setPacketHandler(PacketHandler handler);
    std::vector<std::string> binaryRequests() const;

private:
    void run();

    FakeDevice& m_fake;
    Handler m_handler;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<ConfigRequest> m_seen;
    PacketHandler m_packetHandler;
    std::vector<std::string> m_binary;
    std::thread m_thread;
};

// A handler that answers the method lists (every list holds `methods`),
// the JSON-RPC probe and the member names, and passes every other request on.
ConfigResponder::Handler standardDevice(const std::vector<std::string>& methods, ConfigResponder::Handler next);

} // namespace devsdktest
