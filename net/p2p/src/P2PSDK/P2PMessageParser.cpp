#include "Tou/P2PMessageParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "NATTraver/ProxyLog.h"
#include "Tou/TouDefs.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/Proxy/P2PMessageParser"

namespace Velkor {
namespace Tou {

namespace {
const unsigned kMaxCandidates = 16;
}  // namespace

bool CP2PMessageParser::string2Addr(const std::string& value, NATTraver::CandidateInfo& out, unsigned maxCount) {
    if (value.empty()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "val is empty!\n");
        return false;
    }
    const size_t colon = value.find(':');
    if (colon == std::string::npos) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "wrong message: %s!\n", value.c_str());
        return false;
    }
    const int port = CheckedText::IntOf(value.c_str() + colon + 1);
    if (port < 0 || port > 65535) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "port out of range: %s!\n", value.c_str());
        return false;
    }
    size_t start = 0;
    for (unsigned taken = 0; taken < maxCount && out.candidateCount < static_cast<int>(kMaxCandidates); ++taken) {
        const size_t comma = value.find(',', start);
        const bool last = comma == std::string::npos || comma > colon;
        const std::string address = value.substr(start, (last ? colon : comma) - start);
        if (address.size() > 128) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "addr len is out of range\n");
            return false;
        }
        auto& slot = out.candidates[out.candidateCount];
        std::snprintf(slot.ip, sizeof slot.ip, "%s", address.c_str());
        slot.port = port;
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "addr[%d],%s:%d\n", out.candidateCount, slot.ip, port);
        ++out.candidateCount;
        if (last)
            break;
        start = comma + 1;
    }
    return true;
}

bool CP2PMessageParser::string2Ident(const std::string& value, NATTraver::CandidateInfo& out) {
    std::istringstream in(value);
    for (int i = 0; i < 8; ++i) {
        unsigned number = 0;
        if (!(in >> std::hex >> number))
            break;
        out.peerId[i] = static_cast<unsigned char>(number);
    }
    return true;
}

bool CP2PMessageParser::msg2Addr(BodyMap& body, NATTraver::CandidateInfo& out) {
    std::memset(&out, 0, sizeof out);
    if (body.count("LocalAddr") != 0 && !string2Addr(body["LocalAddr"], out, P2P_CHANNEL_MAX_LOCAL_ADDRESS_NUM))
        return false;
    if (body.count("PortMapAddr") != 0 && !string2Addr(body["PortMapAddr"], out, P2P_CHANNEL_MAX_PORTMAP_ADDRESS_NUM))
        return false;
    auto pub = body.find("PubAddr");
    if (!string2Addr(pub != body.end() ? pub->second : std::string(), out, P2P_CHANNEL_MAX_PUB_ADDRESS_NUM))
        return false;
    auto identity = body.find("Identify");
    if (identity != body.end())
        string2Ident(identity->second, out);
    return true;
}

std::string CP2PMessageParser::identityText(const unsigned char* id) {
    std::string text;
    for (int i = 0; i < 8; ++i) {
        char number[4];
        std::snprintf(number, sizeof number, "%x", id[i]);
        text += (i == 0 ? "" : " ") + std::string(number);
    }
    return text;
}

bool CP2PMessageParser::addr2Msg(const NATTraver::CandidateInfo& info, const std::set<std::string>& localAddresses,
                                 BodyMap& body, unsigned maxLocal) {
    body["Identify"] = identityText(info.localId);
    std::string local;
    unsigned taken = 0;
    for (auto it = localAddresses.begin(); it != localAddresses.end() && taken < maxLocal; ++it, ++taken)
        local += (taken == 0 ? "" : ",") + *it;
    body["LocalAddr"] = local + ":" + std::to_string(info.candidates[0].port);
    if (info.candidateCount > 1)
        body["PubAddr"] = std::string(info.candidates[1].ip) + ":" + std::to_string(info.candidates[1].port);
    return true;
}

bool CP2PMessageParser::addr2Msg(const NATTraver::CandidateInfo& info, const std::set<std::string>& localAddresses,
                                 BodyMap& body, std::string portMapAddress, int portMapPort) {
    addr2Msg(info, localAddresses, body, P2P_CHANNEL_MAX_LOCAL_ADDRESS_NUM);
    body["PortMapAddr"] = portMapAddress + ":" + std::to_string(portMapPort);
    return true;
}

bool CP2PMessageParser::addr2Msg(const std::string& agentAddress, int agentPort, BodyMap& body) {
    body["agentAddr"] = agentAddress + ":" + std::to_string(agentPort);
    return true;
}

bool CP2PMessageParser::addr2MsgRelay(const NATTraver::CandidateInfo& info, std::string&, int, std::string& agentAddress,
                                      int agentPort, BodyMap& body) {
    body["Identify"] = identityText(info.localId);
    body["PubAddr"] = agentAddress + ":" + std::to_string(agentPort);
    return true;
}

int CP2PMessageParser::string2RelayAddr(const std::string& value, RelayAddrPort& out) {
    const size_t colon = value.find(':');
    if (colon == std::string::npos)
        return -1;
    out.address = value.substr(0, colon);
    out.port = CheckedText::IntOf(value.c_str() + colon + 1);
    return out.port;
}

void CP2PMessageParser::string2RelayToken(const std::string& value, RelayAddrPort& out) { out.token = value; }

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
