#pragma once
// Block cipher for enciphered frame bodies: AES-128/192/256 in electronic
// codebook mode, whole 16-byte blocks only, no padding.

#include <memory>

namespace Velkor {
namespace StreamParser {

class CSPAes {
public:
    CSPAes();
    ~CSPAes();
    CSPAes(const CSPAes&) = delete;
    CSPAes& operator=(const CSPAes&) = delete;

    bool SetKey(const unsigned char* key, unsigned int length);
    bool HaveKey() const { return m_keyLength != 0; }
    bool Encrypt(const unsigned char* src, unsigned int length, unsigned char* dst, unsigned int& dstLength);
    bool Decrypt(const unsigned char* src, unsigned int length, unsigned char* dst, unsigned int& dstLength);

private:
    bool Run(bool encrypt, const unsigned char* src, unsigned int length, unsigned char* dst);

    unsigned char m_key[32];
    unsigned int m_keyLength = 0;
};

class CSPVerify {
public:
    static unsigned int GetCRC32(const unsigned char* data, int length);
    static unsigned int GetSum32(const unsigned char* data, int length);
    static unsigned char GetSum8(const unsigned char* data, int length);
    static unsigned int GetXor32(const unsigned char* data, int length);
};

} // namespace StreamParser
} // namespace Velkor
