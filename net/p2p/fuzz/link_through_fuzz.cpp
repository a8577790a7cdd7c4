// A signalling datagram as a link socket receives it, read as the link-through
// links read a peer's messages: the far end's candidate, version and value T,
// which then plan the ICE checks; the relay and agent addresses; the media
// type.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "NATTraver/ICEAgent.h"
#include "NATTraver/ProxyLog.h"
#include "NATTraver/Socket.h"
#include "Tou/LinkThroughClient.h"
#include "Tou/LinkThroughServer.h"
#include "Tou/P2PLinkThrough.h"
#include "Tou/P2PLinkThroughRelay.h"

using namespace Velkor;

namespace {

// The ICE agent checks from the link socket; one serves every input.
int linkSocket() {
    static NATTraver::Socket* const socket = [] {
        auto* made = new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP);
        NATTraver::Address any("127.0.0.1", 0);
        made->bind(any);
        return made;
    }();
    return socket->getFd();
}

void planChecks(const Tou::PeerNatInfo& peer, int localValueT) {
    NATTraver::CandidateInfo info = peer.candidate;
    info.fd = linkSocket();
    info.timeout = 10000;
    info.localValueT = localValueT;
    info.remoteValueT = peer.valueT;
    NATTraver::CICEAgent agent;
    agent.setConfig(info);
    agent.getSessionConfig();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every refused message is logged; the log would drown the fuzzer's own output.
    Velkor::NATTraver::setProxyLogLevel(0);
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    Tou::HTTP_REC rec;
    if (Tou::phttp_parse(&rec, text.data(), static_cast<int>(size)) <= 0)
        return 0;
    Tou::Request request;
    if (rec.contentLength > 0) {
        std::string body(rec.body, static_cast<size_t>(rec.contentLength));
        Tou::ParseKVM(&body[0], request.body);
    }

    Tou::PeerNatInfo peer;
    if (Tou::readPeerNatInfo(request.body, peer)) {
        Tou::CLinkThroughClientImpl::isPeerSupportLinkSwitchAndLocalP2P(peer.version);
        // A host whose NAT keeps one port (value T 0) guesses the peer's
        // ports; one that does not guess tries the peer's candidates and
        // their neighbours.
        planChecks(peer, 0);
        planChecks(peer, NATTraver::VALUE_T_NO_MULTI_HOLE);
    }
    Tou::RelayAddrPort agent;
    Tou::CP2PLinkThroughRelay::readRelayAgent(request.body, agent);
    Tou::RelayAddrPort relay;
    for (const char* key : {"Address", "agentAddr"}) {
        auto address = request.body.find(key);
        if (address != request.body.end())
            Tou::CP2PMessageParser::string2RelayAddr(address->second, relay);
    }
    Tou::CLinkThroughServerImpl::mediaTypeOf(request);
    return 0;
}
