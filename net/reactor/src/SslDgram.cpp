/*
 * Runs DTLS over a UDP socket that an inner CSockDgram owns. Connect opens the socket, fixes its
 * peer, builds an SSL_CTX and an SSL, and offers a cached session if there is one; Accept opens
 * the socket and runs the server handshake, while AcceptX runs it on a socket that Open made
 * earlier. Send and Recv then work on the finished SSL. Session caches and ticket keys are shared
 * by the whole process, because each connection builds its own context. Init must have made the
 * ticket keys before a server can use them.
 */
#include "DudEzevorovu/SslDgram.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SockDgram.h"
#include "Infra/Mutex.h"
#include "DtlsCookie.h"
#include "NetLog.h"
#include "SslCommon.h"

namespace Velkor {
namespace DudEzevorovu {

CSessionCache CSslDgram::s_cli_sess_cache_id;
CSessionCache CSslDgram::s_cli_sess_cache_ticket;

namespace {
CSessionCache s_ruv_sess_cache;

struct TicketKeys {
    Infra::CMutex lock;
    unsigned char block[48] = {};  // key name, HMAC secret, AES key
    bool made = false;
};
TicketKeys& keys() {
    // Never deleted, so connections that end during program exit still find the keys and their
    // lock.
    static TicketKeys* k = new TicketKeys;
    return *k;
}

std::string sessionKey(const unsigned char* id, unsigned len) {
    // The cache gets no length, so the id goes in as hex, free of zero bytes: 0a 00 ff becomes
    // sid:0a00ff.
    std::string key = "sid:";
    char hex[3];
    for (unsigned i = 0; i < len; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", id[i]);
        key += hex;
    }
    return key;
}

int serverNewSession(SSL*, SSL_SESSION* session) {
    unsigned len = 0;
    const unsigned char* id = SSL_SESSION_get_id(session, &len);
    std::string key = sessionKey(id, len);
    s_ruv_sess_cache.Add(session, reinterpret_cast<const unsigned char*>(key.c_str()));
    // 0 tells the library that the callback did not keep the reference it was offered, so the
    // library releases that one itself.
    return 0;
}

void serverRemoveSession(SSL_CTX*, SSL_SESSION* session) {
    unsigned len = 0;
    const unsigned char* id = SSL_SESSION_get_id(session, &len);
    std::string key = sessionKey(id, len);
    s_ruv_sess_cache.Remove(reinterpret_cast<const unsigned char*>(key.c_str()));
}

SSL_SESSION* serverGetSession(SSL*, const unsigned char* id, int len, int* copy) {
    *copy = 0;  // the cache already took the caller's reference
    std::string key = sessionKey(id, static_cast<unsigned>(len));
    return s_ruv_sess_cache.Retrive(reinterpret_cast<const unsigned char*>(key.c_str()));
}

}  // namespace

struct CSslDgram::Record : SslSharedOptions {
    SSL* ssl = nullptr;
    SSL_CTX* ctx = nullptr;
    CSockDgram* inner = nullptr;
    int resumed = 0;
    int sess_mode = 0;
    int key_option = 0;
    int cookie_exchange = 1;  // the server answers first hellos statelessly unless turned off

