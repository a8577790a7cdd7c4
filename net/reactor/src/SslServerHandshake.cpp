/*
 * Drives one server handshake in steps for a caller that polls several sockets: after each
 * kWaiting the caller polls waitFor and calls step again, until adoptInto passes the SSL and
 * stream on or the destructor frees them.
 */
#include "SslServerHandshake.h"

#include <ctime>

#include "DudEzevorovu/Sock.h"

namespace Velkor {
namespace DudEzevorovu {

SslServerHandshake::SslServerHandshake(CSockStream* stream, SSL* ssl, int64_t deadlineMs, const sockaddr_storage& peer)
    : m_stream(stream), m_ssl(ssl), m_deadlineMs(deadlineMs), m_peer(peer) {
    m_stream->SetBlockOpt(false);
    SSL_set_accept_state(m_ssl);
}

SslServerHandshake::~SslServerHandshake() {
    // The SSL goes before the stream it runs on; after adoptInto both are null and nothing is
    // freed.
    SSL_free(m_ssl);
    delete m_stream;
}

int64_t SslServerHandshake::nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // 12 s and 345678901 ns give 12345; the monotonic clock is unaffected by changes of the system
    // time.
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

SslServerHandshake::Result SslServerHandshake::step() {
    ERR_clear_error();
    const int rc = SSL_do_handshake(m_ssl);
    if (rc == 1) return kDone;  // only a completed handshake counts
    switch (SSL_get_error(m_ssl, rc)) {
    case SSL_ERROR_WANT_READ:
        m_events = POLLIN;
        return kWaiting;
    case SSL_ERROR_WANT_WRITE:
        m_events = POLLOUT;
        return kWaiting;
    default:
        return kFailed;
    }
}

pollfd SslServerHandshake::waitFor() const { return pollfd{m_stream->GetHandle(), m_events, 0}; }

void SslServerHandshake::adoptInto(CSslStream& out, CSockAddr* peer) {
    if (peer != nullptr) storeSockAddr(&m_peer, peer);
    out.SetSsl(m_ssl);
    out.SetStream(m_stream);
    out.SetBlockOpt(false);
    m_ssl = nullptr;
    m_stream = nullptr;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
