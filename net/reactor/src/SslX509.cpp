/*
 * Keeps TLS sessions for reuse and holds one certificate with its private key, chain and trust
 * list, all through OpenSSL. The session cache maps a text key to a counted session reference;
 * Add, Retrive and Remove first drop timed-out entries, all under one mutex. The certificate
 * object owns what its setters load from PEM files and frees it in the destructor.
 * CheckCertificateChain sorts the chain collected by SetCA, so it belongs after those calls and
 * after SetCert. The revocation, serial number and subject queries only read the current
 * certificate.
 */
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstring>
#include <ctime>

#include "NetLog.h"
#include "SslCommon.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;

// ---- session cache ----

CSessionCache::CSessionCache() : m_next_id(1) {}

// Gives up the cache's own references; a session still held from Retrive lives on. No lock is
// taken, so no other thread may be using the cache by now.
CSessionCache::~CSessionCache() {
    for (auto& e : m_sessions) SSL_SESSION_free(e.second);
}

uint32_t CSessionCache::GetID() {
    CGuard guard(m_mutex);
    // Zero is skipped, so a counter that has come round to 0 restarts at 1 and callers never
    // receive 0 from it.
    if (m_next_id == 0) m_next_id = 1;
    return m_next_id++;
}

// Takes no lock itself: the caller must already hold m_mutex, as Add, Retrive and Remove do.
void CSessionCache::expire() {
    time_t now = time(nullptr);
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        SSL_SESSION* s = it->second;
        // The sum is made in 64 bits so that a large timeout cannot overflow a 32-bit long. A
        // session started at 1000 with timeout 300 survives at 1300 and is dropped at 1301.
        if (static_cast<int64_t>(SSL_SESSION_get_time(s)) + static_cast<int64_t>(SSL_SESSION_get_timeout(s)) < now) {
            SSL_SESSION_free(s);
            it = m_sessions.erase(it);
        } else {
            ++it;
        }
    }
}

// The key is read as zero-terminated text, so it must carry a terminator. The caller keeps its own
// reference to the session, whatever the result.
int CSessionCache::Add(SSL_SESSION* session, const unsigned char* key) {
    if (session == nullptr || key == nullptr) return -1;
    CGuard guard(m_mutex);
    expire();
    std::string k(reinterpret_cast<const char*>(key));
    auto it = m_sessions.find(k);
    if (it != m_sessions.end()) {
        // Adding the same session again under its key must not take a second reference, because
        // Remove gives back just one.
        if (it->second == session) return 0;
        SSL_SESSION_free(it->second);
        m_sessions.erase(it);
    }
    SSL_SESSION_up_ref(session);
    m_sessions[k] = session;
    return 0;
}

// A hit comes with a new reference that the caller has to release with SSL_SESSION_free. It is
// taken under the lock, so another thread's Remove cannot destroy the session in between.
SSL_SESSION* CSessionCache::Retrive(const unsigned char* key) {
    if (key == nullptr) return nullptr;
    CGuard guard(m_mutex);
    expire();
    auto it = m_sessions.find(reinterpret_cast<const char*>(key));
    if (it == m_sessions.end()) return nullptr;
    SSL_SESSION_up_ref(it->second);
    return it->second;
}

int CSessionCache::Remove(const unsigned char* key) {
    if (key == nullptr) return -1;
    CGuard guard(m_mutex);
    expire();
    auto it = m_sessions.find(reinterpret_cast<const char*>(key));
    if (it == m_sessions.end()) return -1;
    // The cache gives up its own reference only: a caller still holding the
    // session from Retrive keeps it alive. The library does not tell how many
    // other holders remain, so 0 stands for "removed".
    SSL_SESSION_free(it->second);
    m_sessions.erase(it);
    return 0;
}

// Does not run expire, so timed-out sessions count until the next Add, Retrive or Remove.
size_t CSessionCache::Size() {
    CGuard guard(m_mutex);
    return m_sessions.size();
}

// ---- certificate object ----

namespace {
// Reads the first certificate in the file; the caller owns the result.
X509* readCert(const char* file) {
    BIO* bio = BIO_new_file(file, "r");
    if (bio == nullptr) {
        NET_LOG(2, "%s Create BIO failed !\n", __FUNCTION__);
        return nullptr;
    }
    X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (x == nullptr) NET_LOG(2, "%s Read the certificate file[%s]failed!\n", __FUNCTION__, file);
    return x;
}
EVP_PKEY* readKey(const char* file) {
    BIO* bio = BIO_new_file(file, "r");
    if (bio == nullptr) {
        NET_LOG(2, "%s Create BIO failed !\n", __FUNCTION__);
        return nullptr;
    }
    // With no callback given, OpenSSL uses its default one, which asks for a passphrase on the
    // terminal when the key is encrypted.
    EVP_PKEY* k = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (k == nullptr) NET_LOG(2, "%s Read the privkey file failed!\n", __FUNCTION__);
    return k;
}
}  // namespace

