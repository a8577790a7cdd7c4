#pragma once
#include <cstddef>
#include <memory>

namespace Velkor {
namespace Utils {

// SHA-1 digest (FIPS 180-1), with the same finishing rules as CMd5.
class CSha1 {
public:
    enum { Sha1HashSize = 20, Sha1HexLength = 40 };

    CSha1();
    ~CSha1();
    CSha1(const CSha1&) = delete;
    CSha1& operator=(const CSha1&) = delete;

    // Null data or a zero length are ignored.
    void update(const unsigned char* data, unsigned long len);
    // Writes the 20-byte digest; len must be at least Sha1HashSize.
    void final(unsigned char* digest, size_t len);
    // Writes 40 lower-case hex characters, and a terminating zero only when
    // len leaves room for it; len must be at least Sha1HexLength.
    void hex(char* text, size_t len);

private:
    struct Context;
    void finish();
    std::unique_ptr<Context> m_context;
};

} // namespace Utils
} // namespace Velkor
