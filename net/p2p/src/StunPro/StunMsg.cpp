/*
 * Builds STUN/TURN messages from separately allocated pieces and reads received ones in place; an
 * object plays one role at a time. createMsg or createBindingResponse makes the 20-byte header
 * piece, and the attribute methods then go through appendAttribute, which allocates a piece, grows
 * the header's length field and indexes the attribute through record. toIOVec or copyTo hands the
 * result out. parseMessage instead walks the caller's bytes and fills the same index, so getters
 * and checks follow pointers into that buffer, which must outlive them. m_parsed tells the roles
 * apart and decides whether pieces get freed.
 */
#include "NATTraver/StunMsg.h"

#include <arpa/inet.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "Infra/PrintLog.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/StunPro/StunMSG"

namespace Velkor {
namespace NATTraver {

namespace {
const unsigned kHeaderSize = 20;
const unsigned kIntegritySize = 20;
const unsigned kMaxUsername = 512;
// 763 rounds up to 764, the room addError keeps behind its four fixed bytes, so raising this limit
// means enlarging that buffer too.
const unsigned kMaxText = 763;

// Attribute values fill whole 32-bit words: 5 becomes 8, while 8 and 0 stay as they are. Working
// in unsigned lets the largest 16-bit length, 65535, round to 65536 instead of wrapping to 0.
unsigned padded(unsigned length) { return (length + 3) & ~3u; }

// Callers pass __LINE__, so the log shows which check in parseMessage rejected the input.
void traceFailure(int line) { INFRA_LOG(6, "tracepoint: %s, %d.\n", PROXY_LOG_SOURCE, line); }

uint16_t attrLength(const turn_attr_hdr* attribute) { return ntohs(attribute->length); }

// The IPv4 bytes of an IPv4-mapped IPv6 address (::ffff:a.b.c.d), or null.
const uint8_t* mappedIpv4(const sockaddr_in6* a) {
    return IN6_IS_ADDR_V4MAPPED(&a->sin6_addr) ? a->sin6_addr.s6_addr + 12 : nullptr;
}

// Reads an address value (plain or XOR'd) into a system address.
bool decodeAddress(const turn_attr_hdr* attribute, bool xored, const uint8_t* id, sockaddr_storage& out) {
    // A null attribute means the message did not carry it, so getters can hand over their indexed
    // pointer without testing it.
    if (attribute == nullptr)
        return false;
    const unsigned length = attrLength(attribute);
    const uint8_t* v = attribute->value;
    // Eight bytes are the shortest usable value: one unused byte, the family, two port bytes and
    // an IPv4 address. The IPv6 branch needs 20 and checks that itself.
    if (length < 8)
        return false;
    std::memset(&out, 0, sizeof out);
    uint16_t port = static_cast<uint16_t>((v[2] << 8) | v[3]);
    // 0x2112 is the upper half of the magic cookie 0x2112A442. A carried port of 0x3E82 decodes to
    // 0x1F90, which is 8080.
    if (xored)
        port ^= 0x2112;
    uint8_t mask[16];
    const uint32_t cookie = htonl(STUN_MAGIC_COOKIE);
    std::memcpy(mask, &cookie, 4);
    std::memcpy(mask + 4, id, 12);
    if (v[1] == 1) {
        auto* a = reinterpret_cast<sockaddr_in*>(&out);
        a->sin_family = AF_INET;
        a->sin_port = htons(port);
        auto* bytes = reinterpret_cast<uint8_t*>(&a->sin_addr);
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<uint8_t>(v[4 + i] ^ (xored ? mask[i] : 0));
        return true;
    }
    if (v[1] == 2 && length >= 20) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&out);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(port);
        for (int i = 0; i < 16; ++i)
            a->sin6_addr.s6_addr[i] = static_cast<uint8_t>(v[4 + i] ^ (xored ? mask[i] : 0));
        return true;
    }
    return false;
}

// Any family but AF_INET6 is read as IPv4, so the storage must come from a successful
// decodeAddress. The port is returned in host order.
void addressText(const sockaddr_storage& address, char* out, size_t size, unsigned short& port) {
    if (address.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &a->sin6_addr, out, static_cast<socklen_t>(size));
        port = ntohs(a->sin6_port);
    } else {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &a->sin_addr, out, static_cast<socklen_t>(size));
        port = ntohs(a->sin_port);
    }
}

