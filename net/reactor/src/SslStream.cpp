/*
 * Runs TLS over TCP as a socket class. As a client, Connect makes or takes a CSockStream, and
 * handshake builds the SSL_CTX and SSL, offers a cached session, blocks in SSL_connect and then
 * moves the descriptor into this object as non-blocking. On the server side SetSsl and SetStream
 * bring in a session that was set up elsewhere. Send, Recv and Peek then share one SSL and take
 * turns on the record's mutex. New client sessions reach the static caches through onNewSession.
 */
#include "DudEzevorovu/SslStream.h"

#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "DudEzevorovu/SockAddr.h"
#include "NetLog.h"
#include "SslCommon.h"
#include "SockIo.h"

namespace Velkor {
namespace DudEzevorovu {

CSessionCache CSslStream::s_session_cache_id;
CSessionCache CSslStream::s_session_cache_ticket;

struct CSslStream::Record : SslSharedOptions {
    SSL* ssl = nullptr;
    SSL_CTX* ctx = nullptr;
    bool has_pem = false;
    std::string pem_dir;
    std::string password;
    int resumed = 0;
    int sess_flags = 0;
    uint32_t session_id = 0;
    bool id_taken = false;
    int timeout_flag = 0;
    int timeout_ms = 5000;
    std::string cache_key;
    SslPassword pw{nullptr, 0};
    // One TLS connection is one state machine: a read may process records
    // that change it (session tickets, key updates) and write, so the
    // receiving thread and a sending one must take turns on it.
    std::mutex io;

