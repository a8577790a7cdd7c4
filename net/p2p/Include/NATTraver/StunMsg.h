#pragma once
// STUN and TURN messages (RFC 5389 framing with the classic address
// attributes, TURN and ICE attributes). A built message is a gather list of
// separately allocated pieces: header first, then one piece per attribute.
// A parsed message keeps references into the caller's buffer.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cstdint>

namespace Velkor {
namespace NATTraver {

enum StunMethod {
    STUN_BINDING = 0x0001,
    TURN_ALLOCATE = 0x0003,
    TURN_REFRESH = 0x0004,
    TURN_CREATE_PERMISSION = 0x0008,
    TURN_CONNECT = 0x000A,
    TURN_CONNECTION_BIND = 0x000B,
};
const uint16_t STUN_BINDING_SUCCESS = 0x0101;
const uint32_t STUN_MAGIC_COOKIE = 0x2112A442;

// Room for one STUN message as read or built, and the longest time-out (ms)
// a STUN client or an ICE agent accepts.
const unsigned kStunMessageBuffer = 2048;
const int kStunMaxTimeoutMs = 10000;
// Datagrams the STUN client reads from its socket at most per step.
const unsigned kStunDrainLimit = 4096;

enum StunAttrType {
    STUN_ATTR_MAPPED_ADDRESS = 0x0001,
    STUN_ATTR_RESPONSE_ADDRESS = 0x0002,
    STUN_ATTR_CHANGE_REQUEST = 0x0003,
    STUN_ATTR_SOURCE_ADDRESS = 0x0004,
    STUN_ATTR_CHANGED_ADDRESS = 0x0005,
    STUN_ATTR_USERNAME = 0x0006,
    STUN_ATTR_MESSAGE_INTEGRITY = 0x0008,
    STUN_ATTR_ERROR_CODE = 0x0009,
    STUN_ATTR_UNKNOWN_ATTRIBUTES = 0x000A,
    STUN_ATTR_CHANNEL_NUMBER = 0x000C,
    STUN_ATTR_LIFETIME = 0x000D,
    STUN_ATTR_XOR_PEER_ADDRESS = 0x0012,
    STUN_ATTR_DATA = 0x0013,
    STUN_ATTR_REALM = 0x0014,
    STUN_ATTR_NONCE = 0x0015,
    STUN_ATTR_XOR_RELAYED_ADDRESS = 0x0016,
    STUN_ATTR_REQUESTED_ADDRESS_FAMILY = 0x0017,
    STUN_ATTR_EVEN_PORT = 0x0018,
    STUN_ATTR_REQUESTED_TRANSPORT = 0x0019,
    STUN_ATTR_DONT_FRAGMENT = 0x001A,
    STUN_ATTR_XOR_MAPPED_ADDRESS = 0x0020,
    STUN_ATTR_RESERVATION_TOKEN = 0x0022,
    STUN_ATTR_CONNECTION_ID = 0x002A,
    STUN_ATTR_SOFTWARE = 0x8022,
    STUN_ATTR_ALTERNATE_SERVER = 0x8023,
    STUN_ATTR_FINGERPRINT = 0x8028,
    STUN_ATTR_ICE_CONTROLLED = 0x8029,
    STUN_ATTR_ICE_CONTROLLING = 0x802A,
};

#pragma pack(push, 1)
struct turn_msg_hdr {
    uint16_t type;    // network order
    uint16_t length;  // network order
    uint32_t cookie;  // network order
    uint8_t id[12];
};
struct turn_attr_hdr {
    uint16_t type;    // network order
    uint16_t length;  // network order
    uint8_t value[1];
};
#pragma pack(pop)

const int XOR_PEER_ADDRESS_MAX = 5;

struct turn_message {
    const turn_msg_hdr* msg;
    const turn_attr_hdr* mapped_addr;
    const turn_attr_hdr* response_addr;
    const turn_attr_hdr* xor_mapped_addr;
    const turn_attr_hdr* alternate_server;
    const turn_attr_hdr* nonce;
    const turn_attr_hdr* realm;
    const turn_attr_hdr* username;
    const turn_attr_hdr* error_code;
    const turn_attr_hdr* unknown_attribute;
    const turn_attr_hdr* message_integrity;
    const turn_attr_hdr* fingerprint;
    const turn_attr_hdr* software;
    const turn_attr_hdr* channel_number;
    const turn_attr_hdr* lifetime;
    const turn_attr_hdr* peer_addr[XOR_PEER_ADDRESS_MAX];
    const turn_attr_hdr* data;
    const turn_attr_hdr* relayed_addr;
    const turn_attr_hdr* even_port;
    const turn_attr_hdr* requested_transport;
    const turn_attr_hdr* dont_fragment;
    const turn_attr_hdr* reservation_token;
    const turn_attr_hdr* requested_addr_family;
    const turn_attr_hdr* connection_id;
    const turn_attr_hdr* ice_controlled;
    const turn_attr_hdr* ice_controlling;
    const turn_attr_hdr* source_addr;
    const turn_attr_hdr* changed_addr;
    const turn_attr_hdr* change_request;
    int xor_peer_addr_overflow;
};

struct RelayAddress {
    char address[128];
    unsigned short port;
};

struct TurnPeer {
    int ipv6;
    char address[128];
    unsigned short port;
};

class CStunMSG {
public:
    CStunMSG();
    ~CStunMSG();
    CStunMSG(const CStunMSG&) = delete;
    CStunMSG& operator=(const CStunMSG&) = delete;

