#pragma once
// The P2P link: a hole-punched UDP path to a device. CP2PLinkThrough is the
// engine both sides share (link socket, candidates, STUN on the device
// side, ICE); CP2PLinkThroughClient sends the "p2p-channel" request through
// the P2P server, reads the device's answer and reports to the coordinator.
#include <set>
#include <string>

#include "Component/ComPtr.h"
#include "Infra/Mutex.h"
#include "NATTraver/ICEAgent.h"
#include "NATTraver/StunClient.h"
#include "Tou/LinkThroughInfo.h"
#include "Tou/P2PSDKChannelClient.h"
#include "Tou/ProxyP2PClient.h"
#include "Tou/States.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

enum LinkThroughMode { LinkThroughModeServer = 0, LinkThroughModeClient = 1 };

// Local addresses travel with all 32 bits inverted; the scramble is its own inverse.
std::string scrambleAddress(const std::string& dotted);

// What the far end tells of itself in a "p2p-channel" request or its 200
// answer: its candidate ("PubAddr" required), its version when sent, and its
// value T ("NatValueT", VALUE_T_NONE when missing). false when the candidate
// cannot be read.
struct PeerNatInfo {
    NATTraver::CandidateInfo candidate{};
    bool hasVersion = false;
    std::string version;
    int valueT = NATTraver::VALUE_T_NONE;
};
bool readPeerNatInfo(const BodyMap& body, PeerNatInfo& peer);

class CP2PLinkThrough {
public:
    CP2PLinkThrough(Memory::TSharedPtr<CProxyP2PClient> p2pClient, LinkThroughMode mode, const char* devId,
                    LinkThroughNotifyProc notify, unsigned int mediaType, unsigned int seq, bool portGuess,
                    bool multiHolePunch, unsigned short localPort);
    virtual ~CP2PLinkThrough();

    ChannelState getState();
    void setState(ChannelState state);
    unsigned getSeq() const { return m_seq; }
    void setSeq(unsigned seq) { m_seq = seq; }
    bool setStunConfig(const NATTraver::StunConfigInfo& config);
    bool isStunConfig();
    bool isIceConfig();
    bool startStun(bool invertBytes);
    void onStun(bool ok, const NATTraver::NATInfo& info, void* user);
    bool getCandidateAddr(NATTraver::CandidateInfo& out);
    bool setCandidateAddr(const NATTraver::CandidateInfo& peer);
    bool startIce(bool invertBytes);
    void onIce(bool ok, const NATTraver::ConnectionInfo& info, void* user);
    int getLocalValueT();
    void setLocalValueT(int valueT);
    void setRemoteValueT(int valueT);
    void query(MapPortStat& stat);

protected:
    Memory::TSharedPtr<CProxyP2PClient> m_p2pClient;
    std::string m_devId;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    unsigned long long m_start;
    LinkThroughNotifyProc m_notify;
    unsigned m_mediaType;
    unsigned m_seq;
    unsigned short m_localPort;
    std::set<std::string> m_localIps;
    std::string m_peerVersion;
    int m_localValueT = NATTraver::VALUE_T_NONE;
    int m_remoteValueT = NATTraver::VALUE_T_NONE;
    LinkThroughMode m_mode;
    NATTraver::CandidateInfo m_localCandidate{};
    NATTraver::ConnectionInfo m_connInfo{};

private:
    Infra::CMutex m_mutex;
    ChannelState m_state = channelInit;
    bool m_stunConfigured = false;
    bool m_iceConfigured = false;
    Component::TComPtr<NATTraver::IStunClient> m_stun;
    Component::TComPtr<NATTraver::IICEAgent> m_ice;
    NATTraver::StunConfigInfo m_stunConfig;
    NATTraver::CandidateInfo m_iceConfig{};
    bool m_portGuess, m_multiHolePunch;
};

class CP2PLinkThroughClient : public CP2PLinkThrough {
public:
    CP2PLinkThroughClient(Memory::TSharedPtr<CProxyP2PClient> p2pClient, const char* devId,
                          LinkThroughNotifyProc notify, VersionNotifyProc versionNotify, bool portGuess,
                          bool multiHolePunch, unsigned short localPort, unsigned int mediaType);

    void heartbeat();
    const std::string& getDevId() const { return m_devId; }
    bool getResponse(Response& response) { return m_channel->getResponse(response); }
    void updateRtime();
    unsigned long long getChannelTime() const { return m_lastSend + m_interval; }
    unsigned long long getStartTime() const { return m_start; }

private:
    void dealP2PMessage();
    bool onP2PResponse(const Response& response);
    bool sendRequest(const ServerInfo& server, Request& request, bool withWsse);
    void notifyException();
    void onChannelStateStunSucess();
    void onChannelStateIceWaitConfig();
    void onChannelStateUnvalid(ChannelState state);

    Memory::TSharedPtr<CP2PSDKChannelClient> m_channel;
    unsigned long long m_lastSend = 0;
    unsigned long long m_interval = 0;
    VersionNotifyProc m_versionNotify;
};

}  // namespace Tou
}  // namespace Velkor
