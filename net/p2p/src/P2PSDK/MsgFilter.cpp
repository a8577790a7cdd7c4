#include "Tou/MsgFilter.h"

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/P2PSDK/MsgFilter"

namespace Velkor {
namespace Tou {

namespace {
template <class Map, class StoredAt>
void dropOld(Map& map, unsigned long long now, StoredAt storedAt) {
    for (auto it = map.begin(); it != map.end();)
        it = now - storedAt(it->second) >= CMsgFilter::kLifetimeMs ? map.erase(it) : std::next(it);
}
unsigned long long monotonicMs() { return Infra::CTime::getCurrentMilliSecond(); }
}  // namespace

CMsgFilter::CMsgFilter(ClockProc clock) : m_clock(clock != nullptr ? clock : &monotonicMs) {}

void CMsgFilter::purge(unsigned msgType, unsigned long long now) {
    if (msgType == msgTypeRequest)
        dropOld(m_requests, now, [](unsigned long long t) { return t; });
    else if (msgType == msgTypeResponse)
        dropOld(m_responses, now, [](const MsgNode& n) { return n.stored; });
    else
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "msg type[%u] is error type.\r\n", msgType);
}

void CMsgFilter::Check(unsigned msgType) {
    Infra::CGuard guard(m_mutex);
    purge(msgType, m_clock());
}

void CMsgFilter::CacheReqMsg(int cseq) {
    Infra::CGuard guard(m_mutex);
    m_requests[cseq] = m_clock();
}

bool CMsgFilter::GetReqMsg(int cseq) {
    Infra::CGuard guard(m_mutex);
    purge(msgTypeRequest, m_clock());
    return m_requests.count(cseq) != 0;
}

void CMsgFilter::CacheRspMsg(int cseq, char* text, int fd, NATTraver::Address* to) {
    Infra::CGuard guard(m_mutex);
    MsgNode& node = m_responses[cseq];
    node.text = text != nullptr ? text : "";
    node.stored = m_clock();
    node.fd = fd;
    if (to != nullptr)
        node.to = *to;
}

const char* CMsgFilter::GetRspMsg(int cseq, MsgNode& out) {
    Infra::CGuard guard(m_mutex);
    purge(msgTypeResponse, m_clock());
    auto it = m_responses.find(cseq);
    if (it == m_responses.end())
        return nullptr;
    out = it->second;
    return out.text.c_str();
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
