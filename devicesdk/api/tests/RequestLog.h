// The requests the stand-in devices of a run got, one line each, kept per
// device in the order they came: the whole exchange of a run written as
// text that can be compared with the expected log. Keep-alive packets come
// whenever the link is idle, so they are left out; the login requests
// carry the password's digest, so only their command is written.
#pragma once

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "FakeConfigDevice.h"
#include "Jsoncpp/DuzADEJson.h"

namespace requestlog {

// A JSON-RPC request without its "id" and "session" (counters of the run).
inline std::string jsonLine(const std::string& text)
{
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text.data(), text.size(), root) || !root.isObject()) return "json? " + text;
    root.removeMember("id");
    root.removeMember("session");
    return "json " + DuzADE::Json::WriteText(root);
}

// A packet of the private protocol: its command and the header bytes
// from 8 on up to the last that is not zero, in hex, then its extension:
// a JSON text as above, printable text with its line ends as "|" and
// without the transaction number (a counter of the run), else its length.
inline std::string packetLine(const std::string& packet)
{
    char text[8];
    snprintf(text, sizeof text, "%02x", static_cast<unsigned char>(packet[0]));
    std::string line = std::string("packet ") + text;
    size_t last = 8;
    for (size_t i = 8; i < 32 && i < packet.size(); ++i)
        if (packet[i]) last = i + 1;
    if (last > 8) line += " head";
    for (size_t i = 8; i < last; ++i) {
        snprintf(text, sizeof text, " %02x", static_cast<unsigned char>(packet[i]));
        line += text;
    }
    if (packet.size() <= 32) return line;
    const std::string extension = packet.substr(32);
    if (extension[0] == '{') return line + " " + jsonLine(extension);
    bool printable = true;
    for (char c : extension) printable = printable && ((c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n');
    if (!printable) return line + " +" + std::to_string(extension.size()) + " bytes";
    std::string flat;
    for (char c : extension) flat += c == '\r' ? "" : c == '\n' ? "|" : std::string(1, c);
    const std::string transaction = "TransactionID:";
    if (flat.rfind(transaction, 0) == 0) flat = transaction + "*" + flat.substr(flat.find('|'));
    return line + " " + flat;
}

// Keep-alive packets: the heartbeat (0xA1 with header byte 8 not 1, which
// asks for the record state).
inline bool keepAlive(const std::string& packet)
{
    return packet.size() >= 32 && static_cast<unsigned char>(packet[0]) == 0xA1 && packet[8] != 1;
}

class RequestLog {
public:
    // `devices` names the devices in the order the log lists them.
    explicit RequestLog(std::vector<std::string> devices) : m_order(std::move(devices)) {}

    void add(const std::string& device, const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines[device].push_back(line);
    }
    void addPacket(const std::string& device, const std::string& packet)
    {
        if (packet.size() >= 32 && !keepAlive(packet)) add(device, packetLine(packet));
    }
    // What a configuration responder saw: its JSON and system-information
    // requests, then the other packets of its link.
    void addResponder(const std::string& device, const devsdktest::ConfigResponder& responder)
    {
        for (const devsdktest::ConfigRequest& r : responder.seen())
            add(device, r.command == 0xA4 ? "sysinfo " + std::to_string(r.kind) : jsonLine(r.text));
        for (const std::string& packet : responder.binaryRequests()) addPacket(device, packet);
    }

    std::string text() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string all;
        for (const std::string& device : m_order) {
            const auto found = m_lines.find(device);
            if (found == m_lines.end()) continue;
            for (const std::string& line : found->second) all += device + ": " + line + "\n";
        }
        return all;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_order;
    std::map<std::string, std::vector<std::string>> m_lines;
};

} // namespace requestlog
