#pragma once
// Records, event kinds and named constants shared by the whole tunnel.
#include <cstdint>

#include "Infra/Function.h"
#include "Tou/States.h"

namespace Velkor {
namespace Tou {

// Room for one message of the tunnel's HTTP-over-UDP exchanges.
const int kMessageBuffer = 8192;
// The send and receive buffers of a link-through socket.
const int kLinkBuffer = 0x100000;

// The identity of a mapped port's tunnel; all zero when the port has none.
struct MapPortStat {
    char deviceId[64];
    char remoteAddress[64];
    uint16_t remotePort;
};

// The traffic of a mapped port's tunnel.
struct MapPortRate {
    uint64_t recvKBytes;
    uint64_t sendKBytes;
    double curRecvRate;  // kbit/s
    double curSendRate;  // kbit/s
    double avgRecvRate;  // KiB received * 8 / seconds connected
    double avgSendRate;
    double ratio;
    uint64_t connectedSeconds;
};

// A snapshot of all mappings: ports still linking first, then ports with a
// tunnel, each group in ascending port order.
struct P2PStat {
    struct Entry {
        int32_t state;  // 1: the tunnel is connected; statistics filled only then
        uint16_t localPort;
        MapPortStat stat;
        MapPortRate rate;
    };

    P2PStat() = default;
    explicit P2PStat(uint32_t n) : count(n), entries(n != 0 ? new Entry[n]() : nullptr) {}
    ~P2PStat() { delete[] entries; }
    P2PStat(const P2PStat&) = delete;
    P2PStat& operator=(const P2PStat&) = delete;

    uint32_t count = 0;
    Entry* entries = nullptr;
};

enum EventType {
    eventTypeAddPortFail = 0,
    eventTypeAddPortSuccess = 1,
    eventTypeChannelRelease = 6,
    eventTypeNone = 7,  // internal: never delivered
};

// Local port, event kind, message text.
typedef Infra::TFunction3<void, unsigned short, EventType, const char*> ProxyEventProc;
// Device id, remote address, remote port, local address, local port, link type
// (0 local, 1 P2P, 2 relay).
typedef Infra::TFunction6<void, const char*, const char*, const int, const char*, const int, const int>
    TraversalInfoProc;

const unsigned PROXY_ICE_TIMEOUT = 2000;
const unsigned PROXY_ICE_RELAY_TIMEOUT = 6000;
const unsigned PROXY_STUN_TIMEOUT = 3000;
const unsigned PROXY_SESSION_TIMEOUT = 5000;
const unsigned PROXY_CHANNEL_TIMEOUT = 30000;
const unsigned PROXY_CHANNEL_SWITCH_TIMEOUT = 2000;
const unsigned PROXY_CHANNEL_HEARTBEAT_SPACE = 5;
const unsigned PROXY_PORT_CREATE_TIMEOUT = 10000;
const unsigned PROXY_LONG_TIME_SPACE = 1000;
const unsigned PROXY_EVENT_SPACE = 10;
const unsigned PROXY_DEFAULT_T1 = 100;
const unsigned PTCP_THREAD_DEFAULT_NUM = 4;
const unsigned SESSION_RECV_BUF_SIZE = 524288;
const unsigned SESSION_SEND_BUF_SIZE = 524288;
const unsigned PTCP_RECV_BUF_SIZE = 65535;
const unsigned PTCP_SEND_BUF_SIZE = 131072;
const unsigned PROXY_SESSION_BUFFER_LENGTH = 131072;
const unsigned PROXY_SESSION_MTU = 1280;
const unsigned P2P_CHANNEL_MAX_LOCAL_ADDRESS_NUM = 12;
const unsigned P2P_CHANNEL_MAX_PORTMAP_ADDRESS_NUM = 2;
const unsigned P2P_CHANNEL_MAX_PUB_ADDRESS_NUM = 2;
const unsigned P2P_CHANNEL_MAX_ADDRESS_NUM = 16;
const unsigned short BROADCAST_PORT = 28591;
const unsigned MULTI_STUN_CHECK_SPACE = 180000;
const unsigned NOFILE_LIMIT = 65536;
const unsigned LINK_SWITCH_SPACE = 120000;
const char* const P2P_VERSION = "5.3.0";
const char* const MSG_TYPE_CREATE_P2P_CHANNEL = "p2p-channel";
const char* const MSG_TYPE_CREATE_RELAY_CHANNEL = "relay-channel";
const char* const MSG_TYPE_CREATE_LOCAL_CHANNEL = "local-channel";
const char* const MSG_TYPE_RELAY_GETRELAY = "/online/relay";
const char* const MSG_TYPE_RELAY_RELAYAGENT = "/relay/agent";
const char* const MSG_TYPE_RELAY_RELAYBINDTOKEN = "/relay/bind/";
const char* const MSG_TYPE_RELAY_RELAYSTART = "/relay/start/";
const char* const MSG_TYPE_RELAY_RELAYUNBINDTOKEN = "/relay/unbind/";
const char* const MSG_TYPE_STUN_GETERVER = "/online/stun";
const char* const MSG_TYPE_STUN_PROBE = "/p2p/stun/probe";

}  // namespace Tou
}  // namespace Velkor