// HMAC-SHA1 over the message bytes before MESSAGE-INTEGRITY, with the length
// field counting the integrity attribute itself (RFC 5389 section 15.4).
bool integrityOf(std::vector<uint8_t> covered, const uint8_t* key, unsigned keyLength, uint8_t* out) {
    // covered is a private copy, so patching it leaves the message alone; it must hold at least
    // the 20-byte header. With 28 bytes covered the field becomes 28 - 20 + 4 + 20 = 32, as if the
    // message ended right after MESSAGE-INTEGRITY.
    const unsigned length = static_cast<unsigned>(covered.size()) - kHeaderSize + 4 + kIntegritySize;
    covered[2] = static_cast<uint8_t>(length >> 8);
    covered[3] = static_cast<uint8_t>(length);
    unsigned outLength = 0;
    return HMAC(EVP_sha1(), key, static_cast<int>(keyLength), covered.data(), covered.size(), out, &outLength) !=
               nullptr &&
           outLength == kIntegritySize;
}

}  // namespace

CStunMSG::CStunMSG() { clearReferences(); }

CStunMSG::~CStunMSG() { release(); }

// Forgets the pointers without freeing anything, so release has to free the pieces of a built
// message first. For a parsed message this is enough, as its pointers lead into the caller's
// buffer.
void CStunMSG::clearReferences() {
    std::memset(&m_message, 0, sizeof m_message);
    std::memset(m_pieces, 0, sizeof m_pieces);
    m_pieceCount = 0;
}

// The const_cast lets the building methods update the length field. On a parsed message the
// pointer leads into the caller's const data, so writers must check m_parsed first, as
// appendAttribute does.
turn_msg_hdr* CStunMSG::header() const { return const_cast<turn_msg_hdr*>(m_message.msg); }

// Frees the pieces of a built message and returns true. A parsed message owns no memory, so
// nothing is touched and the result is false.
bool CStunMSG::release() {
    if (m_parsed)
        return false;
    for (int i = 0; i < m_pieceCount; ++i)
        std::free(m_pieces[i].iov_base);
    clearReferences();
    return true;
}

// Transaction ids must be unguessable: an off-path host that could predict
// one could forge the answer.
void CStunMSG::generateId(uint8_t* buffer, unsigned n) {
    if (RAND_bytes(buffer, static_cast<int>(n)) != 1) {
        for (unsigned i = 0; i < n; ++i)
            buffer[i] = static_cast<uint8_t>(std::rand() % 255);
    }
}

int CStunMSG::createMsg(uint16_t method) {
    release();
    m_parsed = false;
    auto* hdr = static_cast<turn_msg_hdr*>(std::calloc(1, sizeof(turn_msg_hdr)));
    if (hdr == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "<TURN>create msg fail!!\n");
        return 0;
    }
    hdr->type = htons(method);
    hdr->cookie = htonl(STUN_MAGIC_COOKIE);
    generateId(hdr->id, sizeof hdr->id);
    m_message.msg = hdr;
    // The header has to be piece 0 because toIOVec and copyTo give out the pieces in array order.
    // Its length field starts at 0 from calloc and grows as attributes are appended.
    m_pieces[0] = {hdr, sizeof *hdr};
    m_pieceCount = 1;
    return 0;
}

