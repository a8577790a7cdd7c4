// A fixed-layout broadcast search reply into full records and into the
// short records of a small buffer.
#include <cstddef>
#include <cstdint>

#include "SearchReplies.h"

namespace {
void ignore(const DEVICE_NET_INFO_EX*, void*) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    devsearch::ParseBroadcastReply(data, size, &ignore, nullptr);
    char buffer[156 * 3];
    int written = 0;
    while (devsearch::WriteShortRecords(data, size, buffer, sizeof buffer, &written) > 0) {
    }
    return 0;
}
