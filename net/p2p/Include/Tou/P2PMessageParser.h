#pragma once
// Between the ICE agent's candidate record and the address elements of the
// channel messages ("Identify", "LocalAddr", "PubAddr", "PortMapAddr",
// "agentAddr"), and the relay address and token.
#include <set>
#include <string>

#include "NATTraver/ICEAgent.h"
#include "Tou/P2PMessage.h"

namespace Velkor {
namespace Tou {

struct RelayAddrPort {
    std::string address;
    std::string token;
    int port = 0;
};

class CP2PMessageParser {
public:
    // Local (12 at most), port-mapped (2) and public (2, required) addresses
    // in that order, and the peer identity.
    static bool msg2Addr(BodyMap& body, NATTraver::CandidateInfo& out);
    static bool string2Addr(const std::string& value, NATTraver::CandidateInfo& out, unsigned maxCount);
    static bool string2Ident(const std::string& value, NATTraver::CandidateInfo& out);
    static bool addr2Msg(const NATTraver::CandidateInfo& info, const std::set<std::string>& localAddresses, BodyMap& body,
                         unsigned maxLocal);
    static bool addr2Msg(const NATTraver::CandidateInfo& info, const std::set<std::string>& localAddresses, BodyMap& body,
                         std::string portMapAddress, int portMapPort);
    static bool addr2Msg(const std::string& agentAddress, int agentPort, BodyMap& body);
    static bool addr2MsgRelay(const NATTraver::CandidateInfo& info, std::string& natAddress, int natPort,
                              std::string& agentAddress, int agentPort, BodyMap& body);
    // The port, or -1 when the value has no ":" (the record is then unchanged).
    static int string2RelayAddr(const std::string& value, RelayAddrPort& out);
    static void string2RelayToken(const std::string& value, RelayAddrPort& out);

    static std::string identityText(const unsigned char* id);
};

}  // namespace Tou
}  // namespace Velkor
