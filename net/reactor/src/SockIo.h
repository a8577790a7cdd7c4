#pragma once
// The calls that several sockets share: the plain and the datagram socket's
// gathered send, and the stream calls that the plain, the TLS and the
// simulated stream write once over their own Send and Recv.

#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "DudEzevorovu/Sock.h"
#include "Infra/Time.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

// Errors that only mean "try again later" on a non-blocking socket.
inline bool wouldBlock(int e) { return e == EAGAIN || e == EWOULDBLOCK || e == EINTR; }

// Gathered send on the descriptor: the bytes sent, 0 when the socket is full,
// or -1 (a peer that went away is not worth a log line).
inline int sendVector(int fd, const iovec* vec, int count, const void* who) {
    msghdr msg{};
    msg.msg_iov = const_cast<iovec*>(vec);
    msg.msg_iovlen = static_cast<size_t>(count);
    const ssize_t n = ::sendmsg(fd, &msg, MSG_NOSIGNAL);
    if (n >= 0) return static_cast<int>(n);
    if (wouldBlock(errno)) return 0;
    if (errno != EPIPE) NET_PTR_LOG(2, who, "%s : send failed! %s\n", "WriteV", std::strerror(errno));
    return -1;
}

// The timed send: send what the socket takes, then wait for it to turn
// writable and send the rest, until everything is sent or the time is up.
// Returns the bytes sent, or -1 on failure.
template <class Stream>
int sendWithin(Stream& stream, const char* data, unsigned int len, int timeout_us) {
    const auto nowUs = [] { return static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond()); };
    const int64_t start = nowUs();
    int sent = stream.Send(data, len);
    if (sent < 0 || timeout_us == 0 || static_cast<unsigned>(sent) == len) return sent;
    while (static_cast<unsigned>(sent) < len) {
        const int64_t left = timeout_us - (nowUs() - start);
        if (left <= 0) break;
        const int rc = waitReady(stream.GetHandle(), true, left);
        if (rc == 0) break;
        if (rc == -2) {
            NET_PTR_LOG(2, &stream, "%s : Send_n error, socket exception!\n", "Send_n");
            return -1;
        }
        if (rc < 0) {
            if (errno == EINTR) continue;
            NET_PTR_LOG(2, &stream, "%s : Send_n failed, %s\n", "Send_n", std::strerror(errno));
            return -1;
        }
        const int n = stream.Send(data + sent, len - static_cast<unsigned>(sent));
        if (n < 0) return -1;
        sent += n;
    }
    return sent;
}

// The timed receive: wait until the socket turns readable, then receive once.
// A stream whose readable socket may still yield nothing (a TLS record not yet
// complete) passes again_when_empty to wait on for the rest of the time.
// Returns the bytes received, 0 when the time is up, or -1 on failure.
template <class Stream>
int recvWithin(Stream& stream, char* buf, unsigned int size, int timeout_us, bool again_when_empty) {
    const auto nowUs = [] { return static_cast<int64_t>(Infra::CTime::getCurrentMicroSecond()); };
    const int64_t start = nowUs();
    for (;;) {
        const int64_t left = timeout_us - (nowUs() - start);
        if (left <= 0) return 0;
        const int rc = waitReady(stream.GetHandle(), false, left);
        if (rc < 0 && rc != -2 && errno == EINTR) continue;
        if (rc == 0) return 0;
        if (rc == -2) {
            NET_PTR_LOG(2, &stream, "%s : Recv_n error, socket exception!\n", "Recv_n");
            return -1;
        }
        if (rc < 0) return -1;
        const int n = stream.Recv(buf, size);
        if (n != 0 || !again_when_empty) return n < -1 ? -1 : n;
    }
}

// Gathered write for streams without a native one: sends the pieces in turn
// and stops at the first that goes out short. Returns the bytes sent, or the
// first failure.
template <class Stream>
int writeEach(Stream& stream, const iovec* vec, int count) {
    if (vec == nullptr) return -1;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const int n = stream.Send(static_cast<const char*>(vec[i].iov_base), static_cast<unsigned>(vec[i].iov_len));
        if (n < 0) return n;
        total += n;
        if (static_cast<size_t>(n) < vec[i].iov_len) break;
    }
    return total;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
