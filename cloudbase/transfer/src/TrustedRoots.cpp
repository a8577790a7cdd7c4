/*
 * Hands extra root certificates to OpenSSL through libcurl: trustRootsOn stores the address of the
 * PEM text, and addRoots parses it anew for each TLS context libcurl creates.
 */
#include "KQCommon/TrustedRoots.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace Velkor {
namespace KQCommon {

int addTrustedRoots(void* sslContext, const std::string& pem) {
    if (sslContext == nullptr || pem.empty())
        return 0;
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    // The BIO reads the string's own memory without copying it, so `pem` must stay unchanged until
    // the BIO is freed.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (store == nullptr || bio == nullptr) {
        BIO_free(bio);
        return 0;
    }
    int added = 0;
    // Ends at the first read that yields no certificate, be it the end of the text or a malformed
    // block.
    while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        if (X509_STORE_add_cert(store, certificate) == 1)
            ++added;
        // The store holds its own reference to an added certificate; this releases only the
        // loop's.
        X509_free(certificate);
    }
    BIO_free(bio);
    return added;
}

namespace {

CURLcode addRoots(CURL*, void* sslContext, void* pem) {
    addTrustedRoots(sslContext, *static_cast<const std::string*>(pem));
    return CURLE_OK;
}

}  // namespace

void trustRootsOn(void* curl, const std::string& roots) {
    CURL* handle = static_cast<CURL*>(curl);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, roots.empty() ? nullptr : &addRoots);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, roots.empty() ? nullptr : &roots);
}

}  // namespace KQCommon
}  // namespace Velkor