int CStunMSG::createBindingResponse(const uint8_t* transactionId) {
    release();
    m_parsed = false;
    auto* hdr = static_cast<turn_msg_hdr*>(std::calloc(1, sizeof(turn_msg_hdr)));
    // free accepts null, so one branch covers both a failed allocation and a missing id.
    if (hdr == nullptr || transactionId == nullptr) {
        std::free(hdr);
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "<TURN>create msg fail!!\n");
        return -1;
    }
    hdr->type = htons(STUN_BINDING_SUCCESS);
    hdr->cookie = htonl(STUN_MAGIC_COOKIE);
    // The response repeats the request's id, which is how the requester matches the answer to what
    // it sent.
    std::memcpy(hdr->id, transactionId, sizeof hdr->id);
    m_message.msg = hdr;
    m_pieces[0] = {hdr, sizeof *hdr};
    m_pieceCount = 1;
    return 0;
}

// Copies the value into one zeroed piece that also holds the attribute header and padding, then
// adds the whole piece to the message length. length is the number of bytes to copy and
// lengthField what the attribute announces; among the callers here only addError lets them differ.
// A 5-byte username takes 4 + 8 = 12 bytes and raises the message length by 12 while announcing 5.
int CStunMSG::appendAttribute(uint16_t type, const void* value, unsigned length, unsigned lengthField) {
    // The header takes one of the 256 slots, which leaves 255 for attributes and content. Parsed
    // messages are refused because their bytes belong to the caller.
    if (m_parsed || m_pieceCount >= 256)
        return -1;
    const unsigned size = 4 + padded(length);
    auto* attribute = static_cast<turn_attr_hdr*>(std::calloc(1, size));
    if (attribute == nullptr)
        return -1;
    attribute->type = htons(type);
    attribute->length = htons(static_cast<uint16_t>(lengthField));
    if (length > 0 && value != nullptr)
        std::memcpy(attribute->value, value, length);
    m_pieces[m_pieceCount++] = {attribute, size};
    if (turn_msg_hdr* hdr = header())
        hdr->length = htons(static_cast<uint16_t>(ntohs(hdr->length) + size));
    // Indexing built attributes as well lets getters such as getNonceInfo work on a message before
    // it is sent.
    record(attribute);
    return 0;
}

// Text over the limit is refused, not cut. No terminator is needed, since length alone decides
// what is copied, and length 0 with non-null text gives an empty attribute.
int CStunMSG::appendText(uint16_t type, const char* text, unsigned length, unsigned limit) {
    if (text == nullptr || length > limit)
        return -1;
    return appendAttribute(type, text, length, length);
}

int CStunMSG::createAddress(uint16_t type, const sockaddr* address) {
    if (address == nullptr)
        return -1;
    uint8_t value[20] = {0};
    if (address->sa_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(address);
        value[1] = 1;
        // Socket addresses already hold port and address in network order, so the bytes go in
        // unchanged.
        std::memcpy(value + 2, &a->sin_port, 2);
        std::memcpy(value + 4, &a->sin_addr, 4);
        return appendAttribute(type, value, 8, 8);
    }
    if (address->sa_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(address);
        // An IPv4-mapped address is refused here, whereas createXorAddress turns it into a plain
        // IPv4 value.
        if (mappedIpv4(a) != nullptr)
            return -1;
        value[1] = 2;
        std::memcpy(value + 2, &a->sin6_port, 2);
        std::memcpy(value + 4, &a->sin6_addr, 16);
        return appendAttribute(type, value, 20, 20);
    }
    return -1;
}

int CStunMSG::createXorAddress(uint16_t type, const sockaddr* address) {
    // The mask contains the transaction id, so the header must exist before an XOR'd address can
    // be added.
    if (address == nullptr || header() == nullptr)
        return -1;
    uint8_t mask[16];
    const uint32_t cookie = htonl(STUN_MAGIC_COOKIE);
    std::memcpy(mask, &cookie, 4);
    std::memcpy(mask + 4, header()->id, 12);
    uint8_t value[20] = {0};
    uint16_t port;
    const uint8_t* bytes;
    unsigned count;
    if (address->sa_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(address);
        port = ntohs(a->sin_port);
        bytes = reinterpret_cast<const uint8_t*>(&a->sin_addr);
        count = 4;
    } else if (address->sa_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(address);
        port = ntohs(a->sin6_port);
        bytes = mappedIpv4(a);
        count = 4;
        if (bytes == nullptr) {
            bytes = a->sin6_addr.s6_addr;
            count = 16;
        }
    } else {
        return -1;
    }
    value[1] = count == 4 ? 1 : 2;
    // The port is masked in host order and then split high byte first: 8080, or 0x1F90, is sent as
    // 0x3E 0x82. decodeAddress undoes this with the same XOR.
    port ^= 0x2112;
    value[2] = static_cast<uint8_t>(port >> 8);
    value[3] = static_cast<uint8_t>(port);
    for (unsigned i = 0; i < count; ++i)
        value[4 + i] = static_cast<uint8_t>(bytes[i] ^ mask[i]);
    return appendAttribute(type, value, 4 + count, 4 + count);
}

