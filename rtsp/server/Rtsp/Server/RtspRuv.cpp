#include "RtspRuv.h"

#include "SessionManager.h"

#include "ServerLog.h"

#define RUVLOG_PATH "Rtsp/Server/RtspRuv"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kIPv4 = 1;
} // namespace

CRtspRuv::CRtspRuv() : sessionManager(new CSessionManager())
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create rtspsvr\n");
}

CRtspRuv::~CRtspRuv()
{
    if (sessionManager != nullptr) {
        CSessionManager* manager = sessionManager;
        sessionManager = nullptr;
        manager->close(true);
    }
}

CRtspRuv* CRtspRuv::create(DudEzevorovu::CSockAddrStorage& addr)
{
    if (!addr.IsValid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "listen_addr is invalid \n");
        return nullptr;
    }
    CRtspRuv* ruv = new CRtspRuv();
    if (ruv->acceptor.Open(addr) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "open listen failed, port:%d\n", unsigned(addr.GetPort()));
        ruv->Close();
        return nullptr;
    }
    ruv->addrType = addr.GetRealType() == kIPv4 ? 1 : 2;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "Start RTSP Server success! listen port: %d\n", int(addr.GetPort()));
    ruv->RegisterSock(ruv->acceptor, DudEzevorovu::NET_READ_MASK, 0);
    return ruv;
}

void CRtspRuv::setConfig(SessionConfig& cfg)
{
    cfg.listenAddrType = addrType;
    if (sessionManager != nullptr) {
        sessionManager->setConfig(cfg);
    }
}

void CRtspRuv::setCgiConfig(const SessionCgiConfig& cfg)
{
    if (sessionManager != nullptr) {
        sessionManager->setCgiConfig(cfg);
    }
}

void CRtspRuv::close(bool force)
{
    RemoveSock(acceptor);
    acceptor.Close();
    if (sessionManager != nullptr) {
        CSessionManager* manager = sessionManager;
        sessionManager = nullptr;
        manager->close(force);
    }
    Close();
}

int CRtspRuv::addNewConnect(int fd, const char* head, StreamRuv::AddSessionOption* option)
{
    return sessionManager != nullptr ? sessionManager->addNewConnect(fd, head, option) : -1;
}

int CRtspRuv::GetStatisticInfo(Json::Value& out)
{
    return sessionManager != nullptr ? sessionManager->GetStatisticInfo(out) : -1;
}

bool CRtspRuv::StopSession(int kind, long value)
{
    return sessionManager != nullptr && sessionManager->StopSession(kind, value);
}

void CRtspRuv::dumpsessions(int detail)
{
    if (sessionManager != nullptr) {
        sessionManager->dumpsessions(detail);
    }
}

int32_t CRtspRuv::handle_input(int /*fd*/)
{
    CSessionManager::SockPtr stream(new DudEzevorovu::CSockStream());
    if (acceptor.Accept(*stream, nullptr) == 0 && sessionManager != nullptr) {
        sessionManager->addNewConnect(stream);
    }
    return 0;
}

int32_t CRtspRuv::handle_close(DudEzevorovu::CNetHandler* /*self*/)
{
    delete this;
    return -1;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
