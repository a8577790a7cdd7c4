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

// The cipher list used when the caller gave none.
extern const char* const kDefaultCipherList;

// Logs every queued library error as one "%s\n" line at the given level.
void logSslErrorQueue(int level);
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
