/*
 * Accepts TCP connections and carries each through the TLS server handshake before handing it out
 * as a stream. Options and certificates are collected in a shared record; the first Accept turns
 * them into one SSL context that later connections reuse, so certificate, protocol and session
 * settings must be made before it. Accept on the listening socket polls the listener together with
 * the unfinished handshakes and returns when one of them finishes or fails. The overload that
 * takes a connected stream drives a single handshake by itself.
 */
#include "DudEzevorovu/SslAcceptor.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DudEzevorovu/SockAddr.h"
#include "NetLog.h"
#include "SslCommon.h"
#include "SslServerHandshake.h"

namespace Velkor {
namespace DudEzevorovu {

struct CSslAcceptor::Record : SslSharedOptions {
    CSockAcceptor inner;
    bool has_pem = false;
    std::string pem_dir;
    std::string password;
    SslPassword pw{nullptr, 0};
    int verify_mode = 0;
    SSL_CTX* ctx = nullptr;
    int sess_mode = 0;
    // A bit set that SetOption can add to but not clear. The starting value 3 includes bit 2,
    // which turns SSLv3 off in buildContext.
    int ban = 3;
    int timeout_flag = 0;
    int timeout_ms = 0;

    // Built once and kept for the acceptor's life: several threads may be
    // accepting, and a failed handshake says nothing about the context.
    std::mutex ctx_lock;
    // One thread at a time waits on the listening socket and the handshakes
    // in progress; those not finished by one Accept go on in the next.
    std::mutex accept_lock;
    std::vector<std::unique_ptr<SslServerHandshake>> pending;

    // Absolute time in milliseconds by which a handshake must finish, or 0 for no limit. Both the
    // flag and a positive duration are needed; with 5000 ms set at time 20000 the result is 25000.
    int64_t deadlineFromNow() const {
        return timeout_flag == 1 && timeout_ms > 0 ? SslServerHandshake::nowMs() + timeout_ms : 0;
    }
};

namespace {
// Temporary Diffie-Hellman parameters: the library's standard 2048-bit group (RFC 7919 ffdhe2048).
EVP_PKEY* standardDhGroup() {
    EVP_PKEY_CTX* pctx = EVP_PKEY_CTX_new_from_name(nullptr, "DH", nullptr);
    EVP_PKEY* pkey = nullptr;
    if (pctx != nullptr && EVP_PKEY_paramgen_init(pctx) > 0) {
        char group[] = "ffdhe2048";
        OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, group, 0), OSSL_PARAM_construct_end()};
        // On failure the caller gets null and carries on without these parameters, so a missing
        // group does not stop the context from being built.
        if (EVP_PKEY_CTX_set_params(pctx, params) <= 0 || EVP_PKEY_paramgen(pctx, &pkey) <= 0) pkey = nullptr;
    }
    EVP_PKEY_CTX_free(pctx);
    return pkey;
}
}  // namespace

CSslAcceptor::CSslAcceptor() : CSock(-1, SOCK_TYPE_ACCEPTOR), m_record(new Record) {}

CSslAcceptor::~CSslAcceptor() {
    m_record->pending.clear();
    SSL_CTX_free(m_record->ctx);
    delete m_record->cert;
    m_record->inner.Detach();  // the descriptor is this object's, closed once by the base
    delete m_record;
}

int CSslAcceptor::SetPemPath(const char* dir) {
    m_record->has_pem = dir != nullptr;
    m_record->pem_dir = dir ? dir : "";
    return 0;
}

void CSslAcceptor::SetCertVerityPeer(bool verify) {
    // Demands a certificate from the client and fails the handshake without one; CLIENT_ONCE
    // avoids asking again during renegotiation.
    m_record->verify_mode = verify ? (SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT | SSL_VERIFY_CLIENT_ONCE) : 0;
}

int CSslAcceptor::SetOption(int option, int type, void* value) {
    return SetOption(option, type, value, optionTextLength(option, value));
}

// Options common to the SSL classes are taken by the shared part first, the rest here. The result
// is 0 in every case, an unknown option being just logged. Apart from the handshake timeout and
// the cipher list, which are read for each connection, the values have no effect once the context
// exists.
int CSslAcceptor::SetOption(int option, int type, void* value, int len) {
    Record& r = *m_record;
    if (r.takeOption(option, type, value, len)) return 0;
    switch (option) {
    case SSL_OPT_SESSION:
        r.sess_mode = type;
        break;
    case SSL_OPT_PROTOCOL_BAN:
        r.ban |= type;
        break;
    case SSL_OPT_HANDSHAKE_TIMEOUT:
        r.timeout_flag = type;
        // A null value changes the flag alone and keeps the duration set earlier.
        if (value) r.timeout_ms = *static_cast<int*>(value);
        break;
    case SSL_OPT_KEY_PASSWORD:
        r.password = optionText(value, len);
        break;
    default:
        NET_OBJ_LOG(2, "%s : Unknown Option %d Type %d !\n", __FUNCTION__, option, type);
    }
    return 0;
}