int CStunMSG::addMappedAddress(const sockaddr* a) { return createAddress(STUN_ATTR_MAPPED_ADDRESS, a); }
int CStunMSG::addResponseAddress(const sockaddr* a) { return createAddress(STUN_ATTR_RESPONSE_ADDRESS, a); }
int CStunMSG::addSourceAddress(const sockaddr* a) { return createAddress(STUN_ATTR_SOURCE_ADDRESS, a); }
int CStunMSG::addXorPeerAddress(const sockaddr* a) { return createXorAddress(STUN_ATTR_XOR_PEER_ADDRESS, a); }

// Packs both numbers high byte first into one 32-bit word: a = 0 and b = 6 give 00 00 00 06.
int CStunMSG::addChannedAddress(uint16_t a, uint16_t b) {
    const uint8_t value[4] = {static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(a), static_cast<uint8_t>(b >> 8),
                              static_cast<uint8_t>(b)};
    return appendAttribute(STUN_ATTR_CHANGE_REQUEST, value, 4, 4);
}

int CStunMSG::addUsername(const char* text, unsigned length) {
    return appendText(STUN_ATTR_USERNAME, text, length, kMaxUsername);
}
int CStunMSG::addRealm(const char* text, unsigned length) { return appendText(STUN_ATTR_REALM, text, length, kMaxText); }
int CStunMSG::addNonce(const char* text, unsigned length) { return appendText(STUN_ATTR_NONCE, text, length, kMaxText); }
int CStunMSG::addSoftware(const char* text, unsigned length) {
    return appendText(STUN_ATTR_SOFTWARE, text, length, kMaxText);
}

int CStunMSG::addError(int code, const char* reason, unsigned length) {
    // A null reason is accepted only with length 0. The range keeps the hundreds digit between 3
    // and 6.
    if (code < 300 || code > 699 || length > kMaxText || (reason == nullptr && length > 0))
        return -1;
    uint8_t value[4 + 764] = {0};
    // The code travels as hundreds and remainder, so 438 becomes 4 and 38; getErrorCode joins them
    // again.
    value[2] = static_cast<uint8_t>(code / 100);
    value[3] = static_cast<uint8_t>(code % 100);
    // A 5-byte reason makes appendAttribute copy 4 + 5 = 9 bytes but announce 4 + 8 = 12. The
    // three bytes between are zero from calloc.
    if (length > 0)
        std::memcpy(value + 4, reason, length);
    // The length field counts the fixed bytes and the padded reason.
    return appendAttribute(STUN_ATTR_ERROR_CODE, value, 4 + length, 4 + padded(length));
}

int CStunMSG::addLifetime(uint32_t seconds) {
    const uint32_t value = htonl(seconds);
    return appendAttribute(STUN_ATTR_LIFETIME, &value, 4, 4);
}

int CStunMSG::addFamily(uint8_t family) {
    // The code sits in the first byte and three zero bytes fill up the 32-bit word; addTransport
    // lays out its value the same way.
    const uint8_t value[4] = {family, 0, 0, 0};
    return appendAttribute(STUN_ATTR_REQUESTED_ADDRESS_FAMILY, value, 4, 4);
}

