#include "mavlink/UAVPacket.h"

#include <cstring>
#include <new>

#include "Platform/SdkLog.h"
#include "UAVLog.h"

namespace {

uint16_t accumulate(uint16_t crc, unsigned char byte)
{
    unsigned char t = static_cast<unsigned char>(byte ^ (crc & 0xFF));
    t = static_cast<unsigned char>(t ^ (t << 4));
    return static_cast<uint16_t>((crc >> 8) ^ (t << 8) ^ (t << 3) ^ (t >> 4));
}

int crcExtra(int messageId)
{
    return messageId >= 0 && messageId < 256 ? UAV_MESSAGE_CRCS[messageId] & 0xFF : 0;
}

} // namespace

void CUAVCRC::UpdataCheckSum(int byte)
{
    m_nCheckSum = accumulate(m_nCheckSum, static_cast<unsigned char>(byte));
}

void CUAVCRC::FinishCheckSum(int messageId)
{
    UpdataCheckSum(crcExtra(messageId));
}

uint16_t UAVFrameCheckSum(const unsigned char* header, int count, int messageId)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < count; ++i) crc = accumulate(crc, header[i]);
    return accumulate(crc, static_cast<unsigned char>(crcExtra(messageId)));
}

CUAVPacket::CUAVPacket(int messageId, int payloadLength)
    : m_nPayloadLength(payloadLength), m_nMessageId(messageId), m_nLength(payloadLength + kUAVFrameOverhead)
{
    if (payloadLength < 0 || payloadLength > 255) return;
    m_pBuffer = new (std::nothrow) unsigned char[m_nLength];
    if (!m_pBuffer) return;
    memset(m_pBuffer, 0, m_nLength);
    m_pPayload = m_pBuffer + 6;
}

CUAVPacket::~CUAVPacket()
{
    delete[] m_pBuffer;
}

bool CUAVPacket::GenerateCRC()
{
    if (!m_pBuffer) return false;
    const int header[6] = {m_nStart, m_nPayloadLength, m_nSequence, m_nSystemId, m_nComponentId, m_nMessageId};
    for (int i = 0; i < 6; ++i) m_pBuffer[i] = static_cast<unsigned char>(header[i]);
    m_nCheckSum = UAVFrameCheckSum(m_pBuffer + 1, 5 + m_nPayloadLength, m_nMessageId);
    m_pBuffer[6 + m_nPayloadLength] = static_cast<unsigned char>(m_nCheckSum & 0xFF);
    m_pBuffer[7 + m_nPayloadLength] = static_cast<unsigned char>(m_nCheckSum >> 8);
    return true;
}

bool CUAVParse::CheckIfValid()
{
    if (!m_pMessage || m_nLength <= 5) {
        SDK_LOG(0, kUAVLogProtocol, "m_pMessage is NULL or length < 6");
        return false;
    }
    m_nStart = m_pMessage[0];
    m_nPayloadLength = m_pMessage[1];
    m_nSequence = m_pMessage[2];
    m_nSystemId = m_pMessage[3];
    m_nComponentId = m_pMessage[4];
    m_nMessageId = m_pMessage[5];
    m_pPayload = m_pMessage + 6;
    if (m_nStart != kUAVStartMarker) {
        SDK_LOG(0, kUAVLogProtocol, "Error UAV Version. SDK / Device Vesion: 0x%x != 0x%x", kUAVStartMarker, m_nStart);
        return false;
    }
    if (m_nLength != m_nPayloadLength + kUAVFrameOverhead) {
        SDK_LOG(0, kUAVLogProtocol, "Error UAV Message Length. Payload/Length %d/%d", m_nPayloadLength, m_nLength);
        return false;
    }
    const uint16_t computed = UAVFrameCheckSum(m_pMessage + 1, 5 + m_nPayloadLength, m_nMessageId);
    m_nCheckSum = static_cast<uint16_t>(m_pMessage[6 + m_nPayloadLength] | (m_pMessage[7 + m_nPayloadLength] << 8));
    if (computed != m_nCheckSum) {
        SDK_LOG(0, kUAVLogProtocol, "Error UAV Message CRC. Gen/Get %d/%d", computed, m_nCheckSum);
        return false;
    }
    return true;
}