int CSslAcceptor::Open(const CSockAddr& local) {
    if (sockAddrFamilyType(local) == 0) {
        NET_OBJ_LOG(2, "%s : invalid local addresst type!\n", __FUNCTION__);
        return -1;
    }
    if (m_fd >= 0) {
        NET_OBJ_LOG(2, "%s : ssl open error!\n", __FUNCTION__);
        // The inner acceptor and this object hold the same descriptor number. The inner one must
        // let go first, or it could later close a number that by then belongs to something else.
        m_record->inner.Detach();
        Close();
    }
    m_record->inner.Detach();
    if (m_record->inner.Open(local) != 0) {
        NET_OBJ_LOG(2, "%s : ssl open error!\n", __FUNCTION__);
        return -1;
    }
    m_fd = m_record->inner.GetHandle();
    return 0;
}

// Called with ctx_lock held and no context present. If loading the certificate or key fails, the
// context is freed and reset to null, so the next prepare tries again with the current settings.
int CSslAcceptor::buildContext() {
    Record& r = *m_record;
    r.ctx = SSL_CTX_new(TLS_server_method());
    if (r.ctx == nullptr) {
        NET_OBJ_LOG(2, "%s : SSL_CTX_new failed\n", __FUNCTION__);
        logSslErrorQueue(2);
        return -1;
    }
    bool ok = true;
    if (r.cert_flags & SSL_CERT_FLAG_VERIFY)
        SSL_CTX_set_verify(r.ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    // When the certificate object supplies the server's own certificate, the PEM directory and
    // verify_mode are ignored. An object used just for verifying the client still lets the files
    // below provide the server's identity.
    bool ownFromObject = r.cert != nullptr && (r.cert_flags & SSL_CERT_FLAG_PRESENT);
    if (r.cert != nullptr && (r.cert_flags & (SSL_CERT_FLAG_VERIFY | SSL_CERT_FLAG_PRESENT)))
        ok = useCertObject(r.ctx, r.cert, r.cert_flags) == 0;
    if (ok && !ownFromObject) {
        if (r.verify_mode != 0) SSL_CTX_set_verify(r.ctx, r.verify_mode, nullptr);
        if (r.has_pem) {
            std::string cert = (r.pem_dir + "/cacert.pem").substr(0, 127);
            std::string key = (r.pem_dir + "/privkey.pem").substr(0, 127);
            if (SSL_CTX_use_certificate_file(r.ctx, cert.c_str(), SSL_FILETYPE_PEM) != 1) {
                NET_OBJ_LOG(2, "%s : SSL_CTX_use_certificate_file failed\n", __FUNCTION__);
                ok = false;
            } else {
                // Must precede loading the key, because an encrypted key file is decrypted while
                // it is being read.
                usePemPassword(r.ctx, r.password, r.pw);
                if (SSL_CTX_use_PrivateKey_file(r.ctx, key.c_str(), SSL_FILETYPE_PEM) != 1) {
                    NET_OBJ_LOG(2, "%s : SSL_CTX_use_PrivateKey_file failed\n", __FUNCTION__);
                    ok = false;
                } else if (SSL_CTX_check_private_key(r.ctx) != 1) {
                    NET_OBJ_LOG(2, "%s : SSL_CTX_check_private_key failed\n", __FUNCTION__);
                    ok = false;
                }
            }
            if (!ok) logSslErrorQueue(2);
        }
    }
    if (!ok) {
        SSL_CTX_free(r.ctx);
        r.ctx = nullptr;
        return -1;
    }
    applyMinVersion(r.ctx, r.cipher_flag ? r.cipher : std::string(), false);
    long ops = 0;
    // Each bit turns off one protocol version. After SetOption adds 4 to the initial 3, ban is 7:
    // bits 4 and 2 match, so TLS 1.0 and SSLv3 are off while TLS 1.1 is not excluded here.
    if (r.ban & 4) ops |= SSL_OP_NO_TLSv1;
    if (r.ban & 8) ops |= SSL_OP_NO_TLSv1_1;
    if (r.ban & 2) ops |= SSL_OP_NO_SSLv3;
    SSL_CTX_set_options(r.ctx, ops);
    // A write may report part of the data as sent, and a repeated write may pass the same data
    // from a different buffer address; without the second mode OpenSSL rejects such a retry.
    SSL_CTX_set_mode(r.ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_CTX_set_session_cache_mode(r.ctx, r.sess_mode != 0 ? SSL_SESS_CACHE_SERVER : SSL_SESS_CACHE_OFF);
    if (r.sess_mode != 0) {
        // OpenSSL needs this context to resume sessions when client certificates are verified. The
        // size minus one leaves out the closing zero byte.
        static const unsigned char sid_ctx[] = "DudEzevorovu";
        SSL_CTX_set_session_id_context(r.ctx, sid_ctx, sizeof sid_ctx - 1);
    }
    if (!(r.sess_mode & SSL_SESS_FLAG_TICKET)) SSL_CTX_set_options(r.ctx, SSL_OP_NO_TICKET);
    if (EVP_PKEY* dh = standardDhGroup()) {
        // On success the context owns the key; after a failure it is still ours and must be freed.
        if (SSL_CTX_set0_tmp_dh_pkey(r.ctx, dh) != 1) EVP_PKEY_free(dh);
    }
    if (SSL_CTX_set1_groups_list(r.ctx, "P-256:X25519:P-384:ffdhe2048") != 1) {
        NET_OBJ_LOG(2, "%s : Error EC CIPHER context!\n", __FUNCTION__);
        // Not fatal, since the library's default groups stay in force. The queue is emptied so
        // that this error does not show up in a later SSL call.
        ERR_clear_error();
    }
    return 0;
}

// Runs at the start of each accept. The lock lets one thread build the context while the others
// wait and then find it ready.
int CSslAcceptor::prepare() {
    Record& r = *m_record;
    if (!r.has_pem && r.cert == nullptr) {
        NET_OBJ_LOG(2, "%s : server need the certificate compulsorily \n", __FUNCTION__);
        return -1;
    }
    std::lock_guard<std::mutex> guard(r.ctx_lock);
    // OpenSSL's error queue belongs to the thread, and leftovers from earlier work would otherwise
    // be logged as part of this accept.
    ERR_clear_error();
    return r.ctx != nullptr || buildContext() == 0 ? 0 : -1;
}

// Takes ownership of the stream in every case: on failure it is deleted here, on success it passes
// to the returned handshake. The context must have been prepared. The deadline starts running now,
// not at the first step.
SslServerHandshake* CSslAcceptor::startHandshake(CSockStream* stream, const sockaddr_storage& peer) {
    Record& r = *m_record;
    SSL* ssl = SSL_new(r.ctx);
    if (ssl == nullptr || SSL_set_fd(ssl, stream->GetHandle()) != 1) {
        logSslErrorQueue(2);
        NET_OBJ_LOG(2, "%s SSL_new failed\n", __FUNCTION__);
        SSL_free(ssl);
        delete stream;
        return nullptr;
    }
    // Set on each connection, so a cipher list changed after the context was built still reaches
    // new clients. A list that OpenSSL rejects leaves the connection with the ciphers inherited
    // from the context.
    if (SSL_set_cipher_list(ssl, r.cipher_flag ? r.cipher.c_str() : kDefaultCipherList) != 1) {
        NET_OBJ_LOG(3, "Cipher List Rule Set Wrong!\n");
        ERR_clear_error();
    }
    return new SslServerHandshake(stream, ssl, r.deadlineFromNow(), peer);
}

int CSslAcceptor::handshakeFailed(bool timedOut) {
    if (timedOut) NET_OBJ_LOG(3, "TLS handshake not finished within %d ms\n", m_record->timeout_ms);
    logSslErrorQueue(2);
    NET_OBJ_LOG(2, "%s SSL_accept failed\n", "Accept");
    return -1;
}

// Returns 0 with out filled, or -1. One failed handshake ends just this call; the listener and the
// other handshakes remain, so the caller can simply call again. The lock is held during the wait,
// which may be unlimited, so a second thread stays blocked until the first returns.
int CSslAcceptor::Accept(CSslStream& out, CSockAddr* peer) {
    if (prepare() != 0) return -1;
    Record& r = *m_record;
    std::lock_guard<std::mutex> guard(r.accept_lock);
    const int listener = m_fd;
    if (listener < 0) return -1;
    std::vector<pollfd> fds;
    for (;;) {
        // Handshakes past their deadline end first: each fails one call.
        const int64_t now = SslServerHandshake::nowMs();
        auto late = std::find_if(r.pending.begin(), r.pending.end(), [&](const auto& h) { return h->expired(now); });
        if (late != r.pending.end()) {
            r.pending.erase(late);
            return handshakeFailed(true);
        }
        int64_t nearest = 0;
        // Slot 0 is the listener, and slot i belongs to pending[i - 1]. The list is rebuilt in
        // each round because handshakes come and go and may switch between waiting for reading and
        // for writing.
        fds.assign(1, pollfd{listener, POLLIN, 0});
        for (const auto& h : r.pending) {
            fds.push_back(h->waitFor());
            if (h->deadlineMs() != 0 && (nearest == 0 || h->deadlineMs() < nearest)) nearest = h->deadlineMs();
        }
        // Sleeps no longer than the earliest deadline. At time 10000 with deadlines 10500 and
        // 12000 the wait is 500 ms; without deadlines it is unlimited.
        const int wait = nearest == 0 ? -1 : static_cast<int>(std::max<int64_t>(0, nearest - now));
        const int n = ::poll(fds.data(), fds.size(), wait);
        if (n < 0 && errno != EINTR) return -1;
        // A timeout or a signal leads back to the top, where the clock is read again and an
        // expired handshake is removed.
        if (n <= 0) continue;
        // Handshakes in progress first: one that finishes is the answer.
        for (size_t i = fds.size() - 1; i >= 1; --i) {
            if (fds[i].revents == 0) continue;
            // The index stays valid because an unfinished step leaves the vector unchanged, and
            // the two outcomes that erase an entry return at once.
            auto it = r.pending.begin() + static_cast<long>(i - 1);
            SslServerHandshake::Result result = (*it)->step();
            if (result == SslServerHandshake::kDone) {
                (*it)->adoptInto(out, peer);
                r.pending.erase(it);
                return 0;
            }
            if (result == SslServerHandshake::kFailed) {
                r.pending.erase(it);
                return handshakeFailed(false);
            }
        }
        if (fds[0].revents != 0) {
            sockaddr_storage ss{};
            socklen_t len = sizeof ss;
            const int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&ss), &len, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                // None of these concerns the listener itself: the connection is gone, was not
                // there, or the call was interrupted, so waiting goes on.
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) continue;
                NET_OBJ_LOG(2, "%s : accept failed, %s\n", __FUNCTION__, std::strerror(errno));
                return -1;
            }
            CSockStream* stream = new CSockStream;
            if (stream->Attach(fd) != 0) {
                ::close(fd);
                delete stream;
                continue;
            }
            SslServerHandshake* h = startHandshake(stream, ss);
            if (h == nullptr) return -1;
            // The vector owns the handshake from here on. The raw pointer stays usable because
            // growing the vector moves the owners, not the objects, and pop_back below removes
            // exactly this entry, as the lock keeps others from adding.
            r.pending.emplace_back(h);
            // The client's hello is often there already.
            SslServerHandshake::Result result = h->step();
            if (result == SslServerHandshake::kDone) {
                h->adoptInto(out, peer);
                r.pending.pop_back();
                return 0;
            }
            if (result == SslServerHandshake::kFailed) {
                r.pending.pop_back();
                return handshakeFailed(false);
            }
        }
    }
}

