// RSA under a device's public key (PKCS#1 v1.5 or OAEP with SHA-1), over
// OpenSSL. Numbers are given as hexadecimal texts.
#pragma once

#include <memory>
#include <string>

#include "Utils/ParseEncryptInfo.h"

class RSAInterface {
public:
    RSAInterface(const std::string& modulusHex, const std::string& privateExponentHex,
                 const std::string& publicExponentHex, PADDING_TYPE padding);
    // No key yet: for encrypting under a peer's public key (GenerateRSAPublicKey).
    explicit RSAInterface(PADDING_TYPE padding);
    // A fresh key pair from the system's random source.
    RSAInterface(int keyBits, PADDING_TYPE padding);
    ~RSAInterface();
    RSAInterface(const RSAInterface&) = delete;
    RSAInterface& operator=(const RSAInterface&) = delete;

    // Both return false when the numbers make no usable key.
    bool GenerateRSAPrivateKey(const std::string& modulusHex, const std::string& privateExponentHex,
                               const std::string& publicExponentHex);
    bool GenerateRSAPublicKey(const std::string& modulusHex, const std::string& publicExponentHex);

    // Upper-case hexadecimal blocks of the key's size, one per piece of text;
    // empty on failure (and for an empty text).
    std::string RSAEncryptString(const std::string& text);
    std::string RSADecryptString(const std::string& hexText);

private:
    struct Keys;
    std::unique_ptr<Keys> m_keys;
    PADDING_TYPE m_padding;
};
