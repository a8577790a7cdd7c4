#pragma once
// Socket objects: CSock owns one descriptor, records its kind and applies the
// blocking mode; CSockStream is a TCP connection, CSockAcceptor a listening
// TCP socket. Operations give a count above 0, 0 when they would block or
// were interrupted, and -1 on error or when the peer closed.

#include <sys/uio.h>

#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {

class CSockAddr;

class CSock {
public:
    enum SOCKET_TYPE : uint32_t {
        SOCK_TYPE_STREAM = 1,
        SOCK_TYPE_DGRAM = 2,
        SOCK_TYPE_SSL_STREAM = 3,
        SOCK_TYPE_SIMULATOR = 4,
        SOCK_TYPE_ACCEPTOR = 5,
        SOCK_TYPE_RAW = 6,
    };

    CSock();
    CSock(int fd, unsigned int type);
    virtual ~CSock();
    CSock(const CSock&) = delete;
    CSock& operator=(const CSock&) = delete;

    int Close();
    unsigned int GetType() const { return m_type; }
    int GetHandle() const { return m_fd; }
    bool IsValid() const { return m_fd != -1; }
    bool GetBlockOpt() const { return m_block; }
    int SetBlockOpt(bool block);
    int Attach(int fd);
    int Detach();
    int GetLocalAddr(CSockAddr* out);
    int GetRemoteAddr(CSockAddr* out);
    int SetSockRecvBuf(unsigned int size);
    int SetSockSendBuf(unsigned int size);
    int GetSockRecvBuf();
    int GetSockSendBuf();

protected:
    // Puts the descriptor into the stored blocking mode.
    int applyBlock();
    int m_fd;
    unsigned int m_type;
    bool m_block;
};

class CSockStream : public CSock {
public:
    CSockStream();
    int Connect(const CSockAddr& remote, CSockAddr* local = nullptr);
    int GetConnectStatus();
    // `more`: the caller sends the rest of the same message next, so the
    // bytes may wait for it and leave in one segment (MSG_MORE).
    int Send(const char* data, unsigned int len, bool more = false);
    int WriteV(const iovec* vec, int count);
    int Recv(char* buf, unsigned int size);
    int Send_n(const char* data, unsigned int len, int timeout_us);
    int Recv_n(char* buf, unsigned int size, int timeout_us);
    int SetSockKeepAlive(bool on);
    int SetSockNoDelay(bool on);
};

class CSockAcceptor : public CSock {
public:
    CSockAcceptor();
    int Open(const CSockAddr& local);
    int Accept(CSockStream& stream, CSockAddr* peer = nullptr);
    CSockStream* Accept(CSockAddr* peer = nullptr);
};

// Shared by the socket classes: readiness wait on one descriptor for up to
// timeout_us; returns 1 ready, 0 time-out, -1 failure, -2 exception.
int waitReady(int fd, bool forWrite, int64_t timeout_us);
// Stores a system socket address into an address object of a compatible type.
int storeSockAddr(const void* sa, CSockAddr* out);

}  // namespace DudEzevorovu
}  // namespace Velkor
