#pragma once
// The process-wide measurement of this host's NAT: probes every port of the
// STUN service from one fresh socket, takes the smallest step between the
// public ports reported back (value T, for ICE port guessing), and repeats
// every three minutes. Its thread also releases queued link-switch requests,
// at most one per link-switch interval.
#include <map>
#include <string>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/Socket.h"
#include "Tou/P2PMessage.h"

namespace Velkor {
namespace Tou {

enum MultiStunState {
    multiStunNone = 0,
    multiStunAskServer = 1,
    multiStunWaitServer = 2,
    multiStunSendProbes = 3,
    multiStunWaitAnswers = 4,
    multiStunCompute = 5,
    multiStunMeasured = 6,
};

typedef Infra::TFunction0<void> LinkSwitchProc;

class CMultiStunClient : public Infra::CThread {
public:
    static CMultiStunClient* instance();
    ~CMultiStunClient() override;

    void setConfig(const ServerInfo& server);
    int getValueT() const { return m_valueT; }
    MultiStunState getState();
    void setState(MultiStunState state);
    void setLinkSwitchSpace(unsigned long long ms);
    // false when a request with that key is already queued.
    bool regist(unsigned long long key, const LinkSwitchProc& request);
    void unregist(const LinkSwitchProc& request);
    void stop();

    // Value T of the reported public ports: the smallest step between them
    // when below 10, else 1; `current` when fewer than two ports arrived.
    static int calculateValueT(std::vector<unsigned> ports, int current);

    // Readers of the answers, which come from the network: a 200 answer with
    // a body into its key-value map; the server's "STUN" and "PortNum" into
    // the ports to probe; a probe's "seq" and reported "port". A port outside
    // 0-65535 refuses the whole answer.
    struct StunService {
        std::string host;
        unsigned port = 0;
        int portNum = 0;
        std::vector<unsigned> ports;  // port, port + 1, ... while below 65536
    };
    static bool readAnswer(char* datagram, int size, BodyMap& body);
    static bool readStunService(const BodyMap& body, StunService& service);
    static bool readProbeAnswer(const BodyMap& body, unsigned& seq, unsigned& port);

private:
    CMultiStunClient();
    void threadProc() override;
    void heartbeat(unsigned long long now);
    void dispatch(unsigned long long now);
    void recvMessage();
    void getStunServer(unsigned long long now);
    void startStun(unsigned long long now);
    void dealServerMessage(BodyMap& body);
    void dealStunMessage(BodyMap& body);
    void generateSequence();
    void nextRetry(unsigned long long now, bool capped);

    Infra::CMutex m_mutex;
    MultiStunState m_state = multiStunNone;
    ServerInfo m_server;
    std::string m_stunIp = "0.0.0.0";
    std::vector<unsigned> m_stunPorts;
    std::map<unsigned, unsigned> m_probes;  // STUN port -> sequence number
    std::vector<unsigned> m_mappedPorts;
    volatile int m_valueT;
    unsigned long long m_retryInterval = 0, m_deadline = 0, m_measureStart = 0;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;

    Infra::CMutex m_switchLock;
    std::map<unsigned long long, LinkSwitchProc> m_switchRequests;
    unsigned long long m_lastRelease = 0;
    bool m_released = false;
    unsigned long long m_switchSpace;
};

}  // namespace Tou
}  // namespace Velkor
