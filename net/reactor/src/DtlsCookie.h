#pragma once
// Stateless cookie exchange of the DTLS server: the first ClientHello of a
// peer is answered with a small HelloVerifyRequest carrying a cookie made
// from a process-wide random secret and the peer's address; the handshake
// (and every byte of state and of certificate flight) starts only when a
// hello returns with that cookie, so a spoofed source address gets nothing
// larger than what it sent.

#include <openssl/ssl.h>

namespace Velkor {
namespace DudEzevorovu {

// Installs the cookie callbacks on a DTLS server context.
void useDtlsCookies(SSL_CTX* ctx);
// Answers hellos until one returns a valid cookie, then connects the socket to
// that peer. 0 when the handshake may go on; -1 on a socket or library failure.
int awaitDtlsCookie(SSL* ssl, int fd);

}  // namespace DudEzevorovu
}  // namespace Velkor
