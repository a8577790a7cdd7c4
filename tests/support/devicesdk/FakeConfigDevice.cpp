#include "FakeConfigDevice.h"

#include <chrono>

#include "Jsoncpp/DuzADEJson.h"

namespace {

uint32_t wordAt(const std::string& packet, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(packet[at + static_cast<size_t>(i)]);
    return v;
}

void put32(std::string& packet, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) packet[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

std::string methodOf(const std::string& text)
{
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text.data(), text.size(), root) || !root.isObject() || !root["method"].isString())
        return std::string();
    return root["method"].asString();
}

} // namespace

std::string devsdktest::jsonReplyPacket(const ConfigRequest& request, const std::string& json, unsigned char status,
                                        unsigned char restart)
{
    std::string packet = makePacket(request.command == 0xDA ? 0xDA : 0xF6, json,
                                    {{8, static_cast<unsigned char>(request.kind)},
                                     {9, static_cast<unsigned char>(request.sequence)},
                                     {10, static_cast<unsigned char>(request.sequence >> 8)},
                                     {11, static_cast<unsigned char>(request.sequence >> 16)},
                                     {12, status},
                                     {13, restart}});
    put32(packet, 16, static_cast<uint32_t>(json.size()));
    return packet;
}

std::vector<std::string> devsdktest::f5ReplyPackets(const ConfigRequest& request, const std::string& text,
                                                    unsigned char status, unsigned char restart, size_t chunk)
{
    if (chunk == 0) chunk = text.size() ? text.size() : 1;
    std::vector<std::string> packets;
    size_t at = 0;
    do {
        const std::string piece = text.substr(at, chunk);
        std::string packet = makePacket(0xF5, piece, {{12, status}, {13, restart}});
        put32(packet, 8, request.sequence);
        packet[15] = text.size() > chunk ? 1 : 0;
        put32(packet, 16, static_cast<uint32_t>(text.size()));
        packets.push_back(packet);
        at += chunk;
    } while (at < text.size());
    return packets;
}

devsdktest::ConfigResponder::ConfigResponder(FakeDevice& fake, Handler handler)
    : m_fake(fake), m_handler(std::move(handler)), m_thread([this] { run(); })
{
}

devsdktest::ConfigResponder::~ConfigResponder()
{
    m_stop = true;
    m_thread.join();
}

void devsdktest::ConfigResponder::run()
{
    std::string pendingF5;
    while (!m_stop) {
        const std::string packet = m_fake.readPacket(50);
        if (packet.size() < 32) continue;
        const unsigned char command = static_cast<unsigned char>(packet[0]);
        if (command != 0xF6 && command != 0xF5 && command != 0xDA && command != 0xA4) {
            PacketHandler handler;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                handler = m_packetHandler;
                if (handler) m_binary.push_back(packet);
            }
            if (handler)
                for (const std::string& reply : handler(packet)) m_fake.sendBytes(reply);
            continue;
        }
        ConfigRequest request;
        request.command = command;
        const std::string body = packet.substr(32);
        if (command == 0xA4) {
            request.kind = static_cast<unsigned char>(packet[8]);
            request.text = body;
        } else if (command != 0xF5) {
            request.kind = static_cast<unsigned char>(packet[8]);
            request.sequence = wordAt(packet, 8) >> 8;
            request.text = body.substr(0, std::min<size_t>(wordAt(packet, 16), body.size()));
            while (!request.text.empty() && request.text.back() == '\0') request.text.pop_back();
        } else {
            // A long request comes in pieces; the last completes it.
            pendingF5 += body;
            if (pendingF5.size() < wordAt(packet, 16)) continue;
            request.sequence = wordAt(packet, 8);
            request.text.swap(pendingF5);
            pendingF5.clear();
            while (!request.text.empty() && request.text.back() == '\0') request.text.pop_back();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen.push_back(request);
        }
        for (const std::string& reply : m_handler(request)) m_fake.sendBytes(reply);
    }
}

std::vector<devsdktest::ConfigRequest> devsdktest::ConfigResponder::seen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
}

std::vector<std::string> devsdktest::ConfigResponder::requestsFor(const std::string& method) const
{
    std::vector<std::string> texts;
    for (const ConfigRequest& r : seen())
        if ((r.command == 0xF6 || r.command == 0xDA) && methodOf(r.text) == method) texts.push_back(r.text);
    return texts;
}

void devsdktest::ConfigResponder::setPacketHandler(PacketHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packetHandler = std::move(handler);
}

std::vector<std::string> devsdktest::ConfigResponder::binaryRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_binary;
}

std::vector<std::string> devsdktest::ConfigResponder::olderProtocolRequests() const
{
    std::vector<std::string> texts;
    for (const ConfigRequest& r : seen())
        if (r.command == 0xF5) texts.push_back(r.text);
    return texts;
}

devsdktest::ConfigResponder::Handler devsdktest::standardDevice(const std::vector<std::string>& systemMethods,
                                                                ConfigResponder::Handler next)
{
    return [systemMethods, next](const ConfigRequest& request) -> std::vector<std::string> {
        if (request.command == 0xF6) {
            const std::string method = methodOf(request.text);
            if (method.size() > 11 && method.compare(method.size() - 11, 11, ".listMethod") == 0) {
                DuzADE::Json::Value reply;
                reply["result"] = true;
                DuzADE::Json::Value& list = reply["params"]["method"];
                list = DuzADE::Json::Value(::Json::arrayValue);
                for (const std::string& m : systemMethods) list.append(m);
                return {jsonReplyPacket(request, DuzADE::Json::WriteText(reply))};
            }
        }
        return next(request);
    };
}
