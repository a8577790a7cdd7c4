#pragma once
// The STUN client component "StunClient": learns the public (mapped) address
// of a caller's UDP socket from one STUN server; and CSCLink, the per-socket
// sender of the library that also builds the ICE handshake messages.
#include <cstring>
#include <set>
#include <string>

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/NATEventDriver.h"
#include "NATTraver/Socket.h"
#include "NATTraver/StunMsg.h"

namespace Velkor {
namespace NATTraver {

struct NATInfo {
    char ip[128];  // "0.0.0.0" on failure
    int port;
    int fd;
};

typedef Infra::TFunction3<void, bool, const NATInfo&, void*> StunResultProc;

struct StunConfigInfo {
    int fd;
    char serverIp[128];
    int serverPort;
    int async;
    int timeout;  // ms, at most 10000
    StunResultProc handler;
    void* user;
    bool invert;
    // Short-term credentials (RFC 5389 section 10.1); with a user name the
    // requests carry USERNAME and MESSAGE-INTEGRITY under the password, and
    // only answers with a MESSAGE-INTEGRITY under the same password count.
    std::string username, password;
};

enum StunClientState {
    stunClientIdle = 0,
    stunClientConfigured = 1,
    stunClientBinding = 2,
    stunClientSendError = 3,
    stunClientTimeout = 4,
    stunClientAnswered = 5,
};

class IStunClient : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "StunClient"; }
        virtual IStunClient* create(const char* name) = 0;
    };
    virtual bool setConfig(const StunConfigInfo& info) = 0;
    virtual bool sendBindingRequest() = 0;
};

// Registers the "StunClient" factory (class id "Local") once per process.
void initStunClientComponentLibrary();

class CSCLink {
public:
    virtual ~CSCLink() = default;

    int setSocketFd(int fd);
    void setId(const uint8_t* id) { std::memcpy(m_id, id, sizeof m_id); }
    void setTransactionId(const uint8_t* bytes, unsigned n);
    Memory::TSharedPtr<Socket> socket() const { return m_socket; }

    int sendToSrv(iovec* pieces, int count, const Address& to, Socket& socket, bool invert);
    int sendIceInfo(iovec* pieces, int count, const Address& to, Socket& socket, bool invert);
    int sendContrRequest(const Address& to, uint8_t* transactionIdOut, bool invert);
    int sendContrAddrResponse(const Address& to, bool invert);
    int sendContrResponse(const Address& to, bool invert);

    static int dealMappedAddress(const turn_message& message, NATInfo& info, Memory::TSharedPtr<Socket>& socket);
    static int dealSouceAddress(const turn_message& message, NATInfo& info, Memory::TSharedPtr<Socket>& socket);
    static int dealChangedAddress(const turn_message& message, NATInfo& info, Memory::TSharedPtr<Socket>& socket);
    static int getLocalAddr(const turn_message& message, Address& address);

private:
    int send(CStunMSG& message, const Address& to, bool invert, const char* failure);

    uint8_t m_transactionId[12] = {0};
    uint8_t m_id[8] = {0};
    Memory::TSharedPtr<Socket> m_socket;
};

class CStunClient : public IStunClient {
public:
    CStunClient();
    ~CStunClient() override;

    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    bool setConfig(const StunConfigInfo& info) override;
    bool sendBindingRequest() override;

    // One step: false once the result has been reported.
    bool heartbeat(unsigned long long now);
    StunClientState state();

private:
    void setState(StunClientState state);
    void sendRequest();
    void receive();
    int readMapped(const CStunMSG& answer);
    bool authentic(const CStunMSG& answer) const;

    Infra::CMutex m_mutex;
    StunClientState m_state = stunClientIdle;
    StunConfigInfo m_config{};
    Memory::TSharedPtr<Socket> m_socket;
    Address m_server;
    CSCLink m_link;
    unsigned long long m_lastSend = 0, m_start = 0;
    NATInfo m_info{};
    // Ids of the requests of the current exchange: only their answers count.
    std::set<std::string> m_sentIds;
    Memory::TSharedPtr<CNATEventDriver> m_driver;
};

}  // namespace NATTraver
}  // namespace Velkor
