// The device's encryption information for secure configuration requests: its
// RSA public key and the symmetric schemes it supports.
#pragma once

#include <string>

struct tagENCRYPT_INFO {
    char asymmetric[32];
    char pub[1024];
    char cipher[10][32];
};

enum ENCRYPT_TYPE { ENCRYPT_AES_ECB = 0, ENCRYPT_AES_CBC = 1 };
enum PADDING_TYPE { PADDING_PKCS1_V15 = 0, PADDING_OAEP_SHA1 = 1 };

// Ability word bits: 1 "AES", 2 "RPAC", 4 "ROAE".
class CParseEncryptInfo {
public:
    // 0, or -1 when "pub" is not "name:modulus,name:exponent".
    int ParseEncryptInfo(tagENCRYPT_INFO& info, std::string& modulus, std::string& exponent, unsigned int& ability);
    void ParseEncryptAbility(char (*names)[32], unsigned int& ability);
    // Leave the argument unchanged when none of the three bits is set.
    void GetEncryptType(unsigned int ability, ENCRYPT_TYPE& type);
    void GetPaddingType(unsigned int ability, PADDING_TYPE& padding);
};