int CStunMSG::addTransport(uint8_t protocol) {
    const uint8_t value[4] = {protocol, 0, 0, 0};
    return appendAttribute(STUN_ATTR_REQUESTED_TRANSPORT, value, 4, 4);
}

int CStunMSG::addConnectionId(uint32_t id) {
    const uint32_t value = htonl(id);
    return appendAttribute(STUN_ATTR_CONNECTION_ID, &value, 4, 4);
}

// The eight bytes are copied with no byte swap, so the caller supplies them in the order they are
// to be sent. addICEControling follows the same rule.
int CStunMSG::addICEControled(const uint8_t* bytes, unsigned length) {
    if (bytes == nullptr || length != 8)
        return -1;
    return appendAttribute(STUN_ATTR_ICE_CONTROLLED, bytes, 8, 8);
}

int CStunMSG::addICEControling(const uint8_t* bytes, unsigned length) {
    if (bytes == nullptr || length != 8)
        return -1;
    return appendAttribute(STUN_ATTR_ICE_CONTROLLING, bytes, 8, 8);
}

// Signs the message as it stands at the time of the call, so the attributes it is to cover must be
// added first.
int CStunMSG::addIntegrity(const uint8_t* key, unsigned keyLength) {
    if (m_pieceCount == 0 || header() == nullptr)
        return -1;
    uint8_t hmac[kIntegritySize] = {0};
    if (key != nullptr && keyLength > 0) {
        std::vector<uint8_t> covered(getLen());
        // HMAC needs contiguous bytes, hence the flattening. copyTo must fill exactly getLen()
        // bytes: non-empty content added with keepLength makes the pieces longer than the header
        // says, and the call then returns -1. The || makes sure copyTo has finished before covered
        // is moved away.
        if (copyTo(covered.data(), static_cast<unsigned>(covered.size())) != covered.size() ||
            !integrityOf(std::move(covered), key, keyLength, hmac))
            return -1;
    }
    return appendAttribute(STUN_ATTR_MESSAGE_INTEGRITY, hmac, kIntegritySize, kIntegritySize);
}

// On success the object takes over data and release later passes it to std::free, so it must come
// from malloc or calloc and the caller must not free it. After -1 the caller still owns it. No
// padding is added, and keepLength leaves the header's length field untouched.
int CStunMSG::addContentToIOVec(void* data, unsigned length, bool keepLength) {
    if (m_parsed || m_pieceCount >= 256 || data == nullptr)
        return -1;
    m_pieces[m_pieceCount++] = {data, length};
    if (!keepLength && header() != nullptr)
        header()->length = htons(static_cast<uint16_t>(ntohs(header()->length) + length));
    return 0;
}

int CStunMSG::toIOVec(iovec*& pieces, int& count) {
    if (header() == nullptr || m_pieceCount == 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "<TURN>to iovec error! can't find msg header!\n");
        return -1;
    }
    // The array and the pieces remain the object's own, so the caller may use them only until the
    // next release, create or parse call. A parsed message has no pieces and ends in the -1 above.
    pieces = m_pieces;
    count = m_pieceCount;
    return 0;
}

// Returns the bytes written, or 0 without a header or when out is too small. Earlier pieces may
// already have been written by then, so after 0 the contents of out must be ignored.
unsigned CStunMSG::copyTo(uint8_t* out, unsigned size) const {
    if (header() == nullptr)
        return 0;
    // A parsed message is one contiguous block. Copying getLen() bytes leaves out whatever
    // followed it in the received buffer.
    if (m_parsed) {
        if (getLen() > size)
            return 0;
        std::memcpy(out, m_message.msg, getLen());
        return getLen();
    }
    unsigned used = 0;
    for (int i = 0; i < m_pieceCount; ++i) {
        if (used + m_pieces[i].iov_len > size)
            return 0;
        std::memcpy(out + used, m_pieces[i].iov_base, m_pieces[i].iov_len);
        used += static_cast<unsigned>(m_pieces[i].iov_len);
    }
    return used;
}

