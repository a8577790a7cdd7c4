#pragma once
#include <memory>

namespace Velkor {
namespace Utils {

// MD5 digest (RFC 1321). The first final()/hex() after data finishes the
// digest; further calls without new data return the same digest, and the next
// update() starts a new one.
class CMd5 {
public:
    CMd5();
    ~CMd5();
    CMd5(const CMd5&) = delete;
    CMd5& operator=(const CMd5&) = delete;

    // Starts over.
    void init();
    // Null data or a zero length are ignored.
    void update(const unsigned char* data, unsigned long len);
    // Writes the 16-byte digest.
    void final(unsigned char* digest);
    // Writes exactly 32 lower-case hex characters, no terminating zero.
    void hex(char* text);

private:
    struct Context;
    void finish();
    std::unique_ptr<Context> m_context;
};

} // namespace Utils
} // namespace Velkor
