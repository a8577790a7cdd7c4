#pragma once
// Hole punching: the ICE agent component "ICEAgent" runs one check session
// per remote address to try (the peer's candidates and, by the two NATs'
// port steps, guessed ports or extra local sockets) and hands the socket of
// the first session that connects to its caller.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/ConnectionInfo.h"
#include "NATTraver/NATEventDriver.h"
#include "NATTraver/Socket.h"
#include "NATTraver/StunClient.h"

namespace Velkor {
namespace NATTraver {

// Value T markers: guessing on but no multi-hole punching; guessing off; no value.
const int VALUE_T_NO_MULTI_HOLE = 0x0FFFFFFD;
const int VALUE_T_NO_GUESS = 0x0FFFFFFE;
const int VALUE_T_NONE = 0x0FFFFFFF;

struct CandidateInfo {
    int fd;
    unsigned char localId[8];
    unsigned char peerId[8];
    int timeout;  // ms, at most 10000
    struct {
        char ip[128];
        int port;
    } candidates[16];
    int candidateCount;  // the last one used is the peer's public address
    int localValueT;
    int remoteValueT;
};

enum ICEAgentState {
    iceIdle = 0,
    iceChecking = 1,
    iceSynSent = 2,
    iceSynReceived = 3,
    iceSynAckReceived = 4,
    iceAckReceived = 5,
    iceConnected = 6,
    iceTimeout = 7,
    iceFinished = 8,
    iceFailed = 9,
};

typedef Infra::TFunction3<void, bool, const ConnectionInfo&, void*> ConnInfoProc;

class CICESession {
public:
    CICESession(const char* remoteIp, unsigned remotePort, unsigned index, Memory::TSharedPtr<Socket>& socket,
                Memory::TSharedPtr<CSCLink>& link, unsigned long long timeoutMs, unsigned char* localId,
                unsigned char* peerId, bool invert);

    bool heartbeat(unsigned long long now);
    void onMessage(CStunMSG& message, Address& from);
    void notifyFinish(unsigned reason);
    ICEAgentState getState() const { return m_state; }
    void setState(ICEAgentState state) { m_state = state; }
    void getConnInfo(ConnectionInfo& info);
    int getRemoteIp(char* buffer, int length);
    int getFd() const { return m_socket->getFd(); }
    Socket* socket() const { return m_socket.get(); }

private:
    void sendSyn(unsigned long long now);
    void failed();

    Address m_local, m_remote;
    uint8_t m_transactionId[12] = {0};
    ICEAgentState m_state = iceIdle;
    Memory::TSharedPtr<Socket> m_socket;
    Memory::TSharedPtr<CSCLink> m_link;
    unsigned long long m_start, m_lastSend, m_timeout;
    int m_synAckInterval = 100;
    bool m_invert;
};

class IICEAgent : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "ICEAgent"; }
        virtual IICEAgent* create(const char* name) = 0;
    };
    virtual bool setConfig(const CandidateInfo& info) = 0;
    virtual bool setConnInfoHandler(const ConnInfoProc& handler, void* user) = 0;
    virtual bool startConnectCheck() = 0;
    virtual void enableStunXor() = 0;

    // Identities from the cryptographic generator; false below 8 bytes.
    static bool generateID(unsigned char* buffer, unsigned n);
    static void setOldFlowRange(unsigned range) { s_oldFlowRange = range; }
    static void setConeVsSymmRange(unsigned range) { s_coneVsSymmRange = range; }
    static void setSymmVsSymmRange(unsigned range) { s_symmVsSymmRange = range; }

protected:
    static unsigned s_oldFlowRange, s_coneVsSymmRange, s_symmVsSymmRange;
};

// Registers the "ICEAgent" factory (class id "Local") once per process.
void initICEAgentComponentLibrary();

// A planned session; the port is folded into 1024..65535.
struct SessionConfig {
    SessionConfig(int socketIndex, const std::string& ip, unsigned port, unsigned timeout);
    int socketIndex;
    std::string ip;
    unsigned port;
    unsigned timeout;
};

class CICEAgent : public IICEAgent {
public:
    CICEAgent();
    ~CICEAgent() override;

    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    bool setConfig(const CandidateInfo& info) override;
    bool setConnInfoHandler(const ConnInfoProc& handler, void* user) override;
    bool startConnectCheck() override;
    void enableStunXor() override { m_invert = true; }

    bool heartbeat(unsigned long long now);
    ICEAgentState state();
    // The sessions the current values T plan (exposed for the plan tables).
    std::vector<SessionConfig> getSessionConfig();
    unsigned sessionCount() const { return static_cast<unsigned>(m_sessions.size()); }
    unsigned reservedSessions() const { return m_reserved; }

private:
    bool reserve(unsigned count);
    void makeExtraSockets(unsigned count);
    void addDefaultConfig(std::vector<SessionConfig>& plan, unsigned timeout);
    void getOldFlowConfig(std::vector<SessionConfig>& plan);
    void getConeVsSymmConfig(std::vector<SessionConfig>& plan);
    void getSymmVsConeConfig(std::vector<SessionConfig>& plan);
    void getSymmVsSymmConfig(std::vector<SessionConfig>& plan);
    void addSession(int socketIndex, const char* ip, unsigned port, unsigned timeout);
    void iceCheck(unsigned long long now);
    void recvMessage();
    void setAgentState(ICEAgentState state);

    Infra::CMutex m_mutex;
    CandidateInfo m_info{};
    ConnInfoProc m_handler;
    void* m_user = nullptr;
    std::map<int, Memory::TSharedPtr<Socket>> m_sockets;
    std::map<int, Memory::TSharedPtr<CSCLink>> m_links;
    std::map<unsigned, Memory::TSharedPtr<CICESession>> m_sessions;
    unsigned m_nextId = 0;
    std::set<std::string> m_remoteIps;
    ICEAgentState m_state = iceIdle;
    ConnectionInfo m_connection{};
    bool m_invert = false;
    unsigned m_coneVsSymmTimeout, m_symmVsSymmTimeout;
    int m_maxSessions;
    unsigned m_reserved = 0;
    Memory::TSharedPtr<CNATEventDriver> m_driver;
};

}  // namespace NATTraver
}  // namespace Velkor
