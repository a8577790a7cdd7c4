// MD5 (RFC 1321) and Base64 (RFC 4648) of the device SDK.
#pragma once

namespace DuzAde {
namespace Utils {

class CMd5 {
public:
    CMd5();
    ~CMd5();
    CMd5(const CMd5&) = delete;
    CMd5& operator=(const CMd5&) = delete;

    void init();
    // Bytes given after final or hex begin a new digest.
    void update(const unsigned char* data, unsigned long length);
    // Finishes once; later calls return the stored digest. digest must not be null.
    void final(unsigned char* digest);
    // 32 lower-case hexadecimal characters, no terminator. hash must not be null.
    void hex(char* hash);

private:
    struct Context;
    Context* m_context;
};

int base64EncodeLen(int length);
// Returns the text length + 1 (the terminator is written).
int base64Encode(char* out, const char* data, int length);
int base64DecodeLen(const char* text);
// Decodes the leading alphabet characters; returns the bytes written (a
// terminator follows them).
int base64Decode(char* out, const char* text);

} // namespace Utils
} // namespace DuzAde
