// A stand-in device that keeps configuration tables by name: a read answers
// with the kept table (or a reply given for the name), a write answers with
// a reply given for it and its header's status and restart bytes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "NewConfigTestSupport.h"

namespace ncfgtest {

struct TableDevice {
    std::map<std::string, std::string> tables;  // name -> table JSON text
    std::map<std::string, std::string> replies; // name -> whole read reply
    std::string writeReply = "{\"result\":true}";
    unsigned char writeStatus = 0, writeRestart = 0;

    devsdktest::ConfigResponder::Handler handler()
    {
        return [this](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
            if (r.command != 0xF6) return {};
            const DuzADE::Json::Value root = parse(r.text);
            const std::string method = root["method"].asString(), name = root["params"]["name"].asString();
            if (method == "configManager.getConfig") {
                if (replies.count(name)) return {devsdktest::jsonReplyPacket(r, replies[name])};
                if (tables.count(name))
                    return {devsdktest::jsonReplyPacket(r, "{\"result\":true,\"params\":{\"table\":" + tables[name] + "}}")};
            }
            if (method == "configManager.setConfig")
                return {devsdktest::jsonReplyPacket(r, writeReply, writeStatus, writeRestart)};
            return {};
        };
    }
};

// The configuration requests the device saw (probes and method lists left out).
inline std::vector<std::string> configRequests(const devsdktest::ConfigResponder& responder)
{
    std::vector<std::string> out;
    for (const devsdktest::ConfigRequest& r : responder.seen()) {
        const std::string method = methodOf(r.text);
        if (method == "configManager.getConfig" || method == "configManager.setConfig") out.push_back(r.text);
    }
    return out;
}

// The table of the last request when it is a write, compact; else empty.
inline std::string tableWritten(const devsdktest::ConfigResponder& responder)
{
    const std::vector<std::string> sent = configRequests(responder);
    if (sent.empty() || methodOf(sent.back()) != "configManager.setConfig") return "";
    return DuzADE::Json::WriteText(parse(sent.back())["params"]["table"]);
}

// A zeroed caller structure with its size and, where it has room, the
// period (the second field).
template <class T>
T sized(int period = 0)
{
    T t{};
    t.dwSize = sizeof(T);
    if (sizeof(T) >= 8) memcpy(reinterpret_cast<char*>(&t) + 4, &period, 4);
    return t;
}

inline int channelsOf(long login)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    return device->channelcount(device);
}

} // namespace ncfgtest