CSslX509::CSslX509() : m_record(new Record) {
    m_record->chain = sk_X509_new_null();
    m_record->trust = sk_X509_new_null();
}

CSslX509::~CSslX509() {
    X509_free(m_record->cert);
    EVP_PKEY_free(m_record->key);
    // The setters hand ownership to the stacks, so each certificate is released along with its
    // stack.
    sk_X509_pop_free(m_record->chain, X509_free);
    sk_X509_pop_free(m_record->trust, X509_free);
    delete m_record;
}

// The old pair is released before anything is loaded, so any failure leaves the object without
// certificate and key. Returns -1 for a missing argument or unreadable certificate, -2 for an
// unreadable key and -3 when the two do not belong together.
int CSslX509::SetCert(const char* cert_file, const char* key_file) {
    X509_free(m_record->cert);
    EVP_PKEY_free(m_record->key);
    m_record->cert = nullptr;
    m_record->key = nullptr;
    if (cert_file == nullptr || key_file == nullptr) return -1;
    X509* cert = readCert(cert_file);
    if (cert == nullptr) return -1;
    EVP_PKEY* key = readKey(key_file);
    if (key == nullptr) {
        X509_free(cert);
        return -2;
    }
    if (X509_check_private_key(cert, key) != 1) {
        NET_LOG(2, "%s CERT and KEY does not match!\n", __FUNCTION__);
        // The mismatch leaves entries in the thread's error queue, where a later SSL_get_error on
        // an unrelated connection would pick them up.
        ERR_clear_error();
        X509_free(cert);
        EVP_PKEY_free(key);
        return -3;
    }
    m_record->cert = cert;
    m_record->key = key;
    return 0;
}

// Takes over the caller's reference, so the caller must not free it. The stored key stays as it is
// and is not compared with the new certificate.
int CSslX509::SetCert(X509* cert) {
    X509_free(m_record->cert);
    m_record->cert = cert;
    return 0;
}

// Adds one certificate per call. The order of calls does not matter, since CheckCertificateChain
// sorts them.
int CSslX509::SetCA(const char* file) {
    if (file == nullptr) return -1;
    X509* x = readCert(file);
    if (x == nullptr) return -1;
    sk_X509_push(m_record->chain, x);
    return 0;
}

int CSslX509::SetTrustCA(const char* file) {
    if (file == nullptr) return -1;
    BIO* bio = BIO_new_file(file, "r");
    if (bio == nullptr) {
        NET_LOG(2, "%s Create BIO failed !\n", __FUNCTION__);
        return -1;
    }
    int count = 0;
    while (X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        sk_X509_push(m_record->trust, x);
        ++count;
    }
    ERR_clear_error();  // the end of the file shows up as an error
    BIO_free(bio);
    if (count == 0) {
        NET_LOG(2, "%s Read the certificate file[%s]failed!\n", __FUNCTION__, file);
        return -1;
    }
    NET_LOG(4, "%s Get [%d] x509 from certificate file [%s] !\n", __FUNCTION__, count, file);
    return 0;
}

