// JSON-RPC (0xF6, 0xDA for channel kind 65) and new-configuration (0xF5)
// packets: a message cut into chunks that each fit a 32,768-byte packet,
// sent again after 10 ms while the link's queue is full.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>

#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

using dvrproto::putLe32;

namespace {

const int kPacketSize = 32768;
const int kChunkLimit = 32736;
const useconds_t kRetryUs = 10000;

std::atomic<int> gMaxQueueRetries{1000}; // ten seconds of a full queue

// Sends one chunk, again while the queue is full, for a bounded time: a link
// that never drains must not hold its caller for ever.
int sendChunk(CDvrDevice* device, unsigned char* packet, int length)
{
    int result = sendcammand_dvr2(device, packet, length);
    for (int retries = 0; result == kSendQueueFull && retries < gMaxQueueRetries; ++retries) {
        usleep(kRetryUs);
        result = sendcammand_dvr2(device, packet, length);
    }
    return result;
}

} // namespace

void SetDvrJsonQueueRetries(int retries)
{
    gMaxQueueRetries = retries < 0 ? 0 : retries;
}

int sendJsonPacket_dvr2(CDvrDevice* device, int channelKind, int sequence, char* json, int jsonLength,
                        unsigned char* binary, int binaryLength, int connectionId)
{
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kPacketSize]);
    if (!buffer) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Failed to malloc memory, size: %d", kPacketSize);
        return -1;
    }
    if (!device || jsonLength < 0 || binaryLength < 0 || (jsonLength > 0 && !json) || (binaryLength > 0 && !binary))
        return -1;
    const int64_t total = static_cast<int64_t>(jsonLength) + binaryLength + 1;
    int version = 0;
    device->device_get_info(1, &version);
    const bool withId = connectionId >= 0 && version >= 6;
    const uint32_t id24 = static_cast<uint32_t>(connectionId) & 0xFFFFFF;
    const unsigned char command = channelKind == 65 ? dvrproto::kJsonKind65 : dvrproto::kJsonRpc;
    const uint32_t requestId = static_cast<uint32_t>(sequence) << 8 | static_cast<uint8_t>(channelKind);
    const int limit = withId ? kChunkLimit - 4 : kChunkLimit;
    const int payloadAt = withId ? 36 : 32;
    // The JSON part is the text and its terminating NUL, which this side adds.
    const int64_t jsonPart = static_cast<int64_t>(jsonLength) + 1;

    int result = -1;
    unsigned int index = 0;
    for (int64_t position = 0; position < total; ++index) {
        const int n = static_cast<int>(std::min<int64_t>(limit, total - position));
        unsigned char* packet = buffer.get();
        memset(packet, 0, kPacketSize);
        int session = 0;
        device->device_get_info(5, &session);
        packet[0] = command;
        putLe32(packet + 4, static_cast<uint32_t>(n + (withId ? 4 : 0)));
        putLe32(packet + 8, requestId);
        packet[14] = withId ? 1 : 0;
        packet[15] = static_cast<unsigned char>(index);
        putLe32(packet + 16, static_cast<uint32_t>(jsonPart));
        putLe32(packet + 20, static_cast<uint32_t>(binaryLength));
        putLe32(packet + 24, static_cast<uint32_t>(session));
        if (withId) putLe32(packet + 32, id24);
        unsigned char* out = packet + payloadAt;
        for (int64_t at = position; at < position + n; ++at) {
            if (at < jsonLength)
                *out++ = static_cast<unsigned char>(json[at]);
            else if (at == jsonLength)
                *out++ = 0;
            else
                *out++ = binary[at - jsonPart];
        }
        result = sendChunk(device, packet, payloadAt + n);
        if (result < 0) break;
        position += n;
    }
    return result;
}

int sendNewConfigPacket_dvr2(CDvrDevice* device, int requestId, char* text)
{
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kPacketSize]);
    if (!buffer) return -1;
    const size_t total = text ? strlen(text) : 0;
    if (!device || total == 0) return 0;
    int result = -1;
    unsigned int index = 0;
    for (size_t position = 0; position < total; ++index) {
        const size_t n = std::min<size_t>(kChunkLimit, total - position);
        unsigned char* packet = buffer.get();
        memset(packet, 0, kPacketSize);
        packet[0] = dvrproto::kNewConfig;
        putLe32(packet + 4, static_cast<uint32_t>(n));
        putLe32(packet + 8, static_cast<uint32_t>(requestId));
        packet[15] = total > static_cast<size_t>(kChunkLimit) ? 1 : 0;
        putLe32(packet + 16, static_cast<uint32_t>(total));
        packet[20] = static_cast<unsigned char>(index);
        packet[21] = static_cast<unsigned char>(index >> 8);
        memcpy(packet + 32, text + position, n);
        result = sendChunk(device, packet, static_cast<int>(32 + n));
        if (result < 0) break;
        position += n;
    }
    return result >= 0 ? 1 : 0;
}