int CStunMSG::getMessageId(uint8_t* out) const {
    if (header() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CStunMSG::getMessageId msg is NULL!\n");
        return -1;
    }
    std::memcpy(out, header()->id, 12);
    return 0;
}

// Counts from the header's length field, not from the pieces, so content added with keepLength is
// not included.
unsigned CStunMSG::getLen() const { return header() == nullptr ? 0 : kHeaderSize + ntohs(header()->length); }

uint16_t CStunMSG::getMessageType() const {
    // The mask drops the two class bits, 0x0100 and 0x0010, along with the top two bits, and
    // leaves the method: 0x0101 (success) and 0x0111 (error) both give 0x0001.
    return header() == nullptr ? 0 : static_cast<uint16_t>(ntohs(header()->type) & 0x3EEF);
}

// An error response has both class bits set. A success response such as 0x0101 has only one, which
// is why the masked value is compared and not just tested for non-zero.
bool CStunMSG::isErrorResp() const { return header() != nullptr && (ntohs(header()->type) & 0x0110) == 0x0110; }

int CStunMSG::getErrorCode() const {
    const turn_attr_hdr* error = m_message.error_code;
    if (!isErrorResp() || error == nullptr || attrLength(error) < 4)
        return -1;
    return error->value[2] * 100 + error->value[3];
}

void CStunMSG::printErrorInfo() const {
    const int code = getErrorCode();
    if (code < 0)
        return;
    const turn_attr_hdr* error = m_message.error_code;
    char reason[256];
    // getErrorCode has already required a length of at least 4, so the subtraction cannot wrap.
    // The reason carries no terminator; it is cut to 255 bytes to leave room for one.
    const unsigned length = std::min<unsigned>(attrLength(error) - 4, sizeof reason - 1);
    std::memcpy(reason, error->value + 4, length);
    reason[length] = '\0';
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "<TURN> error code[%d] error info:[%s]\n", code, reason);
}

// length is the capacity of buffer on entry and the nonce size on success; on failure it keeps its
// value. No terminator is written.
bool CStunMSG::getNonceInfo(char* buffer, unsigned& length) const {
    if (m_message.nonce == nullptr || buffer == nullptr || length < attrLength(m_message.nonce))
        return false;
    length = attrLength(m_message.nonce);
    std::memcpy(buffer, m_message.nonce->value, length);
    return true;
}

bool CStunMSG::getRelayAddr(RelayAddress& out) const {
    sockaddr_storage address;
    if (header() == nullptr || !decodeAddress(m_message.relayed_addr, true, header()->id, address))
        return false;
    addressText(address, out.address, sizeof out.address, out.port);
    return true;
}

bool CStunMSG::getTurnPeer(TurnPeer& out) const {
    sockaddr_storage address;
    // Slot 0 holds the first XOR-PEER-ADDRESS in message order; further peers are not reported
    // here.
    if (header() == nullptr || !decodeAddress(m_message.peer_addr[0], true, header()->id, address)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "<TURN> find xor_mapped_addr error!\n");
        return false;
    }
    out.ipv6 = address.ss_family == AF_INET6 ? 1 : 0;
    addressText(address, out.address, sizeof out.address, out.port);
    return true;
}

bool CStunMSG::getConnId(unsigned& id) const {
    if (m_message.connection_id == nullptr || attrLength(m_message.connection_id) < 4) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "<TURN> find connection id error!\n");
        return false;
    }
    uint32_t value;
    // A parsed attribute lies wherever the caller's buffer puts it, so the value is copied out
    // instead of being read through a possibly misaligned uint32_t pointer.
    std::memcpy(&value, m_message.connection_id->value, 4);
    id = ntohl(value);
    return true;
}

bool CStunMSG::getMappedAddress(sockaddr_storage& out) const {
    if (header() == nullptr)
        return false;
    // The XOR'd form is preferred, with the plain one used when it is missing or cannot be
    // decoded. The id is passed both times because decodeAddress builds its mask either way.
    return decodeAddress(m_message.xor_mapped_addr, true, header()->id, out) ||
           decodeAddress(m_message.mapped_addr, false, header()->id, out);
}

