#include "RequestHead.h"

#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {

namespace {
// The request line alone names a tunnel: the same words in a header (a
// User-Agent of "LibGet /2") are text like any other.
bool lineStartsCase(const char* text, int len, const char* word)
{
    const int n = int(strlen(word));
    return len >= n && strncasecmp(text, word, size_t(n)) == 0;
}
} // namespace

CRequestHead::State CRequestHead::classify(const char* text, int len)
{
    if (text == nullptr || len < 4 || memmem(text, size_t(len), "\r\n\r\n", 4) == nullptr) {
        return len >= kCapacity ? Overflow : Incomplete;
    }
    return lineStartsCase(text, len, "GET /") || lineStartsCase(text, len, "POST /") ? HttpTunnel : Rtsp;
}

CRequestHead::State CRequestHead::add(int n)
{
    if (n < 0 || n > room()) {
        return Overflow;
    }
    m_received += n;
    m_buffer[m_received] = 0;
    return state();
}

CRequestHead::State CRequestHead::state() const
{
    return classify(m_buffer, m_received);
}

} // namespace StreamApp
} // namespace Velkor
