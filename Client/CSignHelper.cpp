#include "CSignHelper.h"

#include "kesto/DStr.h"

#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstring>

namespace {

const char kNonceAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
constexpr unsigned kAlphabetSize = 62;

QByteArray digest(const EVP_MD* md, const char* text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text, std::strlen(text), out, &length, md, nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(out), int(length));
}

}  // namespace

CSignHelper* CSignHelper::GetInstance() {
    static CSignHelper* instance = new CSignHelper;
    return instance;
}

QString CSignHelper::CreateNonce(int n) {
    QString nonce;
    if (n > kLongestNonce)
        return nonce;
    // A generator seeded by the time of day repeats across processes; the
    // system's source does not. Bytes of 248 and above are skipped so every
    // character is equally likely.
    while (nonce.size() < n) {
        unsigned char bytes[64];
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            return QString();
        for (unsigned char b : bytes)
            if (b < 248 && nonce.size() < n)
                nonce.append(QChar(kNonceAlphabet[b % kAlphabetSize]));
    }
    return nonce;
}

QString CSignHelper::Md5HexUpper(const char* text) {
    if (text == nullptr)
        return QString();
    return QString::fromLatin1(digest(EVP_md5(), text).toHex().toUpper());
}

QString CSignHelper::Sha1Base64(const char* text) {
    if (text == nullptr)
        return QString();
    // The empty text gets its real digest.
    return QString::fromLatin1(digest(EVP_sha1(), text).toBase64());
}

QString CSignHelper::HmacSha1Base64(const char* text, const char* key) {
    if (text == nullptr || key == nullptr)
        return QString();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha1(), key, int(std::strlen(key)), reinterpret_cast<const unsigned char*>(text), std::strlen(text),
             out, &length) == nullptr)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(out), int(length)).toBase64());
}

QString CSignHelper::Sha1Base64Concat(const char* a, const char* b, const char* c) {
    if (a == nullptr || b == nullptr || c == nullptr)
        return QString();
    char joined[256];
    kesto::DStr::sprintf_x(joined, sizeof joined, "%s%s%s", a, b, c);
    return Sha1Base64(joined);
}