bool CStunMSG::checkIntegrity(const uint8_t* key, unsigned keyLength) const {
    const turn_attr_hdr* integrity = m_message.message_integrity;
    // Only in a parsed message do the header and the attribute lie in one buffer. Built pieces are
    // separate allocations, so a range between them would be meaningless.
    if (!m_parsed || header() == nullptr || integrity == nullptr || attrLength(integrity) != kIntegritySize)
        return false;
    const auto* start = reinterpret_cast<const uint8_t*>(header());
    const auto* at = reinterpret_cast<const uint8_t*>(integrity);
    uint8_t expected[kIntegritySize];
    // The vector covers the bytes from the header up to the attribute. CRYPTO_memcmp takes equally
    // long wherever the first difference lies, so its timing does not show how many bytes matched.
    return integrityOf(std::vector<uint8_t>(start, at), key, keyLength, expected) &&
           CRYPTO_memcmp(expected, integrity->value, kIntegritySize) == 0;
}

bool CStunMSG::fingerprintMatches() const {
    const turn_attr_hdr* fingerprint = m_message.fingerprint;
    // The attribute is optional, so its absence counts as a match.
    if (fingerprint == nullptr)
        return true;
    if (!m_parsed || header() == nullptr || attrLength(fingerprint) != 4)
        return false;
    // CRC-32 of the message before FINGERPRINT, with the length field ending
    // at the attribute, XOR 0x5354554e.
    const auto* start = reinterpret_cast<const uint8_t*>(header());
    const auto* at = reinterpret_cast<const uint8_t*>(fingerprint);
    std::vector<uint8_t> covered(start, at);
    // The 8 is FINGERPRINT's own size, a 4-byte header plus 4 bytes of CRC: 44 covered bytes give
    // 44 - 20 + 8 = 32. The field is patched in the copy, so the caller's buffer stays unchanged.
    const unsigned length = static_cast<unsigned>(covered.size()) - kHeaderSize + 8;
    covered[2] = static_cast<uint8_t>(length >> 8);
    covered[3] = static_cast<uint8_t>(length);
    const uint32_t expected =
        static_cast<uint32_t>(crc32(0L, covered.data(), static_cast<uInt>(covered.size()))) ^ 0x5354554eu;
    uint32_t carried;
    std::memcpy(&carried, fingerprint->value, 4);
    return ntohl(carried) == expected;
}

