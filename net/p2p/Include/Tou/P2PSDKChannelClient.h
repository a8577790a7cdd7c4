#pragma once
// The request/response client a link uses on its own UDP socket: one
// signalling request per datagram to a given server, each datagram read
// back queued as a response, and the server's clock learnt from a 401.
#include <deque>
#include <set>
#include <string>

#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/Socket.h"
#include "Tou/P2PMessage.h"

namespace Velkor {
namespace Tou {

class CP2PSDKChannelClient {
public:
    explicit CP2PSDKChannelClient(Memory::TSharedPtr<NATTraver::Socket> socket);

    // A CSeq of 0 is drawn and written back into `request`.
    bool sendRequest(const ServerInfo& server, Request& request, bool withWsse);
    // Reads one waiting datagram (never blocks). Only replies from a server
    // this client sent to, carrying a CSeq it sent, are queued.
    void recvResponse();
    // Reads one waiting datagram from anyone (a broadcast's answer), without
    // its body and without learning the clock; true when one was queued.
    bool recvResponse(NATTraver::Address& from);
    bool getResponse(Response& response);
    int timeOffset() const { return m_timeOffset; }

private:
    int readOne(char* buffer, int size, NATTraver::Address& from, HTTP_REC& rec);
    void queue(const Response& response);
    bool expected(NATTraver::Address& from, int cseq);

    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    int m_timeOffset = 0;
    Infra::CMutex m_mutex;
    std::deque<Response> m_responses;
    std::set<std::string> m_peers;
    std::deque<int> m_sent;  // the latest CSeqs sent
};

}  // namespace Tou
}  // namespace Velkor
