#include "Tou/TouMessage.h"

#include <arpa/inet.h>

#include <cstring>

namespace Velkor {
namespace Tou {

const char* const s_ackInfo[3] = {"CONN", "SINV", "DISC"};

namespace {
void put16(unsigned char* at, unsigned v) {
    at[0] = static_cast<unsigned char>(v >> 8);
    at[1] = static_cast<unsigned char>(v);
}
void put32(unsigned char* at, uint32_t v) {
    put16(at, v >> 16);
    put16(at + 2, v & 0xFFFF);
}
Memory::CPacket blank(TouType type, unsigned length, uint32_t sessionId) {
    Memory::CPacket packet(length);
    std::memset(packet.getBuffer(), 0, length);
    packet.getBuffer()[0] = static_cast<unsigned char>(0x10 | type);
    put32(packet.getBuffer() + 4, sessionId);
    return packet;
}
}  // namespace

unsigned touExpectedLength(unsigned type, unsigned payloadLength) {
    switch (type) {
    case touTypeData: return payloadLength + 12;
    case touTypeDataExt: return payloadLength + 20;
    case touTypeSyn:
    case touTypeOption: return 20;
    case touTypeAck:
    case touTypePauseAck:
    case touTypeResume:
    case touTypeResumeAck: return 16;
    case touTypeKeepAlive:
    case touTypeClose:
    case touTypePause:
    case touTypeResumeSuccess: return 12;
    default: return 0;
    }
}

uint32_t touSwitchValue(const Memory::CPacket& m) {
    uint32_t v;
    std::memcpy(&v, m.getBuffer() + 12, sizeof v);
    return v;
}

void writeDataHeader(unsigned char* out, unsigned payloadLength, uint32_t sessionId) {
    out[0] = 0x10 | touTypeData;
    out[1] = 0;
    put16(out + 2, payloadLength);
    put32(out + 4, sessionId);
    std::memset(out + 8, 0, 4);
}

Memory::CPacket makeControl(TouType type) { return blank(type, 12, 0); }

Memory::CPacket makeSwitch(TouType type, uint32_t value) {
    Memory::CPacket packet = blank(type, 16, 0);
    std::memcpy(packet.getBuffer() + 12, &value, sizeof value);
    return packet;
}

Memory::CPacket makeAck(uint32_t sessionId, TouState state) {
    Memory::CPacket packet = blank(touTypeAck, 16, sessionId);
    std::memcpy(packet.getBuffer() + 12, s_ackInfo[state], 4);
    return packet;
}

Memory::CPacket makeSyn(uint32_t sessionId, const char* ip, unsigned short port) {
    Memory::CPacket packet = blank(touTypeSyn, 20, sessionId);
    put16(packet.getBuffer() + 14, port);
    const in_addr_t address = inet_addr(ip != nullptr ? ip : "");
    std::memcpy(packet.getBuffer() + 16, &address, 4);
    return packet;
}

Memory::CPacket makeOption(unsigned option, int value) {
    Memory::CPacket packet = blank(touTypeOption, 20, 0);
    put16(packet.getBuffer() + 12, option);
    put32(packet.getBuffer() + 16, static_cast<uint32_t>(value));
    return packet;
}

}  // namespace Tou
}  // namespace Velkor
