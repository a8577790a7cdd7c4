#include "RequestHead.h"

#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {

namespace {
bool containsCaseWithin(const char* text, int len, const char* needle)
{
    const int n = int(strlen(needle));
    for (int at = 0; at + n <= len; ++at) {
        if (strncasecmp(text + at, needle, size_t(n)) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace

CRequestHead::State CRequestHead::classify(const char* text, int len)
{
    if (text == nullptr || len < 4 || memmem(text, size_t(len), "\r\n\r\n", 4) == nullptr) {
        return len >= kCapacity ? Overflow : Incomplete;
    }
    return containsCaseWithin(text, len, "GET /") || containsCaseWithin(text, len, "POST /") ? HttpTunnel : Rtsp;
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
