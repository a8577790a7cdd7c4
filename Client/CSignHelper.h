// Nonces and digests for the web pages' own request signatures.
#pragma once

#include <QString>

class CSignHelper {
public:
    static CSignHelper* GetInstance();

    // A nonce the page can use; a length in the billions would exhaust memory.
    static constexpr int kLongestNonce = 4096;

    // n characters of [a-zA-Z1-90] from the system's cryptographic source;
    // the empty text for n <= 0 or n > kLongestNonce.
    QString CreateNonce(int n);
    QString Md5HexUpper(const char* text);
    QString Sha1Base64(const char* text);
    QString HmacSha1Base64(const char* text, const char* key);
    // The three joined, at most 255 bytes of the join taking part.
    QString Sha1Base64Concat(const char* a, const char* b, const char* c);

private:
    CSignHelper() = default;
};
