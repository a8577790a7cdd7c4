#pragma once
// One server-side TLS handshake driven without blocking: the socket stays
// non-blocking and the caller waits for the events the handshake asks for,
// so several handshakes (and the listening socket) share one wait and none
// of them holds up the others. The time-out, when set, bounds the whole
// handshake, not each receive.

#include <poll.h>
#include <sys/socket.h>

#include <cstdint>

#include "SslCommon.h"

namespace Velkor {
namespace DudEzevorovu {

class SslServerHandshake {
public:
    enum Result { kDone, kWaiting, kFailed };

    // Takes the stream (owned until adopted or failed); deadlineMs 0 = no limit.
    SslServerHandshake(CSockStream* stream, SSL* ssl, int64_t deadlineMs, const sockaddr_storage& peer);
    ~SslServerHandshake();
    SslServerHandshake(const SslServerHandshake&) = delete;
    SslServerHandshake& operator=(const SslServerHandshake&) = delete;

    // Runs the handshake as far as the socket allows.
    Result step();
    // What to wait for before the next step.
    pollfd waitFor() const;
    bool expired(int64_t nowMs) const { return m_deadlineMs != 0 && nowMs >= m_deadlineMs; }
    int64_t deadlineMs() const { return m_deadlineMs; }
    // Hands the finished session and its stream to out (non-blocking), and the peer address.
    void adoptInto(CSslStream& out, CSockAddr* peer);

    static int64_t nowMs();

private:
    CSockStream* m_stream;
    SSL* m_ssl;
    int64_t m_deadlineMs;
    sockaddr_storage m_peer;
    short m_events = POLLIN;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
