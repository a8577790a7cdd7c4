#pragma once
// TLS client stream over OpenSSL, the session caches shared by the TLS and
// DTLS sockets, and the certificate object (own certificate, key, chain and
// trusted certificates). Handshakes run in blocking mode with a time-out;
// afterwards the stream is non-blocking and is read and written like a TCP
// stream. TLS 1.2 is the lowest version offered unless the caller's cipher
// list lowers the security level ("@SECLEVEL=0").

#include <sys/uio.h>

#include <cstdint>
#include <map>
#include <string>

#include "DudEzevorovu/Sock.h"
#include "Infra/Mutex.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_session_st SSL_SESSION;
typedef struct x509_st X509;

namespace Velkor {
namespace DudEzevorovu {

class CSockAddr;

enum SSL_OPTION {
    SSL_OPT_SESSION = 0,
    SSL_OPT_CERTIFICATE = 1,
    SSL_OPT_PROTOCOL_BAN = 2,
    SSL_OPT_CIPHER_LIST = 3,
    SSL_OPT_HANDSHAKE_TIMEOUT = 4,
    SSL_OPT_KEY_PASSWORD = 5,
    // DTLS server: type 0 turns the stateless cookie exchange off (on by default).
    SSL_OPT_DTLS_COOKIE = 6,
};

// Session flags (option 0): 1 session-id cache (else ticket cache), 2 tickets allowed,
// 4 key the cached session by a numeric id (TLS client only).
enum { SSL_SESS_FLAG_ID_CACHE = 1, SSL_SESS_FLAG_TICKET = 2, SSL_SESS_FLAG_NUMERIC_ID = 4 };
// Certificate flags (option 1): 1 verify the peer, 2 present the object's own certificate.
enum { SSL_CERT_FLAG_VERIFY = 1, SSL_CERT_FLAG_PRESENT = 2 };

struct CertSubjectMsg {
    char country[4];
    char state[64];
    char locality[64];
    char organization[64];
    char unit[64];
    char common_name[128];
    char reserved[124];
};

class CSessionCache {
public:
    CSessionCache();
    ~CSessionCache();
    CSessionCache(const CSessionCache&) = delete;
    CSessionCache& operator=(const CSessionCache&) = delete;

    uint32_t GetID();
    int Add(SSL_SESSION* session, const unsigned char* key);
    // The session with one more reference for the caller, or null.
    SSL_SESSION* Retrive(const unsigned char* key);
    int Remove(const unsigned char* key);
    size_t Size();

private:
    void expire();
    Infra::CMutex m_mutex;
    std::map<std::string, SSL_SESSION*> m_sessions;
    uint32_t m_next_id;
};

class CSslX509 {
public:
    CSslX509();
    ~CSslX509();
    CSslX509(const CSslX509&) = delete;
    CSslX509& operator=(const CSslX509&) = delete;

    int SetCert(const char* cert_file, const char* key_file);
    int SetCert(X509* cert);
    int SetCA(const char* file);
    int SetTrustCA(const char* file);
    int CheckCertificateChain(int flags);
    int CheckCertIsRevoked(const char* crl_file);
    int GetCertSN(unsigned char* buf, int& len);
    int GetCertSubjectMsg(CertSubjectMsg* out);

    struct Record;
    Record* GetRecord() const { return m_record; }

private:
    Record* m_record;
};

class CSslStream : public CSock {
public:
    CSslStream();
    ~CSslStream() override;

    int SetPemPath(const char* dir);
    int SetOption(int option, int type, void* value);
    int SetOption(int option, int type, void* value, int len);
    int GetOption(int option, int& type, void* value, int& len);
    int Connect(const CSockAddr& remote, CSockAddr* local = nullptr);
    int Connect(CSockStream* stream);
    int Send(const char* data, unsigned int len);
    int WriteV(const iovec* vec, int count);
    int Recv(char* buf, unsigned int size);
    int Peek();
    int Send_n(const char* data, unsigned int len, int timeout_us);
    int Recv_n(char* buf, unsigned int size, int timeout_us);
    int SetSsl(SSL* ssl);
    int SetStream(CSockStream* stream);
    int GetPeerCert(CSslX509* out);
    // Whether the last handshake resumed a cached session.
    bool IsResumed() const;

    static CSessionCache s_session_cache_id;
    static CSessionCache s_session_cache_ticket;

    struct Record;

private:
    int handshake(CSockStream* stream, const std::string& host);
    // Peek for a caller that has taken the connection's turn already.
    int peekHeld();
    // The decrypted bytes waiting in the library, taking the turn.
    int pending();
    Record* m_record;
};

// Pass-phrase callback shared by the TLS classes; data points at SslPassword.
struct SslPassword {
    const char* text;
    int len;
};
int pem_key_callback(char* buf, int size, int rwflag, void* data);

}  // namespace DudEzevorovu
}  // namespace Velkor
