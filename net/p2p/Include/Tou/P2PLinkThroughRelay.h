#pragma once
// The relay link: asks the P2P server for a relay server, the relay server
// for an agent and a token, starts the token at the agent from the link
// socket, then asks the device (through the P2P server) to join the agent.
#include <map>
#include <string>

#include "Component/ComPtr.h"
#include "Infra/Mutex.h"
#include "NATTraver/ICEAgent.h"
#include "Tou/LinkThroughInfo.h"
#include "Tou/P2PMessageParser.h"
#include "Tou/P2PSDKChannelClient.h"
#include "Tou/States.h"

namespace Velkor {
namespace Tou {

class CP2PLinkThroughRelay {
public:
    CP2PLinkThroughRelay(const char* devId, const ServerInfo& server, LinkThroughNotifyProc notify,
                         unsigned int mediaType, unsigned short localPort);
    virtual ~CP2PLinkThroughRelay();

    void heartbeat(unsigned long long now);
    void setPeerVersion(std::string version);
    RelayChannelState getState();
    void setState(RelayChannelState state);
    unsigned getSeq() const { return m_seq; }
    void setSeq(unsigned seq) { m_seq = seq; }
    void setDevId(const char* devId) { m_devId = devId != nullptr ? devId : ""; }
    const std::string& getDevId() const { return m_devId; }
    bool isIceConfig();
    bool getRelayRuvAddr(RelayAddrPort& out);
    bool setRelayAgentInfo(const RelayAddrPort& agent);
    void getRelayAgentInfo(RelayAddrPort& out) const { out = m_agent; }
    void getNATAddrInfo(RelayAddrPort& out) const { out = m_nat; }
    bool getCandidateAddr(NATTraver::CandidateInfo& out);
    void setICECaAddr(const NATTraver::CandidateInfo& peer);
    void packetP2PChannelRequest(Request& request);
    void packetRelayChannelRequest(Request& request);
    void sendRelayUnbind();

    // The relay agent's "Agent" address and "Token" from the relay server's
    // answer; entries missing from the body leave the record as it is.
    static void readRelayAgent(const BodyMap& body, RelayAddrPort& agent);

private:
    void onChannelInit();
    void onWaitRelayConfig(unsigned long long now);
    void onGetRelaySucess();
    void onWaitAgentConfig(unsigned long long now);
    void onGetAgentSucess();
    void onWaitStartInfo(unsigned long long now);
    void onBindSucess(unsigned long long now);
    void onICEWaitConfig(unsigned long long now);
    bool startIce();
    void onIce(bool ok, const NATTraver::ConnectionInfo& info, void* user);
    void dealP2PMessage();
    bool onRelayResponse(const Response& response);
    // Sends with WSSE, records the request as pending and arms the resend.
    void send(const ServerInfo& to, Request& request, const std::string& pendingType);
    // A waiting stage: back to `resend` when the resend time has passed;
    // `failed` with the log line when the link's 10 s are used up.
    void wait(unsigned long long now, RelayChannelState resend, RelayChannelState failed, int level,
              const char* timeoutLine);
    void stageDone();
    ServerInfo signedFor(const std::string& host, int port) const;
    void notifyFailure();
    std::string peerVersion(bool& known);

    ServerInfo m_server;
    Infra::CMutex m_mutex;
    RelayChannelState m_state = relayChannelInit;
    bool m_iceConfigured = false;
    unsigned m_seq = 0;
    RelayAddrPort m_relay, m_nat, m_agent;
    std::string m_agentAddress;
    int m_agentPort = 0;
    Component::TComPtr<NATTraver::IICEAgent> m_ice;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    std::string m_devId;
    NATTraver::CandidateInfo m_localCandidate{}, m_iceConfig{};
    NATTraver::ConnectionInfo m_connInfo{};
    LinkThroughNotifyProc m_notify;
    unsigned long long m_start, m_nextSend;
    unsigned long long m_interval = 0;
    std::map<unsigned, std::string> m_pending;
    Memory::TSharedPtr<CP2PSDKChannelClient> m_channel;
    unsigned m_mediaType;
    unsigned short m_localPort;
    Infra::CMutex m_versionLock;
    std::string m_peerVersion;
    bool m_peerVersionKnown = false;
};

}  // namespace Tou
}  // namespace Velkor
