#pragma once
// Helpers shared by the TLS stream, the TLS acceptor and the DTLS socket.

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstring>
#include <string>

#include "DudEzevorovu/SslStream.h"

namespace Velkor {
namespace DudEzevorovu {

struct CSslX509::Record {
    X509* cert = nullptr;
    EVP_PKEY* key = nullptr;
    STACK_OF(X509)* chain = nullptr;
    STACK_OF(X509)* trust = nullptr;
};

// The options the TLS stream, the TLS acceptor and the DTLS socket take alike.
struct SslSharedOptions {
    int cert_flags = 0;
    CSslX509* cert = nullptr;  // owned from the moment it is handed over
    int cipher_flag = 0;
    std::string cipher;

    // Takes SSL_OPT_CERTIFICATE and SSL_OPT_CIPHER_LIST; false for any other option.
    bool takeOption(int option, int type, void* value, int len);
};

// An option's text value of len bytes ("" when there is none).
inline std::string optionText(const void* value, int len) {
    return value ? std::string(static_cast<const char*>(value), static_cast<size_t>(len < 0 ? 0 : len)) : "";
}

// The cipher list used when the caller gave none.
extern const char* const kDefaultCipherList;

// Logs every queued library error as one "%s\n" line at the given level.
void logSslErrorQueue(int level);
// Result of a failed SSL_write/SSL_read/SSL_peek (n <= 0): 0 when the record layer only
// waits for the socket, otherwise logs "ssl <what> error!" with the error queue and gives -1.
int sslIoFailure(SSL* ssl, int n, const char* what, const void* who);
// Logs a failed handshake call (SSL_connect, SSL_accept): its error, the state it stopped in
// and the first queued library error.
void logHandshakeFailure(SSL* ssl, int rc, const char* call, const void* who);
// Lets the context decrypt PEM keys with the password (none when it is empty); pw keeps it.
void usePemPassword(SSL_CTX* ctx, const std::string& password, SslPassword& pw);
// The first queued library error as text ("" when none).
std::string firstSslError();
// Applies the certificate object: flag 1 trusts its trust list, flag 2 presents its
// certificate, key and chain. Returns 0, or -1 when the own certificate cannot be used.
int useCertObject(SSL_CTX* ctx, CSslX509* cert, int flags);
// TLS 1.2 (DTLS 1.2) is the lowest version unless the cipher list asks for security level 0.
void applyMinVersion(SSL_CTX* ctx, const std::string& cipherList, bool dtls);
// Checks the peer's name (a host name or an IP literal) during verification; sets SNI for names.
void setPeerName(SSL* ssl, const std::string& host);
// Length of an option's text value (cipher list, key password); 0 for other options.
int optionTextLength(int option, const void* value);
// Sets or clears the descriptor's send and receive time-outs.
void setSocketTimeouts(int fd, int ms, const void* who);

inline int optionTextLength(int option, const void* value) {
    const bool text = option == SSL_OPT_CIPHER_LIST || option == SSL_OPT_KEY_PASSWORD;
    return text && value ? static_cast<int>(std::strlen(static_cast<const char*>(value))) : 0;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