    // Undoes a handshake but leaves the inner socket open. Null pointers are accepted, so it can
    // run at any stage of the set-up.
    void freeSession() {
        if (ssl) SSL_free(ssl);
        ssl = nullptr;
        SSL_CTX_free(ctx);
        ctx = nullptr;
        ERR_clear_error();
    }
};

int CSslDgram::Init() {
    TicketKeys& k = keys();
    Infra::CGuard guard(k.lock);
    // Later calls keep the first keys, since new ones would make tickets already handed out
    // unreadable.
    if (k.made) return 0;
    // The block is filled in three parts of 16 bytes, at offsets 0, 16 and 32. A failure leaves
    // made false, so the call can be repeated.
    if (RAND_bytes(k.block, 16) == 1 && RAND_priv_bytes(k.block + 16, 16) == 1 && RAND_priv_bytes(k.block + 32, 16) == 1) {
        k.made = true;
        return 0;
    }
    NET_LOG(2, "[%s:%d] tid:%d, %s : Generate SESSION TICKET KEY  failed\n", __FILE__, __LINE__, netThreadId(), __FUNCTION__);
    return -1;
}

CSslDgram::CSslDgram() : CSock(-1, SOCK_TYPE_DGRAM), m_record(new Record) {}

CSslDgram::~CSslDgram() {
    Record& r = *m_record;
    if (r.ssl) {
        ERR_clear_error();
        SSL_shutdown(r.ssl);
    }
    r.freeSession();
    m_fd = -1;  // closed once, by the inner socket
    delete r.inner;
    delete r.cert;
    delete m_record;
}

CSockDgram* CSslDgram::GetInner() const { return m_record->inner; }
bool CSslDgram::IsResumed() const { return m_record->ssl != nullptr && SSL_session_reused(m_record->ssl) == 1; }

void CSslDgram::dropInner() {
    // The descriptor belongs to the inner socket, so this copy is dropped before the socket is
    // closed.
    m_fd = -1;
    if (m_record->inner) m_record->inner->Close();
    delete m_record->inner;
    m_record->inner = nullptr;
}

int CSslDgram::SetOption(int option, int type, void* value) {
    Record& r = *m_record;
    if (r.takeOption(option, type, value, optionTextLength(option, value))) return 0;
    switch (option) {
    case SSL_OPT_SESSION:
        r.sess_mode = type;
        r.key_option = value ? *static_cast<int*>(value) : 0;
        break;
    case SSL_OPT_DTLS_COOKIE:
        r.cookie_exchange = type != 0 ? 1 : 0;
        break;
    default:
        NET_OBJ_LOG(2, "%s : Unknown Option %d Type %d !\n", __FUNCTION__, option, type);
    }
    return 0;
}

int CSslDgram::Open(const CSockAddr* local, bool reuse) {
    if (m_record->inner != nullptr) {
        NET_OBJ_LOG(3, "DTLS connection had been build, open failed!\n");
        return -1;
    }
    m_record->inner = new CSockDgram;
    int rc = m_record->inner->Open(local, reuse);
    if (rc != 0) {
        delete m_record->inner;
        m_record->inner = nullptr;
        return -1;
    }
    m_fd = m_record->inner->GetHandle();
    return rc;
}

namespace {
// Certificate set-up of both sides: flag 1 verifies the peer against the trust list, flag 2 presents the own certificate.
bool dtlsCertificates(SSL_CTX* ctx, CSslX509* cert, int flags) {
    // A server also refuses a client that sends no certificate; on the client side the second flag
    // has no effect.
    if (flags & SSL_CERT_FLAG_VERIFY) SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    // Without a certificate object flags 0 and 1 pass, while 2 and 3 fail, as there is nothing to
    // present.
    if (cert == nullptr) return !(flags & SSL_CERT_FLAG_PRESENT);
    return useCertObject(ctx, cert, flags) == 0;
}

BIO* datagramBio(int fd) {
    // BIO_NOCLOSE leaves the descriptor to the inner socket when SSL_free frees the BIO.
    BIO* bio = BIO_new_dgram(fd, BIO_NOCLOSE);
    if (bio == nullptr) return nullptr;
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    // Without a fixed peer getpeername fails and the BIO stays unconnected. Otherwise the BIO has
    // to be told, so that it sends without naming a destination.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0) {
        BIO_ADDR* addr = BIO_ADDR_new();
        if (peer.ss_family == AF_INET) {
            const sockaddr_in* a = reinterpret_cast<const sockaddr_in*>(&peer);
            BIO_ADDR_rawmake(addr, AF_INET, &a->sin_addr, sizeof a->sin_addr, a->sin_port);
        } else {
            const sockaddr_in6* a = reinterpret_cast<const sockaddr_in6*>(&peer);
            BIO_ADDR_rawmake(addr, AF_INET6, &a->sin6_addr, sizeof a->sin6_addr, a->sin6_port);
        }
        BIO_ctrl(bio, BIO_CTRL_DGRAM_SET_CONNECTED, 0, addr);
        BIO_ADDR_free(addr);
    }
    BIO_ctrl(bio, BIO_CTRL_DGRAM_MTU_DISCOVER, 0, nullptr);
    return bio;
}
}  // namespace

int CSslDgram::Connect(const CSockAddr* remote, const CSockAddr* local) {
    Record& r = *m_record;
    char ip[128] = {};
    if (remote == nullptr || remote->GetType() != SOCKADDR_TYPE_IPV4 ||
        static_cast<const CSockAddrIPv4*>(remote)->GetIpStr(ip, sizeof ip) == nullptr) {
        NET_OBJ_LOG(3, " DTLS GetIpStr from remote failed!\n");
        return -1;
    }
    int port = static_cast<const CSockAddrIPv4*>(remote)->GetPort();
    if (Open(local, false) != 0) return -1;
    ERR_clear_error();
    // Failures after Open end here: the SSL goes first, then the socket under it, and the object
    // is ready for another Connect.
    auto fail = [&]() {
        r.freeSession();
        dropInner();
        return -1;
    };
    if (r.inner->SetRemote(remote) != 0) {
        NET_OBJ_LOG(3, " DTLS Client SetRemote address failed!\n");
        return fail();
    }
    r.ctx = SSL_CTX_new(DTLS_client_method());
    if (r.ctx == nullptr) {
        NET_OBJ_LOG(3, "SSL_CTX_new failed!\n");
        return fail();
    }
    applyMinVersion(r.ctx, r.cipher_flag ? r.cipher : std::string(), true);
    if (!dtlsCertificates(r.ctx, r.cert, r.cert_flags)) {
        NET_OBJ_LOG(3, "certificate_setup failed!\n");
        return fail();
    }
    // A datagram has to be taken in one read, since the system drops what does not fit.
    SSL_CTX_set_read_ahead(r.ctx, 1);
    // NO_INTERNAL because the context ends with this connection; sessions are kept in the class's
    // static caches.
    SSL_CTX_set_session_cache_mode(r.ctx, r.sess_mode != 0 ? (SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL) : SSL_SESS_CACHE_OFF);
    if (!(r.sess_mode & SSL_SESS_FLAG_TICKET)) SSL_CTX_set_options(r.ctx, SSL_OP_NO_TICKET);
    r.inner->SetBlockOpt(true);
    r.ssl = SSL_new(r.ctx);
    BIO* bio = r.ssl ? datagramBio(r.inner->GetHandle()) : nullptr;
    if (bio == nullptr) {
        NET_OBJ_LOG(3, "SSL_new failed!\n");
        return fail();
    }
    // One BIO serves both directions; the SSL owns it from here, so fail() must not free it
    // separately.
    SSL_set_bio(r.ssl, bio, bio);
    // A rejected list leaves the library's default in force. The queue is then cleared so that
    // this error is not blamed on the handshake.
    if (r.cipher_flag && SSL_set_cipher_list(r.ssl, r.cipher.c_str()) != 1) {
        NET_OBJ_LOG(3, "Cipher List Rule Set Wrong\xa3\xac but the procedure will keep on!\n");
        ERR_clear_error();
    }
    if (r.cert_flags & SSL_CERT_FLAG_VERIFY) setPeerName(r.ssl, ip);
    CSessionCache& cache = (r.sess_mode & SSL_SESS_FLAG_ID_CACHE) ? s_cli_sess_cache_id : s_cli_sess_cache_ticket;
    char key[160];
    // With key_option bit 0 set, port 4433 gives ip:-1 instead of ip:4433, so all ports of a host
    // share one entry.
    std::snprintf(key, sizeof key, "%s:%d", ip, (r.key_option & 1) ? -1 : port);
    r.resumed = 0;
    if (r.sess_mode != 0) {
        if (SSL_SESSION* cached = cache.Retrive(reinterpret_cast<const unsigned char*>(key))) {
            SSL_set_session(r.ssl, cached);
            SSL_SESSION_free(cached);
            r.resumed = 1;
        }
    }
    int rc = SSL_connect(r.ssl);
    if (rc == 1) {
        // A resumed connection adds nothing to the cache; only a full handshake stores a session.
        if (r.sess_mode != 0 && !SSL_session_reused(r.ssl)) {
            if (SSL_SESSION* session = SSL_get1_session(r.ssl)) {
                cache.Add(session, reinterpret_cast<const unsigned char*>(key));
                SSL_SESSION_free(session);
            }
        }
        return 0;
    }
    // Logging reads the SSL's state, so it comes before fail() frees it.
    logHandshakeFailure(r.ssl, rc, "SSL_connect", this);
    return fail();
}

int CSslDgram::AcceptX(const CSockAddr* remote) {
    if (m_record->inner == nullptr) {
        NET_OBJ_LOG(3, "Before invoking AcceptX(), you need to invoke Open() at first!\n");
        return -1;
    }
    // On failure the inner socket stays open, so AcceptX can be called again; Accept drops it.
    return serverHandshake(remote);
}

int CSslDgram::Accept(const CSockAddr* local, bool reuse, const CSockAddr* remote) {
    if (Open(local, reuse) != 0) return -1;
    if (serverHandshake(remote) != 0) {
        dropInner();
        return -1;
    }
    return 0;
}

int CSslDgram::serverHandshake(const CSockAddr* remote) {
    Record& r = *m_record;
    if (r.cert == nullptr) {
        NET_OBJ_LOG(2, "%s : server need the certificate compulsorily \n", __FUNCTION__);
        return -1;
    }
    if (remote != nullptr && r.inner->SetRemote(remote) != 0) {
        NET_OBJ_LOG(2, "DTLS Server SetRemote failed!\n");
        return -1;
    }
    ERR_clear_error();
    r.ctx = SSL_CTX_new(DTLS_server_method());
    if (r.ctx == nullptr || !dtlsCertificates(r.ctx, r.cert, r.cert_flags)) {
        NET_OBJ_LOG(3, "certificate_setup failed!\n");
        r.freeSession();
        return -1;
    }
    applyMinVersion(r.ctx, r.cipher_flag ? r.cipher : std::string(), true);
    SSL_CTX_set_read_ahead(r.ctx, 1);
    if (r.sess_mode == 0) {
        SSL_CTX_set_session_cache_mode(r.ctx, SSL_SESS_CACHE_OFF);
    } else {
        // With no internal store the library relies on the three callbacks below, which share one
        // cache across server contexts.
        SSL_CTX_set_session_cache_mode(r.ctx, SSL_SESS_CACHE_SERVER | SSL_SESS_CACHE_NO_INTERNAL);
        static const unsigned char sid_ctx[] = "DudEzevorovuDtls";
        // Sessions are resumed only within the same id context; 16 bytes are given, without the
        // end mark.
        SSL_CTX_set_session_id_context(r.ctx, sid_ctx, sizeof sid_ctx - 1);
        SSL_CTX_sess_set_new_cb(r.ctx, serverNewSession);
        SSL_CTX_sess_set_remove_cb(r.ctx, serverRemoveSession);
        SSL_CTX_sess_set_get_cb(r.ctx, serverGetSession);
    }
    if (r.sess_mode & SSL_SESS_FLAG_TICKET) {
        TicketKeys& k = keys();
        Infra::CGuard guard(k.lock);
        // A ticket can be read only with the keys that sealed it, and each handshake has a new
        // context, so all of them get the same block. A failure is only logged, and the context
        // then keeps the library's own random keys.
        if (!k.made || SSL_CTX_set_tlsext_ticket_keys(r.ctx, k.block, sizeof k.block) != 1)
            NET_OBJ_LOG(2, "%s : session-ticket mechanism failed with the initial ticket-keys\n", __FUNCTION__);
    } else {
        SSL_CTX_set_options(r.ctx, SSL_OP_NO_TICKET);
    }
    SSL_CTX_set_options(r.ctx, SSL_OP_CIPHER_SERVER_PREFERENCE);
    if (r.cookie_exchange) useDtlsCookies(r.ctx);
    r.inner->SetBlockOpt(true);
    r.ssl = SSL_new(r.ctx);
    BIO* bio = r.ssl ? datagramBio(r.inner->GetHandle()) : nullptr;
    if (bio == nullptr) {
        NET_OBJ_LOG(3, "SSL_new failed!\n");
        r.freeSession();
        return -1;
    }
    SSL_set_bio(r.ssl, bio, bio);
    SSL_set_accept_state(r.ssl);
    if (r.cipher_flag && SSL_set_cipher_list(r.ssl, r.cipher.c_str()) != 1) {
        NET_OBJ_LOG(3, "Cipher List Rule Set Wrong!\n");
        ERR_clear_error();
    }
    if (r.cookie_exchange && awaitDtlsCookie(r.ssl, r.inner->GetHandle()) != 0) {
        NET_OBJ_LOG(3, "DTLS cookie exchange failed!\n");
        r.freeSession();
        return -1;
    }
    int rc = SSL_accept(r.ssl);
    if (rc == 1) return 0;
    logHandshakeFailure(r.ssl, rc, "SSL_accept", this);
    r.freeSession();
    return -1;
}

int CSslDgram::Send(const char* data, unsigned int len) {
    if (data == nullptr || m_record->ssl == nullptr) return -1;
    ERR_clear_error();
    int n = SSL_write(m_record->ssl, data, static_cast<int>(len));
    if (n > 0) return n;
    // Here 0 means that nothing was sent yet and the call can be repeated; errors give -1.
    return sslIoFailure(m_record->ssl, n, "send", this);
}

int CSslDgram::Recv(char* buf, unsigned int size) {
    if (buf == nullptr || m_record->ssl == nullptr) return -1;
    ERR_clear_error();
    char c;
    // The peek makes the library decrypt the next record, so that SSL_pending can tell its size.
    // With 1200 bytes held and a buffer of 500, want is 500 and the other 700 stay for the next
    // call.
    int n = SSL_peek(m_record->ssl, &c, 1);
    if (n <= 0) return sslIoFailure(m_record->ssl, n, "peek", this);
    int held = SSL_pending(m_record->ssl);
    if (held <= 0) return 0;
    unsigned want = size < static_cast<unsigned>(held) ? size : static_cast<unsigned>(held);
    n = SSL_read(m_record->ssl, buf, static_cast<int>(want));
    if (n > 0) return n;
    return sslIoFailure(m_record->ssl, n, "recv", this);
}

}  // namespace DudEzevorovu
}  // namespace Velkor
