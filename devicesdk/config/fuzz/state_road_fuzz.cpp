// Replies of the legacy state road into every state type's conversion. Byte
// 0 picks the type, byte 1 the reply value, bytes 2-3 the channel and alarm
// input counts, byte 4 the caller's buffer (its length, and for types with
// a size field that field); the rest is the reply: the whole packet, or for
// 0x69 replies a 32-byte header followed by the body.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "StateReplies.h"
#include "StateRoad.h"

namespace {

const int kTypes[] = {1, 2, 3, 5, 6, 7, 12, 23, 34, 38, 39, 41, 43, 44, 47, 50,
                      54, 55, 56, 58, 60, 62, 63, 64, 65, 67, 92, 0x1000, 0x1001};
// Buffer lengths around each type's needs.
const int kLengths[] = {0, 1, 4, 12, 16, 32, 48, 56, 100, 104, 136, 160, 264, 280, 296, 396, 1028, 3268, 4740, 6444, 15364};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5) return 0;
    const int type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    cfgstate::LegacyRequest request{};
    if (!cfgstate::LegacyRequestOf(type, request)) return 0;
    const int length = kLengths[data[4] % (sizeof kLengths / sizeof kLengths[0])];
    std::vector<char> buffer(static_cast<size_t>(std::max(length, 1))); // callers never pass a null buffer
    if (length >= 8) {
        const int32_t head[2] = {data[4] & 1 ? length : 16, data[2] % 40};
        memcpy(buffer.data(), head, sizeof head);
    }
    const std::vector<uint8_t> packet(data + 5, data + size);
    cfgstate::Reply reply;
    reply.value = data[1] & 0x80 ? data[1] & 0x7F : 0;
    if (request.key == 17) {
        if (packet.size() < 32) return 0;
        reply.header = packet.data();
        reply.data = packet.data() + 32;
        reply.length = static_cast<int>(packet.size() - 32);
    } else {
        reply.data = packet.data();
        reply.length = static_cast<int>(packet.size());
    }
    const cfgstate::DeviceCounts device{data[2] % 70, data[3] % 70};
    int returned = 0;
    int result = -1;
    cfgstate::Output out{buffer.data(), length, &returned, &result};
    cfgstate::Convert(type, reply, device, out);
    return 0;
}
