// Encryption of secure configuration requests: AES-128 under a random session
// key that travels RSA-encrypted under the device's public key, and the
// decryption of the device's replies.
#pragma once

#include <string>
#include <vector>

struct NET_ENCRYPT_INFO {
    std::string salt;    // the session key, RSA-encrypted, upper-case hexadecimal
    std::string cipher;  // "AES-128", "RPAC-128" or "ROAE-128"
    std::string content; // the cipher text in Base64
};

// The CBC initialisation vector is a constant of the wire protocol: devices
// use the same sixteen characters, so it is not a secret and cannot change.
extern const unsigned char IV_AES_CBC[16];

class CAESEncryptDecrypt {
public:
    CAESEncryptDecrypt() = default;
    CAESEncryptDecrypt(unsigned int sessionNumber, unsigned int ability);

    // 0 with `out` filled, or -1 with `out` unchanged.
    int EncryptData(const std::string& plain, const std::string& modulus, const std::string& exponent,
                    NET_ENCRYPT_INFO& out);
    bool DecryptData(const std::string& base64, std::vector<char>& out);
    // A new[] array of the plain bytes and a NUL; null on failure or empty plain text.
    char* DecryptData(const std::string& base64);

    void setKey(unsigned int sessionNumber) { m_sessionNumber = sessionNumber; }
    unsigned int getKey() const { return m_sessionNumber; }
    void setEncryptAbility(unsigned int ability) { m_ability = ability; }

private:
    unsigned int m_sessionNumber = 0;
    unsigned int m_ability = 0;
};
