/*
 * Derives each cookie as an HMAC-SHA256 over the peer's address, so a returning hello is checked
 * by computing the cookie again and nothing is stored per peer. useDtlsCookies puts the two
 * callbacks on the context; DTLSv1_listen, called from awaitDtlsCookie, then runs them, and both
 * go through makeCookie. The callbacks have to be installed before awaitDtlsCookie is called,
 * since DTLSv1_listen fails without them.
 */
#include "DtlsCookie.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace Velkor {
namespace DudEzevorovu {

namespace {

struct CookieSecret {
    unsigned char key[32];
    bool ok;
    // The outcome is kept because a constructor returns nothing; makeCookie refuses to work with a
    // key that was not filled.
    CookieSecret() { ok = RAND_priv_bytes(key, sizeof key) == 1; }
};

const CookieSecret& secret() {
    static const CookieSecret s;  // made once, never changes while the process runs
    return s;
}

// The peer's family, port and address bytes; 0 when the peer is unknown.
size_t peerBytes(SSL* ssl, unsigned char* out, size_t cap) {
    BIO_ADDR* peer = BIO_ADDR_new();
    size_t n = 0;
    if (peer != nullptr && BIO_dgram_get_peer(SSL_get_rbio(ssl), peer) > 0) {
        const int family = BIO_ADDR_family(peer);
        const unsigned short port = BIO_ADDR_rawport(peer);
        size_t addrLen = 0;
        // The 19 bytes are one for the family, two for the port and up to 16 for the address: IPv4
        // yields n = 7, IPv6 n = 19.
        if (cap >= 3 + 16 && BIO_ADDR_rawaddress(peer, out + 3, &addrLen) == 1 && addrLen <= 16) {
            out[0] = static_cast<unsigned char>(family);
            std::memcpy(out + 1, &port, 2);
            n = 3 + addrLen;
        }
    }
    BIO_ADDR_free(peer);
    return n;
}

bool makeCookie(SSL* ssl, unsigned char* cookie, unsigned int* len) {
    const CookieSecret& s = secret();
    unsigned char peer[3 + 16];
    const size_t n = peerBytes(ssl, peer, sizeof peer);
    // Without a random key or a known peer both callbacks report failure, so no cookie is issued
    // or accepted.
    if (!s.ok || n == 0) return false;
    return HMAC(EVP_sha256(), s.key, sizeof s.key, peer, n, cookie, len) != nullptr;
}

int generateCookie(SSL* ssl, unsigned char* cookie, unsigned int* len) { return makeCookie(ssl, cookie, len) ? 1 : 0; }

int verifyCookie(SSL* ssl, const unsigned char* cookie, unsigned int len) {
    unsigned char expected[EVP_MAX_MD_SIZE];
    unsigned int expectedLen = 0;
    // The length is compared first, so CRYPTO_memcmp reads only bytes that both buffers hold; its
    // running time does not depend on where they differ.
    return makeCookie(ssl, expected, &expectedLen) && len == expectedLen && CRYPTO_memcmp(cookie, expected, len) == 0 ? 1 : 0;
}

}  // namespace

void useDtlsCookies(SSL_CTX* ctx) {
    SSL_CTX_set_cookie_generate_cb(ctx, generateCookie);
    SSL_CTX_set_cookie_verify_cb(ctx, verifyCookie);
}

int awaitDtlsCookie(SSL* ssl, int fd) {
    BIO_ADDR* peer = BIO_ADDR_new();
    if (peer == nullptr) return -1;
    int rc;
    // Zero means that no valid cookie has come back yet, so listening goes on; a negative result
    // leaves the loop as a failure.
    do {
        rc = DTLSv1_listen(ssl, peer);  // on a blocking socket it returns once a cookie came back
    } while (rc == 0);
    if (rc > 0) {
        // From now on only this peer's datagrams reach the handshake.
        sockaddr_storage ss{};
        socklen_t len = 0;
        size_t addrLen = 0;
        if (BIO_ADDR_family(peer) == AF_INET) {
            sockaddr_in* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            // BIO_ADDR_rawport is in network byte order already, so no htons belongs here.
            a->sin_port = BIO_ADDR_rawport(peer);
            BIO_ADDR_rawaddress(peer, &a->sin_addr, &addrLen);
            len = sizeof *a;
        } else {
            sockaddr_in6* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_port = BIO_ADDR_rawport(peer);
            BIO_ADDR_rawaddress(peer, &a->sin6_addr, &addrLen);
            len = sizeof *a;
        }
        // The kernel socket is connected first, and only if that worked is the BIO told, so that
        // it stops addressing each datagram itself. The descriptor must be the one under the SSL's
        // read BIO.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 ||
            BIO_ctrl(SSL_get_rbio(ssl), BIO_CTRL_DGRAM_SET_CONNECTED, 0, peer) <= 0)
            rc = -1;
    }
    BIO_ADDR_free(peer);
    return rc > 0 ? 0 : -1;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
