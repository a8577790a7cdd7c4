// Nonces and digests for the web pages' own request signatures.
#pragma once

#include <QString>

class CSignHelper {
public:
    static CSignHelper* GetInstance();

    // n characters of [a-zA-Z1-90] from the system's cryptographic source.
    QString CreateNonce(int n);
    QString Md5HexUpper(const char* text);
    QString Sha1Base64(const char* text);
    QString HmacSha1Base64(const char* text, const char* key);
    // The three joined, at most 255 bytes of the join taking part.
    QString Sha1Base64Concat(const char* a, const char* b, const char* c);

private:
    CSignHelper() = default;
};