    // Lookup and store both go through here, so a session is found again only if the same cache
    // flag is set.
    CSessionCache& cache() { return (sess_flags & SSL_SESS_FLAG_ID_CACHE) ? s_session_cache_id : s_session_cache_ticket; }
};

namespace {
// Stores each new client session (at the end of a full handshake, or when a
// TLS 1.3 ticket arrives) in the stream's cache.
int onNewSession(SSL* ssl, SSL_SESSION* session) {
    CSslStream::Record* r = static_cast<CSslStream::Record*>(SSL_get_app_data(ssl));
    if (r == nullptr || r->sess_flags == 0) return 0;
    if (r->sess_flags & SSL_SESS_FLAG_NUMERIC_ID) {
        // One id serves the whole stream: the first session draws it, and later ones are stored
        // under the same key, such as #7.
        if (!r->id_taken) {
            r->session_id = r->cache().GetID();
            r->id_taken = true;
        }
        char key[32];
        std::snprintf(key, sizeof key, "#%u", r->session_id);
        r->cache_key = key;
    }
    if (!r->cache_key.empty()) r->cache().Add(session, reinterpret_cast<const unsigned char*>(r->cache_key.c_str()));
    return 0;  // the cache took its own reference
}

}  // namespace

CSslStream::CSslStream() : CSock(-1, SOCK_TYPE_SSL_STREAM), m_record(new Record) {}

CSslStream::~CSslStream() {
    Record& r = *m_record;
    if (r.ssl) {
        ERR_clear_error();
        SSL_shutdown(r.ssl);
        SSL_free(r.ssl);
        ERR_clear_error();
    }
    // The context is null for a session taken by SetSsl, which SSL_CTX_free accepts.
    SSL_CTX_free(r.ctx);
    delete r.cert;
    delete m_record;
}

int CSslStream::SetPemPath(const char* dir) {
    m_record->has_pem = dir != nullptr;
    m_record->pem_dir = dir ? dir : "";
    return 0;
}

int CSslStream::SetOption(int option, int type, void* value) {
    return SetOption(option, type, value, optionTextLength(option, value));
}

int CSslStream::SetOption(int option, int type, void* value, int len) {
    Record& r = *m_record;
    if (r.takeOption(option, type, value, len)) return 0;
    switch (option) {
    case SSL_OPT_SESSION:
        r.sess_flags = type;
        // An id of 0 asks for a new one, which onNewSession draws; a nonzero id names a session to
        // resume.
        if (type & SSL_SESS_FLAG_NUMERIC_ID) r.session_id = value ? *static_cast<unsigned*>(value) : 0;
        break;
    case SSL_OPT_HANDSHAKE_TIMEOUT:
        r.timeout_flag = type;
        // Type 0 carries a new limit in milliseconds; with other types the limit stays as it was,
        // 5000 at first.
        if (type == 0 && value) r.timeout_ms = *static_cast<int*>(value);
        break;
    case SSL_OPT_KEY_PASSWORD:
        r.password = optionText(value, len);
        break;
    default:
        NET_OBJ_LOG(2, "%s : Unknown Option %d Type %d !\n", __FUNCTION__, option, type);
    }
    return 0;
}

int CSslStream::GetOption(int option, int& type, void* value, int& len) {
    if (option != SSL_OPT_SESSION) {
        NET_OBJ_LOG(2, "%s : Unknown Option %d Type %d !\n", __FUNCTION__, option, type);
        return 0;
    }
    type = m_record->sess_flags;
    if ((type & SSL_SESS_FLAG_NUMERIC_ID) && value) {
        *static_cast<unsigned*>(value) = m_record->session_id;
        len = sizeof(unsigned);
    }
    return 0;
}

int CSslStream::Connect(const CSockAddr& remote, CSockAddr* local) {
    int type = remote.GetType();
    if (type != SOCKADDR_TYPE_IPV4 && type != SOCKADDR_TYPE_IPV6 && type != SOCKADDR_TYPE_STORAGE) {
        NET_OBJ_LOG(2, "%s : connect error, address type error!\n", __FUNCTION__);
        return -1;
    }
    CSockStream* stream = new CSockStream;
    stream->SetBlockOpt(true);
    if (stream->Connect(remote, local) != 0) {
        NET_OBJ_LOG(3, "connect error!\n");
        delete stream;
        return -1;
    }
    char host[128] = {};
    if (type == SOCKADDR_TYPE_IPV4)
        static_cast<const CSockAddrIPv4&>(remote).GetIpStr(host, sizeof host);
    else if (type == SOCKADDR_TYPE_IPV6)
        static_cast<const CSockAddrIPv6&>(remote).GetIpStr(host, sizeof host);
    else
        static_cast<const CSockAddrStorage&>(remote).GetIpStr(host, sizeof host);
    // On success handshake has deleted the stream; on failure it is still owned here.
    if (handshake(stream, host) != 0) {
        delete stream;
        return -1;
    }
    return 0;
}

int CSslStream::Connect(CSockStream* stream) {
    if (stream == nullptr) return -1;
    // The caller keeps the stream when this fails and must not touch it after success.
    return handshake(stream, std::string());
}

int CSslStream::handshake(CSockStream* stream, const std::string& hostGiven) {
    Record& r = *m_record;
    // An object connects once: a finished connection keeps its SSL, while a failed one clears both
    // pointers so that another try can start.
    if (r.ctx != nullptr || r.ssl != nullptr) {
        assert(!"m_ctx == NULL && m_ssl == NULL");
        return -1;
    }
    stream->SetBlockOpt(true);
    ERR_clear_error();
    std::string host = hostGiven;
    CSockAddrStorage peer;
    char peerText[128] = {};
    bool havePeer = stream->GetRemoteAddr(&peer) == 0 && peer.GetIpStr(peerText, sizeof peerText) != nullptr;
    // Without a given host, peer verification checks the address of the connected socket.
    if (host.empty() && havePeer) host = peerText;

    r.ctx = SSL_CTX_new(TLS_client_method());
    bool ok = r.ctx != nullptr;
    if (ok) {
        applyMinVersion(r.ctx, r.cipher_flag ? r.cipher : std::string(), false);
        if (r.cert_flags & SSL_CERT_FLAG_VERIFY) SSL_CTX_set_verify(r.ctx, SSL_VERIFY_PEER, nullptr);
        if (r.cert != nullptr && (r.cert_flags & (SSL_CERT_FLAG_VERIFY | SSL_CERT_FLAG_PRESENT))) {
            ok = useCertObject(r.ctx, r.cert, r.cert_flags) == 0;
        }
        // The PEM files are used only if no certificate object supplies the own certificate. A
        // missing path or file is logged and the client goes on without one; files that exist but
        // do not load or match end the set-up.
        if (ok && !(r.cert != nullptr && (r.cert_flags & SSL_CERT_FLAG_PRESENT))) {
            if (!r.has_pem) {
                NET_OBJ_LOG(4, "set path:[NULL] at init_ssl_ctx() failed!\n");
            } else {
                // Each path is cut to 127 characters. A directory of up to 115 leaves room for
                // both names, as /privkey.pem takes 12.
                std::string cert = (r.pem_dir + "/cacert.pem").substr(0, 127);
                std::string key = (r.pem_dir + "/privkey.pem").substr(0, 127);
                if (::access(cert.c_str(), F_OK) != 0 || ::access(key.c_str(), F_OK) != 0) {
                    NET_OBJ_LOG(3, "cacert.pem or privkey.pem is inexistent!\n");
                } else {
                    // Loading the key file may ask for the password, so the callback has to be in
                    // place first.
                    usePemPassword(r.ctx, r.password, r.pw);
                    ok = SSL_CTX_use_certificate_file(r.ctx, cert.c_str(), SSL_FILETYPE_PEM) == 1 &&
                         SSL_CTX_use_PrivateKey_file(r.ctx, key.c_str(), SSL_FILETYPE_PEM) == 1 &&
                         SSL_CTX_check_private_key(r.ctx) == 1;
                    if (!ok) logSslErrorQueue(2);
                }
            }
        }
    }
    if (ok) {
        // SSL_write may return after part of the data, and a repeated call may use a buffer at
        // another address as long as the content is the same.
        SSL_CTX_set_mode(r.ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        if (r.sess_flags != 0) {
            SSL_CTX_set_session_cache_mode(r.ctx, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL);
            SSL_CTX_sess_set_new_cb(r.ctx, onNewSession);
        } else {
            SSL_CTX_set_session_cache_mode(r.ctx, SSL_SESS_CACHE_OFF);
        }
        if (!(r.sess_flags & SSL_SESS_FLAG_TICKET)) SSL_CTX_set_options(r.ctx, SSL_OP_NO_TICKET);
    }
    if (!ok) {
        NET_OBJ_LOG(3, "init ssl_ctx_st error!\n");
        SSL_CTX_free(r.ctx);
        r.ctx = nullptr;
        return -1;
    }
    r.ssl = SSL_new(r.ctx);
    // SSL_set_fd leaves the descriptor with the stream, so freeing the SSL on a failure does not
    // close it.
    if (r.ssl == nullptr || SSL_set_fd(r.ssl, stream->GetHandle()) != 1) {
        NET_OBJ_LOG(3, "init ssl_st error!\n");
        SSL_free(r.ssl);
        r.ssl = nullptr;
        SSL_CTX_free(r.ctx);
        r.ctx = nullptr;
        return -1;
    }
    // onNewSession finds the record through this pointer, so it is set before SSL_connect. It
    // stays good because the destructor frees the SSL before the record.
    SSL_set_app_data(r.ssl, &r);
    SSL_set_mode(r.ssl, SSL_MODE_SEND_FALLBACK_SCSV);
    if (SSL_set_cipher_list(r.ssl, r.cipher_flag ? r.cipher.c_str() : kDefaultCipherList) != 1) {
        NET_OBJ_LOG(3, "Cipher List Rule Set Wrong!\n");
        ERR_clear_error();
    }
    if (r.cert_flags & SSL_CERT_FLAG_VERIFY) setPeerName(r.ssl, host);

    r.resumed = 0;
    r.cache_key.clear();
    if (r.sess_flags != 0) {
        if (r.sess_flags & SSL_SESS_FLAG_NUMERIC_ID) {
            // With id 0 there is nothing to look up, so the key stays empty until onNewSession
            // fills it.
            if (r.session_id != 0) {
                char key[32];
                std::snprintf(key, sizeof key, "#%u", r.session_id);
                r.cache_key = key;
                // Keeps the callback from replacing the given id with a new one.
                r.id_taken = true;
            }
        } else if (havePeer && peerText[0]) {
            char key[160];
            std::snprintf(key, sizeof key, "%s:%d", peerText, peer.GetPort());
            r.cache_key = key;
        }
        if (!r.cache_key.empty()) {
            if (SSL_SESSION* cached = r.cache().Retrive(reinterpret_cast<const unsigned char*>(r.cache_key.c_str()))) {
                SSL_set_session(r.ssl, cached);
                // SSL_set_session holds its own reference, so the one from Retrive is released.
                SSL_SESSION_free(cached);
                // Only says that a session was offered; IsResumed asks the library whether the
                // peer accepted it.
                r.resumed = 1;
            }
        }
    }
    // SSL_connect blocks on this socket, so the limit applies to each receive or send, not to the
    // whole handshake; 0 lifts it again afterwards.
    setSocketTimeouts(stream->GetHandle(), r.timeout_ms, this);
    int rc = SSL_connect(r.ssl);
    setSocketTimeouts(stream->GetHandle(), 0, this);
    // Only a completed handshake counts: 0 is a refused one, below 0 an error.
    if (rc == 1) {
        stream->SetBlockOpt(false);
        // Detach hands the descriptor to this object, so deleting the stream leaves the connection
        // open for the SSL.
        m_fd = stream->Detach();
        delete stream;
        return 0;
    }
    logHandshakeFailure(r.ssl, rc, "SSL_connect", this);
    ERR_clear_error();
    SSL_free(r.ssl);
    r.ssl = nullptr;
    SSL_CTX_free(r.ctx);
    r.ctx = nullptr;
    return -1;
}

bool CSslStream::IsResumed() const { return m_record->ssl != nullptr && SSL_session_reused(m_record->ssl) == 1; }

int CSslStream::Send(const char* data, unsigned int len) {
    if (data == nullptr || m_record->ssl == nullptr) return -1;
    if (len == 0) return 0;
    std::lock_guard<std::mutex> turn(m_record->io);
    ERR_clear_error();
    int n = SSL_write(m_record->ssl, data, static_cast<int>(len));
    if (n > 0) return n;
    return sslIoFailure(m_record->ssl, n, "send", this);
}

int CSslStream::WriteV(const iovec* vec, int count) { return writeEach(*this, vec, count); }

int CSslStream::Peek() {
    if (m_record->ssl == nullptr) return -1;
    std::lock_guard<std::mutex> turn(m_record->io);
    return peekHeld();
}

// The caller must hold io, which is not recursive; Peek and Recv both lock it first.
int CSslStream::peekHeld() {
    ERR_clear_error();
    char c;
    int n = SSL_peek(m_record->ssl, &c, 1);
    if (n > 0) return SSL_pending(m_record->ssl);
    return sslIoFailure(m_record->ssl, n, "peek", this);
}

int CSslStream::Recv(char* buf, unsigned int size) {
    if (buf == nullptr || m_record->ssl == nullptr) return -1;
    std::lock_guard<std::mutex> turn(m_record->io);
    // One lock covers peek and read, so no other thread can take the counted bytes in between.
    // With 300 held and a buffer of 100, 100 are read and 200 stay.
    int held = peekHeld();
    if (held <= 0) return held;
    unsigned want = size < static_cast<unsigned>(held) ? size : static_cast<unsigned>(held);
    if (want == 0) return 0;
    ERR_clear_error();
    int n = SSL_read(m_record->ssl, buf, static_cast<int>(want));
    if (n > 0) return n;
    return sslIoFailure(m_record->ssl, n, "recv", this);
}

int CSslStream::Send_n(const char* data, unsigned int len, int timeout_us) {
    return sendWithin(*this, data, len, timeout_us);
}

int CSslStream::Recv_n(char* buf, unsigned int size, int timeout_us) {
    if (buf == nullptr) return -1;
    // A zero time-out returns before anything is read. Otherwise held data goes first, because it
    // would not make the socket readable and a wait could miss it.
    if (timeout_us == 0) return 0;
    // Decrypted bytes may already wait inside the library.
    if (m_record->ssl && pending() > 0) return Recv(buf, size);
    return recvWithin(*this, buf, size, timeout_us, true);
}

int CSslStream::pending() {
    std::lock_guard<std::mutex> turn(m_record->io);
    return SSL_pending(m_record->ssl);
}

int CSslStream::SetSsl(SSL* ssl) {
    if (m_record->ctx != nullptr || m_record->ssl != nullptr) {
        assert(!"m_ctx == NULL && m_ssl == NULL");
        return -1;
    }
    if (ssl == nullptr) return -1;
    // Ownership moves only with a result of 0. No context is stored; the SSL keeps its own
    // reference to one.
    m_record->ssl = ssl;
    return 0;
}

int CSslStream::SetStream(CSockStream* stream) {
    if (stream == nullptr) return -1;
    // Only the descriptor is kept: once detached, the stream can be deleted without closing it.
    int rc = Attach(stream->Detach());
    if (rc != 0) NET_OBJ_LOG(3, "%s:%d, Attach failed ret = %d !\n", __FILE__, __LINE__, rc);
    delete stream;
    return 0;
}

int CSslStream::GetPeerCert(CSslX509* out) {
    if (out == nullptr || m_record->ssl == nullptr) return -1;
    // The get1 call returns a reference that is passed on to out and not released here. A peer
    // without a certificate gives -2, bad arguments -1.
    X509* peer = SSL_get1_peer_certificate(m_record->ssl);
    if (peer == nullptr) return -2;
    out->SetCert(peer);
    return 0;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
