/*
 * Holds the OpenSSL steps that the stream and datagram classes share. Options are first kept in
 * SslSharedOptions, and a later handshake applies them to an SSL_CTX and its SSL. The failure
 * helpers depend on the calling thread's OpenSSL error queue, so a caller has to empty it before
 * the SSL call whose result it passes on; otherwise an old error would be taken for a new one.
 */
#include "SslCommon.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

bool SslSharedOptions::takeOption(int option, int type, void* value, int len) {
    switch (option) {
    case SSL_OPT_CERTIFICATE:
        // Ownership moves here and an earlier object is deleted.
        cert_flags = type;
        delete cert;
        cert = static_cast<CSslX509*>(value);
        return true;
    case SSL_OPT_CIPHER_LIST:
        // The flag is set only for type 1 with a text; otherwise the handshake code uses its
        // defaults, whatever cipher holds.
        cipher_flag = type == 1 && value != nullptr;
        cipher = optionText(value, len);
        return true;
    default:
        return false;
    }
}

const char* const kDefaultCipherList = "ALL:!EXPORT:!LOW:!aNULL:!eNULL:!SSLv2:!DES:!RC4";

void logSslErrorQueue(int level) {
    unsigned long e;
    char text[256];
    while ((e = ERR_get_error()) != 0) {
        ERR_error_string_n(e, text, sizeof text);
        NET_LOG(level, "%s\n", text);
    }
}

int sslIoFailure(SSL* ssl, int n, const char* what, const void* who) {
    int err = SSL_get_error(ssl, n);
    if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) return 0;
    NET_PTR_LOG(3, who, "ssl %s error! %d\n", what, err);
    logSslErrorQueue(3);
    return -1;
}

std::string firstSslError() {
    // Peeking leaves the entry queued for whoever clears or logs the queue later.
    unsigned long e = ERR_peek_error();
    if (e == 0) return std::string();
    char text[256];
    ERR_error_string_n(e, text, sizeof text);
    return text;
}

void logHandshakeFailure(SSL* ssl, int rc, const char* call, const void* who) {
    NET_PTR_LOG(3, who, "%s error:%d\n", call, SSL_get_error(ssl, rc));
    NET_PTR_LOG(3, who, "%s\n", SSL_state_string_long(ssl));
    NET_PTR_LOG(3, who, "%s\n", firstSslError().c_str());
}

void usePemPassword(SSL_CTX* ctx, const std::string& password, SslPassword& pw) {
    if (password.empty()) return;
    // pw points into password without a copy, so neither may change or go away while the context
    // can still ask for it.
    pw = SslPassword{password.data(), static_cast<int>(password.size())};
    SSL_CTX_set_default_passwd_cb(ctx, pem_key_callback);
    SSL_CTX_set_default_passwd_cb_userdata(ctx, &pw);
}

int useCertObject(SSL_CTX* ctx, CSslX509* cert, int flags) {
    CSslX509::Record* r = cert->GetRecord();
    if (flags & SSL_CERT_FLAG_VERIFY) {
        X509_STORE* store = SSL_CTX_get_cert_store(ctx);
        // The store takes its own reference, so the record keeps its certificates. A null stack
        // counts as -1 and skips the loop.
        for (int i = 0; i < sk_X509_num(r->trust); ++i) X509_STORE_add_cert(store, sk_X509_value(r->trust, i));
    }
    if (flags & SSL_CERT_FLAG_PRESENT) {
        if (r->cert == nullptr || SSL_CTX_use_certificate(ctx, r->cert) != 1) {
            NET_LOG(2, "%s : SSL_CTX_use_certificate failed\n", __FUNCTION__);
            return -1;
        }
        if (r->key == nullptr || SSL_CTX_use_PrivateKey(ctx, r->key) != 1) {
            NET_LOG(2, "%s : SSL_CTX_use_PrivateKey failed\n", __FUNCTION__);
            return -1;
        }
        if (SSL_CTX_check_private_key(ctx) != 1) {
            NET_LOG(2, "%s : SSL_CTX_check_private_key failed\n", __FUNCTION__);
            return -1;
        }
        for (int i = 0; i < sk_X509_num(r->chain); ++i) {
            X509* c = sk_X509_value(r->chain, i);
            // add0 takes over a reference on success; the extra one is for the context and is
            // given back when the call fails.
            X509_up_ref(c);
            if (SSL_CTX_add0_chain_cert(ctx, c) != 1) X509_free(c);
        }
    }
    return 0;
}

void applyMinVersion(SSL_CTX* ctx, const std::string& cipherList, bool dtls) {
    if (cipherList.find("@SECLEVEL=0") != std::string::npos) {
        // 0 means the lowest version the library supports.
        SSL_CTX_set_min_proto_version(ctx, 0);
        return;
    }
    SSL_CTX_set_min_proto_version(ctx, dtls ? DTLS1_2_VERSION : TLS1_2_VERSION);
}

void setPeerName(SSL* ssl, const std::string& host) {
    if (host.empty()) return;
    unsigned char probe[sizeof(in6_addr)];
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    if (inet_pton(AF_INET, host.c_str(), probe) == 1 || inet_pton(AF_INET6, host.c_str(), probe) == 1) {
        // An IP literal is matched against the certificate's IP entries, and SNI carries names
        // only.
        X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
    } else {
        SSL_set1_host(ssl, host.c_str());
        SSL_set_tlsext_host_name(ssl, host.c_str());
    }
}

void setSocketTimeouts(int fd, int ms, const void* who) {
    // 1500 ms becomes 1 s and 500000 us; 0 gives a zero timeval, which switches the time-outs off.
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
        NET_LOG(2, "[%s:%d] this:%p tid:%d, %s :Set SO_RCVTIMEO failed!, %s\n", __FILE__, __LINE__, who, netThreadId(),
                __FUNCTION__, std::strerror(errno));
    if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0)
        NET_LOG(2, "[%s:%d] this:%p tid:%d, %s :Set SO_SNDTIMEO failed!, %s\n", __FILE__, __LINE__, who, netThreadId(),
                __FUNCTION__, std::strerror(errno));
}

int pem_key_callback(char* buf, int size, int, void* data) {
    if (data == nullptr || buf == nullptr || size <= 0) return -1;
    const SslPassword* pw = static_cast<const SslPassword*>(data);
    // A password longer than the buffer is cut: 20 bytes for a size of 16 copies 16. The length is
    // returned, so no end mark is written.
    int n = pw->len < size ? pw->len : size;
    if (n < 0) return -1;
    std::memcpy(buf, pw->text, static_cast<size_t>(n));
    return n;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
