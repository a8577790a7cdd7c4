// MAVLink v1 frames as the drone service relays them: FE, payload length,
// sequence, system, component, message id, payload, then a CRC-16/MCRF4XX
// over bytes 1..5+N and the message's CRC-extra byte, low byte first.
// Every frame we build carries sequence 0, system 255 and component 199.
#pragma once

#include <cstdint>

// The CRC-extra byte of every message id (only the low byte counts); ids
// that name no message hold 0.
extern const int UAV_MESSAGE_CRCS[256];

class CUAVCRC {
public:
    CUAVCRC() = default;
    void StartCheckSum() { m_nCheckSum = 0xFFFF; }
    void UpdataCheckSum(int byte);
    void FinishCheckSum(int messageId);
    uint16_t GetCheckSum() const { return m_nCheckSum; }
    int GetMSB() const { return m_nCheckSum >> 8; }
    int GetLSB() const { return m_nCheckSum & 0xFF; }

private:
    uint16_t m_nCheckSum = 0xFFFF;
};

// The checksum of a frame: `header` points at byte 1 (the length byte) and
// `count` covers bytes 1..5 and the payload.
uint16_t UAVFrameCheckSum(const unsigned char* header, int count, int messageId);

const int kUAVStartMarker = 0xFE;
const int kUAVFrameOverhead = 8;

class CUAVPacket {
public:
    CUAVPacket(int messageId, int payloadLength);
    ~CUAVPacket();
    CUAVPacket(const CUAVPacket&) = delete;
    CUAVPacket& operator=(const CUAVPacket&) = delete;

    // Null when the buffer could not be allocated.
    unsigned char* GetPayload() { return m_pPayload; }
    // Writes the header and the checksum; false only without a buffer.
    bool GenerateCRC();
    unsigned char* GetMessage() { return m_pBuffer; }
    int Length() const { return m_nLength; }

private:
    int m_nStart = kUAVStartMarker;
    int m_nPayloadLength;
    int m_nSequence = 0;
    int m_nSystemId = 255;
    int m_nComponentId = 199;
    int m_nMessageId;
    unsigned char* m_pPayload = nullptr;
    uint16_t m_nCheckSum = 0;
    int m_nLength;
    unsigned char* m_pBuffer = nullptr;
};

// Checks a frame the caller owns and exposes its header and payload; it
// never reads outside the `length` bytes it was given.
class CUAVParse {
public:
    CUAVParse(const unsigned char* frame, int length) : m_pMessage(frame), m_nLength(length) {}
    ~CUAVParse() = default;

    bool CheckIfValid();
    const unsigned char* GetPayload() const { return m_pPayload; }
    const unsigned char* GetMessage() const { return m_pMessage; }
    int MessageID() const { return m_nMessageId; }
    int PayloadLength() const { return m_nPayloadLength; }

private:
    const unsigned char* m_pMessage;
    int m_nLength;
    int m_nStart = 0;
    int m_nPayloadLength = 0;
    int m_nSequence = 0;
    int m_nSystemId = 0;
    int m_nComponentId = 0;
    int m_nMessageId = 0;
    const unsigned char* m_pPayload = nullptr;
    uint16_t m_nCheckSum = 0;
};
