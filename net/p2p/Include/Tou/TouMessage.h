#pragma once
// The tou messages that travel inside a tunnel's reliable stream: an 8-byte
// header (type, payload length, session id, big-endian) and a body fixed by
// the type. One stream message is one tou message.
#include <cstdint>

#include "Memory/Packet.h"
#include "Tou/ProxySession.h"

namespace Velkor {
namespace Tou {

enum TouType {
    touTypeData = 0,
    touTypeSyn = 1,
    touTypeAck = 2,
    touTypeKeepAlive = 3,
    touTypeClose = 4,
    touTypeDataExt = 5,
    touTypeOption = 6,
    touTypePause = 7,
    touTypePauseAck = 8,
    touTypeResume = 9,
    touTypeResumeAck = 10,
    touTypeResumeSuccess = 11,
};

const unsigned TOU_HEADER_LENGTH = 8;
const unsigned TOU_DATA_HEADER_LENGTH = 12;

// The four ASCII letters of each acknowledgement code.
extern const char* const s_ackInfo[3];

// The exact total length a message of `type` with `payloadLength` must have; 0 for invalid types.
unsigned touExpectedLength(unsigned type, unsigned payloadLength);
inline unsigned touType(const Memory::CPacket& m) { return m.getBuffer()[0] & 0x0F; }
inline uint32_t touSessionId(const Memory::CPacket& m) {
    const unsigned char* b = m.getBuffer();
    return (uint32_t(b[4]) << 24) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 8) | b[7];
}
// Bytes 12-15 of the switch messages, in the machine's own (little-endian) order.
uint32_t touSwitchValue(const Memory::CPacket& m);

// Writes the header of a data message for `payloadLength` bytes into `out`.
void writeDataHeader(unsigned char* out, unsigned payloadLength, uint32_t sessionId);
Memory::CPacket makeControl(TouType type);                        // 12 bytes: 3, 4, 7, 11
Memory::CPacket makeSwitch(TouType type, uint32_t value);         // 16 bytes: 8, 9, 10
Memory::CPacket makeAck(uint32_t sessionId, TouState state);      // 16 bytes
Memory::CPacket makeSyn(uint32_t sessionId, const char* ip, unsigned short port);  // 20 bytes
Memory::CPacket makeOption(unsigned option, int value);           // 20 bytes

}  // namespace Tou
}  // namespace Velkor