// Links the chain by matching issuer names to subject names and reorders it in place. Returns 0
// when it ends in a self-issued certificate, 1 when nothing matches the certificate's issuer,
// otherwise the linked count plus one. With a leaf issued by B and a chain of root, B, the swap
// gives B, root and the result is 0; with B alone it is 2.
int CSslX509::CheckCertificateChain(int flags) {
    Record& r = *m_record;
    if (r.cert == nullptr) return -1;
    int n = sk_X509_num(r.chain);
    if (n == 0) return -2;
    X509* wanted_of = r.cert;
    int linked = 0;
    for (int pos = 0; pos < n; ++pos) {
        X509_NAME* issuer = X509_get_issuer_name(wanted_of);
        int found = -1;
        // Entries before pos are already linked, so the search starts at pos and cannot use one
        // twice.
        for (int j = pos; j < n; ++j)
            if (X509_NAME_cmp(X509_get_subject_name(sk_X509_value(r.chain, j)), issuer) == 0) {
                found = j;
                break;
            }
        if (found < 0) break;
        if (found != pos) {
            X509* a = sk_X509_value(r.chain, pos);
            sk_X509_set(r.chain, pos, sk_X509_value(r.chain, found));
            sk_X509_set(r.chain, found, a);
        }
        wanted_of = sk_X509_value(r.chain, pos);
        linked = pos + 1;
        if (X509_NAME_cmp(X509_get_subject_name(wanted_of), X509_get_issuer_name(wanted_of)) == 0) break;
    }
    // Bit 0 of flags drops whatever did not link. Popped entries leave the stack's ownership and
    // have to be freed here.
    if (flags & 1)
        while (sk_X509_num(r.chain) > linked) X509_free(sk_X509_pop(r.chain));
    if (linked == 0) return 1;
    X509* last = sk_X509_value(r.chain, linked - 1);
    if (X509_NAME_cmp(X509_get_subject_name(last), X509_get_issuer_name(last)) == 0) return 0;
    return linked + 1;
}

int CSslX509::CheckCertIsRevoked(const char* crl_file) {
    if (crl_file == nullptr) return -1;
    BIO* bio = BIO_new_file(crl_file, "rb");
    if (bio == nullptr) {
        NET_LOG(2, "%s Open CRL file %s failed.\n", __FUNCTION__, crl_file);
        return -1;
    }
    X509_CRL* crl = d2i_X509_CRL_bio(bio, nullptr);
    if (crl == nullptr) {
        // The failed DER attempt has consumed bytes, so the file is rewound before it is tried as
        // PEM.
        BIO_reset(bio);
        crl = PEM_read_bio_X509_CRL(bio, nullptr, nullptr, nullptr);
        NET_LOG(4, "%s Read CRL file from pem format. crlst addr = %p\n", __FUNCTION__, static_cast<void*>(crl));
    }
    BIO_free(bio);
    ERR_clear_error();
    if (crl == nullptr) {
        NET_LOG(2, "%s CRL file is neither DER format nor PEM format.\n", __FUNCTION__);
        return -1;
    }
    int revoked = 0;
    if (m_record->cert != nullptr) {
        X509_REVOKED* entry = nullptr;
        // The entry is borrowed from the CRL and must not be freed. OpenSSL answers 2 for an entry
        // marked removeFromCRL, which counts as not revoked here.
        revoked = X509_CRL_get0_by_serial(crl, &entry, X509_get_serialNumber(m_record->cert)) == 1 ? 1 : 0;
    }
    X509_CRL_free(crl);
    return revoked;
}

// On entry len is the capacity of buf, on return the length of the serial number. A null or short
// buffer gives -2 with the needed size: capacity 4 for a 16-byte serial sets len to 16.
int CSslX509::GetCertSN(unsigned char* buf, int& len) {
    if (m_record->cert == nullptr) return -1;
    const ASN1_INTEGER* sn = X509_get0_serialNumber(m_record->cert);
    int capacity = len;
    len = ASN1_STRING_length(sn);
    if (capacity < len || buf == nullptr) return -2;
    std::memcpy(buf, ASN1_STRING_get0_data(sn), static_cast<size_t>(len));
    return 0;
}

int CSslX509::GetCertSubjectMsg(CertSubjectMsg* out) {
    if (out == nullptr || m_record->cert == nullptr) return -1;
    // Clearing first leaves absent fields as empty strings.
    std::memset(out, 0, sizeof *out);
    X509_NAME* name = X509_get_subject_name(m_record->cert);
    if (name == nullptr) return -1;
    struct Field {
        int nid;
        char* dst;
        int width;
    } fields[] = {
        {NID_countryName, out->country, sizeof out->country},
        {NID_stateOrProvinceName, out->state, sizeof out->state},
        {NID_localityName, out->locality, sizeof out->locality},
        {NID_organizationName, out->organization, sizeof out->organization},
        {NID_organizationalUnitName, out->unit, sizeof out->unit},
        {NID_commonName, out->common_name, sizeof out->common_name},
    };
    int sum = 0;
    for (const Field& f : fields) {
        int len = X509_NAME_get_text_by_NID(name, f.nid, f.dst, f.width);
        if (len < 0) {
            // The country is the one field that must be present; the others may be missing.
            if (f.nid == NID_countryName) return -1;
            len = -1;
        }
        sum += len;
        if (sum < 0) return -1;
    }
    return sum;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