    int createMsg(uint16_t method);
    int createBindingRequest() { return createMsg(STUN_BINDING); }
    int createAllocateRequst() { return createMsg(TURN_ALLOCATE); }
    int crateRefreshRequest() { return createMsg(TURN_REFRESH); }
    int createPermissionRequest() { return createMsg(TURN_CREATE_PERMISSION); }
    int createConnectRequest() { return createMsg(TURN_CONNECT); }
    int createConnectBindRequest() { return createMsg(TURN_CONNECTION_BIND); }
    int createBindingResponse(const uint8_t* transactionId);

    int addMappedAddress(const sockaddr* address);
    int addResponseAddress(const sockaddr* address);
    int addSourceAddress(const sockaddr* address);
    int addXorPeerAddress(const sockaddr* address);
    int addChannedAddress(uint16_t a, uint16_t b);
    int addUsername(const char* text, unsigned length);   // at most 512 bytes
    int addError(int code, const char* reason, unsigned length);  // 300-699, reason at most 763
    int addLifetime(uint32_t seconds);
    int addRealm(const char* text, unsigned length);      // at most 763
    int addNonce(const char* text, unsigned length);      // at most 763
    int addSoftware(const char* text, unsigned length);   // at most 763
    int addFamily(uint8_t family);
    int addTransport(uint8_t protocol);
    int addConnectionId(uint32_t id);
    int addICEControled(const uint8_t* bytes, unsigned length);
    int addICEControling(const uint8_t* bytes, unsigned length);
    // MESSAGE-INTEGRITY: HMAC-SHA1 under the key over the message so far
    // (length field counting this attribute); twenty zero bytes without a key.
    int addIntegrity(const uint8_t* key, unsigned keyLength);
    // The generic address writers behind the builders.
    int createAddress(uint16_t type, const sockaddr* address);
    int createXorAddress(uint16_t type, const sockaddr* address);
    int addContentToIOVec(void* data, unsigned length, bool keepLength);

    int toIOVec(iovec*& pieces, int& count);
    // The whole message in one buffer; 0 when it does not fit.
    unsigned copyTo(uint8_t* out, unsigned size) const;
    const turn_message& getMessage() const { return m_message; }
    int getMessageId(uint8_t* out) const;
    unsigned getLen() const;
    uint16_t getMessageType() const;
    bool isErrorResp() const;
    int getErrorCode() const;
    void printErrorInfo() const;
    // length: the buffer's size on entry (a peer's nonce may be larger than
    // the caller planned for), the nonce's length on return.
    bool getNonceInfo(char* buffer, unsigned& length) const;
    bool getRelayAddr(RelayAddress& out) const;
    bool getTurnPeer(TurnPeer& out) const;
    bool getConnId(unsigned& id) const;
    // The mapped address, XOR-MAPPED-ADDRESS first; false when neither is present.
    bool getMappedAddress(sockaddr_storage& out) const;
    // MESSAGE-INTEGRITY of a parsed message checked under the key.
    bool checkIntegrity(const uint8_t* key, unsigned keyLength) const;
    // False when a parsed message carries a FINGERPRINT that does not match
    // its bytes (RFC 5389 section 15.5); true when it matches or is absent.
    bool fingerprintMatches() const;
    bool release();

    int parseMessage(const uint8_t* data, unsigned length);

    static void generateId(uint8_t* buffer, unsigned n);
    static bool isLittleEndian() { return true; }

private:
    int appendAttribute(uint16_t type, const void* value, unsigned length, unsigned lengthField);
    int appendText(uint16_t type, const char* text, unsigned length, unsigned limit);
    void record(const turn_attr_hdr* attribute);
    void clearReferences();
    turn_msg_hdr* header() const;

    bool m_parsed = false;
    turn_message m_message;
    iovec m_pieces[256];
    int m_pieceCount = 0;
};

}  // namespace NATTraver
}  // namespace Velkor
