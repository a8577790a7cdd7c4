#pragma once
// Small helpers of the tunnel: host resolution, statistics record, text
// splitting, random values and base64.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Velkor {
namespace NATTraver {
class Address;
}

namespace Tou {

class CDomainParse {
public:
    // The address text of a host into `out` (64 bytes, zero-filled by the
    // caller). Literal addresses and "" are copied unchanged (cut to 63).
    static bool getDomainIP(const char* host, int, char* out);
};

// Counters of the reliable stream; their meaning belongs to the stream.
struct CDebugPtcp {
    CDebugPtcp();
    // Restarts the clock and counters 1-4 and 10-11; 5-9 keep their values.
    void clear();

    uint64_t startTime;
    uint64_t counters[11];
};

// Adds the text after each separator (the text before the first one is
// not added); returns the number of separators.
int StrSplit(const char* text, char separator, std::vector<std::string>& out);
int32_t GetRandomInt();
// A process-wide counter, 1 on the first call.
int32_t GetStaticCount();
// Standard base64 with "=" fill and a terminating NUL into `out`, which needs
// 4 * ceil(length / 3) + 1 bytes; -1 for a null argument or length <= 0.
int base64(char* in, int length, char* out);

// Milliseconds of the clock the tunnel's time-outs run on.
unsigned long long nowMs();
// Seconds of the wall clock, the clock an endpoint keeps unless a test gives one.
long wallSeconds();
// "ip:port", the key under which a peer is remembered.
std::string peerKey(NATTraver::Address address);
// `text` (empty for null) cut to `size` - 1 bytes, always terminated.
void copyText(char* out, size_t size, const char* text);

}  // namespace Tou
}  // namespace Velkor
