#pragma once
// The plain-TCP listening socket of the RTSP server: accepts clients and
// hands them to the session manager it owns.

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"
#include "StreamApp/IStreamApp.h"
#include "StreamApp/SessionConfig.h"

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

class CSessionManager;

class CRtspRuv : public DudEzevorovu::CNetHandler {
public:
    // A listener on addr, registered with the reactor, or null.
    static CRtspRuv* create(DudEzevorovu::CSockAddrStorage& addr);

    // Writes this listener's address type into cfg.listenAddrType.
    void setConfig(SessionConfig& cfg);
    void setCgiConfig(const SessionCgiConfig& cfg);
    // After close the reactor deletes the listener: it must not be used.
    void close(bool force);
    int addNewConnect(int fd, const char* head, StreamRuv::AddSessionOption* option);
    int GetStatisticInfo(Json::Value& out);
    bool StopSession(int kind, long value);
    void dumpsessions(int detail);

    int32_t handle_input(int fd) override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

private:
    CRtspRuv();
    ~CRtspRuv() override;

    DudEzevorovu::CSockAcceptor acceptor;
    CSessionManager* sessionManager;
    int addrType = 1;
};

} // namespace StreamApp
} // namespace Velkor
