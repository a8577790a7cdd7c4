#pragma once
// The records through which the server sessions meet the host's procedures:
// a request offered before handling, a finished exchange offered for
// editing, the state of a session as an event, and a multicast group.

#include <cstdint>
#include <string>

namespace Velkor {
namespace StreamRuv {

// Filled by the sessions; 1408 bytes as the host's event procedure reads it.
struct EventRtspSessionState {
    char clientIp[32];
    int32_t channel;      // from 1; 0 when unknown
    int32_t streamType;   // 0 main .. 4 snapshot; -1 when unknown
    int32_t status;       // 2 while the session runs, 1 or 0 at its end
    int32_t reserved;
    int64_t sessionId;
    char userAgent[1024];
    char urlType[24];     // "talk", "vod" or "live"
    char url[256];
    char method[24];
    char padding[24];
};
static_assert(sizeof(EventRtspSessionState) == 1408, "session events carry 1408 bytes");

} // namespace StreamRuv

namespace StreamApp {

struct InRtspMsg {
    const char* request = nullptr;
    const char* reply = nullptr;
    StreamRuv::EventRtspSessionState* state = nullptr;
};

struct OutRtspMsg {
    char* buffer = nullptr;
    int size = 0;
    int statusCode = 0;
    char reason[24] = {};
    int userCode = 0;
};

struct PreMsgInfo {
    char* buffer = nullptr;
    int size = 0;  // the buffer's size on entry, the text length on return
    int statusCode = 0;
};

// One destination group of one track.
struct MulticastAddr {
    std::string addr;
    int port = 0;
    int ttl = 64;
    bool operator==(const MulticastAddr& other) const
    {
        return addr == other.addr && port == other.port && ttl == other.ttl;
    }
    bool operator!=(const MulticastAddr& other) const { return !(*this == other); }
    // By the text of the address followed by the decimal port.
    bool operator<(const MulticastAddr& other) const
    {
        return addr + std::to_string(port) < other.addr + std::to_string(other.port);
    }
};

} // namespace StreamApp
} // namespace Velkor
