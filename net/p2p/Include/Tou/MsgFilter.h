#pragma once
// Repeated requests (same CSeq) seen by a device: one still being handled is
// dropped, one already answered gets the same answer again. Entries live
// 20 s from their last store.
#include <map>
#include <string>

#include "Infra/Mutex.h"
#include "NATTraver/Address.h"

namespace Velkor {
namespace Tou {

struct MsgNode {
    std::string text;
    unsigned long long stored = 0;
    int fd = -1;  // -1: the request socket
    NATTraver::Address to;
};

class CMsgFilter {
public:
    enum { msgTypeRequest = 0, msgTypeResponse = 1 };
    static const unsigned long long kLifetimeMs = 20000;
    typedef unsigned long long (*ClockProc)();

    // `clock` is a test seam; by default the runtime's monotonic milliseconds.
    explicit CMsgFilter(ClockProc clock = nullptr);

    void CacheReqMsg(int cseq);
    bool GetReqMsg(int cseq);
    void CacheRspMsg(int cseq, char* text, int fd, NATTraver::Address* to);
    const char* GetRspMsg(int cseq, MsgNode& out);
    void Check(unsigned msgType);

private:
    void purge(unsigned msgType, unsigned long long now);

    ClockProc m_clock;
    Infra::CMutex m_mutex;
    std::map<int, MsgNode> m_responses;
    std::map<int, unsigned long long> m_requests;
};

}  // namespace Tou
}  // namespace Velkor