// Stores only a pointer, so the attribute must outlive the index. A repeated type replaces the
// earlier pointer, except for XOR-PEER-ADDRESS, whose occurrences are collected in order. Unlisted
// types are ignored, which lets parseMessage walk past them.
void CStunMSG::record(const turn_attr_hdr* attribute) {
    turn_message& m = m_message;
    switch (ntohs(attribute->type)) {
    case STUN_ATTR_MAPPED_ADDRESS: m.mapped_addr = attribute; break;
    case STUN_ATTR_RESPONSE_ADDRESS: m.response_addr = attribute; break;
    case STUN_ATTR_SOURCE_ADDRESS: m.source_addr = attribute; break;
    case STUN_ATTR_CHANGED_ADDRESS: m.changed_addr = attribute; break;
    case STUN_ATTR_USERNAME: m.username = attribute; break;
    case STUN_ATTR_MESSAGE_INTEGRITY: m.message_integrity = attribute; break;
    case STUN_ATTR_ERROR_CODE: m.error_code = attribute; break;
    case STUN_ATTR_UNKNOWN_ATTRIBUTES: m.unknown_attribute = attribute; break;
    case STUN_ATTR_CHANNEL_NUMBER: m.channel_number = attribute; break;
    case STUN_ATTR_LIFETIME: m.lifetime = attribute; break;
    case STUN_ATTR_XOR_PEER_ADDRESS: {
        // Takes the first free slot. Once all XOR_PEER_ADDRESS_MAX slots are filled, a further
        // peer is dropped and only the overflow flag tells of it.
        int i = 0;
        while (i < XOR_PEER_ADDRESS_MAX && m.peer_addr[i] != nullptr)
            ++i;
        if (i < XOR_PEER_ADDRESS_MAX)
            m.peer_addr[i] = attribute;
        else
            m.xor_peer_addr_overflow = 1;
        break;
    }
    case STUN_ATTR_DATA: m.data = attribute; break;
    case STUN_ATTR_REALM: m.realm = attribute; break;
    case STUN_ATTR_NONCE: m.nonce = attribute; break;
    case STUN_ATTR_XOR_RELAYED_ADDRESS: m.relayed_addr = attribute; break;
    case STUN_ATTR_REQUESTED_ADDRESS_FAMILY: m.requested_addr_family = attribute; break;
    case STUN_ATTR_EVEN_PORT: m.even_port = attribute; break;
    case STUN_ATTR_REQUESTED_TRANSPORT: m.requested_transport = attribute; break;
    case STUN_ATTR_DONT_FRAGMENT: m.dont_fragment = attribute; break;
    case STUN_ATTR_XOR_MAPPED_ADDRESS: m.xor_mapped_addr = attribute; break;
    case STUN_ATTR_RESERVATION_TOKEN: m.reservation_token = attribute; break;
    case STUN_ATTR_CONNECTION_ID: m.connection_id = attribute; break;
    case STUN_ATTR_SOFTWARE: m.software = attribute; break;
    case STUN_ATTR_ALTERNATE_SERVER: m.alternate_server = attribute; break;
    case STUN_ATTR_FINGERPRINT: m.fingerprint = attribute; break;
    case STUN_ATTR_ICE_CONTROLLED: m.ice_controlled = attribute; break;
    case STUN_ATTR_ICE_CONTROLLING: m.ice_controlling = attribute; break;
    case STUN_ATTR_CHANGE_REQUEST:
        // Built by addChannedAddress; a parsed one is not recognised.
        if (!m_parsed)
            m.change_request = attribute;
        break;
    default: break;
    }
}

int CStunMSG::parseMessage(const uint8_t* data, unsigned length) {
    // release must still see the old m_parsed to know whether there are pieces to free, so the
    // flag changes afterwards. clearReferences is called separately because release skips it for a
    // previously parsed message.
    release();
    m_parsed = true;
    clearReferences();
    if (data == nullptr || length < kHeaderSize) {
        traceFailure(__LINE__);
        return -1;
    }
    const auto* hdr = reinterpret_cast<const turn_msg_hdr*>(data);
    m_message.msg = hdr;
    const unsigned declared = ntohs(hdr->length);
    // Bytes beyond the declared length are allowed and ignored. A message that claims more than
    // the buffer holds, or whose length is not a multiple of 4, is refused.
    if (kHeaderSize + declared > length || declared % 4 != 0) {
        traceFailure(__LINE__);
        return -1;
    }
    unsigned offset = kHeaderSize;
    unsigned remaining = declared;
    // remaining and size are both multiples of 4, so remaining either reaches exactly 0 or still
    // has room for an attribute header.
    while (remaining >= 4) {
        const auto* attribute = reinterpret_cast<const turn_attr_hdr*>(data + offset);
        const uint16_t type = ntohs(attribute->type);
        // The HMAC does not cover what follows MESSAGE-INTEGRITY, so only a FINGERPRINT directly
        // behind it is taken; any other type ends the walk.
        if (m_message.message_integrity != nullptr && type != STUN_ATTR_FINGERPRINT)
            break;
        const unsigned size = 4 + padded(attrLength(attribute));
        // An attribute that runs past the message ends the walk unrecorded.
        if (size > remaining)
            break;
        record(attribute);
        if (type == STUN_ATTR_FINGERPRINT)
            break;
        remaining -= size;
        offset += size;
    }
    // Success means the header was acceptable. The walk may have stopped early, so a caller still
    // has to check that the attributes it needs are present.
    return 0;
}

}  // namespace NATTraver
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