// Takes over a connected stream and owns it on every path, including failure, so the caller must
// not delete it. It touches neither the listener nor the pending list and therefore needs no
// accept_lock. It does not return until the handshake finishes, fails or passes its deadline.
int CSslAcceptor::Accept(CSslStream& out, CSockStream* stream) {
    if (stream == nullptr) {
        NET_OBJ_LOG(2, "%s stream is NULL\n", __FUNCTION__);
        return -1;
    }
    if (prepare() != 0) {
        delete stream;
        return -1;
    }
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    getpeername(stream->GetHandle(), reinterpret_cast<sockaddr*>(&ss), &len);
    std::unique_ptr<SslServerHandshake> h(startHandshake(stream, ss));
    if (!h) return -1;
    for (;;) {
        SslServerHandshake::Result result = h->step();
        if (result == SslServerHandshake::kDone) {
            h->adoptInto(out, nullptr);
            return 0;
        }
        if (result == SslServerHandshake::kFailed) return handshakeFailed(false);
        const int64_t now = SslServerHandshake::nowMs();
        if (h->expired(now)) return handshakeFailed(true);
        pollfd fd = h->waitFor();
        const int wait = h->deadlineMs() == 0 ? -1 : static_cast<int>(h->deadlineMs() - now);
        // A signal is no failure; the loop steps the handshake again and recomputes the remaining
        // time.
        if (::poll(&fd, 1, wait) < 0 && errno != EINTR) return handshakeFailed(false);
    }
}

// The caller owns the returned stream; null stands for any failure of the call above.
CSslStream* CSslAcceptor::Accept(CSockAddr* peer) {
    CSslStream* out = new CSslStream;
    if (Accept(*out, peer) != 0) {
        delete out;
        return nullptr;
    }
    return out;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
